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
        id: pillComponent

        Pill {}
    }

    TestCase {
        name: "Pill"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_emptyIsACapsule() {
            const pill = createTemporaryObject(pillComponent, root);
            compare(pill.implicitWidth, 16);
            compare(pill.implicitHeight, 22);
            compare(pill.radius, 11);
        }

        function test_radiusFollowsHeight() {
            const pill = createTemporaryObject(pillComponent, root, { text: "3 open", implicitHeight: 20 });
            compare(pill.radius, 10);
            compare(pill.implicitWidth, findChild(pill, "pillLabel").implicitWidth + 16);
        }

        // pixelSize is already scaled: the text scale applies once.
        function test_textScale_data() {
            return [
                { tag: "0.9", scale: 0.9, size: 11 },
                { tag: "1.0", scale: 1.0, size: 12 },
                { tag: "1.15", scale: 1.15, size: 14 },
                { tag: "1.3", scale: 1.3, size: 16 }
            ];
        }

        function test_textScale(data) {
            Style.textScale = data.scale;
            const pill = createTemporaryObject(pillComponent, root, { text: "Today" });
            compare(findChild(pill, "pillLabel").font.pixelSize, data.size);
            const booking = createTemporaryObject(pillComponent, root, { text: "Booked", pixelSize: Style.fs(11) });
            compare(findChild(booking, "pillLabel").font.pixelSize, Style.fs(11));
        }

        function test_colours() {
            const pill = createTemporaryObject(pillComponent, root, { text: "Overdue" });
            verify(Qt.colorEqual(pill.color, Style.chip));
            verify(Qt.colorEqual(findChild(pill, "pillLabel").color, Style.textSecondary));
            Style.darkMode = true;
            verify(Qt.colorEqual(pill.color, "#2A2E35"));
            pill.bg = Qt.binding(() => Style.negativeSoft);
            pill.fg = Qt.binding(() => Style.negative);
            verify(Qt.colorEqual(pill.color, "#3A1A1C"));
            verify(Qt.colorEqual(findChild(pill, "pillLabel").color, "#F87171"));
        }

        function test_textIsPlain() {
            const marked = createTemporaryObject(pillComponent, root, { text: "<b>x</b>" });
            const plain = createTemporaryObject(pillComponent, root, { text: "x" });
            const markedLabel = findChild(marked, "pillLabel");
            compare(markedLabel.text, "<b>x</b>");
            verify(markedLabel.implicitWidth > 4 * findChild(plain, "pillLabel").implicitWidth,
                   "the markup is shown, not applied");
        }
    }
}
