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

    Component.onCompleted: {
        tickHost.follow();
        tickHost.animated = true;
    }
    onCheckedChanged: tickHost.follow()
    onActiveFocusChanged: tickHost.makeRing()

    Behavior on color {
        ColorAnimation { duration: 150 }
    }

    Behavior on border.color {
        ColorAnimation { duration: 150 }
    }

    // The tick is made when the box is first checked: a list's open tasks then carry no vector icon. Once made
    // it stays, so that unchecking shrinks it away. A box made checked shows its tick at once; a later check
    // grows it in. The focus ring too is made when first needed, as the box first takes the focus.
    QtObject {
        id: tickHost

        property VectorIcon tick: null
        property bool animated: false
        property FocusRing ring: null

        function makeRing(): void {
            if (root.activeFocus && !tickHost.ring)
                tickHost.ring = ringComponent.createObject(root) as FocusRing;
        }

        function follow(): void {
            if (!root.checked || tickHost.tick)
                return;
            const tick = tickComponent.createObject(root, { shown: !tickHost.animated }) as VectorIcon;
            tick.shown = Qt.binding(() => root.checked);
            tickHost.tick = tick;
        }
    }

    Component {
        id: tickComponent

        VectorIcon {
            id: tick

            property bool shown: false

            objectName: "checkTick"
            anchors.centerIn: parent
            name: "check"
            size: 16
            lineWidth: 3
            color: "white"
            scale: tick.shown ? 1 : 0
            opacity: tick.shown ? 1 : 0

            Behavior on scale {
                NumberAnimation { duration: 200; easing.type: Easing.OutBack }
            }

            Behavior on opacity {
                NumberAnimation { duration: 120 }
            }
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

    Component {
        id: ringComponent

        FocusRing { inset: -3 }
    }
}
