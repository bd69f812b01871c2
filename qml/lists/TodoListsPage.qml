pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The to-do page: the lists as cards or rows with search and sort, and one list's detail. The window calls
// openList() and goBack(); the popups and the archive flow live in TodoListsPagePopups.
Item {
    id: root

    property var lists
    property var members
    property var openListModel: null
    property string openListTitle
    property var openMemberIds: []
    property string viewMode: "grid"

    readonly property bool detailOpen: root.openListModel !== null && root.openListModel !== undefined
    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 1080)
    readonly property int columns: root.viewMode !== "grid" ? 1
                                                            : Math.max(1, Math.min(3, Math.floor((root.contentW + 16) / 316)))
    readonly property bool hasLists: !root.lists || root.lists.count > 0
    readonly property alias popups: popups
    // Made the first time a list opens, then kept: most visits to the page only look at the lists. (A Loader
    // cannot make a bound component in Qt 6.4.)
    property TodoListDetail detail: null
    // Set by the first frame that shows the page: until then the view makes only the rows on screen, not its cache
    // below them as well.
    property bool shownOnce: false

    function openList(tasks): void {
        if (!root.detail)
            root.detail = detailComponent.createObject(pageStack);
        root.openListModel = tasks;
        root.openListTitle = root.lists ? root.lists.titleFor(tasks) : "";
        root.openMemberIds = root.lists ? root.lists.membersFor(tasks) : [];
    }

    function closeList(): void {
        root.openListModel = null;
        root.openListTitle = "";
        root.openMemberIds = [];
    }

    function goBack(): bool {
        if (!root.detailOpen)
            return false;
        root.closeList();
        return true;
    }

    function archiveList(tasks, title: string): void {
        popups.archiveList(tasks, title);
    }

    // A list that leaves the active lists from elsewhere (changes from another device, a restored backup) closes
    // its detail instead of leaving it on a model that no longer saves.
    Connections {
        target: root.lists
        enabled: root.detailOpen

        function onRevisionChanged(): void {
            if (root.lists.idFor(root.openListModel) < 0)
                root.closeList();
        }
    }

    // The window is known once the page is in it, after it is built.
    Connections {
        target: root.shownOnce ? null : root.Window.window

        function onFrameSwapped(): void {
            root.shownOnce = true;
        }
    }

    StackLayout {
        id: pageStack

        anchors.fill: parent
        currentIndex: root.detailOpen ? 1 : 0

        Item {
            id: overview

            objectName: "todoOverview"
            readonly property real columnX: Math.max(0, (overview.width - root.contentW) / 2)
            readonly property real columnW: Math.min(overview.width, root.contentW)
            readonly property real cardW: (overview.columnW - 16 * (root.columns - 1)) / root.columns

            Item {
                id: toolbar

                x: overview.columnX
                width: overview.columnW
                height: 52

                RowLayout {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 10

                    AppButton {
                        objectName: "newListButton"
                        text: Style.isMobile ? qsTr("+ List") : qsTr("+ New list")
                        onClicked: popups.openNewList()
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    AppComboBox {
                        id: sortBox

                        objectName: "sortBox"
                        Layout.preferredWidth: Style.isMobile ? sortBox.fitWidth : Math.max(178, sortBox.fitWidth)
                        texts: [qsTr("Recently updated"), qsTr("Name (A\u2013Z)"), qsTr("Progress"), qsTr("Due soon")]
                        Component.onCompleted: sortBox.currentIndex = root.lists ? root.lists.sortMode : 0
                        onActivated: index => {
                            if (root.lists)
                                root.lists.sortMode = index;
                        }
                    }

                    Rectangle {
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
                                active: root.viewMode === "grid"
                                onClicked: root.viewMode = "grid"
                            }

                            IconChip {
                                objectName: "listViewChip"
                                implicitWidth: 28
                                implicitHeight: 28
                                label: "\u2630"
                                active: root.viewMode === "list"
                                onClicked: root.viewMode = "list"
                            }
                        }
                    }
                }
            }

            PageSearchBar {
                id: search

                objectName: "listSearch"
                anchors.top: toolbar.bottom
                width: overview.width
                contentW: root.contentW
                visible: root.lists !== undefined && root.lists !== null && root.lists.count > 0
                placeholder: qsTr("Search lists\u2026")
            }

            // The search filters the lists here, so the view makes cards only for the lists that match.
            TextFilterModel {
                id: matchingLists

                sourceModel: root.lists
                searchRoles: ["displayTitle"]
                query: search.query
            }

            // Only the rows on screen and near it are built: a heavy user has dozens of lists. The list view is a
            // grid of one column.
            ListView {
                id: cardArea

                objectName: "cardArea"
                anchors.top: search.visible ? search.bottom : toolbar.bottom
                anchors.topMargin: 8
                anchors.bottom: parent.bottom
                width: overview.width
                visible: root.hasLists
                clip: true
                topMargin: 2
                bottomMargin: 30
                spacing: 16
                // Two screens of rows ahead once the page has shown; a view squeezed to no room has a height below 0.
                cacheBuffer: root.shownOnce ? Math.max(0, 2 * cardArea.height) : 0
                boundsBehavior: Flickable.StopAtBounds
                // No current row but the one held (below): the view keeps its current row built however far away
                // it scrolls.
                currentIndex: -1

                model: GridRowsModel {
                    sourceModel: matchingLists
                    columns: root.columns
                }

                // The row's height is its tallest card's. A row whose card has the keyboard or an open menu is the
                // view's current row while it does, so scrolling away does not destroy it.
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

                    // Told by the cards as they are made and change: a height bound to the row's children is
                    // a binding loop while the view completes the row within its own layout. Until its cards are
                    // made (in the background, while the page itself is), the row claims a desktop card's height:
                    // rows of no height made the view build every card to fill the screen.
                    property real tallest: 0

                    function measure(): void {
                        let tallest = 0;
                        for (let i = 0; i < cards.count; ++i)
                            tallest = Math.max(tallest, cards.itemAt(i)?.implicitHeight ?? 0);
                        cardRow.tallest = tallest;
                    }

                    // The whole view's width: the view puts its rows at its left edge, the cards stand in the column.
                    width: cardArea.width
                    height: cardRow.tallest > 0 ? cardRow.tallest : root.viewMode === "grid" ? 172 : 82

                    onHeldChanged: {
                        if (cardRow.held)
                            cardArea.currentIndex = cardRow.index;
                        else if (cardArea.currentIndex === cardRow.index)
                            cardArea.currentIndex = -1;
                    }

                    // A count, not the cells: the cards stay while the lists move and show the lists now in their
                    // places.
                    Repeater {
                        id: cards

                        model: cardRow.cells.length
                        onItemRemoved: cardRow.measure()

                        delegate: TodoListCard {
                            id: card

                            required property int index
                            readonly property var cell: cardRow.cells[card.index] ?? {}
                            readonly property var tasks: card.cell.tasks ?? null

                            objectName: "todoCard_" + card.displayTitle
                            x: overview.columnX + card.index * (overview.cardW + 16)
                            width: overview.cardW
                            itemId: card.cell.listId ?? -1
                            displayTitle: card.cell.displayTitle ?? ""
                            memberIds: card.cell.memberIds ?? []
                            taskCount: card.cell.taskCount ?? 0
                            openCount: card.cell.openCount ?? 0
                            doneCount: card.cell.doneCount ?? 0
                            dueSoonCount: card.cell.dueSoonCount ?? 0
                            gridMode: root.viewMode === "grid"
                            members: root.members
                            onOpened: root.openList(card.tasks)
                            // The menu's entries act on the list the menu was opened on, found again by its id; one
                            // that has gone meanwhile is reported.
                            onShareRequested: listId => {
                                const tasks = popups.resolve(listId);
                                if (tasks)
                                    Dialogs.share("todo_lists", listId, root.lists.displayTitleFor(tasks));
                            }
                            onEdited: listId => {
                                const tasks = popups.resolve(listId);
                                if (tasks)
                                    popups.openRename(tasks, root.lists.titleFor(tasks));
                            }
                            onDeleteRequested: listId => {
                                const tasks = popups.resolve(listId);
                                if (tasks)
                                    root.archiveList(tasks, root.lists.displayTitleFor(tasks));
                            }
                            onImplicitHeightChanged: cardRow.measure()
                            Component.onCompleted: cardRow.measure()
                        }
                    }
                }
            }

            // The view is empty then: the card stands where its first row would.
            NoSearchMatch {
                objectName: "listNoMatch"
                anchors.top: cardArea.top
                anchors.topMargin: cardArea.topMargin
                x: overview.columnX
                width: overview.columnW
                visible: cardArea.visible && search.active && matchingLists.count === 0
                query: search.query
                onClearRequested: search.clear()
            }

            EmptyState {
                objectName: "listsEmpty"
                anchors.top: toolbar.bottom
                anchors.bottom: parent.bottom
                width: overview.width
                visible: !root.hasLists
                icon: "\u{1F4CB}"
                title: qsTr("No lists yet")
                text: qsTr("Create a list for a trip, your home, or anything else you share.")
                actionText: qsTr("+ New list")
                onAction: popups.openNewList()
            }
        }
    }

    // The stack's second page.
    Component {
        id: detailComponent

        TodoListDetail {
            objectName: "todoDetail"
            tasks: root.openListModel
            listTitle: root.openListTitle
            memberIds: root.openMemberIds
            members: root.members
            onBackRequested: root.closeList()
            onAddTaskRequested: popups.openAddTask(root.openListModel)
            onMembersRequested: popups.openMembers(root.openListModel)
        }
    }

    TodoListsPagePopups {
        id: popups

        page: root
    }
}
