import QtQuick

// The keyboard focus ring of its parent: shown only while the user navigates with the keyboard, never after a
// click or a touch.
Rectangle {
    id: root

    property Item target: root.parent
    // Margin to the parent on every side; negative values draw the ring outside it.
    property real inset: -3

    objectName: "focusRing"
    anchors.fill: root.parent
    anchors.margins: root.inset
    radius: {
        const parentRadius = root.parent ? root.parent["radius"] : undefined;
        return (typeof parentRadius === "number" ? parentRadius : 6) - root.inset;
    }
    color: "transparent"
    border.width: Style.focusRingWidth
    border.color: Style.focusRing
    z: 1000
    // The target is read once: while items are torn down it can turn null between two reads.
    visible: {
        const item = root.target;
        return item !== null && item !== undefined && item.activeFocus && Style.keyboardNav;
    }
}
