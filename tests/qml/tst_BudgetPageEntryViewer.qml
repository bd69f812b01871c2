import QtQuick
import QtTest
import Quillhaven

// The expense viewer of the budget page over a real list: its rows, and an entry that moves or goes while it is
// open.
Item {
    id: root

    width: 1000
    height: 800

    // One page for the file: it makes its popups once and keeps them.
    BudgetPage {
        id: page

        anchors.fill: parent
        lists: AppManager.budget
        members: AppManager.members
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        name: "BudgetPageEntryViewer"
        when: windowShown

        property var entries: null
        property var viewer: null

        function init(): void {
            failOnWarning(/.*/);
            for (const name of ["Alex", "Sam"]) {
                if (AppManager.members.nameOf(name === "Alex" ? 1 : 2) === "")
                    AppManager.members.addMember(name, "");
            }
            entries = AppManager.budget.addList("Viewer test", [0, 1, 2], "EUR");
            page.openList(entries);
            viewer = page.entryPopups("viewPopup");
            toastSpy.clear();
        }

        // Clicked once its layouts have placed it.
        function click(item): void {
            tryVerify(() => {
                for (let it = item; it; it = it.parent) {
                    if (isPolishScheduled(it))
                        return false;
                }
                return true;
            });
            mouseClick(item);
        }

        // Qt 6.4's software renderer can crash drawing a dialog's vector icons again within a few frames of its
        // closing (in QQuickShape); a dialog opens again only once the window has drawn a frame without it.
        function closedAndDrawn(popup): void {
            tryCompare(popup, "isOpen", false);
            waitForRendering(root, 200);
        }

        // The window goes with the test file; it too waits for a frame without the dialog.
        function cleanupTestCase(): void {
            waitForRendering(root, 200);
        }

        function cleanup(): void {
            for (const popup of [viewer, page.entryPopup]) {
                if (popup.isOpen)
                    popup.close();
                // The next test opens it again only once it has closed.
                tryCompare(popup, "isOpen", false);
            }
            AppManager.budget.archiveListFor(entries);
            entries = null;
        }

        function view(row: int): void {
            closedAndDrawn(viewer);
            page.openEntryViewer(row);
            verify(viewer.isOpen);
        }

        function rows(): var {
            return viewer.viewDetailRows().map(row => row.label + ": " + row.value);
        }

        function test_rows(): void {
            entries.addEntry("Dinner", 3000, 0, [0, 1], "", false, "equal", [], "",
                             [{ memberId: 0, amount: 2000 }, { memberId: 1, amount: 1000 }]);
            view(0);
            compare(viewer.subtitle, "Dinner");
            compare(findChild(viewer.dlg.contentItem, "viewAmount").text, "€30.00");
            const you = AppManager.members.nameOf(0);
            compare(rows(), ["Paid by: " + you + " €20.00 + Alex €10.00", "Split between: " + you + ", Alex",
                             "Split: equally",
                             "Category: " + Style.categoryIcon("other") + " Other",
                             "Paid on: " + Qt.formatDate(page.isoToDate(entries.entryAt(0).paidIso), "ddd, d MMM yyyy"),
                             "Status: Open"]);
        }

        // A repetition made at the top while the viewer is open leaves it on its own entry.
        function test_followsItsEntry(): void {
            entries.addEntry("Rent", 90000, 0, [0, 1, 2], "");
            entries.addEntry("Power", 6000, 1, [0, 1], "");
            view(1);
            compare(viewer.subtitle, "Rent");
            entries.addEntry("Rent (May)", 90000, 0, [0, 1, 2], "");
            compare(viewer.subtitle, "Rent");

            // Edit opens the page's editor on the same entry, now a row further down.
            const rentId = entries.entryAt(2).id;
            viewer.accept();
            tryCompare(viewer, "isOpen", false);
            const editor = page.entryPopup;
            tryCompare(editor, "isOpen", true);
            compare(page.editRow, 2);
            compare(page.editEntryId, rentId);
            compare(editor.titleField.text, "Rent");
            editor.close();
            closedAndDrawn(editor);

            view(0);
            compare(viewer.subtitle, "Rent (May)");
            entries.addEntry("Water", 2000, 0, [0, 1], "");
            click(findChild(viewer.dlg.contentItem, "viewDelete"));
            tryCompare(toastSpy, "count", 1);
            compare(toastSpy.signalArguments[0][0], "\u201CRent (May)\u201D removed");
            compare(entries.count, 3);
            compare(entries.entryAt(0).title, "Water");
        }

        function test_goneEntry(): void {
            entries.addEntry("Taxi", 2500, 0, [0, 1], "");
            view(0);
            entries.removeEntryById(entries.entryAt(0).id);
            compare(viewer.subtitle, "");
            compare(rows(), []);
            verify(!viewer.acceptEnabled);
            click(findChild(viewer.dlg.contentItem, "viewDelete"));
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
            tryCompare(viewer, "isOpen", false);
            // No removal offered for Undo.
            compare(toastSpy.count, 1);
        }
    }
}
