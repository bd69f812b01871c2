import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 700
    height: 600

    StyleInputs {
        id: styleInputs
    }

    // Re-reads the list on every change of the budgets, as the block row does.
    Component {
        id: cardComponent

        BudgetBlock {
            id: card

            width: 460
            blockTitle: "Household"
            entries: AppManager.budget.revision >= 0 ? AppManager.budget.entriesForId(card.budgetId) : null
        }
    }

    SignalSpy {
        id: openSpy

        target: Dialogs
        signalName: "openItemRequested"
    }

    TestCase {
        id: test

        name: "BudgetBlock"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            openSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function isoIn(days: int): string {
            const now = new Date();
            return Qt.formatDate(new Date(now.getFullYear(), now.getMonth(), now.getDate() + days), "yyyy-MM-dd");
        }

        // A new list of its own for each case, and the card linked to it.
        function makeCard(title: string) {
            const list = AppManager.budget.addList(title, [0, 1], "EUR");
            const card = createTemporaryObject(cardComponent, root, { budgetId: AppManager.budget.idFor(list) });
            verify(card);
            compare(card.entries, list);
            return card;
        }

        function allNamed(item, name: string) {
            const found = [];
            const visit = it => {
                if (it.objectName === name && it.visible)
                    found.push(it);
                for (let i = 0; i < it.children.length; ++i)
                    visit(it.children[i]);
            };
            visit(item);
            return found;
        }

        function test_emptyList(): void {
            const card = test.makeCard("Empty");
            const total = findChild(card, "budgetTotalTile");
            const due = findChild(card, "budgetDueTile");
            compare(total.value, "\u20AC0.00");
            compare(total.hint, "\u20AC0.00 paid");
            compare(due.value, "0");
            compare(due.hint, "nothing due");
            compare(findChild(card, "blockSubtitle").text, "0 entries \u00B7 0 open");
            compare(test.allNamed(card, "budgetEntryTitle").length, 0);
            compare(findChild(card, "budgetNotice").visible, false);
        }

        function test_countsPaymentsAsEntriesNeverAsOpen(): void {
            const card = test.makeCard("Flat");
            const list = card.entries;
            list.addEntry("Rent", 80000, 0, [0, 1], "");
            list.addEntry("Power", 6000, 1, [0, 1], "");
            list.addEntry("Water", 3000, 0, [0, 1], "", true);
            verify(list.addSettlement(1, 0, 1000, "Payment"));
            verify(list.addSettlement(1, 0, 500, "Payment"));
            compare(findChild(card, "blockSubtitle").text, "5 entries \u00B7 2 open");
            compare(findChild(card, "blockTitleField").text, "Flat");
            compare(findChild(card, "budgetTotalTile").value, "\u20AC890.00");
        }

        function test_dueSoonReachesSevenDays(): void {
            const card = test.makeCard("Bills");
            const due = findChild(card, "budgetDueTile");
            card.entries.addEntry("Phone", 2500, 0, [0], test.isoIn(7));
            compare(due.value, "1");
            compare(due.hint, "\u20AC25.00");
            card.entries.addEntry("Gym", 3000, 0, [0], test.isoIn(8));
            compare(due.value, "1");
            compare(due.hint, "\u20AC25.00");
        }

        // Only the four newest rows are made; the list keeps its rows newest first.
        function test_showsTheFourNewest(): void {
            const list = AppManager.budget.addList("Six", [0], "EUR");
            for (let i = 1; i <= 6; ++i)
                list.addEntry("Entry " + i, 100 * i, 0, [0], "", false, "equal", [], "", [], i === 6 ? "GBP" : "",
                              1170000);
            const card = createTemporaryObject(cardComponent, root, { budgetId: AppManager.budget.idFor(list) });
            const titles = () => test.allNamed(card, "budgetEntryTitle").map(text => text.text).sort();
            tryVerify(() => titles().length === 4, 5000, JSON.stringify(titles()));
            compare(titles(), ["Entry 3", "Entry 4", "Entry 5", "Entry 6"]);
            const amounts = test.allNamed(card, "budgetEntryAmount").map(text => text.text);
            verify(amounts.includes("\u00A36.00"), amounts);
            // A seventh pushes the oldest shown one out.
            list.addEntry("Entry 7", 700, 0, [0], "");
            tryVerify(() => titles()[0] === "Entry 4", 5000, JSON.stringify(titles()));
            compare(titles(), ["Entry 4", "Entry 5", "Entry 6", "Entry 7"]);
        }

        function test_openBudget(): void {
            const card = test.makeCard("Trip");
            mouseClick(findChild(card, "openBudgetButton"));
            compare(openSpy.count, 1);
            compare(openSpy.signalArguments[0][0], "budget");
            compare(openSpy.signalArguments[0][1], card.budgetId);
        }

        // A block whose content names no list yet, then a list that comes back from the archive.
        function test_linkArrivesLater(): void {
            const card = createTemporaryObject(cardComponent, root, { budgetId: -1 });
            verify(card);
            compare(card.entries, null);
            compare(findChild(card, "budgetNotice").visible, true);
            compare(findChild(card, "blockTitleField").text, "Household");
            const list = AppManager.budget.addList("Returned", [0], "EUR");
            list.addEntry("Rent", 80000, 0, [0], "");
            card.budgetId = AppManager.budget.idFor(list);
            compare(card.entries, list);
            waitForRendering(card);
            compare(findChild(card, "budgetNotice").visible, false);
            compare(findChild(card, "budgetTotalTile").value, "\u20AC800.00");
            compare(findChild(card, "blockTitleField").text, "Returned");
        }

        function test_archivedListLeavesTheNotice(): void {
            const card = test.makeCard("Old");
            verify(AppManager.budget.archiveListFor(card.entries));
            compare(card.entries, null);
            compare(findChild(card, "budgetNotice").visible, true);
            compare(findChild(card, "budgetNotice").text,
                    "This budget is archived or was deleted. Restore it from Settings \u2192 Archive.");
            compare(findChild(card, "blockTitleField").text, "Household");
            compare(findChild(card, "blockSubtitle").visible, false);
            compare(findChild(card, "openBudgetButton").visible, false);
            compare(findChild(card, "budgetTotalTile").visible, false);
            mouseClick(findChild(card, "blockMenuButton"));
            tryVerify(() => card.children.length > 0 && findChild(card, "blockMenu") !== null
                      && findChild(card, "blockMenu").opened);
            compare(findChild(card, "blockMenuEdit").visible, false);
            compare(findChild(card, "blockMenuEdit").height, 0);
            findChild(card, "blockMenu").close();
        }
    }
}
