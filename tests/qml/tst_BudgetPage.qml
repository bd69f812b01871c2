import QtQuick
import QtTest
import Quillhaven

// The budget page over the real back end: its layout figures and balance words, lists that go while something
// holds them, the overview's search and people card, the history with its Undo bar, the list popups and one
// person's balances. Members You, Alex (1) and Sam (2); rates EUR 1, USD 1.25.
Item {
    id: root

    width: 1000
    height: 800

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: pageComponent

        BudgetPage {
            anchors.fill: parent
            lists: AppManager.budget
            members: AppManager.members
        }
    }

    CardMenuCases {
        id: cardMenus
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: test

        name: "BudgetPage"
        when: windowShown

        property var made: []

        function init(): void {
            failOnWarning(/.*/);
            for (const name of ["Alex", "Sam"]) {
                if (AppManager.members.nameOf(name === "Alex" ? 1 : 2) === "")
                    AppManager.members.addMember(name, "");
            }
            toastSpy.clear();
            made = [];
        }

        function cleanup(): void {
            for (const entries of made) {
                if (AppManager.budget.idFor(entries) >= 0)
                    AppManager.budget.archiveListFor(entries);
            }
            made = [];
            AppManager.budget.sortMode = 0;
            Dialogs.shareAvailable = false;
            AppManager.settings.currency = "EUR";
            AppManager.members.updateMember(0, "You", "");
            styleInputs.reset();
        }

        function list(title: string, memberIds, currency: string): var {
            const entries = AppManager.budget.addList(title, memberIds, currency);
            made.push(entries);
            return entries;
        }

        function makePage(): var {
            const page = createTemporaryObject(pageComponent, root);
            verify(page);
            return page;
        }

        function lastToast(): string {
            return toastSpy.count > 0 ? toastSpy.signalArguments[toastSpy.count - 1][0] : "";
        }

        function test_layout_data() {
            return [
                { tag: "desktop 1000", width: 1000, phone: false, mode: "grid", contentW: 952, columns: 3 },
                { tag: "desktop 663", width: 663, phone: false, mode: "grid", contentW: 615, columns: 1 },
                { tag: "desktop 664", width: 664, phone: false, mode: "grid", contentW: 616, columns: 2 },
                { tag: "desktop 1200", width: 1200, phone: false, mode: "grid", contentW: 1080, columns: 3 },
                { tag: "phone 390", width: 390, phone: true, mode: "grid", contentW: 366, columns: 1 },
                { tag: "phone 700", width: 700, phone: true, mode: "grid", contentW: 676, columns: 2 },
                { tag: "list", width: 1200, phone: false, mode: "list", contentW: 1080, columns: 1 }
            ];
        }

        function test_layout(data): void {
            Style.rootWidth = data.phone ? data.width : 1280;
            const page = makePage();
            page.anchors.fill = undefined;
            page.width = data.width;
            page.viewMode = data.mode;
            compare(page.contentW, data.contentW);
            compare(page.columns, data.columns);
        }

        function test_balanceText_data() {
            return [
                { tag: "settled", id: 1, net: 0, text: "settled" },
                { tag: "you owed", id: 0, net: 1250, text: "are owed €12.50" },
                { tag: "you owe", id: 0, net: -1250, text: "owe €12.50" },
                { tag: "Alex owes", id: 1, net: -1250, text: "owes €12.50" },
                { tag: "Alex owed", id: 1, net: 1250, text: "is owed €12.50" }
            ];
        }

        function test_balanceText(data): void {
            compare(makePage().balanceText(data.id, data.net, "EUR"), data.text);
        }

        function test_payerSummary_data() {
            return [
                { tag: "one of two paid", payers: [{ memberId: 1, amount: 2000 }, { memberId: 2, amount: 0 }], payerId: 1,
                  text: "Alex €20.00" },
                { tag: "two paid", payers: [{ memberId: 1, amount: 1500 }, { memberId: 2, amount: 500 }], payerId: 1,
                  text: "Alex €15.00 + Sam €5.00" },
                { tag: "payer alone", payers: [], payerId: 2, text: "Sam" },
                { tag: "nobody", payers: [], payerId: -1, text: "" }
            ];
        }

        function test_payerSummary(data): void {
            compare(makePage().payerSummary({ payers: data.payers, payerId: data.payerId, currency: "EUR" }), data.text);
        }

        // The open list archived from elsewhere returns to the overview; nothing typed is lost, so no toast.
        function test_openListArchivedElsewhere(): void {
            const entries = list("Away", [0, 1], "EUR");
            const page = makePage();
            page.openList(entries);
            verify(page.detailOpen);
            verify(AppManager.budget.archiveListFor(entries));
            verify(!page.detailOpen);
            compare(toastSpy.count, 0);
        }

        function test_historyOfAListArchivedElsewhere(): void {
            const entries = list("Away", [0, 1], "EUR");
            const page = makePage();
            page.openHistory(entries);
            verify(page.historyOpen);
            verify(AppManager.budget.archiveListFor(entries));
            verify(!page.historyOpen);
        }

        // A rename and new members that come with a sync reach the open list's header, the balance panel's order
        // and settle-up's people; the popups are not shown (see tst_BudgetPageEntryEditor on drawing after a reload).
        function test_openListFollowsAReload(): void {
            const entries = list("Trip", [0, 1], "EUR");
            const id = AppManager.budget.idFor(entries);
            const page = makePage();
            page.openList(entries);
            AppManager.budget.setTitleFor(entries, "Coast trip");
            AppManager.budget.setMembersFor(entries, [2, 0]);
            AppManager.testReload();
            const open = AppManager.budget.entriesForId(id);
            made.push(open);
            compare(page.openListModel, open);
            compare(findChild(page.detail, "detailTitle").text, "Coast trip");
            compare(findChild(page.detail, "memberNames").text, "Sam, You");
            const panel = findChild(page.entryPopups("balancePopup").dlg.contentItem, "balancePanel");
            compare(panel.nets.map(row => row.memberId), [2, 0]);
            compare(page.entryPopups("settlePopup").settleOtherPeople(), [{ id: 2, name: "Sam" }]);
        }

        function test_renameOfAListThatWent(): void {
            const entries = list("Kept", [0], "EUR");
            const id = AppManager.budget.idFor(entries);
            const page = makePage();
            page.startRename(entries, "Kept");
            tryVerify(() => page.renamePopup.isOpen);
            findChild(page.renamePopup.dlg.contentItem, "renameField").text = "Changed";
            verify(AppManager.budget.archiveListFor(entries));
            page.renamePopup.accept();
            compare(lastToast(), "Couldn't save \u2014 the item changed");
            verify(AppManager.budget.restoreList(id));
            compare(AppManager.budget.titleFor(AppManager.budget.entriesForId(id)), "Kept");
        }

        // Undo of a removed expense after its list was archived, and an archive's Undo pressed twice.
        function test_undoAfterTheListWent(): void {
            const entries = list("Trip", [0, 1], "EUR");
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            const page = makePage();
            page.deleteEntry(entries, 0, "");
            compare(lastToast(), "\u201CDinner\u201D removed");
            const undoEntry = toastSpy.signalArguments[toastSpy.count - 1][2];
            page.archiveList(entries, "Trip");
            compare(lastToast(), "\u201CTrip\u201D archived");
            const undoArchive = toastSpy.signalArguments[toastSpy.count - 1][2];
            undoEntry();
            compare(lastToast(), "Couldn't undo \u2014 the item changed");
            undoArchive();
            verify(AppManager.budget.idFor(entries) >= 0);
            toastSpy.clear();
            undoArchive();
            compare(lastToast(), "Couldn't undo \u2014 the item changed");
        }

        // An Undo that the list refuses (the entry came back meanwhile) says so in both Undos.
        function test_refusedUndo(): void {
            const entries = list("Trip", [0, 1], "EUR");
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            const page = makePage();
            page.deleteEntry(entries, 0, "");
            const undoEntry = toastSpy.signalArguments[toastSpy.count - 1][2];
            undoEntry();
            compare(entries.count, 1);
            toastSpy.clear();
            undoEntry();
            compare(lastToast(), "Couldn't undo \u2014 the item changed");
            compare(entries.count, 1);

            page.openHistory(entries);
            page.deleteHistoryItem(0);
            verify(entries.restoreEntry(page.historyUndo));
            toastSpy.clear();
            page.undoHistoryDelete();
            compare(lastToast(), "Couldn't undo \u2014 the item changed");
            compare(entries.count, 1);
            verify(!page.historyUndoVisible);
        }

        function test_searchWithoutMatch(): void {
            const entries = list("Groceries", [0, 1], "EUR");
            entries.addEntry("Milk", 1000, 1, [0, 1], "");
            const page = makePage();
            const search = findChild(page, "searchBar");
            search.text = "zzz";
            const noMatch = findChild(page, "budgetNoMatch");
            tryVerify(() => noMatch.visible);
            compare(findChild(noMatch, "noMatchMessage").text, "Nothing matches \u201Czzz\u201D");
            const card = findChild(page, "peopleCard");
            verify(card.visible);
            verify(noMatch.mapToItem(page, 0, 0).y + noMatch.height <= card.mapToItem(page, 0, 0).y);
            search.text = "groc";
            tryVerify(() => !noMatch.visible);
        }

        function test_sortByName(): void {
            list("B", [0], "EUR");
            const page = makePage();
            const combo = findChild(page, "sortCombo");
            combo.activated(1);
            compare(AppManager.budget.sortMode, 1);
            combo.activated(0);
            compare(AppManager.budget.sortMode, 0);
        }

        // Alex is owed €12.00 in a EUR list and owes $5.00 in a USD list.
        // `apart`: the dollar list is edited a few milliseconds later, so it is the more recent of the two.
        function alexInTwoCurrencies(apart: bool): void {
            list("Euro trip", [0, 1], "EUR").addEntry("Hotel", 2400, 1, [0, 1], "");
            if (apart)
                wait(5);
            list("Dollar trip", [0, 1], "USD").addEntry("Taxi", 1000, 0, [0, 1], "");
        }

        function alexRows(card): var {
            const rows = [];
            for (let i = 0; i < card.rows.length; ++i) {
                const row = findChild(card, "personRow_" + i);
                if (row.title === "Alex")
                    rows.push(row.balance + " / " + row.subtitle);
            }
            return rows;
        }

        // A row per person and currency, following edits made while the page shows.
        function test_peopleCardHasARowPerCurrency(): void {
            alexInTwoCurrencies(false);
            const page = makePage();
            const card = findChild(page, "peopleCard");
            tryVerify(() => card.visible);
            compare(alexRows(card), ["is owed €12.00 / in 1 budget", "owes $5.00 / in 1 budget"]);
            list("Snacks", [0, 1], "EUR").addEntry("Crisps", 200, 1, [0, 1], "");
            compare(alexRows(card), ["is owed €13.00 / in 2 budgets", "owes $5.00 / in 1 budget"]);
        }

        // The user's row says "You" beside its second-person words, whatever the account's name.
        function test_peopleCardUserReadsYou(): void {
            verify(AppManager.members.updateMember(0, "Walker", ""));
            list("Lunch", [0, 1], "EUR").addEntry("Soup", 1000, 0, [0, 1], "");
            const page = makePage();
            const card = findChild(page, "peopleCard");
            tryVerify(() => card.visible);
            const rows = [];
            for (let i = 0; i < card.rows.length; ++i) {
                const row = findChild(card, "personRow_" + i);
                rows.push(row.title + " " + row.balance);
            }
            verify(rows.indexOf("You are owed \u20AC5.00") >= 0, rows.join("; "));
        }

        // Far below the cards, the people card makes its rows only once scrolled near, and then shows them.
        function test_peopleCardBelowManyCards(): void {
            for (let i = 0; i < 24; ++i)
                list("List " + i, [0, 1], "EUR").addEntry("Lunch", 1000, 1, [0, 1], "");
            const page = makePage();
            const card = findChild(page, "peopleCard");
            const flow = findChild(page, "flow");
            waitForRendering(page);
            compare(card.rows.length, 0);
            verify(!card.visible);
            flow.contentY = flow.originY + flow.contentHeight - flow.height;
            tryVerify(() => card.visible);
            verify(alexRows(card).length > 0);
            verify(flow.contentHeight + flow.bottomMargin > card.y - flow.originY + card.height);
        }

        function test_historyEmptyTexts_data() {
            return [
                { tag: "nothing", by: -1, filter: "all", text: "Nothing has been added yet." },
                { tag: "only others, by me", by: 1, filter: "me", text: "You haven\u2019t added anything here yet." },
                { tag: "only mine, by others", by: 0, filter: "others", text: "No one else has added anything here yet." }
            ];
        }

        function test_historyEmptyTexts(data): void {
            const entries = list("Quiet", [0, 1], "EUR");
            if (data.by >= 0) {
                verify(entries.restoreEntry({ title: "Bread", amount: 300, payerId: data.by, memberIds: [0, 1],
                                              createdAt: Date.now(), createdBy: data.by }));
            }
            const page = makePage();
            page.openHistory(entries);
            page.historyFilter = data.filter;
            compare(findChild(page, "historyEmpty").text, data.text);
            verify(findChild(page, "historyEmptyCard").visible);
        }

        function test_historyTexts(): void {
            const entries = list("Flat", [0, 1], "EUR");
            verify(entries.restoreEntry({ title: "Old lamp", amount: 900, payerId: 1, memberIds: [0, 1], createdAt: 0,
                                          createdBy: 1 }));
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            verify(entries.addSettlement(1, 0, 1000, ""));
            const page = makePage();
            page.openHistory(entries);
            const rows = page.historyRows;
            compare(rows.count, 3);
            const text = (row, role) => rows.data(rows.index(row, 0), role);
            compare(text(0, BudgetHistoryRows.HeadlineRole), "You recorded a payment");
            verify(text(0, BudgetHistoryRows.DetailRole).startsWith("Alex \u2192 You \u00B7 "),
                   text(0, BudgetHistoryRows.DetailRole));
            compare(text(0, BudgetHistoryRows.AmountTextRole), "\u20AC10.00");
            compare(text(2, BudgetHistoryRows.HeadlineRole), "Alex added \u201COld lamp\u201D");
            compare(text(2, BudgetHistoryRows.DetailRole), "paid by Alex");
            compare(text(2, BudgetHistoryRows.DeleteNameRole), "Delete this entry: Alex added \u201COld lamp\u201D, paid by Alex");
            page.closeHistory();
            page.openHistory(null);
            verify(text(0, BudgetHistoryRows.DetailRole).startsWith("Flat \u00B7 "));
            // The row shows them as they are.
            const firstRow = () => Array.from(findChild(page, "historyList").contentItem.children).find(
                                       row => row.objectName === "historyRow" && row.visible && row.index === 0);
            tryVerify(() => firstRow() !== undefined);
            compare(findChild(firstRow(), "historyHeadline").text, text(0, BudgetHistoryRows.HeadlineRole));
            compare(findChild(firstRow(), "historyDetail").text, text(0, BudgetHistoryRows.DetailRole));
            compare(findChild(firstRow(), "historyAmount").text, text(0, BudgetHistoryRows.AmountTextRole));
            compare(findChild(firstRow(), "historyDelete").Accessible.name, text(0, BudgetHistoryRows.DeleteNameRole));
            // A deletion brings the next entry into the first row.
            const second = text(1, BudgetHistoryRows.HeadlineRole);
            page.deleteHistoryItem(0);
            tryVerify(() => firstRow() !== undefined && findChild(firstRow(), "historyHeadline").text === second);
        }

        function test_historyUndoBar_data() {
            return [{ tag: "timer", close: false }, { tag: "closing", close: true }];
        }

        // The bar names the last deletion; a second one replaces it and starts the 8 s again; the timer or leaving
        // ends the offer and the deletions stay.
        function test_historyUndoBar(data): void {
            const entries = list("Trip", [0, 1], "EUR");
            entries.addEntry("Dinner", 3000, 0, [0, 1], "");
            entries.addEntry("Taxi", 1200, 0, [0, 1], "");
            const page = makePage();
            page.openHistory(entries);
            const bar = findChild(page, "historyUndoText");
            page.deleteHistoryItem(1);
            compare(bar.text, "\u201CDinner\u201D deleted");
            verify(page.historyUndoTimer.running);
            verify(findChild(page, "historyUndoBar").visible);
            page.deleteHistoryItem(0);
            compare(bar.text, "\u201CTaxi\u201D deleted");
            compare(page.historyRows.count, 0);
            if (data.close)
                page.closeHistory();
            else
                page.historyUndoTimer.triggered();
            verify(!page.historyUndoVisible);
            verify(!page.historyUndoTimer.running);
            compare(entries.count, 0);
        }

        function test_newBudgetCurrencyOutsideTheList(): void {
            AppManager.settings.currency = "XYZ";
            const page = makePage();
            page.openNewList();
            const combo = findChild(page.newListPopup.dlg.contentItem, "newListCurrency");
            compare(combo.currentIndex, 0);
            compare(combo.displayText, "AED");
            AppManager.settings.currency = "USD";
            page.newListPopup.close();
            page.openNewList();
            compare(combo.displayText, "USD");
            page.newListPopup.close();
        }

        function test_membersPopupWarnsOfOpenBalances_data() {
            return [
                { tag: "one", chosen: [0, 1],
                  text: "Sam still has an open balance here. They stay in balances and Settle up until it is settled." },
                { tag: "two", chosen: [0],
                  text: "Alex and Sam still have open balances here. They stay in balances and Settle up until these are settled." }
            ];
        }

        function test_membersPopupWarnsOfOpenBalances(data): void {
            const entries = list("Shared", [0, 1, 2], "EUR");
            entries.addEntry("Dinner", 3000, 0, [0, 1, 2], "");
            const page = makePage();
            page.openList(entries);
            page.detail.membersRequested();
            tryVerify(() => page.membersPopup.isOpen);
            const picker = findChild(page.membersPopup.dlg.contentItem, "memberPicker");
            const warning = findChild(page.membersPopup.dlg.contentItem, "owingWarning");
            verify(!warning.visible);
            picker.selectedIds = data.chosen;
            verify(warning.visible);
            compare(warning.text, data.text);
            page.membersPopup.accept();
            compare(page.openMemberIds, data.chosen);
        }

        function test_blankRenameStoresNothing(): void {
            const entries = list("Trip", [0], "EUR");
            const page = makePage();
            page.openList(entries);
            page.startRename(entries, "Trip");
            findChild(page.renamePopup.dlg.contentItem, "renameField").text = "   ";
            page.renamePopup.accept();
            compare(AppManager.budget.titleFor(entries), "");
            compare(page.openListTitle, "");
        }

        // The cards' menus act on the list they were opened on, whatever the grid shows in their place by then.
        function test_cardMenuKeepsItsList_data() {
            return cardMenus.rows;
        }

        function test_cardMenuKeepsItsList(data): void {
            const lists = AppManager.budget;
            const first = list("Menu 2", [0], "EUR");
            const second = list("Menu 3", [0], "EUR");
            lists.sortMode = 1;
            const page = makePage();
            const flow = findChild(page, "flow");
            const cards = () => {
                const found = [];
                const rows = flow.contentItem.children;
                for (let i = 0; i < rows.length; ++i) {
                    for (let j = 0; j < rows[i].children.length; ++j) {
                        if (rows[i].children[j].objectName.startsWith("budgetCard_"))
                            found.push(rows[i].children[j]);
                    }
                }
                return found;
            };
            tryVerify(() => cards().length >= 2);
            cardMenus.check(test, data, {
                table: "budget_lists",
                id: lists.idFor(first),
                entries: { edit: "menuRename", share: "menuShare", archive: "menuArchive" },
                card: title => cards().find(card => card.displayTitle === title) ?? null,
                shown: card => card.displayTitle,
                renameSecond: title => lists.setTitleFor(second, title),
                archiveFirst: () => lists.archiveListFor(first),
                editPopup: () => page.renamePopup,
                editField: () => findChild(page.renamePopup.dlg.contentItem, "renameField"),
                titles: () => [first, second].map(entries => lists.idFor(entries) >= 0 ? lists.titleFor(entries) : null)
            });
        }

        function test_personTotals_data() {
            return [
                { tag: "one currency", twoCurrencies: false, text: "€9.50" },
                { tag: "two currencies", twoCurrencies: true, text: "€12.00 \u00B7 -$5.00" }
            ];
        }

        function test_personTotals(data): void {
            if (data.twoCurrencies) {
                // The totals read by currency code, however recently each list was edited.
                alexInTwoCurrencies(true);
            } else {
                list("A", [0, 1], "EUR").addEntry("Hotel", 2500, 1, [0, 1], "");
                list("B", [0, 1], "EUR").addEntry("Taxi", 600, 0, [0, 1], "");
            }
            const page = makePage();
            page.openPersonBalance(1);
            tryVerify(() => page.personBalancePopup.isOpen);
            compare(page.personBalancePopup.totalText, data.text);
            compare(page.personBalancePopup.subtitle, "Balance across budgets: " + data.text);
        }

        function test_personInNoBudget(): void {
            const page = makePage();
            page.openPersonBalance(2);
            tryVerify(() => page.personBalancePopup.isOpen);
            compare(page.personBalancePopup.totalText, "settled");
            verify(findChild(page.personBalancePopup.dlg.contentItem, "personNoBudget").visible);
            compare(findChild(page.personBalancePopup.dlg.contentItem, "personTotal").color, Style.textPrimary);
        }

        function test_personRowOpensItsList(): void {
            const entries = list("Euro trip", [0, 1], "EUR");
            entries.addEntry("Hotel", 2400, 1, [0, 1], "");
            const page = makePage();
            page.openPersonBalance(1);
            tryVerify(() => page.personBalancePopup.isOpen);
            const row = findChild(page.personBalancePopup.dlg.contentItem, "budgetBalanceRow_0");
            row.clicked();
            tryVerify(() => !page.personBalancePopup.isOpen);
            compare(page.openListModel, entries);
        }

        // A row whose list went while the popup showed it closes the popup, opens nothing and says so.
        function test_personRowOfAListThatWent(): void {
            const entries = list("Euro trip", [0, 1], "EUR");
            entries.addEntry("Hotel", 2400, 1, [0, 1], "");
            const page = makePage();
            page.openPersonBalance(1);
            tryVerify(() => page.personBalancePopup.isOpen);
            const row = findChild(page.personBalancePopup.dlg.contentItem, "budgetBalanceRow_0");
            verify(AppManager.budget.archiveListFor(entries));
            row.clicked();
            tryVerify(() => !page.personBalancePopup.isOpen);
            compare(lastToast(), "Couldn't save \u2014 the item changed");
            verify(!page.detailOpen);
        }
    }
}
