import QtQuick
import QtTest
import Quillhaven

// The settle-up panel over a real space of two people, the user ("You") and Ann, with open balances in two
// currencies: €6.00 paid by Ann and $10.00 at 0.90 paid by the user, both split equally.
Item {
    id: root

    width: 420
    height: 800

    Component {
        id: panelComponent

        SettlePanel {
            width: 400
            height: 380
            members: AppManager.members
        }
    }

    TestCase {
        id: test

        name: "SettlePanel"
        when: windowShown

        property int ann: -1
        property int spaceId: -1

        function init(): void {
            failOnWarning(/.*/);
            if (test.ann < 0) {
                AppManager.members.updateMember(0, "You", "#4F46E5");
                test.ann = AppManager.members.addMember("Ann", "#EC4899");
            }
            test.spaceId = AppManager.spaces.addSpace("Porto", "🧳", "", [0, test.ann], "EUR");
            const expenses = AppManager.spaces.expensesOf(test.spaceId);
            const both = new Array(AppManager.members.idLimit).fill(0);
            both[0] = 1;
            both[test.ann] = 1;
            verify(expenses.addExpense("Lunch", "food", 600, test.ann, "equal",
                                       expenses.previewSplit(600, "equal", both), [], "", "EUR", 0));
            verify(expenses.addExpense("Taxi", "transport", 1000, 0, "equal",
                                       expenses.previewSplit(1000, "equal", both), [], "", "USD", 900000));
        }

        function cleanup(): void {
            AppManager.spaces.archiveSpace(test.spaceId);
        }

        function panelOn(calc, properties) {
            const panel = createTemporaryObject(panelComponent, root, Object.assign({ calc: calc }, properties ?? {}));
            verify(panel);
            return panel;
        }

        function part(panel, name: string) {
            return findChild(panel, name);
        }

        // The texts of every visible item of that name, in the column's order.
        function texts(panel, name: string): var {
            const found = [];
            const visit = item => {
                if (!item.visible)
                    return;
                if (item.objectName === name)
                    found.push(item.text);
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i]);
            };
            visit(panel);
            return found;
        }

        function test_twoCurrenciesThenSettled(): void {
            const panel = test.panelOn(AppManager.spaces.calcOf(test.spaceId));
            compare(test.part(panel, "settleLabel").text, "Approx. You are owed");
            compare(test.part(panel, "settleAmount").text, "\u2248 €1.50");
            verify(test.part(panel, "settlePerCurrency").visible);
            compare(test.part(panel, "settlePerCurrency").text, "-€3.00 \u00B7 +$5.00");
            compare(test.texts(panel, "paymentText"), ["You owe Ann", "Ann owes you"]);
            compare(test.texts(panel, "paymentAmount"), ["€3.00", "$5.00"]);
            compare(test.texts(panel, "balanceAmount"), ["-€3.00", "+€3.00", "+$5.00", "-$5.00"]);
            verify(panel.userInvolved);
            const button = test.part(panel, "settleUpButton");
            verify(button.enabled);
            // Taller than the panel: the button is reached by scrolling, which stops at the end.
            const flick = test.part(panel, "settleFlick");
            verify(flick.contentHeight > flick.height);
            flick.contentY = flick.contentHeight - flick.height;
            mouseClick(button);
            compare(test.part(panel, "settleLabel").text, "All settled up");
            compare(test.part(panel, "settleAmount").text, "€0.00");
            verify(!test.part(panel, "settlePerCurrency").visible);
            compare(test.texts(panel, "paymentText"), []);
            verify(test.part(panel, "settleSquare").visible);
            compare(test.part(panel, "settleSquare").text, "Everyone is square 🎉");
            verify(!panel.userInvolved);
            verify(!button.enabled);
        }

        function test_withoutCalc(): void {
            const panel = test.panelOn(null);
            compare(test.part(panel, "settleLabel").text, "All settled up");
            compare(test.part(panel, "settleAmount").text, Money.formatIn(0, ""));
            compare(test.texts(panel, "balanceAmount"), []);
            verify(!test.part(panel, "settleSquare").visible);
            verify(!test.part(panel, "settleUpButton").enabled);
            verify(!panel.userInvolved);
        }

        // The host's own button and switch: no payments section, the hint instead, userInvolved all the same.
        function test_hostDialogForm(): void {
            const panel = test.panelOn(AppManager.spaces.calcOf(test.spaceId), { showAction: false, showSimplified: false });
            verify(!test.part(panel, "settleUpButton").visible);
            compare(test.texts(panel, "paymentText"), []);
            verify(!test.part(panel, "settleFootnote").visible);
            verify(test.part(panel, "settleHint").visible);
            compare(test.texts(panel, "balanceAmount").length, 4);
            verify(panel.userInvolved);
        }
    }
}
