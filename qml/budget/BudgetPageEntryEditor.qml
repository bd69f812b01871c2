import QtQuick
import QtQuick.Layouts
import Quillhaven

// The budget page's expense editor (its `entryPopup`): one entry of a list added or changed, with who paid and
// how it is split. The page sets its editor targets and opens it; the form is filled anew at every opening. The
// rules with cases are SplitMath's and the preview the list model's own previewSplit, so it shows the cents the
// entry is saved with. The list and the entry are found again by id when it saves or deletes.
AppPopup {
    id: root

    required property var page

    property var memberIds: []
    property int payerId: -1
    property bool multiplePayers: false
    property var payerIds: []
    // Typed amounts by member id; a payer without a key is blank and takes a share of what is left.
    property var payerValues: ({})
    property var splitIds: []
    property string splitMode: "equal"
    // Values by member id in the unit of the mode; a member without a key is blank.
    property var splitValues: ({})
    // Raised after every reset of splitValues, so the value fields take the new texts even while focused.
    property int splitEpoch: 0
    property string category: "other"
    property bool canRepeat: true
    property string currency: ""
    property real rateMicros: 1000000

    readonly property var target: root.page.entryListTarget
    readonly property string baseCurrency: root.target ? String(root.target.baseCurrency) : ""
    readonly property bool editing: root.page.editRow >= 0
    readonly property var members: root.page.members
    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    readonly property alias amountField: fields.amountField
    readonly property alias titleField: fields.titleField
    readonly property real amount: SplitMath.typedCents(fields.amountField.text)
    readonly property bool formValid: fields.titleField.text.trim() !== "" && root.amount > 0
                                      && (root.memberIds.length === 0 || root.splitIds.length > 0)
                                      && root.splitConfigValid() && root.payerConfigValid()

    function nameOf(id: int): string {
        return root.members && root.membersRevision >= 0 ? root.members.nameOf(id) : "";
    }

    function initialsOf(id: int): string {
        return root.members && root.membersRevision >= 0 ? root.members.initialsOf(id) : "";
    }

    function colorOf(id: int): color {
        return root.members && root.membersRevision >= 0 ? root.members.colorOf(id) : Style.primary;
    }

    function chooseCurrency(code: string): void {
        root.currency = code;
        if (code === root.baseCurrency)
            root.rateMicros = 1000000;
        else
            root.rateMicros = SplitMath.rateFromLookup(CurrencyRates.rate(code, root.baseCurrency), root.rateMicros);
    }

    function rateText(): string {
        return SplitMath.rateText(root.rateMicros);
    }

    function setRateText(text: string): void {
        root.rateMicros = SplitMath.rateFromText(text, root.rateMicros);
    }

    function baseTotal(): real {
        return SplitMath.baseTotal(root.amount, root.rateMicros);
    }

    // Paid by.
    function payerEffectiveValues(): var {
        return SplitMath.payerEffectiveValues(root.amount, root.payerIds, root.payerValues);
    }

    function payerParamsAligned(ids): var {
        return SplitMath.payerShares(root.amount, root.page.asArray(ids), root.payerValues);
    }

    function payerSum(): real {
        return SplitMath.payerSum(root.amount, root.payerIds, root.payerValues);
    }

    function payerAmountText(id: int): string {
        return SplitMath.payerAmountText(root.payerValues, id);
    }

    function payerPlaceholder(id: int): string {
        return SplitMath.payerPlaceholder(root.amount, root.payerIds, root.payerValues, id);
    }

    function setPayerAmountText(id: int, text: string): void {
        const values = Object.assign({}, root.payerValues);
        if (text.trim() === "")
            delete values[id];
        else
            values[id] = SplitMath.typedCents(text);
        root.payerValues = values;
    }

    function payerConfigValid(): bool {
        if (!root.multiplePayers || root.memberIds.length === 0)
            return true;
        return root.amount > 0 && root.payerIds.length > 0 && root.payerSum() === root.amount;
    }

    // Switching on brings back the payers kept since opening or since switching off, not a payer picked since.
    function setMultiplePayers(on: bool): void {
        if (on === root.multiplePayers)
            return;
        if (!on) {
            if (root.payerIds.length > 0)
                root.payerId = root.payerIds[0];
            root.multiplePayers = false;
            return;
        }
        if (root.payerIds.length === 0) {
            if (root.payerId >= 0)
                root.payerIds = [root.payerId];
            else if (root.memberIds.length > 0)
                root.payerIds = [root.memberIds[0]];
        }
        root.payerValues = Object.assign({}, root.payerValues);
        root.multiplePayers = true;
    }

    function choosePayer(id: int): void {
        if (!root.multiplePayers) {
            root.payerId = id;
            return;
        }
        root.payerIds = root.payerIds.indexOf(id) >= 0 ? root.payerIds.filter(other => other !== id)
                                                       : root.payerIds.concat([id]);
    }

    // Split.
    function toggleSplit(id: int): void {
        root.splitIds = root.splitIds.indexOf(id) >= 0 ? root.splitIds.filter(other => other !== id)
                                                       : root.splitIds.concat([id]);
        if (root.splitMode !== "equal")
            root.fillSplitValues(root.splitIds);
    }

    function fillSplitValues(ids): void {
        root.splitValues = SplitMath.splitKeptValues(root.splitMode, root.page.asArray(ids), root.splitValues);
    }

    function resetSplitValues(mode: string): void {
        root.splitValues = SplitMath.splitStartValues(mode, root.splitIds);
        root.splitEpoch += 1;
    }

    function setSplitMode(mode: string): void {
        root.splitMode = mode;
        if (mode !== "equal")
            root.resetSplitValues(mode);
    }

    function splitEffectiveValues(): var {
        return SplitMath.splitEffectiveValues(root.splitMode, root.amount, root.splitIds, root.splitValues);
    }

    function splitParamsAligned(ids): var {
        return SplitMath.splitParams(root.splitMode, root.amount, root.page.asArray(ids), root.splitIds,
                                     root.splitValues);
    }

    function splitSum(): real {
        return root.splitMode === "equal" ? 0 : SplitMath.splitSum(root.splitMode, root.amount, root.splitIds,
                                                                   root.splitValues);
    }

    function splitConfigValid(): bool {
        return SplitMath.splitValid(root.splitMode, root.amount, root.splitIds, root.splitValues);
    }

    function splitPreviewList(): var {
        if (!root.target || root.splitIds.length === 0 || root.amount <= 0)
            return [];
        const equal = root.splitMode === "equal";
        return root.target.previewSplit(root.amount, root.splitIds, root.splitMode,
                                        equal ? [] : root.splitParamsAligned(root.splitIds));
    }

    function splitValueText(id: int): string {
        return SplitMath.splitValueText(root.splitMode, root.splitValues, id);
    }

    function splitPlaceholder(id: int): string {
        return SplitMath.splitPlaceholder(root.splitMode, root.amount, root.splitIds, root.splitValues, id);
    }

    function setSplitValueText(id: int, text: string): void {
        const values = Object.assign({}, root.splitValues);
        if (text.trim() === "")
            delete values[id];
        else
            values[id] = SplitMath.splitValueFromText(root.splitMode, text);
        root.splitValues = values;
    }

    function splitValueSuffix(): string {
        if (root.splitMode === "percent")
            return "%";
        if (root.splitMode === "shares")
            return qsTranslate("BudgetPage", "shares");
        return Money.codeToSymbol(root.currency).trim();
    }

    function splitTabLabel(mode: string): string {
        if (mode === "percent")
            return "%";
        return mode === "shares" ? qsTranslate("BudgetPage", "Shares") : qsTranslate("BudgetPage", "Price");
    }

    // The form as the entry at the page's editor targets has it, or empty for a new one.
    function fill(): void {
        const target = root.target;
        const lists = root.page.lists;
        const row = target && root.editing ? target.rowOfId(root.page.editEntryId) : -1;
        const entry = row >= 0 ? target.entryAt(row) : null;
        const asArray = root.page.asArray;

        const ids = lists && target ? asArray(lists.membersFor(target)) : [];
        if (entry) {
            for (const id of asArray(entry.memberIds).concat([entry.payerId])) {
                if (id >= 0 && ids.indexOf(id) < 0)
                    ids.push(id);
            }
        }
        // A new list only when it differs: the chips over it are made again at every change.
        if (JSON.stringify(ids) !== JSON.stringify(root.memberIds))
            root.memberIds = ids;
        fields.titleField.text = entry ? entry.title : "";
        root.category = entry && entry.category ? entry.category : "other";
        const listCurrency = lists && target ? lists.currencyFor(target) : "";
        root.currency = entry && entry.currency ? entry.currency
                      : listCurrency !== "" ? listCurrency : AppManager.settings.currency;
        root.rateMicros = entry && entry.rate > 0 ? entry.rate : 1000000;
        fields.amountField.text = entry ? SplitMath.centsText(entry.amount) : "";
        fields.fill(entry);
        root.canRepeat = !entry || !(entry.recurringFrom > 0);

        let payer = entry ? entry.payerId : (ids.length > 0 ? ids[0] : -1);
        if (ids.indexOf(payer) < 0)
            payer = ids.length > 0 ? ids[0] : -1;
        root.payerId = payer;
        const stored = entry ? asArray(entry.payers) : [];
        const payers = [];
        const amounts = {};
        for (const share of stored) {
            if (share.memberId >= 0 && payers.indexOf(share.memberId) < 0) {
                payers.push(share.memberId);
                amounts[share.memberId] = share.amount;
            }
        }
        root.multiplePayers = stored.length > 1;
        root.payerIds = stored.length > 1 ? payers : [payer];
        root.payerValues = stored.length > 1 ? amounts : {};

        const storedIds = entry ? asArray(entry.memberIds) : [];
        const split = storedIds.filter(id => ids.indexOf(id) >= 0);
        root.splitIds = split.length > 0 ? split : ids.slice();
        const mode = entry && entry.splitMode ? entry.splitMode
                                              : String(AppManager.settings.defaultSplit).toLowerCase();
        root.splitMode = ["equal", "percent", "shares", "price"].indexOf(mode) >= 0 ? mode : "equal";
        root.splitValues = SplitMath.splitStoredValues(root.splitMode, root.splitIds, storedIds,
                                                       entry ? asArray(entry.splitParams) : []);
        root.splitEpoch += 1;
    }

    // The list as it is now: by its id, since a reload replaces the model and archiving takes it away.
    function currentList(): var {
        return root.page.entryListId >= 0 ? root.page.listById(root.page.entryListId) : root.target;
    }

    // Closes once saved, or when the list or the entry has gone; a change the list refuses (a total past its range,
    // no id left) leaves the form open as typed.
    function save(): void {
        const title = fields.titleField.text.trim();
        if (root.amount <= 0 || title === "")
            return;
        const list = root.currentList();
        const row = list && root.editing ? list.rowOfId(root.page.editEntryId) : -1;
        if (root.editing && row < 0) {
            Dialogs.toast(qsTranslate("BudgetPage", "This expense no longer exists \u2014 your changes were not saved"));
            root.close();
            return;
        }
        if (!Dialogs.found(list)) {
            root.close();
            return;
        }
        const params = root.splitMode === "equal" ? [] : root.splitParamsAligned(root.splitIds);
        const payers = root.multiplePayers ? root.payerParamsAligned(root.payerIds) : [];
        const due = fields.dueIso();
        const paid = fields.paidIso();
        const repeat = root.canRepeat ? fields.repeatWord() : "";
        const until = repeat !== "" ? fields.untilIso() : "";
        const every = fields.repeatEvery();
        let savedRow = -1;
        if (root.editing) {
            if (list.updateEntry(row, title, root.amount, root.payerId, root.splitIds.slice(), due, root.splitMode,
                                 params, paid, payers, root.currency, root.rateMicros,
                                 root.canRepeat ? repeat : "keep", every, until))
                savedRow = row;
        } else {
            const entryId = list.addEntry(title, root.amount, root.payerId, root.splitIds.slice(), due, false,
                                          root.splitMode, params, paid, payers, root.currency, root.rateMicros,
                                          repeat, every, until);
            if (entryId > 0)
                savedRow = list.rowOfId(entryId);
        }
        if (savedRow < 0) {
            Dialogs.toast(qsTranslate("BudgetPage", "Couldn't save this expense."));
            return;
        }
        list.setCategory(savedRow, root.category);
        root.close();
    }

    function deleteEntry(): void {
        const list = root.currentList();
        const entryId = root.page.editEntryId;
        const row = list ? list.rowOfId(entryId) : -1;
        root.close();
        if (!Dialogs.found(row >= 0 ? list : null))
            return;
        const title = list.entryAt(row).title;
        Qt.callLater(() => root.page.deleteEntryById(list, entryId, title));
    }

    objectName: "entryPopup"
    icon: "\uD83D\uDCB6"
    title: root.editing ? qsTranslate("BudgetPage", "Edit expense") : qsTranslate("BudgetPage", "Add expense")
    subtitle: qsTranslate("BudgetPage", "Choose who paid and who shares it.")
    acceptText: root.editing ? qsTranslate("BudgetPage", "Save changes") : qsTranslate("BudgetPage", "Add expense")
    acceptEnabled: root.formValid
    closeOnAccept: false

    onAboutToShow: root.fill()
    onOpened: fields.titleField.forceActiveFocus()
    onAccepted: root.save()

    extraFooter: AppButton {
        objectName: "entryDelete"
        visible: root.editing
        text: qsTranslate("BudgetPage", "Delete")
        accent: Style.negative
        onClicked: root.deleteEntry()
    }

    BudgetPageEntryFields {
        id: fields

        Layout.fillWidth: true
        editor: root
    }

    BudgetPageEntryPayers {
        Layout.fillWidth: true
        editor: root
    }

    BudgetPageEntrySplit {
        Layout.fillWidth: true
        editor: root
    }
}
