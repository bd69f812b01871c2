import QtQuick
import QtTest
import Quillhaven

// The budget page's settle-up over a real list: the direction, amount and hint it proposes from the two nets, recording, and a list
// that goes while it is open.
Item {
    id: root

    width: 1000
    height: 800

    // One page for the file: it makes its popups once and keeps them.
    BudgetPage {
        id: page

        anchors.fill: parent
        lists: AppManager.budget
        members: AppManager.members
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        name: "BudgetPageSettlePopup"
        when: windowShown

        property var entries: null
        property var popup: null

        function init(): void {
            failOnWarning(/.*/);
            for (const name of ["Alex", "Sam"]) {
                if (AppManager.members.nameOf(name === "Alex" ? 1 : 2) === "")
                    AppManager.members.addMember(name, "");
            }
            entries = AppManager.budget.addList("Settle test", [0, 1, 2], "EUR");
            page.openList(entries);
            popup = page.entryPopups("settlePopup");
            toastSpy.clear();
        }

        // Clicked once its layouts have placed it.
        function click(item): void {
            tryVerify(() => {
                for (let it = item; it; it = it.parent) {
                    if (isPolishScheduled(it))
                        return false;
                }
                return true;
            });
            mouseClick(item);
        }

        // Qt 6.4's software renderer can crash drawing a dialog's vector icons again within a few frames of its
        // closing (in QQuickShape); a dialog opens again only once the window has drawn a frame without it.
        function closedAndDrawn(popup): void {
            tryCompare(popup, "isOpen", false);
            waitForRendering(root, 200);
        }

        // The window goes with the test file; it too waits for a frame without the dialog.
        function cleanupTestCase(): void {
            waitForRendering(root, 200);
        }

        function cleanup(): void {
            if (popup.isOpen)
                popup.close();
            // The next test opens it again only once it has closed.
            tryCompare(popup, "isOpen", false);
            if (entries)
                AppManager.budget.archiveListFor(entries);
            entries = null;
        }

        function item(name: string): var {
            return findChild(popup.dlg.contentItem, name);
        }

        function openWithAlex(): void {
            closedAndDrawn(popup);
            page.openSettleUp();
            compare(page.settlePeople.map(p => p.id), [1, 2]);
            popup.chooseSettlePerson(0, false);
        }

        // Each row: who paid what, split between whom, by price in cents.
        function test_proposal_data() {
            return [
                { tag: "you owe, Alex is owed more", payer: 1, amount: 5000, split: [0, 2], prices: [3000, 2000],
                  arrow: "\u2192", proposed: "30.00",
                  hint: "Alex is owed €50.00 in this budget. You pay Alex €30.00." },
                { tag: "you are owed, Alex owes less", payer: 0, amount: 2000, split: [1, 2], prices: [1500, 500],
                  arrow: "\u2190", proposed: "15.00", hint: "Alex owes €15.00 in this budget. Alex pays you €15.00." },
                { tag: "both owe", payer: 2, amount: 4000, split: [0, 1], prices: [2000, 2000],
                  arrow: "\u2190", proposed: "", hint: "Alex owes €20.00 in this budget." }
            ];
        }

        function test_proposal(data): void {
            entries.addEntry("Bill", data.amount, data.payer, data.split, "", false, "price", data.prices);
            openWithAlex();
            compare(item("settleArrow").text, data.arrow);
            compare(item("settleAmount").text, data.proposed);
            compare(item("settleHint").text, data.hint);
            compare(popup.acceptEnabled, data.proposed !== "");
            // Swapping keeps the amount.
            click(item("settleSwap"));
            compare(item("settleArrow").text, data.arrow === "\u2192" ? "\u2190" : "\u2192");
            compare(item("settleAmount").text, data.proposed);
        }

        function test_flipAndRecord(): void {
            entries.addEntry("Bill", 5000, 1, [0, 2], "", false, "price", [3000, 2000]);
            openWithAlex();
            const amount = item("settleAmount");
            amount.forceActiveFocus();
            amount.selectAll();
            keyClick(Qt.Key_Delete);
            keyClick("6");
            keyClick("0");
            compare(item("settleHint").text, "Alex is owed €50.00 in this budget. You pay Alex €60.00. "
                                             + "That is more than the €50.00 outstanding \u2014 the balance would flip.");
            keyClick(Qt.Key_Return);
            tryCompare(popup, "isOpen", false);
            const payment = entries.entryAt(0);
            compare(payment.title, "Payment: " + AppManager.members.nameOf(0) + " \u2192 Alex");
            compare(payment.amount, 6000);
            compare(payment.payerId, 0);
            compare(payment.memberIds, [1]);

            // Every opening starts afresh.
            closedAndDrawn(popup);
            page.openSettleUp();
            compare(page.settlePersonIndex, -1);
            compare(item("settleAmount").text, "");
            compare(item("settleHint").text, "Pick the person you are settling with.");
        }

        function test_twoCurrencies(): void {
            entries.addEntry("Hotel", 4000, 1, [0, 1], "", false, "equal", [], "", [], "USD", 800000);
            entries.addEntry("Food", 3000, 1, [0, 1], "");
            openWithAlex();
            compare(popup.currencyOptions, ["EUR", "USD"]);
            verify(item("settleCurrencyRow").visible);
            compare(popup.settleCurrency, "EUR");
            compare(item("settleAmount").text, "15.00");
            popup.settleCurrency = "USD";
            popup.chooseSettlePerson(0, true);
            compare(popup.settleCurrency, "USD");
            compare(item("settleAmount").text, "20.00");
            popup.accept();
            compare(entries.entryAt(0).currency, "USD");
            compare(entries.entryAt(0).rate, 800000);
        }

        // Someone taken off the list who is still owed stays on offer; nobody else left leaves nothing to do.
        function test_people(): void {
            entries.addEntry("Boat", 3000, 2, [0, 2], "");
            AppManager.budget.setMembersFor(entries, [0, 1]);
            page.openList(entries);
            closedAndDrawn(popup);
            page.openSettleUp();
            compare(page.settlePeople.map(p => p.id), [1, 2]);
            popup.close();
            tryCompare(popup, "isOpen", false);

            const alone = AppManager.budget.addList("Alone", [0], "EUR");
            page.openList(alone);
            closedAndDrawn(popup);
            page.openSettleUp();
            compare(page.settlePeople, []);
            compare(item("settleHint").text, "Add someone else to this budget before settling up.");
            verify(!popup.acceptEnabled);
            popup.close();
            AppManager.budget.archiveListFor(alone);
        }

        function test_listArchivedWhileOpen(): void {
            entries.addEntry("Bill", 5000, 1, [0, 2], "", false, "price", [3000, 2000]);
            const listId = AppManager.budget.idFor(entries);
            openWithAlex();
            AppManager.budget.archiveListFor(entries);
            entries = null;
            popup.accept();
            tryCompare(popup, "isOpen", false);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
            verify(AppManager.budget.restoreList(listId));
            entries = page.listById(listId);
            compare(entries.settlementCount, 0);
        }
    }
}
