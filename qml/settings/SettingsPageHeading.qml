import QtQuick
import QtQuick.Layouts
import Quillhaven

// The heading of a settings card.
Text {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: Style.textPrimary
    font.pixelSize: Style.fs(16)
    font.bold: true
    Accessible.role: Accessible.Heading
}
