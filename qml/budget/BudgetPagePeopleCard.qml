pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The card "Balances across budgets" under the overview's cards: a row per person and currency; a row opens that
// person's breakdown. The search does not hide it.
Card {
    id: root

    required property var page
    // False while the overview is hidden: every edit of an open list would work the balances out again for nothing.
    property bool active: true
    // False while the card lies beyond the view's reach. Its rows (one per person and currency, dozens for a heavy
    // user) are read and made the first time it comes near (`reached`), then kept.
    property bool inReach: true
    property bool reached: false
    // One row per person and currency; the manager gives them again whenever any budget's totals change.
    property var rows: []

    // The rows are replaced only when they differ: new rows make every person's row again.
    function refresh(): void {
        if (!root.page.lists || !root.active || !root.reached)
            return;
        const rows = root.page.asArray(root.page.lists.memberBalances);
        if (JSON.stringify(rows) !== JSON.stringify(root.rows))
            root.rows = rows;
    }

    onActiveChanged: root.refresh()
    onInReachChanged: {
        if (root.inReach && !root.reached) {
            root.reached = true;
            root.refresh();
        }
    }
    // The first rows come on the next turn, not inside the page's build: a Repeater filled while it is built in
    // the background makes its rows in the background too, and Qt 6.4 still asks for such a row after a new set of
    // rows has replaced it, by an index that may have gone.
    Component.onCompleted: {
        root.reached = root.inReach;
        firstRefresh.start();
    }

    Timer {
        id: firstRefresh

        interval: 0
        onTriggered: root.refresh()
    }

    Connections {
        target: root.page.lists
        enabled: root.active

        function onCountsChanged(): void {
            root.refresh();
        }
    }
    readonly property int membersRevision: root.page.members && root.page.members.revision !== undefined
                                           ? root.page.members.revision : 0

    objectName: "peopleCard"
    visible: root.page.lists !== undefined && root.page.lists !== null && root.page.lists.count > 0
             && root.rows.length > 0

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Text {
            textFormat: Text.PlainText
            text: qsTranslate("BudgetPage", "Balances across budgets")
            color: Style.textPrimary
            font.pixelSize: Style.fs(16)
            font.bold: true
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            visible: !Style.isMobile
            textFormat: Text.PlainText
            text: qsTranslate("BudgetPage", "Tap a person for the breakdown")
            color: Style.textMuted
            font.pixelSize: Style.fs(11)
        }
    }

    Column {
        Layout.fillWidth: true

        Repeater {
            model: root.rows

            delegate: BudgetPageBalanceRow {
                id: personRow

                required property var modelData
                required property int index
                readonly property int memberId: Number(personRow.modelData.memberId)

                objectName: "personRow_" + personRow.index
                width: parent?.width ?? 0
                withAvatar: true
                topLine: personRow.index > 0
                // The user's balance words are in the second person ("are owed"), so the name beside them is "You".
                title: personRow.memberId === root.page.meId ? qsTranslate("BudgetPage", "You")
                     : root.membersRevision >= 0 ? root.page.memberName(personRow.memberId) : ""
                subtitle: Number(personRow.modelData.budgetCount) === 1
                          ? qsTranslate("BudgetPage", "in 1 budget")
                          : qsTranslate("BudgetPage", "in %n budgets", "", Number(personRow.modelData.budgetCount))
                balance: root.page.balanceText(personRow.memberId, Number(personRow.modelData.net),
                                               personRow.modelData.currency)
                balanceColor: root.page.balanceColor(personRow.modelData.net)
                initials: root.page.members && root.membersRevision >= 0 ? root.page.members.initialsOf(personRow.memberId) : ""
                tint: root.page.members ? root.page.members.colorOf(personRow.memberId) : Style.primary
                onClicked: root.page.openPersonBalance(personRow.memberId)
            }
        }
    }
}
