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

    readonly property alias newListPopup: newListPopup
    readonly property alias taskPopup: taskPopup
    readonly property alias membersPopup: membersPopup
    readonly property alias renamePopup: renamePopup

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

    // Each dialog's form is filled before it opens, so the entry transition never shows the last contents.
    function openNewList(): void {
        newListName.text = "";
        newListMembers.reset();
        newListPopup.open();
    }

    function openAddTask(tasks): void {
        taskPopup.listId = root.listIdOf(tasks);
        const listMembers = tasks && root.page.lists ? root.page.lists.membersFor(tasks) : [];
        if (listMembers.length > 0) {
            root.taskCandidateIds = listMembers;
        } else {
            const ids = [];
            for (let i = 0; root.page.members && i < root.page.members.count; ++i)
                ids.push(root.page.members.idAt(i));
            root.taskCandidateIds = ids;
        }
        taskField.text = "";
        root.taskAssigneeId = -1;
        duePicker.hasValue = false;
        duePicker.expanded = false;
        taskPopup.open();
    }

    function openMembers(tasks): void {
        membersPopup.listId = root.listIdOf(tasks);
        memberPicker.reset();
        memberPicker.selectedIds = tasks && root.page.lists ? root.page.lists.membersFor(tasks).slice() : [];
        membersPopup.open();
    }

    function openRename(tasks, title: string): void {
        renamePopup.listId = root.listIdOf(tasks);
        renameField.text = title;
        renamePopup.open();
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

    AppPopup {
        id: newListPopup

        objectName: "newListPopup"
        icon: "\u{1F4DD}"
        title: qsTr("New to do list")
        subtitle: qsTr("Name it and choose who shares it.")
        acceptText: qsTr("Create list")
        onOpened: newListName.forceActiveFocus()
        onAccepted: {
            if (root.page.lists)
                root.page.lists.addList(newListName.text, newListMembers.selectedIds);
        }

        AppTextField {
            id: newListName

            objectName: "newListName"
            Layout.fillWidth: true
            placeholderText: qsTr("List name (optional)")
            onAccepted: newListPopup.accept()
        }

        ListNameHint {}

        SectionLabel {
            Layout.topMargin: 4
            text: qsTr("MEMBERS")
        }

        MemberPicker {
            id: newListMembers

            objectName: "newListMembers"
            Layout.fillWidth: true
            members: root.page.members
        }
    }

    AppPopup {
        id: taskPopup

        property int listId: -1

        objectName: "taskPopup"
        icon: "\u2705"
        title: qsTr("Add task")
        subtitle: qsTr("Set a due date or who it is for.")
        acceptText: qsTr("Add task")
        acceptEnabled: taskField.text.trim() !== ""
        onOpened: taskField.forceActiveFocus()
        onAccepted: {
            const model = root.resolve(taskPopup.listId);
            if (!model)
                return;
            const due = duePicker.hasValue ? Qt.formatDate(duePicker.value, "yyyy-MM-dd") : "";
            model.addTask(taskField.text, root.taskAssigneeId, due);
        }

        AppTextField {
            id: taskField

            objectName: "taskField"
            Layout.fillWidth: true
            placeholderText: qsTr("What needs to be done?")
            onAccepted: taskPopup.accept()
        }

        AppDatePicker {
            id: duePicker

            objectName: "duePicker"
            Layout.fillWidth: Style.isMobile
            Layout.preferredWidth: 266
            Layout.alignment: Qt.AlignLeft
            placeholderText: qsTr("Due date (optional)")
        }

        SectionLabel {
            text: qsTr("ASSIGNED TO")
        }

        AssigneeChips {
            objectName: "taskAssignees"
            Layout.fillWidth: true
            members: root.page.members
            candidateIds: root.taskCandidateIds
            selectedId: root.taskAssigneeId
            onChosen: id => root.taskAssigneeId = id
        }
    }

    AppPopup {
        id: membersPopup

        property int listId: -1

        objectName: "membersPopup"
        icon: "\u{1F465}"
        title: qsTr("List members")
        subtitle: qsTr("Search and add people to this list.")
        acceptText: qsTr("Save")
        onAccepted: {
            const model = root.resolve(membersPopup.listId);
            if (!model)
                return;
            const chosen = memberPicker.selectedIds.slice();
            root.page.lists.setMembersFor(model, chosen);
            if (root.isOpenList(membersPopup.listId))
                root.page.openMemberIds = chosen.slice();
        }

        MemberPicker {
            id: memberPicker

            objectName: "memberPicker"
            Layout.fillWidth: true
            members: root.page.members
        }
    }

    AppPopup {
        id: renamePopup

        property int listId: -1

        objectName: "renamePopup"
        icon: "\u270F\uFE0F"
        title: qsTr("Rename list")
        acceptText: qsTr("Save")
        onOpened: {
            renameField.forceActiveFocus();
            renameField.selectAll();
        }
        onAccepted: {
            const model = root.resolve(renamePopup.listId);
            if (!model)
                return;
            const title = renameField.text.trim();
            root.page.lists.setTitleFor(model, title);
            if (root.isOpenList(renamePopup.listId))
                root.page.openListTitle = title;
        }

        AppTextField {
            id: renameField

            objectName: "renameField"
            Layout.fillWidth: true
            placeholderText: qsTr("List name")
            onAccepted: renamePopup.accept()
        }

        ListNameHint {}
    }

    component SectionLabel: Text {
        textFormat: Text.PlainText
        color: Style.textMuted
        font.pixelSize: Style.fs(10)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    component ListNameHint: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("Leave the name empty and the first task becomes the list title.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }
}
