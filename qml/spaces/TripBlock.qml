pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The card of an itinerary block: its trip's days as pills and the chosen day's activities as a timeline, added,
// edited and deleted in place. The block's content names the trip; an empty one adopts a trip once, and a trip
// that has gone leaves a notice. Only the chosen day's activities get a card.
Card {
    id: root

    property var trips: null
    property string blockContent: ""
    property string blockTitle: qsTr("Itinerary")
    property int selectedDay: 1
    property bool showMenu: true
    property string removeText: qsTr("Remove block")
    // The part of the card its feed shows, in the card's coordinates: the timeline fills only that part and makes
    // the day's other cards in the background.
    property real shownTop: -Infinity
    property real shownBottom: Infinity
    // Leading digits after optional white space and a sign, as the block content has always been read.
    readonly property int tripId: {
        const match = /^\s*([+-]?\d+)/.exec(root.blockContent);
        return match ? parseInt(match[1], 10) : -1;
    }
    readonly property int tripsRevision: root.trips ? root.trips.revision : 0
    readonly property var itinerary: root.trips && root.tripId >= 0 && root.tripsRevision >= 0
                                     ? root.trips.itineraryForId(root.tripId) : null
    readonly property bool tripMissing: root.tripId >= 0 && !root.itinerary
    readonly property int dayCount: root.trips && root.itinerary && root.tripsRevision >= 0
                                    ? Math.max(1, root.trips.dayCountFor(root.itinerary),
                                               root.itinerary.plannedDayCount)
                                    : 1
    readonly property int dayItems: {
        if (!root.itinerary || root.tripsRevision < 0)
            return 0;
        const counts = root.itinerary.dayCounts;
        return root.selectedDay >= 1 && root.selectedDay <= counts.length ? counts[root.selectedDay - 1] : 0;
    }
    // The itinerary the day was chosen in: a lookup that finds the same trip again keeps the day.
    property var shownItinerary: null
    // The activity editor, made the first time it opens.
    property ActivityEditorPopup editor: null
    // The trip an empty block adopted, until its id goes out on the next turn.
    property var adopted: null

    signal contentEdited(string newContent)
    signal titleEdited(string newTitle)
    signal removeRequested()
    signal editRequested()

    function openEditor(row: int): void {
        if (!root.editor)
            root.editor = editorComponent.createObject(root) as ActivityEditorPopup;
        root.editor.openFor(root.itinerary, row, root.selectedDay);
    }

    // The Undo keeps only the trip's id and the snapshot, and works after the card has gone.
    function deleteActivity(row: int): void {
        const trips = AppManager.trips;
        const tripId = root.tripId;
        const bus = Dialogs;
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        const snapshot = root.itinerary.removeItem(row);
        Dialogs.toast(qsTr("\u201C%1\u201D removed").arg(snapshot.title), qsTr("Undo"), () => {
            const current = tripId >= 0 ? trips.itineraryForId(tripId) : null;
            if (current)
                current.restoreItem(snapshot);
            else
                bus.toast(failed);
        });
    }

    function startNewTrip(): void {
        if (!root.trips)
            return;
        const created = root.trips.addTrip(root.blockTitle, "", "", "", []);
        root.contentEdited(String(root.trips.idFor(created)));
    }

    // Once, for a block that names no trip yet: the most recent trip, or a new one named like the block.
    function adopt(): void {
        if (root.blockContent !== "" || !root.trips)
            return;
        root.adopted = root.trips.count > 0 ? root.trips.primaryItinerary
                                            : root.trips.addTrip(root.blockTitle, "", "", "", []);
        adoptTimer.start();
    }

    function showNotice(): void {
        if (root.tripMissing && !missingTrip.notice)
            missingTrip.notice = noticeComponent.createObject(missingTrip) as Item;
    }

    objectName: "tripBlock"
    onTripMissingChanged: root.showNotice()
    onItineraryChanged: {
        if (root.itinerary !== root.shownItinerary) {
            root.shownItinerary = root.itinerary;
            root.selectedDay = 1;
        }
    }
    Component.onCompleted: {
        root.shownItinerary = root.itinerary;
        root.showNotice();
        root.adopt();
    }

    // Deferred past the event that made the card; the host may have written a trip of its own meanwhile, and
    // that one stays.
    Timer {
        id: adoptTimer

        interval: 0
        onTriggered: {
            if (root.blockContent === "" && root.trips && root.adopted)
                root.contentEdited(String(root.trips.idFor(root.adopted)));
            root.adopted = null;
        }
    }

    Component {
        id: editorComponent

        ActivityEditorPopup {
            trips: root.trips
        }
    }

    BlockHeader {
        Layout.fillWidth: true
        icon: "\u{1F5FA}\uFE0F"
        title: root.blockTitle
        editableTitle: true
        showMenu: root.showMenu
        showEdit: root.itinerary !== null
        removeText: root.removeText
        subtitle: {
            if (!root.trips || !root.itinerary || root.tripsRevision < 0)
                return "";
            const dates = root.trips.dateTextFor(root.itinerary);
            const day = root.trips.dayLabelFor(root.itinerary, root.selectedDay);
            return dates !== "" ? dates + " \u00B7 " + day : day;
        }
        onTitleEdited: newTitle => {
            root.titleEdited(newTitle);
            if (root.itinerary)
                root.trips.setTitleFor(root.itinerary, newTitle);
        }
        onRemoveRequested: root.removeRequested()
        onEditRequested: root.editRequested()

        AppButton {
            objectName: "addActivityButton"
            visible: root.itinerary !== null
            implicitHeight: 32
            text: Style.isMobile ? qsTr("+ Add") : qsTr("+ Add activity")
            onClicked: root.openEditor(-1)
        }
    }

    // The notice of a trip that has gone, made the first time it shows: most cards never need it.
    Item {
        id: missingTrip

        property Item notice: null

        objectName: "missingTrip"
        Layout.fillWidth: true
        Layout.preferredHeight: missingTrip.notice ? missingTrip.notice.implicitHeight : 0
        visible: root.tripMissing
    }

    Component {
        id: noticeComponent

        RowLayout {
            width: missingTrip.width
            spacing: 10

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("This trip is archived or was deleted. Restore it from Settings \u2192 Archive.")
                wrapMode: Text.WordWrap
                color: Style.textSecondary
                font.pixelSize: Style.fs(13)
            }

            AppButton {
                objectName: "startNewTripButton"
                primary: false
                implicitHeight: 32
                text: qsTr("Start a new itinerary")
                onClicked: root.startNewTrip()
            }
        }
    }

    // The day pills, drawn by one face; a click on a pill picks its day.
    DayPillsFace {
        id: dayPills

        objectName: "dayPills"
        Layout.fillWidth: true
        Layout.preferredHeight: dayPills.implicitHeight
        visible: root.itinerary !== null
        dayCount: root.itinerary ? root.dayCount : 0
        selectedDay: root.selectedDay
        cardStyle: Style.tripCard
        onClicked: day => {
            if (day > 0)
                root.selectedDay = day;
        }

        // Return, Enter or Space on a pill's stop picks its day.
        Keys.onPressed: event => {
            const pill = dayPills.Window.activeFocusItem;
            if (!pill || pill.parent !== dayPills
                || (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space))
                return;
            event.accepted = true;
            root.selectedDay = pill["day"];
        }

        // The keyboard's and assistive technology's stops on the pills the face draws.
        Repeater {
            model: dayPills.dayCount

            Item {
                id: pill

                required property int index
                readonly property int day: pill.index + 1
                readonly property rect place: dayPills.placing >= 0 ? dayPills.pillRect(pill.day) : Qt.rect(0, 0, 0, 0)
                // The focus ring's corners follow the pill's.
                readonly property real radius: 15
                property FocusRing ring: null

                objectName: "dayPill_" + pill.day
                x: pill.place.x
                y: pill.place.y
                width: pill.place.width
                height: pill.place.height
                activeFocusOnTab: true

                Accessible.role: Accessible.PageTab
                Accessible.name: dayPills.label(pill.day)
                Accessible.selected: pill.day === root.selectedDay
                Accessible.focusable: true
                Accessible.onPressAction: root.selectedDay = pill.day

                // The ring is made when the pill first takes the focus.
                onActiveFocusChanged: {
                    if (pill.activeFocus && !pill.ring)
                        pill.ring = pillRingComponent.createObject(pill) as FocusRing;
                }
            }
        }
    }

    Component {
        id: pillRingComponent

        FocusRing {}
    }

    // Only the selected day's activities get a card; each names its row in the whole itinerary.
    ListView {
        id: timeline

        objectName: "timeline"
        Layout.fillWidth: true
        Layout.preferredHeight: timeline.contentHeight
        // Where the timeline starts in the card: the card's column stands at its inset.
        readonly property real startY: timeline.y + (timeline.parent ? timeline.parent.y : 0)

        visible: root.dayItems > 0
        interactive: false
        currentIndex: -1
        // The cards of a day made once its card is built fill the frame that first lays it out; those outside the
        // shown part are made over the frames before it scrolls into view.
        cacheBuffer: 600
        displayMarginBeginning: -Math.max(0, Math.min(timeline.height, root.shownTop - timeline.startY))
        displayMarginEnd: -Math.max(0, Math.min(timeline.height, timeline.startY + timeline.height - root.shownBottom))
        model: TripDayModel {
            id: dayModel

            itinerary: root.itinerary
            day: root.selectedDay
        }

        delegate: TripCard {
            id: tripCard

            width: timeline.width
            selectedDay: root.selectedDay
            itinerary: root.itinerary
            showMenu: true
            onEditRequested: row => root.openEditor(row)
            onDeleteRequested: row => root.deleteActivity(row)
        }
    }

    Text {
        objectName: "emptyDay"
        Layout.fillWidth: true
        visible: root.itinerary !== null && root.dayItems === 0
        textFormat: Text.PlainText
        // Laid out only while it shows: most days have activities.
        text: root.itinerary !== null && root.dayItems === 0
              ? qsTr("Nothing planned for this day yet \u2014 \u201CAdd activity\u201D to plan it.") : ""
        wrapMode: Text.WordWrap
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }
}
