import QtQuick

// The round bell in the header: an unread badge, and on activation the window point of its bottom-right corner
// so the host can hang the notifications under it.
Item {
    id: root

    property int count: 0
    property int size: 38

    readonly property string badgeText: root.count > 9 ? "9+" : String(root.count)

    signal clicked(real anchorX, real anchorY)

    function activate(): void {
        const corner = root.mapToItem(null, root.width, root.height);
        root.clicked(corner.x, corner.y);
    }

    implicitWidth: root.size
    implicitHeight: root.size
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Notifications")
    Accessible.description: root.count === 0 ? qsTr("No unread notifications")
                          : root.count === 1 ? qsTr("1 unread notification")
                                             : qsTr("%n unread notifications", "", root.count)
    Accessible.focusable: true
    Accessible.onPressAction: root.activate()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.activate();
    }

    Rectangle {
        id: face

        anchors.fill: parent
        radius: face.height / 2
        color: mouse.containsMouse ? Style.hover : Style.cardAlt
        border.width: 1
        border.color: Style.border

        Behavior on color {
            ColorAnimation { duration: 120 }
        }

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: "\u{1F514}"
            font.pixelSize: Math.round(root.size * 0.44)
        }

        FocusRing {
            target: root
            inset: -2
            radius: height / 2
        }
    }

    Rectangle {
        objectName: "bellBadge"
        visible: root.count > 0
        height: 16
        width: Math.max(16, badgeLabel.implicitWidth + 8)
        radius: 8
        x: root.width + 3 - width
        y: -3
        color: Style.negative
        border.width: 2
        border.color: Style.canvas

        Text {
            id: badgeLabel

            objectName: "bellBadgeText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.badgeText
            color: "#FFFFFF"
            font.bold: true
            font.pixelSize: Style.fs(9)
        }
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activate()
    }
}
