import QtQuick
import QtTest
import Quillhaven

// The space link popup against the real spaces service in a fresh home: its subtitle by the number of spaces that
// hold the link, and Unlink removing every block of that link, with Undo.
Item {
    id: root

    width: 1300
    height: 820

    SpaceLinkPopup {
        id: popup
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: test

        name: "SpaceLinkPopup"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
        }

        function cleanup(): void {
            popup.close();
            tryVerify(() => !popup.isOpen);
            while (AppManager.spaces.count > 0)
                AppManager.spaces.archiveSpace(AppManager.spaces.idAt(0));
        }

        function rowOf(name: string) {
            for (let i = 0; i < popup.list.count; ++i) {
                const row = popup.list.itemAtIndex(i);
                if (row && row.name === name)
                    return row;
            }
            return null;
        }

        function test_subtitles(): void {
            const ids = [AppManager.spaces.addSpace("Flat", "", "", []), AppManager.spaces.addSpace("Club", "", "", []),
                AppManager.spaces.addSpace("Trip", "", "", [])];
            popup.openFor("note", "note:4", "Packing");
            compare(popup.subtitle, "Show \u201CPacking\u201D as a block in a space.");
            AppManager.spaces.linkToSpace(ids[0], "note", "Packing", "note:4");
            compare(popup.subtitle, "\u201CPacking\u201D is in 1 space. Unlinking only removes the block.");
            AppManager.spaces.linkToSpace(ids[1], "note", "Packing", "note:4");
            AppManager.spaces.linkToSpace(ids[2], "note", "Packing", "note:4");
            compare(popup.subtitle, "\u201CPacking\u201D is in 3 spaces. Unlinking only removes the block.");
        }

        function test_unlinkRemovesEveryCopy(): void {
            const flat = AppManager.spaces.addSpace("Flat", "", "", []);
            const club = AppManager.spaces.addSpace("Club", "", "", []);
            const blocks = AppManager.spaces.blocksOf(flat);
            blocks.addLinkedBlock("trip", "Kyoto", "12");
            blocks.addLinkedBlock("trip", "Kyoto again", "12");
            blocks.addLinkedBlock("trip", "Another trip", "13");
            popup.openFor("trip", "12", "Kyoto");
            tryVerify(() => popup.isOpen);
            tryVerify(() => test.rowOf("Flat") !== null && test.rowOf("Club") !== null);
            const flatRow = test.rowOf("Flat");
            verify(flatRow.linked);
            const button = findChild(flatRow, "spaceLinkButton");
            compare(button.text, "Unlink");
            mouseClick(button);
            compare(blocks.count, 1);
            verify(!flatRow.linked);
            compare(button.text, "+ Add");
            mouseClick(findChild(test.rowOf("Club"), "spaceLinkButton"));
            compare(AppManager.spaces.spacesLinking("trip", "12"), [club]);
            verify(popup.isOpen);
        }

        // Undo puts every copy back in its place under its own title; once the link is back by "+ Add", it says
        // it cannot.
        function test_unlinkUndo(): void {
            const flat = AppManager.spaces.addSpace("Flat", "", "", []);
            const blocks = AppManager.spaces.blocksOf(flat);
            blocks.addLinkedBlock("trip", "Kyoto", "12");
            blocks.addLinkedBlock("note", "Between", "");
            blocks.addLinkedBlock("trip", "Our own name", "12");
            const titles = () => Array.from({ length: blocks.count },
                                            (_, row) => blocks.data(blocks.index(row, 0), Qt.UserRole + 3));
            popup.openFor("trip", "12", "Kyoto");
            tryVerify(() => test.rowOf("Flat") !== null);
            const flatRow = test.rowOf("Flat");
            const button = findChild(flatRow, "spaceLinkButton");
            mouseClick(button);
            compare(titles(), ["Between"]);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "\u201CKyoto\u201D unlinked");
            compare(toastSpy.signalArguments[0][1], "Undo");
            toastSpy.signalArguments[0][2]();
            compare(titles(), ["Kyoto", "Between", "Our own name"]);
            verify(flatRow.linked);

            mouseClick(button);
            mouseClick(button);
            compare(titles(), ["Between", "Kyoto"]);
            toastSpy.signalArguments[1][2]();
            compare(titles(), ["Between", "Kyoto"]);
            compare(toastSpy.signalArguments[2][0], "Couldn't undo \u2014 the item changed");
        }

        function test_noSpaces(): void {
            popup.openFor("note", "", "");
            tryVerify(() => popup.isOpen);
            verify(findChild(popup.dlg.contentItem, "noSpaces").visible);
            compare(popup.subtitle, "Show \u201C\u201D as a block in a space.");
        }
    }
}
