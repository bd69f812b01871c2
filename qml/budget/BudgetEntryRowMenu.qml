pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// The "⋯" menu of the budget entry rows, one for a whole list of them: it holds the entry it was opened for (its
// list's id and its own, title and state), so a row made again or gone meanwhile cannot point it at another entry.
// Editing and deleting are requests; the paid flag and the repetition it changes itself, in the list found again.
AppMenu {
    id: root

    property int listId: -1
    property int entryId: -1
    property string entryTitle
    property bool done: false
    property bool settlement: false
    property bool recurring: false

    signal editRequested(int entryId)
    signal deleteRequested(int entryId)

    function openFor(anchor: Item, entries, entry): void {
        root.listId = entries ? AppManager.budget.idFor(entries) : -1;
        root.entryId = entry.entryId;
        root.entryTitle = entry.title;
        root.done = entry.done;
        root.settlement = entry.settlement;
        root.recurring = entry.isRecurring;
        root.openUnder(anchor);
    }

    // The entry's list as it is now, found by its id (a reload replaces the model, archiving takes it away), while
    // the entry is still in it; else null, and the toast says so.
    function currentList(): var {
        const entries = root.listId >= 0 ? AppManager.budget.entriesForId(root.listId) : null;
        return Dialogs.found(entries && entries.rowOfId(root.entryId) >= 0 ? entries : null);
    }

    // Marks the entry paid or open with a toast whose Undo finds the list again by its id, like the menu itself.
    function togglePaid(): void {
        const entries = root.currentList();
        if (!entries)
            return;
        const entryId = root.entryId;
        const listId = root.listId;
        const paid = !root.done;
        const title = root.entryTitle;
        entries.setDone(entryId, paid);
        Dialogs.toast(paid ? qsTr("\u201C%1\u201D marked as paid").arg(title)
                           : qsTr("\u201C%1\u201D marked as unpaid").arg(title), qsTr("Undo"), () => {
            const model = listId >= 0 ? AppManager.budget.entriesForId(listId) : null;
            if (!model || model.rowOfId(entryId) < 0) {
                Dialogs.toast(qsTr("Couldn't undo \u2014 the item changed"));
                return;
            }
            model.setDone(entryId, !paid);
        });
    }

    objectName: "entryMenu"
    padding: 4

    background: Rectangle {
        implicitWidth: 220
        radius: 10
        color: Style.card
        border.width: 1
        border.color: Style.border
    }

    AppMenuEntry {
        objectName: "entryMenuEdit"
        text: "\u270F\uFE0F  " + qsTr("Edit expense")
        onTriggered: root.editRequested(root.entryId)
    }

    AppMenuEntry {
        objectName: "entryMenuPaid"
        offered: !root.settlement
        text: root.done ? "\u21A9\uFE0F  " + qsTr("Mark as unpaid") : "\u2705  " + qsTr("Mark as paid")
        onTriggered: root.togglePaid()
    }

    AppMenuEntry {
        objectName: "entryMenuStop"
        offered: root.recurring
        text: "\u{1F501}  " + qsTr("Stop repeating")
        onTriggered: {
            const entries = root.currentList();
            if (entries)
                entries.stopRepeating(root.entryId);
        }
    }

    MenuSeparator {}

    AppMenuEntry {
        objectName: "entryMenuDelete"
        text: "\u{1F5D1}\uFE0F  " + qsTr("Delete expense")
        onTriggered: root.deleteRequested(root.entryId)
    }
}
