pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillhaven

// The one form that adds a shared expense to a space or changes one: amount, title, category, currency and rate,
// who paid and how it is split, with a live preview. The window holds one and sets `expenses`, `spaceId`,
// `includedIds` and `editRow` before open(). Money is whole cents and micros throughout; the arithmetic is
// SplitMath's and the split the model's own previewSplit. The space and the expense are kept by id and looked up
// again at save, so rows that move meanwhile never send the edit to a neighbour.
Popup {
    id: root

    property var expenses: null
    property var members: null
    property var includedIds: []
    property int editRow: -1
    property int spaceId: -1
    // The edited expense, read from `editRow` as the sheet opens.
    property int expenseId: -1

    // Form state, given its starting values by resetForm() at every opening.
    property string currency: ""
    property real rateMicros: 1000000
    property int payerId: 0
    property bool multiplePayers: false
    property var payerIds: []
    // Typed payer amounts by member id; a payer without an entry is a blank field.
    property var payerValues: ({})
    property string category: "food"
    property int mode: 0
    // Split parameters indexed by member id: 1/0 in equal mode, cents in exact mode, share counts in shares mode.
    property var params: []

    readonly property string baseCurrency: root.expenses ? root.expenses.baseCurrency : ""
    readonly property int membersRevision: root.members ? root.members.revision : 0
    readonly property var activeIds: {
        if (root.includedIds && root.includedIds.length > 0)
            return root.includedIds;
        if (!root.members || root.membersRevision < 0)
            return [];
        const ids = [];
        for (let i = 0; i < root.members.count; ++i)
            ids.push(root.members.idAt(i));
        return ids;
    }
    readonly property bool sheet: Style.isMobile
    readonly property real kb: Style.keyboardOverlap
    readonly property string modeName: ["equal", "exact", "shares"][root.mode] ?? "equal"
    readonly property real amountCents: SplitMath.typedCents(details.amountField.text)
    readonly property var preview: root.expenses ? root.expenses.previewSplit(root.amountCents, root.modeName,
                                                                              root.params)
                                                 : []
    readonly property real remaining: root.amountCents - root.sum(root.params)
    readonly property bool payerValid: root.payerConfigValid()
    readonly property bool valid: root.amountCents > 0 && details.descField.text.trim() !== ""
                                  && root.sum(root.preview) === root.amountCents && root.payerValid
    readonly property bool editing: root.editRow >= 0
    readonly property real areaWidth: root.parent ? root.parent.width : 0
    readonly property real areaHeight: root.parent ? root.parent.height : 0
    readonly property real restingY: root.sheet ? root.areaHeight - root.kb - root.height
                                                : (root.areaHeight - root.height) / 2
    // Moved by the entry transition, so y keeps its binding.
    property real slide: 0

    function categoryLabel(key: string): string {
        switch (key) {
        case "food": return qsTr("Food");
        case "transport": return qsTr("Transport");
        case "hotel": return qsTr("Hotel");
        case "activity": return qsTr("Activity");
        case "flight": return qsTr("Flight");
        }
        return key;
    }

    function asArray(value): var {
        return value === undefined || value === null ? [] : value;
    }

    function payerEffectiveValues(): var {
        return SplitMath.payerEffectiveValues(root.amountCents, root.payerIds, root.payerValues);
    }

    function payerShares(): var {
        return SplitMath.payerShares(root.amountCents, root.payerIds, root.payerValues);
    }

    function payerSum(): real {
        return SplitMath.payerSum(root.amountCents, root.payerIds, root.payerValues);
    }

    function payerConfigValid(): bool {
        if (!root.multiplePayers)
            return true;
        return root.amountCents > 0 && root.payerIds.length > 0 && root.payerSum() === root.amountCents;
    }

    function payerAmountText(memberId: int): string {
        return SplitMath.payerAmountText(root.payerValues, memberId);
    }

    function payerPlaceholder(memberId: int): string {
        return SplitMath.payerPlaceholder(root.amountCents, root.payerIds, root.payerValues, memberId);
    }

    function setPayerAmountText(memberId: int, text: string): void {
        const values = Object.assign({}, root.payerValues);
        if (text.trim() === "")
            delete values[memberId];
        else
            values[memberId] = SplitMath.typedCents(text);
        root.payerValues = values;
    }

    function setMultiplePayers(on: bool): void {
        if (on === root.multiplePayers)
            return;
        if (!on) {
            if (root.payerIds.length > 0)
                root.payerId = root.payerIds[0];
            root.multiplePayers = false;
            return;
        }
        let ids = root.payerIds.slice();
        if (ids.length === 0) {
            if (root.payerId >= 0)
                ids = [root.payerId];
            else if (root.activeIds.length > 0)
                ids = [root.activeIds[0]];
        }
        root.payerIds = ids;
        root.payerValues = Object.assign({}, root.payerValues);
        root.multiplePayers = true;
    }

    function choosePayer(memberId: int): void {
        if (!root.multiplePayers) {
            root.payerId = memberId;
            return;
        }
        const at = root.payerIds.indexOf(memberId);
        root.payerIds = at >= 0 ? root.payerIds.filter(id => id !== memberId) : root.payerIds.concat([memberId]);
    }

    function sum(list): real {
        return SplitMath.sum(root.asArray(list));
    }

    function setParam(memberId: int, value: real): void {
        const next = root.params.slice();
        next[memberId] = value;
        root.params = next;
    }

    function baseParams(): var {
        const limit = root.members ? root.members.idLimit : 0;
        const list = new Array(limit).fill(0);
        for (const id of root.activeIds) {
            if (id >= 0 && id < limit)
                list[id] = 1;
        }
        return list;
    }

    function selectMode(next: int): void {
        if (next === root.mode)
            return;
        // The parameters go first, so the controls the new mode shows read them.
        root.params = next === 1 && root.expenses
                ? root.expenses.previewSplit(root.amountCents, "equal", root.baseParams())
                : root.baseParams();
        root.mode = next;
    }

    function resetForm(): void {
        details.amountField.text = "";
        details.descField.text = "";
        const first = root.activeIds.length > 0 ? root.activeIds[0] : 0;
        root.payerId = first;
        root.category = "food";
        root.mode = 0;
        root.params = root.baseParams();
        root.multiplePayers = false;
        root.payerIds = root.activeIds.length > 0 ? [first] : [];
        root.payerValues = {};
        root.currency = root.baseCurrency !== "" ? root.baseCurrency : AppManager.settings.currency;
        root.rateMicros = 1000000;
    }

    function rateText(): string {
        return SplitMath.rateText(root.rateMicros);
    }

    function setRateText(text: string): void {
        root.rateMicros = SplitMath.rateFromText(text, root.rateMicros);
    }

    function chooseCurrency(code: string): void {
        root.currency = code;
        if (code === root.baseCurrency)
            root.rateMicros = 1000000;
        else
            root.rateMicros = SplitMath.rateFromLookup(CurrencyRates.rate(code, root.baseCurrency), root.rateMicros);
    }

    function baseTotal(): real {
        return SplitMath.baseTotal(root.amountCents, root.rateMicros);
    }

    function loadRow(row: int): void {
        const stored = root.expenses ? root.expenses.expenseAt(row) : null;
        if (!stored || stored.title === undefined)
            return;
        details.descField.text = stored.title;
        details.amountField.text = SplitMath.centsText(stored.amount);
        root.currency = stored.currency ? stored.currency
                      : root.baseCurrency !== "" ? root.baseCurrency : AppManager.settings.currency;
        root.rateMicros = stored.rate > 0 ? stored.rate : 1000000;
        root.payerId = stored.payerId;
        root.category = stored.category !== "" ? stored.category : "food";

        const equal = stored.mode === "equal";
        const shares = root.asArray(stored.shares);
        const loaded = root.baseParams().map(() => 0);
        for (let i = 0; i < Math.min(shares.length, loaded.length); ++i)
            loaded[i] = equal ? (shares[i] > 0 ? 1 : 0) : shares[i];
        // A "shares" row keeps only its cents, so it opens as an exact split.
        root.mode = equal ? 0 : 1;
        root.params = loaded;

        const ids = [];
        const values = {};
        for (const payer of root.asArray(stored.payers)) {
            ids.push(payer.memberId);
            values[payer.memberId] = payer.amount;
        }
        root.multiplePayers = ids.length >= 2;
        root.payerIds = ids.length > 0 ? ids : [stored.payerId];
        root.payerValues = ids.length >= 2 ? values : {};
    }

    // The space and the expense as they are now, looked up by id; null, with the toast, when either has gone.
    function currentTarget(): var {
        const model = AppManager.spaces.expensesOf(root.spaceId);
        const row = model && root.editing ? model.rowOfId(root.expenseId) : -1;
        return Dialogs.found(model && (!root.editing || row >= 0) ? { model: model, row: row } : null);
    }

    function save(): void {
        if (!root.valid)
            return;
        const target = root.currentTarget();
        if (!target) {
            root.close();
            return;
        }
        const payers = root.multiplePayers ? root.payerShares() : [];
        const title = details.descField.text.trim();
        const saved = root.editing
                ? target.model.updateExpense(target.row, title, root.category, root.amountCents, root.payerId,
                                             root.modeName, root.preview, payers,
                                             target.model.expenseAt(target.row).date, root.currency, root.rateMicros)
                : target.model.addExpense(title, root.category, root.amountCents, root.payerId, root.modeName,
                                          root.preview, payers, "", root.currency, root.rateMicros);
        if (saved)
            root.close();
    }

    objectName: "addSheet"
    parent: T.Overlay.overlay
    // Not an AppPopup, but it keeps the lock's rule all the same: nothing under the lock takes input.
    enabled: !Dialogs.appLocked
    modal: true
    dim: true
    focus: true
    padding: 0
    // A stray press outside never loses a half-filled form; Escape still discards it.
    closePolicy: Popup.CloseOnEscape
    width: root.sheet ? root.areaWidth : 460
    height: Math.min(root.implicitHeight, (root.areaHeight - root.kb) * 0.9)
    x: (root.areaWidth - root.width) / 2
    y: root.restingY + root.slide
    contentItem: root.layout

    onAboutToShow: {
        root.resetForm();
        root.expenseId = root.editing && root.expenses ? root.expenses.idAt(root.editRow) : -1;
        if (root.editing)
            root.loadRow(root.editRow);
        flick.contentY = 0;
    }
    onOpened: details.amountField.forceActiveFocus()

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation {
            property: "slide"
            from: root.sheet ? root.areaHeight - root.restingY : 24
            to: 0
            duration: 220
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 120 }
    }

    background: Rectangle {
        color: Style.card
        border.width: 1
        border.color: Style.border
        radius: root.sheet ? 20 : 16
    }

    // Held as a property: an id inside the deferred contentItem would undo the deferral. The title and the buttons
    // stay in view; the form between them scrolls, so on a phone they stay above the keyboard too.
    readonly property Item layout: ColumnLayout {
        spacing: 0

        Accessible.role: Accessible.Dialog
        Accessible.name: root.editing ? qsTr("Edit expense") : qsTr("Add expense")

        RowLayout {
            objectName: "addSheetHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 24
            Layout.bottomMargin: Style.s2 - 4
            spacing: Style.s1

            Text {
                objectName: "addSheetTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.editing ? qsTr("Edit expense") : qsTr("Add expense")
                elide: Text.ElideRight
                color: Style.textPrimary
                font.pixelSize: Style.fs(20)
                font.bold: true
            }

            IconChip {
                objectName: "addSheetClose"
                label: "\u2715"
                outlined: true
                labelSize: 16
                implicitWidth: 32
                implicitHeight: 32
                tooltip: qsTr("Close")
                onClicked: root.close()
            }
        }

        // A line marks where the form runs on under the title and the buttons.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: flick.interactive && !flick.atYBeginning ? Style.border : "transparent"
        }

        Flickable {
            id: flick

            objectName: "addSheetFlick"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // 4 around the form: room for the focus ring of its first and last control.
            implicitHeight: column.implicitHeight + 8
            contentWidth: flick.width
            contentHeight: column.implicitHeight + 8
            interactive: flick.contentHeight > flick.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            clip: true

            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll the expense")
                policy: flick.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            ColumnLayout {
                id: column

                x: 24
                y: 4
                width: flick.width - 48
                spacing: Style.s2

                AddExpenseSheetDetails {
                    id: details

                    Layout.fillWidth: true
                    sheet: root
                }

                AddExpenseSheetPayers {
                    Layout.fillWidth: true
                    sheet: root
                }

                AddExpenseSheetSplit {
                    Layout.fillWidth: true
                    sheet: root
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: flick.interactive && !flick.atYEnd ? Style.border : "transparent"
        }

        RowLayout {
            objectName: "addSheetFooter"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: Style.s2 - 4
            Layout.bottomMargin: 24
            spacing: 8

            Item {
                Layout.fillWidth: true
            }

            AppButton {
                objectName: "addSheetCancel"
                primary: false
                text: qsTr("Cancel")
                onClicked: root.close()
            }

            AppButton {
                objectName: "addSheetSave"
                text: root.editing ? qsTr("Save changes") : qsTr("Save expense")
                enabled: root.valid
                onClicked: root.save()
            }
        }
    }
}
