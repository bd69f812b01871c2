pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// The menu of a note card, one for the whole page: it holds the id and title of the note it was opened for, so
// a feed that re-sorts meanwhile cannot point it at another note.
Menu {
    id: root

    property int noteId: -1
    property string noteTitle
    // The title as shown: "Untitled note" for a blank one; what share and link hand on.
    property string label
    // Read again whenever the spaces' blocks change, so a note linked from the space popup shows the new count.
    readonly property int spaceCount: {
        const spaces = AppManager.spaces;
        if (!spaces || root.noteId < 0 || spaces.totalBlocks < 0)
            return 0;
        return spaces.spacesLinking("note", "note:" + root.noteId).length;
    }
    readonly property string spacesText: root.spaceCount > 0
                                         ? "\u{1F9E9}  " + qsTr("Spaces (in %1)\u2026").arg(root.spaceCount)
                                         : "\u{1F9E9}  " + qsTr("Add to a space\u2026")

    signal editRequested(int noteId)
    signal archiveRequested(int noteId, string title)

    function openFor(anchor: Item, noteId: int, title: string, label: string): void {
        root.noteId = noteId;
        root.noteTitle = title;
        root.label = label;
        root.popup(anchor, 0, anchor.height);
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
        onTriggered: root.editRequested(root.noteId)
    }

    AppMenuEntry {
        objectName: "noteMenuShare"
        offered: Dialogs.shareAvailable
        text: "\u{1F465}  " + qsTr("Share with people\u2026")
        onTriggered: Dialogs.share("notes", root.noteId, root.label)
    }

    AppMenuEntry {
        objectName: "noteMenuSpaces"
        offered: Dialogs.spaceLinkAvailable
        text: root.spacesText
        onTriggered: Dialogs.linkToSpaces("note", "note:" + root.noteId, root.label)
    }

    AppMenuEntry {
        objectName: "noteMenuArchive"
        text: "\u{1F4E6}  " + qsTr("Archive note")
        onTriggered: root.archiveRequested(root.noteId, root.noteTitle)
    }
}
