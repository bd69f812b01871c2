import QtQuick
import QtTest
import Quillhaven

// The link picker against the real managers in a fresh home: which rows a space's blocks mark, the label of an
// untitled note, and a marked row that takes no pick.
Item {
    id: root

    width: 1300
    height: 820

    LinkPickerPopup {
        id: picker
    }

    SignalSpy {
        id: pickedSpy

        target: picker
        signalName: "picked"
    }

    // The block model's item calls, with the roles by number as the picker reads them.
    QtObject {
        id: blockDouble

        property var rows: []
        readonly property int count: blockDouble.rows.length

        function append(row): void {
            blockDouble.rows = blockDouble.rows.concat([row]);
        }

        function clear(): void {
            blockDouble.rows = [];
        }

        function index(row: int, column: int) {
            return { row: row, column: column };
        }

        function data(index, role: int) {
            const row = blockDouble.rows[index.row];
            return role === Qt.UserRole + 2 ? row.blockType : role === Qt.UserRole + 4 ? row.content : undefined;
        }
    }

    TestCase {
        id: test

        name: "LinkPickerPopup"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            pickedSpy.clear();
            blockDouble.clear();
        }

        function cleanup(): void {
            picker.close();
            tryVerify(() => !picker.isOpen);
        }

        function rowOf(label: string) {
            const list = picker.list;
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i);
                if (row && row.label === label)
                    return row;
            }
            return null;
        }

        function test_marks_data() {
            return [
                { tag: "the trip's own id", type: "trip", content: "7", kind: "trip", marked: true },
                { tag: "a leading zero", type: "trip", content: "07", kind: "trip", marked: false },
                { tag: "another type", type: "note", content: "7", kind: "trip", marked: false },
                { tag: "a prefixed list", type: "checklist", content: "todo:7", kind: "checklist", marked: true },
                { tag: "a list id without prefix", type: "checklist", content: "7", kind: "checklist", marked: false }
            ];
        }

        function test_marks(data): void {
            picker.kind = data.kind;
            blockDouble.append({ blockType: data.type, content: data.content });
            picker.blocks = blockDouble;
            compare(picker.alreadyLinked(7), data.marked);
            picker.blocks = null;
            verify(!picker.alreadyLinked(7));
        }

        function test_untitledNoteAndMarkedRows(): void {
            const untitled = AppManager.notes.addNote("", "Some text");
            const linked = AppManager.notes.addNote("Packing", "");
            blockDouble.append({ blockType: "note", content: "note:" + linked });
            picker.openFor(blockDouble, "note");
            tryVerify(() => picker.isOpen);
            compare(picker.title, "Link a note");
            tryVerify(() => test.rowOf("Untitled") !== null && test.rowOf("Packing") !== null);
            const marked = test.rowOf("Packing");
            verify(marked.linked);
            compare(marked.opacity, 0.55);
            mouseClick(marked);
            marked.forceActiveFocus();
            keyClick(Qt.Key_Return);
            keyClick(Qt.Key_Space);
            compare(pickedSpy.count, 0);
            verify(picker.isOpen);

            mouseClick(test.rowOf("Untitled"));
            compare(pickedSpy.count, 1);
            compare(Array.from(pickedSpy.signalArguments[0]), ["note", untitled, "Untitled"]);
            tryVerify(() => !picker.isOpen);
            AppManager.notes.archiveNote(untitled);
            AppManager.notes.archiveNote(linked);
        }
    }
}
