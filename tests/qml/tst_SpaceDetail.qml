import QtQuick
import QtTest
import Quillhaven

// An open space's page against the real services in a fresh home: its widths, the spacers that centre a short
// feed, adding blocks and the readiness of the feed.
Item {
    id: root

    width: 1300
    height: 820

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: detailComponent

        SpaceDetail {
            height: 800
            members: AppManager.members
            trips: AppManager.trips
        }
    }

    Component {
        id: warmUpComponent

        SpaceWarmUp {
            spaces: AppManager.spaces
            members: AppManager.members
            trips: AppManager.trips
            pageWidth: 1000
            pageHeight: 800
            idleDelay: 0
        }
    }

    TestCase {
        id: test

        name: "SpaceDetail"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
        }

        function cleanup(): void {
            while (AppManager.spaces.count > 0)
                AppManager.spaces.archiveSpace(AppManager.spaces.idAt(0));
            styleInputs.reset();
        }

        function makeDetail(width: int, spaceId: int) {
            const spaces = AppManager.spaces;
            const detail = createTemporaryObject(detailComponent, root, {
                width: width,
                spaceId: spaceId,
                spaceName: spaces.nameOfId(spaceId),
                memberIds: spaces.memberIdsOf(spaceId),
                blocks: spaces.blocksOf(spaceId),
                tasks: spaces.tasksOf(spaceId),
                expenses: spaces.expensesOf(spaceId),
                calc: spaces.calcOf(spaceId)
            });
            verify(detail);
            return detail;
        }

        function test_widths_data() {
            return [
                { tag: "1000", width: 1000, columns: 2, contentW: 952, headerW: 952 },
                { tag: "999", width: 999, columns: 1, contentW: 820, headerW: 940 },
                { tag: "1400", width: 1400, columns: 2, contentW: 1240, headerW: 1352 },
                { tag: "phone 400", width: 400, phone: true, columns: 1, contentW: 376, headerW: 376 }
            ];
        }

        function test_widths(data): void {
            if (data.phone)
                Style.rootWidth = data.width;
            const detail = test.makeDetail(data.width, -1);
            compare(detail.blockColumns, data.columns);
            compare(detail.contentW, data.contentW);
            compare(detail.headerW, data.headerW);
            // The header scrolls with the feed on phones only.
            compare(detail.header.parent === detail.feed.contentItem, !!data.phone);
        }

        function test_blockPad_data() {
            return [
                { tag: "feed 800, grid 400", room: 800, grid: 400, pad: 176 },
                { tag: "half a pixel rounds up", room: 801, grid: 400, pad: 177 },
                { tag: "grid taller than the feed", room: 800, grid: 900, pad: 0 },
                { tag: "no grid yet", room: 800, grid: 0, pad: 0 },
                { tag: "not a number", room: 800, grid: NaN, pad: 0 }
            ];
        }

        function test_blockPad(data): void {
            const detail = test.makeDetail(1000, -1);
            compare(detail.padFor(data.room, data.grid), data.pad);
            compare(detail.blockPad, 0);
        }

        function test_addChecklistMakesItsList(): void {
            const ann = AppManager.members.addMember("Ann Detail", "#EC4899");
            const id = AppManager.spaces.addSpace("Flat", "", "", [0, ann]);
            const detail = test.makeDetail(1000, id);
            const lists = AppManager.todos.count;
            detail.addBlock("checklist");
            compare(AppManager.todos.count, lists + 1);
            const blocks = AppManager.spaces.blocksOf(id);
            compare(blocks.count, 1);
            const content = String(blocks.data(blocks.index(0, 0), Qt.UserRole + 4));
            verify(content.startsWith("todo:"));
            const list = AppManager.todos.tasksForId(Number(content.slice(5)));
            verify(list);
            compare(AppManager.todos.membersFor(list), [0, ann]);
            compare(AppManager.todos.titleFor(list), "Flat checklist");
            tryVerify(() => detail.editor.isOpen);
            compare(detail.editor.title, "New checklist");
            detail.editor.close();
            tryVerify(() => !detail.editor.isOpen);
            verify(AppManager.members.removeMember(ann));
        }

        function test_secondLedgerIsRefused(): void {
            const id = AppManager.spaces.addSpace("Flat", "", "", []);
            const detail = test.makeDetail(1000, id);
            verify(detail.canAdd("expense"));
            detail.addBlock("expense");
            tryVerify(() => detail.editor.isOpen);
            detail.editor.close();
            tryVerify(() => !detail.editor.isOpen);
            verify(!detail.canAdd("expense"));
            verify(detail.canAdd("checklist"));
            detail.addBlock("expense");
            compare(AppManager.spaces.blocksOf(id).count, 1);
            verify(!detail.editor.isOpen);
            AppManager.spaces.blocksOf(id).removeBlock(0);
            verify(detail.canAdd("expense"));
        }

        function test_linkItemMakesTheLinkOnly(): void {
            const id = AppManager.spaces.addSpace("Flat", "", "", []);
            const detail = test.makeDetail(1000, id);
            detail.linkItem("trip", 12, "Kyoto");
            detail.linkItem("budget", 3, "Groceries");
            const blocks = AppManager.spaces.blocksOf(id);
            compare(blocks.data(blocks.index(0, 0), Qt.UserRole + 4), "12");
            compare(blocks.data(blocks.index(1, 0), Qt.UserRole + 2), "budget");
            compare(blocks.data(blocks.index(1, 0), Qt.UserRole + 4), "budget:3");
            compare(blocks.data(blocks.index(1, 0), Qt.UserRole + 3), "Groceries");
            compare(detail.editor, null);
        }

        function test_readyAtATick(): void {
            const id = AppManager.spaces.addSpace("Flat", "", "", []);
            const detail = test.makeDetail(1000, -1);
            tryVerify(() => detail.blocksReady);
            detail.blocks = AppManager.spaces.blocksOf(id);
            verify(!detail.blocksReady);
            verify(detail.readyTimer.running);
            tryVerify(() => detail.blocksReady, 1000);
            verify(!detail.readyTimer.running);
        }

        // A row far below the view makes its card only once the feed nears it, and keeps it after; the page is ready
        // before.
        function test_farRowsMakeTheirCardsAsTheFeedNears(): void {
            const id = AppManager.spaces.addSpace("Flat", "", "", []);
            const blocks = AppManager.spaces.blocksOf(id);
            for (let i = 0; i < 20; ++i)
                blocks.setContent(blocks.addBlock("note"), "<p>Note " + i + "</p><p>line</p><p>line</p>");
            const detail = test.makeDetail(999, id);
            const grid = detail.blockArea.grid;
            tryVerify(() => detail.blocksReady);
            tryCompare(grid, "relayoutQueued", false);
            const first = grid.itemAtIndex(0);
            const last = grid.itemAtIndex(grid.count - 1);
            verify(first.loaded);
            verify(!last.near);
            verify(!last.loaded);
            compare(findChild(last, "blockCard").item, null);
            verify(findChild(last, "cardStandIn").visible);
            verify(last.height > 0);

            detail.feed.contentY = detail.feed.contentHeight - detail.feed.height;
            tryVerify(() => last.loaded);
            verify(!findChild(last, "cardStandIn").visible);
            detail.feed.contentY = 0;
            tryCompare(grid, "relayoutQueued", false);
            for (let i = 0; i < grid.count; ++i)
                tryVerify(() => !grid.itemAtIndex(i).near || grid.itemAtIndex(i).loaded);
            verify(!last.near);
            verify(last.loaded);

            // Back while far cards are still being made, then the same space again: the cards under way are
            // dropped without a word, and the fresh feed opens at its top making only the near cards.
            detail.feed.contentY = detail.feed.contentHeight - detail.feed.height;
            const model = detail.blocks;
            detail.blocks = null;
            wait(50);
            detail.blocks = model;
            tryVerify(() => detail.blocksReady);
            tryCompare(grid, "relayoutQueued", false);
            compare(detail.feed.contentY, 0);
            verify(grid.itemAtIndex(0).loaded);
            verify(!grid.itemAtIndex(grid.count - 1).loaded);
        }

        // A long checklist's stand-in is as tall as its tasks: the rows below it never count as in view, so the
        // feed is ready without their cards.
        function test_longChecklistKeepsTheRowsBelowFar(): void {
            const id = AppManager.spaces.addSpace("Flat", "", "", []);
            const tasks = AppManager.spaces.tasksOf(id);
            for (let i = 0; i < 30; ++i)
                tasks.addTask("Task " + i, -1, "");
            const blocks = AppManager.spaces.blocksOf(id);
            blocks.addBlock("checklist");
            blocks.setContent(blocks.addBlock("note"), "<p>Below</p>");
            const detail = test.makeDetail(999, id);
            const grid = detail.blockArea.grid;
            let belowBuiltAtReady = null;
            detail.blocksReadyChanged.connect(() => {
                if (detail.blocksReady && belowBuiltAtReady === null)
                    belowBuiltAtReady = grid.itemAtIndex(1).loaded;
            });
            tryVerify(() => detail.blocksReady);
            verify(grid.itemAtIndex(0).loaded);
            compare(belowBuiltAtReady, false);
        }

        // The hint says how to move a block, the keys included where a pointer drags, once there are two to order;
        // in the narrowest desktop page it shows whole and the counts beside it give way within the row.
        function test_reorderHint_data() {
            return [
                { tag: "desktop, one block", width: 1000, blocks: ["note"], shown: false },
                { tag: "desktop, two blocks", width: 1000, blocks: ["note", "note"], shown: true,
                  text: "Drag or press Alt+\u2191/\u2193 to reorder" },
                { tag: "narrowest desktop, many kinds", width: 526, blocks: ["note", "checklist", "trip", "expense"],
                  shown: true, text: "Drag or press Alt+\u2191/\u2193 to reorder" },
                { tag: "phone, two blocks", width: 400, phone: true, blocks: ["note", "note"], shown: true,
                  text: "Press and hold to reorder" }
            ];
        }

        function test_reorderHint(data): void {
            if (data.phone)
                Style.rootWidth = data.width;
            const id = AppManager.spaces.addSpace("Hints", "", "", [0]);
            const blocks = AppManager.spaces.blocksOf(id);
            for (const type of data.blocks)
                blocks.addBlock(type);
            const detail = test.makeDetail(data.width, id);
            const hint = findChild(detail, "reorderHint");
            compare(hint.visible, data.shown);
            if (!data.shown)
                return;
            compare(hint.text, data.text);
            verify(hint.width >= Math.floor(hint.implicitWidth), "the hint is cut");
            // The row grows past the header when its parts do not fit.
            const row = hint.parent;
            verify(row.width <= detail.headerW, "the row is " + row.width + " wide in a header of " + detail.headerW);
        }

        // "Open tasks" counts what the checklists show: a linked list, not the space's own tasks beside it that
        // no block shows; a task ticked in the list moves the count.
        function test_openTasksCountWhatTheChecklistsShow(): void {
            const id = AppManager.spaces.addSpace("Tasks", "", "", [0]);
            AppManager.spaces.tasksOf(id).addTask("Take the bins out", 0);
            AppManager.spaces.tasksOf(id).addTask("Water the plants");
            const list = AppManager.todos.addList("Tasks checklist");
            list.addTask("Buy bulbs");
            AppManager.spaces.blocksOf(id).addLinkedBlock("checklist", "Checklist", "todo:" + AppManager.todos.idFor(list));
            const detail = test.makeDetail(1000, id);
            const tile = findChild(detail, "tasksTile");
            compare(tile.value, "1");
            compare(tile.hint, "0 completed");
            list.toggle(0);
            compare(tile.value, "0");
            compare(tile.hint, "1 completed");
            AppManager.todos.archiveListFor(list);
            compare(tile.hint, "no checklist yet");
        }

        // The page made ahead out of sight is that of the space with the most kinds of card (the first of equals),
        // kept until its cards in view are built, then dropped; nothing is made while it is not allowed, a build under
        // way is dropped when that ends, and without spaces it is done at once.
        function test_warmUp(): void {
            const spaces = AppManager.spaces;
            spaces.blocksOf(spaces.addSpace("Notes", "", "", [])).addBlock("note");
            const kinds = ["note", "expense", "checklist"];
            const mixed = [spaces.addSpace("Mixed", "", "", []), spaces.addSpace("Mixed too", "", "", [])];
            for (const id of mixed) {
                for (const type of kinds)
                    spaces.blocksOf(id).addBlock(type);
            }
            const first = spaces.rowOfId(mixed[0]) < spaces.rowOfId(mixed[1]) ? mixed[0] : mixed[1];
            const warm = createTemporaryObject(warmUpComponent, root, { allowed: false });
            compare(warm.chosenSpace(), first);
            wait(50);
            verify(!warm.building);
            compare(warm.detail, null);

            // Stopped at its first card made, it is dropped only once no card is under way.
            let grid = null;
            let madeFor = -1;
            let underWayAtDrop = -1;
            const underWay = () => {
                let count = 0;
                for (let i = 0; i < grid.count; ++i) {
                    const row = grid.itemAtIndex(i);
                    if (row && row.near && !row.loaded)
                        ++count;
                }
                return count;
            };
            const stop = () => {
                grid.cardLoaded.disconnect(stop);
                warm.allowed = false;
            };
            const madeOrDropped = () => {
                if (warm.detail) {
                    madeFor = warm.detail.spaceId;
                    grid = warm.detail.blockArea.grid;
                    // On a busy machine the first cards can be made with the page, before it is handed over.
                    if (test.loadedCards(grid) > 0)
                        warm.allowed = false;
                    else
                        grid.cardLoaded.connect(stop);
                    return;
                }
                warm.detailChanged.disconnect(madeOrDropped);
                underWayAtDrop = underWay();
            };
            warm.detailChanged.connect(madeOrDropped);
            warm.allowed = true;
            tryVerify(() => !warm.allowed, 5000);
            tryVerify(() => !warm.building, 5000);
            compare(madeFor, first);
            compare(warm.detail, null);
            compare(underWayAtDrop, 0);
            verify(!warm.finished);

            let cardsBuilt = -1;
            warm.detailChanged.connect(() => {
                const grid = warm.detail ? warm.detail.blockArea.grid : null;
                if (!grid)
                    return;
                cardsBuilt = Math.max(cardsBuilt, test.loadedCards(grid));
                grid.cardLoaded.connect(() => cardsBuilt = Math.max(cardsBuilt, test.loadedCards(grid)));
            });
            warm.allowed = true;
            tryVerify(() => warm.finished, 5000);
            compare(warm.detail, null);
            compare(cardsBuilt, kinds.length);

            while (spaces.count > 0)
                spaces.archiveSpace(spaces.idAt(0));
            const empty = createTemporaryObject(warmUpComponent, root, { allowed: true });
            tryVerify(() => empty.finished);
            compare(empty.detail, null);
        }

        function loadedCards(grid): int {
            let loaded = 0;
            for (let i = 0; i < grid.count; ++i) {
                if (grid.itemAtIndex(i)?.loaded)
                    ++loaded;
            }
            return loaded;
        }

        function test_countersWithoutModels(): void {
            const detail = test.makeDetail(1000, -1);
            compare(findChild(detail, "blocksTile").hint, "nothing added yet");
            compare(findChild(detail, "tasksTile").hint, "no checklist yet");
            compare(findChild(detail, "spendTile").hint, "no ledger yet");
            verify(findChild(detail, "emptyBlocks").visible);
        }
    }
}
