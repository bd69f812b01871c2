import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 500
    height: 600

    // The member list as the picker reads it: ten people, member 0 the user, 3 and 7 hidden.
    QtObject {
        id: fakeMembers

        readonly property var people: [
            { id: 0, name: "Me", hidden: false }, { id: 1, name: "Anna", hidden: false },
            { id: 2, name: "Ben", hidden: false }, { id: 3, name: "Hanna", hidden: true },
            { id: 4, name: "Joan", hidden: false }, { id: 5, name: "Dana", hidden: false },
            { id: 6, name: "Eli", hidden: false }, { id: 7, name: "Ana Hidden", hidden: true },
            { id: 8, name: "Frank", hidden: false }, { id: 9, name: "Gustav", hidden: false },
            { id: 10, name: "Ian", hidden: false }, { id: 11, name: "<b>Kim</b>", hidden: false }
        ]
        readonly property var visibleIds: people.filter(p => !p.hidden).map(p => p.id)
        readonly property int count: visibleIds.length
        readonly property int currentUserId: 0

        function idAt(row: int): int {
            return row >= 0 && row < visibleIds.length ? visibleIds[row] : -1;
        }

        function person(id) {
            return people.find(p => p.id === id);
        }

        function nameOf(id): string {
            const p = person(id);
            return p ? p.name : "";
        }

        function initialsOf(id): string {
            const p = person(id);
            return p ? p.name.substring(0, 1) : "";
        }

        function colorOf(id): color {
            return person(id) ? "#10B981" : "#9CA3AF";
        }
    }

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: pickerComponent

        MemberPicker {
            width: 400
            members: fakeMembers
        }
    }

    Component {
        id: rowComponent

        MemberAvatarRow {
            members: fakeMembers
        }
    }

    SignalSpy {
        id: changedSpy

        signalName: "changed"
    }

    TestCase {
        name: "MemberPicker"
        when: windowShown

        function makePicker(properties): MemberPicker {
            const picker = createTemporaryObject(pickerComponent, root, properties);
            changedSpy.target = picker;
            changedSpy.clear();
            return picker;
        }

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_suggestions_data() {
            return [
                { tag: "empty query: six in model order, hidden left out", query: "", selected: [],
                  ids: [0, 1, 2, 4, 5, 6] },
                { tag: "selected ones left out", query: "", selected: [0, 2, 5], ids: [1, 4, 6, 8, 9, 10] },
                { tag: "capitals with blanks match any case anywhere", query: "  AN  ", selected: [],
                  ids: [1, 4, 5, 8, 10] },
                { tag: "inner blanks are part of the query", query: "an na", selected: [], ids: [] },
                { tag: "markup is a name like any other", query: "<b>", selected: [], ids: [11] }
            ];
        }

        function test_suggestions(data) {
            const picker = makePicker({ selectedIds: data.selected });
            findChild(picker, "memberPickerField").text = data.query;
            compare(picker.suggestions, data.ids);
        }

        function test_addAndRemove() {
            const picker = makePicker({});
            const field = findChild(picker, "memberPickerField");
            field.text = "be";
            picker.add(2);
            compare(picker.selectedIds, [2]);
            compare(field.text, "", "an add clears the search");
            compare(changedSpy.count, 1);
            const before = picker.selectedIds;
            picker.add(2);
            compare(changedSpy.count, 1, "adding a selected id emits nothing");
            verify(picker.selectedIds === before, "and leaves the array as it was");
            picker.add("2");
            compare(picker.selectedIds, [2, "2"], "the text 2 is not the number 2");
            picker.remove(9);
            compare(changedSpy.count, 3, "removing an absent id still emits");
            picker.remove(2);
            compare(picker.selectedIds, ["2"]);
            picker.reset();
            compare(picker.selectedIds, []);
            compare(changedSpy.count, 4, "reset emits nothing");
        }

        function test_notes_data() {
            return [
                { tag: "everyone chosen", selected: [0, 1, 2, 4, 5, 6, 8, 9, 10, 11], query: "a",
                  note: "Everyone is already on this list." },
                { tag: "nobody matches, quoted as typed", selected: [], query: " zz ",
                  note: "No members match \u201C zz \u201D." }
            ];
        }

        function test_notes(data) {
            const picker = makePicker({ selectedIds: data.selected });
            const note = findChild(picker, "memberPickerNote");
            verify(!note.visible);
            findChild(picker, "memberPickerField").text = data.query;
            verify(note.visible);
            compare(note.text, data.note);
            compare(note.textFormat, Text.PlainText);
        }

        function test_chips() {
            const picker = makePicker({ selectedIds: [0, 4, 42] });
            verify(!findChild(picker, "memberRemove_0").visible, "the user cannot be taken off the list");
            verify(findChild(picker, "memberRemove_4").visible);
            compare(findChild(picker, "memberRemove_4").Accessible.name, "Remove Joan", "says whom it takes off");
            const stranger = findChild(picker, "memberChip_42");
            verify(stranger !== null, "an id that is no member still has a chip");
            mouseClick(findChild(picker, "memberRemove_4"));
            compare(picker.selectedIds, [0, 42]);
            compare(changedSpy.count, 1);
        }

        function test_suggestionRowsAct() {
            const picker = makePicker({});
            const field = findChild(picker, "memberPickerField");
            const list = findChild(picker, "memberSuggestions");
            verify(!list.visible, "hidden until the field has focus or text");
            field.forceActiveFocus();
            verify(list.visible);
            const row = findChild(picker, "memberSuggestion_1");
            compare(row.Accessible.name, "Add Anna");
            waitForItemPolished(picker);
            mouseClick(row);
            compare(picker.selectedIds, [1]);
            // Tab from an empty field keeps the list up, so its rows are reachable by keyboard.
            field.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(list.visible);
            const focused = findChild(picker, "memberSuggestion_0");
            verify(focused.activeFocus);
            keyClick(Qt.Key_Enter);
            compare(picker.selectedIds, [1, 0]);
        }

        function test_avatarRow_data() {
            return [
                { tag: "six ids, four shown", ids: [1, 2, 4, 5, 6, 8], shown: 4, overflow: "+2" },
                { tag: "four ids, no count", ids: [1, 2, 4, 5], shown: 4, overflow: "" },
                { tag: "none", ids: [], shown: 0, overflow: "" }
            ];
        }

        function test_avatarRow(data) {
            const row = createTemporaryObject(rowComponent, root, { ids: data.ids, maxCount: 4 });
            // No avatar is made hidden: those past maxCount are not made at all.
            let made = 0;
            for (let i = 0; i < data.ids.length; ++i) {
                const avatar = findChild(row, "memberAvatar_" + i);
                if (avatar) {
                    verify(avatar.visible);
                    ++made;
                }
            }
            compare(made, data.shown);
            const overflow = findChild(row, "memberOverflow");
            compare(overflow.text, data.overflow);
            compare(overflow.visible, data.overflow !== "");
        }

        function test_avatarRowWithoutModel() {
            const row = createTemporaryObject(rowComponent, root, { ids: [1, 2], members: null });
            const avatar = findChild(row, "memberAvatar_0");
            compare(findChild(avatar, "avatarInitials").text, "");
            verify(Qt.colorEqual(avatar.color, Style.primary));
        }

        function test_avatarInitialsSize_data() {
            const pixels = { 20: 8, 22: 9, 24: 10, 26: 10, 28: 11, 30: 12, 34: 14, 40: 16, 50: 21 };
            return Object.keys(pixels).map(size => ({ tag: `size ${size}`, size: Number(size), pixels: pixels[size] }));
        }

        // The initials keep their size at every text size.
        function test_avatarInitialsSize(data) {
            Style.textScale = 1.3;
            const row = createTemporaryObject(rowComponent, root, { ids: [1], size: data.size });
            compare(findChild(findChild(row, "memberAvatar_0"), "avatarInitials").font.pixelSize, data.pixels);
        }
    }
}
