import QtQuick
import QtTest
import Quillhaven

// The grid over a ListModel of card heights: slots, the reorder preview, the drop position and the coalesced
// layout.
Item {
    id: root

    width: 1000
    height: 800

    Component {
        id: gridComponent

        BlockGrid {
            width: 1000
            spacing: 16
            model: ListModel {}
            delegate: Item {
                required property int cardHeight

                implicitHeight: cardHeight
            }
        }
    }

    SignalSpy {
        id: queuedSpy

        signalName: "relayoutQueuedChanged"
    }

    TestCase {
        id: test

        name: "BlockGrid"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            queuedSpy.clear();
        }

        function makeGrid(props, heights: var) {
            const grid = createTemporaryObject(gridComponent, root, props);
            verify(grid);
            for (const height of heights)
                grid.model.append({ cardHeight: height });
            tryCompare(grid, "relayoutQueued", false);
            return grid;
        }

        function positions(grid) {
            const found = [];
            for (let i = 0; i < grid.count; ++i)
                found.push([grid.itemAtIndex(i).x, grid.itemAtIndex(i).y]);
            return found;
        }

        function test_emptyGrid(): void {
            const grid = test.makeGrid({ columns: 2 }, []);
            compare(grid.contentHeight, 0);
            compare(grid.implicitHeight, 0);
            compare(grid.ghostRect, Qt.rect(0, 0, 0, 0));
            compare(grid.itemAtIndex(0), null);
        }

        function test_slots_data() {
            return [
                { tag: "two columns", columns: 2, heights: [100, 60, 80],
                  slots: [[0, 0], [508, 0], [0, 116]], height: 196, cellWidth: 492 },
                { tag: "one column", columns: 1, heights: [100, 60, 80],
                  slots: [[0, 0], [0, 116], [0, 192]], height: 272, cellWidth: 1000 }
            ];
        }

        function test_slots(data): void {
            const grid = test.makeGrid({ columns: data.columns }, data.heights);
            compare(grid.cellWidth, data.cellWidth);
            compare(test.positions(grid), data.slots);
            compare(grid.contentHeight, data.height);
            compare(grid.implicitHeight, data.height);
            const layout = grid.computeLayout(grid.orderWith(0), grid.rowItems());
            verify(layout.slots.every(slot => slot.width === data.cellWidth));
        }

        function test_orderWithTheDraggedRow_data() {
            return [
                { tag: "to the end", dragIndex: 0, target: 3, order: [1, 2, 3, 0] },
                { tag: "before the start", dragIndex: 0, target: -2, order: [0, 1, 2, 3] },
                { tag: "past the end", dragIndex: 2, target: 9, order: [0, 1, 3, 2] },
                { tag: "nothing dragged", dragIndex: -1, target: 3, order: [0, 1, 2, 3] }
            ];
        }

        function test_orderWithTheDraggedRow(data): void {
            const grid = test.makeGrid({ columns: 2 }, [100, 60, 80, 40]);
            grid.dragIndex = data.dragIndex;
            compare(grid.orderWith(data.target), data.order);
        }

        // The others stand as if the dragged card sat at the preview; the ghost is its slot, as tall as the card.
        function test_previewMovesTheOthersAndTheGhost(): void {
            const grid = test.makeGrid({ columns: 2 }, [100, 60, 80, 40]);
            grid.dragIndex = 0;
            grid.previewIndex = 0;
            grid.relayout();
            compare(grid.ghostRect, Qt.rect(0, 0, 492, 100));
            grid.previewIndex = 3;
            grid.relayout();
            compare(test.positions(grid).slice(1), [[0, 0], [508, 0], [0, 96]]);
            compare(grid.ghostRect, Qt.rect(508, 96, 492, 100));
            grid.dragIndex = -1;
            grid.previewIndex = -1;
            grid.relayout();
            compare(grid.ghostRect, Qt.rect(0, 0, 0, 0));
        }

        function test_dropIndexFor_data() {
            return [
                { tag: "inside the third slot", x: 200, y: 250, preview: 0, index: 2 },
                { tag: "in the gap: the lower of two equal", x: 200, y: 224, preview: 0, index: 1 },
                { tag: "below the last card", x: 200, y: 400, preview: 0, index: 2 },
                { tag: "inside its own gap", x: 200, y: 130, preview: 1, index: 1 },
                { tag: "a short card catches 40 px", x: 200, y: 39, preview: -1, index: 0 }
            ];
        }

        function test_dropIndexFor(data): void {
            const grid = test.makeGrid({ width: 400, columns: 1 }, [100, 100, 100]);
            compare(grid.dropIndexFor(data.x, data.y), -1);
            grid.dragIndex = 0;
            grid.previewIndex = data.preview;
            if (data.tag === "a short card catches 40 px")
                grid.itemAtIndex(0).cardHeight = 20;
            compare(grid.dropIndexFor(data.x, data.y), data.index);
        }

        function test_burstGivesOneLayout(): void {
            const grid = test.makeGrid({ columns: 2 }, [100, 60, 80]);
            queuedSpy.target = grid;
            for (let i = 0; i < 20; ++i)
                grid.itemAtIndex(i % 3).cardHeight = 50 + i;
            compare(grid.relayoutQueued, true);
            tryCompare(grid, "relayoutQueued", false);
            compare(queuedSpy.count, 2);
            // Heights 68, 69, 67 at the end: one layout saw them all.
            compare(grid.contentHeight, 69 + 16 + 67);
        }

        function test_modelMoveLaysOut(): void {
            const grid = test.makeGrid({ columns: 1 }, [100, 60, 80]);
            grid.model.move(0, 2, 1);
            tryCompare(grid, "relayoutQueued", false);
            compare(test.positions(grid), [[0, 0], [0, 76], [0, 172]]);
        }

        // The pending layout runs on the grid's own timer, which goes with it.
        function test_destroyedWithALayoutPending(): void {
            const grid = test.makeGrid({ columns: 2 }, [100, 60]);
            grid.itemAtIndex(0).cardHeight = 30;
            compare(grid.relayoutQueued, true);
            grid.destroy();
            wait(50);
        }

        function test_animatesOnlyAfterTheFirstLayout(): void {
            const grid = test.makeGrid({ columns: 2 }, [100]);
            compare(grid.animate, false);
            tryCompare(grid, "animate", true, 2000);
        }
    }
}
