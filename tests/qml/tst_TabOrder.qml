import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 300
    height: 200

    // A view that keeps no row beyond its height, and a last stop after its rows, as the budget overview's people
    // card follows its cards.
    Component {
        id: viewComponent

        ListView {
            id: view

            property alias after: after

            width: 300
            height: 190
            cacheBuffer: 0
            model: 20

            delegate: Rectangle {
                required property int index

                objectName: "row_" + index
                width: ListView.view.width
                height: 40
                activeFocusOnTab: true
                TabOrder.index: index
            }

            Rectangle {
                id: after

                objectName: "after"
                parent: view.contentItem
                y: view.contentHeight
                width: 10
                height: 10
                activeFocusOnTab: true
                TabOrder.index: view.count
            }
        }
    }

    TestCase {
        name: "TabOrder"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        // The names of the Tab stops inside the view's content, in the order Tab visits them.
        function chain(view) {
            const names = [];
            let item = view.contentItem.nextItemInFocusChain(true);
            while (item && item.parent === view.contentItem && names.indexOf(item.objectName) < 0) {
                names.push(item.objectName);
                item = item.nextItemInFocusChain(true);
            }
            return names;
        }

        function test_rowsMadeAgainKeepTheirPlace() {
            const view = createTemporaryObject(viewComponent, root);
            waitForRendering(view);
            compare(chain(view), ["row_0", "row_1", "row_2", "row_3", "row_4", "after"]);
            view.positionViewAtEnd();
            waitForRendering(view);
            view.positionViewAtBeginning();
            waitForRendering(view);
            // The rows on screen now were all made again after the view's other children.
            compare(chain(view), ["row_0", "row_1", "row_2", "row_3", "row_4", "after"]);
        }
    }
}
