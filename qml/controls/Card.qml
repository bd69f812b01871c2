import QtQuick
import QtQuick.Layouts

// The rounded container of block cards, panels and settings groups: its children stack in one column.
Rectangle {
    id: root

    default property alias content: column.data
    property int padding: Style.s2
    // Highlights the border in the accent (the note block while its note is edited); not the keyboard ring.
    property bool focusRing: false

    implicitHeight: column.implicitHeight + 2 * root.padding
    color: Style.card
    radius: Style.radiusCard
    border.width: 1
    border.color: root.focusRing ? Style.primary : Style.border

    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    ColumnLayout {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Style.s2
    }
}
