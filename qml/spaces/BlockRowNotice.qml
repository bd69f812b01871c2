import QtQuick
import QtQuick.Layouts
import Quillhaven

// The card a block row shows in place of one whose item is missing: a list that has gone, or a link that has not
// arrived on this device. The row gives the texts; the button shows only with one.
Card {
    id: root

    property string message
    property string actionText

    signal actionRequested()

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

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
            objectName: "removeMissingBlock"
            visible: root.actionText !== ""
            primary: false
            implicitHeight: 32
            text: root.actionText
            onClicked: root.actionRequested()
        }
    }
}
