import QtQuick
import QtTest
import Quillhaven

// The task editor against the real to-do manager in a fresh home.
Item {
    id: root

    width: 800
    height: 700

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: editorComponent

        TaskEditorPopup {
            members: AppManager.members
        }
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    // Which of the task's fields each change notification reported, in order.
    Connections {
        id: changes

        property var log: []

        target: null
        ignoreUnknownSignals: true

        function onDataChanged(topLeft, bottomRight, changedRoles): void {
            const roles = Array.prototype.slice.call(changedRoles);
            const kind = roles.includes(258) ? "title" : roles.includes(261) ? "due" : roles.includes(260) ? "assignee"
                                                                                                          : "other";
            changes.log = changes.log.concat([kind]);
        }
    }

    TestCase {
        id: test

        name: "TaskEditorPopup"
        when: windowShown

        property var tasks: null
        property int ben: -1

        function init(): void {
            failOnWarning(/.*/);
            if (test.ben < 0)
                test.ben = AppManager.members.addMember("Ben Editor", "#10B981");
            test.tasks = AppManager.todos.addList("Groceries", []);
            test.tasks.addTask("Milk", -1, "");
            test.tasks.addTask("Bread", test.ben, "2025-02-03");
            test.tasks.addTask("Eggs", -1, "");
            changes.log = [];
            changes.target = test.tasks;
            toastSpy.clear();
        }

        function cleanup(): void {
            changes.target = null;
            AppManager.todos.archiveListFor(test.tasks);
            styleInputs.reset();
        }

        function openEditor(row: int) {
            const editor = createTemporaryObject(editorComponent, root);
            verify(editor);
            editor.openFor(test.tasks, row);
            tryVerify(() => editor.isOpen);
            return editor;
        }

        function field(editor, name: string) {
            return findChild(editor.dlg.contentItem, name);
        }

        function test_openForFillsTheForm(): void {
            const editor = test.openEditor(1);
            compare(test.field(editor, "taskEditorTitle").text, "Bread");
            compare(editor.assigneeId, test.ben);
            const due = test.field(editor, "taskEditorDue");
            verify(due.hasValue);
            compare(findChild(due, "datePickerText").text, "Mon, 3 Feb 2025");
            tryVerify(() => test.field(editor, "taskEditorTitle").activeFocus);
            editor.openFor(test.tasks, 0);
            verify(!due.hasValue);
            compare(editor.assigneeId, -1);
        }

        function test_saveWritesTitleDueThenAssignee(): void {
            const editor = test.openEditor(0);
            test.field(editor, "taskEditorTitle").text = "  Oat milk  ";
            editor.assigneeId = test.ben;
            mouseClick(test.field(editor, "taskEditorSave"));
            tryVerify(() => !editor.isOpen);
            compare(changes.log, ["title", "due", "assignee"]);
            compare(test.tasks.titleAt(0), "Oat milk");
            compare(test.tasks.assigneeAt(0), test.ben);
        }

        function test_saveWithoutChangesRewritesOnlyTheDueDate(): void {
            const editor = test.openEditor(1);
            editor.save();
            compare(changes.log, ["due"]);
            compare(test.tasks.dueIsoAt(1), "2025-02-03");
        }

        function test_noMemberModelLeavesTheAssigneeAlone(): void {
            const editor = test.openEditor(1);
            editor.members = null;
            verify(!test.field(editor, "taskEditorAssignees").visible);
            editor.assigneeId = -1;
            editor.save();
            compare(changes.log, ["due"]);
            compare(test.tasks.assigneeAt(1), test.ben);
        }

        function test_blankTitleCannotBeSaved(): void {
            const editor = test.openEditor(0);
            const title = test.field(editor, "taskEditorTitle");
            title.text = "   ";
            verify(!test.field(editor, "taskEditorSave").enabled);
            title.forceActiveFocus();
            keyClick(Qt.Key_Return);
            verify(editor.isOpen);
            editor.close();
            tryVerify(() => !editor.isOpen);
            compare(changes.log, []);
            compare(test.tasks.titleAt(0), "Milk");
        }

        function test_candidates_data() {
            return [
                { tag: "the list's members, in their order", memberIds: [0, "ben"], expected: [0, "ben"] },
                { tag: "no list members: every visible member", memberIds: [], expected: null }
            ];
        }

        function test_candidates(data): void {
            const editor = test.openEditor(0);
            const resolve = ids => ids.map(id => id === "ben" ? test.ben : id);
            editor.memberIds = resolve(data.memberIds);
            const everyone = [];
            for (let i = 0; i < AppManager.members.count; ++i)
                everyone.push(AppManager.members.idAt(i));
            compare(editor.candidateIds, data.expected ? resolve(data.expected) : everyone);
        }

        // The task moves to another row while the dialog is open (an undo, a reload): Save still edits it.
        function test_savesTheTaskByItsId(): void {
            const editor = test.openEditor(1);
            test.tasks.removeTask(0);
            AppManager.testReload();
            test.field(editor, "taskEditorTitle").text = "Rye bread";
            editor.save();
            compare(test.tasks.titleAt(0), "Rye bread");
            compare(test.tasks.titleAt(1), "Eggs");
            compare(toastSpy.count, 0);
        }

        // What went while the dialog was open, with a new title typed. A list deleted for good releases its task
        // model, so the editor's `target` reads null by then.
        function test_goneTaskOrListIsReported_data() {
            return [
                { tag: "task deleted", gone: tasks => tasks.removeTask(1), rows: ["Milk", "Eggs"] },
                { tag: "list archived", gone: tasks => AppManager.todos.archiveListFor(tasks),
                  rows: ["Milk", "Bread", "Eggs"] },
                { tag: "list deleted for good", forGood: true, gone: tasks => {
                    const id = AppManager.todos.idFor(tasks);
                    AppManager.todos.archiveListFor(tasks);
                    AppManager.todos.deleteListForever(id);
                } }
            ];
        }

        function test_goneTaskOrListIsReported(data): void {
            const other = AppManager.todos.addList("Other", []);
            other.addTask("Soap", -1, "");
            other.addTask("Towels", test.ben, "2025-03-01");
            const editor = test.openEditor(1);
            data.gone(test.tasks);
            if (data.forGood) {
                tryVerify(() => test.tasks === null);
                compare(editor.target, null);
            }
            changes.log = [];
            test.field(editor, "taskEditorTitle").text = "Changed";
            editor.assigneeId = -1;
            editor.save();
            tryVerify(() => !editor.isOpen);
            compare(changes.log, []);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
            // Nothing lands in a neighbour, in this list or another.
            for (let row = 0; data.rows && row < data.rows.length; ++row)
                compare(test.tasks.titleAt(row), data.rows[row]);
            compare([other.titleAt(0), other.titleAt(1)], ["Soap", "Towels"]);
            compare([other.assigneeAt(1), other.dueIsoAt(1)], [test.ben, "2025-03-01"]);
            AppManager.todos.archiveListFor(other);
        }

        function test_clickOutsideKeepsItOpenEscapeCloses(): void {
            const editor = test.openEditor(0);
            mouseClick(root, 5, 5);
            verify(editor.isOpen);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !editor.isOpen);
            compare(changes.log, []);
        }

        function test_phoneSheetRestsAboveTheKeyboard(): void {
            Style.rootWidth = 390;
            Style.keyboardOverlap = 200;
            const editor = test.openEditor(0);
            const dlg = editor.dlg;
            tryVerify(() => Math.abs(dlg.y - (root.height - 200 - dlg.height)) < 0.5);
            compare(dlg.width, root.width);
        }
    }
}
