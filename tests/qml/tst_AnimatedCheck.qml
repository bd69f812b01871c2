import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 300

    Component {
        id: checkComponent

        AnimatedCheck {
            x: 100
            y: 100
        }
    }

    SignalSpy {
        id: toggledSpy

        signalName: "toggled"
    }

    TestCase {
        name: "AnimatedCheck"
        when: windowShown

        function makeCheck(properties): AnimatedCheck {
            const check = createTemporaryObject(checkComponent, root, properties);
            toggledSpy.target = check;
            toggledSpy.clear();
            return check;
        }

        function init() {
            failOnWarning(/.*/);
        }

        // The box covers pixels 100 to 121; its click area reaches 6 pixels past each edge and no further.
        function test_clickArea_data() {
            return [
                { tag: "6 px left", x: 94, y: 110, count: 1 },
                { tag: "6 px right", x: 127, y: 110, count: 1 },
                { tag: "6 px above", x: 110, y: 94, count: 1 },
                { tag: "6 px below", x: 110, y: 127, count: 1 },
                { tag: "8 px left", x: 92, y: 110, count: 0 },
                { tag: "8 px below", x: 110, y: 130, count: 0 }
            ];
        }

        function test_clickArea(data) {
            makeCheck({});
            mouseClick(root, data.x, data.y);
            compare(toggledSpy.count, data.count);
        }

        // The filled face and its tick are made on the first check and fade and grow in; unchecking fades the same
        // face away, and the outline goes back to its own colour.
        function test_tickFollowsChecked() {
            const check = makeCheck({});
            compare(findChild(check, "checkFace"), null, "an unchecked box makes no face");
            compare(findChild(check, "checkTick"), null, "an unchecked box makes no tick");
            check.checked = true;
            const face = findChild(check, "checkFace");
            const tick = findChild(check, "checkTick");
            verify(face !== null && tick !== null);
            verify(face.opacity < 1, "the face fades in");
            verify(tick.scale < 1, "the tick grows in");
            tryCompare(tick, "scale", 1);
            tryCompare(face, "opacity", 1);
            verify(Qt.colorEqual(face.color, Style.positive));
            verify(Qt.colorEqual(check.border.color, Style.positive));
            compare(tick.lineWidth, 3);
            check.checked = false;
            tryCompare(tick, "scale", 0);
            tryCompare(face, "opacity", 0);
            verify(Qt.colorEqual(check.border.color, Style.borderStrong));
            check.checked = true;
            compare(findChild(check, "checkFace"), face, "one face, made once");
            tryCompare(face, "opacity", 1);
            tryCompare(tick, "scale", 1);
        }

        // A box made checked shows its face at once, without fading it in.
        function test_madeCheckedShowsTheTick() {
            const check = makeCheck({ checked: true });
            const face = findChild(check, "checkFace");
            const tick = findChild(check, "checkTick");
            verify(face !== null && tick !== null);
            compare(face.opacity, 1);
            compare(tick.scale, 1);
            let faces = 0;
            for (let i = 0; i < check.children.length; ++i)
                faces += check.children[i].objectName === "checkFace" ? 1 : 0;
            compare(faces, 1, "one face, though the box is checked before it is complete");
        }

        function test_alwaysInTabChain() {
            const check = makeCheck({});
            verify(check.activeFocusOnTab);
        }
    }
}
