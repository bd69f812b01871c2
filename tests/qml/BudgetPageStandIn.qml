import QtQml
import Quillhaven

// What the budget page's popups read of the page: its targets, its settle state and its shared functions, as the
// page has them, over the real budget manager and member model.
QtObject {
    id: root

    property var lists: AppManager.budget
    property var members: AppManager.members
    property var openListModel: null
    property var openMemberIds: []
    property bool simplifyDebts: false
    readonly property int meId: root.members ? root.members.currentUserId : 0
    property var entryListTarget: null
    property int entryListId: -1
    property int editRow: -1
    property int editEntryId: -1
    property int viewRow: -1
    property var settlePeople: []
    property int settlePersonIndex: -1
    property bool settleYouPay: true
    readonly property int settlePersonId: root.settlePersonIndex >= 0
                                          && root.settlePersonIndex < root.settlePeople.length
                                          ? root.settlePeople[root.settlePersonIndex].id : -1
    // The editor that openEntryEditor opens; calls are counted for the tests.
    property var entryPopup: null
    property var editorCalls: []
    property var deleteCalls: []

    function asArray(value): var {
        const list = [];
        for (let i = 0; value && i < value.length; ++i)
            list.push(value[i]);
        return list;
    }

    function isoToDate(iso): date {
        const parts = String(iso).split("-");
        return parts.length === 3 ? new Date(parseInt(parts[0], 10), parseInt(parts[1], 10) - 1, parseInt(parts[2], 10))
                                  : new Date();
    }

    function listById(listId: int): var {
        return root.lists && listId >= 0 ? root.lists.entriesForId(listId) : null;
    }

    function openList(entries): void {
        root.openListModel = entries;
        root.openMemberIds = root.asArray(root.lists.membersFor(entries));
    }

    function openEntryEditor(listModel, row: int): void {
        root.editorCalls = root.editorCalls.concat([row]);
        if (!listModel)
            return;
        root.entryListTarget = listModel;
        root.entryListId = root.lists.idFor(listModel);
        root.editRow = row;
        root.editEntryId = row >= 0 ? listModel.entryAt(row).id : -1;
        if (root.entryPopup)
            root.entryPopup.open();
    }

    function deleteEntryById(listModel, entryId: int, title: string): void {
        root.deleteCalls = root.deleteCalls.concat([title]);
        if (listModel && entryId >= 0)
            listModel.removeEntryById(entryId);
    }

    function nameOf(id: int): string {
        return root.members ? root.members.nameOf(id) : "";
    }

    function payerSummary(data): string {
        const payers = root.asArray(data ? data.payers : null);
        const parts = [];
        for (const payer of payers) {
            if (payer.memberId < 0 || payer.amount <= 0)
                continue;
            parts.push(payers.length > 1 ? "%1 %2".arg(root.nameOf(payer.memberId))
                                                  .arg(Money.formatIn(payer.amount, data.currency))
                                         : root.nameOf(payer.memberId));
        }
        if (parts.length === 0 && data && data.payerId >= 0)
            parts.push(root.nameOf(data.payerId));
        return parts.join(" + ");
    }

    function memberNames(ids): string {
        return root.asArray(ids).map(id => root.nameOf(id)).join(", ");
    }

    function splitModeLabel(mode): string {
        return { percent: "by percentage", shares: "by shares", price: "by exact amounts" }[mode] ?? "equally";
    }
}
