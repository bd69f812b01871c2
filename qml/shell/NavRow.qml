import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// One entry of the sidebar: glyph, label, trailing items and a count badge; in the collapsed rail the glyph
// alone, with the badge as a dot and the label in a tooltip.
Rectangle {
    id: root

    property string icon
    property string text
    property string badge
    property bool selected: false
    property bool compact: false
    default property alias trailing: trailingRow.data

    readonly property bool hovered: mouse.containsMouse

    signal clicked()

    Layout.fillWidth: true
    implicitHeight: Math.max(root.compact ? 40 : 36, Style.fs(14) + 18)
    radius: Style.radiusControl
    color: root.selected ? Style.primarySoft : root.hovered ? Style.hover : "transparent"
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.description: root.badge !== "" ? qsTr("%1 waiting").arg(root.badge) : ""
    Accessible.selected: root.selected
    Accessible.focusable: true
    // A disabled row (the workspace under the app lock) ignores assistive presses too.
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked();
    }

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.clicked();
    }

    RowLayout {
        objectName: "navRowExpanded"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10
        visible: !root.compact

        // A fixed box, so labels line up whatever the glyph's width. The icons are colour emoji, shown as their
        // pictures: as text every row decoded the emoji's bitmap again on each layout.
        Item {
            Layout.preferredWidth: Style.fs(20)
            Layout.preferredHeight: expandedIcon.height

            EmojiGlyph {
                id: expandedIcon

                anchors.centerIn: parent
                glyph: root.icon
                pixelSize: Style.fs(15)
            }
        }

        Text {
            objectName: "navRowLabel"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.text
            elide: Text.ElideRight
            color: root.selected ? Style.primaryText : Style.textPrimary
            font.pixelSize: Style.fs(14)
            font.weight: root.selected ? Font.DemiBold : Font.Normal
        }

        Row {
            id: trailingRow

            spacing: -3
        }

        Pill {
            objectName: "navRowBadge"
            visible: root.badge !== ""
            text: root.badge
        }
    }

    EmojiGlyph {
        anchors.centerIn: parent
        visible: root.compact
        glyph: root.compact ? root.icon : ""
        pixelSize: Style.fs(17)
    }

    Rectangle {
        objectName: "navRowDot"
        visible: root.compact && root.badge !== ""
        width: 8
        height: 8
        radius: 4
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 6
        anchors.rightMargin: 6
        color: Style.primary
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    // Space names are user data: the tip shows them as plain text.
    ToolTip {
        id: tip

        objectName: "navRowTooltip"
        visible: root.compact && root.hovered
        delay: 300
        text: root.badge !== "" ? qsTr("%1 (%2)").arg(root.text).arg(root.badge) : root.text
        contentItem: Text {
            textFormat: Text.PlainText
            text: tip.text
            color: Style.card
            font.pixelSize: Style.fs(12)
        }
        background: Rectangle {
            color: Style.textPrimary
            radius: 6
        }
    }

    FocusRing { inset: -2 }
}
