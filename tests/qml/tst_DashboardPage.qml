import QtQuick
import QtTest
import Quillhaven

// The dashboard page over the real managers in a fresh home: the saved layout, the grid and dragging, the
// welcome view and the Customise sheet.
Item {
    id: root

    width: 1000
    height: 1400

    readonly property var registryOrder: ["stats", "trip", "budget", "todos", "activity", "spaces"]

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: pageComponent

        DashboardPage {
            todos: AppManager.todos.primaryTasks
            taskStats: AppManager.todos
            trips: AppManager.trips
            budget: AppManager.budget
            expenses: AppManager.spaces.primaryExpenses
            members: AppManager.members
            calc: AppManager.spaces.primaryCalc
            spaces: AppManager.spaces
        }
    }

    SignalSpy {
        id: orderWrites

        target: AppManager.settings
        signalName: "dashboardOrderChanged"
    }

    SignalSpy {
        id: hiddenWrites

        target: AppManager.settings
        signalName: "dashboardHiddenChanged"
    }

    SignalSpy {
        id: pageSpy

        signalName: "pageRequested"
    }

    TestCase {
        id: test

        name: "DashboardPage"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            AppManager.settings.dashboardOrder = "";
            AppManager.settings.dashboardHidden = "";
            orderWrites.clear();
            hiddenWrites.clear();
            pageSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function makePage(props) {
            const page = createTemporaryObject(pageComponent, root,
                                               Object.assign({ width: root.width, height: root.height }, props ?? {}));
            verify(page);
            return page;
        }

        // Without a trip manager the page never counts as empty, so the grid shows in a fresh home.
        function makeGrid(props) {
            return makePage(Object.assign({ trips: null }, props ?? {}));
        }

        // Every cell at a fixed height, laid out and settled where the grid put it.
        function pinHeights(page, heights): void {
            for (const id of root.registryOrder)
                page.cellFor(id).implicitHeight = heights[id] ?? 100;
            page.doRelayout();
            for (const id of page.order) {
                tryCompare(page.cellFor(id), "x", page.cellFor(id).targetX);
                tryCompare(page.cellFor(id), "y", page.cellFor(id).targetY);
            }
        }

        function gripCentre(page, id: string) {
            const grip = findChild(page, "grip_" + id);
            return grip.mapToItem(page, grip.width / 2, grip.height / 2);
        }

        function test_load_data() {
            const all = root.registryOrder.join(",");
            return [
                { tag: "fresh install", order: "", hidden: "", shown: root.registryOrder, hiddenIds: [] },
                { tag: "repeats collapse", order: "trip,stats,trip,spaces,stats", hidden: "budget,activity,budget",
                  shown: ["trip", "stats", "spaces", "todos"], hiddenIds: ["budget", "activity"] },
                { tag: "all hidden", order: "spaces,trip", hidden: all, shown: [],
                  hiddenIds: root.registryOrder }
            ];
        }

        // The rule itself has its table in C++; here the page reads the settings, shows the cells and the hint
        // and leaves the stored texts as they were.
        function test_load(data): void {
            AppManager.settings.dashboardOrder = data.order;
            AppManager.settings.dashboardHidden = data.hidden;
            orderWrites.clear();
            hiddenWrites.clear();
            const page = makeGrid();
            compare(page.order, data.shown);
            compare(page.hiddenIds, data.hiddenIds);
            for (const id of root.registryOrder)
                compare(page.cellFor(id).visible, data.shown.indexOf(id) >= 0, id);
            compare(findChild(page, "dashboardEmptyHint").visible, data.shown.length === 0);
            compare(AppManager.settings.dashboardOrder, data.order);
            compare(AppManager.settings.dashboardHidden, data.hidden);
            compare(orderWrites.count + hiddenWrites.count, 0);
        }

        function test_addRemoveReset(): void {
            const page = makeGrid();
            page.removeWidget("budget");
            compare(AppManager.settings.dashboardOrder, "stats,trip,todos,activity,spaces");
            compare(AppManager.settings.dashboardHidden, "budget");
            compare(page.cellFor("budget").visible, false);
            compare(orderWrites.count, 1);
            page.removeWidget("budget");
            page.addWidget("trip");
            compare(orderWrites.count + hiddenWrites.count, 2);
            page.addWidget("budget");
            compare(page.order, ["stats", "trip", "todos", "activity", "spaces", "budget"]);
            compare(AppManager.settings.dashboardOrder, "stats,trip,todos,activity,spaces,budget");
            compare(AppManager.settings.dashboardHidden, "");
            page.removeWidget("stats");
            page.resetLayout();
            compare(page.order, root.registryOrder);
            compare(page.hiddenIds, []);
            compare(AppManager.settings.dashboardOrder, root.registryOrder.join(","));
            compare(AppManager.settings.dashboardHidden, "");
        }

        function test_computeSlots_data() {
            const heights = { stats: 100, trip: 120, budget: 160, spaces: 90 };
            return [
                { tag: "full, a pair, full", phone: false, heights: heights, list: ["stats", "trip", "budget", "spaces"],
                  slots: [["stats", 0, 0, true, 100], ["trip", 0, 116, false, 160], ["budget", 1, 116, false, 160],
                          ["spaces", 0, 292, true, 90]], endY: 398 },
                { tag: "a half before a full stays alone", phone: false, heights: heights,
                  list: ["trip", "stats", "budget"],
                  slots: [["trip", 0, 0, false, 120], ["stats", 0, 136, true, 100], ["budget", 0, 252, false, 160]],
                  endY: 428 },
                { tag: "phone: one column at own heights", phone: true, heights: heights,
                  list: ["stats", "trip", "budget", "spaces"],
                  slots: [["stats", 0, 0, true, 100], ["trip", 0, 116, true, 120], ["budget", 0, 252, true, 160],
                          ["spaces", 0, 428, true, 90]], endY: 534 }
            ];
        }

        function test_computeSlots(data): void {
            if (data.phone)
                Style.rootWidth = 390;
            const page = makeGrid({ width: data.phone ? 390 : 1000 });
            compare(page.contentW, data.phone ? 366 : 952);
            compare(page.colW, data.phone ? 366 : 468);
            pinHeights(page, data.heights);
            const top = findChild(page, "dashboardHeader").height + page.gap;
            const layout = page.computeSlots(data.list);
            compare(layout.slots.length, data.slots.length);
            data.slots.forEach((expected, i) => {
                const slot = layout.slots[i];
                compare(slot.id, expected[0]);
                compare(slot.x, expected[1] * (page.colW + page.gap), expected[0]);
                compare(slot.y, top + expected[2], expected[0]);
                compare(slot.width, expected[3] ? page.contentW : page.colW, expected[0]);
                compare(slot.height, expected[4], expected[0]);
            });
            compare(layout.endY, top + data.endY);
        }

        // On the desktop a press lifts the card; moving it over the right column opens a gap there and the
        // release stores the new order.
        function test_desktopDragPersists(): void {
            const page = makeGrid();
            pinHeights(page, {});
            page.editing = true;
            const start = gripCentre(page, "trip");
            mousePress(page, start.x, start.y);
            compare(page.draggingId, "trip");
            compare(page.dropIndex, 1);
            mouseMove(page, start.x + page.colW + page.gap, start.y + 20, -1, Qt.LeftButton);
            compare(page.dropIndex, 2);
            // The grip's hold signal arrives during a slow drag; it must not put the card back.
            page.armDrag();
            compare(page.dropIndex, 2);
            verify(page.ghostSlot !== null);
            compare(page.ghostSlot.x, page.colW + page.gap);
            compare(orderWrites.count, 0);
            mouseRelease(page, start.x + page.colW + page.gap, start.y + 20);
            compare(page.draggingId, "");
            compare(page.order, ["stats", "budget", "trip", "todos", "activity", "spaces"]);
            compare(AppManager.settings.dashboardOrder, "stats,budget,trip,todos,activity,spaces");
            compare(findChild(page, "dashboardFlick").interactive, true);
            tryCompare(page.cellFor("trip"), "dragOffsetX", 0);
        }

        // The keyboard's drag: Tab reaches the grips only while editing, and the arrows move the card a place.
        function test_gripArrowsMoveTheCard(): void {
            const page = makeGrid();
            pinHeights(page, {});
            const grip = findChild(page, "grip_trip");
            verify(!grip.activeFocusOnTab);
            page.editing = true;
            verify(grip.activeFocusOnTab);
            grip.forceActiveFocus();
            keyClick(Qt.Key_Right);
            compare(page.order, ["stats", "budget", "trip", "todos", "activity", "spaces"]);
            compare(AppManager.settings.dashboardOrder, "stats,budget,trip,todos,activity,spaces");
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Left);
            compare(page.order, ["trip", "stats", "budget", "todos", "activity", "spaces"]);
            verify(grip.activeFocus, "the grip keeps the keyboard as its card moves");
        }

        function test_pressOutsideEditModeDoesNothing(): void {
            const page = makeGrid();
            page.beginPress("trip", { x: 4, y: 4 }, findChild(page, "grip_trip"));
            compare(page.pressId, "");
            page.endDrag();
            compare(AppManager.settings.dashboardOrder, "");
        }

        function test_phoneHold_data() {
            return [
                { tag: "released before the hold", hold: false, move: 0, lifted: false, stored: "" },
                { tag: "a 13 px move before the hold", hold: true, move: 13, lifted: false, stored: "" },
                { tag: "a 12 px move keeps the press", hold: true, move: 12, lifted: true,
                  stored: root.registryOrder.join(",") },
                { tag: "held and released in place", hold: true, move: 0, lifted: true,
                  stored: root.registryOrder.join(",") }
            ];
        }

        // A phone lifts only after the hold. The grip's handlers are called directly, the hold among them, so a
        // slow machine cannot let the real 240 ms pass between press and release.
        function test_phoneHold(data): void {
            Style.rootWidth = 390;
            const page = makeGrid({ width: 390 });
            pinHeights(page, {});
            page.editing = true;
            const grip = findChild(page, "grip_trip");
            const centre = { x: grip.width / 2, y: grip.height / 2 };
            page.beginPress("trip", centre, grip);
            compare(page.pressId, "trip");
            compare(page.draggingId, "");
            if (data.move > 0) {
                page.updateDrag({ x: centre.x, y: centre.y + data.move }, grip);
                compare(page.pressId, data.lifted ? "trip" : "");
            }
            if (data.hold)
                page.armDrag();
            compare(page.draggingId !== "", data.lifted);
            page.endDrag();
            compare(page.order, root.registryOrder);
            compare(AppManager.settings.dashboardOrder, data.stored);
        }

        function test_doneDropsAtThePlaceholder(): void {
            const page = makeGrid();
            pinHeights(page, {});
            const edit = findChild(page, "editDashboardButton");
            mouseClick(edit);
            verify(page.editing);
            const start = gripCentre(page, "trip");
            mousePress(page, start.x, start.y);
            mouseMove(page, start.x + page.colW + page.gap, start.y + 20, -1, Qt.LeftButton);
            compare(page.dropIndex, 2);
            edit.clicked();
            verify(!page.editing);
            compare(page.draggingId, "");
            compare(page.order, ["stats", "budget", "trip", "todos", "activity", "spaces"]);
            compare(AppManager.settings.dashboardOrder, "stats,budget,trip,todos,activity,spaces");
            mouseRelease(page, start.x, start.y);
            compare(orderWrites.count, 1);
            verify(!findChild(page, "grip_trip").visible);
        }

        function test_customiseSheet(): void {
            const page = makeGrid();
            const customise = findChild(page, "customiseButton");
            verify(!customise.enabled);
            mouseClick(findChild(page, "editDashboardButton"));
            verify(customise.enabled);
            mouseClick(customise);
            const sheet = findChild(page, "customizePopup");
            tryVerify(() => sheet.isOpen && sheet.dlg.opened);
            const budgetSwitch = findChild(sheet.dlg.contentItem, "switch_budget");
            verify(budgetSwitch.checked);
            mouseClick(budgetSwitch);
            verify(!budgetSwitch.checked);
            compare(AppManager.settings.dashboardHidden, "budget");
            mouseClick(budgetSwitch);
            compare(page.order, ["stats", "trip", "todos", "activity", "spaces", "budget"]);
            for (const id of ["stats", "trip", "todos"])
                findChild(sheet.dlg.contentItem, "switch_" + id).toggled(false);
            compare(page.order, ["activity", "spaces", "budget"]);
            mouseClick(findChild(sheet.dlg.contentItem, "customiseReset"));
            compare(page.order, root.registryOrder);
            for (const id of root.registryOrder)
                verify(findChild(sheet.dlg.contentItem, "switch_" + id).checked, id);
            verify(sheet.isOpen);
            sheet.accept();
            tryVerify(() => !sheet.isOpen);
        }

        function test_welcomeFollowsEveryKind_data() {
            return [
                { tag: "space" }, { tag: "trip" }, { tag: "budget list" }, { tag: "to-do list" }, { tag: "note" }
            ];
        }

        // The first item of any kind hides the welcome view; archiving it brings the view back.
        function test_welcomeFollowsEveryKind(data): void {
            const page = makePage();
            const welcome = findChild(page, "dashboardWelcome");
            const grid = findChild(page, "dashboardFlick");
            verify(welcome.visible);
            verify(!grid.visible);
            let archive;
            if (data.tag === "space") {
                const id = AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", [0]);
                archive = () => AppManager.spaces.archiveSpace(id);
            } else if (data.tag === "trip") {
                const trip = AppManager.trips.addTrip("Lisbon", "", "", "");
                archive = () => AppManager.trips.archiveTripFor(trip);
            } else if (data.tag === "budget list") {
                const list = AppManager.budget.addList("Bills");
                archive = () => AppManager.budget.archiveListFor(list);
            } else if (data.tag === "to-do list") {
                const list = AppManager.todos.addList("Errands");
                archive = () => AppManager.todos.archiveListFor(list);
            } else {
                const id = AppManager.notes.addNote("Ideas", "");
                archive = () => AppManager.notes.archiveNote(id);
            }
            verify(!welcome.visible);
            verify(grid.visible);
            verify(archive());
            verify(welcome.visible);
            verify(!grid.visible);
        }

        // The stats tiles name the first space from the moment it is made, and forget it when it goes.
        function test_statsNameTheFirstSpace(): void {
            compare(AppManager.spaces.count, 0);
            const page = makeGrid();
            const spend = findChild(page, "statSpend");
            const balance = findChild(page, "statBalance");
            compare(balance.label, "Space balance");
            const id = AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", [0]);
            try {
                verify(AppManager.spaces.expensesOf(id).addExpense("Groceries", "food", 4200, 0, "exact", [4200]));
                compare(balance.label, "Balance · Flat");
                compare(spend.hint, "Flat · 1 expense");
            } finally {
                // The tests after this one start without a space, whatever happened here.
                AppManager.spaces.archiveSpace(id);
            }
            compare(AppManager.spaces.count, 0);
            compare(balance.label, "Space balance");
            compare(spend.hint, "0 expenses");
        }

        function test_welcomeStartsASpace(): void {
            const page = makePage();
            pageSpy.target = page;
            mouseClick(findChild(page, "emptyStateAction"));
            compare(pageSpy.count, 1);
            compare(pageSpy.signalArguments[0][0], "spaces");
            verify(Dialogs.takeCreate("spaces"));
            mouseClick(findChild(page, "welcomeNotes"));
            compare(pageSpy.signalArguments[1][0], "notes");
            verify(!Dialogs.takeCreate("notes"));
        }
    }
}
