pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// The landing page: six summary widgets in a grid the user can rearrange and thin out. This file holds the
// page's contract with the window, the values every widget reads, the widget registry and the saved layout;
// the grid with its drag-to-reorder is DashboardPageGrid, the welcome view and the Customise sheet sit beside.
Item {
    id: root

    property var todos
    property var taskStats: root.todos
    property var trips
    property var budget
    property var expenses
    property var members
    property var calc
    property var spaces
    property int currentSpaceId: -1

    readonly property var settings: AppManager.settings

    // Values read by the grid and the widgets.
    readonly property int gap: Style.s2
    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 1080)
    readonly property int columns: Style.isMobile ? 1 : 2
    readonly property real colW: (root.contentW - root.gap * (root.columns - 1)) / root.columns
    readonly property real spentCents: root.expenses ? root.expenses.totalSpend : 0
    readonly property string spentCurrency: root.expenses ? String(root.expenses.baseCurrency) : ""
    readonly property int openTasks: root.taskStats ? root.taskStats.openCount ?? 0 : 0
    readonly property int doneTasks: root.taskStats ? root.taskStats.doneCount ?? 0 : 0
    // Made alone: a slice of openTasks read the whole list again for every entry it took, on every tick. The count
    // follows every change of the tasks.
    readonly property var openPreview: root.todos && root.todos.count >= 0 ? root.todos.firstOpenTasks(4) : []
    readonly property int expenseCount: root.expenses ? root.expenses.count : 0
    readonly property string primarySpaceName: root.spaces ? root.spaces.primaryName : ""

    // The trip snapshot; renames and date edits change no count, so the lookups also read the revision.
    readonly property int tripRev: root.trips ? root.trips.revision : 0
    readonly property var tripItin: root.trips && root.tripRev >= 0 && root.trips.count >= 0
                                    ? root.trips.featuredItinerary() : null
    readonly property bool hasTrip: !!root.trips && root.trips.count > 0 && !!root.tripItin
    readonly property string tripTitle: root.hasTrip && root.tripRev >= 0 ? root.trips.displayTitleFor(root.tripItin) : ""
    readonly property string tripDates: root.hasTrip && root.tripRev >= 0 ? root.trips.dateTextFor(root.tripItin) : ""
    readonly property string tripPlace: root.hasTrip && root.tripRev >= 0 ? root.trips.destinationFor(root.tripItin) : ""
    readonly property string tripStartIso: root.hasTrip && root.tripRev >= 0 ? root.trips.startIsoFor(root.tripItin) : ""
    readonly property string tripEndIso: root.hasTrip && root.tripRev >= 0 ? root.trips.endIsoFor(root.tripItin) : ""
    readonly property int tripDays: root.hasTrip && root.tripRev >= 0 ? root.trips.dayCountFor(root.tripItin) : 0
    readonly property int plannedDays: root.tripItin ? root.tripItin.plannedDayCount : 0
    readonly property int activeDays: root.tripItin ? root.tripItin.activeDayCount : 0
    readonly property int tripItems: root.tripItin ? root.tripItin.count : 0
    // Countdown, pill, current day and next item against today; the item counts make it follow the plan.
    readonly property var tripStatus: root.tripRev >= 0 && root.tripItems >= 0 && root.plannedDays >= 0
                                      && root.activeDays >= 0
                                      ? TripSnapshot.of(root.hasTrip ? root.tripItin : null, root.tripStartIso,
                                                        root.tripEndIso, root.tripDays)
                                      : ({})
    readonly property int daysUntil: root.tripStatus.daysUntil
    readonly property int daysLeft: root.tripStatus.daysLeft
    readonly property bool tripOver: root.tripStatus.over
    readonly property string tripPill: root.tripStatus.pill
    readonly property int currentDay: root.tripStatus.currentDay
    readonly property var nextItem: root.tripStatus.nextItem

    // The budget snapshot: the first budget list.
    readonly property int budgetRev: root.budget ? root.budget.revision : 0
    readonly property var budgetEntries: root.budget ? root.budget.primaryEntries : null
    readonly property real budgetTotal: root.budgetEntries ? root.budgetEntries.totalAmount : 0
    readonly property string budgetCurrency: root.budgetEntries ? String(root.budgetEntries.baseCurrency) : ""
    readonly property int budgetCount: root.budgetEntries ? root.budgetEntries.expenseCount : 0
    readonly property string budgetTitle: root.budget && root.budgetEntries && root.budgetRev >= 0
                                          ? root.budget.displayTitleFor(root.budgetEntries) : ""

    // The to-do card's title: the primary list's display title.
    readonly property int todoRev: root.taskStats && root.taskStats.revision !== undefined ? root.taskStats.revision : 0
    readonly property int taskVersion: root.taskStats ? root.taskStats.count + root.openTasks + root.doneTasks : 0
    readonly property string taskListTitle: root.taskStats && root.taskStats.primaryTasks && root.taskVersion >= 0
                                            && root.todoRev >= 0
                                            ? root.taskStats.displayTitleFor(root.taskStats.primaryTasks) : ""

    // Nothing of any kind exists yet (archived items do not count): the welcome view stands in for the grid.
    readonly property bool nothingYet: !!root.spaces && root.spaces.count === 0 && !!root.trips
                                       && root.trips.count === 0 && !!root.budget && root.budget.count === 0
                                       && !!root.taskStats && root.taskStats.count === 0
                                       && AppManager.notes.count === 0

    // Widget registry and saved layout; the lists are replaced on every change, never changed in place.
    property var registry: []
    property var order: []
    property var hiddenIds: []

    // The grid's scroller: a widget with a long list makes only the part of it on screen.
    readonly property alias scroller: grid
    // Grid and drag state (DashboardPageGrid).
    readonly property var cells: ({})
    property bool editing: false
    property string draggingId: ""
    property string pressId: ""
    property int dropIndex: -1
    property real pressPointerX: 0
    property real pressPointerY: 0
    property real dragGrabX: 0
    property real dragGrab: 0
    property bool relayoutQueued: false
    // False until the first deferred layout pass: the page opens with its cards in place, and they glide only
    // when they move later.
    property bool settled: false
    readonly property var ghostSlot: grid.ghostSlot

    signal pageRequested(string page)
    signal spaceRequested(int spaceId)

    function buildRegistry(): void {
        root.registry = [
            { id: "stats", title: qsTr("Headline stats"), hint: qsTr("Trip, tasks, spend and balance at a glance"),
              icon: "\u{1F4CA}", full: true, comp: statsComp },
            { id: "trip", title: qsTr("Upcoming trip"), hint: qsTr("Your next trip and itinerary progress"),
              icon: "\u2708\uFE0F", full: false, comp: tripComp },
            { id: "budget", title: qsTr("Budget"), hint: qsTr("Settled vs. total bills"), icon: "\u{1F4B0}",
              full: false, comp: budgetComp },
            { id: "todos", title: qsTr("To do lists"), hint: qsTr("The next open tasks"), icon: "\u2705",
              full: false, comp: todosComp },
            { id: "activity", title: qsTr("Recent updates"), hint: qsTr("Latest activity across your spaces"),
              icon: "\u{1F552}", full: false, comp: activityComp },
            { id: "spaces", title: qsTr("Your spaces"), hint: qsTr("Shortcuts to every space"),
              icon: "\u{1F5C2}\uFE0F", full: true, comp: spacesComp }
        ];
    }

    function registryById(id: string): var {
        return root.registry.find(entry => entry.id === id) ?? null;
    }

    function componentFor(id: string): var {
        const entry = root.registryById(id);
        return entry ? entry.comp : null;
    }

    function isFull(id: string): bool {
        const entry = root.registryById(id);
        return entry ? entry.full : false;
    }

    function defaultOrder(): var {
        return root.registry.map(entry => entry.id);
    }

    // Reads both settings; repeats and unknown ids are dropped, nothing is written back.
    function loadLayout(): void {
        const ids = root.defaultOrder();
        const hidden = Array.from(DashboardLayout.hiddenFrom(root.settings ? root.settings.dashboardHidden : "", ids));
        root.hiddenIds = hidden;
        root.order = Array.from(DashboardLayout.orderFrom(root.settings ? root.settings.dashboardOrder : "", hidden,
                                                          ids));
        root.relayout(false);
    }

    function persistOrder(): void {
        if (root.settings)
            root.settings.dashboardOrder = root.order.join(",");
    }

    function persistHidden(): void {
        if (root.settings)
            root.settings.dashboardHidden = root.hiddenIds.join(",");
    }

    function addWidget(id: string): void {
        if (root.order.indexOf(id) >= 0)
            return;
        root.hiddenIds = root.hiddenIds.filter(other => other !== id);
        root.order = root.order.concat([id]);
        root.persistOrder();
        root.persistHidden();
        root.relayout(false);
    }

    function removeWidget(id: string): void {
        if (root.order.indexOf(id) < 0)
            return;
        root.order = root.order.filter(other => other !== id);
        if (root.hiddenIds.indexOf(id) < 0)
            root.hiddenIds = root.hiddenIds.concat([id]);
        root.persistOrder();
        root.persistHidden();
        root.relayout(false);
    }

    // The keyboard's way to reorder: a card moves one place at a time.
    function moveWidget(id: string, steps: int): void {
        root.order = Array.from(DashboardLayout.movedBy(root.order, id, steps));
        root.persistOrder();
        root.relayout(false);
    }

    function resetLayout(): void {
        root.hiddenIds = [];
        root.order = root.defaultOrder();
        root.persistOrder();
        root.persistHidden();
        root.relayout(false);
    }

    // The dashboard's own emoji per itinerary kind.
    function kindEmoji(kind: string): string {
        const emoji = { flight: "\u2708\uFE0F", hotel: "\u{1F3E8}", train: "\u{1F686}", food: "\u{1F35C}",
                        activity: "\u{1F3AB}", transport: "\u{1F695}" };
        return emoji[kind] ?? "\u{1F5FA}\uFE0F";
    }

    // The grid's operations, kept under the page's names.
    // Untyped on purpose: compiled ahead of time, these work on a copy of the map and the change is lost.
    function registerCell(id, cell) { root.cells[id] = cell; }
    function unregisterCell(id) { root.cells[id] = undefined; }
    function cellFor(id: string): var { return root.cells[id]; }
    function computeSlots(list: var): var { return grid.computeSlots(list); }
    function relayout(includeDragged: bool): void { grid.relayout(includeDragged); }
    function computeDropIndex(): int { return grid.computeDropIndex(); }
    function orderWithDraggedAt(index: int): var { return grid.orderWithDraggedAt(index); }
    function beginPress(id: string, mouse: var, item: Item): void { grid.beginPress(id, mouse, item); }
    function armDrag(): void { grid.armDrag(); }
    function updateDrag(mouse: var, item: Item): void { grid.updateDrag(mouse, item); }
    function endDrag(): void { grid.endDrag(); }

    function scheduleRelayout(): void {
        if (root.relayoutQueued)
            return;
        root.relayoutQueued = true;
        relayoutTimer.start();
    }

    function doRelayout(): void {
        root.relayoutQueued = false;
        root.relayout(false);
        root.settled = true;
    }

    onColWChanged: root.scheduleRelayout()
    onColumnsChanged: root.scheduleRelayout()

    Component.onCompleted: {
        root.buildRegistry();
        root.loadLayout();
        root.scheduleRelayout();
    }

    // Coalesces the relayouts that size changes ask for into one pass per turn of the event loop; it dies with
    // the page, and so does a queued pass.
    Timer {
        id: relayoutTimer

        interval: 0
        onTriggered: root.doRelayout()
    }

    Component { id: statsComp; DashboardPageStats { page: root } }
    Component { id: tripComp; DashboardPageTrip { page: root } }
    Component { id: budgetComp; DashboardPageBudget { page: root } }
    Component { id: todosComp; DashboardPageTodos { page: root } }
    Component { id: activityComp; DashboardPageActivity { page: root } }
    Component { id: spacesComp; DashboardPageSpaces { page: root } }

    DashboardPageWelcome {
        objectName: "dashboardWelcome"
        anchors.fill: parent
        visible: root.nothingYet
        page: root
    }

    DashboardPageGrid {
        id: grid

        anchors.fill: parent
        visible: !root.nothingYet
        page: root
        onCustomiseRequested: customise.open()
    }

    DashboardPageCustomise {
        id: customise

        page: root
    }
}
