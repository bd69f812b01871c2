import QtQuick
import Quillhaven

// One widget's place in the dashboard grid: the widget, its shadow while lifted and, in edit mode, the drag
// handle on its top edge. The grid sets its position and height; it shows only while its widget is in the order.
Item {
    id: root

    required property var page
    required property string widgetId
    required property string title
    required property bool full
    required property Component widget

    readonly property bool dragged: root.page.draggingId === root.widgetId
    readonly property bool shown: root.page.order.indexOf(root.widgetId) >= 0
    property real targetX: 0
    property real targetY: 0
    property real dragOffsetX: 0
    property real dragOffset: 0
    // The widget, made at once from the registry's component; it fills the cell.
    property Item widgetItem: null

    objectName: "cell_" + root.widgetId
    visible: root.shown
    width: root.full ? root.page.contentW : root.page.colW
    height: 0
    implicitHeight: root.widgetItem ? root.widgetItem.implicitHeight : 0
    z: root.dragged ? 100 : 0
    scale: root.dragged ? 1.015 : 1

    onImplicitHeightChanged: root.page.scheduleRelayout()
    // Made by hand: Qt 6.4's Loader cannot build a component bound to the page's file.
    Component.onCompleted: {
        root.widgetItem = root.widget.createObject(root);
        root.widgetItem.anchors.fill = root;
        root.page.registerCell(root.widgetId, root);
    }
    Component.onDestruction: root.page.unregisterCell(root.widgetId)

    // While lifted the card follows the pointer exactly; it glides only when it is put down.
    Behavior on x {
        enabled: root.page.settled && !root.dragged
        NumberAnimation { duration: 190; easing.type: Easing.OutCubic }
    }
    Behavior on y {
        enabled: root.page.settled && !root.dragged
        NumberAnimation { duration: 190; easing.type: Easing.OutCubic }
    }
    Behavior on dragOffsetX {
        enabled: !root.dragged
        NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
    }
    Behavior on dragOffset {
        enabled: !root.dragged
        NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
    }
    Behavior on scale {
        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
    }

    transform: Translate {
        x: root.dragOffsetX
        y: root.dragOffset
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: Style.radiusCard + 3
        color: "black"
        opacity: root.dragged ? 0.14 : 0

        Behavior on opacity {
            NumberAnimation { duration: 120 }
        }
    }

    Rectangle {
        id: grip

        readonly property bool lit: gripMouse.containsMouse || root.dragged

        objectName: "grip_" + root.widgetId
        visible: root.page.editing
        width: Style.isMobile ? 68 : 42
        height: Style.isMobile ? 28 : 18
        radius: grip.height / 2
        x: (root.width - grip.width) / 2
        y: -grip.height / 2
        z: 6
        color: grip.lit ? Style.primary : Style.chip
        border.width: 1
        border.color: root.dragged ? Style.primary : Style.border
        opacity: Style.isMobile || grip.lit || grip.activeFocus ? 1 : 0.55
        activeFocusOnTab: root.page.editing

        // A button to the accessibility bus, which knows no grip; the arrow keys move the card.
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Move %1").arg(root.title)
        Accessible.description: qsTr("The arrow keys move the card")
        Accessible.focusable: true

        // The keyboard's drag: the arrows move the card one place back or on.
        Keys.onPressed: event => {
            switch (event.key) {
            case Qt.Key_Left:
            case Qt.Key_Up:
                root.page.moveWidget(root.widgetId, -1);
                break;
            case Qt.Key_Right:
            case Qt.Key_Down:
                root.page.moveWidget(root.widgetId, 1);
                break;
            default:
                return;
            }
            event.accepted = true;
        }

        Behavior on color { ColorAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }
        Behavior on opacity { NumberAnimation { duration: 120 } }

        VectorIcon {
            anchors.centerIn: parent
            name: "drag"
            size: Style.isMobile ? 16 : 13
            color: grip.lit ? "white" : Style.textSecondary
        }

        // Keeps the pointer once pressed, so the page cannot scroll away with a drag.
        MouseArea {
            id: gripMouse

            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            pressAndHoldInterval: 240
            cursorShape: Qt.SizeAllCursor
            onPressed: mouse => root.page.beginPress(root.widgetId, mouse, grip)
            onPressAndHold: root.page.armDrag()
            onPositionChanged: mouse => root.page.updateDrag(mouse, grip)
            onReleased: root.page.endDrag()
            onCanceled: root.page.endDrag()
        }

        FocusRing { inset: -2 }
    }
}
