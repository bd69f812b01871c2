pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// Links an item of another page (a to-do list, trip, budget or note) into spaces, or unlinks it, from that page's
// side: one row per active space, each press changing that space at once. Unlinking removes only the block and
// offers Undo, which puts it back in its place with its own title, so nothing is asked.
AppPopup {
    id: root

    property string blockType
    property string linkContent
    property string itemTitle
    // Read only while open: the window holds this popup from its first frame, before it may create the hub.
    readonly property var spaces: root.isOpen ? AppManager.spaces : null
    // Re-read whenever any space's blocks or the number of spaces change.
    readonly property var linkedIds: root.spaces && root.spaces.totalBlocks >= 0 && root.spaces.count >= 0
                                     && root.linkContent !== ""
                                     ? root.spaces.spacesLinking(root.blockType, root.linkContent) : []
    readonly property alias list: list

    function openFor(type: string, content: string, title: string): void {
        root.blockType = type;
        root.linkContent = content;
        root.itemTitle = title;
        root.open();
    }

    function isLinked(spaceId: int): bool {
        return root.linkedIds.indexOf(spaceId) >= 0;
    }

    // The Undo keeps the space's id and the removed blocks, and finds the space again when it runs.
    function unlink(spaceId: int): void {
        const spaces = AppManager.spaces;
        const removed = spaces.unlinkFromSpace(spaceId, root.blockType, root.linkContent);
        if (removed.length === 0)
            return;
        const bus = Dialogs;
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        Dialogs.toast(qsTr("\u201C%1\u201D unlinked").arg(root.itemTitle), qsTr("Undo"), () => {
            if (!spaces.restoreLinks(spaceId, removed))
                bus.toast(failed);
        });
    }

    objectName: "spaceLinkPopup"
    title: qsTr("Spaces")
    icon: "\u{1F9E9}"
    showFooter: false
    subtitle: root.linkedIds.length === 0 ? qsTr("Show \u201C%1\u201D as a block in a space.").arg(root.itemTitle)
            : root.linkedIds.length === 1
              ? qsTr("\u201C%1\u201D is in 1 space. Unlinking only removes the block.").arg(root.itemTitle)
              : qsTr("\u201C%1\u201D is in %n spaces. Unlinking only removes the block.", "",
                     root.linkedIds.length).arg(root.itemTitle)

    Text {
        objectName: "noSpaces"
        Layout.fillWidth: true
        visible: root.spaces !== null && root.spaces.count === 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("There are no spaces yet. Create one on the Spaces page.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }

    ListView {
        id: list

        objectName: "spaceLinkList"
        Layout.fillWidth: true
        // Rows of one height: the view is as tall as its rows, up to the body's room, before any is made.
        Layout.preferredHeight: Math.min(Math.max(0, list.count * 56 - 8), root.maxBodyHeight - 16)
        visible: root.spaces !== null && root.spaces.count > 0
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: root.spaces

        delegate: Rectangle {
            id: spaceRow

            required property int spaceId
            required property string name
            required property string icon
            readonly property bool linked: root.isLinked(spaceRow.spaceId)

            objectName: "spaceLinkRow_" + spaceRow.name
            width: list.width
            height: 48
            radius: Style.radiusControl
            border.width: 1
            border.color: spaceRow.linked ? Style.primary : Style.border
            color: spaceRow.linked ? Style.primarySoft : "transparent"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                spacing: 10

                Text {
                    textFormat: Text.PlainText
                    text: spaceRow.icon
                    font.pixelSize: Style.fs(18)
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: spaceRow.name
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(14)
                    font.weight: spaceRow.linked ? Font.DemiBold : Font.Normal
                }

                AppButton {
                    objectName: "spaceLinkButton"
                    compact: true
                    primary: !spaceRow.linked
                    text: spaceRow.linked ? qsTr("Unlink") : qsTr("+ Add")
                    accessibleName: spaceRow.linked ? qsTr("Unlink from %1").arg(spaceRow.name)
                                                    : qsTr("Add to %1").arg(spaceRow.name)
                    onClicked: {
                        if (spaceRow.linked)
                            root.unlink(spaceRow.spaceId);
                        else
                            root.spaces.linkToSpace(spaceRow.spaceId, root.blockType, root.itemTitle,
                                                    root.linkContent);
                    }
                }
            }
        }
    }
}
