import QtQuick
import Quillhaven

// The open space's feed of block cards, as tall as its grid, with the drop gap behind the card being dragged.
Item {
    id: root

    required property var detail
    readonly property real gridHeight: 0

    // Whether every row has built its card.
    function cardsLoaded(): bool {
        return true;
    }

    objectName: "blockArea"
    height: root.gridHeight
}
