import QtQuick
import QtTest
import Quillhaven

// Block rows in a one-column grid over a real space in a fresh home: what a content links to, the cards for
// missing and not yet arrived items, removal and unlinking, and dragging on desktop and phone layouts.
Item {
    id: root

    width: 700
    height: 1600

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: feedComponent

        BlockGrid {
            id: grid

            property int spaceId: -1

            width: 600
            model: AppManager.spaces.blocksOf(grid.spaceId)
            delegate: BlockRow {
                spaceId: grid.spaceId
                blocks: grid.model
                tasks: AppManager.spaces.tasksOf(grid.spaceId)
                trips: AppManager.trips
                expenses: AppManager.spaces.expensesOf(grid.spaceId)
                calc: AppManager.spaces.calcOf(grid.spaceId)
                members: AppManager.members
                view: grid
            }
        }
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    SignalSpy {
        id: confirmSpy

        target: Dialogs
        signalName: "confirmRequested"
    }

    SignalSpy {
        id: moveSpy

        signalName: "rowsMoved"
    }

    TestCase {
        id: test

        name: "BlockRow"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
            confirmSpy.clear();
            moveSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        // A space of its own holding `blocks` ([type, title, content] each), shown once every row is in.
        function makeFeed(blocks: var) {
            const spaceId = AppManager.spaces.addSpace("Space", "\u{1F3E0}", "", [0], "EUR");
            const model = AppManager.spaces.blocksOf(spaceId);
            for (const [type, title, content] of blocks)
                model.addLinkedBlock(type, title, content);
            const grid = createTemporaryObject(feedComponent, root, { spaceId: spaceId });
            verify(grid);
            test.settle(grid);
            moveSpy.target = model;
            return grid;
        }

        function settle(grid): void {
            for (let i = 0; i < grid.count; ++i)
                tryCompare(grid.itemAtIndex(i), "loaded", true);
            tryCompare(grid, "relayoutQueued", false);
        }

        function titles(grid): var {
            const found = [];
            for (let row = 0; row < grid.model.count; ++row)
                found.push(grid.model.data(grid.model.index(row, 0), 259));
            return found;
        }

        function cardOf(grid, row: int) {
            return findChild(grid.itemAtIndex(row), "blockCard").item;
        }

        // Cards still building in the background when the feed goes are dropped without a word.
        function test_feedGoesWhileCardsBuild(): void {
            const spaceId = AppManager.spaces.addSpace("Brief", "\u{1F3E0}", "", [0], "EUR");
            const model = AppManager.spaces.blocksOf(spaceId);
            for (const type of ["note", "checklist", "trip", "expense", "budget"])
                model.addBlock(type);
            const grid = createTemporaryObject(feedComponent, root, { spaceId: spaceId });
            verify(grid);
            compare(grid.count, 5);
            grid.destroy();
            wait(100);
        }

        // A block added while the grid glides its rows appears in its slot at once: gliding there from the top, it
        // would cross the feed's view and make its card on the way.
        function test_newRowJumpsToItsSlot(): void {
            const grid = test.makeFeed([["note", "First", ""], ["note", "Second", ""]]);
            tryCompare(grid, "animate", true, 2000);
            grid.model.addBlock("note");
            tryCompare(grid, "relayoutQueued", false);
            const added = grid.itemAtIndex(2);
            verify(added.placed);
            compare(added.y, grid.itemAtIndex(1).y + grid.itemAtIndex(1).height + grid.spacing);
        }

        function test_linkedIds_data() {
            return [
                { tag: "todo: on a note", type: "note", content: "todo:12", todo: 12, note: -1, budget: -1,
                  linked: true },
                { tag: "a capital T", type: "checklist", content: "Todo:12", todo: -1, note: -1, budget: -1,
                  linked: false },
                { tag: "a leading space", type: "checklist", content: " todo:12", todo: -1, note: -1, budget: -1,
                  linked: false },
                { tag: "note: on a checklist", type: "checklist", content: "note:5", todo: -1, note: -1, budget: -1,
                  linked: false },
                { tag: "a linked note", type: "note", content: "note:5", todo: -1, note: 5, budget: -1, linked: true },
                { tag: "a budget without an id", type: "budget", content: "", todo: -1, note: -1, budget: -1,
                  linked: true },
                { tag: "an inline note", type: "note", content: "<p>Hi</p>", todo: -1, note: -1, budget: -1,
                  linked: false }
            ];
        }

        function test_linkedIds(data): void {
            const grid = test.makeFeed([[data.type, "Block", data.content]]);
            const row = grid.itemAtIndex(0);
            compare(row.linkedTodoId, data.todo);
            compare(row.linkedNoteId, data.note);
            compare(row.linkedBudgetId, data.budget);
            compare(row.isLinked, data.linked);
            compare(row.removeText, data.linked ? "Unlink from space" : "Remove block");
        }

        // A link still naming the record it came with (in a shared space it may never come): the card says so and
        // offers to unlink it after asking, and turns into the block's own card once the link resolves.
        function test_notArrived_data() {
            return [
                { tag: "a checklist", type: "checklist", content: "todo:rec:abc", resolved: "list",
                  card: "checklistBlock", stays: "The list itself stays in To Do Lists." },
                { tag: "a note", type: "note", content: "note:rec:abc", resolved: "note", card: "noteBlock",
                  stays: "The note itself stays in Notes." },
                { tag: "a budget", type: "budget", content: "budget:rec:abc", resolved: "", card: "",
                  stays: "The budget itself stays on the Budget page." },
                { tag: "a trip", type: "trip", content: "rec:abc", resolved: "", card: "",
                  stays: "The trip itself stays in Trip Planner." }
            ];
        }

        function test_notArrived(data): void {
            const grid = test.makeFeed([[data.type, "Lisbon", data.content]]);
            const card = test.cardOf(grid, 0);
            compare(card.objectName, "notArrivedCard");
            compare(findChild(card, "blockNoticeText").text, "\u201CLisbon\u201D has not arrived on this device yet.");
            const unlink = findChild(card, "removeMissingBlock");
            compare(unlink.text, "Unlink from space");
            mouseClick(unlink);
            compare(confirmSpy.count, 1);
            compare(confirmSpy.signalArguments[0][0], "Unlink from space?");
            compare(confirmSpy.signalArguments[0][1],
                    "\u201CLisbon\u201D will be removed from this space. " + data.stays);
            compare(grid.model.count, 1);
            if (data.resolved === "") {
                confirmSpy.signalArguments[0][3]();
                compare(grid.model.count, 0);
                return;
            }
            const content = data.resolved === "list"
                            ? "todo:" + AppManager.todos.idFor(AppManager.todos.addList("Lisbon"))
                            : "note:" + AppManager.notes.addNote("Lisbon", "Pack light");
            grid.model.setContent(0, content);
            tryCompare(grid.itemAtIndex(0), "loaded", true);
            compare(test.cardOf(grid, 0).objectName, data.card);
        }

        function test_unlinkAsks_data() {
            return [
                { tag: "a trip", type: "trip", title: "Kyoto", content: "99999",
                  message: "\u201CKyoto\u201D will be removed from this space."
                           + " The trip itself stays in Trip Planner." },
                { tag: "a budget without an id", type: "budget", title: "", content: "",
                  message: "\u201Cthis block\u201D will be removed from this space." },
                { tag: "a list", type: "checklist", title: "Packing", content: "todo:99999",
                  message: "\u201CPacking\u201D will be removed from this space."
                           + " The list itself stays in To Do Lists." }
            ];
        }

        function test_unlinkAsks(data): void {
            const grid = test.makeFeed([[data.type, data.title, data.content]]);
            grid.itemAtIndex(0).confirmRemove();
            compare(confirmSpy.count, 1);
            compare(confirmSpy.signalArguments[0][0], "Unlink from space?");
            compare(confirmSpy.signalArguments[0][1], data.message);
            compare(confirmSpy.signalArguments[0][2], "Unlink");
            compare(grid.model.count, 1);
            confirmSpy.signalArguments[0][3]();
            compare(grid.model.count, 0);
            compare(toastSpy.count, 0);
        }

        // Rows shift while the question is open: the answer removes the block it was asked for, or nothing.
        function test_unlinkFindsTheBlockAgain_data() {
            return [
                { tag: "a block added above", change: "above", titles: ["Above", "Notes"] },
                { tag: "the block removed meanwhile", change: "removed", titles: ["Notes"] }
            ];
        }

        function test_unlinkFindsTheBlockAgain(data): void {
            const grid = test.makeFeed([["trip", "Kyoto", "99999"], ["note", "Notes", "text"]]);
            grid.itemAtIndex(0).confirmRemove();
            if (data.change === "above")
                grid.model.restoreBlock({ row: 0, type: "note", title: "Above", content: "" });
            else
                grid.model.removeBlock(0);
            confirmSpy.signalArguments[0][3]();
            compare(test.titles(grid), data.titles);
        }

        function test_plainRemovalWithUndo(): void {
            const grid = test.makeFeed([["note", "First", "a"], ["note", "", "b"], ["note", "Last", "c"]]);
            grid.itemAtIndex(1).confirmRemove();
            compare(confirmSpy.count, 0);
            compare(test.titles(grid), ["First", "Last"]);
            compare(toastSpy.signalArguments[0][0], "\u201Cthis block\u201D removed");
            compare(toastSpy.signalArguments[0][1], "Undo");
            toastSpy.signalArguments[0][2]();
            compare(test.titles(grid), ["First", "", "Last"]);
        }

        // A space shows one ledger: once a new one is added, the removed one's Undo says it cannot come back.
        function test_ledgerUndoAfterANewLedger(): void {
            const grid = test.makeFeed([["expense", "Ledger", ""]]);
            grid.itemAtIndex(0).confirmRemove();
            compare(grid.model.count, 0);
            compare(grid.model.addBlock("expense"), 0);
            toastSpy.signalArguments[0][2]();
            compare(grid.model.count, 1);
            compare(toastSpy.count, 2);
            compare(toastSpy.signalArguments[1][0], "Couldn't undo \u2014 the item changed");
        }

        // The list goes and comes back; its card's Remove block removes with Undo, never silently for good.
        function test_missingList(): void {
            const list = AppManager.todos.addList("Packing");
            const listId = AppManager.todos.idFor(list);
            const grid = test.makeFeed([["checklist", "Packing", "todo:" + listId]]);
            compare(test.cardOf(grid, 0).objectName, "checklistBlock");
            verify(AppManager.todos.archiveListFor(list));
            tryCompare(grid.itemAtIndex(0), "loaded", true);
            const missing = test.cardOf(grid, 0);
            compare(missing.objectName, "missingListCard");
            compare(findChild(missing, "blockNoticeText").text,
                    "\u201CPacking\u201D is archived or was deleted. Restore it from Settings \u2192 Archive.");
            verify(AppManager.todos.restoreList(listId));
            tryCompare(grid.itemAtIndex(0), "loaded", true);
            compare(test.cardOf(grid, 0).objectName, "checklistBlock");

            verify(AppManager.todos.archiveListFor(AppManager.todos.tasksForId(listId)));
            tryCompare(grid.itemAtIndex(0), "loaded", true);
            mouseClick(findChild(test.cardOf(grid, 0), "removeMissingBlock"));
            compare(grid.model.count, 0);
            compare(confirmSpy.count, 0);
            compare(toastSpy.signalArguments[0][0], "\u201CPacking\u201D removed");
            toastSpy.signalArguments[0][2]();
            compare(test.titles(grid), ["Packing"]);
        }

        function test_archivedNoteIsReadOnly(): void {
            const noteId = AppManager.notes.addNote("Ideas", "Lots");
            const grid = test.makeFeed([["note", "Kept title", "note:" + noteId]]);
            const card = test.cardOf(grid, 0);
            compare(card.noteTitle, "Ideas");
            compare(card.readOnly, false);
            verify(AppManager.notes.archiveNote(noteId));
            compare(card.noteTitle, "Kept title");
            compare(card.readOnly, true);
            compare(findChild(card, "noteEditButton").visible, false);
        }

        // A Save after the linked note went keeps the editor open with the text, says so and writes nothing.
        function test_saveAfterTheNoteWent_data() {
            return [
                { tag: "archived", forever: false },
                { tag: "deleted for good", forever: true }
            ];
        }

        function test_saveAfterTheNoteWent(data): void {
            const notes = AppManager.notes;
            const noteId = notes.addNote("Ideas", "Lots");
            const grid = test.makeFeed([["note", "Kept title", "note:" + noteId]]);
            const card = test.cardOf(grid, 0);
            mouseClick(findChild(card, "noteEditButton"));
            verify(card.editing);
            card.area.text = "Lots more";
            verify(notes.archiveNote(noteId));
            if (data.forever)
                verify(notes.deleteNoteForever(noteId));
            const count = notes.count;
            const save = findChild(card, "noteSaveButton");
            tryVerify(() => save.visible && save.width > 0);
            mouseClick(save);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
            verify(card.editing);
            compare(card.area.text, "Lots more");
            compare(grid.itemAtIndex(0).content, "note:" + noteId);
            compare(notes.count, count);
            if (!data.forever) {
                verify(notes.restoreNote(noteId));
                compare(notes.bodyOf(noteId), "Lots");
            }
        }

        function test_checklistRenameRenamesTheList(): void {
            const list = AppManager.todos.addList("Packing");
            const grid = test.makeFeed([["checklist", "Packing", "todo:" + AppManager.todos.idFor(list)]]);
            test.cardOf(grid, 0).titleEdited("Packing for Porto");
            compare(test.titles(grid), ["Packing for Porto"]);
            compare(AppManager.todos.titleFor(list), "Packing for Porto");
        }

        // Four cards in one column; drags press on a card's top padding, in the grid's coordinates.
        function dragFeed() {
            return test.makeFeed([["note", "A", "a"], ["note", "B", "b"], ["note", "C", "c"], ["note", "D", "d"]]);
        }

        function grip(grid, row: int) {
            const item = grid.itemAtIndex(row);
            return { x: item.x + item.width / 2, y: item.y + 4 };
        }

        function test_dragToTheEnd(): void {
            const grid = test.dragFeed();
            const start = test.grip(grid, 0);
            mousePress(grid, start.x, start.y);
            const row = grid.itemAtIndex(0);
            compare(row.dragging, true);
            compare(grid.dragIndex, 0);
            for (let step = 1; step <= 4; ++step)
                mouseMove(grid, start.x, start.y + step * (grid.contentHeight / 4 + 10), -1, Qt.LeftButton);
            compare(grid.previewIndex, 3);
            compare(moveSpy.count, 0);
            // The hold arrives in the middle of a desktop drag: the card stays under the pointer.
            const offset = row.dragOffset;
            row.beginDrag(4, row.width / 2);
            compare(row.dragOffset, offset);
            compare(grid.previewIndex, 3);
            mouseRelease(grid, start.x, start.y + 4 * (grid.contentHeight / 4 + 10));
            compare(moveSpy.count, 1);
            compare(test.titles(grid), ["B", "C", "D", "A"]);
            compare(row.dragging, false);
            compare(grid.dragIndex, -1);
        }

        // The keyboard's drag moves the block whose control has the focus, and stops at the ends; every row tells a
        // screen reader so.
        function test_altArrowsMoveTheBlock(): void {
            const grid = test.dragFeed();
            for (let i = 0; i < grid.count; ++i) {
                const row = grid.itemAtIndex(i);
                compare(row.Accessible.role, Accessible.Grouping);
                compare(row.Accessible.name, test.titles(grid)[i]);
                compare(row.Accessible.description, "Alt+Up and Alt+Down move the block");
            }
            const chip = findChild(grid.itemAtIndex(0), "blockMenuButton");
            chip.forceActiveFocus();
            keyClick(Qt.Key_Up, Qt.AltModifier);
            compare(moveSpy.count, 0);
            keyClick(Qt.Key_Down, Qt.AltModifier);
            compare(test.titles(grid), ["B", "A", "C", "D"]);
            verify(chip.activeFocus, "the control keeps the keyboard as its block moves");
            keyClick(Qt.Key_Down, Qt.AltModifier);
            keyClick(Qt.Key_Down, Qt.AltModifier);
            keyClick(Qt.Key_Down, Qt.AltModifier);
            compare(test.titles(grid), ["B", "C", "D", "A"]);
            compare(moveSpy.count, 3);
            keyClick(Qt.Key_Down);
            compare(moveSpy.count, 3, "an arrow alone moves nothing");
        }

        function test_dropOnItsOwnSlot(): void {
            const grid = test.dragFeed();
            const start = test.grip(grid, 1);
            mousePress(grid, start.x, start.y);
            mouseMove(grid, start.x + 30, start.y + 10, -1, Qt.LeftButton);
            mouseRelease(grid, start.x + 30, start.y + 10);
            compare(moveSpy.count, 0);
            compare(test.titles(grid), ["A", "B", "C", "D"]);
            tryCompare(grid.itemAtIndex(1), "dragOffsetX", 0);
        }

        // A phone: a press and a flick lift nothing; the hold (called as its handler would) does.
        function test_phoneLiftsOnlyOnHold_data() {
            return [
                { tag: "a flick", hold: false, titles: ["A", "B", "C", "D"] },
                { tag: "held", hold: true, titles: ["B", "A", "C", "D"] }
            ];
        }

        function test_phoneLiftsOnlyOnHold(data): void {
            Style.rootWidth = 390;
            const grid = test.dragFeed();
            const start = test.grip(grid, 0);
            const row = grid.itemAtIndex(0);
            const area = findChild(row, "dragArea");
            mousePress(grid, start.x, start.y);
            compare(row.dragging, false);
            compare(area.preventStealing, false);
            if (data.hold) {
                row.beginDrag(4, row.width / 2);
                compare(area.preventStealing, true);
            }
            // Down by the next card's top: the lifted card's probe sits in the middle of that slot.
            const to = start.y + grid.itemAtIndex(1).y;
            mouseMove(grid, start.x, to, -1, Qt.LeftButton);
            mouseRelease(grid, start.x, to);
            compare(test.titles(grid), data.titles);
            compare(moveSpy.count, data.hold ? 1 : 0);
        }
    }
}
