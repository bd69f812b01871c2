pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The budget page's expense viewer (its `viewPopup`): one entry of the open list, read-only, with Edit and
// Delete. It takes the list and the entry at the page's `viewRow` as it opens and follows them by id, so an entry
// inserted above it (a repetition made meanwhile) or a reload never puts another entry in its place.
AppPopup {
    id: root

    required property var page

    property int listId: -1
    property int entryId: -1

    readonly property var list: root.page.lists && root.page.lists.revision >= 0 && root.listId >= 0
                                ? root.page.listById(root.listId) : null
    // count and totalAmount are read to follow countsChanged, which every change of an entry emits.
    readonly property var entry: {
        const list = root.list;
        if (!list || list.count < 0 || list.totalAmount < 0)
            return null;
        const row = list.rowOfId(root.entryId);
        return row >= 0 ? list.entryAt(row) : null;
    }

    function formatDay(iso: string): string {
        return Qt.formatDate(root.page.isoToDate(iso), "ddd, d MMM yyyy");
    }

    function viewDetailRows(): var {
        const entry = root.entry;
        if (!entry)
            return [];
        const rows = [
            { label: qsTranslate("BudgetPage", "Paid by"), value: root.page.payerSummary(entry) },
            { label: qsTranslate("BudgetPage", "Split between"), value: root.page.memberNames(entry.memberIds) },
            { label: qsTranslate("BudgetPage", "Split"), value: root.page.splitModeLabel(entry.splitMode) },
            { label: qsTranslate("BudgetPage", "Category"),
              value: Style.categoryIcon(entry.category) + " " + Style.categoryLabel(entry.category) }
        ];
        if (entry.paidIso)
            rows.push({ label: qsTranslate("BudgetPage", "Paid on"), value: root.formatDay(entry.paidIso) });
        if (entry.dateIso)
            rows.push({ label: qsTranslate("BudgetPage", "Due"), value: root.formatDay(entry.dateIso) });
        rows.push({ label: qsTranslate("BudgetPage", "Status"),
                    value: entry.done ? qsTranslate("BudgetPage", "Settled") : qsTranslate("BudgetPage", "Open") });
        return rows;
    }

    // The list with the entry still in it, or null with the toast; the viewer closes either way.
    function takeList(): var {
        const list = Dialogs.found(root.entry ? root.list : null);
        root.close();
        return list;
    }

    function edit(): void {
        const id = root.entryId;
        const list = root.takeList();
        if (list)
            Qt.callLater(() => root.page.openEntryEditor(list, list.rowOfId(id)));
    }

    function remove(): void {
        const id = root.entryId;
        const title = root.entry ? root.entry.title : "";
        const list = root.takeList();
        if (list)
            Qt.callLater(() => root.page.deleteEntryById(list, id, title));
    }

    objectName: "viewPopup"
    icon: "\uD83D\uDCB6"
    title: qsTranslate("BudgetPage", "Expense details")
    subtitle: root.entry ? root.entry.title : ""
    acceptText: qsTranslate("BudgetPage", "Edit")
    cancelText: qsTranslate("BudgetPage", "Close")
    acceptEnabled: root.entry !== null
    closeOnAccept: false

    onAboutToShow: {
        const list = root.page.openListModel;
        const shown = list && root.page.viewRow >= 0 ? list.entryAt(root.page.viewRow) : null;
        root.listId = list && root.page.lists ? root.page.lists.idFor(list) : -1;
        root.entryId = shown && shown.id !== undefined ? shown.id : -1;
    }
    onAccepted: root.edit()

    extraFooter: AppButton {
        objectName: "viewDelete"
        text: qsTranslate("BudgetPage", "Delete")
        accent: Style.negative
        onClicked: root.remove()
    }

    Text {
        objectName: "viewAmount"
        Layout.fillWidth: true
        Layout.topMargin: 2
        textFormat: Text.PlainText
        text: root.entry ? Money.formatIn(root.entry.amount, root.entry.currency) : Money.formatIn(0, "")
        horizontalAlignment: Text.AlignHCenter
        color: Style.textPrimary
        font.pixelSize: Style.fs(30)
        font.bold: true
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Style.border
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 10

        Repeater {
            model: root.viewDetailRows()

            RowLayout {
                id: detailRow

                required property var modelData

                objectName: "viewDetailRow"
                Layout.fillWidth: true
                spacing: 12

                Text {
                    Layout.preferredWidth: 110
                    Layout.alignment: Qt.AlignTop
                    textFormat: Text.PlainText
                    text: detailRow.modelData.label
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(12)
                }

                Text {
                    objectName: "viewDetailValue"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: detailRow.modelData.value
                    wrapMode: Text.WordWrap
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                }
            }
        }
    }
}
