import QtQuick
import Quillhaven

// The budget page's popups of one list's expenses: the editor, the viewer, the group balances and settle-up. The
// page makes them together on the first use of any, as most visits only look at the lists.
Item {
    id: root

    required property var page
    readonly property alias entryPopup: entryPopup
    readonly property alias viewPopup: viewPopup
    readonly property alias balancePopup: balancePopup
    readonly property alias settlePopup: settlePopup

    BudgetPageEntryEditor {
        id: entryPopup

        page: root.page
    }

    BudgetPageEntryViewer {
        id: viewPopup

        page: root.page
    }

    BudgetPageBalancesPopup {
        id: balancePopup

        page: root.page
    }

    BudgetPageSettlePopup {
        id: settlePopup

        page: root.page
    }
}
