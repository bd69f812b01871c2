import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 900
    height: 900

    StyleInputs {
        id: styleInputs
    }

    // Fed as the block row feeds it, from a real space of the running back end.
    Component {
        id: cardComponent

        ExpenseBlock {
            id: card

            width: 620
            expenses: AppManager.spaces.expensesOf(card.spaceId)
            calc: AppManager.spaces.calcOf(card.spaceId)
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

        name: "ExpenseBlock"
        when: windowShown

        property int sam: -1

        function initTestCase(): void {
            test.sam = AppManager.members.addMember("Sam", "#0EA5E9");
            verify(test.sam > 0);
        }

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function makeCard(currency: string) {
            const id = AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", [0, test.sam], currency);
            verify(id >= 0);
            const card = createTemporaryObject(cardComponent, root, { spaceId: id });
            verify(card);
            return card;
        }

        // An expense that one member paid and that the two share as given.
        function spend(card, title: string, amount: int, payer: int, shares, currency): void {
            const byId = [];
            byId[0] = shares[0];
            byId[test.sam] = shares[1];
            for (let i = 0; i < byId.length; ++i)
                byId[i] = byId[i] ?? 0;
            verify(card.expenses.addExpense(title, "food", amount, payer, "exact", byId, [], "2026-03-05",
                                            currency ?? "", 1000000), title);
        }

        function rowsMade(card) {
            const found = [];
            const visit = item => {
                if (item.objectName === "expenseRow" && item.visible)
                    found.push(item);
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i]);
            };
            visit(card);
            return found;
        }

        function test_sixRowsUntilShowAll_data() {
            return [
                { tag: "six", rows: 6, toggle: false },
                { tag: "seven", rows: 7, toggle: true }
            ];
        }

        function test_sixRowsUntilShowAll(data): void {
            const card = test.makeCard("EUR");
            for (let i = 0; i < data.rows; ++i)
                test.spend(card, "Item " + i, 1000, 0, [500, 500]);
            compare(findChild(card, "blockSubtitle").text, "%1 transactions".arg(data.rows));
            const toggle = findChild(card, "showAllToggle");
            compare(toggle.visible, data.toggle);
            compare(test.rowsMade(card).length, 6);
            if (!data.toggle)
                return;
            compare(findChild(card, "showAllText").text, "Show all 7");
            waitForRendering(card);
            mouseClick(toggle);
            compare(card.showAll, true);
            compare(findChild(card, "showAllText").text, "Show fewer");
            compare(test.rowsMade(card).length, 7);
            toggle.forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(card.showAll, false);
            compare(test.rowsMade(card).length, 6);
        }

        // Shown in full inside a feed, the ledger makes only the rows in the card's shown part and makes the others
        // as that part moves over them: a long ledger is not 400 rows at once.
        function test_showAllMakesTheShownRows(): void {
            const card = test.makeCard("EUR");
            for (let i = 0; i < 40; ++i)
                test.spend(card, "Item " + i, 1000, 0, [500, 500]);
            card.shownTop = 0;
            card.shownBottom = 700;
            compare(test.rowsMade(card).length, 6);
            card.showAll = true;
            const ledger = findChild(card, "ledger");
            tryVerify(() => ledger.contentHeight >= 40 * 58);
            const inView = test.rowsMade(card).length;
            verify(inView > 0 && inView < 15, "rows made: " + inView);
            tryVerify(() => card.implicitHeight > 40 * 58);
            card.shownTop = card.implicitHeight - 700;
            card.shownBottom = card.implicitHeight;
            tryVerify(() => test.rowsMade(card).some(row => row.index === 39));
            verify(test.rowsMade(card).every(row => row.index > 20));
            card.shownTop = -Infinity;
            card.shownBottom = Infinity;
            tryVerify(() => test.rowsMade(card).length === 40);
        }

        // "Show fewer" that goes while it has the focus (a row was taken out) hands the focus on first: Qt would
        // keep the stop of a focused item, and warn.
        function test_showAllToggleHandsTheFocusOn(): void {
            const card = test.makeCard("EUR");
            for (let i = 0; i < 7; ++i)
                test.spend(card, "Item " + i, 1000, 0, [500, 500]);
            const toggle = findChild(card, "showAllToggle");
            toggle.forceActiveFocus();
            keyClick(Qt.Key_Space);
            card.expenses.takeExpense(0);
            compare(toggle.visible, false);
            verify(!toggle.activeFocus);
            verify(root.Window.activeFocusItem !== null);
            compare(toggle.activeFocusOnTab, false);
        }

        function test_yourBalance_data() {
            return [
                { tag: "owed", currency: "EUR", spends: [[24690, 0, [12345, 12345]]], value: "+\u20AC123.45",
                  hint: "you are owed", colour: () => Style.positive, tint: () => Style.positiveSoft },
                { tag: "owing", currency: "USD", spends: [[123456789, 1, [123456789, 0]]],
                  value: "-$1,234,567.89", hint: "you owe", colour: () => Style.negative,
                  tint: () => Style.negativeSoft },
                { tag: "settled", currency: "EUR", spends: [], value: "\u20AC0.00", hint: "all settled",
                  colour: () => Style.textPrimary, tint: () => Style.cardAlt },
                { tag: "two currencies", currency: "EUR", spends: [[1000, 0, [0, 1000]], [1000, 1, [500, 500], "GBP"]],
                  value: "\u2248 +\u20AC5.00", hint: "you are owed", colour: () => Style.positive,
                  tint: () => Style.positiveSoft },
                { tag: "code without symbol", currency: "CHF", spends: [[1000, 0, [500, 500]]], value: "+CHF 5.00",
                  hint: "you are owed", colour: () => Style.positive, tint: () => Style.positiveSoft }
            ];
        }

        function test_yourBalance(data): void {
            const card = test.makeCard(data.currency);
            for (const [amount, payer, shares, currency] of data.spends)
                test.spend(card, "Spend", amount, payer === 1 ? test.sam : payer, shares, currency);
            const tile = findChild(card, "balanceTile");
            compare(tile.value, data.value);
            compare(tile.hint, data.hint);
            compare(tile.valueColor, data.colour());
            compare(tile.tint, data.tint());
        }

        function test_recordMyPayments(): void {
            const card = test.makeCard("EUR");
            test.spend(card, "Rent", 2000, test.sam, [1000, 1000]);
            test.spend(card, "Power", 500, test.sam, [250, 250]);
            mouseClick(findChild(card, "settleButton"));
            const popup = card.settlePopup;
            tryVerify(() => popup.isOpen);
            compare(popup.acceptEnabled, false, "only with simplify on");
            card.simplify = true;
            compare(popup.acceptEnabled, true);
            popup.accept();
            tryVerify(() => !popup.isOpen);
            compare(card.expenses.count, 3);
            compare(card.expenses.expenseAt(0).settlement, true);
            compare(findChild(card, "balanceTile").hint, "all settled");
        }

        function test_recordNeedsTheUser(): void {
            const card = test.makeCard("EUR");
            const third = AppManager.members.addMember("Ana", "#F97316");
            AppManager.spaces.setMembersOf(card.spaceId, [0, test.sam, third]);
            const shares = [];
            shares[third] = 700;
            shares[test.sam] = 0;
            shares[0] = 0;
            verify(card.expenses.addExpense("Taxi", "transport", 700, test.sam, "exact", shares));
            card.simplify = true;
            mouseClick(findChild(card, "settleButton"));
            tryVerify(() => card.settlePopup.isOpen);
            compare(card.settlePopup.acceptEnabled, false);
            card.settlePopup.close();
        }

        function test_deleteAndUndo(): void {
            const card = test.makeCard("EUR");
            test.spend(card, "First", 1000, 0, [500, 500]);
            test.spend(card, "Second", 2000, 0, [1000, 1000]);
            test.spend(card, "Third", 3000, 0, [1500, 1500]);
            test.rowsMade(card)[1].deleteRequested(1);
            compare(card.expenses.count, 2);
            compare(findChild(card, "groupSpendTile").value, "\u20AC40.00");
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "\u201CSecond\u201D deleted");
            compare(toastSpy.signalArguments[0][1], "Undo");
            toastSpy.signalArguments[0][2]();
            compare(card.expenses.expenseAt(1).title, "Second");
            compare(findChild(card, "groupSpendTile").value, "\u20AC60.00");
        }

        function test_undoAfterTheSpaceWasArchived(): void {
            const card = test.makeCard("EUR");
            test.spend(card, "Only", 1000, 0, [500, 500]);
            test.rowsMade(card)[0].deleteRequested(0);
            const undo = toastSpy.signalArguments[0][2];
            verify(AppManager.spaces.archiveSpace(card.spaceId));
            undo();
            compare(toastSpy.count, 2);
            compare(toastSpy.signalArguments[1][0], "Couldn't undo \u2014 the item changed");
            compare(toastSpy.signalArguments[1][1], "");
        }

        function test_addButtonFollowsTheWidth_data() {
            return [
                { tag: "desktop", width: 1280, text: "+ Add Expense" },
                { tag: "phone", width: 390, text: "+ Add" }
            ];
        }

        function test_addButtonFollowsTheWidth(data): void {
            Style.rootWidth = data.width;
            const card = test.makeCard("EUR");
            compare(findChild(card, "addExpenseButton").text, data.text);
        }
    }
}
