pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// Lays a space's block cards out in rows of `columns`, each row as tall as its tallest card, and carries the live
// preview of a reorder: while a row is dragged, the others stand as if it already sat at `previewIndex`, and the
// gap it would fill is `ghostRect`. It only moves its delegates; the dragged row commits the move on drop.
// Given the part its feed shows (`viewTop` to `viewBottom`), it tells rows whether they lie near that view.
Item {
    id: root

    property alias model: rep.model
    property alias delegate: rep.delegate
    property int columns: 1
    property real spacing: Style.s2
    property int dragIndex: -1
    property int previewIndex: -1
    property rect ghostRect: Qt.rect(0, 0, 0, 0)
    readonly property alias count: rep.count
    readonly property Item contentItem: root
    readonly property real cellWidth: root.columns > 1 ? (root.width - root.spacing * (root.columns - 1)) / root.columns
                                                       : root.width
    property real contentHeight: 0
    property bool relayoutQueued: false
    // Off for the first placement, so cards appear in their slots; the rows glide only once this is on.
    property bool animate: false
    // The part of the grid the feed shows, in the grid's coordinates; without a feed every row counts as in view.
    property real viewTop: 0
    property real viewBottom: Infinity
    // How far beyond the view a row still makes its card: about a screen.
    property real nearMargin: root.viewBottom - root.viewTop
    // The last height of each block's card and of each type's, what a row without its card stands in with.
    property var knownHeights: ({})

    // A row's card is built: its feed need not wait for its next poll to find out.
    signal cardLoaded()

    // Whether a row from `top` of `height` lies within `margin` of the feed's view; a row not `placed` in its slot yet
    // stands at the top and cannot say.
    function reaches(placed: bool, top: real, height: real, margin: real): bool {
        if (!isFinite(root.viewBottom))
            return true;
        return placed && top + height >= root.viewTop - margin && top <= root.viewBottom + margin;
    }

    // The map is written back whole: a `var` property hands out a copy.
    function rememberHeight(key: string, type: string, height: real): void {
        const heights = root.knownHeights;
        heights[key] = height;
        heights["type:" + type] = height;
        root.knownHeights = heights;
    }

    // The block's own last height, else its type's; an empty type asks for the block's own only.
    function knownHeight(key: string, type: string): real {
        return root.knownHeights[key] ?? root.knownHeights["type:" + type] ?? -1;
    }

    function itemAtIndex(i: int): Item {
        return i >= 0 && i < rep.count ? rep.itemAt(i) : null;
    }

    // The model rows in display order with the dragged one at `target`; the plain order while nothing is dragged.
    function orderWith(target: int): var {
        const order = [];
        for (let row = 0; row < rep.count; ++row) {
            if (row !== root.dragIndex)
                order.push(row);
        }
        if (root.dragIndex >= 0)
            order.splice(Math.max(0, Math.min(target, order.length)), 0, root.dragIndex);
        return order;
    }

    // The rows' cards in model order, null for a row not made yet: a layout reads each once.
    function rowItems(): var {
        const items = [];
        for (let row = 0; row < rep.count; ++row)
            items.push(rep.itemAt(row));
        return items;
    }

    // Plain loops: a layout runs after every card's height change, and each spread or iterator is garbage.
    function computeLayout(order: var, items: var): var {
        const slots = [];
        let y = 0;
        for (let start = 0; start < order.length; start += root.columns) {
            const end = Math.min(order.length, start + root.columns);
            let rowHeight = 0;
            for (let k = start; k < end; ++k) {
                const item = items[order[k]];
                const height = item ? item.implicitHeight : 0;
                rowHeight = Math.max(rowHeight, height);
                slots.push({ row: order[k], x: (k - start) * (root.cellWidth + root.spacing), y: y,
                             width: root.cellWidth, height: height });
            }
            y += rowHeight + root.spacing;
        }
        return { slots: slots, height: Math.max(0, order.length > 0 ? y - root.spacing : 0) };
    }

    function draggedSlotFor(target: int, items: var): var {
        const slots = root.computeLayout(root.orderWith(target), items).slots;
        return slots.find(slot => slot.row === root.dragIndex) ?? null;
    }

    // The preview position for a dragged card centred near the point: its current gap while that still holds the
    // point, else the lowest position whose slot does, else the one whose slot centre is nearest.
    function dropIndexFor(centerX: real, centerY: real): int {
        if (root.dragIndex < 0)
            return -1;
        const items = root.rowItems();
        const holds = target => {
            const slot = root.draggedSlotFor(target, items);
            return slot !== null && centerX >= slot.x && centerX <= slot.x + slot.width && centerY >= slot.y
                   && centerY <= slot.y + Math.max(slot.height, 40);
        };
        if (root.previewIndex >= 0 && holds(root.previewIndex))
            return root.previewIndex;
        for (let k = 0; k < rep.count; ++k) {
            if (k !== root.previewIndex && holds(k))
                return k;
        }
        let nearest = root.previewIndex;
        let nearestDistance = Infinity;
        for (let k = 0; k < rep.count; ++k) {
            const slot = root.draggedSlotFor(k, items);
            if (!slot)
                continue;
            const dx = slot.x + slot.width / 2 - centerX;
            const dy = slot.y + slot.height / 2 - centerY;
            if (dx * dx + dy * dy < nearestDistance) {
                nearestDistance = dx * dx + dy * dy;
                nearest = k;
            }
        }
        return nearest;
    }

    // Places every card but the dragged one, which follows the pointer; its slot becomes the ghost. Rows count as
    // placed only once all are made: the repeater may make them over several turns, and a slot computed without the
    // rows above it is too high.
    function relayout(): void {
        const dragging = root.dragIndex >= 0;
        const items = root.rowItems();
        const layout = root.computeLayout(root.orderWith(dragging ? root.previewIndex : -1), items);
        const complete = items.indexOf(null) < 0;
        const slots = layout.slots;
        for (let k = 0; k < slots.length; ++k) {
            const slot = slots[k];
            if (dragging && slot.row === root.dragIndex) {
                root.ghostRect = Qt.rect(slot.x, slot.y, slot.width, slot.height);
                continue;
            }
            const item = items[slot.row];
            if (item) {
                item.x = slot.x;
                item.y = slot.y;
                if (complete && item.placed === false)
                    item.placed = true;
            }
        }
        if (!dragging)
            root.ghostRect = Qt.rect(0, 0, 0, 0);
        root.contentHeight = layout.height;
    }

    // Any number of requests within one turn of the event loop give one layout on the next.
    function scheduleRelayout(): void {
        if (root.relayoutQueued)
            return;
        root.relayoutQueued = true;
        relayoutTimer.start();
    }

    function doRelayout(): void {
        root.relayoutQueued = false;
        root.relayout();
        if (!root.animate && !animateTimer.running)
            animateTimer.start();
    }

    implicitHeight: root.contentHeight
    onWidthChanged: root.scheduleRelayout()
    onColumnsChanged: root.scheduleRelayout()
    Component.onCompleted: root.scheduleRelayout()

    Repeater {
        id: rep

        onItemAdded: (index, item) => {
            item.implicitHeightChanged.connect(root.scheduleRelayout);
            root.scheduleRelayout();
        }
        onItemRemoved: root.scheduleRelayout()
    }

    // The grid's own timer: a layout pending when the grid goes is dropped with it.
    Timer {
        id: relayoutTimer

        interval: 0
        onTriggered: root.doRelayout()
    }

    Timer {
        id: animateTimer

        interval: 400
        onTriggered: root.animate = true
    }

    // Insertions and removals come through the repeater; moves and resets of an item model only from the model.
    Connections {
        target: rep.model && rep.model.rowsMoved !== undefined ? rep.model : null
        ignoreUnknownSignals: true

        function onRowsMoved(): void {
            root.scheduleRelayout();
        }

        function onModelReset(): void {
            root.scheduleRelayout();
        }

        function onLayoutChanged(): void {
            root.scheduleRelayout();
        }
    }
}
