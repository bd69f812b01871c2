import QtQuick
import QtTest
import Quillhaven

// The entry row over a real budget list, through the rows model that gives its texts: its detail line, the paid
// toggle's Undo, stopping a repetition, and the menu's entries once the list has gone.
Item {
    id: root

    width: 800
    height: 600

    property var entries: null

    ListView {
        id: rows

        anchors.fill: parent
        model: BudgetDetailRows {
            source: root.entries
            members: AppManager.members
            negativeColor: Style.negative
        }
        delegate: BudgetEntryRow {
            width: rows.width
            entries: root.entries
        }
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        name: "BudgetEntryRow"
        when: windowShown

        function iso(days: int): string {
            const now = new Date();
            return Qt.formatDate(new Date(now.getFullYear(), now.getMonth(), now.getDate() + days), "yyyy-MM-dd");
        }

        function memberNamed(name: string): int {
            for (let id = 1; id < 50; ++id) {
                const known = AppManager.members.nameOf(id);
                if (known === name)
                    return id;
                if (known === "")
                    return AppManager.members.addMember(name, "");
            }
            return -1;
        }

        // The top row, once the view has made it.
        function firstRow() {
            tryVerify(() => findChild(rows, "entryRow_0") !== null);
            return findChild(rows, "entryRow_0");
        }

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
            root.entries = AppManager.budget.addList("Row test", [0]);
        }

        function cleanup(): void {
            if (root.entries)
                AppManager.budget.archiveListFor(root.entries);
            root.entries = null;
        }

        function test_detailText_data() {
            return [
                { tag: "payer, split and due", payer: "Sam", paid: -1, members: 3, due: 1, done: false,
                  text: "Paid by Sam \u00B7 Yesterday \u00B7 split 3 ways \u00B7 due Tomorrow" },
                { tag: "markup in the name shows as typed", payer: "A<b>&", paid: -1, members: 1, due: 0,
                  done: true, text: "Paid by A&lt;b&gt;&amp; \u00B7 Yesterday \u00B7 not split \u00B7 settled" },
                { tag: "no payer", payer: "", paid: -1, members: 0, due: 0, done: false, text: "No payer" },
                { tag: "overdue alone in the negative colour", payer: "Sam", paid: -1, members: 1, due: -2,
                  done: false, overdue: true }
            ];
        }

        function test_detailText(data): void {
            const payer = data.payer === "" ? -1 : memberNamed(data.payer);
            const members = [0, 1, 2].slice(0, data.members);
            root.entries.addEntry("Dinner", 3000, payer, members, data.due !== 0 ? iso(data.due) : "", data.done,
                                  "equal", [], iso(data.paid));
            const row = firstRow();
            verify(row);
            if (data.overdue) {
                const piece = "<font color=\"" + Style.negative + "\">overdue \u00B7 ";
                verify(row.detailText.indexOf(piece) > 0);
                compare(row.detailText.split("<font").length, 2);
                verify(row.detailText.startsWith("Paid by Sam \u00B7 Yesterday \u00B7 not split \u00B7 "));
            } else {
                compare(row.detailText, data.text);
            }
            compare(findChild(row, "entryTitle").textFormat, Text.PlainText);
        }

        function test_equalShare(): void {
            root.entries.addEntry("Taxi", 1000, 0, [0, 1, 2], "");
            const row = firstRow();
            compare(findChild(row, "entryEach").text, "€3.33 each");
            verify(findChild(row, "entryEach").visible);
        }

        function test_undoAfterArchiveWritesNothing(): void {
            root.entries.addEntry("Rent", 5000, 0, [0, 1], "");
            const row = firstRow();
            mouseClick(findChild(row, "entryMore"));
            const menu = row.ownMenu;
            verify(menu);
            tryVerify(() => menu.opened);
            mouseClick(findChild(menu, "entryMenuPaid"));
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "\u201CRent\u201D marked as paid");
            const undo = toastSpy.signalArguments[0][2];
            const archived = root.entries;
            verify(AppManager.budget.archiveListFor(archived));
            root.entries = null;
            undo();
            compare(toastSpy.count, 2);
            compare(toastSpy.signalArguments[1][0], "Couldn't undo \u2014 the item changed");
            compare(archived.entryAt(0).done, true);
        }

        function test_stopRepeating(): void {
            root.entries.addEntry("Gym", 2500, 0, [0], "", false, "equal", [], "", [], "", 0, "monthly", 1, "");
            const row = firstRow();
            verify(findChild(row, "entryRepeat").visible);
            mouseClick(findChild(row, "entryMore"));
            tryVerify(() => row.ownMenu.opened);
            const stop = findChild(row.ownMenu, "entryMenuStop");
            tryVerify(() => stop.visible && stop.height > 0);
            waitForRendering(stop);
            mouseClick(stop);
            compare(root.entries.entryAt(0).repeat, "");
            tryVerify(() => !findChild(firstRow(), "entryRepeat").visible);
            compare(toastSpy.count, 0);
        }

        // The menu finds the list again when an entry is chosen: one archived while the menu was open takes no
        // change, and the toast says so instead of claiming it.
        function test_menuAfterTheListWent_data() {
            return [
                { tag: "mark as paid", entry: "entryMenuPaid" },
                { tag: "stop repeating", entry: "entryMenuStop" }
            ];
        }

        function test_menuAfterTheListWent(data): void {
            root.entries.addEntry("Gym", 2500, 0, [0], "", false, "equal", [], "", [], "", 0, "monthly", 1, "");
            const row = firstRow();
            mouseClick(findChild(row, "entryMore"));
            tryVerify(() => row.ownMenu.opened);
            const item = findChild(row.ownMenu, data.entry);
            tryVerify(() => item.visible && item.height > 0);
            waitForRendering(item);
            const archived = root.entries;
            verify(AppManager.budget.archiveListFor(archived));
            mouseClick(item);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
            compare(archived.entryAt(0).done, false);
            compare(archived.entryAt(0).repeat, "monthly");
        }
    }
}
