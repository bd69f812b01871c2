pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// One line of a space's ledger: an expense or a recorded payment, who paid and when, the amount in its own
// currency and the user's share in the space's. Editing and deleting leave it as signals with the row's index.
Item {
    id: root

    required property int index
    required property var model
    property var members
    property bool showAll: false
    property string baseCurrency
    // Made the first time it is asked for: most rows never open their menu.
    property Menu menu: null

    readonly property bool payment: root.model.isSettlement === true
    readonly property var payers: {
        const ids = root.model.payerIds;
        return ids && ids.length > 0 ? ids : [root.model.payerId];
    }
    readonly property string payerText: {
        const first = root.members ? root.members.nameOf(root.payers[0]) : "";
        return root.payers.length > 1 ? qsTr("%1 + %2").arg(first).arg(root.payers.length - 1) : first;
    }
    readonly property real delta: root.model.userDelta

    signal editRequested(int row)
    signal deleteRequested(int row)

    function openMenu(): void {
        if (!root.menu)
            root.menu = menuComponent.createObject(moreChip);
        root.menu.popup(moreChip, 0, moreChip.height);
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

    // The figures rely on the default fonts' tabular digits; Style.tnum cannot be assigned on this Qt.
    RowLayout {
        anchors.fill: parent
        spacing: 12

        Rectangle {
            objectName: "expenseTile"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 10
            color: root.payment ? Style.positiveSoft : Style.primarySoft

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: Style.categoryIcon(root.model.category)
                font.pixelSize: Style.fs(17)
                Accessible.ignored: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "expenseTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.model.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Style.textPrimary
                font.pixelSize: Style.fs(14)
                font.weight: Font.Medium
            }

            Text {
                objectName: "expensePayer"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("Paid by %1 \u00B7 %2").arg(root.payerText).arg(root.model.dateText)
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
            }
        }

        ColumnLayout {
            spacing: 2

            Text {
                objectName: "expenseAmount"
                Layout.alignment: Qt.AlignRight
                textFormat: Text.PlainText
                text: Money.formatIn(root.model.amount, root.model.currency)
                color: Style.textPrimary
                font.pixelSize: Style.fs(14)
                font.weight: Font.DemiBold
            }

            Text {
                objectName: "expenseShare"
                Layout.alignment: Qt.AlignRight
                textFormat: Text.PlainText
                text: qsTr("Your share %1").arg(Money.formatIn(root.model.userShare, root.baseCurrency))
                color: root.delta > 0 ? Style.positive : root.delta < 0 ? Style.negative : Style.textMuted
                font.pixelSize: Style.fs(12)
            }
        }

        IconChip {
            id: moreChip

            objectName: "expenseMenuButton"
            label: "\u22EF"
            onClicked: root.openMenu()
        }
    }

    Component {
        id: menuComponent

        Menu {
            objectName: "expenseMenu"

            MenuItem {
                id: editEntry

                objectName: "expenseMenuEdit"
                // A menu would keep a merely invisible entry's room and let the arrow keys reach it.
                visible: !root.payment
                enabled: !root.payment
                height: root.payment ? 0 : editEntry.implicitHeight
                text: "\u270F\uFE0F  " + qsTr("Edit expense")
                onTriggered: root.editRequested(root.index)
            }

            MenuItem {
                objectName: "expenseMenuDelete"
                text: "\u{1F5D1}\uFE0F  " + (root.payment ? qsTr("Delete payment") : qsTr("Delete expense"))
                onTriggered: root.deleteRequested(root.index)
            }
        }
    }
}
