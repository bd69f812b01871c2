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

    readonly property alias tripPopup: tripPopup
    readonly property alias membersPopup: membersPopup
    readonly property bool datesReversed: tripStart.hasValue && tripEnd.hasValue
                                          && root.isoOf(tripEnd) < root.isoOf(tripStart)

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
        const trips = root.page.trips;
        const editing = itinerary !== null && itinerary !== undefined;
        tripPopup.editing = editing;
        tripPopup.tripId = editing ? root.tripIdOf(itinerary) : -1;
        tripName.text = editing ? trips.titleFor(itinerary) : "";
        tripDestination.text = editing ? trips.destinationFor(itinerary) : "";
        const startIso = editing ? trips.startIsoFor(itinerary) : "";
        const endIso = editing ? trips.endIsoFor(itinerary) : "";
        tripStart.hasValue = !editing || startIso !== "";
        tripStart.value = root.page.isoToDate(startIso !== "" ? startIso : TripSnapshot.newTripStartIso());
        tripEnd.hasValue = !editing || endIso !== "";
        tripEnd.value = root.page.isoToDate(endIso !== "" ? endIso : TripSnapshot.newTripEndIso());
        tripStart.expanded = false;
        tripEnd.expanded = false;
        tripMembers.reset();
        tripMembers.selectedIds = editing ? root.page.asArray(trips.membersFor(itinerary)) : [];
        tripPopup.open();
    }

    function saveTrip(): void {
        const startIso = root.isoOf(tripStart);
        const endIso = root.isoOf(tripEnd);
        const ids = tripMembers.selectedIds.slice();
        if (!tripPopup.editing) {
            root.page.trips.addTrip(tripName.text, tripDestination.text, startIso, endIso, ids);
            return;
        }
        const itinerary = root.resolve(tripPopup.tripId);
        if (!itinerary)
            return;
        const trips = root.page.trips;
        trips.setTitleFor(itinerary, tripName.text);
        trips.setDestinationFor(itinerary, tripDestination.text);
        trips.setDatesFor(itinerary, startIso, endIso);
        trips.setMembersFor(itinerary, ids);
        if (root.page.isOpenTrip(tripPopup.tripId))
            root.page.refreshOpen();
    }

    function openMembersPopup(itinerary): void {
        membersPopup.tripId = root.tripIdOf(itinerary);
        memberPicker.reset();
        memberPicker.selectedIds = itinerary ? root.page.asArray(root.page.trips.membersFor(itinerary)) : [];
        membersPopup.open();
    }

    function saveMembers(): void {
        const itinerary = root.resolve(membersPopup.tripId);
        if (!itinerary)
            return;
        const chosen = memberPicker.selectedIds.slice();
        root.page.trips.setMembersFor(itinerary, chosen);
        if (root.page.isOpenTrip(membersPopup.tripId))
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

    AppPopup {
        id: tripPopup

        property bool editing: false
        property int tripId: -1

        objectName: "tripPopup"
        icon: "\u{1F5FA}\uFE0F"
        title: tripPopup.editing ? qsTr("Edit trip") : qsTr("New trip")
        subtitle: qsTr("Set the places, the dates and who is coming.")
        acceptText: tripPopup.editing ? qsTr("Save changes") : qsTr("Create trip")
        acceptEnabled: (tripName.text.trim() !== "" || tripDestination.text.trim() !== "") && !root.datesReversed
        onOpened: tripName.forceActiveFocus()
        onAccepted: root.saveTrip()

        AppTextField {
            id: tripName

            objectName: "tripName"
            Layout.fillWidth: true
            placeholderText: qsTr("Trip name (optional)")
            onAccepted: tripPopup.accept()
        }

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTr("Leave the name empty and the destination becomes the trip title.")
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        AppTextField {
            id: tripDestination

            objectName: "tripDestination"
            Layout.fillWidth: true
            placeholderText: qsTr("Destination (e.g. Lisbon)")
            onAccepted: tripPopup.accept()
        }

        SectionLabel {
            text: qsTr("DATES")
        }

        AppDatePicker {
            id: tripStart

            objectName: "tripStart"
            Layout.fillWidth: Style.isMobile
            Layout.preferredWidth: 266
            Layout.alignment: Qt.AlignLeft
            placeholderText: qsTr("Start date")
            // A start after the end takes the end along; whether the end is set stays as it was.
            onPicked: value => {
                if (Qt.formatDate(tripEnd.value, "yyyy-MM-dd") < Qt.formatDate(value, "yyyy-MM-dd"))
                    tripEnd.value = value;
            }
        }

        AppDatePicker {
            id: tripEnd

            objectName: "tripEnd"
            Layout.fillWidth: Style.isMobile
            // As wide as the start: a date shown in full does not fit narrower.
            Layout.preferredWidth: 266
            Layout.alignment: Qt.AlignLeft
            placeholderText: qsTr("End date")
        }

        Text {
            objectName: "datesReversedText"
            Layout.fillWidth: true
            visible: root.datesReversed
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTr("The end date is before the start date.")
            color: Style.negative
            font.pixelSize: Style.fs(12)
        }

        SectionLabel {
            text: qsTr("TRAVELLERS")
        }

        MemberPicker {
            id: tripMembers

            objectName: "tripMembers"
            Layout.fillWidth: true
            members: root.page.members
        }
    }

    AppPopup {
        id: membersPopup

        property int tripId: -1

        objectName: "membersPopup"
        icon: "\u{1F465}"
        title: qsTr("Trip travellers")
        subtitle: qsTr("Search and add people to this trip.")
        acceptText: qsTr("Save")
        onAccepted: root.saveMembers()

        MemberPicker {
            id: memberPicker

            objectName: "memberPicker"
            Layout.fillWidth: true
            members: root.page.members
        }
    }

    component SectionLabel: Text {
        Layout.topMargin: 4
        textFormat: Text.PlainText
        color: Style.textMuted
        font.pixelSize: Style.fs(10)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }
}
