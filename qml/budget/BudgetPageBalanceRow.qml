import QtQuick
import QtQuick.Layouts
import Quillhaven

// One balance as a button row: a person in the card "Balances across budgets" (with an avatar and the number of
// budgets), or a budget in one person's breakdown (framed). A click, Return, Enter or Space raises `clicked`.
Rectangle {
    id: root

    property string title
    property string subtitle
    property string balance
    property color balanceColor: Style.textSecondary
    // With an avatar: a person's row of the card; without: a framed row of the breakdown.
    property bool withAvatar: false
    property string initials
    property color tint: Style.primary
    property bool topLine: false

    signal clicked()

    implicitHeight: root.withAvatar ? 52 : 48
    radius: 10
    color: rowMouse.containsMouse ? Style.hover : root.withAvatar ? "transparent" : Style.cardAlt
    border.width: root.withAvatar ? 0 : 1
    border.color: Style.border
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    // With the balance, as the row shows it: a person or budget has a row per currency.
    Accessible.name: root.balance !== "" ? qsTr("%1, %2").arg(root.title).arg(root.balance) : root.title
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.clicked();
    }

    Rectangle {
        visible: root.topLine
        width: parent.width
        height: 1
        color: Style.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.withAvatar ? 8 : 12
        anchors.rightMargin: root.withAvatar ? 8 : 10
        spacing: 10

        Avatar {
            visible: root.withAvatar
            size: 30
            initials: root.initials
            tint: root.tint
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Text {
                objectName: "balanceRowTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.title
                elide: Text.ElideRight
                color: Style.textPrimary
                font.pixelSize: Style.fs(root.withAvatar ? 14 : 13)
                font.weight: Font.Medium
            }

            Text {
                objectName: "balanceRowSubtitle"
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                textFormat: Text.PlainText
                text: root.subtitle
                elide: Text.ElideRight
                color: Style.textSecondary
                font.pixelSize: Style.fs(11)
            }
        }

        Text {
            objectName: "balanceRowAmount"
            textFormat: Text.PlainText
            text: root.balance
            color: root.balanceColor
            font.pixelSize: Style.fs(13)
            font.weight: Font.DemiBold
        }

        VectorIcon {
            name: "forward"
            size: 16
            color: Style.textMuted
        }
    }

    MouseArea {
        id: rowMouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    FocusRing {}
}
