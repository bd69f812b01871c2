import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 600
    height: 400

    StyleInputs {
        id: styleInputs
    }

    // The names the row asks for; ids without a name read "" as in the member list.
    QtObject {
        id: people

        readonly property int currentUserId: 0

        function nameOf(id: int): string {
            return ["You", "Sam", "Ana", "Joe"][id] ?? "";
        }
    }

    Component {
        id: rowComponent

        ExpenseRow {
            width: 400
            members: people
            baseCurrency: "EUR"
        }
    }

    SignalSpy {
        id: editSpy

        signalName: "editRequested"
    }

    SignalSpy {
        id: deleteSpy

        signalName: "deleteRequested"
    }

    TestCase {
        id: test

        name: "ExpenseRow"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            editSpy.clear();
            deleteSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function row(fields, properties) {
            const roles = Object.assign({ title: "Dinner", category: "food", payerIds: [0], payerId: 0,
                                          dateText: "Mar 5", amount: 1999, currency: "EUR", userShare: 500,
                                          userDelta: 0, isSettlement: false }, fields);
            const made = createTemporaryObject(rowComponent, root,
                                               Object.assign({ index: 0 }, roles, properties ?? {}));
            verify(made);
            editSpy.target = made;
            deleteSpy.target = made;
            return made;
        }

        function test_texts_data() {
            return [
                { tag: "three payers", fields: { payerIds: [1, 2, 3], payerId: 1 },
                  payer: "Paid by Sam + 2 \u00B7 Mar 5", amount: "\u20AC19.99" },
                { tag: "one payer, no date", fields: { payerIds: [0], dateText: "" },
                  payer: "Paid by you \u00B7 ", amount: "\u20AC19.99" },
                { tag: "payer list missing", fields: { payerIds: [], payerId: 1 },
                  payer: "Paid by Sam \u00B7 Mar 5", amount: "\u20AC19.99" },
                { tag: "foreign currency", fields: { currency: "GBP" },
                  payer: "Paid by you \u00B7 Mar 5", amount: "\u00A319.99" }
            ];
        }

        function test_texts(data): void {
            const made = test.row(data.fields);
            compare(findChild(made, "expenseTitle").text, "Dinner");
            compare(findChild(made, "expensePayer").text, data.payer);
            compare(findChild(made, "expenseAmount").text, data.amount);
            // The share is always in the space's currency.
            compare(findChild(made, "expenseShare").text, "Your share \u20AC5.00");
        }

        function test_shareColour_data() {
            return [
                { tag: "owed", delta: 1500, colour: () => Style.positive },
                { tag: "owing", delta: -500, colour: () => Style.negative },
                { tag: "even", delta: 0, colour: () => Style.textMuted }
            ];
        }

        function test_shareColour(data): void {
            const made = test.row({ userDelta: data.delta });
            compare(findChild(made, "expenseShare").color, data.colour());
        }

        function test_visibility_data() {
            return [
                { tag: "row 5", index: 5, showAll: false, height: 58 },
                { tag: "row 6 folded", index: 6, showAll: false, height: 0 },
                { tag: "row 6 shown", index: 6, showAll: true, height: 58 }
            ];
        }

        function test_visibility(data): void {
            const made = test.row({}, { index: data.index, showAll: data.showAll });
            compare(made.height, data.height);
            compare(made.visible, data.height > 0);
        }

        function test_menu_data() {
            return [
                { tag: "expense, edit", payment: false, downs: 1, spy: editSpy,
                  deleteText: "\u{1F5D1}\uFE0F  Delete expense" },
                { tag: "expense, delete", payment: false, downs: 2, spy: deleteSpy,
                  deleteText: "\u{1F5D1}\uFE0F  Delete expense" },
                { tag: "payment, delete is the only entry", payment: true, downs: 1, spy: deleteSpy,
                  deleteText: "\u{1F5D1}\uFE0F  Delete payment" }
            ];
        }

        function test_menu(data): void {
            const made = test.row({ isSettlement: data.payment, category: data.payment ? "settle" : "food" },
                                  { index: 3 });
            compare(findChild(made, "expenseTile").color, data.payment ? Style.positiveSoft : Style.primarySoft);
            mouseClick(findChild(made, "expenseMenuButton"));
            const menu = made.menu;
            tryVerify(() => menu.opened);
            const edit = findChild(made, "expenseMenuEdit");
            compare(edit.visible, !data.payment);
            compare(edit.height > 0, !data.payment);
            compare(findChild(made, "expenseMenuDelete").text, data.deleteText);
            for (let i = 0; i < data.downs; ++i)
                keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(data.spy.count, 1);
            compare(data.spy.signalArguments[0][0], 3);
            compare(editSpy.count + deleteSpy.count, 1);
            tryVerify(() => !menu.visible);
        }
    }
}
