import QtQuick

// The round-cornered tick box of tasks and multi-choice rows. Like the switch it leaves its state to the caller:
// a click or key only emits toggled(), and the caller flips checked itself.
Rectangle {
    id: root

    property bool checked: false
    property string accessibleName

    signal toggled()

    implicitWidth: 22
    implicitHeight: 22
    radius: 7
    border.width: 2
    color: root.checked ? Style.positive : "transparent"
    border.color: root.checked ? Style.positive : Style.borderStrong
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: root.accessibleName
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.focusable: true
    Accessible.onToggleAction: root.toggled()
    Accessible.onPressAction: root.toggled()

    // The keypad's Enter is left alone: it stays with the dialog or form around the check.
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.toggled();
    }

    Behavior on color {
        ColorAnimation { duration: 150 }
    }

    Behavior on border.color {
        ColorAnimation { duration: 150 }
    }

    VectorIcon {
        id: tick

        objectName: "checkTick"
        anchors.centerIn: parent
        name: "check"
        size: 16
        lineWidth: 3
        color: "white"
        scale: root.checked ? 1 : 0
        opacity: root.checked ? 1 : 0

        Behavior on scale {
            NumberAnimation { duration: 200; easing.type: Easing.OutBack }
        }

        Behavior on opacity {
            NumberAnimation { duration: 120 }
        }
    }

    // A small box is easy to miss: the click area reaches 6 pixels past every edge.
    MouseArea {
        objectName: "checkClickArea"
        anchors.fill: parent
        anchors.margins: -6
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggled()
    }

    FocusRing { inset: -3 }
}
