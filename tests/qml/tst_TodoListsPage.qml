import QtQuick
import QtTest
import Quillhaven

// The to-do lists page with its popups, against the real to-do manager in a fresh home.
Item {
    id: root

    width: 1300
    height: 820

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: pageComponent

        TodoListsPage {
            height: 800
            lists: AppManager.todos
            members: AppManager.members
        }
    }

    CardMenuCases {
        id: cardMenus
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    Connections {
        id: archiveWatch

        property var page: null
        property var openAtArchive: []

        target: archiveWatch.page ? AppManager.todos : null

        function onArchiveChanged(): void {
            archiveWatch.openAtArchive = archiveWatch.openAtArchive.concat([archiveWatch.page.detailOpen]);
        }
    }

    TestCase {
        id: test

        name: "TodoListsPage"
        when: windowShown

        property int ben: -1
        // A list's task model, to see it released.
        property var held: null

        function init(): void {
            failOnWarning(/.*/);
            if (test.ben < 0)
                test.ben = AppManager.members.addMember("Ben Lists", "#10B981");
            toastSpy.clear();
        }

        function cleanup(): void {
            while (AppManager.todos.count > 0)
                AppManager.todos.archiveListFor(AppManager.todos.primaryTasks);
            AppManager.todos.sortMode = 0;
            Dialogs.shareAvailable = false;
            styleInputs.reset();
        }

        function makePage(width: int) {
            const page = createTemporaryObject(pageComponent, root, { width: width });
            verify(page);
            return page;
        }

        // The view's cards are items of its rows, not children of the page.
        function cardsOf(page) {
            const cards = [];
            const rows = findChild(page, "cardArea").contentItem.children;
            for (let i = 0; i < rows.length; ++i) {
                const items = rows[i].children;
                for (let j = 0; j < items.length; ++j) {
                    if (items[j].objectName.startsWith("todoCard_"))
                        cards.push(items[j]);
                }
            }
            return cards;
        }

        function card(page, title: string) {
            return test.cardsOf(page).find(card => card.objectName === "todoCard_" + title) ?? null;
        }

        function lastToast() {
            return toastSpy.signalArguments[toastSpy.count - 1];
        }

        function everyone() {
            const ids = [];
            for (let i = 0; i < AppManager.members.count; ++i)
                ids.push(AppManager.members.idAt(i));
            return ids;
        }

        function test_columns_data() {
            return [
                { tag: "663", width: 663, columns: 1, cardWidth: 615 },
                { tag: "664", width: 664, columns: 2, cardWidth: 300 },
                { tag: "980", width: 980, columns: 3, cardWidth: 300 },
                { tag: "1128", width: 1128, columns: 3, cardWidth: (1080 - 32) / 3 }
            ];
        }

        function test_columns(data): void {
            AppManager.todos.addList("Home", []);
            const page = test.makePage(data.width);
            compare(page.columns, data.columns);
            tryVerify(() => test.card(page, "Home") !== null);
            fuzzyCompare(test.card(page, "Home").width, data.cardWidth, 0.01);
            page.viewMode = "list";
            compare(page.columns, 1);
            compare(test.card(page, "Home").width, page.contentW);
        }

        function test_emptyPageAndSearch(): void {
            const page = test.makePage(1000);
            verify(findChild(page, "listsEmpty").visible);
            verify(!findChild(page, "listSearch").visible);
            AppManager.todos.addList("Weekend trip", []);
            AppManager.todos.addList("Groceries", []);
            verify(!findChild(page, "listsEmpty").visible);
            const search = findChild(page, "listSearch");
            search.text = "  END  ";
            // The search leaves out the cards of the lists it does not match.
            tryVerify(() => test.card(page, "Groceries") === null && test.card(page, "Weekend trip") !== null);
            verify(test.card(page, "Weekend trip").visible);
            tryVerify(() => !findChild(page, "listNoMatch").visible);
            search.text = "zzz";
            tryVerify(() => findChild(page, "listNoMatch").visible);
            search.text = "   ";
            tryVerify(() => test.card(page, "Groceries") !== null);
            verify(test.card(page, "Groceries").visible);
            verify(!findChild(page, "listNoMatch").visible);
        }

        // Only the rows on screen are built; a card that has the keyboard or an open menu stays built while its
        // list scrolls away and comes back as it was.
        function test_heldCardOutlivesTheScroll_data() {
            return [
                { tag: "none", hold: card => {}, held: card => false },
                { tag: "keyboard", hold: card => card.forceActiveFocus(), held: card => card.activeFocus },
                { tag: "menu", hold: card => card.openMenu(findChild(card, "gridMore")), held: card => card.menuOpen }
            ];
        }

        function cardAt(page, row: int, column: int) {
            return test.cardsOf(page).find(card => card.parent.index === row && card.index === column) ?? null;
        }

        function test_heldCardOutlivesTheScroll(data): void {
            for (let i = 0; i < 40; ++i)
                AppManager.todos.addList("List " + i, []);
            const page = test.makePage(1000);
            const view = findChild(page, "cardArea");
            tryVerify(() => test.cardAt(page, 0, 0) !== null);
            verify(test.cardsOf(page).length < 40);
            const first = test.cardAt(page, 0, 0);
            data.hold(first);
            view.positionViewAtEnd();
            tryVerify(() => test.cardAt(page, view.count - 1, 0) !== null);
            if (data.tag === "none") {
                tryVerify(() => test.cardAt(page, 0, 0) === null);
            } else {
                compare(test.cardAt(page, 0, 0), first);
                verify(data.held(first));
            }
            verify(test.cardsOf(page).length < 40);
            view.positionViewAtBeginning();
            tryVerify(() => test.cardAt(page, 0, 0) !== null);
            if (data.tag !== "none") {
                compare(test.cardAt(page, 0, 0), first);
                verify(data.held(first));
            }
            if (data.tag === "menu")
                findChild(first, "menu").close();
        }

        // The cards' menus act on the list they were opened on, whatever the grid shows in their place by then.
        function test_cardMenuKeepsItsList_data() {
            return cardMenus.rows;
        }

        function test_cardMenuKeepsItsList(data): void {
            const lists = AppManager.todos;
            const first = lists.addList("Menu 2", []);
            const second = lists.addList("Menu 3", []);
            lists.sortMode = 1;
            const page = test.makePage(1000);
            tryVerify(() => test.cardsOf(page).length === 2);
            cardMenus.check(test, data, {
                table: "todo_lists",
                id: lists.idFor(first),
                entries: { edit: "menuRename", share: "menuShare", archive: "menuArchive" },
                card: title => test.card(page, title),
                shown: card => card.displayTitle,
                renameSecond: title => lists.setTitleFor(second, title),
                archiveFirst: () => lists.archiveListFor(first),
                editPopup: () => page.popups.renamePopup,
                editField: () => page.popups.dialogs.renameField,
                titles: () => [first, second].map(tasks => lists.idFor(tasks) >= 0 ? lists.titleFor(tasks) : null)
            });
        }

        function test_openAndBack(): void {
            const tasks = AppManager.todos.addList("Home", [0]);
            const page = test.makePage(1000);
            verify(!page.goBack());
            page.openList(tasks);
            verify(page.detailOpen);
            compare(page.openListTitle, "Home");
            compare(page.openMemberIds, [0]);
            verify(page.goBack());
            verify(!page.detailOpen);
        }

        function test_archiveClosesTheOpenListAndUndoRestores(): void {
            const home = AppManager.todos.addList("Home", []);
            const trip = AppManager.todos.addList("Trip", []);
            const page = test.makePage(1000);
            page.openList(home);
            tryVerify(() => test.card(page, "Home") !== null);
            // The detail is closed before the list leaves the active lists.
            archiveWatch.page = page;
            test.card(page, "Home").deleteRequested(AppManager.todos.idFor(home));
            archiveWatch.page = null;
            compare(archiveWatch.openAtArchive, [false]);
            verify(!page.detailOpen);
            compare(AppManager.todos.idFor(home), -1);
            compare(test.lastToast()[0], "\u201CHome\u201D archived");
            test.card(page, "Trip").deleteRequested(AppManager.todos.idFor(trip));
            compare(toastSpy.count, 2);
            compare(test.lastToast()[0], "\u201CTrip\u201D archived");
            // The newer toast's Undo brings back its own list only.
            test.lastToast()[2]();
            verify(AppManager.todos.idFor(trip) >= 0);
            compare(AppManager.todos.idFor(home), -1);
            compare(AppManager.todos.count, 1);
        }

        // Worked out at each opening: members saved in between change the next Add task's chips.
        function test_addTaskCandidatesAtEachOpening(): void {
            const tasks = AppManager.todos.addList("Home", []);
            const page = test.makePage(1000);
            page.openList(tasks);
            page.popups.openAddTask(tasks);
            compare(page.popups.taskCandidateIds, test.everyone());
            page.popups.taskPopup.close();
            page.popups.openMembers(tasks);
            findChild(page.popups.membersPopup.dlg.contentItem, "memberPicker").selectedIds = [test.ben, 0];
            page.popups.membersPopup.accept();
            compare(page.openMemberIds, [test.ben, 0]);
            page.popups.openAddTask(tasks);
            compare(page.popups.taskCandidateIds, [test.ben, 0]);
            page.popups.taskPopup.close();
        }

        function test_addTaskWritesIntoTheList(): void {
            const tasks = AppManager.todos.addList("Home", []);
            const page = test.makePage(1000);
            page.openList(tasks);
            page.popups.openAddTask(tasks);
            const body = page.popups.taskPopup.dlg.contentItem;
            findChild(body, "taskField").text = "  Call the plumber ";
            page.popups.taskAssigneeId = test.ben;
            const due = findChild(body, "duePicker");
            due.value = new Date(2025, 1, 3);
            due.hasValue = true;
            AppManager.testReload();
            page.popups.taskPopup.accept();
            compare(tasks.count, 1);
            compare(tasks.titleAt(0), "Call the plumber");
            compare(tasks.assigneeAt(0), test.ben);
            compare(tasks.dueIsoAt(0), "2025-02-03");
            compare(toastSpy.count, 0);
        }

        function test_renameTheOpenList(): void {
            const tasks = AppManager.todos.addList("Home", []);
            const page = test.makePage(1000);
            page.openList(tasks);
            page.popups.openRename(tasks, "Home");
            findChild(page.popups.renamePopup.dlg.contentItem, "renameField").text = "  Flat  ";
            page.popups.renamePopup.accept();
            compare(AppManager.todos.titleFor(tasks), "Flat");
            compare(page.openListTitle, "Flat");
        }

        // A list that went while its dialog was open, with something typed in the dialog: archived (it still
        // exists) or deleted for good (its task model is released). Either way the dialog says so and closes,
        // nothing lands in another list, and an archived list comes back from the archive as it was.
        function test_goneListIsReported_data() {
            const dialogs = [
                { tag: "add task", open: (p, t) => p.popups.openAddTask(t), popup: p => p.popups.taskPopup,
                  fill: p => findChild(p.popups.taskPopup.dlg.contentItem, "taskField").text = "Milk" },
                { tag: "list members", open: (p, t) => p.popups.openMembers(t), popup: p => p.popups.membersPopup,
                  fill: p => findChild(p.popups.membersPopup.dlg.contentItem, "memberPicker").selectedIds = [0] },
                { tag: "rename", open: (p, t) => p.popups.openRename(t, "Home"), popup: p => p.popups.renamePopup,
                  fill: p => findChild(p.popups.renamePopup.dlg.contentItem, "renameField").text = "Flat" }
            ];
            const rows = [];
            for (const dialog of dialogs) {
                for (const forGood of [false, true]) {
                    rows.push(Object.assign({}, dialog, {
                        tag: dialog.tag + (forGood ? ", list deleted for good" : ", list archived"),
                        forGood: forGood
                    }));
                }
            }
            return rows;
        }

        function test_goneListIsReported(data): void {
            const tasks = AppManager.todos.addList("Home", []);
            tasks.addTask("Bread", -1, "");
            const id = AppManager.todos.idFor(tasks);
            const other = AppManager.todos.addList("Other", []);
            other.addTask("Soap", -1, "");
            const page = test.makePage(1000);
            page.openList(tasks);
            data.open(page, tasks);
            tryVerify(() => data.popup(page).isOpen);
            data.fill(page);
            AppManager.todos.archiveListFor(tasks);
            // Changes from elsewhere close the detail of a list that left the active lists.
            verify(!page.detailOpen);
            if (data.forGood) {
                test.held = tasks;
                verify(AppManager.todos.deleteListForever(id));
                tryVerify(() => test.held === null);
            }
            const revision = AppManager.todos.revision;
            data.popup(page).accept();
            tryVerify(() => !data.popup(page).isOpen);
            compare(toastSpy.count, 1);
            compare(test.lastToast()[0], "Couldn't save \u2014 the item changed");
            compare(AppManager.todos.revision, revision);
            compare(AppManager.todos.count, 1);
            compare(AppManager.todos.titleFor(other), "Other");
            compare(AppManager.todos.membersFor(other), []);
            compare(other.count, 1);
            compare(other.titleAt(0), "Soap");
            verify(!page.detailOpen);
            if (data.forGood) {
                verify(!AppManager.todos.archivedItems.some(item => item.id === id));
                compare(AppManager.todos.tasksForId(id), null);
                return;
            }
            // Untouched in the archive: restored, it is the list it was when archived.
            verify(AppManager.todos.restoreList(id));
            compare(AppManager.todos.tasksForId(id), tasks);
            compare(AppManager.todos.titleFor(tasks), "Home");
            compare(AppManager.todos.membersFor(tasks), []);
            compare(tasks.count, 1);
            compare(tasks.titleAt(0), "Bread");
            verify(!page.detailOpen);
        }

        function test_newListCreatesWithoutOpening(): void {
            const page = test.makePage(1000);
            page.popups.openNewList();
            const body = page.popups.newListPopup.dlg.contentItem;
            tryVerify(() => page.popups.newListPopup.isOpen);
            findChild(body, "newListName").text = "  Garden  ";
            findChild(body, "newListMembers").selectedIds = [test.ben];
            page.popups.newListPopup.accept();
            compare(AppManager.todos.count, 1);
            const tasks = AppManager.todos.primaryTasks;
            compare(AppManager.todos.titleFor(tasks), "Garden");
            compare(AppManager.todos.membersFor(tasks), [test.ben]);
            verify(!page.detailOpen);
        }
    }
}
