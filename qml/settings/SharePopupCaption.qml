import QtQuick
import QtQuick.Layouts
import Quillhaven

// A block caption of the share popup ("ADD BY EMAIL", "PEOPLE", "SAFETY CODE").
Text {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    color: Style.textMuted
    font.pixelSize: Style.fs(10)
    font.weight: Font.DemiBold
    font.letterSpacing: 0.8
}
