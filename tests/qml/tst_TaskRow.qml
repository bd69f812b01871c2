import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 600
    height: 200

    StyleInputs {
        id: styleInputs
    }

    // The model as the row reads it: task 7 at row 2 until it goes, task 8 at row 5, and the toggles it asks for.
    QtObject {
        id: fakeTodos

        property var toggled: []
        property bool taskGone: false

        function rowOfId(taskId: int): int {
            if (taskId === 8)
                return 5;
            return taskId === 7 && !fakeTodos.taskGone ? 2 : -1;
        }

        function toggle(row: int): void {
            toggled = toggled.concat([row]);
        }
    }

    Component {
        id: rowComponent

        TaskRow {
            width: 560
            todos: fakeTodos
        }
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    SignalSpy {
        id: editSpy

        signalName: "editRequested"
    }

    SignalSpy {
        id: deleteSpy

        signalName: "deleteRequested"
    }

    TestCase {
        id: test

        name: "TaskRow"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            fakeTodos.toggled = [];
            fakeTodos.taskGone = false;
        }

        function cleanup(): void {
            styleInputs.reset();
            editSpy.clear();
            deleteSpy.clear();
            toastSpy.clear();
        }

        function makeRow(task, extra) {
            const properties = Object.assign({ index: 0 },
                                             { taskId: 7, title: "Milk", done: false, assigneeId: -1, dueText: "",
                                               isOverdue: false },
                                             task, extra || {});
            const row = createTemporaryObject(rowComponent, root, properties);
            verify(row);
            editSpy.target = row;
            deleteSpy.target = row;
            return row;
        }

        function test_duePill_data() {
            return [
                { tag: "no due date", dueText: "", overdue: false, visible: false, text: "" },
                { tag: "due today", dueText: "Today", overdue: false, visible: true, text: "Due Today" },
                { tag: "due yesterday", dueText: "Yesterday", overdue: true, visible: true,
                  text: "Overdue \u00B7 Yesterday" }
            ];
        }

        function test_duePill(data): void {
            const row = test.makeRow({ dueText: data.dueText, isOverdue: data.overdue });
            const pill = findChild(row, "taskDuePill");
            compare(pill.visible, data.visible);
            if (data.visible) {
                compare(pill.text, data.text);
                compare(pill.fg, data.overdue ? Style.negative : Style.primaryText);
            }
        }

        // A host with a view per state sets showDone; left alone, the row follows its task and always shows.
        function test_showDone_data() {
            return [
                { tag: "open task, open section", done: false, showDone: false, shown: true },
                { tag: "open task, completed section", done: false, showDone: true, shown: false },
                { tag: "done task, completed section", done: true, showDone: true, shown: true },
                { tag: "done task, open section", done: true, showDone: false, shown: false },
                { tag: "open task, one view", done: false, shown: true },
                { tag: "done task, one view", done: true, shown: true }
            ];
        }

        function test_showDone(data): void {
            const row = test.makeRow({ done: data.done }, data.showDone === undefined ? {} : { showDone: data.showDone });
            compare(row.showDone, data.showDone ?? data.done);
            compare(row.shown, data.shown);
            compare(row.visible, data.shown);
            compare(row.implicitHeight, data.shown ? 40 : 0);
        }

        function test_checkToggles(): void {
            const row = test.makeRow({});
            mouseClick(findChild(row, "taskCheck"));
            compare(fakeTodos.toggled, [2]);
            compare(editSpy.count, 0);
        }

        function test_chipsRequest(): void {
            const row = test.makeRow({});
            mouseClick(findChild(row, "taskEdit"));
            mouseClick(findChild(row, "taskDelete"));
            compare(editSpy.count, 1);
            compare(editSpy.signalArguments[0][0], 2);
            compare(deleteSpy.count, 1);
            compare(deleteSpy.signalArguments[0][0], 2);
        }

        // The row asks by the task's id: shown at another place than its row, or gone, it never acts on a neighbour.
        function test_actsOnTheTaskByItsId(): void {
            const row = test.makeRow({});
            compare(row.rowNow(), 2);
            fakeTodos.taskGone = true;
            mouseClick(findChild(row, "taskCheck"));
            mouseClick(findChild(row, "taskEdit"));
            mouseClick(findChild(row, "taskDelete"));
            compare(fakeTodos.toggled, []);
            compare(editSpy.count, 0);
            compare(deleteSpy.count, 0);
        }

        // The menu keeps the task it was opened on: a re-sorted view shows another task in the row by the time an
        // entry is chosen, or the task has gone, which the toast says.
        function test_menuKeepsItsTask_data() {
            return [
                { tag: "edit, another task shown", entry: 0, gone: false },
                { tag: "delete, another task shown", entry: 1, gone: false },
                { tag: "edit, the task gone", entry: 0, gone: true },
                { tag: "delete, the task gone", entry: 1, gone: true }
            ];
        }

        function test_menuKeepsItsTask(data): void {
            const row = test.makeRow({});
            mouseClick(findChild(row, "taskTitle"), 4, 4, Qt.RightButton);
            tryVerify(() => row.menu !== null && row.menu.opened);
            row.taskId = 8;
            row.title = "Bread";
            fakeTodos.taskGone = data.gone;
            mouseClick(row.menu.itemAt(data.entry));
            const spy = data.entry === 0 ? editSpy : deleteSpy;
            compare(editSpy.count + deleteSpy.count, data.gone ? 0 : 1);
            if (!data.gone)
                compare(spy.signalArguments[0][0], 2);
            compare(toastSpy.count, data.gone ? 1 : 0);
            if (data.gone)
                compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
        }

        function test_phoneLongPressEditsOnce(): void {
            Style.rootWidth = 390;
            const row = test.makeRow({});
            const title = findChild(row, "taskTitle");
            const timer = findChild(row, "taskLongPress");
            compare(timer.interval, 600);
            const started = Date.now();
            mousePress(title, 5, 5);
            verify(timer.running);
            tryCompare(editSpy, "count", 1, 2000);
            verify(Date.now() - started >= 590);
            // Still held: nothing more; the release adds nothing either.
            wait(700);
            mouseRelease(title, 5, 5);
            compare(editSpy.count, 1);
            compare(editSpy.signalArguments[0][0], 2);
        }

        function test_shortPressOrDesktopHoldDoesNothing_data() {
            return [
                { tag: "phone, released early", width: 390 },
                { tag: "desktop, held", width: 1280 }
            ];
        }

        function test_shortPressOrDesktopHoldDoesNothing(data): void {
            Style.rootWidth = data.width;
            const row = test.makeRow({});
            const title = findChild(row, "taskTitle");
            const timer = findChild(row, "taskLongPress");
            mousePress(title, 5, 5);
            compare(timer.running, data.width < 768);
            if (data.width < 768)
                mouseRelease(title, 5, 5);
            verify(!timer.running);
            if (data.width >= 768)
                mouseRelease(title, 5, 5);
            compare(editSpy.count, 0);
        }

        // The check and the chips are buttons of their own: holding one down is no press on the row.
        function test_pressOnAButtonStartsNoLongPress_data() {
            return [
                { tag: "check box", target: "taskCheck" },
                { tag: "edit chip", target: "taskEdit" },
                { tag: "delete chip", target: "taskDelete" }
            ];
        }

        function test_pressOnAButtonStartsNoLongPress(data): void {
            Style.rootWidth = 390;
            const row = test.makeRow({});
            const button = findChild(row, data.target);
            mousePress(button);
            verify(!findChild(row, "taskLongPress").running);
            mouseRelease(button);
        }

        // The rings are made on the first focus; the keyboard sees one on each button it reaches.
        function test_keyboardRings_data() {
            return [
                { tag: "check box", target: "taskCheck" },
                { tag: "edit chip", target: "taskEdit" },
                { tag: "delete chip", target: "taskDelete" }
            ];
        }

        function test_keyboardRings(data): void {
            const row = test.makeRow({});
            const button = findChild(row, data.target);
            compare(findChild(button, "focusRing"), null);
            Style.keyboardNav = true;
            button.forceActiveFocus();
            verify(findChild(button, "focusRing").visible);
            root.forceActiveFocus();
            verify(!findChild(button, "focusRing").visible);
        }

        function test_rightClickOpensTheMenu_data() {
            return [
                { tag: "row background", target: "taskTitle" },
                { tag: "check box", target: "taskCheck" },
                { tag: "edit chip", target: "taskEdit" }
            ];
        }

        function test_rightClickOpensTheMenu(data): void {
            const row = test.makeRow({});
            compare(row.menu, null);
            mouseClick(findChild(row, data.target), 4, 4, Qt.RightButton);
            tryVerify(() => row.menu !== null && row.menu.opened);
            const menu = row.menu;
            compare(menu.objectName, "taskMenu");
            compare(fakeTodos.toggled, []);
            compare(editSpy.count, 0);
            menu.itemAt(0).triggered();
            compare(editSpy.count, 1);
            compare(editSpy.signalArguments[0][0], 2);
            menu.close();
        }

        function test_avatarNeedsMembersAndAssignee(): void {
            const members = { initialsOf: id => "B" + id, colorOf: () => "#10B981" };
            const withMembers = test.makeRow({ assigneeId: 3 }, { members: members });
            compare(findChild(withMembers, "taskAvatar").visible, true);
            compare(findChild(withMembers, "taskAvatar").initials, "B3");
            compare(findChild(test.makeRow({ assigneeId: 3 }), "taskAvatar").visible, false);
            compare(findChild(test.makeRow({ assigneeId: -1 }, { members: members }), "taskAvatar").visible, false);
        }
    }
}
