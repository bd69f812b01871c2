import QtQml
import QtQuick

// The two faces of a card that shows as a grid tile or a list row: only the face shown is made (a page of
// cards took twice the time making both for each), made again when the card switches.
QtObject {
    id: root

    required property Item host
    property bool gridMode: true
    property Component grid
    property Component row
    property Item shown: null

    function show(): void {
        if (root.shown) {
            root.shown.visible = false;
            root.shown.destroy();
        }
        root.shown = (root.gridMode ? root.grid : root.row).createObject(root.host);
    }

    // A mode given at creation arrives before completion, which makes the one face.
    onGridModeChanged: {
        if (root.shown)
            root.show();
    }
    Component.onCompleted: root.show()
}
