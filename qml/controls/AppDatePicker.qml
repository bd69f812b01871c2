import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The one date input: a compact field with an optional date and a month calendar that floats below it, so
// opening it never moves the form. Picks are local midnight; the forms store them as "yyyy-MM-dd".
Item {
    id: root

    // Meaningful only while hasValue; a pick sets the day at local midnight.
    property date value: new Date()
    property bool hasValue: false
    // The calendar's own visibility, so it follows every opening and closing, whatever caused it.
    property alias expanded: calendar.visible
    // False for required dates: the date can be changed but not emptied.
    property bool clearable: true
    property string placeholderText: qsTr("Set a date")
    property int visibleMonth: new Date().getMonth()
    property int visibleYear: new Date().getFullYear()
    // The day the keyboard is on in the visible month; a month too short for it shows its last day instead.
    property int keyDay: new Date().getDate()
    readonly property date keyDate: new Date(root.visibleYear, root.visibleMonth,
                                             Math.min(root.keyDay, root.daysIn(root.visibleYear, root.visibleMonth)))

    signal picked(date value)
    signal cleared()

    function normalized(d: date): date {
        return new Date(d.getFullYear(), d.getMonth(), d.getDate());
    }

    // Every opening starts on the chosen date's month, or on the current month without one.
    function toggle(): void {
        if (root.expanded) {
            root.expanded = false;
            return;
        }
        const shown = root.hasValue ? root.value : new Date();
        root.visibleMonth = shown.getMonth();
        root.visibleYear = shown.getFullYear();
        root.keyDay = shown.getDate();
        root.expanded = true;
    }

    function daysIn(year: int, month: int): int {
        return new Date(year, month + 1, 0).getDate();
    }

    // Moves the keyboard's day by whole days; the calendar follows it into another month.
    function moveKeyDay(days: int): void {
        const d = root.keyDate;
        const moved = new Date(d.getFullYear(), d.getMonth(), d.getDate() + days);
        root.visibleMonth = moved.getMonth();
        root.visibleYear = moved.getFullYear();
        root.keyDay = moved.getDate();
    }

    function shiftMonth(delta: int): void {
        let month = root.visibleMonth + delta;
        let year = root.visibleYear;
        while (month < 0) {
            month += 12;
            year -= 1;
        }
        while (month > 11) {
            month -= 12;
            year += 1;
        }
        root.visibleMonth = month;
        root.visibleYear = year;
    }

    function selectDate(d: date): void {
        root.value = root.normalized(d);
        root.hasValue = true;
        root.expanded = false;
        root.picked(root.value);
    }

    // The value stays as it was; only the flag says the field is empty.
    function clear(): void {
        root.hasValue = false;
        root.expanded = false;
        root.cleared();
    }

    function isChosen(year: int, month: int, day: int): bool {
        return root.hasValue && root.value.getFullYear() === year && root.value.getMonth() === month
               && root.value.getDate() === day;
    }

    implicitWidth: 266
    implicitHeight: 32

    Rectangle {
        id: field

        objectName: "datePickerField"
        anchors.fill: parent
        radius: Style.radiusControl
        color: Style.cardAlt
        border.width: 1
        border.color: root.expanded ? Style.primary : Style.border
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Choose date")
        Accessible.focusable: true
        Accessible.onPressAction: root.toggle()

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                root.toggle();
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.toggle()
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 4
            spacing: 6

            Text {
                textFormat: Text.PlainText
                text: "\u{1F5D3}\uFE0F"
                opacity: 0.85
                font.pixelSize: Style.fs(13)
            }

            Text {
                objectName: "datePickerText"
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.hasValue ? root.value.toLocaleDateString(Qt.locale(), "ddd, d MMM yyyy")
                                    : root.placeholderText
                color: root.hasValue ? Style.textPrimary : Style.textMuted
                font.pixelSize: Style.fs(13)
            }

            IconChip {
                objectName: "datePickerClear"
                visible: root.hasValue && root.clearable
                implicitWidth: 22
                implicitHeight: 22
                label: "\u2715"
                labelSize: 10
                outlined: true
                tooltip: qsTr("Clear date")
                onClicked: root.clear()
            }
        }

        FocusRing {}
    }

    // Modal without dimming: a press outside only closes it, so a click on the field while open does not reopen.
    Popup {
        id: calendar

        // Whether the calendar held the keyboard when it closed: then the keyboard goes back to the field.
        property bool hadFocus: false

        objectName: "datePickerCalendar"
        x: 0
        y: root.height + 4
        width: Math.max(root.width, 266)
        padding: 10
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        onAboutToShow: calendar.hadFocus = false
        onOpened: dayGrid.forceActiveFocus()
        // Closing takes the focus away before it says so.
        onActiveFocusChanged: {
            if (!calendar.activeFocus && calendar.visible)
                calendar.hadFocus = true;
        }
        // The window hands the focus back where it can; where it lands on no control, the field takes it.
        onClosed: {
            const now = root.Window.activeFocusItem;
            if (calendar.hadFocus && (now === null || !now.activeFocusOnTab))
                field.forceActiveFocus();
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
                    onClicked: root.shiftMonth(-1)
                }

                Text {
                    objectName: "datePickerMonth"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: new Date(root.visibleYear, root.visibleMonth, 1).toLocaleDateString(Qt.locale(), "MMMM yyyy")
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
                    onClicked: root.shiftMonth(1)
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
                month: root.visibleMonth
                year: root.visibleYear
                spacing: 3
                focusPolicy: Qt.TabFocus

                Accessible.role: Accessible.Table
                Accessible.name: root.keyDate.toLocaleDateString(Qt.locale(), "d MMMM yyyy")

                Keys.onPressed: event => {
                    switch (event.key) {
                    case Qt.Key_Left:
                        root.moveKeyDay(-1);
                        break;
                    case Qt.Key_Right:
                        root.moveKeyDay(1);
                        break;
                    case Qt.Key_Up:
                        root.moveKeyDay(-7);
                        break;
                    case Qt.Key_Down:
                        root.moveKeyDay(7);
                        break;
                    case Qt.Key_PageUp:
                        root.shiftMonth(-1);
                        break;
                    case Qt.Key_PageDown:
                        root.shiftMonth(1);
                        break;
                    case Qt.Key_Home:
                        root.keyDay = 1;
                        break;
                    case Qt.Key_End:
                        root.keyDay = root.daysIn(root.visibleYear, root.visibleMonth);
                        break;
                    case Qt.Key_Return:
                    case Qt.Key_Enter:
                    case Qt.Key_Space:
                        if (!event.isAutoRepeat)
                            root.selectDate(root.keyDate);
                        break;
                    default:
                        return;
                    }
                    event.accepted = true;
                }

                // What the cells need of the picker. The grid builds them from a file of its own, which rejects
                // cells bound to this one, so they reach these through their parent chain instead of the ids here.
                readonly property var picker: root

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
                    text: qsTr("Today")
                    onClicked: root.selectDate(new Date())
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    objectName: "datePickerSelected"
                    visible: root.hasValue
                    textFormat: Text.PlainText
                    text: qsTr("Selected %1").arg(root.value.toLocaleDateString(Qt.locale(), "d MMM yyyy"))
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(10)
                }
            }
        }
    }
}
