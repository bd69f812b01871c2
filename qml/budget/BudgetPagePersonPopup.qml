pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// One person's balance budget by budget, with a total per currency; a row closes the popup and opens that budget.
// Amounts of different currencies are never added together.
AppPopup {
    id: root

    required property var page
    readonly property int memberId: root.page.balanceMemberId
    // Read again whenever any budget's totals change (revision follows them), only while the popup shows.
    readonly property var rows: root.page.lists && root.memberId >= 0 && root.isOpen && root.page.lists.revision >= 0
                                ? root.page.asArray(root.page.lists.balancesForMember(root.memberId)) : []
    readonly property var totals: {
        const codes = [];
        const centsOf = {};
        for (const row of root.rows) {
            const code = row.currency ? String(row.currency) : "";
            if (centsOf[code] === undefined) {
                codes.push(code);
                centsOf[code] = [];
            }
            centsOf[code].push(row.net);
        }
        // By currency code: the lists' order follows their last edit, and the total should not move with it.
        return codes.sort().map(code => ({ currency: code, net: SplitMath.sum(centsOf[code]) }));
    }
    readonly property string totalText: {
        const shown = root.totals.filter(total => Number(total.net) !== 0)
                                 .map(total => Money.formatIn(total.net, total.currency));
        return shown.length > 0 ? shown.join(" \u00B7 ") : qsTranslate("BudgetPage", "settled");
    }

    // The row's list is looked up again by id: a reload may have replaced its model since the rows were read, and
    // a list that has gone opens nothing and says so.
    function openRow(entries): void {
        const listId = root.page.lists && entries ? root.page.lists.idFor(entries) : -1;
        root.close();
        const again = Dialogs.found(root.page.listById(listId));
        if (again)
            root.page.openList(again);
    }

    objectName: "personBalancePopup"
    title: root.memberId >= 0 ? root.page.memberName(root.memberId) : ""
    subtitle: qsTranslate("BudgetPage", "Balance across budgets: %1").arg(root.totalText)
    icon: "\u2696\uFE0F"
    showCancel: false
    acceptText: qsTranslate("BudgetPage", "Close")

    Repeater {
        model: root.rows

        delegate: BudgetPageBalanceRow {
            id: budgetRow

            required property var modelData
            required property int index

            objectName: "budgetBalanceRow_" + budgetRow.index
            Layout.fillWidth: true
            title: String(budgetRow.modelData.listTitle ?? "")
            balance: root.page.balanceText(root.memberId, Number(budgetRow.modelData.net), budgetRow.modelData.currency)
            balanceColor: root.page.balanceColor(budgetRow.modelData.net)
            onClicked: root.openRow(budgetRow.modelData.entries)
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.preferredHeight: 1
        color: Style.border
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTranslate("BudgetPage", "Total")
            color: Style.textPrimary
            font.pixelSize: Style.fs(14)
            font.bold: true
        }

        Text {
            objectName: "personTotal"
            textFormat: Text.PlainText
            text: root.totalText
            color: root.totals.length === 1 && Number(root.totals[0].net) === 0 ? Style.textSecondary : Style.textPrimary
            font.pixelSize: Style.fs(14)
            font.bold: true
        }
    }

    Text {
        objectName: "personNoBudget"
        Layout.fillWidth: true
        visible: root.rows.length === 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTranslate("BudgetPage", "Not part of any budget.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }
}
