import QtQuick
import QtTest
import Quillhaven

// The activity editor against the real trips service in a fresh home.
Item {
    id: root

    width: 1300
    height: 820

    ActivityEditorPopup {
        id: editor

        trips: AppManager.trips
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: test

        name: "ActivityEditorPopup"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
        }

        function cleanup(): void {
            editor.close();
            tryVerify(() => !editor.isOpen);
            while (AppManager.trips.count > 0)
                AppManager.trips.archiveTripFor(AppManager.trips.primaryItinerary);
        }

        function field(name: string) {
            return findChild(editor.dlg.contentItem, name);
        }

        function fiveDayTrip() {
            return AppManager.trips.addTrip("Trip", "", "2031-05-01", "2031-05-05");
        }

        function test_proposedDay_data() {
            return [
                { tag: "day 3", day: 3, index: 2 },
                { tag: "day 0", day: 0, index: 0 },
                { tag: "day -3", day: -3, index: 0 },
                { tag: "no day", day: undefined, index: 0 },
                { tag: "day 9 of five", day: 9, index: 4 }
            ];
        }

        function test_proposedDay(data): void {
            const it = test.fiveDayTrip();
            editor.openFor(it, -1, data.day);
            tryVerify(() => editor.isOpen);
            compare(editor.title, "Add activity");
            compare(editor.kind, "activity");
            compare(editor.dayChoices.length, 5);
            compare(editor.dayChoices[0], "Day 1 \u00B7 Thu, May 1");
            compare(test.field("itemDayCombo").currentIndex, data.index);
            compare(test.field("itemTitle").text, "");
            verify(!editor.acceptEnabled);
            test.field("itemTitle").text = "   ";
            verify(!editor.acceptEnabled);
        }

        function test_undatedTripNamesDaysByNumber(): void {
            const it = AppManager.trips.addTrip("Someday", "", "", "");
            it.addItem(3, "", "activity", "Far");
            editor.openFor(it, -1, 1);
            compare(editor.dayChoices, ["Day 1 \u00B7 Day 1", "Day 2 \u00B7 Day 2", "Day 3 \u00B7 Day 3"]);
        }

        // What the time field lets through is stored as the service normalises it.
        function test_timesAsStored_data() {
            return [
                { tag: "bare hour", typed: "9", kept: "9", stored: "09:00" },
                { tag: "one minute digit", typed: "9:5", kept: "9:5", stored: "09:05" },
                { tag: "hour and colon", typed: "9:", kept: "9:", stored: "9:" },
                { tag: "no time", typed: "", kept: "", stored: "" },
                { tag: "an hour past 23 is refused", typed: "25", kept: "2", stored: "02:00" },
                { tag: "a first minute digit past 5 is refused", typed: "10:75", kept: "10:5", stored: "10:05" },
                { tag: "a third hour digit is refused", typed: "123", kept: "12", stored: "12:00" }
            ];
        }

        function test_timesAsStored(data): void {
            const it = test.fiveDayTrip();
            editor.openFor(it, -1, 2);
            tryVerify(() => editor.isOpen);
            test.field("itemTitle").text = " Lunch ";
            const time = test.field("itemTime");
            time.forceActiveFocus();
            keyClick(Qt.Key_A, Qt.ControlModifier);
            keyClick(Qt.Key_Backspace);
            for (const character of data.typed)
                keyClick(character);
            compare(time.text, data.kept);
            editor.accept();
            compare(it.count, 1);
            compare(it.itemAt(0).title, "Lunch");
            compare(it.itemAt(0).day, 2);
            compare(it.itemAt(0).time, data.stored);
        }

        // The editor holds the activity's id: one added above it while the dialog is open does not take the edit.
        function test_editStaysOnItsActivity(): void {
            const it = test.fiveDayTrip();
            it.addItem(2, "12:00", "food", "Lunch");
            it.addItem(2, "", "activity", "Walk");
            editor.openFor(it, 1, 1);
            tryVerify(() => editor.isOpen);
            compare(editor.title, "Edit activity");
            compare(test.field("itemTitle").text, "Walk");
            compare(test.field("itemDayCombo").currentIndex, 1);
            it.addItem(1, "08:00", "food", "Breakfast");
            test.field("itemTitle").text = "Long walk";
            editor.accept();
            compare(it.count, 3);
            compare(it.itemAt(0).title, "Breakfast");
            compare(it.itemAt(1).title, "Lunch");
            compare(it.itemAt(2).title, "Long walk");
            compare(toastSpy.count, 0);
        }

        // Notes longer than the box keep its height and scroll inside it, so what is typed at the end is in sight.
        function test_longNotesScrollToTheCaret(): void {
            const it = test.fiveDayTrip();
            it.addItem(1, "", "activity", "Walk", "", "", Array.from({ length: 12 }, (_, i) => "Note " + i).join("\n"));
            editor.openFor(it, 0, 1);
            tryVerify(() => editor.isOpen);
            const notes = test.field("itemDetails");
            notes.forceActiveFocus();
            keyClick(Qt.Key_End, Qt.ControlModifier);
            keyClick(Qt.Key_Return);
            keyClick(Qt.Key_X);
            let box = notes;
            while (box && !box.clip)
                box = box.parent;
            compare(box.height, 80);
            const caret = notes.mapToItem(box, notes.cursorRectangle.x, notes.cursorRectangle.y);
            verify(caret.y >= 0 && caret.y + notes.cursorRectangle.height <= box.height,
                   "the caret at " + caret.y + " is out of the notes box");
        }

        function test_unknownKindIsKept(): void {
            const it = test.fiveDayTrip();
            it.addItem(1, "", "cruise", "Boat");
            editor.openFor(it, 0, 1);
            compare(editor.kind, "cruise");
            compare(editor.kindLabel("cruise"), "cruise");
            compare(editor.kindLabel("hotel"), "Stay");
            editor.accept();
            compare(it.itemAt(0).kind, "cruise");
        }

        function test_goneActivityIsReported_data() {
            return [
                { tag: "activity removed", gone: it => it.removeItem(0) },
                { tag: "trip archived", gone: it => AppManager.trips.archiveTripFor(it) }
            ];
        }

        function test_goneActivityIsReported(data): void {
            const it = test.fiveDayTrip();
            it.addItem(1, "", "activity", "Walk");
            it.addItem(2, "", "activity", "Swim");
            editor.openFor(it, 0, 1);
            tryVerify(() => editor.isOpen);
            test.field("itemTitle").text = "Run";
            data.gone(it);
            editor.accept();
            tryVerify(() => !editor.isOpen);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
            verify(!it.itemAt(0).title || it.itemAt(0).title !== "Run");
            for (let row = 0; row < it.count; ++row)
                verify(it.itemAt(row).title !== "Run");
        }
    }
}
