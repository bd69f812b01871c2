import QtQuick
import QtQuick.Layouts
import Quillhaven

// The head row of a dashboard card: an emoji tile, a caption over a bold title, and whatever the card adds on
// the right (a pill, a button). The additions take a line of their own where beside them the title would keep
// less than a short title's room (a narrow card, long labels in some languages).
GridLayout {
    id: root

    property string icon
    property color tint: Style.primarySoft
    property string caption
    property string title
    default property alias trailing: trailingRow.data
    readonly property bool stacked: root.width - 40 - trailingRow.implicitWidth - 2 * root.columnSpacing
                                    < Math.min(titleText.implicitWidth, 120)

    Layout.fillWidth: true
    columns: root.stacked ? 2 : 3
    columnSpacing: 12
    rowSpacing: 10

    Rectangle {
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        radius: 10
        color: root.tint

        EmojiGlyph {
            anchors.centerIn: parent
            glyph: root.icon
            pixelSize: Style.fs(19)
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
            id: titleText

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

        Layout.columnSpan: root.stacked ? 2 : 1
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        spacing: 8
    }
}
