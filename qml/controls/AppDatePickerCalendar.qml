import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The month calendar of an AppDatePicker, made on the picker's first opening: a month grid costs more than the
// rest of a form. Modal without dimming: a press outside only closes it, so a click on the field while open does
// not reopen.
Popup {
    id: calendar

    // The AppDatePicker it belongs to (a typed property would make the two files need each other).
    required property var picker

    // Whether the calendar held the keyboard when it closed: then the keyboard goes back to the field.
    property bool hadFocus: false

    objectName: "datePickerCalendar"
    x: 0
    y: calendar.picker.height + 4
    width: Math.max(calendar.picker.width, 266)
    padding: 10
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onVisibleChanged: calendar.picker.expanded = calendar.visible
    onAboutToShow: calendar.hadFocus = false
    onOpened: dayGrid.forceActiveFocus()
    // Closing takes the focus away before it says so.
    onActiveFocusChanged: {
        if (!calendar.activeFocus && calendar.visible)
            calendar.hadFocus = true;
    }
    // The window hands the focus back where it can; where it lands on no control, the field takes it.
    onClosed: {
        const now = calendar.picker.Window.activeFocusItem;
        if (calendar.hadFocus && (now === null || !now.activeFocusOnTab))
            calendar.picker.focusField();
    }

    background: Rectangle {
        radius: Style.radiusCard
        color: Style.cardAlt
        border.width: 1
        border.color: Style.border
    }

    ColumnLayout {
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 2

            IconChip {
                objectName: "datePickerPrev"
                implicitWidth: 26
                implicitHeight: 26
                label: "\u2039"
                labelSize: 14
                onClicked: calendar.picker.shiftMonth(-1)
            }

            Text {
                objectName: "datePickerMonth"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: new Date(calendar.picker.visibleYear, calendar.picker.visibleMonth, 1).toLocaleDateString(Qt.locale(), "MMMM yyyy")
                color: Style.textPrimary
                font.pixelSize: Style.fs(13)
                font.weight: Font.DemiBold
            }

            IconChip {
                objectName: "datePickerNext"
                implicitWidth: 26
                implicitHeight: 26
                label: "\u203A"
                labelSize: 14
                onClicked: calendar.picker.shiftMonth(1)
            }
        }

        // The weekday names and the first day of the week follow the default locale, which both controls
        // take unless told otherwise (their locale property has no type information for qmllint on 6.4).
        DayOfWeekRow {
            Layout.alignment: Qt.AlignHCenter
            spacing: 3
            padding: 0

            delegate: Text {
                id: weekday

                required property string shortName

                width: 30
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: weekday.shortName
                color: Style.textMuted
                font.pixelSize: Style.fs(9)
                font.weight: Font.Medium
            }
        }

        // The days are one Tab stop that opens with the calendar: the arrows move through them (into the
        // next or previous month at an edge), Page Up and Page Down change the month, Return or Space picks.
        MonthGrid {
            id: dayGrid

            objectName: "datePickerGrid"
            Layout.alignment: Qt.AlignHCenter
            month: calendar.picker.visibleMonth
            year: calendar.picker.visibleYear
            spacing: 3
            focusPolicy: Qt.TabFocus

            Accessible.role: Accessible.Table
            Accessible.name: calendar.picker.keyDate.toLocaleDateString(Qt.locale(), "d MMMM yyyy")

            Keys.onPressed: event => {
                switch (event.key) {
                case Qt.Key_Left:
                    calendar.picker.moveKeyDay(-1);
                    break;
                case Qt.Key_Right:
                    calendar.picker.moveKeyDay(1);
                    break;
                case Qt.Key_Up:
                    calendar.picker.moveKeyDay(-7);
                    break;
                case Qt.Key_Down:
                    calendar.picker.moveKeyDay(7);
                    break;
                case Qt.Key_PageUp:
                    calendar.picker.shiftMonth(-1);
                    break;
                case Qt.Key_PageDown:
                    calendar.picker.shiftMonth(1);
                    break;
                case Qt.Key_Home:
                    calendar.picker.keyDay = 1;
                    break;
                case Qt.Key_End:
                    calendar.picker.keyDay = calendar.picker.daysIn(calendar.picker.visibleYear, calendar.picker.visibleMonth);
                    break;
                case Qt.Key_Return:
                case Qt.Key_Enter:
                case Qt.Key_Space:
                    if (!event.isAutoRepeat)
                        calendar.picker.selectDate(calendar.picker.keyDate);
                    break;
                default:
                    return;
                }
                event.accepted = true;
            }

            // What the cells need of the calendar.picker. The grid builds them from a file of its own, which rejects
            // cells bound to this one, so they reach these through their parent chain instead of the ids here.
            readonly property var picker: calendar.picker

            // Days of the neighbouring months pick in their own month: the cell's date is built from its own
            // year, month and day, at local midnight, never from a converted date that a zone could shift.
            delegate: Rectangle {
                id: cell

                required property int year
                required property int month
                required property int day
                required property bool today

                // The cell's Grid sits in the MonthGrid.
                readonly property var grid: cell.parent ? cell.parent.parent : null
                // Undefined, not null, while a torn-down page takes the grid away first.
                readonly property var picker: cell.grid?.picker ?? null
                readonly property bool chosen: cell.picker !== null && cell.picker.isChosen(cell.year, cell.month,
                                                                                          cell.day)
                readonly property date date: new Date(cell.year, cell.month, cell.day)
                readonly property bool keyed: cell.picker !== null && cell.month === cell.picker.visibleMonth
                                              && cell.day === cell.picker.keyDate.getDate()

                objectName: "datePickerDay_" + cell.year + "_" + (cell.month + 1) + "_" + cell.day
                width: 30
                height: 24
                radius: 7
                color: cell.chosen ? Style.primary : cellMouse.containsMouse ? Style.hover : "transparent"

                Accessible.role: Accessible.Button
                Accessible.name: cell.date.toLocaleDateString(Qt.locale(), "d MMMM yyyy")
                Accessible.checkable: true
                Accessible.checked: cell.chosen
                Accessible.onPressAction: cell.picker.selectDate(cell.date)

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: cell.day
                    color: cell.chosen ? "white" : cell.picker !== null && cell.month === cell.picker.visibleMonth ? Style.textPrimary
                                                                                        : Style.textMuted
                    font.pixelSize: Style.fs(11)
                    font.bold: cell.chosen
                }

                Rectangle {
                    objectName: "datePickerTodayDot"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2
                    width: 4
                    height: 4
                    radius: 2
                    color: Style.primary
                    visible: cell.today && !cell.chosen
                }

                MouseArea {
                    id: cellMouse

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: cell.picker.selectDate(cell.date)
                }

                // The grid holds the focus; the ring marks the day the keys are on.
                FocusRing {
                    inset: -2
                    target: cell.keyed ? cell.grid : null
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            AppButton {
                objectName: "datePickerToday"
                primary: false
                implicitHeight: 28
                text: qsTranslate("AppDatePicker", "Today")
                onClicked: calendar.picker.selectDate(new Date())
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "datePickerSelected"
                visible: calendar.picker.hasValue
                textFormat: Text.PlainText
                text: qsTranslate("AppDatePicker", "Selected %1").arg(calendar.picker.value.toLocaleDateString(Qt.locale(), "d MMM yyyy"))
                color: Style.textSecondary
                font.pixelSize: Style.fs(10)
            }
        }
    }
}
