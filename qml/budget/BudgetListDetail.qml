pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// One budget list in full: the header with its counters and actions above one scrolling list of the recurring
// entries, the expenses and the recorded payments. It keeps only view state; every change of data is a request
// to the page, except the Share menu's copy and export and the rows' paid flag and repetition.
Item {
    id: root

    property var entries: null
    property string listTitle
    property var memberIds: []
    property var members
    property bool simplifyDebts: false
    property bool settledOpen: false
    property string shareNote
    // The rows' one "⋯" menu, and the simplify explanation: made on first use.
    property BudgetEntryRowMenu entryMenu: null
    property AppPopup simplifyPopup: null

    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 820)
    readonly property real headerW: Math.min(root.width - (Style.isMobile ? 24 : 48),
                                             root.contentW + (Style.isMobile ? 0 : 120))
    readonly property int total: root.entries ? root.entries.expenseCount : 0
    readonly property real totalAmount: root.entries ? root.entries.totalAmount : 0
    readonly property string currency: root.entries ? String(root.entries.baseCurrency) : ""
    readonly property int payments: root.entries ? root.entries.settlementCount : 0
    // count and totalAmount are read only to follow countsChanged.
    readonly property var memberBalances: {
        if (!root.entries || root.memberIds.length === 0 || root.entries.count < 0 || root.entries.totalAmount < 0)
            return [];
        const rows = root.entries.openNetBalances();
        const netOf = {};
        for (const row of rows)
            netOf[Number(row.memberId)] = Number(row.net);
        const listed = {};
        const result = [];
        for (const id of root.memberIds) {
            listed[Number(id)] = true;
            result.push({ memberId: Number(id), net: netOf[Number(id)] ?? 0 });
        }
        for (const row of rows) {
            if (Number(row.net) !== 0 && !listed[Number(row.memberId)])
                result.push({ memberId: Number(row.memberId), net: Number(row.net) });
        }
        return result;
    }
    readonly property real youNet: {
        const you = root.members ? root.members.currentUserId : 0;
        const row = root.memberBalances.find(item => item.memberId === you);
        return row ? row.net : 0;
    }
    readonly property bool multiCurrency: {
        if (!root.entries || root.entries.count < 0 || root.entries.totalAmount < 0)
            return false;
        const codes = new Set(root.entries.netBalancesByCurrency().map(item => item.currency ? String(item.currency) : ""));
        return codes.size > 1;
    }
    readonly property real youOwe: Math.max(0, -root.youNet)
    readonly property real youOwed: Math.max(0, root.youNet)
    readonly property string displayTitle: {
        if (root.listTitle.trim() !== "")
            return root.listTitle;
        if (root.entries && !root.entries.empty)
            return root.entries.firstTitle;
        return qsTr("Untitled budget");
    }
    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    readonly property string memberNames: {
        if (!root.members || root.membersRevision < 0)
            return "";
        return root.memberIds.map(id => root.members.nameOf(id)).join(", ");
    }
    // Archiving and restoring raise the revision, so the id follows the list's state.
    readonly property int listId: AppManager.budget.revision >= 0 ? AppManager.budget.idFor(root.entries) : -1
    readonly property alias fixedHeader: header
    readonly property alias scroller: body

    signal backRequested()
    signal addEntryRequested()
    signal historyRequested()
    signal membersRequested()
    signal balancesRequested()
    signal settleUpRequested()
    signal simplifyDebtsRequested(bool enabled)
    signal editEntryRequested(int row)
    signal deleteEntryRequested(int row)
    signal viewEntryRequested(int row)

    function askSimplify(enabled: bool): void {
        if (!enabled) {
            root.simplifyDebtsRequested(false);
            return;
        }
        if (!root.simplifyPopup)
            root.simplifyPopup = simplifyComponent.createObject(root);
        root.simplifyPopup.open();
    }

    function shareRowMenu(): BudgetEntryRowMenu {
        if (!root.entryMenu)
            root.entryMenu = entryMenuComponent.createObject(root);
        return root.entryMenu;
    }

    // The menu holds the entry's id; its row is looked up when the menu acts, since entries shift rows.
    function requestForEntry(entryId: int, request): void {
        const row = root.entries ? root.entries.rowOfId(entryId) : -1;
        if (row < 0) {
            Dialogs.toast(qsTr("Couldn't save \u2014 the item changed"));
            return;
        }
        request(row);
    }

    // Answered through the manager by the list's id: the window may rebuild this page while the question is open.
    function clearSettlements(): void {
        const budget = AppManager.budget;
        const listId = budget.idFor(root.entries);
        const bus = Dialogs;
        Dialogs.confirm(qsTr("Clear settlements?"),
                        root.payments === 1
                            ? qsTr("The recorded payment is removed, so the balances go back to what is still owed.")
                            : qsTr("All %n recorded payments are removed, so the balances go back to what is still owed.",
                                   "", root.payments),
                        qsTr("Clear"), () => {
            const entries = bus.found(budget.entriesForId(listId));
            if (entries)
                entries.clearSettlements();
        });
    }

    onShareNoteChanged: {
        if (root.shareNote !== "")
            shareNoteTimer.restart();
    }

    Timer {
        id: shareNoteTimer

        objectName: "shareNoteTimer"
        interval: 6000
        onTriggered: root.shareNote = ""
    }

    BudgetListDetailBody {
        id: body

        anchors.fill: parent
        anchors.topMargin: Style.isMobile ? 0 : header.height
        detail: root
    }

    BudgetListDetailHeader {
        id: header

        // On a phone the header scrolls away with the entries: a fixed one would take half the screen.
        parent: Style.isMobile ? body.headerSlot : root
        width: root.width
        detail: root
    }

    Component {
        id: entryMenuComponent

        BudgetEntryRowMenu {
            onEditRequested: entryId => root.requestForEntry(entryId, row => root.editEntryRequested(row))
            onDeleteRequested: entryId => root.requestForEntry(entryId, row => root.deleteEntryRequested(row))
        }
    }

    Component {
        id: simplifyComponent

        AppPopup {
            objectName: "simplifyPopup"
            title: qsTr("Simplify debts")
            subtitle: qsTr("Fewer payments, same balances.")
            icon: "\u2728"
            acceptText: qsTr("Turn on")
            cancelText: qsTr("Cancel")
            onAccepted: root.simplifyDebtsRequested(true)

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: qsTr("Simplify debts nets what everyone paid against what everyone owes, then works out the fewest payments that settle the whole group. Instead of everyone paying everyone back, you usually need just one or two transfers.")
                color: Style.textPrimary
                font.pixelSize: Style.fs(13)
            }

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: qsTr("Turning it on only changes what \u201CView balances\u201D shows. No money moves until you confirm \u201CSimplify debt & settle up\u201D there.")
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
            }
        }
    }
}
