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

                // A control of the page behind the tour, which Tab must not reach while the tour shows.
                Rectangle {
                    objectName: "pageControl"
                    width: 20
                    height: 20
                    activeFocusOnTab: true
                }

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

            Rectangle {
                objectName: "controlAfterTour"
                width: 20
                height: 20
                activeFocusOnTab: true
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

        // From the tour itself, a whole round of the card's shown buttons and back to the first: the page's controls
        // before and after the tour in the item tree are never reached.
        function test_tabStaysInside_data() {
            return [
                { tag: "Tab on the first step", from: 0, key: Qt.Key_Tab,
                  visits: ["tourSkip", "tourNext", "tourSkip"] },
                { tag: "Shift+Tab on the first step", from: 0, key: Qt.Key_Backtab,
                  visits: ["tourNext", "tourSkip", "tourNext"] },
                { tag: "Tab on a middle step", from: 3, key: Qt.Key_Tab,
                  visits: ["tourSkip", "tourBack", "tourNext", "tourSkip"] },
                { tag: "Shift+Tab on a middle step", from: 3, key: Qt.Key_Backtab,
                  visits: ["tourNext", "tourBack", "tourSkip", "tourNext"] },
                { tag: "Tab on the last step", from: 7, key: Qt.Key_Tab, visits: ["tourBack", "tourNext", "tourBack"] },
                { tag: "Shift+Tab on the last step", from: 7, key: Qt.Key_Backtab,
                  visits: ["tourNext", "tourBack", "tourNext"] }
            ];
        }

        function test_tabStaysInside(data): void {
            const tour = test.makeTour();
            tour.start();
            for (let i = 0; i < data.from; ++i)
                tour.next();
            test.settle(tour);
            verify(tour.activeFocus);
            const visited = [];
            for (let i = 0; i < data.visits.length; ++i) {
                // Shift+Tab arrives as Backtab with Shift held, as the platforms send it.
                keyClick(data.key, data.key === Qt.Key_Backtab ? Qt.ShiftModifier : Qt.NoModifier);
                visited.push(tour.Window.activeFocusItem ? tour.Window.activeFocusItem.objectName : "");
            }
            compare(visited, data.visits);
        }

        // A button that hides while it has the focus hands it to Next; a finished tour keeps none.
        function test_focusOfHiddenButtons(): void {
            const tour = test.makeTour();
            tour.start();
            tour.next();
            test.settle(tour);
            const back = findChild(tour, "tourBack");
            back.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            compare(tour.step, 0);
            verify(!back.visible);
            verify(findChild(tour, "tourNext").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(findChild(tour, "tourSkip").activeFocus);
            keyClick(Qt.Key_Return);
            compare(finishedSpy.count, 1);
            verify(!["tourSkip", "tourBack", "tourNext"].some(name => findChild(tour, name).activeFocus));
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
