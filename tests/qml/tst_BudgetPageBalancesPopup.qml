import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Quillhaven

// The budget page's group balances over a real list: simplified payments recorded at once, and a list that goes while it is open.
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
            page.openList(entries);
            page.simplifyDebts = false;
            popup = page.entryPopups("balancePopup");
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
            const list = page.listById(listId);
            if (list)
                AppManager.budget.archiveListFor(list);
            entries = null;
        }

        function test_simplifyAndSettle(): void {
            closedAndDrawn(popup);
            page.openBalances();
            compare(popup.subtitle, "Who owes whom in this budget.");
            verify(!popup.acceptEnabled);
            page.simplifyDebts = true;
            compare(popup.subtitle, "Who owes whom \u2014 with the fewest payments.");
            verify(popup.acceptEnabled);
            popup.accept();
            verify(popup.isOpen);
            compare(entries.settlementCount, 2);
            verify(!popup.acceptEnabled);
            compare(toastSpy.count, 0);
        }

        // The balances show whole while the dialog has room; past it they scroll, and the bar says so.
        function test_panelTakesTheRoomItNeeds_data() {
            return [
                { tag: "one currency", currencies: [], scrolls: false },
                { tag: "six currencies", currencies: ["USD", "GBP", "CHF", "JPY", "SEK"], scrolls: true }
            ];
        }

        function test_panelTakesTheRoomItNeeds(data): void {
            for (const code of data.currencies)
                entries.addEntry("Taxi", 2000, 1, [0, 1, 2], "", false, "equal", [], "", [], code, 800000);
            page.simplifyDebts = true;
            closedAndDrawn(popup);
            page.openBalances();
            tryVerify(() => popup.dlg.opened);
            const panel = findChild(popup.dlg.contentItem, "balancePanel");
            const scroller = findChild(panel, "balanceScroller");
            compare(panel.height < panel.implicitHeight, data.scrolls);
            compare(scroller.ScrollBar.vertical.policy === ScrollBar.AlwaysOn, data.scrolls);
            if (!data.scrolls)
                compare(panel.height, scroller.contentHeight);
        }

        // The page closes its open list when the list goes, so the popup has nothing left to settle: Simplify
        // turns off and records nothing, even once the list is back.
        function test_listArchivedWhileOpen(): void {
            page.simplifyDebts = true;
            closedAndDrawn(popup);
            page.openBalances();
            verify(popup.acceptEnabled);
            AppManager.budget.archiveListFor(entries);
            verify(!page.detailOpen);
            verify(!popup.acceptEnabled);
            popup.accept();
            verify(AppManager.budget.restoreList(listId));
            verify(!popup.acceptEnabled);
            popup.accept();
            compare(page.listById(listId).settlementCount, 0);
            compare(toastSpy.count, 0);
        }
    }
}
