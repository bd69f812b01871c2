import QtQuick
import QtTest
import Quillhaven

// The tour over a small item tree: which target it finds, the hole and the card's place, the counter and keys.
Item {
    id: root

    width: 1280
    height: 820

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: sceneComponent

        Item {
            property alias tour: tour

            anchors.fill: parent

            Item {
                id: scope

                objectName: "scope"
                anchors.fill: parent

                Item {
                    visible: false

                    Rectangle {
                        objectName: "nav_spaces"
                        width: 40
                        height: 40
                    }
                }

                Rectangle {
                    objectName: "nav_budget"
                    width: 0
                    height: 30
                }

                Rectangle {
                    objectName: "topBarSettings"
                    x: 1200
                    y: 10
                    width: 34
                    height: 34
                }

                Item {
                    Item {
                        Rectangle {
                            objectName: "nav_trips"
                            x: 16
                            y: 200
                            width: 208
                            height: 36
                        }

                        Rectangle {
                            objectName: "nav_settings"
                            x: 16
                            y: 700
                            width: 208
                            height: 36
                        }

                        Rectangle {
                            objectName: "nav_budget"
                            x: 16
                            y: 300
                            width: 208
                            height: 36
                        }
                    }
                }
            }

            OnboardingTour {
                id: tour

                anchors.fill: parent
                scope: scope
            }
        }
    }

    SignalSpy {
        id: finishedSpy

        signalName: "finished"
    }

    TestCase {
        id: test

        name: "OnboardingTour"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
        }

        function cleanup(): void {
            styleInputs.reset();
            finishedSpy.clear();
        }

        function makeTour() {
            const scene = createTemporaryObject(sceneComponent, root);
            verify(scene);
            finishedSpy.target = scene.tour;
            return scene.tour;
        }

        // Shown and with the card at rest, so that clicks land where the buttons are.
        function settle(tour): void {
            tryCompare(tour, "opacity", 1);
            const card = findChild(tour, "tourCard");
            tryVerify(() => card.x === card.targetX && card.y === card.targetY);
        }

        function test_findTarget_data() {
            return [
                { tag: "a hidden subtree is skipped", names: ["nav_spaces"], found: "" },
                { tag: "a zero size is passed over for a deeper match", names: ["nav_budget"], found: "nav_budget",
                  y: 300 },
                { tag: "the first name wins even when deeper", names: ["nav_settings", "topBarSettings"],
                  found: "nav_settings", y: 700 },
                { tag: "the next name when the first is missing", names: ["nav_bell", "topBarSettings"],
                  found: "topBarSettings", y: 10 },
                { tag: "no names", names: [], found: "" }
            ];
        }

        function test_findTarget(data): void {
            const tour = test.makeTour();
            const item = tour.findTarget(data.names);
            compare(item ? item.objectName : "", data.found);
            if (item)
                compare(item.y, data.y);
        }

        function test_railGeometry(): void {
            const tour = test.makeTour();
            tour.start();
            tour.next();
            tour.next();
            compare(tour.step, 2);
            compare(tour.targetItem.objectName, "nav_trips");
            compare([tour.hole.x, tour.hole.y, tour.hole.width, tour.hole.height], [10, 194, 220, 48]);
            verify(tour.hasTarget);
            const card = findChild(tour, "tourCard");
            card.height = 180;
            verify(card.rail);
            compare(card.targetX, 244);
            compare(card.targetY, 128);
            compare(findChild(tour, "tourCounter").text, "3 of 8");
        }

        function test_welcomeIsCentred(): void {
            const tour = test.makeTour();
            tour.start();
            test.settle(tour);
            verify(!tour.hasTarget);
            compare(findChild(tour, "tourCounter").text, "1 of 8");
            verify(findChild(tour, "tourSkip").visible);
            verify(!findChild(tour, "tourBack").visible);
            const card = findChild(tour, "tourCard");
            compare(card.targetX, (1280 - 360) / 2);
        }

        function test_keys_data() {
            return [
                { tag: "Escape on the first step finishes", from: 0, key: Qt.Key_Escape, active: false, finished: 1 },
                { tag: "Left on the first step stays", from: 0, key: Qt.Key_Left, active: true, step: 0, finished: 0 },
                { tag: "Right moves on", from: 3, key: Qt.Key_Right, active: true, step: 4, finished: 0 },
                { tag: "Return on the last step finishes", from: 7, key: Qt.Key_Return, active: false, finished: 1 },
                { tag: "Enter on the last step finishes", from: 7, key: Qt.Key_Enter, active: false, finished: 1 }
            ];
        }

        function test_keys(data): void {
            const tour = test.makeTour();
            tour.start();
            for (let i = 0; i < data.from; ++i)
                tour.next();
            verify(tour.activeFocus);
            keyClick(data.key);
            compare(tour.active, data.active);
            compare(finishedSpy.count, data.finished);
            if (data.active)
                compare(tour.step, data.step);
        }

        function test_lastStepButtons(): void {
            const tour = test.makeTour();
            tour.start();
            for (let i = 0; i < 7; ++i)
                tour.next();
            verify(tour.isLast);
            test.settle(tour);
            verify(!findChild(tour, "tourSkip").visible);
            compare(findChild(tour, "tourNext").text, "Done");
            compare(tour.targetItem.objectName, "nav_settings");
            mouseClick(findChild(tour, "tourNext"));
            compare(finishedSpy.count, 1);
        }

        function test_cancelSendsNothing(): void {
            const tour = test.makeTour();
            tour.start();
            tour.cancel();
            verify(!tour.active);
            compare(finishedSpy.count, 0);
        }
    }
}
