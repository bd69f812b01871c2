pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The spaces page's overview: the toolbar, the search and the active spaces as rows of cards, over the page's
// actions. Made the first time it shows; its texts keep the page's translation context.
Item {
    id: root

    required property var page
    readonly property real columnX: Math.max(0, (root.width - root.page.contentW) / 2)
    readonly property real columnW: Math.min(root.width, root.page.contentW)
    readonly property real cardW: (root.columnW - 16 * (root.page.columns - 1)) / root.page.columns
    readonly property bool empty: root.page.hasSpaces && root.page.spaces.count === 0
    readonly property alias search: search
    readonly property alias cardArea: cardArea

    objectName: "spacesOverview"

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
                objectName: "newSpaceButton"
                text: Style.isMobile ? qsTranslate("SpacesPage", "+ Space") : qsTranslate("SpacesPage", "+ New space")
                onClicked: root.page.beginCreate()
            }

            Item {
                Layout.fillWidth: true
            }

            AppComboBox {
                id: sortCombo

                objectName: "sortCombo"
                Layout.preferredWidth: Style.isMobile ? sortCombo.fitWidth : Math.max(186, sortCombo.fitWidth)
                texts: [qsTranslate("SpacesPage", "Recently updated"), qsTranslate("SpacesPage", "Name (A\u2013Z)"), qsTranslate("SpacesPage", "Most blocks"),
                    qsTranslate("SpacesPage", "Most members")]
                Component.onCompleted: sortCombo.currentIndex = root.page.hasSpaces ? root.page.spaces.sortMode : 0
                onActivated: index => {
                    if (root.page.hasSpaces)
                        root.page.spaces.sortMode = index;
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
        id: search

        objectName: "searchBar"
        anchors.top: toolbar.bottom
        width: root.width
        contentW: root.page.contentW
        visible: root.page.hasSpaces && root.page.spaces.count > 0
        placeholder: qsTranslate("SpacesPage", "Search spaces\u2026")
    }

    // Only the rows on screen are built; each row holds up to three cards.
    ListView {
        id: cardArea

        objectName: "cardArea"
        anchors.top: search.visible ? search.bottom : toolbar.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: root.width
        visible: !root.empty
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
            sourceModel: root.page.hasSpaces ? root.page.spaces.visible : null
            columns: root.page.columns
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
                    x: root.columnX + card.index * (root.cardW + 16)
                    width: root.cardW
                    height: spaceRow.height
                    itemId: card.cell.spaceId ?? -1
                    gridMode: root.page.viewMode === "grid"
                    spaceIcon: card.cell.icon ?? ""
                    spaceName: card.cell.name ?? ""
                    spaceDescription: card.cell.description ?? ""
                    accent: card.cell.accent ?? Style.primary
                    memberIds: root.page.asArray(card.cell.memberIds)
                    members: root.page.members
                    blockCount: card.cell.blockCount ?? 0
                    noteCount: card.cell.noteCount ?? 0
                    checklistCount: card.cell.checklistCount ?? 0
                    tripCount: card.cell.tripCount ?? 0
                    expenseCount: card.cell.expenseCount ?? 0
                    openTaskCount: card.cell.openTaskCount ?? 0
                    spend: card.cell.spend ?? 0
                    currency: card.cell.currency ?? ""
                    updatedLabel: card.cell.updatedLabel ?? ""
                    onOpened: root.page.spaceSelected(card.itemId)
                    // The menu's entries act on the space the menu was opened on; one that has gone meanwhile is
                    // reported.
                    onEditRequested: spaceId => {
                        if (root.page.stillActive(spaceId))
                            root.page.beginEdit(spaceId);
                    }
                    onMembersRequested: spaceId => {
                        if (root.page.stillActive(spaceId))
                            root.page.beginMembers(spaceId);
                    }
                    onShareRequested: spaceId => {
                        if (root.page.stillActive(spaceId))
                            Dialogs.share("spaces", spaceId, root.page.spaces.nameOfId(spaceId));
                    }
                    onDeleteRequested: spaceId => {
                        if (root.page.stillActive(spaceId))
                            root.page.beginDelete(spaceId);
                    }
                }
            }
        }
    }

    // The view is empty then: the card stands where its first row would.
    NoSearchMatch {
        objectName: "spacesNoMatch"
        anchors.top: cardArea.top
        anchors.topMargin: cardArea.topMargin
        x: root.columnX
        width: root.columnW
        visible: cardArea.visible && search.active && cardArea.count === 0
        query: search.query
        onClearRequested: search.clear()
    }

    EmptyState {
        objectName: "spacesEmpty"
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: root.width
        visible: root.empty
        icon: "\u{1F5C2}\uFE0F"
        title: qsTranslate("SpacesPage", "No spaces yet")
        text: qsTranslate("SpacesPage", "A space keeps a trip, a flat or a club in one shared feed: notes, to-dos, itinerary and expenses together.")
        actionText: qsTranslate("SpacesPage", "+ New space")
        onAction: root.page.beginCreate()
    }
}
