import QtQuick
import QtTest
import Quillhaven

// The list detail against the real to-do manager in a fresh home.
Item {
    id: root

    width: 1000
    height: 900

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: detailComponent

        TodoListDetail {
            anchors.fill: parent
            members: AppManager.members
        }
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: test

        name: "TodoListDetail"
        when: windowShown

        property var tasks: null

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
        }

        function cleanup(): void {
            if (test.tasks)
                AppManager.todos.archiveListFor(test.tasks);
            test.tasks = null;
            Dialogs.shareAvailable = false;
            Dialogs.spaceLinkAvailable = false;
            styleInputs.reset();
        }

        // A list of `titles`; those at the rows in `done` are ticked.
        function makeDetail(titles, done) {
            test.tasks = AppManager.todos.addList("", []);
            titles.forEach(title => test.tasks.addTask(title, -1, ""));
            (done || []).forEach(row => test.tasks.toggle(row));
            const detail = createTemporaryObject(detailComponent, root, { tasks: test.tasks });
            verify(detail);
            return detail;
        }

        function idsOf(model) {
            const ids = [];
            for (let row = 0; row < model.count; ++row)
                ids.push(model.idAt(row));
            return ids;
        }

        function runUndo(): void {
            compare(toastSpy.signalArguments[toastSpy.count - 1][1], "Undo");
            toastSpy.signalArguments[toastSpy.count - 1][2]();
        }

        function test_counters_data() {
            return [
                { tag: "1 of 8", total: 8, done: [3], progress: "1 of 8 completed", hint: "13%", pill: "7 open" },
                { tag: "2 of 3", total: 3, done: [0, 2], progress: "2 of 3 completed", hint: "67%", pill: "1 open" },
                { tag: "all done", total: 2, done: [0, 1], progress: "2 of 2 completed", hint: "100%",
                  pill: "0 open" },
                { tag: "no tasks", total: 0, done: [], progress: "0 of 0 completed", hint: "no tasks yet",
                  pill: "0 open" }
            ];
        }

        function test_counters(data): void {
            const titles = [];
            for (let i = 0; i < data.total; ++i)
                titles.push("Task " + i);
            const detail = test.makeDetail(titles, data.done);
            compare(findChild(detail, "detailProgress").text, data.progress);
            compare(findChild(findChild(detail, "completedTile"), "statHint").text, data.hint);
            compare(findChild(detail, "openPill").text, data.pill);
            compare(findChild(detail, "tasksEmpty").visible, data.total === 0);
            compare(findChild(detail, "completedHeader").visible, data.done.length > 0);
            compare(findChild(detail, "detailTitle").text, data.total > 0 ? "Task 0" : "Untitled list");
        }

        function test_clearCompletedUndoReturnsTasksToTheirRows(): void {
            const detail = test.makeDetail(["A", "B", "C", "D", "E", "F"], [0, 2, 4]);
            const before = test.idsOf(test.tasks);
            mouseClick(findChild(detail, "clearLabel"));
            compare(test.tasks.count, 3);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "3 completed tasks cleared");
            // The list is found again by its id when Undo runs, whatever happened to the model meanwhile.
            AppManager.testReload();
            test.runUndo();
            compare(test.idsOf(test.tasks), before);
            compare([0, 1, 2, 3, 4, 5].map(row => test.tasks.titleAt(row)), ["A", "B", "C", "D", "E", "F"]);
            compare(test.tasks.doneCount, 3);
        }

        function test_deleteOffersUndo(): void {
            const detail = test.makeDetail(["Bread", "Milk", "Eggs"], []);
            const before = test.idsOf(test.tasks);
            detail.removeTask(1);
            compare(toastSpy.signalArguments[0][0], "\u201CMilk\u201D deleted");
            compare(test.tasks.count, 2);
            test.runUndo();
            compare(test.idsOf(test.tasks), before);
            compare(test.tasks.titleAt(1), "Milk");
        }

        function test_undoAfterTheListWasArchived_data() {
            return [
                { tag: "delete", remove: detail => detail.removeTask(0) },
                { tag: "clear completed", remove: detail => detail.clearCompleted() }
            ];
        }

        function test_undoAfterTheListWasArchived(data): void {
            const detail = test.makeDetail(["Bread", "Milk"], [0]);
            data.remove(detail);
            const left = test.tasks.count;
            verify(AppManager.todos.archiveListFor(test.tasks));
            test.runUndo();
            compare(toastSpy.count, 2);
            compare(toastSpy.signalArguments[1][0], "Couldn't undo \u2014 the item changed");
            compare(toastSpy.signalArguments[1][1], "");
            compare(test.tasks.count, left);
        }

        // The item named `name` that shows, wherever the view put it.
        function shown(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (!child.visible)
                    continue;
                if (child.objectName === name)
                    return child;
                const inner = test.shown(child, name);
                if (inner)
                    return inner;
            }
            return null;
        }

        // The titles of the rows that show, top to bottom, with the done ones marked.
        function rowTitles(detail) {
            const list = findChild(detail, "tasksList");
            const rows = [];
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const entry = list.contentItem.children[i];
                for (let j = 0; j < entry.children.length; ++j) {
                    const item = entry.children[j];
                    if (entry.visible && item.objectName.startsWith("taskRow_"))
                        rows.push({ y: entry.y, title: item.title
                                                       + (item.done ? " \u2713" : "") });
                }
            }
            return rows.sort((a, b) => a.y - b.y).map(row => row.title);
        }

        function test_completedSectionFolds(): void {
            const detail = test.makeDetail(["A", "B"], [1]);
            tryVerify(() => test.rowTitles(detail).join() === "A");
            mouseClick(test.shown(detail, "completedHeader"));
            verify(detail.completedOpen);
            tryVerify(() => test.rowTitles(detail).join() === ["A", "B \u2713"].join());
            compare(findChild(test.shown(detail, "completedHeader"), "completedLabel").text, "Completed (1)");
        }

        // A tick moves the task into the Completed section at once, and back where it stood when unticked.
        function test_tickMovesBetweenSections(): void {
            const detail = test.makeDetail(["A", "B", "C"], []);
            detail.completedOpen = true;
            const check = row => findChild(findChild(detail, "taskRow_" + row), "taskCheck");
            waitForRendering(detail);
            mouseClick(check(1));
            tryVerify(() => test.rowTitles(detail).join() === ["A", "C", "B \u2713"].join());
            compare(test.tasks.doneCount, 1);
            compare(findChild(test.shown(detail, "completedHeader"), "completedLabel").text, "Completed (1)");
            mouseClick(findChild(findChild(detail, "taskRow_2_done"), "taskCheck"));
            tryVerify(() => test.rowTitles(detail).join() === ["A", "B", "C"].join());
            verify(!test.shown(detail, "completedHeader"));
        }

        // The Completed header moves when it folds; the keyboard stays on it.
        function test_keyboardFoldKeepsFocus(): void {
            const detail = test.makeDetail(["A", "B"], [1]);
            test.shown(detail, "completedHeader").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            verify(detail.completedOpen);
            tryVerify(() => test.shown(detail, "completedHeader") && test.shown(detail, "completedHeader").activeFocus);
            keyClick(Qt.Key_Space);
            verify(!detail.completedOpen);
            tryVerify(() => test.shown(detail, "completedHeader") && test.shown(detail, "completedHeader").activeFocus);
        }

        // The edit and delete chips of a row shown away from its model row act on that row's task.
        function test_rowActsOnItsOwnTask(): void {
            const detail = test.makeDetail(["A", "B", "C"], [0]);
            detail.completedOpen = true;
            waitForRendering(detail);
            // "B" shows first; the model holds it in row 1.
            mouseClick(findChild(findChild(detail, "taskRow_0"), "taskDelete"));
            compare(toastSpy.signalArguments[0][0], "\u201CB\u201D deleted");
            compare([0, 1].map(row => test.tasks.titleAt(row)), ["A", "C"]);
        }

        // Share and Add to a space show once the window has their popups, each by its own switch.
        function test_shareAndLinkFollowTheShell_data() {
            return [
                { tag: "neither popup yet", share: false, link: false },
                { tag: "share popup only", share: true, link: false },
                { tag: "space link popup only", share: false, link: true }
            ];
        }

        function test_shareAndLinkFollowTheShell(data): void {
            Dialogs.shareAvailable = data.share;
            Dialogs.spaceLinkAvailable = data.link;
            const detail = test.makeDetail(["A"], []);
            compare(findChild(detail, "detailShare").visible, data.share);
            compare(findChild(detail, "detailLink").visible, data.link);
            verify(findChild(detail, "detailAddTask").visible);
        }

        function test_membersLine(): void {
            const detail = test.makeDetail(["A"], []);
            compare(findChild(detail, "memberNames").text, "No members added yet");
            detail.memberIds = [0];
            compare(findChild(detail, "memberNames").text, AppManager.members.nameOf(0));
        }
    }
}
