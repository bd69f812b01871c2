pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// The open space's feed of block cards, as tall as its grid, with the drop gap behind the card being dragged.
Item {
    id: root

    required property var detail
    readonly property alias grid: grid
    readonly property real gridHeight: grid.contentHeight
    // Where the feed's view begins, in this area's coordinates.
    property real viewTop: 0

    // Whether every row is made and placed and every one in the feed's view has built its card: rows further away
    // make theirs as the feed nears them.
    function cardsLoaded(): bool {
        for (let i = 0; i < grid.count; ++i) {
            const row = grid.itemAtIndex(i);
            if (!row || !row.placed || (row.inView && !row.loaded))
                return false;
        }
        return true;
    }

    objectName: "blockArea"
    height: grid.contentHeight

    Rectangle {
        objectName: "dropGap"
        z: -1
        x: grid.x + grid.ghostRect.x
        y: grid.y + grid.ghostRect.y
        width: grid.ghostRect.width
        height: grid.ghostRect.height
        visible: grid.dragIndex >= 0 && grid.ghostRect.width > 0
        radius: Style.radiusCard
        color: Qt.rgba(Style.primarySoft.r, Style.primarySoft.g, Style.primarySoft.b, 0.6)
        border.width: 1
        border.color: Style.primary

        Behavior on x {
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
        Behavior on y {
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
        Behavior on height {
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
    }

    BlockGrid {
        id: grid

        objectName: "blockGrid"
        x: (root.width - grid.width) / 2
        width: root.detail.contentW
        height: root.height
        columns: root.detail.blockColumns
        model: root.detail.blocks
        spacing: Style.s2
        viewTop: root.viewTop
        // A page not laid out yet has a feed of no height (or less), not one that shows everything.
        viewBottom: root.viewTop + Math.max(0, root.detail.feed.height)
        // The rows in view first, undisturbed, then those within two screens of it: built in the time the frames
        // leave, a card needs a few frames, and a fast scroll covers a screen in four.
        nearMargin: root.detail.blocksReady ? 2 * Math.max(0, root.detail.feed.height) : 0
        onCardLoaded: {
            if (!root.detail.blocksReady)
                Qt.callLater(root.detail.pollReady);
        }

        delegate: BlockRow {
            view: grid
            spaceId: root.detail.spaceId
            blocks: root.detail.blocks
            tasks: root.detail.tasks
            trips: root.detail.trips
            expenses: root.detail.expenses
            calc: root.detail.calc
            members: root.detail.members
            contentW: root.detail.contentW
            onAddExpenseRequested: root.detail.addExpenseRequested()
            onEditExpenseRequested: row => root.detail.editExpenseRequested(row)
            onEditBlockRequested: row => root.detail.openEditor(row, false)
        }
    }
}
