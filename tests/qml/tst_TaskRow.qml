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

    MemberModel {
        id: people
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
            compare(row.dueLabel, data.text);
            compare(row.pillWidth > 0, data.visible);
            compare(findChild(row, "taskCheck").Accessible.description, data.text);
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
            mouseClick(row, 40, 20, Qt.RightButton);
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
            const started = Date.now();
            mousePress(row, 40, 20);
            tryCompare(editSpy, "count", 1, 2000);
            verify(Date.now() - started >= 590);
            // Still held: nothing more; the release adds nothing either.
            wait(700);
            mouseRelease(row, 40, 20);
            compare(editSpy.count, 1);
            compare(editSpy.signalArguments[0][0], 2);
        }

        // Holds that edit nothing: on the desktop, released early, on a button (the check and the buttons are
        // buttons of their own: holding one down is no press on the row), or a press the row gave up.
        function test_holdThatEditsNothing_data() {
            return [
                { tag: "phone, released early", width: 390, x: 40, held: 300 },
                { tag: "desktop, held", width: 1280, x: 40, held: 800 },
                { tag: "phone, on the check box", width: 390, target: "taskCheck", held: 800, toggled: [2] },
                { tag: "phone, on the edit button", width: 390, target: "taskEdit", held: 800, edits: 1 },
                { tag: "phone, on the delete button", width: 390, target: "taskDelete", held: 800, deletes: 1 },
                { tag: "phone, given up", width: 390, x: 40, held: 100, ungrab: true }
            ];
        }

        function test_holdThatEditsNothing(data): void {
            Style.rootWidth = data.width;
            const row = test.makeRow({});
            const target = data.target ? findChild(row, data.target) : row;
            const x = data.target ? target.width / 2 : data.x;
            const y = data.target ? target.height / 2 : 20;
            mousePress(target, x, y);
            wait(data.held);
            // A row turned off gives its press up, as one a list flicks does.
            if (data.ungrab) {
                row.enabled = false;
                wait(800);
                row.enabled = true;
            }
            compare(editSpy.count, 0);
            mouseRelease(target, x, y);
            // The release is a click where the press was the button's own.
            compare(editSpy.count, data.edits ?? 0);
            compare(deleteSpy.count, data.deletes ?? 0);
            compare(fakeTodos.toggled, data.toggled ?? []);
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
                { tag: "title", target: "", x: 40, y: 20 },
                { tag: "check box", target: "taskCheck", x: 4, y: 4 },
                { tag: "edit chip", target: "taskEdit", x: 4, y: 4 }
            ];
        }

        function test_rightClickOpensTheMenu(data): void {
            const row = test.makeRow({});
            compare(row.menu, null);
            mouseClick(data.target ? findChild(row, data.target) : row, data.x, data.y, Qt.RightButton);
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

        // The badge shows the assignee of a person list, and follows a rename.
        function test_avatarNeedsMembersAndAssignee(): void {
            const ann = people.addMember("Ann Berg", "#10B981");
            const assigned = test.makeRow({ assigneeId: ann }, { members: people });
            compare(assigned.initials, "AB");
            people.updateMember(ann, "Cleo Dunn", "#10B981");
            compare(assigned.initials, "CD");
            compare(test.makeRow({ assigneeId: ann }).initials, "");
            compare(test.makeRow({ assigneeId: -1 }, { members: people }).initials, "");
            compare(test.makeRow({ assigneeId: 999 }, { members: people }).initials, "");
        }

        // The pieces at the right end take room only when they show; the buttons' items stand where the face
        // draws them.
        function test_piecesPlaced_data() {
            return [
                { tag: "buttons only", assignee: -1, dueText: "", pieces: 2 * 28 + 10 },
                { tag: "badge", assignee: 3, dueText: "", pieces: 22 + 10 + 2 * 28 + 10 },
                { tag: "badge and pill", assignee: 3, dueText: "Today", pieces: -1 }
            ];
        }

        function test_piecesPlaced(data): void {
            const assignee = data.assignee >= 0 ? people.addMember("Ann Berg", "#10B981") : -1;
            const row = test.makeRow({ assigneeId: assignee, dueText: data.dueText }, { members: people });
            const pieces = data.pieces >= 0 ? data.pieces : 22 + 10 + row.pillWidth + 10 + 2 * 28 + 10;
            compare(row.trailingX, row.width - pieces);
            compare(findChild(row, "taskDelete").x, row.width - 28);
            compare(findChild(row, "taskEdit").x, row.width - 2 * 28 - 10);
        }

        // A long title is cut off before the pieces at the right end, a short one shown whole.
        function test_titleEndsBeforeThePieces(): void {
            const longTitle = "Buy charcoal and a very long list of other things for the barbecue on Saturday night";
            const row = test.makeRow({ title: longTitle, dueText: "Today" });
            waitForRendering(row);
            const shot = grabImage(row);
            const background = shot.pixel(30, 1);
            let inked = 0;
            for (let x = 32; x < row.trailingX; ++x) {
                for (let y = 12; y < 28; ++y)
                    inked += Qt.colorEqual(shot.pixel(x, y), background) ? 0 : 1;
            }
            verify(inked > 100, "the title is drawn");
            for (let x = Math.ceil(row.trailingX) - 9; x < row.trailingX - 1; ++x) {
                for (let y = 0; y < 40; ++y)
                    verify(Qt.colorEqual(shot.pixel(x, y), background), "nothing drawn at " + x + ", " + y);
            }
        }

        // Checking in view fades the face in; a row made checked shows it at once; both paint.
        function test_checkedFaceDraws(): void {
            const row = test.makeRow({ done: true });
            waitForRendering(row);
            const checkedShot = grabImage(row);
            const open = test.makeRow({ done: false }, { y: 60 });
            waitForRendering(open);
            const openShot = grabImage(open);
            const inside = checkedShot.pixel(4, 20);
            verify(Qt.colorEqual(inside, Style.positive), "the checked box is filled: " + inside);
            verify(!Qt.colorEqual(openShot.pixel(4, 20), Style.positive), "the open box is not");
            open.done = true;
            tryVerify(() => {
                waitForRendering(open);
                return Qt.colorEqual(grabImage(open).pixel(4, 20), Style.positive);
            }, 2000, "checking fades the fill in");
        }
    }
}
