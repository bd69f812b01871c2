import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 600
    height: 400

    Component {
        id: headerComponent

        BlockHeader {
            width: 300
            icon: "\u{1F4DD}"
            title: "Shopping"
            editableTitle: true

            Rectangle {
                objectName: "extraButton"
                implicitWidth: 40
                implicitHeight: 20
            }
        }
    }

    SignalSpy {
        id: renameSpy

        signalName: "titleEdited"
    }

    SignalSpy {
        id: entrySpy
    }

    TestCase {
        id: test

        name: "BlockHeader"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            renameSpy.clear();
        }

        function makeHeader(properties) {
            const header = createTemporaryObject(headerComponent, root, properties);
            verify(header);
            renameSpy.target = header;
            return header;
        }

        // Types as a person does, so the field keeps its binding to the title.
        function typeOver(field, typed: string): void {
            field.forceActiveFocus();
            field.selectAll();
            if (typed === "")
                keyClick(Qt.Key_Delete);
            for (const character of typed)
                keyClick(character === " " ? Qt.Key_Space : character);
            keyClick(Qt.Key_Return);
        }

        function test_rename_data() {
            return [
                { tag: "blank", editable: true, typed: "   ", emitted: [], shown: "Shopping" },
                { tag: "emptied", editable: true, typed: "", emitted: [], shown: "Shopping" },
                { tag: "unchanged", editable: true, typed: "Shopping", emitted: [], shown: "Shopping" },
                { tag: "read-only", editable: false, typed: "x", emitted: [], shown: "Shopping" },
                { tag: "spaces kept", editable: true, typed: " New ", emitted: [" New "], shown: " New " }
            ];
        }

        function test_rename(data): void {
            const header = test.makeHeader({ editableTitle: data.editable });
            const field = findChild(header, "blockTitleField");
            compare(field.readOnly, !data.editable);
            test.typeOver(field, data.typed);
            compare(renameSpy.signalArguments.map(args => args[0]), data.emitted);
            compare(field.text, data.shown);
            // The field still follows the title after a rename that went nowhere.
            header.title = "Groceries";
            compare(field.text, "Groceries");
        }

        function test_focusLeavingFinishesTheRename(): void {
            const header = test.makeHeader({});
            const field = findChild(header, "blockTitleField");
            field.forceActiveFocus();
            field.selectAll();
            keyClick(Qt.Key_B);
            field.focus = false;
            compare(renameSpy.count, 1);
            compare(renameSpy.signalArguments[0][0], "b");
        }

        // A title field that stops being editable while it has the focus hands the focus on to the next stop first:
        // Qt would keep the stop of a focused item, and warn.
        function test_titleLosingItsStopHandsTheFocusOn(): void {
            const header = test.makeHeader({});
            const field = findChild(header, "blockTitleField");
            verify(field.activeFocusOnTab);
            field.forceActiveFocus();
            header.editableTitle = false;
            verify(findChild(header, "blockMenuButton").activeFocus);
            compare(field.activeFocusOnTab, false);
            compare(renameSpy.count, 0);
            header.editableTitle = true;
            compare(field.activeFocusOnTab, true);
        }

        // A title longer than its room reads from its start with an ellipsis, and in full while it is edited.
        function test_longTitle(): void {
            const header = test.makeHeader({ title: "Summer in Porto with the whole family and the dog" });
            const field = findChild(header, "blockTitleField");
            const shown = findChild(header, "blockTitleShown");
            waitForRendering(header);
            verify(shown.visible);
            verify(shown.truncated);
            compare(shown.width, field.width);
            verify(Qt.colorEqual(field.color, "transparent"));
            field.forceActiveFocus();
            field.cursorPosition = field.text.length;
            verify(!shown.visible);
            verify(Qt.colorEqual(field.color, Style.textPrimary));
            field.focus = false;
            verify(shown.visible);
        }

        function test_subtitleAndExtras(): void {
            const header = test.makeHeader({});
            const subtitle = findChild(header, "blockSubtitle");
            compare(subtitle.visible, false);
            header.subtitle = "7 transactions";
            compare(subtitle.visible, true);
            const extra = findChild(header, "extraButton");
            const chip = findChild(header, "blockMenuButton");
            const field = findChild(header, "blockTitleField");
            verify(extra.mapToItem(header, 0, 0).x > field.mapToItem(header, 0, 0).x + field.width - 1);
            verify(extra.mapToItem(header, 0, 0).x + extra.width < chip.mapToItem(header, 0, 0).x);
            header.showMenu = false;
            compare(chip.visible, false);
        }

        function test_menu_data() {
            return [
                { tag: "edit and remove", showEdit: true, removeText: "", keys: 1, signal: "editRequested",
                  second: "\u{1F5D1}\uFE0F  Remove block" },
                { tag: "edit and remove, second entry", showEdit: true, removeText: "", keys: 2,
                  signal: "removeRequested", second: "\u{1F5D1}\uFE0F  Remove block" },
                { tag: "remove alone", showEdit: false, removeText: "Unlink from space", keys: 1,
                  signal: "removeRequested", second: "\u{1F5D1}\uFE0F  Unlink from space" }
            ];
        }

        function test_menu(data): void {
            const header = test.makeHeader(data.removeText === "" ? { showEdit: data.showEdit }
                                                                  : { showEdit: data.showEdit,
                                                                      removeText: data.removeText });
            compare(header.menu, null);
            mouseClick(findChild(header, "blockMenuButton"));
            const menu = header.menu;
            tryVerify(() => menu.opened);
            const chip = findChild(header, "blockMenuButton");
            // Under the chip: from its left edge, or ending at its right one where the window has no room.
            verify(menu.x === 0 || Math.abs(menu.x + menu.width - chip.width) < 0.5, `the menu is at ${menu.x}`);
            compare(menu.y, chip.height + 4);
            const edit = findChild(header, "blockMenuEdit");
            compare(edit.visible, data.showEdit);
            compare(edit.height > 0, data.showEdit);
            compare(findChild(header, "blockMenuRemove").text, data.second);
            entrySpy.target = header;
            entrySpy.signalName = data.signal;
            entrySpy.clear();
            for (let i = 0; i < data.keys; ++i)
                keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(entrySpy.count, 1);
            tryVerify(() => !menu.visible);
        }
    }
}
