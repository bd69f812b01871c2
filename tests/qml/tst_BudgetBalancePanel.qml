import QtQuick
import QtTest
import Quillhaven

// The balance panel over a real list: balance words, recording the plan and the rates its payments carry.
Item {
    id: root

    width: 600
    height: 500

    Component {
        id: panelComponent

        BudgetBalancePanel {
            width: 560
            height: 360
            members: AppManager.members
        }
    }

    TestCase {
        name: "BudgetBalancePanel"
        when: windowShown

        property var entries: null

        function init(): void {
            failOnWarning(/.*/);
            for (const name of ["Alex", "Sam"]) {
                if (AppManager.members.nameOf(name === "Alex" ? 1 : 2) === "")
                    AppManager.members.addMember(name, "");
            }
            entries = AppManager.budget.addList("Panel test", [0, 1, 2], "EUR");
        }

        function cleanup(): void {
            AppManager.budget.archiveListFor(entries);
            entries = null;
            AppManager.members.updateMember(0, "You", "");
        }

        function words(panel): var {
            return panel.nets.map(row => panel.balanceLabel(row.memberId, row.net, row.currency));
        }

        // The user's words are in the second person, so the name beside them is "You", whatever the account's.
        function test_userReadsYou(): void {
            verify(AppManager.members.updateMember(0, "Walker", ""));
            entries.addEntry("Dinner", 9000, 0, [0, 1, 2], "");
            const panel = createTemporaryObject(panelComponent, root, { entries: entries, memberIds: [0, 1, 2] });
            const line = index => findChild(findChild(panel, "balanceLine_" + index), "balanceName").text;
            compare([line(0), line(1)], ["You", "Alex"]);
            // Payments to and from the user are worded to them, not with their name as a third person.
            panel.simplify = true;
            const payments = [];
            const visit = item => {
                if (item.objectName === "paymentText")
                    payments.push(item.text);
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i]);
            };
            tryVerify(() => { payments.length = 0; visit(panel); return payments.length === 2; });
            compare(payments.sort(), ["Alex pays you", AppManager.members.nameOf(2) + " pays you"].sort());
        }

        function test_settleAll(): void {
            entries.addEntry("Dinner", 9000, 0, [0, 1, 2], "");
            const panel = createTemporaryObject(panelComponent, root, { entries: entries, memberIds: [0, 1, 2] });
            compare(words(panel), ["are owed €60.00", "owes €30.00", "owes €30.00"]);
            compare(panel.payments.length, 0);
            panel.simplify = true;
            compare(panel.payments.length, 2);
            panel.settleAll();
            compare(entries.entryAt(0).title, "Payment: " + AppManager.members.nameOf(2) + " \u2192 "
                                              + AppManager.members.nameOf(0));
            compare(words(panel), ["settled", "settled", "settled"]);
            compare(panel.payments.length, 0);
            compare(entries.entryAt(2).done, true);
        }

        function test_rateOfAForeignPayment_data() {
            return [
                { tag: "a known rate", code: "USD", micros: 800000 },
                { tag: "no known rate", code: "XYZ", micros: 1000000 }
            ];
        }

        function test_rateOfAForeignPayment(data): void {
            entries.addEntry("Museum", 3000, 0, [0, 1], "", false, "equal", [], "", [], data.code, 900000);
            const panel = createTemporaryObject(panelComponent, root,
                                                { entries: entries, memberIds: [0, 1], simplify: true });
            panel.settleAll();
            const payment = entries.entryAt(0);
            compare(payment.currency, data.code);
            compare(payment.rate, data.micros);
        }
    }
}
