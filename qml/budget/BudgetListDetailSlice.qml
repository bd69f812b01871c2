pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// A horizontal slice of a card of a budget list's detail, as wide as the content column: the top slice has the
// card's upper corners, the bottom one its lower corners, the others its two sides.
Item {
    id: slice

    property var body: null

    property bool roundTop: false
    property bool roundBottom: false

    x: (slice.body.width - slice.body.detail.contentW) / 2
    width: slice.body.detail.contentW
    clip: slice.roundTop || slice.roundBottom

    Rectangle {
        visible: slice.roundTop || slice.roundBottom
        y: slice.roundTop ? 0 : -2 * Style.radiusCard
        width: slice.width
        height: slice.height + (slice.roundTop && slice.roundBottom ? 0 : 2 * Style.radiusCard)
        radius: Style.radiusCard
        color: Style.card
        border.width: 1
        border.color: Style.border
    }

    Rectangle {
        visible: !slice.roundTop && !slice.roundBottom
        anchors.fill: parent
        color: Style.card
        border.width: 0

        Rectangle {
            width: 1
            height: parent.height
            color: Style.border
        }

        Rectangle {
            x: parent.width - 1
            width: 1
            height: parent.height
            color: Style.border
        }
    }
}
