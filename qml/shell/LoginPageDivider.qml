import QtQuick
import QtQuick.Layouts
import Quillhaven

// The "or" rule between the sign-in card's ways in.
RowLayout {
    Layout.fillWidth: true
    Layout.topMargin: 2
    spacing: 10

    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: Style.border
    }

    Text {
        textFormat: Text.PlainText
        text: qsTr("or")
        color: Style.textMuted
        font.pixelSize: Style.fs(11)
    }

    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: Style.border
    }
}
