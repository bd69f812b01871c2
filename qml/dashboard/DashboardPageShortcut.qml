import QtQuick
import Quillhaven

// A dashboard row or tile that opens something: pointer, Return, Enter, Space and the screen reader's press
// all activate it; it takes focus with Tab and shows the focus ring during keyboard navigation.
Rectangle {
    id: root

    property string accessibleName
    readonly property bool hovered: mouse.containsMouse

    signal activated()

    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: root.activated()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.activated();
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }

    FocusRing {}
}
