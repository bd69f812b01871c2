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
    readonly property alias detail: detail

    function openList(tasks): void {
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

    StackLayout {
        anchors.fill: parent
        currentIndex: root.detailOpen ? 1 : 0

        Item {
            id: overview

            objectName: "todoOverview"
            readonly property real columnX: Math.max(0, (overview.width - root.contentW) / 2)
            readonly property real columnW: Math.min(overview.width, root.contentW)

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
                        Layout.preferredWidth: Style.isMobile ? 132 : 178
                        model: [qsTr("Recently updated"), qsTr("Name (A\u2013Z)"), qsTr("Progress"), qsTr("Due soon")]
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

            Flickable {
                id: cardArea

                objectName: "cardArea"
                anchors.top: search.visible ? search.bottom : toolbar.bottom
                anchors.topMargin: 8
                anchors.bottom: parent.bottom
                width: overview.width
                visible: root.hasLists
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                contentWidth: cardArea.width
                contentHeight: flow.implicitHeight + 32

                Flow {
                    id: flow

                    objectName: "cardFlow"
                    x: overview.columnX
                    y: 2
                    width: overview.columnW
                    spacing: 16

                    Repeater {
                        model: root.lists

                        TodoListCard {
                            id: card

                            required property var tasks
                            required property string title
                            required displayTitle
                            required memberIds
                            required taskCount
                            required openCount
                            required doneCount
                            required dueSoonCount

                            objectName: "todoCard_" + card.displayTitle
                            width: root.viewMode === "grid" ? (flow.width - 16 * (root.columns - 1)) / root.columns
                                                            : flow.width
                            visible: search.matches(card.displayTitle)
                            itemId: AppManager.todos.revision >= 0 ? AppManager.todos.idFor(card.tasks) : -1
                            gridMode: root.viewMode === "grid"
                            members: root.members
                            onOpened: root.openList(card.tasks)
                            onShareRequested: Dialogs.share("todo_lists", AppManager.todos.idFor(card.tasks),
                                                            card.displayTitle)
                            onEdited: popups.openRename(card.tasks, card.title)
                            onDeleteRequested: root.archiveList(card.tasks, card.displayTitle)
                        }
                    }
                }

                NoSearchMatch {
                    objectName: "listNoMatch"
                    x: overview.columnX
                    y: 2
                    width: overview.columnW
                    visible: search.active && flow.implicitHeight < 1
                    query: search.query
                    onClearRequested: search.clear()
                }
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

        TodoListDetail {
            id: detail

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
