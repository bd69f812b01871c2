import QtQuick
import QtQuick.Layouts
import Quillhaven

// The page-wide status note of the file actions, shown at the foot of the Data and the Help card alike.
Text {
    required property var page

    Layout.fillWidth: true
    visible: text !== ""
    textFormat: Text.PlainText
    text: page.exportNote
    wrapMode: Text.WrapAnywhere
    color: page.exportOk ? Style.positive : Style.negative
    font.pixelSize: Style.fs(12)
}
