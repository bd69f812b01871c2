import QtQuick
import QtTest
import Quillhaven

// The budget page's expense editor over a real list: what a new expense starts from, several payers, the split modes and their
// messages, every field saved, lists or entries that go while it is open, and a save the list refuses.
Item {
    id: root

    width: 1000
    height: 900

    // A page, and so a dialog, per test: opened many times over, one dialog crashes Qt 6.4's software renderer
    // now and then (in QQuickShape's paint node).
    Component {
        id: pageComponent

        BudgetPage {
            anchors.fill: parent
            lists: AppManager.budget
            members: AppManager.members
        }
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: editorTest

        name: "BudgetPageEntryEditor"
        when: windowShown

        property var entries: null
        property var page: null
        property var editor: null
        property int listId: -1

        function init(): void {
            failOnWarning(/.*/);
            for (const name of ["Alex", "Sam"]) {
                if (AppManager.members.nameOf(name === "Alex" ? 1 : 2) === "")
                    AppManager.members.addMember(name, "");
            }
            AppManager.settings.defaultSplit = "Equal";
            entries = AppManager.budget.addList("Editor test", [0, 1, 2], "EUR");
            listId = AppManager.budget.idFor(entries);
            page = createTemporaryObject(pageComponent, root);
            page.openList(entries);
            editor = page.entryPopups("entryPopup");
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
            if (editor.isOpen)
                editor.close();
            // Destroyed only once closed and drawn without it.
            closedAndDrawn(editor);
            const list = page.listById(listId);
            if (list)
                AppManager.budget.archiveListFor(list);
            entries = null;
        }

        function openEditor(row: int): void {
            closedAndDrawn(editor);
            page.openEntryEditor(entries, row);
            verify(editor.isOpen);
        }

        // The shown item of that name, or the shown one at that index in the order of the form.
        function field(name: string, index): var {
            const found = [];
            const walk = item => {
                if (item.objectName === name && item.visible)
                    found.push(item);
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i]);
            };
            walk(editor.dlg.contentItem);
            return index === undefined ? found[0] : found[index];
        }

        // Typed into the focused field as its edits arrive; the text shown is the field's own until it loses focus.
        function type(input, text: string): void {
            input.forceActiveFocus();
            input.text = text;
            input.textEdited();
        }

        function fill(title: string, amount: string): void {
            type(editor.titleField, title);
            type(editor.amountField, amount);
        }

        function placeholders(name: string): var {
            const texts = [];
            for (let i = 0; field(name, i); ++i)
                texts.push(field(name, i).placeholderText);
            return texts;
        }

        function test_newExpenseSeeded(): void {
            AppManager.settings.defaultSplit = "Percent";
            openEditor(-1);
            compare(editor.title, "Add expense");
            compare(editor.memberIds, [0, 1, 2]);
            compare(editor.payerId, 0);
            compare(editor.payerIds, [0]);
            verify(!editor.multiplePayers);
            compare(editor.splitIds, [0, 1, 2]);
            compare(editor.splitMode, "percent");
            compare([0, 1, 2].map(id => editor.splitValueText(id)), ["34", "33", "33"]);
            compare(editor.currency, "EUR");
            verify(!field("rateRow"));
            verify(!field("entryDelete"));
            const paid = field("entryPaymentDate");
            verify(paid.hasValue);
            compare(Qt.formatDate(paid.value, "yyyy-MM-dd"), Qt.formatDate(new Date(), "yyyy-MM-dd"));
            verify(!field("entryDue").hasValue);
            verify(!editor.acceptEnabled);
            fill("Dinner", "30");
            verify(editor.acceptEnabled);
        }

        function test_multiplePayers(): void {
            openEditor(-1);
            fill("Dinner", "10.00");
            click(field("multiPayerCheck"));
            verify(editor.multiplePayers);
            click(field("payerChip_2"));
            click(field("payerChip_1"));
            compare(editor.payerIds, [0, 2, 1]);
            compare(placeholders("payerAmountField"), ["3.34", "3.33", "3.33"]);

            type(field("payerAmountField", 0), "12.00");
            compare(placeholders("payerAmountField"), ["", "0.00", "0.00"]);
            compare(field("payerStatus").text, "Payments must add up to €10.00 \u2014 currently €12.00.");
            verify(!editor.acceptEnabled);

            type(field("payerAmountField", 0), "4.00");
            compare(field("payerStatus").text, "Payments add up to the total.");
            editor.accept();
            const payers = entries.entryAt(0).payers.map(p => [p.memberId, p.amount]);
            compare(payers, [[0, 400], [2, 300], [1, 300]]);
        }

        // The payer set kept since opening comes back, not the payer picked in between.
        function test_multiplePayersKeepsItsSet(): void {
            openEditor(-1);
            fill("Taxi", "9");
            click(field("payerChip_2"));
            compare(editor.payerId, 2);
            editor.setMultiplePayers(true);
            compare(editor.payerIds, [0]);
            editor.setMultiplePayers(false);
            compare(editor.payerId, 0);
        }

        function test_splitMessages(): void {
            openEditor(-1);
            fill("Tickets", "10.01");
            click(field("segment_unequal"));
            compare(editor.splitMode, "percent");
            type(field("splitValueField", 0), "0");
            type(field("splitValueField", 1), "50");
            type(field("splitValueField", 2), "50");
            const previews = () => editor.splitIds.map((id, i) => field("splitPreview", i).text);
            compare(previews(), ["€0.01", "€5.00", "€5.00"]);

            type(field("splitValueField", 0), "50");
            type(field("splitValueField", 1), "60");
            type(field("splitValueField", 2), "");
            compare(placeholders("splitValueField"), ["", "", "0"]);
            compare(field("splitTotal").text, "Percentages must add up to 100% \u2014 currently 110%.");
            verify(!editor.acceptEnabled);
            // Leaving a field shows the value as stored.
            type(field("splitValueField", 1), "33,6");
            field("splitValueField", 0).forceActiveFocus();
            compare(field("splitValueField", 1).text, "34");

            click(field("segment_price"));
            type(editor.amountField, "10.00");
            editor.toggleSplit(2);
            type(field("splitValueField", 0), "15.00");
            type(field("splitValueField", 1), "0");
            compare(previews(), ["€15.00", "-€5.00"]);
            compare(field("splitTotal").text, "Prices must add up to €10.00 \u2014 currently €15.00.");

            editor.toggleSplit(0);
            editor.toggleSplit(1);
            compare(field("splitNobody").text, "Select at least one person to split between.");
            verify(!editor.acceptEnabled);
        }

        function test_equalSplitSaves(): void {
            openEditor(-1);
            fill("Groceries", "10.00");
            compare(field("equalSummary").text, "3 people \u00B7 €3.33 each");
            editor.accept();
            compare(entries.netBalances().map(row => row.net), [666, -333, -333]);
        }

        function test_everyFieldSaved(): void {
            openEditor(-1);
            fill(" Ferry ", "10.00");
            editor.chooseCurrency("USD");
            compare(editor.rateMicros, 800000);
            compare(field("entryRateField").text, "0.8000");
            compare(field("entryBaseTotal").text, "€8.00");
            type(field("entryRateField"), "abc");
            compare(editor.rateMicros, 800000);
            type(field("entryRateField"), "1,25");
            compare(editor.rateMicros, 1250000);
            click(field("categoryChip_transport"));
            field("entryDue").selectDate(new Date(2026, 4, 3));
            field("entryPaymentDate").selectDate(new Date(2026, 3, 30));
            field("entryRepeat").currentIndex = 2;
            field("entryRepeatEvery").currentIndex = 1;
            field("entryRepeatUntil").selectDate(new Date(2026, 11, 31));
            click(field("payerChip_1"));
            editor.toggleSplit(2);
            editor.accept();

            const saved = entries.entryAt(0);
            compare(saved.title, "Ferry");
            compare(saved.amount, 1000);
            compare(saved.currency, "USD");
            compare(saved.rate, 1250000);
            compare(saved.category, "transport");
            compare(saved.dateIso, "2026-05-03");
            compare(saved.paidIso, "2026-04-30");
            compare(saved.repeat, "monthly");
            compare(saved.repeatEvery, 2);
            compare(saved.repeatUntil, "2026-12-31");
            compare(saved.payerId, 1);
            compare(saved.memberIds, [0, 1]);

            openEditor(0);
            compare(editor.title, "Edit expense");
            compare(editor.amountField.text, "10.00");
            compare(editor.category, "transport");
            compare(field("entryRepeat").currentIndex, 2);
            type(editor.titleField, "Night ferry");
            editor.accept();
            compare(entries.entryAt(0).title, "Night ferry");
            compare(entries.count, 1);
        }

        function test_goneWhileOpen(): void {
            entries.addEntry("Lunch", 1200, 0, [0, 1], "");
            openEditor(0);
            entries.removeEntryById(entries.entryAt(0).id);
            editor.accept();
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "This expense no longer exists \u2014 your changes were not saved");
            tryCompare(editor, "isOpen", false);

            // Adding to a list archived meanwhile writes nothing and says so.
            openEditor(-1);
            fill("Snacks", "3");
            AppManager.budget.archiveListFor(entries);
            editor.accept();
            compare(toastSpy.count, 2);
            compare(toastSpy.signalArguments[1][0], "Couldn't save \u2014 the item changed");
            verify(AppManager.budget.restoreList(listId));
            compare(page.listById(listId).count, 0);
        }

        // A save the list refuses keeps the form open as typed and says so; nothing is written, not even the
        // category into another entry.
        function test_refusedSaveKeepsTheForm_data() {
            return [
                { tag: "an add with no id left", row: -1 },
                { tag: "an edit past 64 bits", row: 0 }
            ];
        }

        function test_refusedSaveKeepsTheForm(data): void {
            if (data.row < 0) {
                verify(entries.restoreEntry({ id: 2147483646, title: "Last", amount: 100, payerId: 0, memberIds: [0] }));
            } else {
                // The list's total is within a few million of the 64-bit limit.
                verify(entries.addEntry("Yacht", 9223372036000000000, 0, [0], "") > 0);
                verify(entries.addEntry("Lunch", 1200, 0, [0, 1], "") > 0);
            }
            const stored = () => {
                const rows = [];
                for (let row = 0; row < entries.count; ++row)
                    rows.push(JSON.stringify(entries.entryAt(row)));
                return rows;
            };
            const before = stored();
            openEditor(data.row);
            fill("Snacks", "9000000");
            click(field("categoryChip_food"));
            editor.accept();
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save this expense.");
            verify(editor.isOpen);
            compare(editor.titleField.text, "Snacks");
            compare(editor.amountField.text, "9000000");
            compare(stored(), before);
        }

        function test_deleteFromEditor(): void {
            entries.addEntry("Lunch", 1200, 0, [0, 1], "");
            entries.addEntry("Coffee", 400, 0, [0, 1], "");
            openEditor(1);
            compare(editor.titleField.text, "Lunch");
            entries.addEntry("Cake", 500, 0, [0, 1], "");
            click(field("entryDelete"));
            tryCompare(toastSpy, "count", 1);
            compare(toastSpy.signalArguments[0][0], "\u201CLunch\u201D removed");
            compare(entries.count, 2);
            compare(entries.rowOfId(page.editEntryId), -1);
        }
    }

    // After a reload Qt 6.4's software renderer now and then crashes drawing the dialog's vector icons again (in
    // QQuickShape), so the reload comes last.
    TestCase {
        name: "BudgetPageEntryEditorReload"
        when: editorTest.completed

        function test_addAfterReload(): void {
            failOnWarning(/.*/);
            editorTest.init();
            editorTest.openEditor(-1);
            editorTest.fill("Museum", "14");
            AppManager.testReload();
            editorTest.editor.accept();
            compare(editorTest.page.listById(editorTest.listId).entryAt(0).title, "Museum");
            compare(toastSpy.count, 0);
            editorTest.cleanup();
        }
    }
}
