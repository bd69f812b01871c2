import QtQuick
import QtQuick.Layouts

// The card shown in place of a page's cards while a search hides every one of them; its button asks the page to
// clear the search.
Rectangle {
    id: root

    property string query

    signal clearRequested()

    implicitWidth: column.implicitWidth + 48
    implicitHeight: column.implicitHeight + 48
    height: root.implicitHeight
    radius: Style.radiusCard
    color: Style.cardAlt
    border.width: 1
    border.color: Style.border

    ColumnLayout {
        id: column

        x: 24
        y: 24
        width: root.width - 48
        spacing: 8

        Text {
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: "\u{1F50D}"
            font.pixelSize: Style.fs(30)
        }

        Text {
            objectName: "noMatchMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Nothing matches \u201C%1\u201D").arg(root.query)
            color: Style.textPrimary
            font.pixelSize: Style.fs(16)
            font.weight: Font.DemiBold
        }

        AppButton {
            objectName: "noMatchClear"
            Layout.alignment: Qt.AlignHCenter
            primary: false
            text: qsTr("Clear search")
            onClicked: root.clearRequested()
        }
    }
}
