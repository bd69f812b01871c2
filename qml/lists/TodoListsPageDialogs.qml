import QtQuick
import QtQuick.Layouts
import Quillhaven

// The to-do page's four dialogs, made by TodoListsPagePopups the first time one opens; the state of a dialog
// and what opening it fills in live there.
Item {
    id: root

    required property var popups

    readonly property alias newListPopup: newListPopup
    readonly property alias newListName: newListName
    readonly property alias newListMembers: newListMembers
    readonly property alias taskPopup: taskPopup
    readonly property alias taskField: taskField
    readonly property alias duePicker: duePicker
    readonly property alias membersPopup: membersPopup
    readonly property alias memberPicker: memberPicker
    readonly property alias renamePopup: renamePopup
    readonly property alias renameField: renameField

    AppPopup {
        id: newListPopup

        objectName: "newListPopup"
        icon: "\u{1F4DD}"
        title: qsTranslate("TodoListsPagePopups", "New to do list")
        subtitle: qsTranslate("TodoListsPagePopups", "Name it and choose who shares it.")
        acceptText: qsTranslate("TodoListsPagePopups", "Create list")
        onOpened: newListName.forceActiveFocus()
        onAccepted: {
            if (root.popups.page.lists)
                root.popups.page.lists.addList(newListName.text, newListMembers.selectedIds);
        }

        AppTextField {
            id: newListName

            objectName: "newListName"
            Layout.fillWidth: true
            placeholderText: qsTranslate("TodoListsPagePopups", "List name (optional)")
            onAccepted: newListPopup.accept()
        }

        ListNameHint {}

        SectionLabel {
            Layout.topMargin: 4
            text: qsTranslate("TodoListsPagePopups", "MEMBERS")
        }

        MemberPicker {
            id: newListMembers

            objectName: "newListMembers"
            Layout.fillWidth: true
            members: root.popups.page.members
        }
    }

    AppPopup {
        id: taskPopup

        property int listId: -1

        objectName: "taskPopup"
        icon: "\u2705"
        title: qsTranslate("TodoListsPagePopups", "Add task")
        subtitle: qsTranslate("TodoListsPagePopups", "Set a due date or who it is for.")
        acceptText: qsTranslate("TodoListsPagePopups", "Add task")
        acceptEnabled: taskField.text.trim() !== ""
        onOpened: taskField.forceActiveFocus()
        onAccepted: {
            const model = root.popups.resolve(taskPopup.listId);
            if (!model)
                return;
            const due = duePicker.hasValue ? Qt.formatDate(duePicker.value, "yyyy-MM-dd") : "";
            model.addTask(taskField.text, root.popups.taskAssigneeId, due);
        }

        AppTextField {
            id: taskField

            objectName: "taskField"
            Layout.fillWidth: true
            placeholderText: qsTranslate("TodoListsPagePopups", "What needs to be done?")
            onAccepted: taskPopup.accept()
        }

        AppDatePicker {
            id: duePicker

            objectName: "duePicker"
            Layout.fillWidth: Style.isMobile
            Layout.preferredWidth: 266
            Layout.alignment: Qt.AlignLeft
            placeholderText: qsTranslate("TodoListsPagePopups", "Due date (optional)")
        }

        SectionLabel {
            text: qsTranslate("TodoListsPagePopups", "ASSIGNED TO")
        }

        AssigneeChips {
            objectName: "taskAssignees"
            Layout.fillWidth: true
            members: root.popups.page.members
            candidateIds: root.popups.taskCandidateIds
            selectedId: root.popups.taskAssigneeId
            onChosen: id => root.popups.taskAssigneeId = id
        }
    }

    AppPopup {
        id: membersPopup

        property int listId: -1

        objectName: "membersPopup"
        icon: "\u{1F465}"
        title: qsTranslate("TodoListsPagePopups", "List members")
        subtitle: qsTranslate("TodoListsPagePopups", "Search and add people to this list.")
        acceptText: qsTranslate("TodoListsPagePopups", "Save")
        onAccepted: {
            const model = root.popups.resolve(membersPopup.listId);
            if (!model)
                return;
            const chosen = memberPicker.selectedIds.slice();
            root.popups.page.lists.setMembersFor(model, chosen);
            if (root.popups.isOpenList(membersPopup.listId))
                root.popups.page.openMemberIds = chosen.slice();
        }

        MemberPicker {
            id: memberPicker

            objectName: "memberPicker"
            Layout.fillWidth: true
            members: root.popups.page.members
        }
    }

    AppPopup {
        id: renamePopup

        property int listId: -1

        objectName: "renamePopup"
        icon: "\u270F\uFE0F"
        title: qsTranslate("TodoListsPagePopups", "Rename list")
        acceptText: qsTranslate("TodoListsPagePopups", "Save")
        onOpened: {
            renameField.forceActiveFocus();
            renameField.selectAll();
        }
        onAccepted: {
            const model = root.popups.resolve(renamePopup.listId);
            if (!model)
                return;
            const title = renameField.text.trim();
            root.popups.page.lists.setTitleFor(model, title);
            if (root.popups.isOpenList(renamePopup.listId))
                root.popups.page.openListTitle = title;
        }

        AppTextField {
            id: renameField

            objectName: "renameField"
            Layout.fillWidth: true
            placeholderText: qsTranslate("TodoListsPagePopups", "List name")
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
        text: qsTranslate("TodoListsPagePopups", "Leave the name empty and the first task becomes the list title.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }
}
