import QtQuick

// The on/off toggle of settings. It never changes its own state: every click, key or accessibility action only
// asks for the opposite through toggled(), and the caller decides what checked becomes.
Item {
    id: root

    property bool checked: false
    property color onColor: Style.primary
    property string accessibleName

    signal toggled(bool checked)

    function request(): void {
        if (root.enabled)
            root.toggled(!root.checked);
    }

    implicitWidth: 44
    implicitHeight: 24
    opacity: root.enabled ? 1 : 0.45
    activeFocusOnTab: root.enabled

    Accessible.role: Accessible.CheckBox
    Accessible.name: root.accessibleName
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.focusable: true
    Accessible.onToggleAction: root.request()
    Accessible.onPressAction: root.request()

    // The keypad's Enter is left alone: it stays with the dialog or form around the switch.
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.request();
    }

    Rectangle {
        id: track

        objectName: "switchTrack"
        anchors.fill: parent
        radius: track.height / 2
        color: root.checked ? root.onColor : Style.chip
        border.width: root.checked ? 0 : 1
        border.color: Style.borderStrong

        Behavior on color {
            ColorAnimation { duration: 120 }
        }
    }

    Rectangle {
        id: knob

        objectName: "switchKnob"
        width: 20
        height: 20
        radius: 10
        y: 2
        x: root.checked ? root.width - knob.width - 2 : 2
        color: root.checked ? "white" : Style.card
        border.width: root.checked ? 0 : 1
        border.color: Style.borderStrong

        Behavior on x {
            NumberAnimation { duration: 140; easing.type: Easing.OutCubic }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.request()
    }

    FocusRing { inset: -4 }
}
