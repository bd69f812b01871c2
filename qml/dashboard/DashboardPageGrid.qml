pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The dashboard's hand-made grid: a scrolling column with the header row, one cell per widget, placed in two
// columns (one on phones) by computeSlots, and drag-to-reorder in edit mode. Cards move only on a drop; while
// one is lifted the others slide aside around a placeholder. The state lives on the page (DashboardPage).
Flickable {
    id: root

    required property var page

    // The slot the lifted card would take, or null.
    readonly property var ghostSlot: root.page.draggingId !== "" && root.page.dropIndex >= 0
                                     ? root.slotOf(root.page.draggingId, root.computeSlots(
                                                       root.orderWithDraggedAt(root.page.dropIndex)))
                                     : null

    signal customiseRequested()

    function slotOf(id: string, layout: var): var {
        return layout.slots.find(slot => slot.id === id) ?? null;
    }

    // Rows of half-width cells as tall as their tallest cell; a full-width cell closes the row before it.
    function computeSlots(list: var): var {
        const page = root.page;
        const slots = [];
        let y = header.height + page.gap;
        let row = [];
        const closeRow = () => {
            if (row.length === 0)
                return;
            const height = Math.max(...row.map(entry => entry.height));
            row.forEach((entry, place) => slots.push({ id: entry.id, x: place * (page.colW + page.gap), y: y,
                                                       width: page.colW, height: height }));
            y += height + page.gap;
            row = [];
        };
        for (const id of list) {
            const cell = page.cells[id];
            if (!cell)
                continue;
            if (page.isFull(id)) {
                closeRow();
                slots.push({ id: id, x: 0, y: y, width: page.contentW, height: cell.implicitHeight });
                y += cell.implicitHeight + page.gap;
            } else {
                row.push({ id: id, height: cell.implicitHeight });
                if (row.length >= page.columns)
                    closeRow();
            }
        }
        closeRow();
        return { slots: slots, endY: y };
    }

    // Places the cells; while a card is lifted, the others as if it already sat at the drop position.
    function relayout(includeDragged: bool): void {
        const page = root.page;
        const lifted = page.draggingId !== "" && page.dropIndex >= 0;
        const layout = root.computeSlots(lifted ? root.orderWithDraggedAt(page.dropIndex) : page.order);
        for (const slot of layout.slots) {
            const cell = page.cells[slot.id];
            if (slot.id === page.draggingId && !includeDragged)
                continue;
            cell.height = slot.height;
            cell.targetX = slot.x;
            cell.targetY = slot.y;
            cell.x = slot.x;
            cell.y = slot.y;
        }
        if (page.order.length === 0) {
            emptyHint.y = layout.endY;
            content.height = layout.endY + emptyHint.implicitHeight + page.gap;
        } else {
            content.height = layout.endY;
        }
    }

    function orderWithDraggedAt(index: int): var {
        const page = root.page;
        const others = page.order.filter(id => id !== page.draggingId);
        others.splice(Math.max(0, Math.min(index, others.length)), 0, page.draggingId);
        return others;
    }

    // Where the lifted card belongs: its current gap while the reference point stays in it, else the first
    // position whose slot holds the point, else the slot centre nearest to it.
    function computeDropIndex(): int {
        const page = root.page;
        const cell = page.cells[page.draggingId];
        if (!cell)
            return -1;
        const cx = page.pressPointerX - page.dragGrabX + cell.width / 2;
        const cy = page.pressPointerY - page.dragGrab + Math.min(cell.height, 200) / 2;
        const slotAt = index => root.slotOf(page.draggingId, root.computeSlots(root.orderWithDraggedAt(index)));
        const holds = slot => slot !== null && cx >= slot.x && cx <= slot.x + slot.width && cy >= slot.y
                              && cy <= slot.y + slot.height;
        if (page.dropIndex >= 0 && holds(slotAt(page.dropIndex)))
            return page.dropIndex;
        const count = page.order.length;
        for (let index = 0; index < count; ++index) {
            if (index !== page.dropIndex && holds(slotAt(index)))
                return index;
        }
        let nearest = page.dropIndex;
        let nearestDistance = Infinity;
        for (let index = 0; index < count; ++index) {
            const slot = slotAt(index);
            if (!slot)
                continue;
            const dx = slot.x + slot.width / 2 - cx;
            const dy = slot.y + slot.height / 2 - cy;
            if (dx * dx + dy * dy < nearestDistance) {
                nearestDistance = dx * dx + dy * dy;
                nearest = index;
            }
        }
        return nearest;
    }

    function beginPress(id: string, mouse: var, item: Item): void {
        const page = root.page;
        const cell = page.cells[id];
        if (!page.editing || !cell || page.draggingId !== "")
            return;
        const pointer = item.mapToItem(content, mouse.x, mouse.y);
        page.pressId = id;
        page.pressPointerX = pointer.x;
        page.pressPointerY = pointer.y;
        page.dragGrabX = pointer.x - cell.targetX;
        page.dragGrab = pointer.y - cell.targetY;
        // A phone waits for the hold, so that a swipe over a handle still scrolls.
        if (!Style.isMobile)
            root.armDrag();
    }

    // The grip's hold also fires 240 ms into a desktop drag, when the card is already lifted: that one is ignored,
    // or it would put the card back to its old place in the middle of the drag.
    function armDrag(): void {
        const page = root.page;
        const cell = page.cells[page.pressId];
        if (!page.editing || page.pressId === "" || !cell || page.draggingId !== "")
            return;
        page.draggingId = page.pressId;
        page.dropIndex = page.order.indexOf(page.draggingId);
        root.followPointer(cell);
        root.interactive = false;
    }

    function followPointer(cell: Item): void {
        const page = root.page;
        cell.dragOffsetX = page.pressPointerX - page.dragGrabX - cell.targetX;
        cell.dragOffset = page.pressPointerY - page.dragGrab - cell.targetY;
    }

    function updateDrag(mouse: var, item: Item): void {
        const page = root.page;
        const pointer = item.mapToItem(content, mouse.x, mouse.y);
        if (page.draggingId === "") {
            if (page.pressId === "" || !Style.isMobile)
                return;
            if (Math.abs(pointer.y - page.pressPointerY) > 12)
                page.pressId = "";
            else
                page.pressPointerY = pointer.y;
            return;
        }
        page.pressPointerX = pointer.x;
        page.pressPointerY = pointer.y;
        const index = root.computeDropIndex();
        if (index !== page.dropIndex) {
            page.dropIndex = index;
            root.relayout(false);
        }
        root.followPointer(page.cells[page.draggingId]);
    }

    // A release, a cancel or "Done": the lifted card drops where the placeholder shows and settles into its slot.
    function endDrag(): void {
        const page = root.page;
        const cell = page.draggingId !== "" ? page.cells[page.draggingId] : null;
        page.pressId = "";
        if (page.draggingId !== "") {
            if (page.dropIndex >= 0 && page.dropIndex !== page.order.indexOf(page.draggingId))
                page.order = root.orderWithDraggedAt(page.dropIndex);
            page.dropIndex = -1;
            root.relayout(true);
            if (cell)
                root.followPointer(cell);
            page.draggingId = "";
            page.dropIndex = -1;
            if (cell) {
                cell.dragOffsetX = 0;
                cell.dragOffset = 0;
            }
            page.persistOrder();
        }
        root.interactive = true;
    }

    objectName: "dashboardFlick"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: root.width
    contentHeight: content.height + 48

    Item {
        id: content

        objectName: "dashboardContent"
        x: (root.width - root.page.contentW) / 2
        width: root.page.contentW
        height: 0

        Item {
            id: header

            objectName: "dashboardHeader"
            width: content.width
            height: headerRow.implicitHeight + (Style.isMobile ? 12 : 0)

            onHeightChanged: root.page.scheduleRelayout()

            RowLayout {
                id: headerRow

                width: parent.width
                y: Style.isMobile ? 12 : 0
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    visible: !Style.isMobile
                    textFormat: Text.PlainText
                    text: root.page.editing ? qsTr("Drag a handle to move a card")
                                            : qsTr("Edit to reorder cards or choose which ones appear")
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(12)
                    elide: Text.ElideRight
                }

                Item {
                    Layout.fillWidth: true
                    visible: Style.isMobile
                }

                AppButton {
                    objectName: "customiseButton"
                    visible: !Style.isMobile || root.page.editing
                    enabled: root.page.editing
                    primary: false
                    compact: Style.isMobile
                    text: qsTr("Customise")
                    onClicked: root.customiseRequested()
                }

                AppButton {
                    objectName: "editDashboardButton"
                    primary: root.page.editing
                    compact: Style.isMobile
                    text: root.page.editing ? qsTr("Done") : qsTr("Edit dashboard")
                    onClicked: {
                        if (!root.page.editing) {
                            root.page.editing = true;
                            return;
                        }
                        root.endDrag();
                        root.page.pressId = "";
                        root.page.editing = false;
                    }
                }
            }
        }

        Text {
            id: emptyHint

            objectName: "dashboardEmptyHint"
            width: content.width
            visible: root.page.order.length === 0
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("No cards shown. Use Edit dashboard \u2192 Customise to add some.")
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }

        Rectangle {
            objectName: "dropGhost"
            visible: root.ghostSlot !== null
            x: root.ghostSlot ? root.ghostSlot.x : 0
            y: root.ghostSlot ? root.ghostSlot.y : 0
            width: root.ghostSlot ? root.ghostSlot.width : 0
            height: root.ghostSlot ? root.ghostSlot.height : 0
            radius: Style.radiusCard
            opacity: 0.75
            color: Style.primarySoft
            border.width: 1
            border.color: Style.primary

            Behavior on x { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
            Behavior on y { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
            Behavior on width { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
            Behavior on height { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        }

        Repeater {
            model: root.page.registry

            DashboardPageCell {
                required property var modelData

                page: root.page
                widgetId: modelData.id
                title: modelData.title
                full: modelData.full
                widget: modelData.comp
            }
        }
    }
}
