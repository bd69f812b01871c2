import QtQuick
import QtQuick.Layouts

// A choice chip of the expense sheet (a category, a payer): a rounded pill, tinted while selected, offered to
// assistive technology as a radio button. A press or Return, Enter or Space while focused activates it.
Rectangle {
    id: root

    property string text
    property bool selected: false
    property string accessibleName: root.text
    property color idleTextColor: Style.textPrimary
    // Room beside the content, split between both ends.
    property int horizontalRoom: 16
    property bool showAvatar: false
    property string avatarInitials
    property color avatarTint: Style.primary

    signal activated()

    implicitWidth: content.implicitWidth + root.horizontalRoom
    implicitHeight: 34
    radius: root.height / 2
    color: root.selected ? Style.primarySoft : Style.chip
    border.width: root.selected ? 1 : 0
    border.color: Style.primary
    activeFocusOnTab: true

    Accessible.role: Accessible.RadioButton
    Accessible.name: root.accessibleName
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.focusable: true
    Accessible.onPressAction: root.activated()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.activated();
    }

    RowLayout {
        id: content

        anchors.centerIn: parent
        spacing: 6

        Avatar {
            visible: root.showAvatar
            size: 22
            initials: root.avatarInitials
            tint: root.avatarTint
        }

        Text {
            objectName: "chipText"
            textFormat: Text.PlainText
            text: root.text
            color: root.selected ? Style.primaryText : root.idleTextColor
            font.pixelSize: Style.fs(13)
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }

    FocusRing {}
}
