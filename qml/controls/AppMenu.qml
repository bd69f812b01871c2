pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// The program's pop-up menu: a raised card of the design system (radius, border and shadow) that opens under the
// control it belongs to and keeps clear of the window's edges.
Menu {
    id: root

    // The height the entries take, also before the menu first shows and its list has laid them out.
    function entriesHeight(): real {
        let height = root.topPadding + root.bottomPadding;
        for (let i = 0; i < root.count; ++i) {
            const entry = root.itemAt(i);
            if (entry && entry.visible)
                height += entry.height;
        }
        return height;
    }

    // Opens at (x, y) in `anchor`, for a button its bottom-left corner: the menu hangs from there. Where the window
    // has no room to the right it ends at the anchor's right edge (at the point, for a point inside the anchor),
    // and where it has none below it opens above the anchor (above the point).
    function openAt(anchor: Item, x: real, y: real): void {
        const window = anchor.Window.window;
        if (!window) {
            root.popup(anchor, x, y);
            return;
        }
        const corner = anchor.mapToItem(null, 0, 0);
        const width = root.implicitWidth;
        const height = Math.max(root.implicitHeight, root.entriesHeight());
        let left = x;
        if (corner.x + x + width > window.width - root.rightMargin)
            left = (x > 0 ? x : anchor.width) - width;
        let top = y;
        if (corner.y + y + height > window.height - root.bottomMargin) {
            // A button's gap stays a gap; a point gets the menu's bottom.
            const above = (y >= anchor.height ? anchor.height - y : y) - height;
            if (corner.y + above >= root.topMargin)
                top = above;
        }
        root.popup(anchor, left, top);
    }

    // Right under `anchor`, a button or chip.
    function openUnder(anchor: Item): void {
        root.openAt(anchor, 0, anchor.height + 4);
    }

    margins: Style.s1
    padding: 4

    background: Item {
        implicitWidth: 200
        implicitHeight: 40

        // The shadow: rings a pixel apart, each adding the shadow colour, a little below the card, so it is darkest
        // at the card's edge and fades outward.
        Repeater {
            model: Style.shadowDepth

            // No id here: one would stop the background's deferred creation.
            Rectangle {
                required property int index

                readonly property int spread: index + 1
                // The surface; none once the menu is being torn down.
                readonly property Item surface: parent

                x: -spread
                y: -spread + Style.shadowY
                width: (surface ? surface.width : 0) + 2 * spread
                height: (surface ? surface.height : 0) + 2 * spread
                radius: Style.radiusCard + spread
                color: Style.shadow
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: Style.radiusCard
            color: Style.card
            border.width: 1
            border.color: Style.border
        }
    }
}
