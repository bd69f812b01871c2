import QtQuick
import QtTest
import Quillhaven

// The archive page against the real back end in a fresh home: rows of two managers with one id, restoring, and
// deleting for good only after the question.
Item {
    id: root

    width: 900
    height: 820

    Component {
        id: pageComponent

        ArchivePage {
            width: 900
            height: 820
        }
    }

    SignalSpy {
        id: confirmSpy

        target: Dialogs
        signalName: "confirmRequested"
    }

    TestCase {
        id: test

        name: "ArchivePage"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            confirmSpy.clear();
        }

        function cleanup(): void {
            for (const item of AppManager.budget.archivedItems)
                AppManager.budget.deleteListForever(item.id);
            for (const item of AppManager.todos.archivedItems)
                AppManager.todos.deleteListForever(item.id);
            for (const item of AppManager.notes.archivedItems)
                AppManager.notes.deleteNoteForever(item.id);
        }

        // The row of that kind and id once the list has laid it out.
        function rowOf(page, kind: int, id: int) {
            page.list.forceLayout();
            return findChild(page.list.contentItem, "archiveRow_" + kind + "_" + id);
        }

        function test_nothingArchived(): void {
            const page = createTemporaryObject(pageComponent, root);
            compare(page.totalCount, 0);
            page.list.forceLayout();
            verify(findChild(page, "archiveEmpty").visible);
        }

        // A budget and a to-do list with one id: each row calls its own manager.
        function test_oneIdTwoKinds(): void {
            let budget = AppManager.budget.addList("Shared id budget");
            let todo = AppManager.todos.addList("Shared id list");
            for (let tries = 0; tries < 50 && AppManager.budget.idFor(budget) !== AppManager.todos.idFor(todo); ++tries) {
                if (AppManager.budget.idFor(budget) < AppManager.todos.idFor(todo))
                    budget = AppManager.budget.addList("Shared id budget");
                else
                    todo = AppManager.todos.addList("Shared id list");
            }
            const id = AppManager.budget.idFor(budget);
            compare(AppManager.todos.idFor(todo), id);
            verify(AppManager.budget.archiveListFor(budget));
            verify(AppManager.todos.archiveListFor(todo));
            const page = createTemporaryObject(pageComponent, root);
            tryCompare(page, "totalCount", 2);
            verify(!findChild(page, "archiveEmpty").visible);
            const budgetRow = test.rowOf(page, 2, id);
            const todoRow = test.rowOf(page, 3, id);
            verify(budgetRow);
            verify(todoRow);
            compare(findChild(budgetRow, "archiveTitle").text, "Shared id budget");
            compare(findChild(todoRow, "archiveTitle").text, "Shared id list");
            compare(findChild(todoRow, "archiveLeft").text, "Deleted automatically in 30 days");
            mouseClick(findChild(budgetRow, "archiveRestore"));
            tryCompare(page, "totalCount", 1);
            compare(AppManager.budget.archivedItems.length, 0);
            compare(AppManager.todos.archivedItems.length, 1);
            verify(test.rowOf(page, 3, id));
        }

        function test_daysLeft_data() {
            const hour = 3600 * 1000;
            const ago = ms => new Date(Date.now() - ms).toISOString();
            return [
                { tag: "just now", iso: ago(0), days: 30, text: "Deleted automatically in 30 days" },
                { tag: "10 d 1 h ago", iso: ago((10 * 24 + 1) * hour), days: 20,
                  text: "Deleted automatically in 20 days" },
                { tag: "29 d 23 h ago", iso: ago((29 * 24 + 23) * hour), days: 1, text: "Deleted automatically in 1 day" },
                { tag: "40 d ago", iso: ago(40 * 24 * hour), days: 0, text: "Deleted automatically today" },
                { tag: "no date", iso: "garbage", days: 30, text: "Deleted automatically in 30 days" }
            ];
        }

        function test_daysLeft(data): void {
            const page = createTemporaryObject(pageComponent, root);
            compare(page.daysLeft(data.iso), data.days);
            compare(page.leftText(data.iso), data.text);
        }

        function test_deleteForeverAsksFirst(): void {
            const id = AppManager.notes.addNote("Old packing list", "socks");
            verify(AppManager.notes.archiveNote(id));
            const page = createTemporaryObject(pageComponent, root);
            tryCompare(page, "totalCount", 1);
            mouseClick(findChild(test.rowOf(page, 4, id), "archiveDelete"));
            compare(confirmSpy.count, 1);
            compare(confirmSpy.signalArguments[0][0], "Delete forever?");
            compare(confirmSpy.signalArguments[0][1], "“Old packing list” will be deleted for good. This cannot be undone.");
            // Cancel: the callback never runs.
            compare(AppManager.notes.archivedItems.length, 1);
            compare(page.totalCount, 1);
            confirmSpy.signalArguments[0][3]();
            tryCompare(page, "totalCount", 0);
            compare(AppManager.notes.archivedItems.length, 0);
            verify(findChild(page, "archiveEmpty").visible);
        }
    }
}
