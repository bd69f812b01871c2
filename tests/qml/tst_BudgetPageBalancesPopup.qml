import QtQuick
import QtTest
import Quillhaven

// Group balances over a real list: simplified payments recorded at once, and a list that goes while it is open.
Item {
    id: root

    width: 1000
    height: 800

    BudgetPageStandIn {
        id: stand
    }

    // Made once, as the page makes its popups once and keeps them.
    BudgetPageBalancesPopup {
        id: balancePopup

        page: stand
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        name: "BudgetPageBalancesPopup"
        when: windowShown

        property var entries: null
        property var popup: null
        property int listId: -1

        function init(): void {
            failOnWarning(/.*/);
            for (const name of ["Alex", "Sam"]) {
                if (AppManager.members.nameOf(name === "Alex" ? 1 : 2) === "")
                    AppManager.members.addMember(name, "");
            }
            entries = AppManager.budget.addList("Balances test", [0, 1, 2], "EUR");
            listId = AppManager.budget.idFor(entries);
            entries.addEntry("Dinner", 9000, 0, [0, 1, 2], "");
            stand.openList(entries);
            stand.simplifyDebts = false;
            popup = balancePopup;
            toastSpy.clear();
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
            if (popup.isOpen)
                popup.close();
            // The next test opens it again only once it has closed.
            tryCompare(popup, "isOpen", false);
            const list = stand.listById(listId);
            if (list)
                AppManager.budget.archiveListFor(list);
            entries = null;
        }

        function test_simplifyAndSettle(): void {
            closedAndDrawn(popup);
            popup.open();
            compare(popup.subtitle, "Who owes whom in this budget.");
            verify(!popup.acceptEnabled);
            stand.simplifyDebts = true;
            compare(popup.subtitle, "Who owes whom \u2014 with the fewest payments.");
            verify(popup.acceptEnabled);
            popup.accept();
            verify(popup.isOpen);
            compare(entries.settlementCount, 2);
            verify(!popup.acceptEnabled);
            compare(toastSpy.count, 0);
        }

        function test_listArchivedWhileOpen(): void {
            stand.simplifyDebts = true;
            closedAndDrawn(popup);
            popup.open();
            verify(popup.acceptEnabled);
            AppManager.budget.archiveListFor(entries);
            popup.accept();
            tryCompare(popup, "isOpen", false);
            compare(toastSpy.count, 1);
            compare(toastSpy.signalArguments[0][0], "Couldn't save \u2014 the item changed");
            verify(AppManager.budget.restoreList(listId));
            compare(stand.listById(listId).settlementCount, 0);
        }
    }
}
