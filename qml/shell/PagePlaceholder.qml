import QtQuick
import QtQuick.Layouts

// What a page slot shows until its page is built: the page's name and a short note, centred.
Item {
    id: root

    property string title
    default property alias extra: actions.data

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 420)
        spacing: Style.s2

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.title
            color: Style.textPrimary
            font.bold: true
            font.pixelSize: Style.fs(20)
        }

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("This page is not part of this version yet.")
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }

        ColumnLayout {
            id: actions

            Layout.alignment: Qt.AlignHCenter
            spacing: Style.s1
        }
    }
}
