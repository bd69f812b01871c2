import QtQuick
import QtTest
import Quillhaven

// The trip planner page with its detail and dialogs, against the real trips service in a fresh home. Dates are
// built from today: the runner pins no clock.
Item {
    id: root

    width: 1300
    height: 820

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: pageComponent

        TripPlannerPage {
            height: 800
            trips: AppManager.trips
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

    SignalSpy {
        id: confirmSpy

        target: Dialogs
        signalName: "confirmRequested"
    }

    TestCase {
        id: test

        name: "TripPlannerPage"
        when: windowShown

        // A trip's itinerary, to see it released.
        property var held: null

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
            confirmSpy.clear();
        }

        function cleanup(): void {
            while (AppManager.trips.count > 0)
                AppManager.trips.archiveTripFor(AppManager.trips.primaryItinerary);
            AppManager.trips.sortMode = 0;
            Dialogs.shareAvailable = false;
            styleInputs.reset();
        }

        function isoInDays(days: int): string {
            const day = new Date();
            day.setDate(day.getDate() + days);
            return Qt.formatDate(day, "yyyy-MM-dd");
        }

        function makePage(width: int) {
            const page = createTemporaryObject(pageComponent, root, { width: width });
            verify(page);
            return page;
        }

        // The view's cards are items of its rows, not children of the page.
        function cardsOf(page) {
            const cards = [];
            const rows = findChild(page, "cardArea").contentItem.children;
            for (let i = 0; i < rows.length; ++i) {
                const items = rows[i].children;
                for (let j = 0; j < items.length; ++j) {
                    if (items[j].objectName.startsWith("tripCard_"))
                        cards.push(items[j]);
                }
            }
            return cards;
        }

        function card(page, title: string) {
            return test.cardsOf(page).find(card => card.objectName === "tripCard_" + title) ?? null;
        }

        function timelineCards(page) {
            const cards = [];
            const items = findChild(page.detail, "timeline").contentItem.children;
            for (let i = 0; i < items.length; ++i) {
                if (items[i].selectedDay !== undefined && items[i].visible)
                    cards.push(items[i]);
            }
            return cards;
        }

        function lastToast() {
            return toastSpy.signalArguments[toastSpy.count - 1];
        }

        function tripBody(page) {
            return page.popups.tripPopup.dlg.contentItem;
        }

        function test_columns_data() {
            return [
                { tag: "615", contentW: 615, columns: 1 },
                { tag: "616", contentW: 616, columns: 2 },
                { tag: "931", contentW: 931, columns: 2 },
                { tag: "932", contentW: 932, columns: 3 }
            ];
        }

        function test_columns(data): void {
            AppManager.trips.addTrip("Lisbon", "", "", "");
            const page = test.makePage(data.contentW + 48);
            compare(page.contentW, data.contentW);
            compare(page.columns, data.columns);
            tryVerify(() => test.card(page, "Lisbon") !== null);
            fuzzyCompare(test.card(page, "Lisbon").width, (data.contentW - 16 * (data.columns - 1)) / data.columns,
                         0.01);
            page.viewMode = "list";
            compare(page.columns, 1);
            tryCompare(test.card(page, "Lisbon"), "width", page.contentW);
        }

        function test_emptyAndSearch(): void {
            const page = test.makePage(1000);
            verify(findChild(page, "tripsEmpty").visible);
            verify(!findChild(page, "searchBar").visible);
            AppManager.trips.addTrip("Weekend", "Porto", "", "");
            AppManager.trips.addTrip("", "Kyoto", "", "");
            verify(!findChild(page, "tripsEmpty").visible);
            const search = findChild(page, "searchBar");
            // The destination is searched too; a trip without a name is found by it.
            search.text = " porto ";
            tryVerify(() => test.card(page, "Kyoto") === null && test.card(page, "Weekend") !== null);
            search.text = "zzz";
            tryVerify(() => findChild(page, "tripNoMatch").visible);
            compare(test.cardsOf(page).length, 0);
            findChild(page, "tripNoMatch").clearRequested();
            tryVerify(() => test.card(page, "Kyoto") !== null && test.card(page, "Weekend") !== null);
            verify(!findChild(page, "tripNoMatch").visible);
        }

        function test_tripPopupEnableRules_data() {
            return [
                { tag: "name and destination blank", name: " ", destination: "  ", start: 0, end: 2, enabled: false },
                { tag: "destination alone", name: "", destination: "Oslo", start: 0, end: 2, enabled: true },
                { tag: "same-day end", name: "Oslo", destination: "", start: 3, end: 3, enabled: true },
                { tag: "end before start", name: "Oslo", destination: "", start: 3, end: 1, enabled: false,
                  reversed: true },
                { tag: "end before start, end cleared", name: "Oslo", destination: "", start: 3, end: 1,
                  clearEnd: true, enabled: true }
            ];
        }

        function test_tripPopupEnableRules(data): void {
            const page = test.makePage(1000);
            page.popups.openTripPopup(null);
            const popup = page.popups.tripPopup;
            tryVerify(() => popup.isOpen);
            compare(popup.title, "New trip");
            compare(popup.acceptText, "Create trip");
            const body = test.tripBody(page);
            // A new trip is offered today and two days later.
            compare(Qt.formatDate(findChild(body, "tripStart").value, "yyyy-MM-dd"), test.isoInDays(0));
            compare(Qt.formatDate(findChild(body, "tripEnd").value, "yyyy-MM-dd"), test.isoInDays(2));
            findChild(body, "tripName").text = data.name;
            findChild(body, "tripDestination").text = data.destination;
            findChild(body, "tripStart").value = page.isoToDate(test.isoInDays(data.start));
            findChild(body, "tripEnd").value = page.isoToDate(test.isoInDays(data.end));
            if (data.clearEnd)
                findChild(body, "tripEnd").hasValue = false;
            compare(popup.acceptEnabled, data.enabled);
            compare(findChild(body, "datesReversedText").visible, data.reversed === true);
            popup.accept();
            compare(AppManager.trips.count, data.enabled ? 1 : 0);
            if (!data.enabled)
                popup.close();
            verify(!page.detailOpen);
        }

        function test_undatedTripStaysUndated(): void {
            const it = AppManager.trips.addTrip("Someday", "Rome", "", "");
            const page = test.makePage(1000);
            page.popups.openTripPopup(it);
            const popup = page.popups.tripPopup;
            compare(popup.title, "Edit trip");
            const body = test.tripBody(page);
            verify(!findChild(body, "tripStart").hasValue);
            verify(!findChild(body, "tripEnd").hasValue);
            findChild(body, "tripName").text = "Some day";
            popup.accept();
            compare(AppManager.trips.titleFor(it), "Some day");
            compare(AppManager.trips.startIsoFor(it), "");
            compare(AppManager.trips.endIsoFor(it), "");
            compare(AppManager.trips.count, 1);
        }

        // A trip that went while its dialog was open, with something typed: archived, then deleted for good. The
        // dialog says so and closes; nothing is written and no trip is made from the edit.
        function test_goneTripIsReported_data() {
            return [
                { tag: "trip popup", open: (p, t) => p.popups.openTripPopup(t), popup: p => p.popups.tripPopup,
                  fill: p => findChild(test.tripBody(p), "tripName").text = "Changed" },
                { tag: "travellers popup", open: (p, t) => p.popups.openMembersPopup(t),
                  popup: p => p.popups.membersPopup,
                  fill: p => findChild(p.popups.membersPopup.dlg.contentItem, "memberPicker").selectedIds = [0] }
            ];
        }

        function test_goneTripIsReported(data): void {
            const it = AppManager.trips.addTrip("Lisbon", "", "", "");
            const id = AppManager.trips.idFor(it);
            const other = AppManager.trips.addTrip("Other", "", "", "");
            const page = test.makePage(1000);
            page.openTrip(it);
            data.open(page, it);
            tryVerify(() => data.popup(page).isOpen);
            data.fill(page);
            AppManager.trips.archiveTripFor(it);
            // Archived elsewhere: the detail goes back to the overview.
            verify(!page.detailOpen);
            test.held = it;
            verify(AppManager.trips.deleteTripForever(id));
            tryVerify(() => test.held === null);
            data.popup(page).accept();
            tryVerify(() => !data.popup(page).isOpen);
            compare(toastSpy.count, 1);
            compare(test.lastToast()[0], "Couldn't save \u2014 the item changed");
            compare(AppManager.trips.count, 1);
            compare(AppManager.trips.titleFor(other), "Other");
            compare(AppManager.trips.membersFor(other), []);
        }

        function test_reloadKeepsTheOpenTrip(): void {
            const it = AppManager.trips.addTrip("Lisbon", "", test.isoInDays(1), test.isoInDays(3));
            const page = test.makePage(1000);
            page.openTrip(it);
            AppManager.testReload();
            verify(page.detailOpen);
            compare(page.openTitle, "Lisbon");
            verify(!page.goBack() || !page.detailOpen);
            verify(!page.goBack());
        }

        // Beside the header's buttons the dates show whole: a long destination takes a second line rather than cut
        // them.
        function test_detailSubtitleShowsTheDates(): void {
            const it = AppManager.trips.addTrip("Coast road", "Lisbon, Porto, Coimbra and the whole Algarve coast",
                                                test.isoInDays(1), test.isoInDays(3));
            const page = test.makePage(760);
            page.openTrip(it);
            const subtitle = findChild(page.detail, "detailSubtitle");
            tryVerify(() => subtitle.width > 0 && subtitle.text !== "");
            verify(!subtitle.truncated, subtitle.text);
            verify(subtitle.lineCount > 1, subtitle.text);
        }

        // The page opens without the trip detail, the activity editor and the cards' menus; each is made when
        // first asked for and then works.
        function test_partsMadeOnFirstUse(): void {
            const it = AppManager.trips.addTrip("Lisbon", "", test.isoInDays(1), test.isoInDays(3));
            const page = test.makePage(1000);
            tryVerify(() => test.card(page, "Lisbon") !== null);
            const card = test.card(page, "Lisbon");
            verify(!page.detail);
            verify(!page.itemPopup);
            verify(!card.menu);
            card.openMenu(findChild(card, "gridMore"));
            tryVerify(() => card.menu.opened);
            card.menu.close();
            page.openTrip(it);
            verify(page.detail.visible);
            compare(page.detail.displayTitle, "Lisbon");
            verify(!page.itemPopup);
            page.detail.addItemRequested(2);
            tryVerify(() => page.itemPopup.isOpen);
            page.itemPopup.close();
            tryVerify(() => !page.itemPopup.isOpen);
        }

        function test_openTripNullChangesNothing(): void {
            const page = test.makePage(1000);
            page.openTrip(null);
            verify(!page.detailOpen);
            verify(!page.goBack());
        }

        function test_removeLastDay_data() {
            return [
                { tag: "3-day trip, 2 activities on day 5", days: 3, items: [5, 5], asks: "Remove day 5?",
                  message: "The 2 activities planned for it will be deleted.", dayCount: 3, shown: 3, left: 0 },
                { tag: "one activity on the last day", days: 3, items: [3], asks: "Remove day 3?",
                  message: "The activity planned for it will be deleted.", dayCount: 2, shown: 2, left: 0 },
                { tag: "an empty last day", days: 3, items: [1], asks: "", dayCount: 2, shown: 2, left: 1 },
                { tag: "a 1-day trip", days: 1, items: [], asks: "", dayCount: 1, shown: 1, left: 0 }
            ];
        }

        function test_removeLastDay(data): void {
            const it = AppManager.trips.addTrip("Trip", "", test.isoInDays(10), test.isoInDays(10 + data.days - 1));
            for (const day of data.items)
                it.addItem(day, "", "activity", "Plan " + day);
            const page = test.makePage(1000);
            page.openTrip(it);
            page.removeLastDay();
            if (data.asks !== "") {
                compare(confirmSpy.count, 1);
                compare(confirmSpy.signalArguments[0][0], data.asks);
                compare(confirmSpy.signalArguments[0][1], data.message);
                compare(confirmSpy.signalArguments[0][2], "Remove day");
                confirmSpy.signalArguments[0][3]();
            } else {
                compare(confirmSpy.count, 0);
            }
            compare(page.openDayCount, data.dayCount);
            compare(page.detail.shownDays, data.shown);
            compare(it.count, data.left);
        }

        function test_addDaySelectsTheNewDay(): void {
            const it = AppManager.trips.addTrip("Trip", "", test.isoInDays(10), test.isoInDays(14));
            const page = test.makePage(700);
            page.openTrip(it);
            page.addDay();
            compare(page.openDayCount, 6);
            compare(page.detail.selectedDay, 6);
            const strip = findChild(page.detail, "dayPicker");
            tryVerify(() => strip.contentX > 0 && Math.abs(strip.contentX + strip.width - strip.contentWidth) < 1);
        }

        function test_ongoingTripOpensOnToday(): void {
            const it = AppManager.trips.addTrip("Now", "", test.isoInDays(-2), test.isoInDays(2));
            const page = test.makePage(1000);
            page.openTrip(it);
            compare(page.detail.selectedDay, 3);
            verify(findChild(page.detail, "todayPill").visible);
            page.detail.selectedDay = 2;
            verify(!findChild(page.detail, "todayPill").visible);
        }

        // The timeline makes cards only for the chosen day, and each names its row in the whole itinerary.
        function test_timelineHoldsOnlyTheSelectedDay(): void {
            const it = AppManager.trips.addTrip("Trip", "", test.isoInDays(10), test.isoInDays(14));
            it.addItem(1, "08:00", "food", "Breakfast");
            it.addItem(3, "", "activity", "Beach");
            it.addItem(3, "10:00", "activity", "Museum");
            it.addItem(2, "", "activity", "Walk");
            const page = test.makePage(1000);
            page.openTrip(it);
            const editSpy = createTemporaryObject(signalSpyComponent, test,
                                                  { target: page.detail, signalName: "editItemRequested" });
            page.detail.selectedDay = 3;
            tryVerify(() => test.timelineCards(page).length === 2);
            const cards = test.timelineCards(page).sort((a, b) => a.y - b.y);
            compare(cards.map(c => c.title), ["Museum", "Beach"]);
            cards[1].openMenu();
            tryVerify(() => cards[1].menu.opened);
            mouseClick(findChild(cards[1].menu, "menuEditActivity"));
            compare(editSpy.signalArguments[0][0], 3);
            page.detail.selectedDay = 4;
            tryVerify(() => test.timelineCards(page).length === 0);
            verify(findChild(page.detail, "dayEmpty").visible);
            compare(findChild(page.detail, "dayCountLine").text, "0 activities");
        }

        Component {
            id: signalSpyComponent

            SignalSpy {}
        }

        // The cards' menus act on the trip they were opened on, whatever the grid shows in their place by then.
        function test_cardMenuKeepsItsTrip_data() {
            return cardMenus.rows;
        }

        function test_cardMenuKeepsItsTrip(data): void {
            const trips = AppManager.trips;
            const first = trips.addTrip("Menu 2", "", "", "");
            const second = trips.addTrip("Menu 3", "", "", "");
            trips.sortMode = 1;
            const page = test.makePage(1000);
            tryVerify(() => test.cardsOf(page).length === 2);
            cardMenus.check(test, data, {
                table: "trips",
                id: trips.idFor(first),
                entries: { edit: "menuEdit", share: "menuShare", archive: "menuArchive" },
                card: title => test.card(page, title),
                shown: card => card.displayTitle,
                renameSecond: title => trips.setTitleFor(second, title),
                archiveFirst: () => trips.archiveTripFor(first),
                editPopup: () => page.popups.tripPopup,
                editField: () => page.popups.dialogs.tripName,
                titles: () => [first, second].map(it => trips.idFor(it) >= 0 ? trips.titleFor(it) : null)
            });
        }

        function test_archiveTheOpenTripAndUndo(): void {
            const it = AppManager.trips.addTrip("Lisbon", "", "", "");
            const page = test.makePage(1000);
            page.openTrip(it);
            page.detail.deleteTripRequested();
            verify(!page.detailOpen);
            compare(AppManager.trips.count, 0);
            compare(test.lastToast()[0], "\u201CLisbon\u201D archived");
            test.lastToast()[2]();
            compare(AppManager.trips.count, 1);
            verify(!page.detailOpen);
            // Undo again: the trip is back already, so the archive cannot be undone twice.
            test.lastToast()[2]();
            compare(test.lastToast()[0], "Couldn't undo \u2014 the item changed");
        }

        // The Undo of a removed activity finds the trip again by its id: it still works once the page that removed
        // it has gone, and reports a trip that has left the active trips.
        function test_activityUndo_data() {
            return [
                { tag: "page destroyed", archive: false },
                { tag: "trip archived", archive: true }
            ];
        }

        function test_activityUndo(data): void {
            const it = AppManager.trips.addTrip("Lisbon", "", "", "");
            it.addItem(1, "09:00", "food", "Breakfast");
            let page = test.makePage(1000);
            page.openTrip(it);
            page.detail.deleteItemRequested(0);
            compare(it.count, 0);
            compare(test.lastToast()[0], "\u201CBreakfast\u201D removed");
            const undo = test.lastToast()[2];
            page.destroy();
            page = null;
            wait(0);
            if (data.archive)
                AppManager.trips.archiveTripFor(it);
            undo();
            if (data.archive) {
                compare(test.lastToast()[0], "Couldn't undo \u2014 the item changed");
                compare(it.count, 0);
            } else {
                compare(it.count, 1);
                compare(it.itemAt(0).title, "Breakfast");
            }
        }
    }
}
