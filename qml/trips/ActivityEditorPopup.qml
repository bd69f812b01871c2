pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// Adds or edits one activity of a trip: title, place, day and time, kind, booking and notes. Hosts keep one and
// open it with openFor(). It keeps the trip's and the activity's ids from the opening and finds both again when
// it saves, so a reload or rows moving meanwhile still save into that activity; one that has gone is reported
// and nothing is written.
AppPopup {
    id: root

    property var trips
    property var target: null
    property int row: -1
    property int day: 1
    property var dayChoices: []
    property string kind: "activity"
    // The trip and the activity as openFor() found them; tripId is -1 for an itinerary of no active trip.
    property int tripId: -1
    property int itemId: -1
    readonly property bool editing: root.row >= 0
    readonly property var kinds: [
        { key: "flight", label: qsTr("Flight") },
        { key: "train", label: qsTr("Train") },
        { key: "hotel", label: qsTr("Stay") },
        { key: "activity", label: qsTr("Activity") },
        { key: "food", label: qsTr("Food") },
        { key: "transport", label: qsTr("Transport") }
    ]

    function kindLabel(key: string): string {
        const known = root.kinds.find(entry => entry.key === key);
        return known ? known.label : key;
    }

    // The form is filled before the popup shows, so its entry never shows the last contents.
    function openFor(itinerary, itemRow, itemDay): void {
        if (itinerary === null || itinerary === undefined)
            return;
        root.target = itinerary;
        root.row = itemRow ?? -1;
        root.day = Math.max(1, Number(itemDay) || 1);
        root.tripId = root.trips ? root.trips.idFor(itinerary) : -1;
        root.itemId = root.editing ? itinerary.idAt(root.row) : -1;
        root.fill();
        root.open();
    }

    function fill(): void {
        const days = Math.max(root.trips ? root.trips.dayCountFor(root.target) : 1,
                              root.target ? root.target.plannedDayCount : 0);
        const choices = [];
        for (let d = 1; d <= days; ++d)
            choices.push(qsTr("Day %1 \u00B7 %2").arg(d).arg(root.trips ? root.trips.dayLabelFor(root.target, d) : d));
        root.dayChoices = choices;
        const item = root.editing && root.target ? root.target.itemAt(root.row) : ({});
        itemTitle.text = item.title ?? "";
        itemPlace.text = item.subtitle ?? "";
        itemBooking.text = item.booking ?? "";
        itemDetails.text = item.details ?? "";
        itemTime.text = item.time ?? "";
        root.kind = item.kind ? item.kind : "activity";
        const proposed = root.editing ? (item.day ?? 1) : root.day;
        itemDayCombo.currentIndex = Math.max(0, Math.min(choices.length - 1, proposed - 1));
    }

    // The itinerary as it is now: found again by the trip's id when it has one; null when the trip has gone.
    function currentItinerary() {
        return root.tripId >= 0 ? AppManager.trips.itineraryForId(root.tripId) : root.target;
    }

    function save(): void {
        const title = itemTitle.text.trim();
        if (title === "")
            return;
        const itinerary = root.currentItinerary();
        const row = itinerary && root.editing ? itinerary.rowOfId(root.itemId) : -1;
        if (!Dialogs.found(itinerary && (!root.editing || row >= 0) ? itinerary : null))
            return;
        const chosenDay = itemDayCombo.currentIndex + 1;
        if (root.editing)
            itinerary.updateItem(row, chosenDay, itemTime.text, root.kind, title, itemPlace.text, itemBooking.text,
                                 itemDetails.text);
        else
            itinerary.addItem(chosenDay, itemTime.text, root.kind, title, itemPlace.text, itemBooking.text,
                              itemDetails.text);
    }

    objectName: "itemPopup"
    icon: "\u{1F4CD}"
    title: root.editing ? qsTr("Edit activity") : qsTr("Add activity")
    subtitle: qsTr("Name it, pick a day, then add any booking details.")
    acceptText: root.editing ? qsTr("Save changes") : qsTr("Add activity")
    acceptEnabled: itemTitle.text.trim() !== ""
    onOpened: itemTitle.forceActiveFocus()
    onAccepted: root.save()

    AppTextField {
        id: itemTitle

        objectName: "itemTitle"
        Layout.fillWidth: true
        placeholderText: qsTr("What are you doing?")
        onAccepted: root.accept()
    }

    AppTextField {
        id: itemPlace

        objectName: "itemPlace"
        Layout.fillWidth: true
        placeholderText: qsTr("Where \u00B7 short description (optional)")
    }

    SectionLabel {
        text: qsTr("DAY & TIME")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppComboBox {
            id: itemDayCombo

            objectName: "itemDayCombo"
            Layout.fillWidth: true
            model: root.dayChoices
        }

        // Only what can begin a time of day is let in; a partial time is stored as typed.
        AppTextField {
            id: itemTime

            objectName: "itemTime"
            Layout.preferredWidth: 96
            placeholderText: "09:30"
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhTime
            validator: RegularExpressionValidator {
                regularExpression: /^([01]?\d|2[0-3]):[0-5]\d$/
            }
        }
    }

    SectionLabel {
        text: qsTr("TYPE")
    }

    Flow {
        objectName: "kindChips"
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: root.kinds.length

            delegate: Rectangle {
                id: chip

                required property int index
                // By index: a language switch translates the texts anew but keeps the delegates.
                readonly property var modelData: root.kinds[chip.index]
                readonly property bool chosen: root.kind === chip.modelData.key

                objectName: "kindChip_" + chip.modelData.key
                width: chipRow.implicitWidth + 18
                height: 32
                radius: 16
                color: chip.chosen ? Style.primarySoft : Style.chip
                border.width: chip.chosen ? 1 : 0
                border.color: Style.primary
                activeFocusOnTab: true

                Accessible.role: Accessible.RadioButton
                Accessible.name: chip.modelData.label
                Accessible.checkable: true
                Accessible.checked: chip.chosen
                Accessible.focusable: true
                Accessible.onPressAction: root.kind = chip.modelData.key

                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                        return;
                    event.accepted = true;
                    root.kind = chip.modelData.key;
                }

                Row {
                    id: chipRow

                    anchors.centerIn: parent
                    spacing: 6

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: Style.kindIcon(chip.modelData.key)
                        font.pixelSize: Style.fs(13)
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: chip.modelData.label
                        color: chip.chosen ? Style.primaryText : Style.textPrimary
                        font.pixelSize: Style.fs(12)
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.kind = chip.modelData.key
                }

                FocusRing {}
            }
        }
    }

    AppTextField {
        id: itemBooking

        objectName: "itemBooking"
        Layout.fillWidth: true
        placeholderText: qsTr("Booking reference (optional)")
    }

    SectionLabel {
        text: qsTr("NOTES")
    }

    // The box keeps its height; longer notes scroll inside it, following the caret.
    ScrollView {
        objectName: "itemDetailsBox"
        Layout.fillWidth: true
        Layout.preferredHeight: 80
        clip: true
        ScrollBar.vertical.Accessible.name: qsTr("Scroll the notes")
        // The text wraps: there is never anything to the side.
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        TextArea {
            id: itemDetails

            objectName: "itemDetails"
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            placeholderText: qsTr("Anything worth remembering (optional)")
            // A text area names itself by its placeholder only while empty.
            Accessible.name: itemDetails.placeholderText
            color: Style.textPrimary
            placeholderTextColor: Style.textMuted
            selectionColor: Style.primary
            selectedTextColor: "white"
            font.pixelSize: Style.fs(13)
            leftPadding: 12
            rightPadding: 12
            topPadding: 9
            bottomPadding: 9

            background: Rectangle {
                radius: Style.radiusControl
                color: Style.cardAlt
                border.width: 1
                border.color: itemDetails.activeFocus ? Style.primary : Style.border
            }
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
