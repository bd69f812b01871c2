import QtQuick
import QtTest
import Quillhaven

// The block editor against a real space in a fresh home: its texts per block, the trip dates, the renames it
// passes on, the first-expense offer, and a Save after the space's blocks changed under it.
Item {
    id: root

    width: 1300
    height: 820

    Component {
        id: editorComponent

        BlockEditorPopup {
            trips: AppManager.trips
        }
    }

    SignalSpy {
        id: expenseSpy

        signalName: "addExpenseRequested"
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: test

        name: "BlockEditorPopup"
        when: windowShown

        property int spaceId: -1
        property var blocks: null
        property BlockEditorPopup editor: null

        function init(): void {
            failOnWarning(/.*/);
            test.spaceId = AppManager.spaces.addSpace("Flat", "", "", []);
            test.blocks = AppManager.spaces.blocksOf(test.spaceId);
            test.editor = createTemporaryObject(editorComponent, root, { spaceId: test.spaceId });
            expenseSpy.target = test.editor;
            expenseSpy.clear();
            toastSpy.clear();
        }

        function cleanup(): void {
            AppManager.spaces.archiveSpace(test.spaceId);
        }

        function titleAt(row: int): string {
            return String(test.blocks.data(test.blocks.index(row, 0), Qt.UserRole + 3));
        }

        function test_texts_data() {
            return [
                { tag: "new ledger", type: "expense", isNew: true, title: "New expense ledger", accept: "Done" },
                { tag: "new note", type: "note", isNew: true, title: "New note", accept: "Done" },
                { tag: "ledger", type: "expense", isNew: false, title: "Edit block", accept: "Save" },
                { tag: "itinerary", type: "trip", isNew: false, title: "Edit block", accept: "Save" },
                { tag: "truthy but not true", type: "note", isNew: 1, title: "Edit block", accept: "Save" }
            ];
        }

        function test_texts(data): void {
            const row = test.blocks.addLinkedBlock(data.type, "Block", "");
            test.editor.openFor(test.blocks, row, data.isNew);
            tryVerify(() => test.editor.isOpen);
            compare(test.editor.title, data.title);
            compare(test.editor.acceptText, data.accept);
            compare(findChild(test.editor.dlg.contentItem, "tripSection").visible, data.type === "trip");
            compare(findChild(test.editor.dlg.contentItem, "expenseSection").visible, data.type === "expense");
        }

        function test_dates(): void {
            const row = test.blocks.addLinkedBlock("trip", "Kyoto", "");
            test.editor.openFor(test.blocks, row, true);
            const may10 = new Date(2026, 4, 10);
            const may12 = new Date(2026, 4, 12);
            test.editor.endDate.selectDate(may10);
            test.editor.startDate.selectDate(may12);
            compare(Qt.formatDate(test.editor.endDate.value, "yyyy-MM-dd"), "2026-05-12");
            verify(test.editor.datesValid);
            verify(!findChild(test.editor.dlg.contentItem, "datesReversedText").visible);
            test.editor.endDate.selectDate(may10);
            verify(!test.editor.datesValid);
            verify(findChild(test.editor.dlg.contentItem, "datesReversedText").visible);
            verify(!test.editor.acceptEnabled);
            test.editor.endDate.clear();
            verify(test.editor.acceptEnabled);
        }

        function test_checklistRenamesItsList(): void {
            const list = AppManager.todos.addList("Shopping");
            const listId = AppManager.todos.idFor(list);
            const row = test.blocks.addLinkedBlock("checklist", "Shopping", "todo:" + listId);
            test.editor.openFor(test.blocks, row, false);
            compare(test.editor.linkedId, listId);
            test.editor.titleText = "  Groceries ";
            test.editor.accept();
            compare(test.titleAt(row), "Groceries");
            compare(AppManager.todos.titleFor(list), "Groceries");
        }

        // A checklist added from a space names its new list "<space> checklist"; the block still has the default
        // title, which Done must not give the list.
        function test_checklistTitleFromItsList(): void {
            const list = AppManager.todos.addList("Flat checklist");
            const row = test.blocks.addBlock("checklist");
            test.blocks.setContent(row, "todo:" + AppManager.todos.idFor(list));
            test.editor.openFor(test.blocks, row, true);
            compare(test.editor.titleText, "Flat checklist");
            test.editor.accept();
            compare(test.titleAt(row), "Flat checklist");
            compare(AppManager.todos.titleFor(list), "Flat checklist");
        }

        function test_firstExpenseOffer_data() {
            return [
                { tag: "new, ticked", isNew: true, ticked: true, asks: 1 },
                { tag: "new, unticked", isNew: true, ticked: false, asks: 0 },
                { tag: "existing", isNew: false, ticked: true, asks: 0 }
            ];
        }

        function test_firstExpenseOffer(data): void {
            const row = test.blocks.addBlock("expense");
            test.editor.openFor(test.blocks, row, data.isNew);
            test.editor.addFirstExpense = data.ticked;
            test.editor.simplifyDebts = true;
            test.editor.accept();
            compare(expenseSpy.count, 0);
            compare(test.blocks.data(test.blocks.index(row, 0), Qt.UserRole + 4), "simplify");
            tryVerify(() => !test.editor.isOpen);
            wait(0);
            compare(expenseSpy.count, data.asks);
        }

        // The editor keeps the block's id: a block added above moves its row, a removed one is reported.
        function test_blocksChangedWhileOpen(): void {
            test.blocks.addLinkedBlock("note", "Plans", "");
            test.editor.openFor(test.blocks, 0, false);
            test.blocks.restoreBlock({ row: 0, type: "note", title: "Above", content: "" });
            test.editor.titleText = "Renamed";
            test.editor.accept();
            compare(test.titleAt(0), "Above");
            compare(test.titleAt(1), "Renamed");
            compare(toastSpy.count, 0);

            test.editor.openFor(test.blocks, 1, false);
            test.blocks.removeBlock(1);
            test.editor.titleText = "Lost";
            test.editor.accept();
            tryVerify(() => !test.editor.isOpen);
            compare(test.titleAt(0), "Above");
            compare(test.blocks.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
        }

        // Another space opened while the editor shows: Save still goes to the block it was opened on, not to the
        // block of the same id in the space now open.
        function test_keepsItsSpace(): void {
            test.blocks.addLinkedBlock("note", "Plans", "");
            const other = AppManager.spaces.addSpace("Club", "", "", []);
            const otherBlocks = AppManager.spaces.blocksOf(other);
            otherBlocks.addLinkedBlock("note", "Rules", "");
            test.editor.openFor(test.blocks, 0, false);
            test.editor.spaceId = other;
            test.editor.titleText = "Renamed";
            test.editor.accept();
            compare(test.titleAt(0), "Renamed");
            compare(otherBlocks.data(otherBlocks.index(0, 0), Qt.UserRole + 3), "Rules");
            AppManager.spaces.archiveSpace(other);
        }
    }
}
