import QtQuick
import QtTest
import Quillhaven

// The checklist card over real to-do lists in a fresh home, and a small person list where the choices matter.
Item {
    id: root

    width: 700
    height: 900

    StyleInputs {
        id: styleInputs
    }

    // Three people whose ids have gaps (two were removed): the choices follow the list's rows.
    MemberModel {
        id: threePeople

        Component.onCompleted: {
            const gone = [threePeople.addMember("Bea", ""), threePeople.addMember("Cara", ""),
                          threePeople.addMember("Dan", ""), threePeople.addMember("Eve", "")];
            threePeople.removeMember(gone[0]);
            threePeople.removeMember(gone[2]);
        }
    }

    Component {
        id: cardComponent

        ChecklistBlock {
            width: 520
        }
    }

    // A host that takes its card down at once, as a feed's row does when it scrolls far away; the card shows
    // only its top over the list `farList`.
    property var farList: null

    Loader {
        id: cardLoader

        active: false
        sourceComponent: ChecklistBlock {
            width: 520
            shownTop: 0
            shownBottom: 300
            todos: root.farList
        }
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: test

        name: "ChecklistBlock"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        // A list of its own for each case: `titles` in order, the rows in `done` ticked.
        function makeList(titles: var, done: var) {
            const list = AppManager.todos.addList("Packing");
            for (const title of titles)
                list.addTask(title);
            for (const row of done ?? [])
                list.toggle(row);
            return list;
        }

        function makeCard(props) {
            const card = createTemporaryObject(cardComponent, root, props);
            verify(card);
            return card;
        }

        function rowsShown(card, done: bool): int {
            let count = 0;
            const visit = item => {
                if (item.objectName.startsWith("taskRow_") && item.objectName.endsWith("_done") === done)
                    ++count;
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i]);
            };
            visit(card);
            return count;
        }

        function test_progressAndCounts(): void {
            const card = test.makeCard({ todos: test.makeList(["A", "B", "C", "D", "E"], [1, 3]) });
            compare(card.total, 5);
            compare(findChild(card, "blockSubtitle").text, "2 of 5 done");
            compare(findChild(card, "completedLabel").text, "Completed (2)");
            verify(findChild(card, "completedToggle").visible);
            const track = findChild(card, "progressTrack");
            tryCompare(findChild(card, "progressFill"), "width", track.width * 2 / 5);
        }

        function test_emptyList(): void {
            const card = test.makeCard({ todos: test.makeList([], []) });
            compare(findChild(card, "blockSubtitle").text, "0 of 0 done");
            compare(findChild(card, "progressFill").width, 0);
            compare(findChild(card, "completedToggle").visible, false);
            verify(findChild(card, "newTaskField").visible);
        }

        // The done rows are made only while the section is unfolded; a tick moves a row between the sections.
        function test_completedRowsOnlyWhileUnfolded(): void {
            const list = test.makeList(["A", "B", "C", "D", "E"], [1, 3]);
            const card = test.makeCard({ todos: list });
            tryVerify(() => test.rowsShown(card, false) === 3);
            tryVerify(() => test.rowsShown(card, true) === 0);
            mouseClick(findChild(card, "completedToggle"));
            compare(card.completedOpen, true);
            tryVerify(() => test.rowsShown(card, true) === 2);
            list.toggle(0);
            tryVerify(() => test.rowsShown(card, false) === 2);
            tryVerify(() => test.rowsShown(card, true) === 3);
            findChild(card, "completedToggle").forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(card.completedOpen, false);
            tryVerify(() => test.rowsShown(card, true) === 0);
        }

        // In a feed, only the rows in the part of the card it shows and those near it are made (the near ones in
        // the background); the card keeps the height of all.
        function test_rowsOnlyWhereShown(): void {
            const titles = [];
            for (let i = 0; i < 40; ++i)
                titles.push("Task " + i);
            const card = test.makeCard({ todos: test.makeList(titles, []), shownTop: 0, shownBottom: 300 });
            tryVerify(() => findChild(card, "taskRow_0") !== null);
            wait(50);
            verify(test.rowsShown(card, false) < 30, String(test.rowsShown(card, false)));
            verify(!findChild(card, "taskRow_35"));
            verify(card.height > 40 * 40);

            card.shownTop = 1200;
            card.shownBottom = 1500;
            tryVerify(() => findChild(card, "taskRow_30") !== null);
            tryVerify(() => !findChild(card, "taskRow_0"));
            verify(test.rowsShown(card, false) < 30, String(test.rowsShown(card, false)));

            card.shownTop = -Infinity;
            card.shownBottom = Infinity;
            tryVerify(() => test.rowsShown(card, false) === 40);
        }

        // The new-task form is made with the card only where the card's shown part takes it in; under a long list
        // it keeps its room and is made once the shown part comes near it, working as one made at once.
        function test_formOnlyWhereShown_data() {
            return [
                { tag: "short list, form in sight", tasks: 3, top: 0, bottom: 600, atOnce: true },
                { tag: "long list, form far below", tasks: 60, top: 0, bottom: 300, atOnce: false }
            ];
        }

        function test_formOnlyWhereShown(data): void {
            const titles = [];
            for (let i = 0; i < data.tasks; ++i)
                titles.push("Task " + i);
            const list = test.makeList(titles, []);
            const card = test.makeCard({ todos: list, shownTop: data.top, shownBottom: data.bottom });
            const holder = findChild(card, "newTaskForm");
            waitForRendering(card);
            compare(findChild(card, "newTaskField") !== null, data.atOnce);
            const room = holder.height;
            verify(room > 60);
            card.shownTop = holder.y;
            card.shownBottom = holder.y + 300;
            tryVerify(() => findChild(card, "newTaskField") !== null);
            compare(holder.height, room);
            const field = findChild(card, "newTaskField");
            field.text = "Passport";
            field.forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(list.titleAt(data.tasks), "Passport");
            compare(field.text, "");
        }

        // A card taken down while its form is being made in the background leaves nothing behind and says nothing.
        function test_cardGoneWhileItsFormIsMade(): void {
            const titles = [];
            for (let i = 0; i < 60; ++i)
                titles.push("Task " + i);
            root.farList = test.makeList(titles, []);
            cardLoader.active = true;
            const card = cardLoader.item;
            waitForRendering(card);
            compare(findChild(card, "newTaskField"), null);
            const holder = findChild(card, "newTaskForm");
            card.shownTop = holder.y;
            card.shownBottom = holder.y + 300;
            verify(holder.making);
            cardLoader.active = false;
            wait(200);
        }

        function test_candidates_data() {
            return [
                { tag: "three people", members: threePeople, ids: [0, 2, 4], names: ["Anyone", "You", "Cara", "Eve"] },
                { tag: "no person list", members: null, ids: [], names: ["Anyone"] }
            ];
        }

        function test_candidates(data): void {
            const card = test.makeCard({ todos: test.makeList([], []), members: data.members });
            compare(card.candidateIds, data.ids);
            compare(card.candidateNames, data.names);
            compare(findChild(card, "newTaskAssignee").count, data.names.length);
        }

        function test_addNewTask_data() {
            return [
                { tag: "assigned with a due date", entry: 2, title: "  Buy milk  ", due: new Date(2026, 1, 3),
                  assignee: 2, dueIso: "2026-02-03" },
                { tag: "anyone, no date", entry: 0, title: "Call Eve", due: null, assignee: -1, dueIso: "" },
                { tag: "no entry", entry: -1, title: "Pack", due: null, assignee: -1, dueIso: "" },
                { tag: "an entry past the end", entry: 4, title: "Pack", due: null, assignee: -1, dueIso: "" }
            ];
        }

        function test_addNewTask(data): void {
            const list = test.makeList(["Old"], []);
            const card = test.makeCard({ todos: list, members: threePeople });
            const field = findChild(card, "newTaskField");
            const picker = findChild(card, "newTaskDue");
            const box = findChild(card, "newTaskAssignee");
            field.text = data.title;
            box.currentIndex = data.entry;
            if (data.due) {
                picker.value = data.due;
                picker.hasValue = true;
            }
            field.forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(list.rowCount(), 2);
            compare(list.titleAt(1), data.title.trim());
            compare(list.assigneeAt(1), data.assignee);
            compare(list.dueIsoAt(1), data.dueIso);
            compare(field.text, "");
            compare(picker.hasValue, false);
            compare(box.currentIndex, 0);
            verify(field.activeFocus);
        }

        function test_blankTaskIsIgnored(): void {
            const list = test.makeList([], []);
            const card = test.makeCard({ todos: list, members: threePeople });
            const picker = findChild(card, "newTaskDue");
            findChild(card, "newTaskField").text = "   ";
            picker.value = new Date(2026, 1, 3);
            picker.hasValue = true;
            findChild(card, "newTaskAssignee").currentIndex = 1;
            card.addNewTask();
            compare(list.rowCount(), 0);
            compare(picker.hasValue, true);
            compare(findChild(card, "newTaskAssignee").currentIndex, 1);
        }

        // The Undo finds the list again by id, after the card has gone: a to-do list by its id, a space's own list
        // by the space's; a list archived meanwhile is reported, not written.
        function test_undoFindsTheListById_data() {
            return [
                { tag: "a to-do list", space: false, archive: false, restored: true },
                { tag: "a to-do list archived meanwhile", space: false, archive: true, restored: false },
                { tag: "the space's own list", space: true, archive: false, restored: true }
            ];
        }

        function test_undoFindsTheListById(data): void {
            let list;
            let spaceId = -1;
            if (data.space) {
                spaceId = AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", [0], "EUR");
                list = AppManager.spaces.tasksOf(spaceId);
                list.addTask("Bins");
                list.addTask("Dishes");
            } else {
                list = test.makeList(["Bins", "Dishes"], []);
            }
            const card = test.makeCard({ todos: list, spaceId: spaceId });
            card.deleteTask(0);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "\u201CBins\u201D deleted");
            compare(toastSpy.signalArguments[0][1], "Undo");
            card.destroy();
            wait(0);
            if (data.archive)
                verify(AppManager.todos.archiveListFor(list));
            toastSpy.signalArguments[0][2]();
            if (data.restored) {
                compare(list.titleAt(0), "Bins");
                compare(toastSpy.count, 1);
            } else {
                compare(toastSpy.count, 2);
                compare(toastSpy.signalArguments[1][0], "Couldn't undo \u2014 the item changed");
            }
        }

        function test_headerSignals(): void {
            const card = test.makeCard({ todos: test.makeList([], []), blockTitle: "Groceries",
                                         removeText: "Unlink from space" });
            const spy = createTemporaryObject(spyComponent, root, { target: card, signalName: "titleEdited" });
            const title = findChild(card, "blockTitleField");
            compare(title.text, "Groceries");
            title.text = "Market";
            title.editingFinished();
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "Market");
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
