import QtQuick
import QtQuick.Layouts

// A choice chip of the expense forms (a category, a payer, a split member): a rounded pill, tinted while
// selected, offered to assistive technology as a radio button or, for a set of choices, a check box. A press or
// Return, Enter or Space while focused activates it.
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
    property int avatarSize: 22
    property int fontSize: Style.fs(13)
    // A check mark after the text while selected, for chips of which several can be chosen.
    property bool showCheck: false
    property int accessibleRole: Accessible.RadioButton

    signal activated()

    implicitWidth: content.implicitWidth + root.horizontalRoom
    implicitHeight: 34
    radius: root.height / 2
    color: root.selected ? Style.primarySoft : Style.chip
    border.width: root.selected ? 1 : 0
    border.color: Style.primary
    activeFocusOnTab: true

    Accessible.role: root.accessibleRole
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
            size: root.avatarSize
            initials: root.avatarInitials
            tint: root.avatarTint
        }

        Text {
            objectName: "chipText"
            textFormat: Text.PlainText
            text: root.text
            color: root.selected ? Style.primaryText : root.idleTextColor
            font.pixelSize: root.fontSize
        }

        VectorIcon {
            visible: root.showCheck && root.selected
            name: "check"
            size: 13
            lineWidth: 2.8
            color: Style.primaryText
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }

    FocusRing {}
}
