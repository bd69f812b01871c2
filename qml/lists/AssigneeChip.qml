import QtQuick
import QtQuick.Layouts

// One choice of "who is it for" in the task dialogs: "Nobody" for -1, else the person's avatar and name. It
// only reports the choice; the dialog keeps the chosen id.
Rectangle {
    id: root

    required property int memberId
    property var members: null
    property bool selected: false
    readonly property bool hasPerson: root.memberId >= 0 && root.members !== null && root.members !== undefined
    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    readonly property string label: root.memberId < 0 ? qsTr("Nobody")
                                                      : root.hasPerson && root.membersRevision >= 0
                                                        ? root.members.nameOf(root.memberId) : ""

    signal chosen(int memberId)

    objectName: "assigneeChip_" + root.memberId
    implicitHeight: 32
    implicitWidth: content.implicitWidth + 18
    radius: 16
    color: root.selected ? Style.primarySoft : Style.chip
    border.width: root.selected ? 1 : 0
    border.color: Style.primary
    activeFocusOnTab: true

    Accessible.role: Accessible.RadioButton
    Accessible.name: root.label
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.focusable: true
    Accessible.onPressAction: root.chosen(root.memberId)

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.chosen(root.memberId);
    }

    RowLayout {
        id: content

        anchors.centerIn: parent
        spacing: 6

        Avatar {
            visible: root.memberId >= 0
            size: 20
            initials: root.hasPerson && root.membersRevision >= 0 ? root.members.initialsOf(root.memberId) : ""
            tint: root.hasPerson && root.membersRevision >= 0 ? root.members.colorOf(root.memberId) : Style.primary
        }

        Text {
            textFormat: Text.PlainText
            text: root.label
            color: root.selected ? Style.primaryText : Style.textPrimary
            font.pixelSize: Style.fs(12)
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.chosen(root.memberId)
    }

    FocusRing {}
}
