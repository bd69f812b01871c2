import QtQuick
import QtQuick.Layouts
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 400

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: cardComponent

        Card {
            property alias firstRow: firstRow
            property alias hiddenRow: hiddenRow
            property alias lastRow: lastRow

            width: 300

            Rectangle {
                id: firstRow

                Layout.fillWidth: true
                implicitHeight: 40
            }

            Rectangle {
                id: hiddenRow

                visible: false
                implicitHeight: 500
            }

            Rectangle {
                id: lastRow

                implicitWidth: 50
                implicitHeight: 60
            }
        }
    }

    TestCase {
        name: "Card"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_columnLayout_data() {
            return [
                { tag: "default padding", padding: undefined, inner: 16 },
                { tag: "padding 20", padding: 20, inner: 20 }
            ];
        }

        function test_columnLayout(data) {
            const card = createTemporaryObject(cardComponent, root, data.padding === undefined ? {} : { padding: data.padding });
            // Two visible rows of 40 and 60 with one gap of 16; the hidden one takes no room.
            compare(card.implicitHeight, 40 + 16 + 60 + 2 * data.inner);
            compare(card.firstRow.x, 0);
            compare(card.firstRow.mapToItem(card, 0, 0).x, data.inner);
            compare(card.firstRow.mapToItem(card, 0, 0).y, data.inner);
            compare(card.firstRow.width, 300 - 2 * data.inner);
            compare(card.lastRow.mapToItem(card, 0, 0).y, data.inner + 40 + 16);
            compare(card.lastRow.width, 50);
        }

        function test_paddingTwenty() {
            const card = createTemporaryQmlObject(`
                import QtQuick
                import Quillhaven
                Card { width: 200; padding: 20; Item { implicitHeight: 100 } }`, root);
            compare(card.implicitHeight, 140);
            compare(card.height, 140);
        }

        function test_look() {
            const card = createTemporaryObject(cardComponent, root);
            compare(card.radius, 12);
            compare(card.border.width, 1);
            verify(Qt.colorEqual(card.color, "#FFFFFF"));
            verify(Qt.colorEqual(card.border.color, Style.border));
            card.focusRing = true;
            tryVerify(() => Qt.colorEqual(card.border.color, Style.primary));
            Style.darkMode = true;
            verify(Qt.colorEqual(card.color, "#1C1F24"));
        }
    }
}
