pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// One entry of a budget list: category tile, title, who paid and how it is split, the repeat line, the amount
// and a "⋯" menu. A host that shows many rows hands them one shared `menu`; a row without one makes its own on
// first use. Opening, editing and deleting are requests; the menu marks paid and stops repeating itself.
Item {
    id: root

    required property int index
    required property var model
    property bool showPayments: false
    property var entries: null
    property var members: null
    // True where the host opens one BudgetEntryRowMenu for all its rows (menuRequested); else the row makes its own.
    property bool sharedMenu: false
    property BudgetEntryRowMenu ownMenu: null

    // The role values. A view that resets (settlements cleared) deletes the row's data before the row, and the
    // held object then reads as null: every reading below goes through `?.`.
    readonly property var entry: root.model ?? ({})
    readonly property bool shown: root.entry?.settlement === root.showPayments
    // Renames of people reach the payer piece: the member model counts its edits.
    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    readonly property string payerName: root.members && root.entry?.payerId >= 0 && root.membersRevision >= 0
                                        ? root.members.nameOf(root.entry?.payerId) : ""
    readonly property string detailText: {
        const pieces = [];
        const paid = root.entry?.paidText ? String(root.entry?.paidText) : "";
        if (root.payerName !== "")
            pieces.push(root.esc(paid !== "" ? qsTr("Paid by %1 \u00B7 %2").arg(root.payerName).arg(paid)
                                             : qsTr("Paid by %1").arg(root.payerName)));
        else
            pieces.push(root.esc(qsTr("No payer")));
        const count = root.entry?.splitCount;
        if (count === 1)
            pieces.push(root.esc(qsTr("not split")));
        else if (count > 1)
            pieces.push(root.esc(root.entry?.splitMode === "percent" ? qsTr("split by %")
                               : root.entry?.splitMode === "shares" ? qsTr("split by shares")
                               : root.entry?.splitMode === "price" ? qsTr("split by price")
                               : qsTr("split %n ways", "", count)));
        if (!root.entry?.settlement) {
            if (root.entry?.done)
                pieces.push(root.esc(qsTr("settled")));
            else if (root.entry?.hasDate && root.entry?.isOverdue)
                pieces.push("<font color=\"" + Style.negative + "\">"
                            + root.esc(qsTr("overdue \u00B7 %1").arg(root.entry?.dateText)) + "</font>");
            else if (root.entry?.hasDate)
                pieces.push(root.esc(qsTr("due %1").arg(root.entry?.dateText)));
        }
        return pieces.join(" \u00B7 ");
    }

    signal viewRequested()
    signal editRequested()
    signal deleteRequested()
    signal menuRequested(Item anchor)

    // Our own strings go into styled text; whatever a person typed is escaped first.
    function esc(text): string {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }

    function openMenu(): void {
        if (root.sharedMenu) {
            root.menuRequested(more);
            return;
        }
        if (!root.ownMenu) {
            root.ownMenu = ownMenuComponent.createObject(root);
            root.ownMenu.editRequested.connect(() => root.editRequested());
            root.ownMenu.deleteRequested.connect(() => root.deleteRequested());
        }
        root.ownMenu.openFor(more, root.entries, root.model);
    }

    objectName: "entryRow_" + root.index + (root.showPayments ? "_payment" : "")
    visible: root.shown
    implicitHeight: root.shown ? Math.max(64, textCol.implicitHeight + 22) : 0
    activeFocusOnTab: root.shown

    Accessible.role: Accessible.Button
    Accessible.name: root.entry?.title ?? ""
    Accessible.description: qsTr("Show details")
    Accessible.focusable: true
    Accessible.onPressAction: root.viewRequested()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.viewRequested();
    }

    MouseArea {
        objectName: "entryRowMouse"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.viewRequested()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 10

        Rectangle {
            objectName: "entryTile"
            visible: !Style.isMobile
            implicitWidth: 36
            implicitHeight: 36
            radius: 10
            color: root.entry?.settlement ? Style.positiveSoft : Style.primarySoft

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: root.entry?.settlement ? "\u2705" : Style.categoryIcon(root.entry?.category ?? "")
                font.pixelSize: Style.fs(17)
            }
        }

        ColumnLayout {
            id: textCol

            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 2

            Text {
                objectName: "entryTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.entry?.title ?? ""
                elide: Text.ElideRight
                maximumLineCount: 1
                color: root.entry?.done && !root.entry?.settlement ? Style.textSecondary : Style.textPrimary
                font.pixelSize: Style.fs(14)
                font.weight: Font.Medium
            }

            Text {
                objectName: "entryDetail"
                Layout.fillWidth: true
                textFormat: Text.StyledText
                text: root.detailText
                elide: Text.ElideRight
                wrapMode: Style.isMobile ? Text.WordWrap : Text.NoWrap
                maximumLineCount: Style.isMobile ? 2 : 1
                color: Style.textSecondary
                font.pixelSize: Style.fs(11)
            }

            RowLayout {
                objectName: "entryRepeat"
                Layout.fillWidth: true
                visible: root.entry?.isRecurring === true
                spacing: 4

                VectorIcon {
                    name: "repeat"
                    size: 12
                    color: Style.primaryText
                }

                Text {
                    objectName: "entryRepeatText"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.entry?.repeatEvery > 1
                          ? qsTr("Next: %1 \u00B7 %2").arg(root.entry?.nextText)
                                                      .arg(Style.everyText(root.entry?.repeat ?? "", root.entry?.repeatEvery ?? 1))
                          : qsTr("Next: %1").arg(root.entry?.nextText)
                    elide: Text.ElideRight
                    color: Style.primaryText
                    font.pixelSize: Style.fs(11)
                }
            }
        }

        ColumnLayout {
            spacing: 1

            Text {
                objectName: "entryAmount"
                Layout.alignment: Qt.AlignRight
                textFormat: Text.PlainText
                text: Money.formatIn(root.entry?.amount ?? 0, root.entry?.currency ?? "")
                color: Style.textPrimary
                font.pixelSize: Style.fs(14)
                font.weight: Font.DemiBold
            }

            Text {
                objectName: "entryEach"
                Layout.alignment: Qt.AlignRight
                visible: root.entry?.splitCount > 1 && root.entry?.splitMode === "equal"
                textFormat: Text.PlainText
                text: qsTr("%1 each").arg(SplitMath.equalShareText(root.entry?.amount ?? 0, root.entry?.splitCount ?? 0,
                                                                    root.entry?.currency ?? ""))
                color: Style.textMuted
                font.pixelSize: Style.fs(10)
            }
        }

        IconChip {
            id: more

            objectName: "entryMore"
            label: "\u22EF"
            onClicked: root.openMenu()
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        visible: root.shown
        color: Style.border
    }

    Component {
        id: ownMenuComponent

        BudgetEntryRowMenu {}
    }

    FocusRing {}
}
