import QtQuick
import Quillhaven

// The light/dark switch of the sign-in and lock screens: flips the look on screen and stores it explicitly.
IconChip {
    id: root

    objectName: "themeToggle"
    label: Style.darkMode ? "\u2600\uFE0F" : "\u{1F319}"
    labelSize: 15
    outlined: true
    implicitWidth: 34
    implicitHeight: 34
    tooltip: Style.darkMode ? qsTr("Switch to the light theme") : qsTr("Switch to the dark theme")

    onClicked: AppManager.settings.theme = Style.darkMode ? "light" : "dark"
}
