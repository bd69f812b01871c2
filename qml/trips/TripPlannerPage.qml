pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The trip planner: every active trip as cards or rows with search and sort, and one trip's detail. The window
// calls openTrip() and goBack(). The page keeps a copy of the open trip's fields, re-read after its own edits
// and whenever the trip's activities change; the trip and travellers dialogs and the archive flow live in
// TripPlannerPagePopups.
Item {
    id: root

    property var trips
    property var members
    property TripItineraryModel openItinerary: null
    property string openTitle
    property string openDestination
    property string openDateText
    property string openStartIso
    property string openEndIso
    property string openStatus: "none"
    property int openDayCount: 1
    property var openMemberIds: []
    property string viewMode: "grid"

    readonly property bool detailOpen: root.openItinerary !== null
    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 1080)
    readonly property int columns: root.viewMode !== "grid" ? 1
                                                            : Math.max(1, Math.min(3, Math.floor((root.contentW + 16) / 316)))
    readonly property bool hasTrips: !root.trips || root.trips.count > 0
    readonly property alias popups: popups
    // Made the first time a trip or an activity opens, then kept: most visits to the page only look at the trips.
    // (A Loader cannot make a bound component in Qt 6.4.)
    property TripDetail detail: null
    property ActivityEditorPopup itemPopup: null

    function asArray(value): var {
        const items = [];
        for (let i = 0; value && i < value.length; ++i)
            items.push(value[i]);
        return items;
    }

    // For the dialogs' date pickers; the day rules themselves are the back end's.
    function isoToDate(iso: string): date {
        const parts = String(iso).split("-");
        if (parts.length !== 3)
            return new Date();
        return new Date(parseInt(parts[0], 10), parseInt(parts[1], 10) - 1, parseInt(parts[2], 10));
    }

    function refreshOpen(): void {
        const trips = root.trips;
        const it = root.openItinerary;
        if (!trips || !it)
            return;
        root.openTitle = trips.titleFor(it);
        root.openDestination = trips.destinationFor(it);
        root.openDateText = trips.dateTextFor(it);
        root.openStartIso = trips.startIsoFor(it);
        root.openEndIso = trips.endIsoFor(it);
        root.openStatus = trips.statusFor(it);
        root.openDayCount = trips.dayCountFor(it);
        root.openMemberIds = root.asArray(trips.membersFor(it));
    }

    function openTrip(itinerary): void {
        if (itinerary === null || itinerary === undefined)
            return;
        if (!root.detail)
            root.detail = detailComponent.createObject(pageStack);
        root.openItinerary = itinerary;
        root.refreshOpen();
        root.detail.selectToday();
    }

    function closeTrip(): void {
        root.openItinerary = null;
        root.openTitle = "";
        root.openDestination = "";
        root.openDateText = "";
        root.openStartIso = "";
        root.openEndIso = "";
        root.openStatus = "none";
        root.openDayCount = 1;
        root.openMemberIds = [];
    }

    function goBack(): bool {
        if (!root.detailOpen)
            return false;
        root.closeTrip();
        return true;
    }

    function isOpenTrip(tripId: int): bool {
        return root.detailOpen && tripId >= 0 && AppManager.trips.idFor(root.openItinerary) === tripId;
    }

    function openItemEditor(itinerary, row: int, day: int): void {
        if (!itinerary)
            return;
        if (!root.itemPopup)
            root.itemPopup = itemPopupComponent.createObject(root);
        root.itemPopup.openFor(itinerary, row, day);
    }

    function addDay(): void {
        if (!root.detailOpen || !root.trips.addDayFor(root.openItinerary))
            return;
        root.refreshOpen();
        root.detail.selectedDay = root.openDayCount;
        // Once the strip has made the new chip.
        scrollLater.restart();
    }

    // The last chip shown goes: past a shortened date range that is the last day holding activities. The trip is
    // found again by id through the manager, and the page follows the trip's signals: the trip may go while the
    // question is open, and the window may rebuild this page meanwhile.
    function removeLastDay(): void {
        const it = root.openItinerary;
        if (!it)
            return;
        const day = Math.max(root.openDayCount, it.plannedDayCount);
        if (day <= 1)
            return;
        const trips = AppManager.trips;
        const tripId = trips.idFor(it);
        const bus = Dialogs;
        const remove = () => {
            const itinerary = bus.found(trips.itineraryForId(tripId));
            if (!itinerary)
                return;
            itinerary.removeAllOnDay(day);
            if (trips.dayCountFor(itinerary) >= day)
                trips.removeDayFor(itinerary);
        };
        const count = it.countOfDay(day);
        if (count === 0) {
            remove();
            return;
        }
        Dialogs.confirm(qsTr("Remove day %1?").arg(day),
                        count === 1 ? qsTr("The activity planned for it will be deleted.")
                                    : qsTr("The %n activities planned for it will be deleted.", "", count),
                        qsTr("Remove day"), remove);
    }

    function archiveTrip(itinerary, title: string): void {
        popups.archiveTrip(itinerary, title);
    }

    // A trip that leaves the active trips from elsewhere (archived on another device, a restored backup) closes
    // its detail; one deleted for good releases its itinerary, which empties openItinerary by itself.
    Connections {
        target: root.trips
        enabled: root.detailOpen

        function onCountChanged(): void {
            if (root.trips.idFor(root.openItinerary) < 0)
                root.closeTrip();
        }

        // A trip's length changed (a day added or removed, here or elsewhere).
        function onCountsChanged(): void {
            root.refreshOpen();
        }
    }

    Connections {
        target: root.openItinerary

        function onCountsChanged(): void {
            root.refreshOpen();
        }
    }

    Timer {
        id: scrollLater

        interval: 0
        onTriggered: root.detail?.scrollToLastDay()
    }

    // The overview's search filters the trips in the back end; a new page starts without one.
    Binding {
        target: root.trips ? root.trips.visible : null
        property: "query"
        value: search.query
    }

    StackLayout {
        id: pageStack

        anchors.fill: parent
        currentIndex: root.detailOpen ? 1 : 0

        Item {
            id: overview

            objectName: "tripOverview"
            readonly property real columnX: Math.max(0, (overview.width - root.contentW) / 2)
            readonly property real columnW: Math.min(overview.width, root.contentW)
            readonly property real cardW: (overview.columnW - 16 * (root.columns - 1)) / root.columns

            Item {
                id: toolbar

                x: overview.columnX
                width: overview.columnW
                height: 52

                RowLayout {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 10

                    AppButton {
                        objectName: "newTripButton"
                        text: Style.isMobile ? qsTr("+ Trip") : qsTr("+ New trip")
                        onClicked: popups.openTripPopup(null)
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    AppComboBox {
                        id: sortCombo

                        objectName: "sortCombo"
                        Layout.preferredWidth: Style.isMobile ? sortCombo.fitWidth : Math.max(178, sortCombo.fitWidth)
                        texts: [qsTr("Recently updated"), qsTr("Name (A\u2013Z)"), qsTr("Start date"),
                            qsTr("Trip length")]
                        Component.onCompleted: sortCombo.currentIndex = root.trips ? root.trips.sortMode : 0
                        onActivated: index => {
                            if (root.trips)
                                root.trips.sortMode = index;
                        }
                    }

                    Rectangle {
                        Layout.preferredWidth: 64
                        Layout.preferredHeight: 36
                        radius: Style.radiusControl
                        color: Style.card
                        border.width: 1
                        border.color: Style.border

                        Row {
                            anchors.centerIn: parent
                            spacing: 2

                            IconChip {
                                objectName: "gridViewChip"
                                implicitWidth: 28
                                implicitHeight: 28
                                label: "\u25A6"
                                active: root.viewMode === "grid"
                                onClicked: root.viewMode = "grid"
                            }

                            IconChip {
                                objectName: "listViewChip"
                                implicitWidth: 28
                                implicitHeight: 28
                                label: "\u2630"
                                active: root.viewMode === "list"
                                onClicked: root.viewMode = "list"
                            }
                        }
                    }
                }
            }

            PageSearchBar {
                id: search

                objectName: "searchBar"
                anchors.top: toolbar.bottom
                width: overview.width
                contentW: root.contentW
                visible: root.trips !== undefined && root.trips !== null && root.trips.count > 0
                placeholder: qsTr("Search trips\u2026")
            }

            // Only the rows on screen are built: a heavy user has dozens of trips. The list view is a grid of one
            // column.
            ListView {
                id: cardArea

                objectName: "cardArea"
                anchors.top: search.visible ? search.bottom : toolbar.bottom
                anchors.topMargin: 8
                anchors.bottom: parent.bottom
                width: overview.width
                visible: root.hasTrips
                clip: true
                topMargin: 2
                bottomMargin: 30
                spacing: 16
                boundsBehavior: Flickable.StopAtBounds
                // No current row but the one held (below): the view keeps its current row built however far away
                // it scrolls.
                currentIndex: -1

                model: GridRowsModel {
                    sourceModel: root.trips ? root.trips.visible : null
                    columns: root.columns
                    roles: ["tripId", "itinerary", "displayTitle", "destination", "dateText", "startIso", "status",
                        "dayCount", "itemCount", "memberIds"]
                }

                // A row whose card has the keyboard or an open menu is the view's current row while it does, so
                // scrolling away does not destroy it.
                delegate: FocusScope {
                    id: tripRow

                    required property int index
                    required property var cells
                    readonly property bool held: {
                        if (tripRow.activeFocus)
                            return true;
                        const cards = tripRow.children;
                        for (let i = 0; i < cards.length; ++i) {
                            if (cards[i].menuOpen)
                                return true;
                        }
                        return false;
                    }

                    // Every card of a face has the same height, so the row needs no measuring.
                    width: cardArea.width
                    height: root.viewMode === "grid" ? 178 : 84

                    onHeldChanged: {
                        if (tripRow.held)
                            cardArea.currentIndex = tripRow.index;
                        else if (cardArea.currentIndex === tripRow.index)
                            cardArea.currentIndex = -1;
                    }

                    // A count, not the cells: the cards stay while the trips move and show the trips now in their
                    // places.
                    Repeater {
                        model: tripRow.cells.length

                        delegate: TripOverviewCard {
                            id: card

                            required property int index
                            readonly property var cell: tripRow.cells[card.index] ?? {}
                            readonly property var itinerary: card.cell.itinerary ?? null

                            objectName: "tripCard_" + card.displayTitle
                            x: overview.columnX + card.index * (overview.cardW + 16)
                            width: overview.cardW
                            itemId: card.cell.tripId ?? -1
                            displayTitle: card.cell.displayTitle ?? ""
                            destination: card.cell.destination ?? ""
                            dateText: card.cell.dateText ?? ""
                            startIso: card.cell.startIso ?? ""
                            status: card.cell.status ?? "none"
                            dayCount: card.cell.dayCount ?? 1
                            itemCount: card.cell.itemCount ?? 0
                            memberIds: card.cell.memberIds ?? []
                            gridMode: root.viewMode === "grid"
                            members: root.members
                            onOpened: root.openTrip(card.itinerary)
                            // The menu's entries act on the trip the menu was opened on, found again by its id; one
                            // that has gone meanwhile is reported.
                            onShareRequested: tripId => {
                                const itinerary = popups.resolve(tripId);
                                if (itinerary)
                                    Dialogs.share("trips", tripId, root.trips.displayTitleFor(itinerary));
                            }
                            onEdited: tripId => {
                                const itinerary = popups.resolve(tripId);
                                if (itinerary)
                                    popups.openTripPopup(itinerary);
                            }
                            onDeleteRequested: tripId => {
                                const itinerary = popups.resolve(tripId);
                                if (itinerary)
                                    root.archiveTrip(itinerary, root.trips.displayTitleFor(itinerary));
                            }
                        }
                    }
                }
            }

            // The view is empty then: the card stands where its first row would.
            NoSearchMatch {
                objectName: "tripNoMatch"
                anchors.top: cardArea.top
                anchors.topMargin: cardArea.topMargin
                x: overview.columnX
                width: overview.columnW
                visible: cardArea.visible && search.active && cardArea.count === 0
                query: search.query
                onClearRequested: search.clear()
            }

            EmptyState {
                objectName: "tripsEmpty"
                anchors.top: toolbar.bottom
                anchors.bottom: parent.bottom
                width: overview.width
                visible: !root.hasTrips
                icon: "\u{1F5FA}\uFE0F"
                title: qsTr("No trips yet")
                text: qsTr("Plan a weekend away or a long haul, day by day.")
                actionText: qsTr("+ New trip")
                onAction: popups.openTripPopup(null)
            }
        }
    }

    // The stack's second page.
    Component {
        id: detailComponent

        TripDetail {
            id: tripDetail

            objectName: "tripDetail"
            itinerary: root.openItinerary
            listTitle: root.openTitle
            destination: root.openDestination
            dateText: root.openDateText
            startIso: root.openStartIso
            endIso: root.openEndIso
            status: root.openStatus
            dayCount: root.openDayCount
            memberIds: root.openMemberIds
            members: root.members
            onBackRequested: root.closeTrip()
            onAddItemRequested: day => root.openItemEditor(root.openItinerary, -1, day)
            onEditItemRequested: row => root.openItemEditor(root.openItinerary, row, 1)
            onDeleteItemRequested: row => popups.removeActivity(root.openItinerary, row)
            onMembersRequested: popups.openMembersPopup(root.openItinerary)
            onEditTripRequested: popups.openTripPopup(root.openItinerary)
            onDeleteTripRequested: root.archiveTrip(root.openItinerary, tripDetail.displayTitle)
            onAddDayRequested: root.addDay()
            onRemoveDayRequested: root.removeLastDay()
        }
    }

    Component {
        id: itemPopupComponent

        ActivityEditorPopup {
            trips: root.trips
        }
    }

    TripPlannerPagePopups {
        id: popups

        page: root
    }
}
