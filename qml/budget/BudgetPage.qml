pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The budget page: the overview of every budget list, one list's detail and the history, in one stack, with every
// popup of the page and the page functions its views and popups share. The shell sets `lists` and `members` and
// calls openList() and goBack(). Anything that acts later (an Undo, a popup's Save) keeps a list's id and finds
// the list again, because a reload replaces the lists' models.
Item {
    id: root

    property var lists
    property var members
    property var openListModel: null
    property int openListId: -1
    property string openListTitle
    property var openMemberIds: []
    property string viewMode: "grid"
    property bool simplifyDebts: false
    property var renameTarget: null
    property var membersTarget: null
    property var entryListTarget: null
    property int editRow: -1
    property int editEntryId: -1
    property int entryListId: -1
    property var settlePeople: []
    property int settlePersonIndex: -1
    property bool settleYouPay: true
    property int viewRow: -1
    property int balanceMemberId: -1

    property var historyScope: null
    property int historyScopeId: -1
    property string historyFilter: "all"
    property bool historyOpen: false
    property var historyUndoTarget: null
    property int historyUndoListId: -1
    property var historyUndo: ({})
    property string historyUndoTitle

    readonly property int settlePersonId: root.settlePersonIndex >= 0 && root.settlePersonIndex < root.settlePeople.length
                                          ? root.settlePeople[root.settlePersonIndex].id : -1
    readonly property int meId: root.members ? root.members.currentUserId : 0
    readonly property bool detailOpen: root.openListModel !== null && root.openListModel !== undefined
    readonly property bool historyUndoVisible: root.historyUndoTarget !== null && root.historyUndoTarget !== undefined
    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 1080)
    readonly property int columns: root.viewMode !== "grid" ? 1
                                                            : Math.max(1, Math.min(3, Math.floor((root.contentW + 16) / 316)))
    readonly property bool hasLists: !root.lists || root.lists.count > 0
    readonly property alias historyRows: historyRows
    readonly property alias historyUndoTimer: historyUndoTimer
    // Made on the first use of any of them (listPopups()); null until then: most visits to the page open none.
    property BudgetPageListPopups listPopupSet: null
    readonly property AppPopup newListPopup: root.listPopupSet?.newListPopup ?? null
    readonly property AppPopup membersPopup: root.listPopupSet?.membersPopup ?? null
    readonly property AppPopup renamePopup: root.listPopupSet?.renamePopup ?? null
    // Made the first time a person's balance opens; null until then.
    property BudgetPagePersonPopup personBalancePopup: null
    // Made the first time a history opens, then kept.
    property BudgetPageHistory history: null
    // The popups of one list's expenses, each made on its first use (entryPopups(name)); null until then.
    property BudgetPageEntryEditor entryPopup: null
    property BudgetPageEntryViewer viewPopup: null
    property BudgetPageBalancesPopup balancePopup: null
    property BudgetPageSettlePopup settlePopup: null
    // Made the first time a list opens, then kept: most visits to the page only look at the overview. (A Loader
    // cannot make a bound component in Qt 6.4.) The history and the popups are made the same way on first use.
    property BudgetListDetail detail: null

    function asArray(value): var {
        const result = [];
        if (!value)
            return result;
        for (let i = 0; i < value.length; ++i)
            result.push(value[i]);
        return result;
    }

    function isoToDate(iso): var {
        const parts = String(iso).split("-");
        if (parts.length !== 3)
            return new Date();
        return new Date(parseInt(parts[0], 10), parseInt(parts[1], 10) - 1, parseInt(parts[2], 10));
    }

    function openList(entries): void {
        if (!root.detail)
            root.detail = detailComponent.createObject(detailSlot);
        root.openListModel = entries;
        root.openListId = root.lists ? root.lists.idFor(entries) : -1;
        root.openListTitle = root.lists ? root.lists.titleFor(entries) : "";
        root.openMemberIds = root.lists ? root.lists.membersFor(entries) : [];
    }

    function closeList(): void {
        root.openListModel = null;
        root.openListId = -1;
        root.openListTitle = "";
        root.openMemberIds = [];
    }

    function goBack(): bool {
        if (!root.detailOpen)
            return false;
        root.closeList();
        return true;
    }

    function memberName(id): string {
        return root.members ? root.members.nameOf(id) : "";
    }

    function memberNames(ids): string {
        return root.asArray(ids).map(id => root.memberName(id)).join(", ");
    }

    function splitModeLabel(mode): string {
        if (mode === "percent")
            return qsTr("by percentage");
        if (mode === "shares")
            return qsTr("by shares");
        if (mode === "price")
            return qsTr("by exact amounts");
        return qsTr("equally");
    }

    // The end of a sentence that follows the person's name; the open list's currency when none is passed.
    function balanceText(id, net, currency): string {
        if (Number(net) === 0)
            return qsTr("settled");
        const code = currency !== undefined ? String(currency)
                                            : root.openListModel ? String(root.openListModel.baseCurrency) : "";
        const amount = Money.formatIn(Math.abs(Number(net)), code);
        if (Number(id) === root.meId)
            return Number(net) > 0 ? qsTr("are owed %1").arg(amount) : qsTr("owe %1").arg(amount);
        return Number(net) > 0 ? qsTr("is owed %1").arg(amount) : qsTr("owes %1").arg(amount);
    }

    function balanceColor(net): color {
        return Number(net) === 0 ? Style.textSecondary : Number(net) > 0 ? Style.positive : Style.negative;
    }

    function payerSummary(data): string {
        if (!data)
            return "";
        return historyRows.payerSummary(root.asArray(data.payers), Number(data.payerId ?? -1),
                                        String(data.currency ?? ""));
    }

    function displayTitleOf(entries): string {
        return root.lists ? root.lists.displayTitleFor(entries) : "";
    }

    function openEntryEditor(listModel, row: int): void {
        if (!listModel)
            return;
        root.entryListTarget = listModel;
        root.entryListId = root.lists ? root.lists.idFor(listModel) : -1;
        root.editRow = row;
        root.editEntryId = row >= 0 ? (listModel.entryAt(row).id ?? -1) : -1;
        root.entryPopups("entryPopup").open();
    }

    // The popup held in the property `name`, made from `component` on its first use.
    function popupMade(name: string, component: Component): var {
        if (!root[name])
            root[name] = component.createObject(root, { page: root });
        return root[name];
    }

    function listPopups(): BudgetPageListPopups {
        return root.popupMade("listPopupSet", listPopupsComponent);
    }

    // `name` is one of entryPopup, viewPopup, balancePopup and settlePopup.
    function entryPopups(name: string): AppPopup {
        const components = {
            "entryPopup": entryEditorComponent,
            "viewPopup": entryViewerComponent,
            "balancePopup": balancesComponent,
            "settlePopup": settleComponent
        };
        return root.popupMade(name, components[name]);
    }

    function undoFailed(): void {
        Dialogs.toast(qsTr("Couldn't undo \u2014 the item changed"));
    }

    function listById(listId: int): var {
        return root.lists && listId >= 0 ? root.lists.entriesForId(listId) : null;
    }

    function deleteEntry(listModel, row: int, title: string): void {
        if (!listModel || row < 0)
            return;
        root.deleteEntryById(listModel, listModel.entryAt(row).id ?? -1, title);
    }

    // Removed at once with an Undo instead of a question. The Undo reaches the list through the application's
    // manager by id: the page may have been rebuilt, and the list's model replaced, before it is pressed.
    function deleteEntryById(listModel, entryId: int, title: string): void {
        if (!listModel || entryId < 0)
            return;
        const listId = root.lists ? root.lists.idFor(listModel) : -1;
        const snapshot = listModel.removeEntryById(entryId);
        if (!("title" in snapshot))
            return;
        const label = title !== "" ? title : String(snapshot["title"]);
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        Dialogs.toast(qsTr("\u201C%1\u201D removed").arg(label), qsTr("Undo"), () => {
            const list = listId >= 0 ? AppManager.budget.entriesForId(listId) : null;
            if (!list || !list.restoreEntry(snapshot))
                Dialogs.toast(failed);
        });
    }

    function archiveList(entries, title: string): void {
        if (!entries || !root.lists)
            return;
        const id = root.lists.idFor(entries);
        if (entries === root.openListModel)
            root.closeList();
        if (!root.lists.archiveListFor(entries))
            return;
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        Dialogs.toast(qsTr("\u201C%1\u201D archived").arg(title), qsTr("Undo"), () => {
            if (!AppManager.budget.restoreList(id))
                Dialogs.toast(failed);
        });
    }

    function openNewList(): void {
        root.listPopups().openNewList();
    }

    function startRename(entries, title: string): void {
        root.renameTarget = entries;
        root.listPopups().openRename(entries, title);
    }

    function openPersonBalance(memberId: int): void {
        root.balanceMemberId = memberId;
        root.popupMade("personBalancePopup", personPopupComponent).open();
    }

    function openSettleUp(): void {
        root.entryPopups("settlePopup").open();
    }

    function openEntryViewer(row: int): void {
        root.viewRow = row;
        root.entryPopups("viewPopup").open();
    }

    function openBalances(): void {
        root.entryPopups("balancePopup").open();
    }

    function openHistory(scope): void {
        if (!root.history)
            root.history = historyComponent.createObject(historySlot);
        root.historyScope = scope ?? null;
        root.historyScopeId = scope && root.lists ? root.lists.idFor(scope) : -1;
        root.historyFilter = "all";
        root.dismissHistoryUndo();
        root.refreshHistory();
        root.historyOpen = true;
    }

    function closeHistory(): void {
        root.historyOpen = false;
        root.dismissHistoryUndo();
    }

    function refreshHistory(): void {
        historyRows.load(root.historyScope);
    }

    // Row `row` of the history on show: deleted at once, with the history's own Undo bar.
    function deleteHistoryItem(row: int): void {
        const listId = historyRows.data(historyRows.index(row, 0), BudgetHistoryRows.ListIdRole) ?? -1;
        const title = String(historyRows.data(historyRows.index(row, 0), BudgetHistoryRows.TitleRole) ?? "");
        const snapshot = historyRows.removeAt(row);
        if (!("title" in snapshot))
            return;
        root.historyUndoTarget = root.listById(listId);
        root.historyUndoListId = listId;
        root.historyUndo = snapshot;
        root.historyUndoTitle = title;
        historyUndoTimer.restart();
    }

    function undoHistoryDelete(): void {
        if (root.historyUndoVisible && !historyRows.restore(root.historyUndoListId, root.historyUndo))
            root.undoFailed();
        root.dismissHistoryUndo();
    }

    function dismissHistoryUndo(): void {
        historyUndoTimer.stop();
        root.historyUndoTarget = null;
        root.historyUndo = {};
        root.historyUndoTitle = "";
    }

    // The open list and the history's list are kept by id: a restore or a change from another device can take
    // them away (then their view closes; nothing typed is lost) or replace their models (then they are found again,
    // and the open list's title and members read afresh).
    Connections {
        target: root.lists
        enabled: root.detailOpen || root.historyOpen

        function onRevisionChanged(): void {
            if (root.openListId >= 0) {
                const open = root.lists.entriesForId(root.openListId);
                if (!open) {
                    root.closeList();
                } else {
                    if (open !== root.openListModel)
                        root.openListModel = open;
                    // A rename or new members can come with the reload. The ids are compared first: this runs
                    // after every edit of the list, and a new array would make every balance count again.
                    root.openListTitle = root.lists.titleFor(open);
                    const memberIds = root.lists.membersFor(open);
                    if (String(memberIds) !== String(root.openMemberIds))
                        root.openMemberIds = memberIds;
                }
            }
            if (root.historyOpen && root.historyScopeId >= 0) {
                const scope = root.lists.entriesForId(root.historyScopeId);
                if (!scope)
                    root.closeHistory();
                else
                    root.historyScope = scope;
            }
        }
    }

    BudgetHistoryRows {
        id: historyRows

        manager: root.lists
        filter: root.historyFilter
        currentUserId: root.meId
        members: root.members
    }

    Timer {
        id: historyUndoTimer

        interval: 8000
        onTriggered: root.dismissHistoryUndo()
    }

    StackLayout {
        id: pageStack

        anchors.fill: parent
        currentIndex: root.historyOpen ? 2 : root.detailOpen ? 1 : 0

        BudgetPageOverview {
            page: root
        }

        // The detail's place; it is made the first time a list opens.
        Item {
            id: detailSlot
        }

        // The history's place; it is made the first time a history opens.
        Item {
            id: historySlot
        }
    }

    Component {
        id: historyComponent

        BudgetPageHistory {
            anchors.fill: parent
            page: root
            rows: historyRows
        }
    }

    Component {
        id: detailComponent

        BudgetListDetail {
            objectName: "budgetDetail"
            anchors.fill: parent
            entries: root.openListModel
            listTitle: root.openListTitle
            memberIds: root.openMemberIds
            members: root.members
            simplifyDebts: root.simplifyDebts
            onBackRequested: root.closeList()
            onAddEntryRequested: root.openEntryEditor(root.openListModel, -1)
            onHistoryRequested: root.openHistory(root.openListModel)
            onMembersRequested: {
                root.membersTarget = root.openListModel;
                root.listPopups().openMembers(root.openListModel);
            }
            onBalancesRequested: root.openBalances()
            onSettleUpRequested: root.openSettleUp()
            onSimplifyDebtsRequested: enabled => root.simplifyDebts = enabled
            onEditEntryRequested: row => root.openEntryEditor(root.openListModel, row)
            onDeleteEntryRequested: row => root.deleteEntry(root.openListModel, row,
                                                            row >= 0 ? String(root.openListModel.entryAt(row).title ?? "") : "")
            onViewEntryRequested: row => root.openEntryViewer(row)
        }
    }

    Component {
        id: listPopupsComponent

        BudgetPageListPopups {}
    }

    Component {
        id: personPopupComponent

        BudgetPagePersonPopup {}
    }

    Component {
        id: entryEditorComponent

        BudgetPageEntryEditor {}
    }

    Component {
        id: entryViewerComponent

        BudgetPageEntryViewer {}
    }

    Component {
        id: balancesComponent

        BudgetPageBalancesPopup {}
    }

    Component {
        id: settleComponent

        BudgetPageSettlePopup {}
    }
}
