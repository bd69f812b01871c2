import QtQuick
import QtQuick.Layouts
import Quillhaven

// The card a block row shows in place of one whose item is missing: a list that has gone, or a link that has not
// arrived on this device. The row gives the texts; the button shows only with one. A button that would leave the
// message less than half the card's width goes below it, so the message keeps its lines.
Card {
    id: root

    property string message
    property string actionText
    readonly property bool stacked: button.implicitWidth > (root.width - 2 * root.padding) / 2

    signal actionRequested()

    GridLayout {
        Layout.fillWidth: true
        columns: root.stacked ? 1 : 2
        columnSpacing: 10
        rowSpacing: Style.s1

        Text {
            objectName: "blockNoticeText"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.message
            wrapMode: Text.WordWrap
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }

        AppButton {
            id: button

            objectName: "removeMissingBlock"
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            visible: root.actionText !== ""
            primary: false
            implicitHeight: 32
            text: root.actionText
            onClicked: root.actionRequested()
        }
    }
}
