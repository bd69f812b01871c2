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
