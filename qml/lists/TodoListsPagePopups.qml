import QtQuick
import QtQuick.Layouts
import Quillhaven

// The to-do page's four dialogs (New list, Add task, List members, Rename) and the archive flow. A dialog for
// one list keeps only the list's id from its opening and finds the list again when it saves: the task model it
// was opened with may have been replaced by a reload or released with the list, and a list that has gone is
// reported, never silently dropped.
Item {
    id: root

    required property var page
    property int taskAssigneeId: -1
    // Worked out at each opening of Add task: the list's members may have changed since the last one.
    property var taskCandidateIds: []

    // Made the first time a dialog opens: most visits to the page open none, and the four cost as much as the
    // rest of the page.
    property TodoListsPageDialogs dialogs: null
    readonly property AppPopup newListPopup: root.dialogs?.newListPopup ?? null
    readonly property AppPopup taskPopup: root.dialogs?.taskPopup ?? null
    readonly property AppPopup membersPopup: root.dialogs?.membersPopup ?? null
    readonly property AppPopup renamePopup: root.dialogs?.renamePopup ?? null

    // The list's current task model for an id kept at opening; null (with the toast) when it has gone.
    function resolve(listId: int) {
        return Dialogs.found(listId >= 0 && root.page.lists ? root.page.lists.tasksForId(listId) : null);
    }

    function isOpenList(listId: int): bool {
        return root.page.detailOpen && root.page.lists.idFor(root.page.openListModel) === listId;
    }

    function listIdOf(tasks): int {
        return tasks && root.page.lists ? root.page.lists.idFor(tasks) : -1;
    }

    function made(): TodoListsPageDialogs {
        if (!root.dialogs)
            root.dialogs = dialogsComponent.createObject(root, { popups: root });
        return root.dialogs;
    }

    // Each dialog's form is filled before it opens, so the entry transition never shows the last contents.
    function openNewList(): void {
        const d = root.made();
        d.newListName.text = "";
        d.newListMembers.reset();
        d.newListPopup.open();
    }

    function openAddTask(tasks): void {
        const d = root.made();
        d.taskPopup.listId = root.listIdOf(tasks);
        const listMembers = tasks && root.page.lists ? root.page.lists.membersFor(tasks) : [];
        if (listMembers.length > 0) {
            root.taskCandidateIds = listMembers;
        } else {
            const ids = [];
            for (let i = 0; root.page.members && i < root.page.members.count; ++i)
                ids.push(root.page.members.idAt(i));
            root.taskCandidateIds = ids;
        }
        d.taskField.text = "";
        root.taskAssigneeId = -1;
        d.duePicker.hasValue = false;
        d.duePicker.expanded = false;
        d.taskPopup.open();
    }

    function openMembers(tasks): void {
        const d = root.made();
        d.membersPopup.listId = root.listIdOf(tasks);
        d.memberPicker.reset();
        d.memberPicker.selectedIds = tasks && root.page.lists ? root.page.lists.membersFor(tasks).slice() : [];
        d.membersPopup.open();
    }

    function openRename(tasks, title: string): void {
        const d = root.made();
        d.renamePopup.listId = root.listIdOf(tasks);
        d.renameField.text = title;
        d.renamePopup.open();
    }

    function archiveList(tasks, title: string): void {
        const lists = root.page.lists;
        if (!tasks || !lists)
            return;
        const id = lists.idFor(tasks);
        if (tasks === root.page.openListModel)
            root.page.closeList();
        if (!lists.archiveListFor(tasks))
            return;
        Dialogs.toast(qsTr("\u201C%1\u201D archived").arg(title), qsTr("Undo"), () => lists.restoreList(id));
    }

    Component {
        id: dialogsComponent

        TodoListsPageDialogs {}
    }
}
