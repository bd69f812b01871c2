import QtQuick
import QtQuick.Layouts
import Quillhaven

// The head row of a dashboard card: an emoji tile, a caption over a bold title, and whatever the card adds on
// the right (a pill, a button).
RowLayout {
    id: root

    property string icon
    property color tint: Style.primarySoft
    property string caption
    property string title
    default property alias trailing: trailingRow.data

    Layout.fillWidth: true
    spacing: 12

    Rectangle {
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        radius: 10
        color: root.tint

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.icon
            font.pixelSize: Style.fs(19)
            Accessible.ignored: true
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.caption
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
            elide: Text.ElideRight
        }

        Text {
            objectName: "cardTitle"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.title
            color: Style.textPrimary
            font.pixelSize: Style.fs(16)
            font.bold: true
            elide: Text.ElideRight
        }
    }

    RowLayout {
        id: trailingRow

        spacing: 8
    }
}
