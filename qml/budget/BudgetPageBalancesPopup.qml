import QtQuick
import QtQuick.Layouts
import Quillhaven

// The budget page's group balances (its `balancePopup`): who owes whom in the open list and, while debts are
// simplified, the fewest payments, which "Simplify debt & settle up" records. It keeps the list's id from its
// opening and records only while that list is still there.
AppPopup {
    id: root

    required property var page

    property int listId: -1

    function settleAll(): void {
        if (!Dialogs.found(root.listId >= 0 && root.page.listById(root.listId) === panel.entries ? panel.entries
                                                                                                 : null)) {
            root.close();
            return;
        }
        panel.settleAll();
    }

    objectName: "balancePopup"
    icon: "\u2696\uFE0F"
    title: qsTranslate("BudgetPage", "Group balances")
    subtitle: root.page.simplifyDebts ? qsTranslate("BudgetPage", "Who owes whom \u2014 with the fewest payments.")
                                      : qsTranslate("BudgetPage", "Who owes whom in this budget.")
    acceptText: qsTranslate("BudgetPage", "Simplify debt & settle up")
    cancelText: qsTranslate("BudgetPage", "Close")
    acceptEnabled: root.page.simplifyDebts && panel.payments.length > 0
    closeOnAccept: false

    onAboutToShow: root.listId = root.page.openListModel && root.page.lists
                                 ? root.page.lists.idFor(root.page.openListModel) : -1
    onAccepted: root.settleAll()

    BudgetBalancePanel {
        id: panel

        objectName: "balancePanel"
        Layout.fillWidth: true
        // As tall as its rows while the dialog has room (the body's padding is 12), then it scrolls.
        Layout.preferredHeight: Math.min(panel.implicitHeight, root.maxBodyHeight - 12)
        entries: root.page.openListModel
        members: root.page.members
        memberIds: root.page.openMemberIds
        simplify: root.page.simplifyDebts
    }
}
