import QtQuick
import QtQuick.Layouts
import Quillhaven

// Four headline counters in one row: the featured trip's countdown, open tasks, the primary space's spend and
// the user's balance there. Each opens the page behind its number.
GridLayout {
    id: root

    required property var page

    readonly property real net: root.page.calc ? root.page.calc.userNet : 0
    readonly property string netCurrency: root.page.calc ? String(root.page.calc.currency) : ""
    readonly property string spaceName: root.page.primarySpaceName

    function openPrimarySpace(): void {
        const spaces = root.page.spaces;
        if (spaces && spaces.primaryId >= 0)
            root.page.spaceRequested(spaces.primaryId);
        else
            root.page.pageRequested("spaces");
    }

    objectName: "widget_stats"
    columns: 4
    columnSpacing: Style.isMobile ? 6 : 12
    rowSpacing: Style.isMobile ? 6 : 12

    StatTile {
        objectName: "statTrip"
        interactive: true
        label: qsTr("Upcoming trip")
        value: root.page.tripStatus.tileValue ?? ""
        hint: root.page.hasTrip ? root.page.tripTitle : qsTr("No trips yet")
        onClicked: root.page.pageRequested("trips")
    }

    StatTile {
        objectName: "statTasks"
        interactive: true
        label: qsTr("Open tasks")
        value: String(root.page.openTasks)
        hint: qsTr("%n completed", "", root.page.doneTasks)
        onClicked: root.page.pageRequested("todos")
    }

    StatTile {
        objectName: "statSpend"
        interactive: true
        label: qsTr("Group spend")
        value: Money.formatIn(root.page.spentCents, root.page.spentCurrency)
        hint: {
            const count = root.page.expenseCount === 1 ? qsTr("1 expense")
                                                       : qsTr("%n expenses", "", root.page.expenseCount);
            return root.spaceName !== "" ? qsTr("%1 · %2").arg(root.spaceName).arg(count) : count;
        }
        onClicked: root.openPrimarySpace()
    }

    StatTile {
        objectName: "statBalance"
        interactive: true
        label: root.spaceName !== "" ? qsTr("Balance · %1").arg(root.spaceName) : qsTr("Space balance")
        value: Money.formatIn(root.net, root.netCurrency, true)
        hint: root.net > 0 ? qsTr("you are owed") : root.net < 0 ? qsTr("you owe") : qsTr("all settled")
        valueColor: root.net > 0 ? Style.positive : root.net < 0 ? Style.negative : Style.textPrimary
        tint: root.net > 0 ? Style.positiveSoft : root.net < 0 ? Style.negativeSoft : Style.cardAlt
        onClicked: root.openPrimarySpace()
    }
}
