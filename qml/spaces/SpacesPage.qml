pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The page "spaces": the overview of the active spaces as cards or rows, with search, sort and the create, edit,
// members, share and archive actions, or the open space's detail. The shell decides which space is open and the
// page asks it through its signals; the page keeps only its view mode and a copy of the open space's header.
Item {
    id: root

    property var spaces
    property var members
    property var trips
    property int currentSpaceId: -1
    property string viewMode: "grid"
    property string openName
    property string openIcon: "\u{1F5C2}\uFE0F"
    property string openDescription
    property var openMemberIds: []
    property int editSpaceId: -1
    property int membersSpaceId: -1
    // The three dialogs, made the first time one opens.
    property SpacesPageDialogs dialogs: null

    readonly property bool hasSpaces: root.spaces !== undefined && root.spaces !== null
    readonly property bool detailOpen: root.currentSpaceId >= 0 && root.hasSpaces
    readonly property var openBlocks: root.detailOpen ? root.spaces.blocksOf(root.currentSpaceId) : null
    readonly property var openTasks: root.detailOpen ? root.spaces.tasksOf(root.currentSpaceId) : null
    readonly property var openExpenses: root.detailOpen ? root.spaces.expensesOf(root.currentSpaceId) : null
    readonly property var openCalc: root.detailOpen ? root.spaces.calcOf(root.currentSpaceId) : null
    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 1080)
    readonly property int columns: root.viewMode !== "grid"
                                   ? 1 : Math.max(1, Math.min(3, Math.floor((root.contentW + 16) / 316)))
    readonly property alias detail: detail
    readonly property alias search: search
    readonly property alias cardArea: cardArea
    readonly property alias createTimer: createTimer

    signal spaceSelected(int spaceId)
    signal spaceClosed()
    signal addExpenseRequested(int spaceId)
    signal editExpenseRequested(int spaceId, int row)

    function goBack(): bool {
        if (!root.detailOpen)
            return false;
        root.spaceClosed();
        return true;
    }

    function asArray(value): var {
        const items = [];
        for (let i = 0; value && i < value.length; ++i)
            items.push(value[i]);
        return items;
    }

    function syncOpenSpace(): void {
        const spaces = root.spaces;
        if (!spaces)
            return;
        const id = root.currentSpaceId;
        if (id >= 0 && spaces.rowOfId(id) >= 0) {
            root.openName = spaces.nameOfId(id);
            root.openIcon = spaces.iconOfId(id);
            root.openDescription = spaces.descriptionOfId(id);
            root.openMemberIds = root.asArray(spaces.memberIdsOf(id));
            return;
        }
        root.openMemberIds = [];
        spaces.refreshSort();
    }

    function made(): SpacesPageDialogs {
        if (!root.dialogs)
            root.dialogs = dialogsComponent.createObject(root, { page: root });
        return root.dialogs;
    }

    function beginCreate(): void {
        root.made().newPopup.open();
    }

    function beginEdit(id: int): void {
        const spaces = root.spaces;
        if (!spaces || id < 0)
            return;
        const d = root.made();
        root.editSpaceId = id;
        d.editName.text = spaces.nameOfId(id);
        d.editIcon.selected = spaces.iconOfId(id);
        d.editDescription.text = spaces.descriptionOfId(id);
        d.editMembers.reset();
        d.editMembers.selectedIds = root.asArray(spaces.memberIdsOf(id));
        d.editPopup.open();
    }

    function beginMembers(id: int): void {
        const spaces = root.spaces;
        if (!spaces || id < 0)
            return;
        const d = root.made();
        root.membersSpaceId = id;
        d.memberPicker.reset();
        d.memberPicker.selectedIds = root.asArray(spaces.memberIdsOf(id));
        d.membersPopup.open();
    }

    function beginDelete(id: int): void {
        const spaces = root.spaces;
        if (!spaces || id < 0)
            return;
        const name = spaces.nameOfId(id);
        if (!spaces.archiveSpace(id))
            return;
        if (id === root.currentSpaceId)
            root.spaceClosed();
        // Ids only: the page may be rebuilt before Undo.
        const manager = AppManager.spaces;
        const bus = Dialogs;
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        Dialogs.toast(qsTr("\u201C%1\u201D archived").arg(name), qsTr("Undo"), () => {
            if (!manager.restoreSpace(id))
                bus.toast(failed);
        });
    }

    // A save into a space found again by the id its dialog kept; one archived or deleted meanwhile is reported.
    function stillActive(id: int): bool {
        return Dialogs.found(root.spaces && root.spaces.rowOfId(id) >= 0 ? root.spaces : null) !== null;
    }

    function takeCreateRequest(): void {
        if (Dialogs.takeCreate("spaces"))
            createTimer.restart();
    }

    onCurrentSpaceIdChanged: root.syncOpenSpace()
    onDetailOpenChanged: {
        if (!root.detailOpen)
            overview.shownOnce = true;
    }
    Component.onCompleted: {
        overview.shownOnce = !root.detailOpen;
        if (root.currentSpaceId >= 0)
            root.syncOpenSpace();
        root.takeCreateRequest();
    }

    // The open space archived or deleted elsewhere closes; its models stay with the manager until then.
    // Both connections ignore unknown signals: a page whose build a workspace rebuild cuts short completes them
    // before their target is bound, on their default target, the page itself.
    Connections {
        target: root.hasSpaces ? root.spaces : null
        ignoreUnknownSignals: true

        function onCountChanged(): void {
            if (root.detailOpen && root.spaces.rowOfId(root.currentSpaceId) < 0)
                root.spaceClosed();
        }
    }

    Connections {
        target: Dialogs
        ignoreUnknownSignals: true

        function onCreateRequested(page: string): void {
            if (page === "spaces")
                root.takeCreateRequest();
        }
    }

    Timer {
        id: createTimer

        objectName: "createTimer"
        interval: 60
        onTriggered: root.beginCreate()
    }

    // The overview's search filters the spaces in the back end; a new page starts without one.
    Binding {
        target: root.hasSpaces ? root.spaces.visible : null
        property: "query"
        value: search.query
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: root.detailOpen ? 1 : 0

        Item {
            id: overview

            objectName: "spacesOverview"
            readonly property real columnX: Math.max(0, (overview.width - root.contentW) / 2)
            readonly property real columnW: Math.min(overview.width, root.contentW)
            readonly property real cardW: (overview.columnW - 16 * (root.columns - 1)) / root.columns
            readonly property bool empty: root.hasSpaces && root.spaces.count === 0
            // Rows are made once the overview has shown: a page opened on a space would otherwise make a screen
            // of cards nobody sees while it opens.
            property bool shownOnce: false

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
                        objectName: "newSpaceButton"
                        text: Style.isMobile ? qsTr("+ Space") : qsTr("+ New space")
                        onClicked: root.beginCreate()
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    AppComboBox {
                        id: sortCombo

                        objectName: "sortCombo"
                        Layout.preferredWidth: Style.isMobile ? 138 : 186
                        texts: [qsTr("Recently updated"), qsTr("Name (A\u2013Z)"), qsTr("Most blocks"),
                            qsTr("Most members")]
                        Component.onCompleted: sortCombo.currentIndex = root.hasSpaces ? root.spaces.sortMode : 0
                        onActivated: index => {
                            if (root.hasSpaces)
                                root.spaces.sortMode = index;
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

                objectName: "searchBar"
                anchors.top: toolbar.bottom
                width: overview.width
                contentW: root.contentW
                visible: root.hasSpaces && root.spaces.count > 0
                placeholder: qsTr("Search spaces\u2026")
            }

            // Only the rows on screen are built; each row holds up to three cards.
            ListView {
                id: cardArea

                objectName: "cardArea"
                anchors.top: search.visible ? search.bottom : toolbar.bottom
                anchors.topMargin: 8
                anchors.bottom: parent.bottom
                width: overview.width
                visible: !overview.empty
                clip: true
                topMargin: 2
                bottomMargin: 30
                spacing: 16
                boundsBehavior: Flickable.StopAtBounds
                currentIndex: -1
                // A row scrolled away is kept and shows the spaces scrolling in: making three cards anew took more
                // than a frame.
                reuseItems: true

                model: GridRowsModel {
                    sourceModel: root.hasSpaces && overview.shownOnce ? root.spaces.visible : null
                    columns: root.columns
                    roles: ["spaceId", "name", "icon", "accent", "description", "memberIds", "blockCount",
                        "noteCount", "checklistCount", "tripCount", "expenseCount", "openTaskCount", "spend",
                        "currency", "updatedLabel"]
                }

                // A row whose card has the keyboard or an open menu is the view's current row while it does, so
                // scrolling away does not destroy it.
                delegate: FocusScope {
                    id: spaceRow

                    required property int index
                    required property var cells
                    // Set while the view keeps the row aside for reuse, still holding the cards it showed.
                    property bool pooled: false
                    readonly property bool held: {
                        if (spaceRow.activeFocus)
                            return true;
                        const cards = spaceRow.children;
                        for (let i = 0; i < cards.length; ++i) {
                            if (cards[i].menuOpen)
                                return true;
                        }
                        return false;
                    }

                    // A pooled row is only culled: hidden, it leaves the accessibility tree with its cards' names.
                    visible: !spaceRow.pooled
                    width: cardArea.width
                    // As tall as its tallest card: phone cards end where their content ends. Never 0 while the cards
                    // are made, so the view does not start rows it would drop again.
                    height: {
                        let tallest = 88;
                        const cards = spaceRow.children;
                        for (let i = 0; i < cards.length; ++i)
                            tallest = Math.max(tallest, cards[i].implicitHeight);
                        return tallest;
                    }

                    ListView.onPooled: spaceRow.pooled = true
                    ListView.onReused: spaceRow.pooled = false

                    onHeldChanged: {
                        if (spaceRow.held)
                            cardArea.currentIndex = spaceRow.index;
                        else if (cardArea.currentIndex === spaceRow.index)
                            cardArea.currentIndex = -1;
                    }

                    Repeater {
                        model: spaceRow.cells.length

                        delegate: SpaceOverviewCard {
                            id: card

                            required property int index
                            readonly property var cell: spaceRow.cells[card.index] ?? {}

                            objectName: "spaceCard_" + card.spaceName
                            x: overview.columnX + card.index * (overview.cardW + 16)
                            width: overview.cardW
                            height: spaceRow.height
                            itemId: card.cell.spaceId ?? -1
                            gridMode: root.viewMode === "grid"
                            spaceIcon: card.cell.icon ?? ""
                            spaceName: card.cell.name ?? ""
                            spaceDescription: card.cell.description ?? ""
                            accent: card.cell.accent ?? Style.primary
                            memberIds: root.asArray(card.cell.memberIds)
                            members: root.members
                            blockCount: card.cell.blockCount ?? 0
                            noteCount: card.cell.noteCount ?? 0
                            checklistCount: card.cell.checklistCount ?? 0
                            tripCount: card.cell.tripCount ?? 0
                            expenseCount: card.cell.expenseCount ?? 0
                            openTaskCount: card.cell.openTaskCount ?? 0
                            spend: card.cell.spend ?? 0
                            currency: card.cell.currency ?? ""
                            updatedLabel: card.cell.updatedLabel ?? ""
                            onOpened: root.spaceSelected(card.itemId)
                            onEditRequested: root.beginEdit(card.itemId)
                            onMembersRequested: root.beginMembers(card.itemId)
                            onShareRequested: Dialogs.share("spaces", card.itemId, card.spaceName)
                            onDeleteRequested: root.beginDelete(card.itemId)
                        }
                    }
                }
            }

            // The view is empty then: the card stands where its first row would.
            NoSearchMatch {
                objectName: "spacesNoMatch"
                anchors.top: cardArea.top
                anchors.topMargin: cardArea.topMargin
                x: overview.columnX
                width: overview.columnW
                visible: cardArea.visible && search.active && cardArea.count === 0
                query: search.query
                onClearRequested: search.clear()
            }

            EmptyState {
                objectName: "spacesEmpty"
                anchors.top: toolbar.bottom
                anchors.bottom: parent.bottom
                width: overview.width
                visible: overview.empty
                icon: "\u{1F5C2}\uFE0F"
                title: qsTr("No spaces yet")
                text: qsTr("A space keeps a trip, a flat or a club in one shared feed: notes, to-dos, itinerary and expenses together.")
                actionText: qsTr("+ New space")
                onAction: root.beginCreate()
            }
        }

        SpaceDetail {
            id: detail

            objectName: "spaceDetail"
            spaceId: root.detailOpen ? root.currentSpaceId : -1
            spaceName: root.openName
            spaceIcon: root.openIcon
            spaceDescription: root.openDescription
            memberIds: root.openMemberIds
            accent: root.hasSpaces ? root.spaces.accentOfId(root.currentSpaceId) : Style.primary
            members: root.members
            trips: root.trips
            blocks: root.openBlocks
            tasks: root.openTasks
            expenses: root.openExpenses
            calc: root.openCalc
            onBackRequested: root.spaceClosed()
            onEditRequested: root.beginEdit(root.currentSpaceId)
            onMembersRequested: root.beginMembers(root.currentSpaceId)
            onDeleteRequested: root.beginDelete(root.currentSpaceId)
            onAddExpenseRequested: root.addExpenseRequested(root.currentSpaceId)
            onEditExpenseRequested: row => root.editExpenseRequested(root.currentSpaceId, row)
        }
    }

    Component {
        id: dialogsComponent

        SpacesPageDialogs {}
    }
}
