pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// The menu of a note card, one for the whole page: it holds the id and title of the note it was opened for, so
// a feed that re-sorts meanwhile cannot point it at another note, and an entry chosen after that note has gone
// (archived here or by a sync run) does nothing but say so.
ItemMenu {
    id: root

    property var notes
    property string noteTitle
    // The title as shown: "Untitled note" for a blank one; what share and link hand on.
    property string label
    // Read again whenever the spaces' blocks change, so a note linked from the space popup shows the new count.
    readonly property int spaceCount: {
        const spaces = AppManager.spaces;
        if (!spaces || root.itemId < 0 || spaces.totalBlocks < 0)
            return 0;
        return spaces.spacesLinking("note", "note:" + root.itemId).length;
    }
    readonly property string spacesText: root.spaceCount > 0
                                         ? "\u{1F9E9}  " + qsTr("Spaces (in %1)\u2026").arg(root.spaceCount)
                                         : "\u{1F9E9}  " + qsTr("Add to a space\u2026")

    signal editRequested(int noteId)
    signal archiveRequested(int noteId, string title)

    function openForNote(anchor: Item, noteId: int, title: string, label: string): void {
        root.noteTitle = title;
        root.label = label;
        root.openFor(noteId, anchor, 0, anchor.height);
    }

    function stillThere(): bool {
        return Dialogs.found(root.notes && root.notes.hasNote(root.itemId)) !== null;
    }

    objectName: "noteCardMenu"
    padding: 4

    background: Rectangle {
        implicitWidth: 230
        radius: 10
        color: Style.card
        border.width: 1
        border.color: Style.border
    }

    AppMenuEntry {
        objectName: "noteMenuEdit"
        text: "\u270F\uFE0F  " + qsTr("Edit note")
        onTriggered: {
            if (root.stillThere())
                root.editRequested(root.itemId);
        }
    }

    AppMenuEntry {
        objectName: "noteMenuShare"
        offered: Dialogs.shareAvailable
        text: "\u{1F465}  " + qsTr("Share with people\u2026")
        onTriggered: {
            if (root.stillThere())
                Dialogs.share("notes", root.itemId, root.label);
        }
    }

    AppMenuEntry {
        objectName: "noteMenuSpaces"
        offered: Dialogs.spaceLinkAvailable
        text: root.spacesText
        onTriggered: {
            if (root.stillThere())
                Dialogs.linkToSpaces("note", "note:" + root.itemId, root.label);
        }
    }

    AppMenuEntry {
        objectName: "noteMenuArchive"
        text: "\u{1F4E6}  " + qsTr("Archive note")
        onTriggered: {
            if (root.stillThere())
                root.archiveRequested(root.itemId, root.noteTitle);
        }
    }
}
