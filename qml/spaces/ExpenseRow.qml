pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// One line of a space's ledger: an expense or a recorded payment, who paid and when, the amount in its own
// currency and the user's share in the space's. Editing and deleting leave it as signals with the row's index.
// A ledger shown in full makes hundreds of these at once, so the row is placed by anchors rather than layouts and
// its ⋯ button is three dots of its own rather than an IconChip (whose vector icon, hint and glyph names cost
// more than the rest of the row together).
Item {
    id: root

    required property int index
    // The line's roles, as values: typed, the row's bindings are compiled ahead. Amounts are in cents.
    required property string title
    required property string category
    required property int payerId
    required property var payerIds
    required property string dateText
    required property real amount
    required property string currency
    required property real userShare
    required property real userDelta
    required property bool isSettlement
    property var members
    property bool showAll: false
    property string baseCurrency
    // Made the first time it is asked for: most rows never open their menu.
    property AppMenu menu: null

    readonly property var payers: {
        const ids = root.payerIds;
        return ids && ids.length > 0 ? ids : [root.payerId];
    }
    readonly property string payerText: {
        const first = root.members ? root.members.nameOf(root.payers[0]) : "";
        return root.payers.length > 1 ? qsTr("%1 + %2").arg(first).arg(root.payers.length - 1) : first;
    }

    signal editRequested(int row)
    signal deleteRequested(int row)

    // Drawn as the chips' vector "more" glyph is at their size.
    component Dot: Rectangle {
        width: 2.8
        height: 2.8
        radius: 1.4
        color: Style.textSecondary
    }

    function openMenu(): void {
        if (!root.menu)
            root.menu = menuComponent.createObject(moreButton);
        root.menu.openUnder(moreButton);
    }

    visible: root.index < 6 || root.showAll
    implicitHeight: root.visible ? 58 : 0
    height: root.implicitHeight

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Style.border
    }

    Rectangle {
        id: tile

        objectName: "expenseTile"
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 10
        color: root.isSettlement ? Style.positiveSoft : Style.primarySoft

        EmojiGlyph {
            anchors.centerIn: parent
            glyph: Style.categoryIcon(root.category)
            pixelSize: Style.fs(17)
        }
    }

    Text {
        objectName: "expenseTitle"
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: figures.left
        anchors.rightMargin: 12
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: 1
        textFormat: Text.PlainText
        text: root.title
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Style.textPrimary
        font.pixelSize: Style.fs(14)
        font.weight: Font.Medium
    }

    Text {
        objectName: "expensePayer"
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: figures.left
        anchors.rightMargin: 12
        anchors.top: parent.verticalCenter
        anchors.topMargin: 1
        textFormat: Text.PlainText
        text: root.payers.length === 1 && root.members && root.payers[0] === root.members.currentUserId
              ? qsTr("Paid by you \u00B7 %1").arg(root.dateText)
              : qsTr("Paid by %1 \u00B7 %2").arg(root.payerText).arg(root.dateText)
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }

    // The figures rely on the default fonts' tabular digits; Style.tnum cannot be assigned on this Qt.
    Item {
        id: figures

        anchors.right: moreButton.left
        anchors.rightMargin: 12
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.max(amountText.implicitWidth, shareText.implicitWidth)

        Text {
            id: amountText

            objectName: "expenseAmount"
            anchors.right: parent.right
            anchors.bottom: parent.verticalCenter
            anchors.bottomMargin: 1
            textFormat: Text.PlainText
            text: Money.formatIn(root.amount, root.currency)
            color: Style.textPrimary
            font.pixelSize: Style.fs(14)
            font.weight: Font.DemiBold
        }

        Text {
            id: shareText

            objectName: "expenseShare"
            anchors.right: parent.right
            anchors.top: parent.verticalCenter
            anchors.topMargin: 1
            textFormat: Text.PlainText
            text: qsTr("Your share %1").arg(Money.formatIn(root.userShare, root.baseCurrency))
            color: root.userDelta > 0 ? Style.positive : root.userDelta < 0 ? Style.negative : Style.textMuted
            font.pixelSize: Style.fs(12)
        }
    }

    // The ⋯ button: as an IconChip looks and answers (click, Return, Enter, Space, the press action).
    Rectangle {
        id: moreButton

        objectName: "expenseMenuButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        radius: 8
        color: moreMouse.containsMouse ? Style.hover : "transparent"
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: qsTranslate("IconChip", "More options for %1").arg(root.title)
        Accessible.focusable: true
        Accessible.onPressAction: root.openMenu()

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                root.openMenu();
        }

        Row {
            anchors.centerIn: parent
            spacing: 1.8

            Dot {}
            Dot {}
            Dot {}
        }

        MouseArea {
            id: moreMouse

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.openMenu()
        }

        FocusRing {}
    }

    Component {
        id: menuComponent

        AppMenu {
            objectName: "expenseMenu"

            AppMenuEntry {
                id: editEntry

                objectName: "expenseMenuEdit"
                // A menu would keep a merely invisible entry's room and let the arrow keys reach it.
                visible: !root.isSettlement
                enabled: !root.isSettlement
                height: root.isSettlement ? 0 : editEntry.implicitHeight
                text: "\u270F\uFE0F  " + qsTr("Edit expense")
                onTriggered: root.editRequested(root.index)
            }

            AppMenuEntry {
                objectName: "expenseMenuDelete"
                text: "\u{1F5D1}\uFE0F  " + (root.isSettlement ? qsTr("Delete payment") : qsTr("Delete expense"))
                onTriggered: root.deleteRequested(root.index)
            }
        }
    }
}
