pragma ComponentBehavior: Bound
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
    // The fill is the face's, made on the first check; the outline takes the colour at once beneath it.
    color: "transparent"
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
        faceHost.follow();
        faceHost.animated = true;
    }
    onCheckedChanged: faceHost.follow()
    onActiveFocusChanged: faceHost.makeRing()

    // The checked face (the fill and its tick) is made when the box is first checked: a list's open tasks then
    // carry no animation and no vector icon. Once made it stays, so that unchecking fades it away. A box made
    // checked shows its face at once; a later check fades it in. The focus ring too is made when first needed,
    // as the box first takes the focus.
    QtObject {
        id: faceHost

        property Rectangle face: null
        property bool animated: false
        property FocusRing ring: null

        function makeRing(): void {
            if (root.activeFocus && !faceHost.ring)
                faceHost.ring = ringComponent.createObject(root) as FocusRing;
        }

        function follow(): void {
            if (!root.checked || faceHost.face)
                return;
            const face = faceComponent.createObject(root, { shown: !faceHost.animated }) as Rectangle;
            face.shown = Qt.binding(() => root.checked);
            faceHost.face = face;
        }
    }

    Component {
        id: faceComponent

        Rectangle {
            id: face

            property bool shown: false

            objectName: "checkFace"
            anchors.fill: parent
            radius: root.radius
            color: Style.positive
            opacity: face.shown ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: 150 }
            }

            VectorIcon {
                objectName: "checkTick"
                anchors.centerIn: parent
                name: "check"
                size: 16
                lineWidth: 3
                color: "white"
                scale: face.shown ? 1 : 0

                Behavior on scale {
                    NumberAnimation { duration: 200; easing.type: Easing.OutBack }
                }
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
