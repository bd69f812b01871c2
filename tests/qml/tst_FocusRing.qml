import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 300

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: plainParent

        Item {
            property alias ring: ring

            width: 40
            height: 20
            activeFocusOnTab: true

            FocusRing {
                id: ring
            }
        }
    }

    Component {
        id: roundParent

        Rectangle {
            property alias ring: ring

            width: 40
            height: 20
            radius: 8

            FocusRing {
                id: ring
            }
        }
    }

    Component {
        id: detachedRing

        FocusRing {}
    }

    Component {
        id: focusTarget

        Rectangle {
            width: 10
            height: 10
        }
    }

    Component {
        id: buttons

        Row {
            property alias first: first
            property alias second: second

            AppButton {
                id: first

                text: "First"
            }

            AppButton {
                id: second

                text: "Second"
            }
        }
    }

    TestCase {
        name: "FocusRing"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_geometry_data() {
            return [
                { tag: "no radius", component: plainParent, inset: -3, radius: 9, width: 46 },
                { tag: "radius 8", component: roundParent, inset: -3, radius: 11, width: 46 },
                { tag: "radius 8, inset -2", component: roundParent, inset: -2, radius: 10, width: 44 },
                { tag: "inside", component: roundParent, inset: 2, radius: 6, width: 36 }
            ];
        }

        function test_geometry(data) {
            const host = createTemporaryObject(data.component, root);
            host.ring.inset = data.inset;
            compare(host.ring.radius, data.radius);
            compare(host.ring.width, data.width);
            compare(host.ring.x, data.inset);
            compare(host.ring.border.width, 2);
            verify(host.ring.z >= 1000);
        }

        function test_showsOnlyUnderKeyboardNavigation() {
            const host = createTemporaryObject(plainParent, root);
            verify(!host.ring.visible);
            host.forceActiveFocus();
            verify(!host.ring.visible, "focused by a click or a program");
            Style.keyboardNav = true;
            verify(host.ring.visible);
            root.forceActiveFocus();
            verify(!host.ring.visible, "the focus moved away");
        }

        // A click ends keyboard navigation (the shell clears the flag) and the ring hides, the focus staying.
        function test_buttonRing() {
            const row = createTemporaryObject(buttons, root);
            mouseClick(row.first);
            verify(!findChild(row.first, "focusRing").visible);
            row.first.forceActiveFocus();
            Style.keyboardNav = true;
            keyClick(Qt.Key_Tab);
            verify(row.second.activeFocus);
            verify(findChild(row.second, "focusRing").visible);
            verify(!findChild(row.first, "focusRing").visible);
            compare(findChild(row.second, "focusRing").radius, 11);
            Style.keyboardNav = false;
            verify(row.second.activeFocus);
            verify(!findChild(row.second, "focusRing").visible);
        }

        function test_hidesWhenTheTargetGoes() {
            const target = focusTarget.createObject(root);
            const ring = createTemporaryObject(detachedRing, root, { target: target });
            target.activeFocusOnTab = true;
            target.forceActiveFocus();
            Style.keyboardNav = true;
            verify(ring.visible);
            target.destroy();
            tryVerify(() => !ring.visible);
            compare(ring.target, null);
        }
    }
}
