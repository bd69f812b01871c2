import QtQuick
import Quillhaven

// One colour to choose, a circle ringed while chosen: the accent swatches and the person editor's palette.
Rectangle {
    id: root

    required property string colorText
    property bool selected: false
    property string accessibleName: root.colorText

    signal chosen(string colorText)

    function choose(): void {
        root.chosen(root.colorText);
    }

    implicitWidth: 28
    implicitHeight: 28
    radius: 14
    color: root.colorText
    border.width: root.selected ? 3 : 0
    border.color: Style.textPrimary
    activeFocusOnTab: true

    Accessible.role: Accessible.RadioButton
    Accessible.name: root.accessibleName
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.focusable: true
    Accessible.onPressAction: root.choose()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.choose();
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.choose()
    }

    FocusRing { inset: -3 }
}
