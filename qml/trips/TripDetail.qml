pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// One trip in full: the header (TripDetailHeader: title, travellers, counters, day picker) above the timeline of
// the selected day. It shows the trip the host hands it and writes nothing: every action is a signal to the
// host, except linking into spaces and sharing, which go to the shell. On desktop the header stays pinned; on
// phones it scrolls away with the timeline.
Item {
    id: root

    property TripItineraryModel itinerary: null
    property string listTitle
    property string destination
    property string dateText
    property string startIso
    property string endIso
    property string status: "none"
    property int dayCount: 1
    property var memberIds: []
    property var members
    property int selectedDay: 1

    readonly property real contentW: Math.min(820, root.width - (Style.isMobile ? 24 : 48))
    readonly property real headerW: root.contentW
    readonly property int itemCount: root.itinerary ? root.itinerary.count : 0
    readonly property int dayItems: {
        if (!root.itinerary)
            return 0;
        const counts = root.itinerary.dayCounts;
        return root.selectedDay >= 1 && root.selectedDay <= counts.length ? counts[root.selectedDay - 1] : 0;
    }
    readonly property int plannedDays: root.itinerary ? root.itinerary.plannedDayCount : 0
    readonly property int shownDays: Math.max(root.dayCount, root.plannedDays)
    // The days that hold an activity: what the tiles count, where an empty day between planned ones is not planned.
    readonly property int activeDays: root.itinerary ? root.itinerary.activeDayCount : 0
    readonly property string displayTitle: root.listTitle.trim() !== "" ? root.listTitle
                                           : root.destination.trim() !== "" ? root.destination
                                           : qsTr("Untitled trip")
    readonly property string statusText: root.status === "ongoing" ? qsTr("Ongoing")
                                         : root.status === "upcoming" ? qsTr("Upcoming")
                                         : root.status === "past" ? qsTr("Past trip") : qsTr("No dates")
    readonly property color statusBg: root.status === "ongoing" ? Style.positiveSoft
                                      : root.status === "upcoming" ? Style.primarySoft : Style.chip
    readonly property color statusFg: root.status === "ongoing" ? Style.positive
                                      : root.status === "upcoming" ? Style.primaryText : Style.textSecondary
    readonly property string subtitle: {
        const parts = [];
        if (root.destination !== "")
            parts.push(root.destination);
        if (root.dateText !== "")
            parts.push(root.dateText);
        if (Style.isMobile)
            parts.push(root.statusText);
        return parts.join(" \u00B7 ");
    }
    readonly property string memberNames: root.members ? root.memberIds.map(id => root.members.nameOf(id)).join(", ")
                                                       : ""
    readonly property string dayLabel: root.dayCaption(root.selectedDay)
    // Archiving and restoring raise the revision, so the id follows the trip's state.
    readonly property int tripId: AppManager.trips.revision >= 0 ? AppManager.trips.idFor(root.itinerary) : -1
    readonly property string linkText: String(root.tripId)
    readonly property int spaceCount: AppManager.spaces.totalBlocks >= 0 && root.tripId >= 0
                                      ? AppManager.spaces.spacesLinking("trip", root.linkText).length : 0
    readonly property alias header: header

    signal backRequested()
    signal addItemRequested(int day)
    signal membersRequested()
    signal editTripRequested()
    signal deleteTripRequested()
    signal editItemRequested(int row)
    signal deleteItemRequested(int row)
    signal addDayRequested()
    signal removeDayRequested()

    // The back end's label; the start date and the language are read here so that every caption follows a change
    // of dates or a language switch.
    function dayCaption(day: int): string {
        return root.startIso !== null ? (Qt.uiLanguage, AppManager.trips.dayLabelFor(root.itinerary, day)) : "";
    }

    function currentDay(): int {
        return TripSnapshot.currentDay(root.status, root.startIso);
    }

    function clampDay(): void {
        if (root.selectedDay < 1)
            root.selectedDay = 1;
        else if (root.selectedDay > root.shownDays)
            root.selectedDay = root.shownDays;
    }

    function scrollToLastDay(): void {
        header.dayPicker.positionViewAtEnd();
    }

    function selectToday(): void {
        if (root.status !== "ongoing") {
            root.selectedDay = 1;
            return;
        }
        root.selectedDay = Math.max(1, root.currentDay());
        root.clampDay();
    }

    function share(): void {
        Dialogs.share("trips", root.tripId, root.displayTitle);
    }

    function linkToSpaces(): void {
        Dialogs.linkToSpaces("trip", root.linkText, root.displayTitle);
    }

    onItineraryChanged: root.clampDay()
    onShownDaysChanged: root.clampDay()

    Item {
        id: fixedHeader

        objectName: "fixedHeader"
        parent: Style.isMobile ? scroller.contentItem : root
        width: root.width
        height: header.implicitHeight + 8

        TripDetailHeader {
            id: header

            x: (root.width - root.headerW) / 2
            y: 8
            width: root.headerW
            detail: root
        }
    }

    Flickable {
        id: scroller

        objectName: "scroller"
        anchors.fill: parent
        anchors.topMargin: Style.isMobile ? 0 : fixedHeader.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: scroller.width
        contentHeight: content.y + content.implicitHeight + 16

        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll the trip")
        }

        ColumnLayout {
            id: content

            objectName: "content"
            x: (root.width - root.contentW) / 2
            y: Style.isMobile ? fixedHeader.height + 8 : 8
            width: root.contentW
            spacing: Style.s2

            Card {
                objectName: "timelineCard"
                Layout.fillWidth: true

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            objectName: "dayLabel"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: root.dayLabel
                            elide: Text.ElideRight
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(16)
                            font.bold: true
                        }

                        Text {
                            objectName: "dayCountLine"
                            textFormat: Text.PlainText
                            text: root.dayItems === 1 ? qsTr("1 activity") : qsTr("%n activities", "", root.dayItems)
                            color: Style.textSecondary
                            font.pixelSize: Style.fs(12)
                        }
                    }

                    Pill {
                        objectName: "todayPill"
                        visible: root.status === "ongoing" && root.selectedDay === root.currentDay()
                        text: qsTr("Today")
                        bg: Style.positiveSoft
                        fg: Style.positive
                    }

                    IconChip {
                        objectName: "timelineAdd"
                        label: "+"
                        labelSize: 16
                        outlined: true
                        implicitWidth: 30
                        implicitHeight: 30
                        onClicked: root.addItemRequested(root.selectedDay)
                    }
                }

                // Only the selected day's activities get a card; each names its row in the whole itinerary.
                ListView {
                    id: timeline

                    objectName: "timeline"
                    Layout.fillWidth: true
                    Layout.preferredHeight: timeline.contentHeight
                    visible: root.dayItems > 0
                    interactive: false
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
                        onEditRequested: row => root.editItemRequested(row)
                        onDeleteRequested: row => root.deleteItemRequested(row)
                    }
                }

                EmptyState {
                    objectName: "dayEmpty"
                    Layout.fillWidth: true
                    visible: root.dayItems === 0
                    compact: true
                    icon: "\u{1F5D3}\uFE0F"
                    title: qsTr("Nothing planned for this day yet")
                    text: qsTr("Add a flight, a hotel, a meal or something to do.")
                    actionText: qsTr("+ Add the first activity")
                    onAction: root.addItemRequested(root.selectedDay)
                }
            }

            Item {
                Layout.preferredHeight: 8
            }
        }
    }
}
