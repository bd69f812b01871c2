pragma ComponentBehavior: Bound
import QtQuick

// The members of a list, space or trip as overlapping avatars, with a "+N" count for those beyond maxCount.
Row {
    id: root

    // The member model (or anything with initialsOf and colorOf); without it the circles are plain.
    property var members: null
    property var ids: []
    property int size: 26
    property int maxCount: 4
    property bool ring: true

    readonly property int overflow: Math.max(0, root.ids.length - root.maxCount)
    // Renames reach the avatars: the member model counts its edits.
    readonly property int membersRevision: root.members && root.members.revision !== undefined ? root.members.revision
                                                                                                : 0

    spacing: -0.3 * root.size

    // Only the avatars that show: a household of eight on a card of four made four hidden ones.
    Repeater {
        model: root.ids.slice(0, root.maxCount)

        Avatar {
            id: avatar

            required property var modelData
            required property int index

            objectName: "memberAvatar_" + avatar.index
            size: root.size
            ring: root.ring
            initials: root.membersRevision >= 0 && root.members ? root.members.initialsOf(avatar.modelData) : ""
            tint: root.membersRevision >= 0 && root.members ? root.members.colorOf(avatar.modelData) : Style.primary
        }
    }

    Text {
        objectName: "memberOverflow"
        visible: root.overflow > 0
        height: root.size
        // Clears the negative spacing, so the count does not sit on the last avatar.
        leftPadding: 0.45 * root.size
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: root.overflow > 0 ? "+" + root.overflow : ""
        color: Style.textSecondary
        font.weight: Font.DemiBold
        font.pixelSize: Math.floor(Math.max(10, 0.4 * root.size))
    }
}
