import QtQuick
import QtTest
import Quillhaven
import QuillhavenTest

// The list detail over a real list: its counters, the simplify switch, the Share menu and its note, the Upcoming
// rows, and a long list made as it scrolls.
Item {
    id: root

    width: 1000
    height: 800

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: detailComponent

        BudgetListDetail {
            anchors.fill: parent
            members: AppManager.members
        }
    }

    SignalSpy {
        id: simplifySpy

        signalName: "simplifyDebtsRequested"
    }

    SignalSpy {
        id: confirmSpy

        target: Dialogs
        signalName: "confirmRequested"
    }

    SignalSpy {
        id: editSpy

        signalName: "editEntryRequested"
    }

    SignalSpy {
        id: noteTimerSpy

        signalName: "runningChanged"
    }

    TestCase {
        name: "BudgetListDetail"
        when: windowShown

        property var entries: null
        property var createdSpaces: []

        function init(): void {
            failOnWarning(/.*/);
            simplifySpy.clear();
            confirmSpy.clear();
            entries = AppManager.budget.addList("Detail test", [0, 1], "EUR");
        }

        function cleanup(): void {
            AppManager.budget.archiveListFor(entries);
            entries = null;
            for (const id of createdSpaces)
                AppManager.spaces.archiveSpace(id);
            createdSpaces = [];
            styleInputs.reset();
        }

        function makeDetail() {
            const detail = createTemporaryObject(detailComponent, root, { entries: entries, memberIds: [0, 1] });
            verify(detail);
            return detail;
        }

        function iso(days: int): string {
            const now = new Date();
            return Qt.formatDate(new Date(now.getFullYear(), now.getMonth(), now.getDate() + days), "yyyy-MM-dd");
        }

        // Opens the Share menu and presses one of its entries.
        function share(detail, entryName: string): void {
            const header = detail.fixedHeader;
            mouseClick(findChild(header, "shareButton"));
            tryVerify(() => header.shareMenu !== null && header.shareMenu.opened);
            mouseClick(findChild(header.shareMenu, entryName));
            tryVerify(() => !header.shareMenu.visible);
        }

        function test_counters(): void {
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            const detail = makeDetail();
            compare(findChild(detail, "owedTile").value, "€15.00");
            compare(findChild(detail, "owedTile").hint, "coming back to you");
            compare(findChild(detail, "oweTile").value, "€0.00");
            compare(findChild(detail, "oweTile").hint, "nothing to pay");
            compare(findChild(detail, "detailCount").text, "1 entry");
        }

        // Debts in two currencies are converted for the counters, so both say they are approximate.
        function test_twoCurrenciesAreApproximate(): void {
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            entries.addEntry("Taxi", 2000, 1, [0, 1], "", false, "equal", [], "", [], "USD", 800000);
            const detail = makeDetail();
            verify(findChild(detail, "oweTile").value.startsWith("\u2248 "), findChild(detail, "oweTile").value);
            verify(findChild(detail, "owedTile").value.startsWith("\u2248 "), findChild(detail, "owedTile").value);
        }

        // Clearing asks first with the count of payments; only the confirmation clears them.
        function test_clearSettlementsAsksFirst_data() {
            return [{ tag: "cancelled", accept: false, left: 1 }, { tag: "accepted", accept: true, left: 0 }];
        }

        function test_clearSettlementsAsksFirst(data): void {
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            entries.addSettlement(1, 0, 1500, "", "EUR", 1000000);
            compare(entries.settlementCount, 1);
            const detail = makeDetail();
            detail.clearSettlements();
            compare(confirmSpy.count, 1);
            compare(confirmSpy.signalArguments[0][1],
                    "The recorded payment is removed, so the balances go back to what is still owed.");
            if (data.accept)
                confirmSpy.signalArguments[0][3]();
            compare(entries.settlementCount, data.left);
        }

        function test_paidBackAtAnotherRateIsSettled(): void {
            entries.addEntry("Hotel", 10000, 0, [0, 1], "", false, "equal", [], "", [], "USD", 900000);
            entries.addSettlement(1, 0, 5000, "", "USD", 920000);
            const detail = makeDetail();
            compare(findChild(detail, "oweTile").value, "€0.00");
            compare(findChild(detail, "owedTile").value, "€0.00");
        }

        function test_simplifySwitch(): void {
            const detail = makeDetail();
            simplifySpy.target = detail;
            detail.askSimplify(true);
            verify(detail.simplifyPopup);
            tryVerify(() => detail.simplifyPopup.isOpen);
            compare(simplifySpy.count, 0);
            detail.simplifyPopup.close();
            tryVerify(() => !detail.simplifyPopup.isOpen);
            compare(simplifySpy.count, 0);
            detail.askSimplify(true);
            detail.simplifyPopup.accept();
            compare(simplifySpy.count, 1);
            compare(simplifySpy.signalArguments[0][0], true);
            detail.askSimplify(false);
            compare(simplifySpy.count, 2);
            compare(simplifySpy.signalArguments[1][0], false);
        }

        // A note lasts six seconds from when it first showed: the same note again keeps that time (a restart stops
        // and starts the timer), another note starts it anew.
        function test_sameNoteKeepsItsTimer(): void {
            const detail = makeDetail();
            const timer = findChild(detail, "shareNoteTimer");
            noteTimerSpy.target = timer;
            noteTimerSpy.clear();
            share(detail, "shareMenuCopy");
            compare(findChild(detail, "shareNote").text, "Summary copied \u2014 paste it into any chat.");
            verify(timer.running);
            compare(noteTimerSpy.count, 1);
            share(detail, "shareMenuCopy");
            compare(noteTimerSpy.count, 1);
            share(detail, "shareMenuCsv");
            verify(detail.shareNote.startsWith("Saved to "), detail.shareNote);
            compare(noteTimerSpy.count, 3);
            timer.triggered();
            verify(!findChild(detail, "shareNote").visible);
        }

        function test_spacesEntryCountsTheLinkingSpaces(): void {
            const detail = makeDetail();
            detail.fixedHeader.openShareMenu();
            const entry = findChild(detail.fixedHeader.shareMenu, "shareMenuSpaces");
            compare(entry.text, "\u{1F9E9}  Add to a space\u2026");
            const content = "budget:" + AppManager.budget.idFor(entries);
            for (const name of ["Home", "Trip"]) {
                const spaceId = AppManager.spaces.addSpace(name, "\u{1F3E0}", "", []);
                createdSpaces = createdSpaces.concat([spaceId]);
                verify(AppManager.spaces.linkToSpace(spaceId, "budget", "Detail test", content));
            }
            compare(entry.text, "\u{1F9E9}  Spaces (in 2)\u2026");
            detail.fixedHeader.shareMenu.close();
        }

        // The export names the file it wrote; a file that cannot be written gives the failure note.
        function test_exportCsvNote(): void {
            AppManager.budget.setTitleFor(entries, "CSV test");
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            const detail = makeDetail();
            share(detail, "shareMenuCsv");
            const note = findChild(detail, "shareNote");
            verify(note.visible);
            verify(note.text.startsWith("Saved to /"), note.text);
            const path = note.text.slice("Saved to ".length);
            verify(path.endsWith("/CSV test - " + iso(0) + ".csv"), path);
            verify(TestFiles.putFolderAt(path));
            share(detail, "shareMenuCsv");
            compare(note.text, "Couldn\u2019t write the CSV file.");
            verify(note.visible);
        }

        // A recurring entry shows its next date, with its rhythm when it repeats less often than every week.
        function test_upcomingSchedule_data() {
            return [{ tag: "every 3 weeks", every: 3, text: "Tomorrow \u00B7 Every 3 weeks" },
                    { tag: "every week", every: 1, text: "Tomorrow" }];
        }

        function test_upcomingSchedule(data): void {
            entries.addEntry("Internet", 4599, 0, [0, 1], "", false, "equal", [], iso(1 - 7 * data.every), [], "", 0,
                             "weekly", data.every, "");
            const detail = makeDetail();
            tryVerify(() => detail.scroller.itemAtIndex(0) !== null);
            const upcoming = detail.scroller.itemAtIndex(0);
            compare(upcoming.section, "upcoming");
            compare(findChild(upcoming, "upTitle").text, "Internet");
            compare(findChild(upcoming, "upSchedule").text, data.text);
            compare(findChild(detail, "upcomingPill").text, "1");
        }

        // The body makes the rows that show, not one per entry.
        function test_longListMakesFewRows(): void {
            for (let i = 0; i < 800; ++i)
                entries.addEntry("Entry " + i, 100 + i, 0, [0, 1], "");
            const detail = makeDetail();
            tryVerify(() => findChild(detail, "entryRow_0") !== null);
            let made = 0;
            const count = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (String(child.objectName).startsWith("entryRow_"))
                        ++made;
                    count(child);
                }
            };
            count(detail.scroller.contentItem);
            verify(made > 0);
            verify(made < 40, "rows made: " + made);
        }

        // A new first expense takes the Expenses card's top; the row that had it gives its room back at once.
        function test_addedRowTakesTheSectionHeading(): void {
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            const detail = makeDetail();
            tryVerify(() => findChild(detail, "entryRow_0") !== null);
            entries.addEntry("Taxi", 1000, 0, [0, 1], "");
            tryVerify(() => findChild(detail, "entryRow_1") !== null && findChild(detail, "entryRow_0") !== null);
            const first = findChild(detail, "entryRow_0");
            const second = findChild(detail, "entryRow_1");
            compare(first.title, "Taxi");
            const firstBottom = first.mapToItem(detail, 0, first.height).y;
            compare(second.mapToItem(detail, 0, 0).y, firstBottom);
        }

        function test_settlementEditPassesItsModelRow(): void {
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            entries.addSettlement(1, 0, 500, "Payment");
            entries.addEntry("Taxi", 1000, 0, [0, 1], "");
            const detail = makeDetail();
            editSpy.clear();
            editSpy.target = detail;
            detail.settledOpen = true;
            tryVerify(() => findChild(detail, "entryRow_1_payment") !== null);
            const row = findChild(detail, "entryRow_1_payment");
            mouseClick(findChild(row, "entryMore"));
            tryVerify(() => detail.entryMenu && detail.entryMenu.opened);
            mouseClick(findChild(detail.entryMenu, "entryMenuEdit"));
            compare(editSpy.count, 1);
            compare(editSpy.signalArguments[0][0], 1);
        }
    }
}
