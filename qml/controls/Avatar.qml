import QtQuick

// A person's badge: initials on the member's colour in a circle. The initials keep their pixel size at every
// text size, so they always fit the circle.
Rectangle {
    id: root

    property string initials
    property color tint: Style.primary
    property int size: 28
    // A card-coloured outline that separates overlapping avatars.
    property bool ring: false

    implicitWidth: root.size
    implicitHeight: root.size
    radius: root.size / 2
    color: root.tint
    border.width: root.ring ? 2 : 0
    border.color: Style.card

    Text {
        objectName: "avatarInitials"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.initials
        color: "white"
        // 0.42 of the size, the fraction cut off; in whole numbers so that 50 gives 21, not 20.
        font.pixelSize: Math.max(1, Math.floor(root.size * 42 / 100))
        font.weight: Font.DemiBold
    }
}
