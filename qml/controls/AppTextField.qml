import QtQuick
import QtQuick.Controls.Basic
import "SpokenText.js" as SpokenText

// The themed single-line text field; its screen-reader name falls back to the placeholder, without the emoji
// that may lead it.
TextField {
    id: root

    property string accessibleName
    readonly property string spokenName: root.accessibleName !== "" ? root.accessibleName
                                                                    : SpokenText.spoken(root.placeholderText)

    color: Style.textPrimary
    placeholderTextColor: Style.textMuted
    selectionColor: Style.primary
    selectedTextColor: "white"
    font.pixelSize: Style.fs(14)
    leftPadding: 12
    rightPadding: 12
    topPadding: 9
    bottomPadding: 9

    Accessible.name: root.spokenName
    // Qt 6.4 withholds the name of a field in password mode; the description still tells what it asks for.
    Accessible.description: root.echoMode === TextInput.Password ? root.spokenName : ""

    // The focus border shows after a click too: a field being typed in must always look it.
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 36
        color: Style.cardAlt
        radius: Style.radiusControl
        border.width: root.activeFocus ? Style.focusRingWidth : 1
        border.color: root.activeFocus ? Style.focusRing : Style.border
    }
}
