import QtQuick
import QtQuick.Templates as T
import QtTest
import Quillhaven

// The window against the real back end in a fresh home: navigation, titles, the layout choice and rebuilds.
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
        id: titlesComponent

        MainTitles {}
    }

    Component {
        id: modelessComponent

        T.Popup {
            readonly property bool isOpen: visible

            modal: false
            width: 120
            height: 40
        }
    }

    TestCase {
        id: test

        name: "Main"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            AppManager.settings.guestMode = false;
            // The first-run tour would cover the window these tests click through.
            AppManager.settings.tourDone = true;
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function named(win, name: string) {
            return findChild(win.contentItem, name);
        }

        function openWindow(width: int) {
            const win = createTemporaryObject(mainComponent, root, { width: width, height: 820 });
            verify(win);
            tryVerify(() => win.signedIn ? test.named(win, width < 768 ? "mobileTopBar" : "sidebar") !== null
                                         : test.named(win, "loginPage") !== null, 5000);
            tryVerify(() => !test.named(win, "layoutLoading").visible, 5000);
            return win;
        }

        function guestWindow(width: int) {
            const win = test.openWindow(width);
            win.signIn("guest");
            tryVerify(() => test.named(win, width < 768 ? "mobileTopBar" : "sidebar") !== null, 5000);
            tryVerify(() => !test.named(win, "layoutLoading").visible, 5000);
            return win;
        }

        function waitForPage(win): void {
            tryVerify(() => test.named(win, "page_" + win.currentPage) !== null, 5000,
                      "page " + win.currentPage + " was not built");
        }

        function test_navigation_data() {
            return [
                { tag: "phone: gear and bell from the budget page, then Back", width: 390,
                  steps: [["selectPage", "budget"], ["openSettings"], ["openSubPage", "notifications"], ["handleBack"]],
                  tabs: ["budget", "budget", "budget", "budget"], page: "budget", returnTo: "", result: true },
                { tag: "phone: settings, archive, Back, Back", width: 390,
                  steps: [["selectPage", "trips"], ["openSettings"], ["openSubPage", "archive"], ["handleBack"],
                          ["handleBack"]],
                  tabs: ["trips", "trips", "trips", "trips", "trips"], page: "trips", returnTo: "", result: true },
                { tag: "desktop: settings entry, archive, Back", width: 1280,
                  steps: [["selectPage", "settings"], ["openSubPage", "archive"], ["handleBack"]],
                  page: "settings", returnTo: "", result: true },
                { tag: "desktop: Back from the settings entry", width: 1280,
                  steps: [["selectPage", "settings"], ["handleBack"]], page: "dashboard", returnTo: "", result: true },
                { tag: "desktop: Back on the dashboard", width: 1280, steps: [["handleBack"]], page: "dashboard",
                  returnTo: "", result: false },
                { tag: "an open sub-page is not opened again", width: 1280,
                  steps: [["selectPage", "notes"], ["openSettings"], ["openSettings"]], page: "settings",
                  returnTo: "notes", result: undefined },
                { tag: "Back closes the open space and stays", width: 1280,
                  steps: [["selectSpace", 7], ["handleBack"]], page: "spaces", space: -1, returnTo: "",
                  result: true },
                { tag: "the spaces entry shows the overview", width: 390,
                  steps: [["selectSpace", 7], ["selectPage", "spaces"]], page: "spaces", space: -1, returnTo: "",
                  result: undefined }
            ];
        }

        function test_navigation(data) {
            const win = test.guestWindow(data.width);
            let result;
            for (let i = 0; i < data.steps.length; ++i) {
                const step = data.steps[i];
                result = step.length > 1 ? win[step[0]](step[1]) : win[step[0]]();
                test.waitForPage(win);
                if (data.tabs)
                    compare(test.named(win, "bottomNav").active, data.tabs[i], "tab after step " + i);
            }
            compare(win.currentPage, data.page);
            compare(win.subPageReturn, data.returnTo);
            compare(result, data.result);
            if (data.space !== undefined)
                compare(win.currentSpaceId, data.space);
        }

        function test_backIsRefusedWithoutSession(): void {
            const win = test.openWindow(1280);
            verify(!win.signedIn);
            win.currentPage = "budget";
            verify(!win.handleBack());
            compare(win.currentPage, "budget");
        }

        function test_titles_data() {
            return [
                { tag: "dashboard", page: "dashboard", title: "Dashboard", subtitle: "Your spaces at a glance" },
                { tag: "unknown id", page: "elsewhere", title: "Dashboard", subtitle: "Your spaces at a glance" },
                { tag: "settings", page: "settings", title: "Settings",
                  subtitle: "Appearance, account, privacy and app info" },
                { tag: "archive", page: "archive", title: "Archive",
                  subtitle: "Restore archived items or delete them for good" },
                { tag: "notifications, none unread", page: "notifications", unread: [], title: "Notifications",
                  subtitle: "You're all caught up" },
                { tag: "notifications, one unread", page: "notifications", unread: [true, false],
                  title: "Notifications", subtitle: "1 unread" },
                { tag: "notifications, three unread", page: "notifications", unread: [true, true, true],
                  title: "Notifications", subtitle: "3 unread" },
                { tag: "notes of a guest", page: "notes", guest: true, notes: 2, title: "Notes",
                  subtitle: "2 notes · personal to this device" },
                // Notes sync with an account, so they are not personal to this device.
                { tag: "notes of an account", page: "notes", guest: false, notes: 2, title: "Notes",
                  subtitle: "2 notes" },
                { tag: "one note of a guest", page: "notes", guest: true, notes: 1, title: "Notes",
                  subtitle: "1 note · personal to this device" },
                { tag: "one note of an account", page: "notes", guest: false, notes: 1, title: "Notes",
                  subtitle: "1 note" },
                { tag: "one of each", page: "spaces", spaces: 1, blocks: 1, members: 1, title: "Spaces",
                  subtitle: "1 space · 1 block · 1 member" },
                { tag: "some of each", page: "spaces", spaces: 2, blocks: 0, members: 3, title: "Spaces",
                  subtitle: "2 spaces · 0 blocks · 3 members" }
            ];
        }

        function test_titles(data) {
            const shell = {
                currentPage: data.page,
                guestSession: data.guest !== false,
                noteModel: { count: data.notes ?? 0 },
                spaceModel: { count: data.spaces ?? 0, totalBlocks: data.blocks ?? 0 },
                memberModel: { count: data.members ?? 0 },
                unreadCount: (data.unread ?? []).filter(unread => unread).length
            };
            const titles = createTemporaryObject(titlesComponent, root, { shell: shell });
            compare(titles.title, data.title);
            compare(titles.subtitle, data.subtitle);
        }

        function test_budgetSubtitle(): void {
            const win = test.guestWindow(1280);
            win.selectPage("budget");
            compare(win.pageSubtitle, "0 budgets · €0.00 logged");

            const food = AppManager.budget.addList("Food", [0], "EUR");
            food.addEntry("Groceries", 100000, 0, [0], "2026-03-01");
            const rent = AppManager.budget.addList("Rent", [0], "EUR");
            rent.addEntry("March", 23456, 0, [0], "2026-03-01");
            // Kept in another currency: counted as a budget, not in the total.
            const trip = AppManager.budget.addList("Trip", [0], "USD");
            trip.addEntry("Hotel", 99999, 0, [0], "2026-03-01");
            compare(win.pageSubtitle, "3 budgets · €1,234.56 logged");

            for (const list of [food, rent, trip])
                verify(AppManager.budget.archiveListFor(list));
            compare(win.pageSubtitle, "0 budgets · €0.00 logged");
        }

        function test_layoutFollowsTheWidth(): void {
            const win = test.guestWindow(767);
            verify(test.named(win, "mobileTopBar"));
            verify(!test.named(win, "sidebar"));
            // Only the current page is built at start.
            test.waitForPage(win);
            verify(!test.named(win, "page_spaces"));

            // The layout left goes once the new one has been drawn.
            win.width = 768;
            tryVerify(() => test.named(win, "sidebar") !== null, 5000);
            tryVerify(() => !test.named(win, "mobileTopBar"), 5000);
            win.width = 767;
            tryVerify(() => test.named(win, "mobileTopBar") !== null, 5000);
            tryVerify(() => !test.named(win, "sidebar"), 5000);
        }

        function test_startsWithTheLayoutOfItsWidth_data() {
            return [
                { tag: "767", width: 767, layout: "mobileTopBar", other: "sidebar" },
                { tag: "768", width: 768, layout: "sidebar", other: "mobileTopBar" }
            ];
        }

        function test_startsWithTheLayoutOfItsWidth(data): void {
            AppManager.settings.guestMode = true;
            const win = test.openWindow(data.width);
            verify(test.named(win, data.layout));
            verify(!test.named(win, data.other));
        }

        function test_widenedOnTheNotificationsPage_data() {
            return [
                { tag: "opened from the trips page", opened: "trips", page: "trips" },
                { tag: "reached without a return page", opened: "", page: "dashboard" }
            ];
        }

        // No desktop page shows the notifications: the window goes back where they were opened from.
        function test_widenedOnTheNotificationsPage(data): void {
            const win = test.guestWindow(390);
            if (data.opened !== "") {
                win.selectPage(data.opened);
                win.openSubPage("notifications");
            } else {
                win.selectPage("notifications");
            }
            test.waitForPage(win);
            win.width = 1280;
            tryCompare(win, "currentPage", data.page);
            compare(win.subPageReturn, "");
            tryVerify(() => test.named(win, "sidebar") !== null, 5000);
            test.waitForPage(win);
        }

        function test_currencyChangeRebuildsAndKeepsThePlace(): void {
            const win = test.guestWindow(1280);
            win.selectSpace(7);
            test.waitForPage(win);
            const before = test.named(win, "layoutLoader").item;
            AppManager.settings.currency = "USD";
            tryVerify(() => { const item = test.named(win, "layoutLoader").item; return item && item !== before; },
                      5000);
            compare(win.currentPage, "spaces");
            compare(win.currentSpaceId, 7);
            test.waitForPage(win);
            AppManager.settings.currency = "EUR";
        }

        // A rebuild makes the new layout in the spare loader; the old one is hidden at once and destroyed once the
        // new one has been drawn, so the two stand together for a frame at most.
        function test_rebuildDropsTheOldLayoutAfterAFrame(): void {
            const win = test.guestWindow(1280);
            const old = test.named(win, "layoutLoader").item;
            win.rebuildLayout();
            tryVerify(() => test.named(win, "layoutLoader").item !== old, 5000);
            verify(old === null || !old.visible, "the old layout still shows");
            tryVerify(() => test.named(win, "spareLayoutLoader").item === null, 5000);
            verify(win.retiredLayout === null);
            test.waitForPage(win);
        }

        // A rebuild while a page of the shown layout is still being made hides that layout at once and destroys it
        // only once the page is made; a second rebuild meanwhile waits for that. Dropped halfway, the page's
        // half-made parts ran their callbacks on the wrong targets.
        function test_rebuildWaitsForAPageUnderWay(): void {
            const win = test.guestWindow(1280);
            test.waitForPage(win);
            const first = test.named(win, "layoutLoader").item;
            win.selectPage("budget");
            verify(first.building, "the budget page was not made in the background");
            let droppedWhileBuilding = 0;
            let retired = null;
            const watch = () => {
                if (win.retiredLayout === null && retired?.item?.building)
                    ++droppedWhileBuilding;
                retired = win.retiredLayout;
            };
            win.retiredLayoutChanged.connect(watch);
            win.rebuildNow();
            const second = test.named(win, "layoutLoader").item;
            verify(second !== first);
            verify(!first.visible, "the replaced layout still shows");
            win.rebuildNow();
            tryVerify(() => test.named(win, "layoutLoader").item !== second, 5000);
            tryVerify(() => win.retiredLayout === null && !win.rebuildWaiting, 5000);
            win.retiredLayoutChanged.disconnect(watch);
            compare(droppedWhileBuilding, 0);
            compare(win.currentPage, "budget");
            test.waitForPage(win);
        }

        // The space page made out of sight after the start is made once a program: a rebuilt layout does not
        // make it again.
        function test_warmUpOnceAcrossRebuilds(): void {
            const win = test.guestWindow(1280);
            tryVerify(() => win.spaceWarmedUp, 5000);
            win.rebuildLayout();
            tryVerify(() => test.named(win, "spareLayoutLoader").item === null && win.retiredLayout === null, 5000);
            test.waitForPage(win);
            const warmUp = test.named(win, "spaceWarmUp");
            verify(warmUp !== null);
            verify(!warmUp.allowed);
            verify(!warmUp.building);
        }

        function test_memberChangeRebuildsOnlyInASession(): void {
            const signedOut = test.openWindow(1280);
            const login = test.named(signedOut, "layoutLoader").item;
            const id = AppManager.members.addMember("Zed", "#0EA5E9");
            wait(50);
            compare(test.named(signedOut, "layoutLoader").item, login);

            signedOut.signIn("guest");
            tryVerify(() => test.named(signedOut, "sidebar") !== null, 5000);
            const layout = test.named(signedOut, "layoutLoader").item;
            verify(AppManager.members.updateMember(id, "Zoe", "#0EA5E9"));
            tryVerify(() => { const item = test.named(signedOut, "layoutLoader").item; return item && item !== layout; },
                      5000);
            verify(AppManager.members.removeMember(id));
        }

        // A page hidden for a while, or shown before the last four, is taken down, and built again where it was
        // left when it next shows; the dashboard, the page Back returns to and a page with an item open stay.
        function test_hiddenPagesAreTakenDown_data() {
            return [
                { tag: "a page left for another", page: "settings", steps: [["selectPage", "trips"]], gone: true },
                { tag: "a page shown before the last four", page: "settings", delay: 600000, gone: true,
                  steps: [["selectPage", "trips"], ["selectPage", "notes"], ["selectPage", "todos"],
                          ["selectPage", "budget"]] },
                { tag: "a page shown before the last four, while the window draws", page: "settings", delay: 600000,
                  gone: true, drawing: true,
                  steps: [["selectPage", "trips"], ["selectPage", "notes"], ["selectPage", "todos"],
                          ["selectPage", "budget"]] },
                { tag: "a page among the last four", page: "settings", delay: 600000, gone: false,
                  steps: [["selectPage", "trips"], ["selectPage", "notes"], ["selectPage", "todos"]] },
                { tag: "the page a sub-page returns to", page: "settings",
                  steps: [["selectPage", "trips"], ["openSubPage", "settings"], ["openSubPage", "archive"]],
                  watched: "trips", gone: false },
                { tag: "the dashboard", page: "settings", steps: [["selectPage", "dashboard"], ["selectPage", "notes"]],
                  watched: "dashboard", gone: false },
                { tag: "a page with an item open", page: "todos", openList: true, steps: [["selectPage", "notes"]],
                  gone: false }
            ];
        }

        function test_hiddenPagesAreTakenDown(data): void {
            const win = test.guestWindow(1280);
            win.pageReleaseMs = data.delay ?? 50;
            const tasks = data.openList ? AppManager.todos.addList("Packing") : null;
            win.selectPage(data.page);
            test.waitForPage(win);
            const page = test.named(win, "page_" + data.page);
            if (tasks)
                page.openList(tasks);
            const scroller = data.page === "settings" ? page.scroller : null;
            if (scroller) {
                tryVerify(() => scroller.contentHeight - scroller.height > 500);
                scroller.contentY = 500;
            }
            // Something turning keeps the window drawing, as a scroll does: taking a page down would hold a frame up.
            const spinner = data.drawing
                    ? Qt.createQmlObject("import QtQuick; Rectangle { width: 4; height: 4; RotationAnimation on rotation "
                                         + "{ from: 0; to: 360; duration: 500; loops: Animation.Infinite } }",
                                         win.contentItem) : null;
            for (let i = 0; i < data.steps.length; ++i) {
                win[data.steps[i][0]](data.steps[i][1]);
                test.waitForPage(win);
            }
            const watched = data.watched ?? data.page;
            if (spinner) {
                wait(1500);
                verify(test.named(win, "page_" + watched) !== null, "a page was taken down while the window drew");
                spinner.destroy();
            }
            if (data.gone) {
                tryVerify(() => test.named(win, "page_" + watched) === null, 5000, "the hidden page stayed");
                win.selectPage(watched);
                test.waitForPage(win);
                if (scroller)
                    tryCompare(test.named(win, "page_" + watched).scroller, "contentY", 500);
            } else {
                const kept = test.named(win, "page_" + watched);
                verify(kept !== null);
                wait(200);
                compare(test.named(win, "page_" + watched), kept);
            }
            if (tasks) {
                const id = AppManager.todos.idFor(tasks);
                verify(AppManager.todos.archiveListFor(tasks));
                verify(AppManager.todos.deleteListForever(id));
            }
        }

        // A sync reloads the people list itself; rebuilding would close whatever page is open.
        function test_memberReloadFromTheSyncKeepsTheLayout(): void {
            const win = test.guestWindow(1280);
            win.selectPage("trips");
            test.waitForPage(win);
            const loader = test.named(win, "layoutLoader");
            const layout = loader.item;
            const revision = AppManager.members.revision;
            AppManager.sync.testApplyRemote(["members"]);
            verify(AppManager.members.revision > revision, "the people list was not reloaded");
            verify(!AppManager.sync.applyingRemote);
            // A rebuild takes the loader down once the handler is done and builds again on a later turn.
            wait(50);
            verify(loader.active);
            compare(loader.item, layout);
            verify(test.named(win, "page_trips") !== null);
        }

        function test_savedGuestFlagOpensTheWorkspace(): void {
            AppManager.settings.guestFirstStart = "";
            AppManager.settings.guestMode = true;
            const win = test.openWindow(1280);
            verify(win.signedIn);
            compare(win.authProvider, "guest");
            compare(win.accountName, "Guest");
            compare(win.accountStatus, "On this device");
            compare(AppManager.settings.guestFirstStart, Qt.formatDate(new Date(), "yyyy-MM-dd"));
            // An earlier first start is kept.
            AppManager.settings.guestFirstStart = "2025-01-02";
            const again = test.openWindow(1280);
            verify(again.signedIn);
            compare(AppManager.settings.guestFirstStart, "2025-01-02");
        }

        function test_signOutShowsTheSignInPage(): void {
            const win = test.guestWindow(1280);
            win.selectPage("notes");
            win.signOut();
            verify(!win.signedIn);
            verify(!AppManager.settings.guestMode);
            compare(win.currentPage, "dashboard");
            compare(win.accountStatus, "Signed out");
            tryVerify(() => test.named(win, "loginPage") !== null, 5000);
        }

        // A change of layout asked for while one is being built in the background waits for that build, then
        // replaces it: dropping a build halfway crashed the program.
        function test_layoutChangeDuringABuild_data() {
            return [
                { tag: "signed out while the workspace builds", change: "signOut", shows: "loginPage" },
                { tag: "narrowed while the workspace builds", change: "narrow", shows: "mobileTopBar" },
                { tag: "a rebuild asked for while the workspace builds", change: "rebuild", shows: "sidebar" }
            ];
        }

        function test_layoutChangeDuringABuild(data): void {
            const win = test.openWindow(1280);
            const loader = test.named(win, "layoutLoader");
            win.signIn("guest");
            compare(loader.status, Loader.Loading);
            if (data.change === "signOut")
                win.signOut();
            else if (data.change === "narrow")
                win.width = 390;
            else
                win.rebuildLayout();
            tryVerify(() => test.named(win, data.shows) !== null, 5000);
            // A rebuild makes the new layout in the spare loader.
            tryVerify(() => test.named(win, "layoutLoader").status === Loader.Ready
                            && !test.named(win, "layoutLoading").visible, 5000);
            compare(test.named(win, "layoutLoader").sourceComponent, win.wantedLayout);
            verify(!win.rebuildWaiting);
        }

        // Every popup covers the toast, so a modal one holds its time: an Undo offered with the space link popup
        // open outlasts its time there and gets its whole time once the popup has closed. A popup that is not
        // modal, like none at all, leaves the toast counting.
        function test_toastWaitsForModalPopups_data() {
            return [
                { tag: "desktop, space link popup", width: 1280, popup: "link", held: true },
                { tag: "phone, space link sheet", width: 390, popup: "link", held: true },
                { tag: "desktop, popup not modal", width: 1280, popup: "modeless", held: false },
                { tag: "desktop, no popup", width: 1280, popup: "", held: false }
            ];
        }

        function test_toastWaitsForModalPopups(data): void {
            const win = test.guestWindow(data.width);
            let popup = null;
            if (data.popup === "link") {
                Dialogs.linkToSpaces("trip", "12", "Kyoto");
                popup = test.named(win, "spaceLinkPopup");
            } else if (data.popup === "modeless") {
                popup = createTemporaryObject(modelessComponent, win.contentItem);
                popup.open();
            }
            if (popup)
                tryVerify(() => popup.isOpen);
            let undone = false;
            Dialogs.toast("\u201CKyoto\u201D unlinked", "Undo", () => { undone = true; }, 250);
            const toast = win.toast;
            if (!data.held) {
                tryVerify(() => !toast.visible, 1000, "the toast outlasted its time");
                return;
            }
            wait(450);
            verify(toast.visible, "the toast went behind the popup");
            verify(!toast.shown);
            compare(toast.actionText, "Undo");
            popup.close();
            tryVerify(() => toast.shown, 1000);
            verify(!popup.isOpen);
            wait(150);
            verify(toast.visible, "the toast took only what was left of its time");
            tryVerify(() => !toast.visible, 2000);
            verify(!undone);
        }

        function test_systemThemeFollowsTheDesktop(): void {
            AppManager.settings.theme = "system";
            SystemColorScheme.forcedScheme = "dark";
            const win = test.openWindow(1280);
            verify(Style.darkMode);
            const toggle = test.named(win, "themeToggle");
            compare(toggle.label, "\u2600\uFE0F");
            mouseClick(toggle);
            compare(AppManager.settings.theme, "light");
            verify(!Style.darkMode);
            compare(toggle.label, "\u{1F319}");
            compare(toggle.tooltip, "Switch to the dark theme");
            mouseClick(toggle);
            compare(AppManager.settings.theme, "dark");
            SystemColorScheme.forcedScheme = "";
            AppManager.settings.theme = "system";
        }
    }
}
