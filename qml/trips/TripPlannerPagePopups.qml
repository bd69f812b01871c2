import QtQuick
import QtQuick.Layouts
import Quillhaven

// The trip planner's trip and travellers dialogs, the archive flow and the removal of an activity. A dialog for
// a trip keeps whether it edits and the trip's id from its opening and finds the trip again when it saves: a trip
// archived or deleted meanwhile is reported, never written into, and an edit never turns into a new trip. Undo
// actions hold only ids and the application's trips service, since the window may rebuild the page before Undo.
Item {
    id: root

    required property var page

    // Made the first time a dialog opens: most visits to the page open none, and the two cost as much as the
    // rest of the page.
    property TripPlannerPageDialogs dialogs: null
    readonly property AppPopup tripPopup: root.dialogs?.tripPopup ?? null
    readonly property AppPopup membersPopup: root.dialogs?.membersPopup ?? null

    function made(): TripPlannerPageDialogs {
        if (!root.dialogs)
            root.dialogs = dialogsComponent.createObject(root, { popups: root });
        return root.dialogs;
    }

    function isoOf(picker: AppDatePicker): string {
        return picker.hasValue ? Qt.formatDate(picker.value, "yyyy-MM-dd") : "";
    }

    // The trip's current itinerary for an id kept at opening; null (with the toast) when it has gone.
    function resolve(tripId: int) {
        return Dialogs.found(tripId >= 0 ? AppManager.trips.itineraryForId(tripId) : null);
    }

    function tripIdOf(itinerary): int {
        return itinerary ? AppManager.trips.idFor(itinerary) : -1;
    }

    // Edits `itinerary`, or creates a trip for null. The form is filled before the dialog opens.
    function openTripPopup(itinerary): void {
        const d = root.made();
        const trips = root.page.trips;
        const editing = itinerary !== null && itinerary !== undefined;
        d.tripPopup.editing = editing;
        d.tripPopup.tripId = editing ? root.tripIdOf(itinerary) : -1;
        d.tripName.text = editing ? trips.titleFor(itinerary) : "";
        d.tripDestination.text = editing ? trips.destinationFor(itinerary) : "";
        const startIso = editing ? trips.startIsoFor(itinerary) : "";
        const endIso = editing ? trips.endIsoFor(itinerary) : "";
        d.tripStart.hasValue = !editing || startIso !== "";
        d.tripStart.value = root.page.isoToDate(startIso !== "" ? startIso : TripSnapshot.newTripStartIso());
        d.tripEnd.hasValue = !editing || endIso !== "";
        d.tripEnd.value = root.page.isoToDate(endIso !== "" ? endIso : TripSnapshot.newTripEndIso());
        d.tripStart.expanded = false;
        d.tripEnd.expanded = false;
        d.tripMembers.reset();
        d.tripMembers.selectedIds = editing ? root.page.asArray(trips.membersFor(itinerary)) : [];
        d.tripPopup.open();
    }

    function saveTrip(): void {
        const d = root.dialogs;
        const startIso = root.isoOf(d.tripStart);
        const endIso = root.isoOf(d.tripEnd);
        const ids = d.tripMembers.selectedIds.slice();
        if (!d.tripPopup.editing) {
            root.page.trips.addTrip(d.tripName.text, d.tripDestination.text, startIso, endIso, ids);
            return;
        }
        const itinerary = root.resolve(d.tripPopup.tripId);
        if (!itinerary)
            return;
        const trips = root.page.trips;
        trips.setTitleFor(itinerary, d.tripName.text);
        trips.setDestinationFor(itinerary, d.tripDestination.text);
        trips.setDatesFor(itinerary, startIso, endIso);
        trips.setMembersFor(itinerary, ids);
        if (root.page.isOpenTrip(d.tripPopup.tripId))
            root.page.refreshOpen();
    }

    function openMembersPopup(itinerary): void {
        const d = root.made();
        d.membersPopup.tripId = root.tripIdOf(itinerary);
        d.memberPicker.reset();
        d.memberPicker.selectedIds = itinerary ? root.page.asArray(root.page.trips.membersFor(itinerary)) : [];
        d.membersPopup.open();
    }

    function saveMembers(): void {
        const d = root.dialogs;
        const itinerary = root.resolve(d.membersPopup.tripId);
        if (!itinerary)
            return;
        const chosen = d.memberPicker.selectedIds.slice();
        root.page.trips.setMembersFor(itinerary, chosen);
        if (root.page.isOpenTrip(d.membersPopup.tripId))
            root.page.openMemberIds = chosen.slice();
    }

    function archiveTrip(itinerary, title: string): void {
        const trips = AppManager.trips;
        if (!itinerary)
            return;
        const id = trips.idFor(itinerary);
        if (itinerary === root.page.openItinerary)
            root.page.closeTrip();
        if (!trips.archiveTripFor(itinerary))
            return;
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        const bus = Dialogs;
        Dialogs.toast(qsTr("\u201C%1\u201D archived").arg(title), qsTr("Undo"), () => {
            if (!trips.restoreTrip(id))
                bus.toast(failed);
        });
    }

    function removeActivity(itinerary, row: int): void {
        if (!itinerary)
            return;
        const trips = AppManager.trips;
        const id = trips.idFor(itinerary);
        const snapshot = itinerary.removeItem(row);
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        const bus = Dialogs;
        Dialogs.toast(qsTr("\u201C%1\u201D removed").arg(snapshot.title), qsTr("Undo"), () => {
            const current = id >= 0 ? trips.itineraryForId(id) : null;
            if (current)
                current.restoreItem(snapshot);
            else
                bus.toast(failed);
        });
    }

    Component {
        id: dialogsComponent

        TripPlannerPageDialogs {}
    }
}
