pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The card of a budget list linked into a space: its title and counts, the total and what falls due soon, and
// its four newest entries; everything else happens on the Budget page. A list that has gone leaves a notice.
Card {
    id: root

    // The list's BudgetEntryModel; null while the list is archived, deleted or was never there.
    property var entries: null
    property int budgetId: -1
    property string blockTitle: qsTr("Budget")
    property bool showMenu: true

    readonly property bool linked: !!root.entries
    readonly property int openCount: root.linked ? root.entries.expenseCount - root.entries.doneCount : 0
    readonly property string currency: root.linked ? root.entries.baseCurrency : ""
    readonly property int entryCount: root.linked ? root.entries.count : 0
    readonly property string entriesText: root.entryCount === 1 ? qsTr("1 entry")
                                                                : qsTr("%n entries", "", root.entryCount)

    signal removeRequested()
    signal editRequested()

    BlockHeader {
        Layout.fillWidth: true
        icon: "\u{1F4B0}"
        // revision changes with every change of the list, so the derived title follows its entries.
        title: root.linked && AppManager.budget.revision >= 0 ? AppManager.budget.displayTitleFor(root.entries)
                                                              : root.blockTitle
        subtitle: root.linked ? qsTr("%1 \u00B7 %2").arg(root.entriesText).arg(qsTr("%n open", "", root.openCount)) : ""
        showMenu: root.showMenu
        showEdit: root.linked
        removeText: qsTr("Unlink from space")
        onEditRequested: root.editRequested()
        onRemoveRequested: root.removeRequested()

        AppButton {
            objectName: "openBudgetButton"
            visible: root.linked
            compact: true
            primary: false
            text: qsTr("Open budget")
            onClicked: Dialogs.openItem("budget", root.budgetId)
        }
    }

    Text {
        objectName: "budgetNotice"
        Layout.fillWidth: true
        visible: !root.linked
        textFormat: Text.PlainText
        text: qsTr("This budget is archived or was deleted. Restore it from Settings \u2192 Archive.")
        wrapMode: Text.WordWrap
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }

    RowLayout {
        Layout.fillWidth: true
        visible: root.linked
        spacing: 12

        StatTile {
            objectName: "budgetTotalTile"
            Layout.fillHeight: true
            label: qsTr("Total")
            value: root.linked ? Money.formatIn(root.entries.totalAmount, root.currency) : ""
            hint: root.linked ? qsTr("%1 paid").arg(Money.formatIn(root.entries.doneAmount, root.currency)) : ""
        }

        StatTile {
            objectName: "budgetDueTile"
            Layout.fillHeight: true
            label: qsTr("Due soon")
            value: root.linked ? String(root.entries.dueSoonCount) : ""
            hint: root.linked && root.entries.dueSoonCount > 0
                  ? Money.formatIn(root.entries.dueSoonAmount, root.currency) : qsTr("nothing due")
        }
    }

    // A window of the four newest rows: only those are ever made.
    ColumnLayout {
        Layout.fillWidth: true
        visible: root.linked && newestRows.count > 0
        spacing: 0

        RowWindowModel {
            id: newestRows

            source: root.entries
            limit: 4
        }

        Repeater {
            model: newestRows

            delegate: RowLayout {
                id: entryRow

                required property string title
                required property string paidText
                required property var amount
                required property string currency
                required property bool done

                Layout.fillWidth: true
                Layout.preferredHeight: 34
                spacing: 8

                Text {
                    objectName: "budgetEntryTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: entryRow.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: entryRow.done ? Style.textSecondary : Style.textPrimary
                    font.strikeout: entryRow.done
                    font.pixelSize: Style.fs(13)
                }

                Text {
                    textFormat: Text.PlainText
                    text: entryRow.paidText
                    visible: entryRow.paidText !== ""
                    color: Style.textMuted
                    font.pixelSize: Style.fs(12)
                }

                // Tabular digits come from the default font; Style.tnum cannot be assigned on this Qt.
                Text {
                    objectName: "budgetEntryAmount"
                    textFormat: Text.PlainText
                    text: Money.formatIn(entryRow.amount, entryRow.currency)
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                    font.weight: Font.Medium
                }
            }
        }
    }
}
