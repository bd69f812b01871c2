import QtQuick

// The sidebar's collapse and expand glyph: a rounded window outline with its left rail, filled while the
// sidebar is open.
Item {
    id: root

    property color color: Style.textSecondary
    property bool open: true

    implicitWidth: 18
    implicitHeight: 15

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: "transparent"
        border.width: 1.6
        border.color: root.color
    }

    Rectangle {
        objectName: "sidebarIconRail"
        width: Math.round(root.width * 0.38)
        height: root.height
        radius: 3
        color: root.open ? Qt.rgba(root.color.r, root.color.g, root.color.b, 0.9) : "transparent"
        border.width: root.open ? 0 : 1.6
        border.color: root.color
    }
}
