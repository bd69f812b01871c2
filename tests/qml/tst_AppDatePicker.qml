import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 500
    height: 500

    Component {
        id: pickerComponent

        AppDatePicker {
            x: 20
            y: 20
        }
    }

    SignalSpy {
        id: pickedSpy

        signalName: "picked"
    }

    SignalSpy {
        id: clearedSpy

        signalName: "cleared"
    }

    TestCase {
        name: "AppDatePicker"
        when: windowShown

        function makePicker(properties): AppDatePicker {
            const picker = createTemporaryObject(pickerComponent, root, properties);
            pickedSpy.target = picker;
            pickedSpy.clear();
            clearedSpy.target = picker;
            clearedSpy.clear();
            return picker;
        }

        function calendarItem(picker: Item, name: string): Item {
            const calendar = findChild(picker, "datePickerCalendar");
            return findChild(calendar.contentItem, name);
        }

        function iso(d): string {
            return Qt.formatDate(d, "yyyy-MM-dd");
        }

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            Style.keyboardNav = false;
        }

        function test_shiftMonth_data() {
            return [
                { tag: "back over the year's start", month: 0, year: 2025, delta: -1, toMonth: 11, toYear: 2024 },
                { tag: "on over the year's end", month: 11, year: 2025, delta: 1, toMonth: 0, toYear: 2026 },
                { tag: "within the year", month: 5, year: 2025, delta: 1, toMonth: 6, toYear: 2025 },
                { tag: "more than a year back", month: 0, year: 2025, delta: -13, toMonth: 11, toYear: 2023 },
                { tag: "two years on", month: 11, year: 2025, delta: 25, toMonth: 0, toYear: 2028 }
            ];
        }

        function test_shiftMonth(data) {
            const picker = makePicker({ visibleMonth: data.month, visibleYear: data.year });
            picker.shiftMonth(data.delta);
            compare(picker.visibleMonth, data.toMonth);
            compare(picker.visibleYear, data.toYear);
        }

        // By the time picked arrives the value is midnight of the day, set, and the calendar closed.
        function test_selectDate() {
            const picker = makePicker({});
            picker.toggle();
            verify(picker.expanded);
            let seen = null;
            picker.picked.connect(value => seen = {
                value: value, iso: iso(picker.value), hasValue: picker.hasValue, expanded: picker.expanded,
                hours: picker.value.getHours(), minutes: picker.value.getMinutes()
            });
            picker.selectDate(new Date(2025, 2, 4, 17, 45, 12));
            compare(pickedSpy.count, 1);
            verify(seen !== null);
            compare(seen.iso, "2025-03-04");
            compare(seen.hours, 0);
            compare(seen.minutes, 0);
            verify(seen.hasValue);
            verify(!seen.expanded);
            compare(iso(seen.value), "2025-03-04");
            compare(findChild(picker, "datePickerText").text, "Tue, 4 Mar 2025");
        }

        function test_clearKeepsValue() {
            const picker = makePicker({});
            picker.selectDate(new Date(2025, 2, 4));
            picker.expanded = true;
            const clearChip = findChild(picker, "datePickerClear");
            verify(clearChip.visible);
            let expandedAtSignal = true;
            picker.cleared.connect(() => expandedAtSignal = picker.expanded);
            picker.clear();
            compare(clearedSpy.count, 1);
            verify(!picker.hasValue);
            verify(!expandedAtSignal);
            compare(iso(picker.value), "2025-03-04");
            verify(!clearChip.visible);
            compare(findChild(picker, "datePickerText").text, "Set a date");
        }

        function test_notClearable() {
            const picker = makePicker({ clearable: false });
            picker.selectDate(new Date(2025, 2, 4));
            verify(!findChild(picker, "datePickerClear").visible);
        }

        function test_toggleReopensOnTheValuesMonth() {
            const picker = makePicker({});
            picker.selectDate(new Date(2025, 2, 4));
            picker.toggle();
            compare(picker.visibleMonth, 2);
            picker.shiftMonth(-5);
            picker.toggle();
            verify(!picker.expanded);
            picker.toggle();
            compare(picker.visibleMonth, 2, "months browsed earlier are not remembered");
            compare(picker.visibleYear, 2025);
            picker.clear();
            picker.toggle();
            const now = new Date();
            compare(picker.visibleMonth, now.getMonth(), "without a value it opens on the current month");
            compare(picker.visibleYear, now.getFullYear());
        }

        // March 2025 starts on a Saturday: its grid begins with the last days of February and ends in April.
        function test_clickedDays_data() {
            return [
                { tag: "a day of the month", cell: "datePickerDay_2025_3_15", iso: "2025-03-15", month: 2 },
                { tag: "previous month's day", cell: "datePickerDay_2025_2_24", iso: "2025-02-24", month: 1 },
                { tag: "next month's day", cell: "datePickerDay_2025_4_6", iso: "2025-04-06", month: 3 }
            ];
        }

        function test_clickedDays(data) {
            const picker = makePicker({ visibleMonth: 2, visibleYear: 2025 });
            picker.expanded = true;
            const calendar = findChild(picker, "datePickerCalendar");
            tryVerify(() => calendar.opened);
            const cell = calendarItem(picker, data.cell);
            verify(cell !== null, data.cell);
            mouseClick(cell);
            compare(pickedSpy.count, 1);
            compare(iso(pickedSpy.signalArguments[0][0]), data.iso, "the clicked day, in every zone");
            compare(iso(picker.value), data.iso);
            verify(!picker.expanded);
            picker.toggle();
            compare(picker.visibleMonth, data.month, "reopens on the picked day's month");
            const again = calendarItem(picker, data.cell);
            verify(again.chosen);
            compare(again.Accessible.name, Qt.formatDate(picker.value, "d MMMM yyyy"));
        }

        // The chosen day shows selected also where it is a neighbouring-month day of another grid.
        function test_chosenInNeighbouringGrid() {
            const picker = makePicker({ value: new Date(2025, 1, 24), hasValue: true,
                                        visibleMonth: 2, visibleYear: 2025 });
            picker.expanded = true;
            verify(calendarItem(picker, "datePickerDay_2025_2_24").chosen);
            verify(!calendarItem(picker, "datePickerDay_2025_2_25").chosen);
        }

        function test_writingEmitsNothing() {
            const picker = makePicker({});
            picker.value = new Date(2024, 0, 1);
            picker.hasValue = true;
            picker.hasValue = false;
            compare(pickedSpy.count, 0);
            compare(clearedSpy.count, 0);
        }

        // A time of day (the initial value) still selects its calendar day.
        function test_valueWithATime() {
            const picker = makePicker({ value: new Date(2025, 2, 4, 23, 30), hasValue: true });
            picker.toggle();
            verify(calendarItem(picker, "datePickerDay_2025_3_4").chosen);
            verify(!calendarItem(picker, "datePickerDay_2025_3_5").chosen);
        }

        function test_keysAndClicksOnTheField() {
            const picker = makePicker({});
            const field = findChild(picker, "datePickerField");
            field.forceActiveFocus();
            keyClick(Qt.Key_Enter);
            verify(picker.expanded, "keypad Enter opens");
            keyClick(Qt.Key_Escape);
            verify(!picker.expanded, "Escape closes");
            field.forceActiveFocus();
            keyClick(Qt.Key_Space);
            verify(picker.expanded);
            mouseClick(field);
            verify(!picker.expanded, "a click on the field while open only closes");
            compare(field.Accessible.name, "Choose date");
            // A form with two dates tells them apart by their labels, the clear buttons too.
            picker.label = "Start date";
            picker.hasValue = true;
            compare(field.Accessible.name, "Start date");
            compare(findChild(picker, "datePickerClear").Accessible.name, "Clear date: Start date");
        }

        // The field opens the calendar on the keyboard's day; keys on the day grid move, pick or close.
        function test_gridKeys_data() {
            return [
                { tag: "Right over a month's end", from: "2025-01-31", keys: [Qt.Key_Right], day: "2025-02-01" },
                { tag: "Left over a year's start", from: "2025-01-01", keys: [Qt.Key_Left], day: "2024-12-31" },
                { tag: "Down by a week into the next month", from: "2025-03-28", keys: [Qt.Key_Down],
                  day: "2025-04-04" },
                { tag: "Up by a week into the previous month", from: "2025-03-03", keys: [Qt.Key_Up],
                  day: "2025-02-24" },
                { tag: "Page Up from the 31st clamps to February", from: "2025-03-31", keys: [Qt.Key_PageUp],
                  day: "2025-02-28" },
                { tag: "Page Down from the 31st clamps to a leap February", from: "2024-01-31",
                  keys: [Qt.Key_PageDown], day: "2024-02-29" },
                { tag: "the clamped day moves on from the month's last day", from: "2025-01-31",
                  keys: [Qt.Key_PageDown, Qt.Key_Right], day: "2025-03-01" },
                { tag: "Page Down over a year's end", from: "2025-12-15", keys: [Qt.Key_PageDown], day: "2026-01-15" },
                { tag: "End", from: "2025-02-10", keys: [Qt.Key_End], day: "2025-02-28" },
                { tag: "Home", from: "2025-02-10", keys: [Qt.Key_Home], day: "2025-02-01" },
                { tag: "Return picks", from: "2025-01-31", keys: [Qt.Key_Right, Qt.Key_Return], day: "2025-02-01",
                  picked: "2025-02-01" },
                { tag: "Space picks", from: "2025-03-04", keys: [Qt.Key_Space], day: "2025-03-04",
                  picked: "2025-03-04" },
                { tag: "Escape closes without a pick", from: "2025-03-04", keys: [Qt.Key_Down, Qt.Key_Escape],
                  day: "2025-03-11" }
            ];
        }

        function test_gridKeys(data) {
            const parts = data.from.split("-");
            const picker = makePicker({ value: new Date(parts[0], parts[1] - 1, parts[2]), hasValue: true });
            const field = findChild(picker, "datePickerField");
            field.forceActiveFocus();
            keyClick(Qt.Key_Return);
            const calendar = findChild(picker, "datePickerCalendar");
            tryVerify(() => calendar.opened);
            const grid = calendarItem(picker, "datePickerGrid");
            verify(grid.activeFocus, "the day grid takes the keys as the calendar opens");
            for (const key of data.keys)
                keyClick(key);
            compare(iso(picker.keyDate), data.day);
            compare(picker.visibleMonth, picker.keyDate.getMonth(), "the calendar shows the keyboard's day");
            compare(picker.visibleYear, picker.keyDate.getFullYear());
            const closes = data.picked !== undefined || data.keys[data.keys.length - 1] === Qt.Key_Escape;
            compare(picker.expanded, !closes);
            compare(pickedSpy.count, data.picked !== undefined ? 1 : 0);
            compare(iso(picker.value), data.picked ?? data.from);
            if (closes)
                tryVerify(() => field.activeFocus, 1000, "the keyboard is back on the field");
        }

        // The ring marks the keyboard's day only while the grid has the focus and keys were pressed.
        function test_gridFocusRing() {
            const picker = makePicker({ value: new Date(2025, 2, 4), hasValue: true });
            picker.toggle();
            const calendar = findChild(picker, "datePickerCalendar");
            tryVerify(() => calendar.opened);
            const ringOf = name => findChild(calendarItem(picker, name), "focusRing");
            verify(!ringOf("datePickerDay_2025_3_4").visible, "no ring without keys");
            Style.keyboardNav = true;
            verify(ringOf("datePickerDay_2025_3_4").visible);
            keyClick(Qt.Key_Right);
            verify(!ringOf("datePickerDay_2025_3_4").visible);
            verify(ringOf("datePickerDay_2025_3_5").visible);
            verify(!ringOf("datePickerDay_2025_4_5").visible, "a neighbouring month's day stays unmarked");
        }

        function test_narrowFieldWideCalendar() {
            const picker = makePicker({ width: 176 });
            picker.toggle();
            const calendar = findChild(picker, "datePickerCalendar");
            compare(calendar.width, 266);
            compare(calendar.x, 0);
            compare(calendar.y, 36);
            compare(picker.height, 32, "the control keeps the field's size");
        }

        function test_todayPicksMidnight() {
            const picker = makePicker({});
            picker.toggle();
            const todayButton = calendarItem(picker, "datePickerToday");
            mouseClick(todayButton);
            compare(pickedSpy.count, 1);
            compare(iso(picker.value), iso(new Date()));
            compare(picker.value.getHours(), 0);
            picker.toggle();
            mouseClick(calendarItem(picker, "datePickerToday"));
            compare(pickedSpy.count, 2, "also when today was already chosen");
        }
    }
}
