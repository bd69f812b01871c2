import QtQuick
import "SpokenText.js" as SpokenText

// The design system's button: filled with the accent (primary) or outlined (secondary), normal or compact.
Rectangle {
    id: root

    property string text
    property bool primary: true
    property bool compact: false
    // Fill of a primary button, for example Style.negative for a destructive action.
    property color accent: Style.primary
    // Breaks a label longer than the button's width into lines instead of eliding it; for buttons whose
    // whole text matters and that stand alone (a row of buttons keeps one line each).
    property bool wrap: false
    property string accessibleName
    property string accessibleDescription

    signal clicked()

    function activate(): void {
        if (root.enabled)
            root.clicked();
    }

    implicitWidth: label.implicitWidth + (root.compact ? 20 : 28)
    implicitHeight: Math.max(root.compact ? 30 : 36, label.implicitHeight + (root.compact ? 12 : 16))
    radius: Style.radiusControl
    color: {
        if (!root.primary)
            return mouse.containsMouse ? Style.hover : "transparent";
        if (mouse.pressed)
            return Qt.darker(root.accent, 1.15);
        return mouse.containsMouse ? Qt.lighter(root.accent, 1.1) : root.accent;
    }
    border.width: root.primary ? 0 : 1
    border.color: Style.border
    opacity: root.enabled ? 1 : 0.45
    activeFocusOnTab: root.enabled

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName !== "" ? root.accessibleName : SpokenText.spoken(root.text)
    Accessible.description: root.accessibleDescription
    Accessible.focusable: true
    Accessible.onPressAction: root.activate()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        // Holding the key down presses once.
        if (!event.isAutoRepeat)
            root.activate();
    }

    Behavior on color {
        ColorAnimation { duration: 120 }
    }

    Text {
        id: label

        objectName: "appButtonLabel"
        anchors.centerIn: parent
        // The button's width, never the label's own implicit width: a wrapped label that must break inside a
        // word reports a wider implicit width at a narrow width, and a width bound to it loops.
        width: root.width - (root.compact ? 20 : 28)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.text
        color: root.primary ? Style.onColor(root.accent) : Style.textPrimary
        font.pixelSize: Style.fs(root.compact ? 13 : 14)
        font.weight: Font.Medium
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activate()
    }

    FocusRing {}
}
