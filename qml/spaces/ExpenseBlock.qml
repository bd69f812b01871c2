pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The card of a space's shared expenses: what the group spent and where the user stands, the settle-up dialog
// and the ledger, six rows until the user asks for all; then only the rows its feed shows are made. It deletes rows (with Undo) and records the user's
// settle-up payments itself; everything else leaves it as a signal for the block row.
Card {
    id: root

    // The space's ExpenseModel; every binding below bears it being unset.
    property var expenses: null
    property int spaceId: -1
    property var calc
    property var members
    property string blockTitle: qsTr("Expenses")
    property bool showAll: false
    property bool showMenu: true
    property bool simplify: false
    // The part of the card its feed shows, in the card's coordinates: the ledger makes rows only there, so that
    // "Show all" on a long ledger costs the rows on screen. The whole card unless told.
    property real shownTop: -Infinity
    property real shownBottom: Infinity
    readonly property real net: root.calc ? root.calc.userNet : 0
    readonly property string currency: root.expenses ? root.expenses.baseCurrency : ""
    readonly property int count: root.expenses ? root.expenses.count : 0
    // The settle-up dialog, held in a property so that it takes no place in the card's column, and made the first
    // time it opens (most cards are never settled up from); its visual parent is the card, through which it
    // reaches the window's overlay.
    property AppPopup settlePopup: null

    signal addRequested()
    signal editRequested(int row)
    signal blockEditRequested()
    signal simplifyToggled(bool on)
    signal removeRequested()
    signal titleEdited(string newTitle)

    function openSettle(): void {
        if (!root.settlePopup)
            root.settlePopup = settleComponent.createObject(root);
        root.settlePopup.open();
    }

    // The Undo keeps only the space's id and the snapshot: it works after the card is gone, and finds the
    // ledger again, or says that it has gone.
    function deleteRow(row: int): void {
        const spaceId = root.spaceId;
        const title = root.expenses.expenseAt(row).title;
        const snapshot = root.expenses.takeExpense(row);
        Dialogs.toast(qsTr("\u201C%1\u201D deleted").arg(title), qsTr("Undo"), () => {
            const ledger = spaceId >= 0 ? AppManager.spaces.expensesOf(spaceId) : null;
            if (ledger)
                ledger.restoreExpense(snapshot);
            else
                Dialogs.toast(qsTr("Couldn't undo \u2014 the item changed"));
        });
    }

    BlockHeader {
        Layout.fillWidth: true
        icon: "\u{1F4B6}"
        title: root.blockTitle
        subtitle: root.count === 1 ? qsTr("1 transaction") : qsTr("%n transactions", "", root.count)
        editableTitle: true
        showMenu: root.showMenu
        onTitleEdited: newTitle => root.titleEdited(newTitle)
        onEditRequested: root.blockEditRequested()
        onRemoveRequested: root.removeRequested()

        AppButton {
            objectName: "addExpenseButton"
            implicitHeight: 32
            text: Style.isMobile ? qsTr("+ Add") : qsTr("+ Add Expense")
            onClicked: root.addRequested()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        StatTile {
            objectName: "groupSpendTile"
            Layout.fillHeight: true
            label: qsTr("Group spend")
            value: Money.formatIn(root.expenses ? root.expenses.totalSpend : 0, root.currency)
        }

        StatTile {
            objectName: "balanceTile"
            Layout.fillHeight: true
            label: qsTr("Your balance")
            value: (root.calc && root.calc.multiCurrency ? "\u2248 " : "") + Money.formatIn(root.net, root.currency, true)
            valueColor: root.net > 0 ? Style.positive : root.net < 0 ? Style.negative : Style.textPrimary
            tint: root.net > 0 ? Style.positiveSoft : root.net < 0 ? Style.negativeSoft : Style.cardAlt
            hint: root.net > 0 ? qsTr("you are owed") : root.net < 0 ? qsTr("you owe") : qsTr("all settled")
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppButton {
            objectName: "settleButton"
            primary: false
            implicitHeight: 32
            text: qsTr("Balances & settle up")
            onClicked: root.openSettle()
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            textFormat: Text.PlainText
            text: qsTr("Simplify debts")
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        AppSwitch {
            objectName: "simplifySwitch"
            checked: root.simplify
            accessibleName: qsTr("Simplify debts")
            onToggled: value => root.simplifyToggled(value)
        }
    }

    // The ledger through a window of its first six rows: folded, only those rows are made; "Show all" opens the
    // window to every row, of which the view makes those in the card's shown part as the feed brings them in.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: ledger.height
        visible: ledgerRows.count > 0

        ListView {
            id: ledger

            // Every row is an ExpenseRow of this height.
            readonly property real rowHeight: 58
            // Where the ledger starts in the card: its box stands in the card's column, at the card's inset.
            readonly property real startY: ledger.parent.y + (ledger.parent.parent ? ledger.parent.parent.y : 0)

            // A row added, taken or shown shows in the same turn, as the card's totals and toggle do, not at the
            // view's next layout; the view is as tall as its rows from the start.
            function follow(): void {
                ledger.height = ledger.rowHeight * ledgerRows.count;
                ledger.forceLayout();
            }

            objectName: "ledger"
            width: parent.width
            interactive: false
            currentIndex: -1
            // Negative margins narrow what the view fills to the card's shown part, and it keeps no cache.
            cacheBuffer: 0
            displayMarginBeginning: -Math.max(0, Math.min(ledger.height, root.shownTop - ledger.startY))
            displayMarginEnd: -Math.max(0, Math.min(ledger.height, ledger.startY + ledger.height - root.shownBottom))
            Component.onCompleted: ledger.follow()
            model: RowWindowModel {
                id: ledgerRows

                source: root.expenses
                limit: root.showAll ? -1 : 6
                onCountChanged: ledger.follow()
            }

            delegate: ExpenseRow {
                objectName: "expenseRow"
                width: ledger.width
                members: root.members
                showAll: root.showAll
                baseCurrency: root.currency
                onEditRequested: row => root.editRequested(row)
                onDeleteRequested: row => root.deleteRow(row)
            }
        }
    }

    Component {
        id: settleComponent

        AppPopup {
            objectName: "settlePopup"
            title: qsTr("Settle up")
            subtitle: root.simplify ? qsTr("Balances and the fewest payments to clear them.")
                                    : qsTr("What everyone owes or is owed.")
            icon: "\u{1F91D}"
            acceptText: qsTr("Record my payments")
            cancelText: qsTr("Close")
            acceptEnabled: root.simplify && settlePanel.userInvolved
            onAccepted: root.calc.settleUp(root.members ? root.members.currentUserId : 0)

            SettlePanel {
                id: settlePanel

                objectName: "settlePanel"
                Layout.fillWidth: true
                Layout.preferredHeight: 380
                calc: root.calc
                members: root.members
                showAction: false
                showSimplified: root.simplify
            }
        }
    }

    Item {
        id: showAllToggle

        objectName: "showAllToggle"
        Layout.fillWidth: true
        implicitHeight: 24
        visible: root.count > 6
        TabStop.when: showAllToggle.visible

        Accessible.role: Accessible.Button
        Accessible.name: toggleText.text
        Accessible.focusable: true
        Accessible.onPressAction: root.showAll = !root.showAll

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                root.showAll = !root.showAll;
        }

        Text {
            id: toggleText

            objectName: "showAllText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.showAll ? qsTr("Show fewer") : qsTr("Show all %1").arg(root.count)
            color: Style.primaryText
            font.pixelSize: Style.fs(13)
            font.weight: Font.Medium
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.showAll = !root.showAll
        }

        FocusRing {}
    }
}
