pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The trip detail's header column: the header row with its ⋯ menu, the travellers strip, the three counters
// and the day picker. Its texts keep the detail's translation context.
ColumnLayout {
    id: root

    required property var detail
    readonly property alias dayPicker: dayPicker
    readonly property alias headerMenu: headerMenu

    spacing: Style.s2

    GridLayout {
        id: headerRow

        readonly property bool stacked: Style.isMobile
                                        && headerRow.width - backChip.implicitWidth - actions.implicitWidth
                                           - 2 * headerRow.columnSpacing < Math.min(titleText.implicitWidth, 120)

        objectName: "headerRow"
        Layout.fillWidth: true
        columns: headerRow.stacked ? 2 : 3
        columnSpacing: 12
        rowSpacing: 10

        IconChip {
            id: backChip

            objectName: "detailBack"
            label: "\u276E"
            outlined: true
            labelSize: 14
            implicitWidth: 38
            implicitHeight: 38
            onClicked: root.detail.backRequested()
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 1

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    id: titleText

                    objectName: "detailTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.detail.displayTitle
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.bold: true
                    font.pixelSize: Style.isMobile ? Style.fs(19) : Style.fs(22)
                }

                Pill {
                    objectName: "detailStatus"
                    visible: !Style.isMobile
                    text: root.detail.statusText
                    bg: root.detail.statusBg
                    fg: root.detail.statusFg
                }
            }

            Text {
                objectName: "detailSubtitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.detail.subtitle
                // The dates show whole: beside a long button (German) the line wraps rather than cut them.
                wrapMode: Text.Wrap
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
            }
        }

        // On a phone the buttons take a line of their own when beside them the title would keep less than a short
        // title's room (long button labels in some languages).
        RowLayout {
            id: actions

            Layout.columnSpan: headerRow.stacked ? 2 : 1
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            spacing: 12

            IconChip {
                objectName: "detailLink"
                visible: !Style.isMobile && Dialogs.spaceLinkAvailable
                label: "\u{1F9E9}"
                outlined: true
                implicitWidth: 34
                implicitHeight: 34
                active: root.detail.spaceCount > 0
                tooltip: root.detail.spaceCount === 1
                         ? qsTranslate("TripDetail", "In 1 space \u00B7 add or unlink")
                         : root.detail.spaceCount > 1
                           ? qsTranslate("TripDetail", "In %n spaces \u00B7 add or unlink", "", root.detail.spaceCount)
                           : qsTranslate("TripDetail", "Add to a space")
                onClicked: root.detail.linkToSpaces()
            }

            IconChip {
                objectName: "detailShare"
                visible: !Style.isMobile && Dialogs.shareAvailable
                label: "\u{1F465}"
                outlined: true
                implicitWidth: 34
                implicitHeight: 34
                tooltip: qsTranslate("TripDetail", "Share this trip")
                onClicked: root.detail.share()
            }

            AppButton {
                objectName: "detailAdd"
                implicitHeight: 34
                text: Style.isMobile ? qsTranslate("TripDetail", "+ Add") : qsTranslate("TripDetail", "+ Add activity")
                onClicked: root.detail.addItemRequested(root.detail.selectedDay)
            }

            PendingIndicator {
                Layout.alignment: Qt.AlignVCenter
                table: "trips"
                itemId: root.detail.tripId
            }

            MoreChip {
                id: headerMore

                objectName: "headerMore"
                implicitWidth: 34
                implicitHeight: 34
                onClicked: headerMenu.openUnder(headerMore)
            }
        }
    }

    Rectangle {
        objectName: "travellersStrip"
        Layout.fillWidth: true
        Layout.preferredHeight: 58
        radius: Style.radiusCard
        color: Style.cardAlt
        border.width: 1
        border.color: Style.border

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 10
            spacing: 10

            MemberAvatarRow {
                objectName: "detailAvatars"
                visible: root.detail.memberIds.length > 0
                ids: root.detail.memberIds
                members: root.detail.members
                size: 28
                maxCount: Style.isMobile ? 3 : 6
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 0

                Text {
                    textFormat: Text.PlainText
                    text: qsTranslate("TripDetail", "TRAVELLERS")
                    color: Style.textMuted
                    font.pixelSize: Style.fs(9)
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                }

                Text {
                    objectName: "memberNames"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: root.detail.memberIds.length > 0 ? root.detail.memberNames
                                                           : qsTranslate("TripDetail", "No travellers added yet")
                    color: root.detail.memberIds.length > 0 ? Style.textPrimary : Style.textSecondary
                    font.pixelSize: Style.fs(12)
                }
            }

            AppButton {
                objectName: "travellersButton"
                primary: false
                implicitHeight: 30
                text: Style.isMobile ? qsTranslate("TripDetail", "Travellers")
                                     : qsTranslate("TripDetail", "Add travellers")
                onClicked: root.detail.membersRequested()
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 3
        columnSpacing: 10
        rowSpacing: 10

        StatTile {
            objectName: "daysTile"
            label: qsTranslate("TripDetail", "Days")
            value: String(root.detail.dayCount)
            hint: root.detail.activeDays === root.detail.shownDays
                  ? qsTranslate("TripDetail", "every day planned")
                  : qsTranslate("TripDetail", "%n planned", "", root.detail.activeDays)
        }

        StatTile {
            objectName: "activitiesTile"
            label: qsTranslate("TripDetail", "Activities")
            value: String(root.detail.itemCount)
            hint: root.detail.activeDays === 1
                  ? qsTranslate("TripDetail", "across 1 day")
                  : qsTranslate("TripDetail", "across %n days", "", root.detail.activeDays)
            valueColor: Style.primaryText
            tint: Style.primarySoft
        }

        StatTile {
            objectName: "travellersTile"
            label: qsTranslate("TripDetail", "Travellers")
            value: String(root.detail.memberIds.length)
            hint: qsTranslate("TripDetail", "sharing this trip")
            valueColor: Style.positive
            tint: Style.positiveSoft
        }
    }

    RowLayout {
        objectName: "dayRowLayout"
        Layout.fillWidth: true
        spacing: 8

        // A trip may run to 366 days: the strip makes only the chips in view.
        ListView {
            id: dayPicker

            objectName: "dayPicker"
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.detail.shownDays

            delegate: Rectangle {
                id: chip

                required property int index
                readonly property int day: chip.index + 1
                readonly property bool on: root.detail.selectedDay === chip.day

                objectName: "dayChip"
                width: 98
                height: 48
                radius: 10
                color: chip.on ? Style.primary : Style.card
                border.width: chip.on ? 0 : 1
                border.color: Style.border
                activeFocusOnTab: true

                Accessible.role: Accessible.RadioButton
                Accessible.name: qsTranslate("TripDetail", "Day %1").arg(chip.day)
                Accessible.checkable: true
                Accessible.checked: chip.on
                Accessible.focusable: true
                Accessible.onPressAction: root.detail.selectedDay = chip.day

                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                        return;
                    event.accepted = true;
                    root.detail.selectedDay = chip.day;
                }

                Behavior on color {
                    ColorAnimation { duration: 120 }
                }

                Column {
                    anchors.centerIn: parent
                    spacing: 1

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: qsTranslate("TripDetail", "Day %1").arg(chip.day)
                        color: chip.on ? "white" : Style.textPrimary
                        font.pixelSize: Style.fs(12)
                        font.weight: Font.DemiBold
                    }

                    Text {
                        objectName: "dayCaption"
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: root.detail.dayCaption(chip.day)
                        color: chip.on ? Qt.rgba(1, 1, 1, 0.85) : Style.textSecondary
                        font.pixelSize: Style.fs(10)
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.detail.selectedDay = chip.day
                }

                FocusRing {}
            }
        }

        AppButton {
            objectName: "addDayButton"
            visible: !Style.isMobile
            primary: false
            implicitHeight: 40
            text: qsTranslate("TripDetail", "+ Day")
            onClicked: root.detail.addDayRequested()
        }

        AppButton {
            objectName: "removeDayButton"
            visible: !Style.isMobile
            enabled: root.detail.shownDays > 1
            primary: false
            implicitHeight: 40
            text: qsTranslate("TripDetail", "\u2212 Day")
            onClicked: root.detail.removeDayRequested()
        }
    }

    AppMenu {
        id: headerMenu

        objectName: "headerMenu"

        AppMenuEntry {
            objectName: "menuEditTrip"
            text: "\u270F\uFE0F  " + qsTranslate("TripDetail", "Edit trip")
            onTriggered: root.detail.editTripRequested()
        }

        PhoneEntry {
            objectName: "menuSpaces"
            shown: Style.isMobile && Dialogs.spaceLinkAvailable
            text: "\u{1F9E9}  " + (root.detail.spaceCount > 0
                                   ? qsTranslate("TripDetail", "Spaces (in %1)\u2026").arg(root.detail.spaceCount)
                                   : qsTranslate("TripDetail", "Add to a space\u2026"))
            onTriggered: root.detail.linkToSpaces()
        }

        PhoneEntry {
            objectName: "menuShare"
            shown: Style.isMobile && Dialogs.shareAvailable
            text: "\u{1F465}  " + qsTranslate("TripDetail", "Share this trip")
            onTriggered: root.detail.share()
        }

        MenuSeparator {
            id: phoneSeparator

            visible: Style.isMobile
            height: Style.isMobile ? phoneSeparator.implicitHeight : 0
        }

        PhoneEntry {
            objectName: "menuAddDay"
            shown: Style.isMobile
            text: "\u2795  " + qsTranslate("TripDetail", "Add a day")
            onTriggered: root.detail.addDayRequested()
        }

        PhoneEntry {
            objectName: "menuRemoveDay"
            shown: Style.isMobile
            enabled: Style.isMobile && root.detail.shownDays > 1
            text: "\u2796  " + qsTranslate("TripDetail", "Remove the last day")
            onTriggered: root.detail.removeDayRequested()
        }

        MenuSeparator {}

        AppMenuEntry {
            objectName: "menuArchiveTrip"
            text: "\u{1F4E6}  " + qsTranslate("TripDetail", "Archive trip")
            onTriggered: root.detail.deleteTripRequested()
        }
    }

    // A menu keeps a merely invisible entry's room and lets the arrow keys reach it: a hidden one takes none.
    component PhoneEntry: AppMenuEntry {
        id: entry

        property bool shown: false

        visible: entry.shown
        enabled: entry.shown
        height: entry.shown ? entry.implicitHeight : 0
    }
}
