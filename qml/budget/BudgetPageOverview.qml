pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The budget overview: the toolbar, the search, every budget list as a card or a row, and under them the balances
// of every person across the budgets; an empty state while there is no list. The state it changes lives on the page.
Item {
    id: root

    required property var page
    readonly property real columnX: Math.max(0, (root.width - root.page.contentW) / 2)
    readonly property real columnW: Math.min(root.width, root.page.contentW)
    readonly property real cardW: (root.columnW - 16 * (root.page.columns - 1)) / root.page.columns
    readonly property bool withLists: root.page.lists !== undefined && root.page.lists !== null
                                      && root.page.lists.count > 0
    readonly property alias searchBar: searchBar
    readonly property alias flow: flow
    // Set by the first frame that shows the overview: until then the view makes only the rows on screen, not its
    // cache below them, and the people card none of its rows.
    property bool shownOnce: false

    // A search shows its matches from the top.
    function toTop(): void {
        flow.contentY = flow.originY - flow.topMargin;
    }

    objectName: "budgetOverview"

    // The window is known once the overview is in it, after it is built.
    Connections {
        target: root.shownOnce ? null : root.Window.window

        function onFrameSwapped(): void {
            root.shownOnce = true;
        }
    }

    Item {
        id: toolbar

        x: root.columnX
        width: root.columnW
        height: 52

        RowLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 10

            AppButton {
                objectName: "newBudgetButton"
                text: Style.isMobile ? qsTranslate("BudgetPage", "+ Budget") : qsTranslate("BudgetPage", "+ New budget")
                onClicked: root.page.openNewList()
            }

            AppButton {
                objectName: "historyButton"
                primary: false
                text: Style.isMobile ? qsTranslate("BudgetPage", "History") : qsTranslate("BudgetPage", "View history")
                onClicked: root.page.openHistory(null)
            }

            Item {
                Layout.fillWidth: true
            }

            AppComboBox {
                id: sortCombo

                objectName: "sortCombo"
                Layout.preferredWidth: Style.isMobile ? sortCombo.fitWidth : Math.max(178, sortCombo.fitWidth)
                texts: [qsTranslate("BudgetPage", "Recently updated"), qsTranslate("BudgetPage", "Name (A\u2013Z)"),
                    qsTranslate("BudgetPage", "Amount"), qsTranslate("BudgetPage", "Due soon")]
                Component.onCompleted: sortCombo.currentIndex = root.page.lists ? root.page.lists.sortMode : 0
                onActivated: index => {
                    if (root.page.lists)
                        root.page.lists.sortMode = index;
                }
            }

            Rectangle {
                visible: !Style.isMobile
                Layout.preferredWidth: 64
                Layout.preferredHeight: 36
                radius: Style.radiusControl
                color: Style.card
                border.width: 1
                border.color: Style.border

                Row {
                    anchors.centerIn: parent
                    spacing: 2

                    IconChip {
                        objectName: "gridViewChip"
                        implicitWidth: 28
                        implicitHeight: 28
                        label: "\u25A6"
                        active: root.page.viewMode === "grid"
                        onClicked: root.page.viewMode = "grid"
                    }

                    IconChip {
                        objectName: "listViewChip"
                        implicitWidth: 28
                        implicitHeight: 28
                        label: "\u2630"
                        active: root.page.viewMode === "list"
                        onClicked: root.page.viewMode = "list"
                    }
                }
            }
        }
    }

    PageSearchBar {
        id: searchBar

        objectName: "searchBar"
        anchors.top: toolbar.bottom
        width: root.width
        contentW: root.page.contentW
        visible: root.withLists
        placeholder: qsTranslate("BudgetPage", "Search budgets\u2026")
        onQueryChanged: toTopLater.restart()
    }

    // Once the filter has the new query.
    Timer {
        id: toTopLater

        interval: 0
        onTriggered: root.toTop()
    }

    // The search filters the lists in the back end, so the view makes cards only for the lists that match; a new
    // page starts without one.
    Binding {
        target: root.page.lists ? root.page.lists.visible : null
        property: "query"
        value: searchBar.query
    }

    // Only the rows on screen are built: a heavy user has dozens of lists. The no-match card heads the cards and the
    // people card follows them.
    ListView {
        id: flow

        objectName: "flow"
        anchors.top: noMatch.visible ? noMatch.bottom : searchBar.visible ? searchBar.bottom : toolbar.bottom
        anchors.topMargin: noMatch.visible ? 0 : 8
        anchors.bottom: parent.bottom
        width: root.width
        visible: root.withLists
        clip: true
        topMargin: 2
        bottomMargin: 32 + (peopleCard.visible ? peopleCard.height + 24 : 0)
        spacing: 16
        cacheBuffer: root.shownOnce ? 320 : 0
        boundsBehavior: Flickable.StopAtBounds
        // No current row but the one held (below): the view keeps its current row built however far away it scrolls.
        currentIndex: -1

        model: GridRowsModel {
            sourceModel: root.page.lists ? root.page.lists.visible : null
            columns: root.page.columns
            roles: ["listId", "entries", "displayTitle", "memberIds", "entryCount", "totalAmount", "currency"]
        }

        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll budgets")
        }

        // The row's height is its tallest card's. A row whose card has the keyboard or an open menu is the view's
        // current row while it does, so scrolling away does not destroy it.
        delegate: FocusScope {
            id: cardRow

            required property int index
            required property var cells
            readonly property bool held: {
                if (cardRow.activeFocus)
                    return true;
                const cards = cardRow.children;
                for (let i = 0; i < cards.length; ++i) {
                    if (cards[i].menuOpen)
                        return true;
                }
                return false;
            }
            // Told by the cards as they are made and change: a height bound to the row's children is a binding loop
            // while the view completes the row within its own layout. Until its cards are made the row claims a
            // desktop card's height, so the view does not build every card to fill the screen.
            property real tallest: 0

            function measure(): void {
                let tallest = 0;
                for (let i = 0; i < cards.count; ++i)
                    tallest = Math.max(tallest, cards.itemAt(i)?.implicitHeight ?? 0);
                cardRow.tallest = tallest;
            }

            width: flow.width
            height: cardRow.tallest > 0 ? cardRow.tallest : root.page.viewMode === "grid" ? 178 : 84
            // A row made again after scrolling back keeps its place in the Tab chain.
            TabOrder.index: cardRow.index

            onHeldChanged: {
                if (cardRow.held)
                    flow.currentIndex = cardRow.index;
                else if (flow.currentIndex === cardRow.index)
                    flow.currentIndex = -1;
            }

            // A count, not the cells: the cards stay while the lists move and show the lists now in their places.
            Repeater {
                id: cards

                model: cardRow.cells.length
                onItemRemoved: cardRow.measure()

                delegate: BudgetListCard {
                    id: card

                    required property int index
                    readonly property var cell: cardRow.cells[card.index] ?? {}
                    readonly property var entries: card.cell.entries ?? null

                    objectName: "budgetCard_" + card.displayTitle
                    x: root.columnX + card.index * (root.cardW + 16)
                    width: root.page.viewMode === "grid" ? root.cardW : root.columnW
                    itemId: card.cell.listId ?? -1
                    gridMode: root.page.viewMode === "grid"
                    displayTitle: card.cell.displayTitle ?? ""
                    memberIds: card.cell.memberIds ?? []
                    entryCount: card.cell.entryCount ?? 0
                    totalAmount: card.cell.totalAmount ?? 0
                    currency: card.cell.currency ?? ""
                    members: root.page.members
                    onOpened: root.page.openList(card.entries)
                    // The menu's entries act on the list the menu was opened on, found again by its id; one that
                    // has gone meanwhile is reported.
                    onShareRequested: listId => {
                        const entries = Dialogs.found(root.page.listById(listId));
                        if (entries)
                            Dialogs.share("budget_lists", listId, root.page.displayTitleOf(entries));
                    }
                    onEdited: listId => {
                        const entries = Dialogs.found(root.page.listById(listId));
                        if (entries)
                            root.page.startRename(entries, root.page.lists.titleFor(entries));
                    }
                    onDeleteRequested: listId => {
                        const entries = Dialogs.found(root.page.listById(listId));
                        if (entries)
                            root.page.archiveList(entries, root.page.displayTitleOf(entries));
                    }
                    onImplicitHeightChanged: cardRow.measure()
                    Component.onCompleted: cardRow.measure()
                }
            }
        }
    }

    // Every card is hidden then: the no-match card stands where the first row would, above the people card.
    NoSearchMatch {
        id: noMatch

        objectName: "budgetNoMatch"
        anchors.top: searchBar.bottom
        anchors.topMargin: 10
        x: root.columnX
        width: root.columnW
        visible: searchBar.active && flow.count === 0
        query: searchBar.query
        onClearRequested: searchBar.clear()
    }

    // The people card follows the cards, scrolling with them. (A ListView's footer warns "Component is not
    // ready" under bound components in Qt 6.4.)
    BudgetPagePeopleCard {
        id: peopleCard

        parent: flow.contentItem
        // After the cards in the Tab chain, as on screen.
        TabOrder.index: flow.count
        y: flow.originY + flow.contentHeight + 24
        x: root.columnX
        width: root.columnW
        page: root.page
        active: root.visible
        // Judged once the view has laid its first rows out.
        inReach: root.shownOnce && peopleCard.y < flow.contentY + flow.height + flow.cacheBuffer
    }

    EmptyState {
        objectName: "budgetsEmpty"
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: root.width
        visible: !root.page.hasLists
        icon: "\u{1F4B0}"
        title: qsTranslate("BudgetPage", "No budgets yet")
        text: qsTranslate("BudgetPage", "Track spending for a trip, your home, or anything else you share.")
        actionText: qsTranslate("BudgetPage", "+ New budget")
        onAction: root.page.openNewList()
    }
}
