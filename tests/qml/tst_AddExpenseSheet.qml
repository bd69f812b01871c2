import QtQuick
import QtTest
import Quillhaven

// The expense sheet on a real euro space of three people (the user, Ann, Ben) in a fresh home: the split
// preview and its messages, several payers, the amount field's pattern, the rate, loading stored rows, and
// saving by id while rows move or go.
Item {
    id: root

    width: 800
    height: 900

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: sheetComponent

        AddExpenseSheet {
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

        name: "AddExpenseSheet"
        when: windowShown

        property int ann: -1
        property int ben: -1
        property int spaceId: -1
        property var expenses: null

        function init(): void {
            failOnWarning(/.*/);
            if (test.ann < 0) {
                test.ann = AppManager.members.addMember("Ann", "#EC4899");
                test.ben = AppManager.members.addMember("Ben", "#10B981");
            }
            test.spaceId = AppManager.spaces.addSpace("Lisbon", "🧳", "", [0, test.ann, test.ben], "EUR");
            test.expenses = AppManager.spaces.expensesOf(test.spaceId);
            toastSpy.clear();
        }

        function cleanup(): void {
            AppManager.spaces.archiveSpace(test.spaceId);
            Dialogs.appLocked = false;
            styleInputs.reset();
        }

        // The sheet opened as the window opens it, on the test space.
        function openSheet(editRow: int) {
            const sheet = createTemporaryObject(sheetComponent, root);
            verify(sheet);
            sheet.spaceId = test.spaceId;
            sheet.expenses = test.expenses;
            sheet.includedIds = AppManager.spaces.memberIdsOf(test.spaceId);
            sheet.editRow = editRow;
            sheet.open();
            tryVerify(() => sheet.visible);
            return sheet;
        }

        function part(sheet, name: string) {
            return findChild(sheet.contentItem, name);
        }

        // Inside one person's split row.
        function inRow(sheet, memberId: int, name: string) {
            return findChild(test.part(sheet, "splitRow_" + memberId), name);
        }

        function previews(sheet): var {
            return [0, test.ann, test.ben].map(id => test.inRow(sheet, id, "previewAmount").text);
        }

        function typeInto(field, text: string): void {
            field.forceActiveFocus();
            field.selectAll();
            keyClick(Qt.Key_Delete);
            for (const c of text)
                keyClick(c);
        }

        function addRow(title: string, mode: string, shares, payers): void {
            const total = shares.reduce((a, b) => a + b, 0);
            verify(test.expenses.addExpense(title, "hotel", total, payers.length > 0 ? payers[0].memberId : 0, mode,
                                            shares, payers, "2026-03-04", "", 0));
        }

        function test_equalAndShares(): void {
            const sheet = test.openSheet(-1);
            sheet.members = AppManager.members;
            test.part(sheet, "amountField").text = "10.00";
            compare(test.previews(sheet), ["€3.34", "€3.33", "€3.33"]);
            sheet.selectMode(2);
            mouseClick(test.inRow(sheet, test.ann, "sharePlus"));
            mouseClick(test.inRow(sheet, test.ben, "shareMinus"));
            compare(test.inRow(sheet, test.ann, "shareCount").text, "2");
            compare(test.previews(sheet), ["€3.33", "€6.67", "€0.00"]);
            verify(!test.part(sheet, "selectMessage").visible);
        }

        function test_exactMessages(): void {
            const sheet = test.openSheet(-1);
            const amount = test.part(sheet, "amountField");
            amount.text = "10.00";
            mouseClick(test.part(sheet, "modeSegment1"));
            compare([0, test.ann, test.ben].map(id => test.inRow(sheet, id, "exactField").text),
                    ["3.34", "3.33", "3.33"]);
            amount.text = "12.00";
            const message = test.part(sheet, "exactMessage");
            verify(message.visible);
            compare(message.text, "€2.00 left to assign");
            test.typeInto(test.inRow(sheet, 0, "exactField"), "7.00");
            test.typeInto(test.inRow(sheet, test.ann, "exactField"), "6.00");
            test.typeInto(test.inRow(sheet, test.ben, "exactField"), "0");
            compare(message.text, "€1.00 over the total");
            verify(!test.part(sheet, "addSheetSave").enabled);
            test.typeInto(test.inRow(sheet, test.ann, "exactField"), "5");
            verify(!message.visible);
            test.part(sheet, "descField").text = "Dinner";
            verify(test.part(sheet, "addSheetSave").enabled);
            // Back to equal: everyone is in again.
            sheet.selectMode(0);
            compare(sheet.params.filter(p => p > 0).length, 3);
        }

        function test_nobodySelected(): void {
            const sheet = test.openSheet(-1);
            test.part(sheet, "amountField").text = "10.00";
            test.part(sheet, "descField").text = "Taxi";
            verify(test.part(sheet, "addSheetSave").enabled);
            for (const id of [0, test.ann, test.ben])
                mouseClick(test.inRow(sheet, id, "splitCheck"));
            const message = test.part(sheet, "selectMessage");
            verify(message.visible);
            compare(message.text, "Select at least one person");
            verify(!test.part(sheet, "addSheetSave").enabled);
        }

        function test_severalPayers(): void {
            const sheet = test.openSheet(-1);
            test.part(sheet, "amountField").text = "10.00";
            mouseClick(test.part(sheet, "multiPayerCheck"));
            verify(sheet.multiplePayers);
            compare(sheet.payerIds, [0]);
            mouseClick(test.part(sheet, "payerChip_" + test.ben));
            mouseClick(test.part(sheet, "payerChip_" + test.ann));
            const status = test.part(sheet, "payerStatus");
            compare(status.text, "Payments add up to the total.");
            const fields = [];
            const rows = test.part(sheet, "payerAmounts");
            for (let i = 0; i < rows.children.length; ++i) {
                const field = findChild(rows.children[i], "payerAmountField");
                if (field)
                    fields.push(field);
            }
            compare(fields.map(f => f.placeholderText), ["3.34", "3.33", "3.33"]);
            test.typeInto(fields[0], "12");
            compare(fields.slice(1).map(f => f.placeholderText), ["0.00", "0.00"]);
            compare(status.text, "Payments must add up to €10.00 \u2014 currently €12.00.");
            // Leaving a field tidies it to two decimals.
            fields[2].forceActiveFocus();
            compare(fields[0].text, "12.00");
            test.typeInto(fields[0], "5");
            fields[2].forceActiveFocus();
            compare(fields[0].text, "5.00");
            compare(fields.slice(1).map(f => f.placeholderText), ["2.50", "2.50"]);
            mouseClick(test.part(sheet, "payerChip_" + test.ann));
            compare(sheet.payerIds, [0, test.ben]);
            test.part(sheet, "descField").text = "Hotel";
            sheet.save();
            tryVerify(() => !sheet.visible);
            const saved = test.expenses.expenseAt(0);
            compare(saved.payers.map(p => [p.memberId, p.amount]), [[0, 500], [test.ben, 500]]);
            compare(saved.payerId, 0);
        }

        function test_amountPattern_data() {
            return [
                { tag: "largest", typed: "1234567.89", shown: "1234567.89" },
                { tag: "trailing comma", typed: "12,", shown: "12," },
                { tag: "leading point", typed: ".5", shown: ".5" },
                { tag: "eighth digit", typed: "12345678", shown: "1234567" },
                { tag: "third decimal", typed: "1.234", shown: "1.23" },
                { tag: "second separator", typed: "1.2.", shown: "1.2" }
            ];
        }

        function test_amountPattern(data): void {
            const sheet = test.openSheet(-1);
            const amount = test.part(sheet, "amountField");
            tryVerify(() => amount.activeFocus);
            for (const c of data.typed)
                keyClick(c);
            compare(amount.text, data.shown);
        }

        function test_foreignCurrencyRate(): void {
            const sheet = test.openSheet(-1);
            verify(!test.part(sheet, "rateRow").visible);
            sheet.chooseCurrency("XYZ");
            const rate = test.part(sheet, "rateField");
            verify(test.part(sheet, "rateRow").visible);
            compare(rate.text, "1.0000");
            test.part(sheet, "amountField").text = "10.00";
            test.typeInto(rate, "0,9259");
            compare(sheet.rateMicros, 925900);
            compare(test.part(sheet, "baseTotalText").text, "€9.26");
            // A word is no rate: the one in force stays, and leaving the field shows it again.
            test.typeInto(rate, "abc");
            compare(rate.text, "abc");
            compare(sheet.rateMicros, 925900);
            test.part(sheet, "descField").forceActiveFocus();
            compare(rate.text, "0.9259");
            sheet.chooseCurrency("EUR");
            compare(sheet.rateMicros, 1000000);
            verify(!test.part(sheet, "rateRow").visible);
        }

        function test_loadRow_data() {
            return [
                { tag: "shares row opens exact", mode: "shares", shares: [300, 700, 0], payers: [],
                  expectMode: 1, params: [300, 700, 0], multi: false },
                { tag: "equal row with a member at 0 cents", mode: "equal", shares: [1, 1, 0], payers: [],
                  expectMode: 0, params: [1, 1, 0], multi: false },
                { tag: "two payers", mode: "exact", shares: [200, 200, 200], multi: true,
                  payers: [{ memberId: 2, amount: 400 }, { memberId: 0, amount: 200 }],
                  expectMode: 1, params: [200, 200, 200] }
            ];
        }

        function test_loadRow(data): void {
            // Member positions 0, 1, 2 of the data are the user, Ann and Ben.
            const ids = [0, test.ann, test.ben];
            const shares = [];
            data.shares.forEach((cents, i) => { shares[ids[i]] = cents; });
            const payers = data.payers.map(p => ({ memberId: ids[p.memberId], amount: p.amount }));
            test.addRow("Stored", data.mode, Array.from(shares, s => s ?? 0), payers);
            const sheet = test.openSheet(0);
            compare(test.part(sheet, "addSheetTitle").text, "Edit expense");
            compare(test.part(sheet, "descField").text, "Stored");
            compare(sheet.category, "hotel");
            compare(sheet.mode, data.expectMode);
            compare(ids.map(id => sheet.params[id]), data.params);
            compare(sheet.multiplePayers, data.multi);
            if (data.multi) {
                compare(sheet.payerIds, payers.map(p => p.memberId));
                compare(sheet.payerAmountText(test.ben), "4.00");
            }
            if (data.expectMode === 0)
                verify(!test.inRow(sheet, test.ben, "splitCheck").checked);
        }

        function test_saveKeepsTheDate(): void {
            test.addRow("Museum", "equal", [1000, 1000, 1000], []);
            const sheet = test.openSheet(0);
            test.part(sheet, "amountField").text = "45.00";
            test.part(sheet, "descField").text = "  Museum tickets ";
            mouseClick(test.part(sheet, "addSheetSave"));
            tryVerify(() => !sheet.visible);
            const saved = test.expenses.expenseAt(0);
            compare(saved.title, "Museum tickets");
            compare(saved.amount, 4500);
            compare(saved.date, "2026-03-04");
            compare(saved.shares.slice(0, 3), [1500, 1500, 1500]);
            compare(test.expenses.count, 1);
            verify(AppManager.spaces.calcOf(test.spaceId).userNet === 3000);
        }

        // Rows move while the sheet is open: the edit still lands on its expense.
        function test_editFollowsTheExpense(): void {
            test.addRow("First", "equal", [100, 100, 100], []);
            test.addRow("Second", "equal", [200, 200, 200], []);
            const sheet = test.openSheet(1);
            compare(test.part(sheet, "descField").text, "First");
            test.addRow("Third", "equal", [300, 300, 300], []);
            test.part(sheet, "descField").text = "First, edited";
            sheet.save();
            tryVerify(() => !sheet.visible);
            compare([0, 1, 2].map(row => test.expenses.expenseAt(row).title), ["Third", "Second", "First, edited"]);
            compare(toastSpy.count, 0);
        }

        function test_goneItemIsReported_data() {
            return [
                { tag: "space archived", gone: () => AppManager.spaces.archiveSpace(test.spaceId), editRow: -1 },
                { tag: "expense deleted", gone: () => test.expenses.removeExpense(0), editRow: 0 }
            ];
        }

        function test_goneItemIsReported(data): void {
            test.addRow("Kept", "equal", [100, 100, 100], []);
            const sheet = test.openSheet(data.editRow);
            test.part(sheet, "amountField").text = "9.00";
            test.part(sheet, "descField").text = "Lunch";
            data.gone();
            const before = test.expenses ? test.expenses.count : 0;
            sheet.save();
            tryVerify(() => !sheet.visible);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
            if (test.expenses)
                compare(test.expenses.count, before);
        }

        function test_clickOutsideKeepsItOpenEscapeCloses(): void {
            const sheet = test.openSheet(-1);
            test.part(sheet, "amountField").text = "5";
            mouseClick(root, 5, 5);
            verify(sheet.visible);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !sheet.visible);
            compare(test.expenses.count, 0);
        }

        function test_onePersonHasNoSeveralPayersSwitch(): void {
            const sheet = test.openSheet(-1);
            sheet.includedIds = [test.ann];
            verify(!test.part(sheet, "multiPayerCheck").parent.visible);
            compare(sheet.activeIds, [test.ann]);
        }

        function test_phoneSheetRestsAboveTheKeyboard(): void {
            Style.rootWidth = 390;
            Style.keyboardOverlap = 300;
            const sheet = test.openSheet(-1);
            compare(sheet.width, root.width);
            tryVerify(() => Math.abs(sheet.y - (root.height - 300 - sheet.height)) < 0.5);
            verify(sheet.height <= (root.height - 300) * 0.9 + 0.5);
            const flick = test.part(sheet, "addSheetFlick");
            verify(flick.interactive);
            // The form scrolls between the title and the buttons, which stay in the sheet above the keyboard.
            flick.contentY = flick.contentHeight - flick.height;
            for (const name of ["addSheetTitle", "addSheetClose", "addSheetCancel", "addSheetSave"]) {
                const item = test.part(sheet, name);
                const top = item.mapToItem(sheet.contentItem, 0, 0).y;
                verify(top >= 0 && top + item.height <= sheet.height, `${name} is out of view at ${top}`);
                let up = item.parent;
                while (up && up !== flick)
                    up = up.parent;
                verify(up !== flick, `${name} scrolls with the form`);
            }
        }

        function test_lockedSheetTakesNoInput(): void {
            const sheet = test.openSheet(-1);
            Dialogs.appLocked = true;
            verify(!sheet.enabled);
        }
    }
}
