pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// The one date input: a compact field with an optional date and a month calendar that floats below it, so
// opening it never moves the form. Picks are local midnight; the forms store them as "yyyy-MM-dd".
Item {
    id: root

    // Meaningful only while hasValue; a pick sets the day at local midnight.
    property date value: new Date()
    property bool hasValue: false
    // Whether the calendar shows; it follows every opening and closing, whatever caused it.
    property bool expanded: false
    // The calendar, made on its first opening: a month grid costs more than the rest of a form.
    property Popup calendar: null
    // The clear button, made with the first date: the pickers of most forms start empty.
    property IconChip clearChip: null
    // False for required dates: the date can be changed but not emptied.
    property bool clearable: true
    property string placeholderText: qsTr("Set a date")
    // Which date this is, for a screen reader; a form with more than one date names each.
    property string label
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

    function focusField(): void {
        field.forceActiveFocus();
    }

    function isChosen(year: int, month: int, day: int): bool {
        return root.hasValue && root.value.getFullYear() === year && root.value.getMonth() === month
               && root.value.getDate() === day;
    }

    function makeClearChip(): void {
        if (root.hasValue && !root.clearChip)
            root.clearChip = clearComponent.createObject(field) as IconChip;
    }

    implicitWidth: 266
    implicitHeight: 32
    Component.onCompleted: root.makeClearChip()
    onHasValueChanged: root.makeClearChip()
    onExpandedChanged: {
        if (root.expanded && !root.calendar)
            root.calendar = calendarComponent.createObject(root, { picker: root }) as Popup;
        if (root.calendar)
            root.calendar.visible = root.expanded;
    }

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
        Accessible.name: root.label !== "" ? root.label : qsTr("Choose date")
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

        EmojiGlyph {
            id: calendarGlyph

            x: 10
            anchors.verticalCenter: parent.verticalCenter
            opacity: 0.85
            glyph: "\u{1F5D3}\uFE0F"
            pixelSize: Style.fs(13)
        }

        Text {
            objectName: "datePickerText"
            x: calendarGlyph.x + calendarGlyph.width + 6
            width: Math.max(0, (root.clearChip && root.clearChip.visible ? root.clearChip.x - 6 : field.width - 4) - x)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.hasValue ? root.value.toLocaleDateString(Qt.locale(), "ddd, d MMM yyyy")
                                : root.placeholderText
            color: root.hasValue ? Style.textPrimary : Style.textMuted
            font.pixelSize: Style.fs(13)
        }

        FocusRing {}
    }

    Component {
        id: clearComponent

        IconChip {
            objectName: "datePickerClear"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasValue && root.clearable
            implicitWidth: 22
            implicitHeight: 22
            label: "\u2715"
            labelSize: 10
            outlined: true
            tooltip: qsTr("Clear date")
            accessibleName: root.label !== "" ? qsTr("Clear date: %1").arg(root.label) : ""
            onClicked: root.clear()
        }
    }

    Component {
        id: calendarComponent

        AppDatePickerCalendar {}
    }
}
