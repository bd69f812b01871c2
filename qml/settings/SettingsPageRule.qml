import QtQuick
import QtQuick.Layouts
import Quillhaven

// The one-pixel line between the rows of a settings card.
Rectangle {
    Layout.fillWidth: true
    Layout.preferredHeight: 1
    color: Style.border
}
