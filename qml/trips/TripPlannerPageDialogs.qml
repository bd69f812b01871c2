import QtQuick
import QtQuick.Layouts
import Quillhaven

// The trip planner's trip and travellers dialogs, made by TripPlannerPagePopups the first time one opens; what
// opening and saving do lives there.
Item {
    id: root

    required property var popups

    readonly property alias tripPopup: tripPopup
    readonly property alias tripName: tripName
    readonly property alias tripDestination: tripDestination
    readonly property alias tripStart: tripStart
    readonly property alias tripEnd: tripEnd
    readonly property alias tripMembers: tripMembers
    readonly property alias membersPopup: membersPopup
    readonly property alias memberPicker: memberPicker
    readonly property bool datesReversed: tripStart.hasValue && tripEnd.hasValue
                                          && root.popups.isoOf(tripEnd) < root.popups.isoOf(tripStart)

    AppPopup {
        id: tripPopup

        property bool editing: false
        property int tripId: -1

        objectName: "tripPopup"
        icon: "\u{1F5FA}\uFE0F"
        title: tripPopup.editing ? qsTranslate("TripPlannerPagePopups", "Edit trip") : qsTranslate("TripPlannerPagePopups", "New trip")
        subtitle: qsTranslate("TripPlannerPagePopups", "Set the places, the dates and who is coming.")
        acceptText: tripPopup.editing ? qsTranslate("TripPlannerPagePopups", "Save changes") : qsTranslate("TripPlannerPagePopups", "Create trip")
        acceptEnabled: (tripName.text.trim() !== "" || tripDestination.text.trim() !== "") && !root.datesReversed
        onOpened: tripName.forceActiveFocus()
        onAccepted: root.popups.saveTrip()

        AppTextField {
            id: tripName

            objectName: "tripName"
            Layout.fillWidth: true
            placeholderText: qsTranslate("TripPlannerPagePopups", "Trip name (optional)")
            onAccepted: tripPopup.accept()
        }

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTranslate("TripPlannerPagePopups", "Leave the name empty and the destination becomes the trip title.")
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        AppTextField {
            id: tripDestination

            objectName: "tripDestination"
            Layout.fillWidth: true
            placeholderText: qsTranslate("TripPlannerPagePopups", "Destination (e.g. Lisbon)")
            onAccepted: tripPopup.accept()
        }

        SectionLabel {
            text: qsTranslate("TripPlannerPagePopups", "DATES")
        }

        AppDatePicker {
            id: tripStart

            objectName: "tripStart"
            Layout.fillWidth: Style.isMobile
            Layout.preferredWidth: 266
            Layout.alignment: Qt.AlignLeft
            placeholderText: qsTranslate("TripPlannerPagePopups", "Start date")
            label: tripStart.placeholderText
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
            placeholderText: qsTranslate("TripPlannerPagePopups", "End date")
            label: tripEnd.placeholderText
        }

        Text {
            objectName: "datesReversedText"
            Layout.fillWidth: true
            visible: root.datesReversed
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTranslate("TripPlannerPagePopups", "The end date is before the start date.")
            color: Style.negative
            font.pixelSize: Style.fs(12)
        }

        SectionLabel {
            text: qsTranslate("TripPlannerPagePopups", "TRAVELLERS")
        }

        MemberPicker {
            id: tripMembers

            objectName: "tripMembers"
            Layout.fillWidth: true
            members: root.popups.page.members
        }
    }

    AppPopup {
        id: membersPopup

        property int tripId: -1

        objectName: "membersPopup"
        icon: "\u{1F465}"
        title: qsTranslate("TripPlannerPagePopups", "Trip travellers")
        subtitle: qsTranslate("TripPlannerPagePopups", "Search and add people to this trip.")
        acceptText: qsTranslate("TripPlannerPagePopups", "Save")
        onAccepted: root.popups.saveMembers()

        MemberPicker {
            id: memberPicker

            objectName: "memberPicker"
            Layout.fillWidth: true
            members: root.popups.page.members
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
