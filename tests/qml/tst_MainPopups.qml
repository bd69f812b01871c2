import QtQuick
import QtTest
import Quillhaven

// The window's answers to the pages' requests, against the real back end in a fresh home and guest session;
// popups that other parts provide are doubles with their interface.
Item {
    id: root

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: mainComponent

        Main {}
    }

    Component {
        id: popupDouble

        QtObject {
            property bool isOpen: false
            property var calls: []
            property var expenses: null
            property var includedIds: []
            property int editRow: -2
            property int spaceId: -2

            function open(): void {
                isOpen = true;
                calls = calls.concat([["open"]]);
            }

            function openFor(a, b, c): void {
                calls = calls.concat([["openFor", a, b, c]]);
            }
        }
    }

    TestCase {
        id: test

        // A machine running the whole suite at once builds a window, a page or a preview late: the waits end
        // as soon as what they wait for is there.
        readonly property int loadMs: 15000

        name: "MainPopups"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            AppManager.settings.guestMode = false;
        }

        function cleanup(): void {
            styleInputs.reset();
            AppManager.settings.shareUsageStats = false;
        }

        function named(win, name: string) {
            return findChild(win.contentItem, name);
        }

        function guestWindow(width: int) {
            const win = createTemporaryObject(mainComponent, root, { width: width, height: 820 });
            verify(win);
            win.signIn("guest");
            tryVerify(() => test.named(win, width < 768 ? "mobileTopBar" : "sidebar") !== null, test.loadMs);
            tryVerify(() => !test.named(win, "layoutLoading").visible, test.loadMs);
            return win;
        }

        function test_twoConfirmsBackToBack(): void {
            const win = test.guestWindow(1280);
            const ran = [];
            Dialogs.confirm("Delete list?", "First", "Delete list", () => ran.push("first"));
            Dialogs.confirm("Delete note?", "Second", "", () => ran.push("second"));
            const popup = win.confirmPopup;
            tryVerify(() => popup.isOpen);
            compare(popup.title, "Delete note?");
            compare(popup.message, "Second");
            compare(popup.acceptText, "Delete");
            compare(popup.stackZ, 0);
            popup.accept();
            compare(ran, ["second"]);
            tryVerify(() => !popup.isOpen);
            compare(popup.confirmCallback, null);
        }

        // Replaces the layout and waits until the new one is whole.
        function rebuild(win, change): void {
            const before = win.layoutItem;
            change();
            tryVerify(() => win.layoutItem !== null && win.layoutItem !== before, test.loadMs);
            tryVerify(() => !test.named(win, "layoutLoading").visible, test.loadMs);
        }

        function openPage(win, page: string) {
            if (page === "archive")
                win.openSubPage(page);
            else
                win.selectPage(page);
            tryVerify(() => test.named(win, "page_" + page) !== null, test.loadMs);
            return test.named(win, "page_" + page);
        }

        function isoInDays(days: int): string {
            const now = new Date();
            return Qt.formatDate(new Date(now.getFullYear(), now.getMonth(), now.getDate() + days), "yyyy-MM-dd");
        }

        // Each row asks its question on a page of the desktop layout and returns what checks the answer.
        function test_confirmSurvivesARebuild_data() {
            return [
                { tag: "Remove day", ask: win => {
                    const trips = AppManager.trips;
                    const it = trips.addTrip("Rebuilt", "", test.isoInDays(10), test.isoInDays(12));
                    it.addItem(3, "", "activity", "Museum");
                    const id = trips.idFor(it);
                    test.openPage(win, "trips").openTrip(it);
                    test.named(win, "page_trips").removeLastDay();
                    return () => {
                        compare(trips.itineraryForId(id).count, 0);
                        compare(trips.dayCountFor(trips.itineraryForId(id)), 2);
                    };
                } },
                { tag: "Clear settlements", ask: win => {
                    const budget = AppManager.budget;
                    const entries = budget.addList("Rebuilt", [0], "EUR");
                    entries.addEntry("Dinner", 3000, 0, [0], "");
                    verify(entries.addSettlement(1, 0, 1500, "", "EUR", 1000000));
                    const id = budget.idFor(entries);
                    const page = test.openPage(win, "budget");
                    page.openList(entries);
                    tryVerify(() => findChild(page, "budgetDetail") !== null);
                    findChild(page, "budgetDetail").clearSettlements();
                    return () => compare(budget.entriesForId(id).settlementCount, 0);
                } },
                { tag: "Remove a person", ask: win => {
                    const members = AppManager.members;
                    let id = -1;
                    test.rebuild(win, () => { id = members.addMember("Zed Rebuilt", "#0EA5E9"); });
                    const count = members.count;
                    test.openPage(win, "settings").removePerson(id);
                    return () => compare(members.count, count - 1);
                } },
                { tag: "Delete forever from the archive", ask: win => {
                    const trips = AppManager.trips;
                    const it = trips.addTrip("Old trip", "", "", "");
                    const id = trips.idFor(it);
                    verify(trips.archiveTripFor(it));
                    test.openPage(win, "archive").deleteForever(1, id, "Old trip");
                    return () => verify(!trips.archivedItems.some(item => item.id === id));
                } },
                { tag: "Unlink from space", ask: win => {
                    const spaces = AppManager.spaces;
                    const spaceId = spaces.addSpace("Rebuilt space", "\u{1F3E0}", "", [0], "EUR");
                    const noteId = AppManager.notes.addNote("Linked", "text");
                    verify(spaces.linkToSpace(spaceId, "note", "Linked", "note:" + noteId));
                    win.selectSpace(spaceId);
                    tryVerify(() => test.named(win, "blockRow_0") !== null, test.loadMs);
                    test.named(win, "blockRow_0").confirmRemove();
                    return () => compare(spaces.blocksOf(spaceId).count, 0);
                } },
                // Last: the backup replaces the people and the notes.
                { tag: "Restore", ask: win => {
                    const flow = test.openPage(win, "settings").makeImportPopup();
                    flow.chooseFile(Qt.resolvedUrl("data/backup-people.json"));
                    tryVerify(() => flow.previewPopup.isOpen, test.loadMs);
                    flow.previewPopup.accept();
                    // The restore runs in steps, each after a frame; a toast tells its progress, then its outcome.
                    return () => {
                        tryVerify(() => win.toast.message.startsWith("Backup restored. "), test.loadMs, win.toast.message);
                        compare(AppManager.members.nameOf(1), "Robin Restored");
                        verify(win.toast.message.startsWith("Backup restored. Your previous data was saved to "),
                               win.toast.message);
                    };
                } }
            ];
        }

        // The window rebuilds every page when it crosses 768 px: a question asked on a page, or in one of its
        // popups, still does what it asked once that page is gone.
        function test_confirmSurvivesARebuild(data): void {
            const win = test.guestWindow(1000);
            const check = data.ask(win);
            const popup = win.confirmPopup;
            tryVerify(() => popup.isOpen);
            test.rebuild(win, () => { win.width = 700; });
            verify(test.named(win, "mobileTopBar") !== null);
            verify(popup.isOpen);
            popup.accept();
            tryVerify(() => !popup.isOpen);
            check();
        }

        function test_confirmWithoutCallbackAndDismissed(): void {
            const win = test.guestWindow(1280);
            const popup = win.confirmPopup;
            Dialogs.confirm("Remove?", "Nothing to run", "Remove", null);
            tryVerify(() => popup.isOpen);
            popup.accept();
            tryVerify(() => !popup.isOpen);
            let ran = false;
            Dialogs.confirm("Remove?", "Cancelled", "Remove", () => { ran = true; });
            tryVerify(() => popup.isOpen);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !popup.isOpen);
            compare(popup.confirmCallback, null);
            verify(!ran);
        }

        // Only a request made on the lock screen goes above it; the lock hides the toast and drops its Undo.
        function test_lockedWindow(): void {
            const win = test.guestWindow(1280);
            let undone = false;
            Dialogs.toast("Task archived", "Undo", () => { undone = true; });
            tryVerify(() => win.toast.shown);
            win.locked = true;
            verify(!win.toast.visible);
            win.toast.runAction();
            verify(!undone);
            Dialogs.confirm("Reset the app?", "Everything goes", "Reset", null);
            compare(win.confirmPopup.stackZ, 2000);
            win.confirmPopup.close();
            win.locked = false;
        }

        function test_toastClearsTheBottomNav_data() {
            return [
                { tag: "phone", width: 390, offset: 64 },
                { tag: "desktop", width: 1280, offset: 0 }
            ];
        }

        function test_toastClearsTheBottomNav(data): void {
            const win = test.guestWindow(data.width);
            Dialogs.toast("Saved");
            compare(win.toast.bottomOffset, data.offset);
            const nav = test.named(win, "bottomNav");
            if (nav)
                verify(win.toast.mapToItem(null, 0, win.toast.height).y <= nav.mapToItem(null, 0, 0).y);
        }

        function test_openItemOnAPageBuiltLate(): void {
            const win = test.guestWindow(1280);
            const entries = AppManager.budget.addList("Holiday");
            const id = AppManager.budget.idFor(entries);
            verify(test.named(win, "page_budget") === null, "the budget page was built before it was asked for");
            Dialogs.openItem("budget", id);
            compare(win.currentPage, "budget");
            tryVerify(() => test.named(win, "page_budget") !== null && test.named(win, "page_budget").openListModel === entries,
                      3500);
            verify(!win.openItemTimer.running);
        }

        function test_openItemThatWasDeleted(): void {
            const win = test.guestWindow(1280);
            Dialogs.openItem("budget", 987654);
            compare(win.currentPage, "budget");
            verify(win.openItemTimer.running);
            tryVerify(() => !win.openItemTimer.running, test.loadMs);
            compare(win.openItemTimer.tries, 41);
            compare(test.named(win, "page_budget").openListModel, null);
        }

        function test_pageOpenEvents(): void {
            const win = test.guestWindow(1280);
            AppManager.settings.shareUsageStats = true;
            const before = AppManager.diagnostics.pendingEvents()["page_open:trips"] ?? 0;
            win.selectPage("trips");
            win.selectPage("trips");
            compare(AppManager.diagnostics.pendingEvents()["page_open:trips"], before + 1);
        }

        function test_joinPrompt_data() {
            return [
                { tag: "guest", account: false, locked: false, shown: false, policy: "review", waiting: 2, open: false },
                { tag: "policy auto", account: true, locked: false, shown: false, policy: "auto", waiting: 2, open: false },
                { tag: "locked", account: true, locked: true, shown: false, policy: "review", waiting: 2, open: false },
                { tag: "already shown", account: true, locked: false, shown: true, policy: "review", waiting: 2, open: false },
                { tag: "nothing waiting", account: true, locked: false, shown: false, policy: "review", waiting: 0, open: false },
                { tag: "account, review", account: true, locked: false, shown: false, policy: "review", waiting: 1, open: true }
            ];
        }

        function test_joinPrompt(data): void {
            const win = test.guestWindow(1280);
            const popups = test.named(win, "mainPopups");
            compare(popups.joinPromptWanted(data.account, data.locked, data.shown, data.policy, data.waiting), data.open);
        }

        // A guest session never gets the prompt, whatever arms the timer.
        function test_guestGetsNoJoinPrompt(): void {
            const win = test.guestWindow(1280);
            const popups = test.named(win, "mainPopups");
            const join = createTemporaryObject(popupDouble, root);
            popups.joinPopup = join;
            win.maybePromptJoinRequests();
            compare(join.calls, []);
            verify(!win.joinPromptShown);
        }

        function test_requestsReachTheirPopups(): void {
            const win = test.guestWindow(1280);
            const popups = test.named(win, "mainPopups");
            const share = createTemporaryObject(popupDouble, root);
            const link = createTemporaryObject(popupDouble, root);
            const sheet = createTemporaryObject(popupDouble, root);
            popups.sharePopup = share;
            popups.spaceLinkPopup = link;
            popups.addSheet = sheet;
            Dialogs.share("notes", 4, "Packing");
            Dialogs.linkToSpaces("note", "quillhaven://note/4", "Packing");
            compare(share.calls, [["openFor", "notes", 4, "Packing"]]);
            compare(link.calls, [["openFor", "note", "quillhaven://note/4", "Packing"]]);
            win.openExpenseSheet(-1);
            compare(sheet.editRow, -1);
            compare(sheet.spaceId, AppManager.spaces.primaryId);
            compare(sheet.expenses, AppManager.spaces.expensesOf(AppManager.spaces.primaryId));
            compare(sheet.calls, [["open"]]);
            win.openExpenseSheet(123456, 2);
            compare(sheet.spaceId, 123456);
            compare(sheet.expenses, null);
            compare(sheet.includedIds.length, 0);
            compare(sheet.editRow, 2);
        }

        // The window's own sheet, reached from an open space's add menu: what it saves shows in the space's balances.
        function test_expenseSavedThroughTheWindowsSheet(): void {
            // Before the window: a new person rebuilds the workspace.
            const ann = AppManager.members.addMember("Ann Popups", "#EC4899");
            const win = test.guestWindow(1280);
            const popups = test.named(win, "mainPopups");
            const id = AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", [0, ann], "EUR");
            win.selectSpace(id);
            tryVerify(() => test.named(win, "spaceDetail") !== null, test.loadMs);
            const detail = test.named(win, "spaceDetail");
            tryVerify(() => detail.visible);
            findChild(detail, "addBlockButton").clicked();
            tryVerify(() => detail.addMenu !== null && detail.addMenu.opened);
            findChild(detail.addMenu.contentItem, "addExpense").triggered();
            detail.addMenu.close();
            const sheet = popups.addSheet;
            compare(sheet.objectName, "addSheet");
            tryVerify(() => sheet.visible);
            compare(sheet.spaceId, id);
            sheet.close();
            tryVerify(() => !sheet.visible);
            win.openExpenseSheet(id);
            tryVerify(() => sheet.visible);
            compare(sheet.spaceId, id);
            findChild(sheet.contentItem, "amountField").text = "30.00";
            findChild(sheet.contentItem, "descField").text = "Groceries";
            sheet.save();
            tryVerify(() => !sheet.visible);
            compare(AppManager.spaces.calcOf(id).userNet, 1500);
            AppManager.spaces.archiveSpace(id);
        }

        // A note card's "Add to a space" reaches the window's own space link popup.
        function test_noteCardOpensTheSpaceLinkPopup(): void {
            const win = test.guestWindow(1280);
            const popups = test.named(win, "mainPopups");
            const link = popups.spaceLinkPopup;
            const noteId = AppManager.notes.addNote("Packing", "");
            win.selectPage("notes");
            tryVerify(() => test.named(win, "page_notes") !== null, test.loadMs);
            const page = test.named(win, "page_notes");
            tryVerify(() => page.cardFor(noteId) !== null, test.loadMs);
            page.openCardMenu(page.cardFor(noteId), noteId, "Packing", "Packing");
            const entry = findChild(page.cardMenu.contentItem, "noteMenuSpaces");
            verify(entry && entry.visible);
            entry.triggered();
            page.cardMenu.close();
            tryVerify(() => link.isOpen);
            compare(link.linkContent, "note:" + noteId);
            compare(link.itemTitle, "Packing");
            link.close();
            AppManager.notes.archiveNote(noteId);
        }

        // One switch per popup: the controls that open it show while the window's slot holds one. The share popup,
        // the space link popup and the crash notice are the window's own.
        function test_availabilityFollowsTheSlots(): void {
            const win = test.guestWindow(1280);
            const popups = test.named(win, "mainPopups");
            compare(popups.sharePopup.objectName, "sharePopup");
            compare(popups.crashPopup.objectName, "crashPopup");
            compare(popups.spaceLinkPopup.objectName, "spaceLinkPopup");
            verify(Dialogs.shareAvailable);
            verify(Dialogs.spaceLinkAvailable);
            popups.sharePopup = null;
            verify(!Dialogs.shareAvailable);
            popups.sharePopup = createTemporaryObject(popupDouble, root);
            verify(Dialogs.shareAvailable);
            popups.spaceLinkPopup = createTemporaryObject(popupDouble, root);
            verify(Dialogs.spaceLinkAvailable);
            popups.spaceLinkPopup = null;
            verify(!Dialogs.spaceLinkAvailable);
        }

        // A guest cannot share: the window's popup opens on the sign-in note alone.
        function test_guestShareShowsTheSignInNote(): void {
            const win = test.guestWindow(1280);
            const share = test.named(win, "mainPopups").sharePopup;
            Dialogs.share("notes", 4, "Packing");
            tryVerify(() => share.isOpen);
            compare(share.title, "Share “Packing”");
            compare(share.subtitle, "Only you can see this note");
            verify(findChild(share.dlg.contentItem, "shareSignInNote").visible);
            verify(!findChild(share.dlg.contentItem, "shareEmailField").visible);
            share.close();
            tryVerify(() => !share.isOpen);
        }

        function test_crashNoticeOnlyAfterACrash(): void {
            const win = test.guestWindow(1280);
            const popups = test.named(win, "mainPopups");
            verify(!popups.crashNoticeTimer.running, "no crash was recorded in this home");
        }

        function test_bellOpensTheSheetUnderIt(): void {
            const win = test.guestWindow(1280);
            const bell = test.named(win, "nav_bell");
            mouseClick(bell);
            const sheet = win.notifications;
            tryVerify(() => sheet.isOpen);
            const corner = bell.mapToItem(null, bell.width, bell.height);
            compare(sheet.anchorX, corner.x);
            compare(sheet.anchorY, corner.y + 8);
            compare(sheet.rows, win.reminderRowModel);
            compare(sheet.unreadCount, win.unreadCount);
            // The designed names reach the same rows.
            compare(win.reminderRows, win.reminderRowModel);
            compare(sheet.items, win.reminderRows);
            sheet.close();
        }

        function test_phonePageShowsTheRows(): void {
            AppManager.settings.guestFirstStart = "";
            const win = test.guestWindow(390);
            win.openSubPage("notifications");
            tryVerify(() => test.named(win, "page_notifications") !== null, test.loadMs);
            const page = test.named(win, "page_notifications");
            compare(page.rows, win.reminderRowModel);
            verify(test.named(win, "notificationsEmpty").visible === (win.reminderRowModel.count === 0));
        }
    }
}
