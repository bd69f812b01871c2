pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The header of a budget list's detail: back, title and history and add; the members strip; the three money
// counters; the share note; balances, settle up, the Share menu and the simplify switch.
Item {
    id: root

    required property var detail
    // Made the first time Share is pressed.
    property AppMenu shareMenu: null
    readonly property string entriesText: root.detail.total === 1 ? qsTranslate("BudgetListDetail", "1 entry")
                                          : qsTranslate("BudgetListDetail", "%n entries", "", root.detail.total)

    function openShareMenu(): void {
        if (!root.shareMenu)
            root.shareMenu = shareMenuComponent.createObject(root);
        root.shareMenu.openUnder(shareButton);
    }

    objectName: "fixedHeader"
    implicitHeight: headerCol.implicitHeight + 8
    height: root.implicitHeight

    ColumnLayout {
        id: headerCol

        objectName: "headerCol"
        width: Math.min(root.detail.headerW, root.width)
        x: (root.width - headerCol.width) / 2
        y: 8
        spacing: Style.s2

        GridLayout {
            id: titleRow

            readonly property bool stacked: Style.isMobile
                                            && titleRow.width - backChip.implicitWidth - actions.implicitWidth
                                               - 2 * titleRow.columnSpacing < Math.min(titleText.implicitWidth, 120)

            Layout.fillWidth: true
            columns: titleRow.stacked ? 2 : 3
            columnSpacing: 12
            rowSpacing: 10

            IconChip {
                id: backChip

                objectName: "backChip"
                implicitWidth: 38
                implicitHeight: 38
                outlined: true
                label: "\u276E"
                labelSize: 14
                onClicked: root.detail.backRequested()
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 1

                Text {
                    id: titleText

                    objectName: "detailTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.detail.displayTitle
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.bold: true
                    font.pixelSize: Style.fs(Style.isMobile ? 19 : 22)
                }

                Text {
                    objectName: "detailCount"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.entriesText
                    elide: Text.ElideRight
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(12)
                }
            }

            // On a phone the buttons take a line of their own when beside them the title would keep less than a short
            // title's room (long button labels in some languages).
            RowLayout {
                id: actions

                Layout.columnSpan: titleRow.stacked ? 2 : 1
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                spacing: 12

                AppButton {
                    objectName: "historyButton"
                    primary: false
                    implicitHeight: 34
                    text: Style.isMobile ? qsTranslate("BudgetListDetail", "History")
                                         : qsTranslate("BudgetListDetail", "View history")
                    onClicked: root.detail.historyRequested()
                }

                AppButton {
                    objectName: "addButton"
                    implicitHeight: 34
                    text: Style.isMobile ? qsTranslate("BudgetListDetail", "+ Add")
                                         : qsTranslate("BudgetListDetail", "+ Add expense")
                    onClicked: root.detail.addEntryRequested()
                }
            }
        }

        Rectangle {
            objectName: "membersStrip"
            Layout.fillWidth: true
            Layout.preferredHeight: 58
            radius: Style.radiusCard
            color: Style.cardAlt
            border.width: 1
            border.color: Style.border

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 10
                spacing: 10

                MemberAvatarRow {
                    objectName: "detailAvatars"
                    visible: root.detail.memberIds.length > 0
                    ids: root.detail.memberIds
                    members: root.detail.members
                    size: 28
                    maxCount: Style.isMobile ? 3 : 6
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 0

                    Text {
                        textFormat: Text.PlainText
                        text: qsTranslate("BudgetListDetail", "MEMBERS")
                        color: Style.textMuted
                        font.pixelSize: Style.fs(9)
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.8
                    }

                    Text {
                        objectName: "memberNames"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: root.detail.memberIds.length > 0 ? root.detail.memberNames
                                                               : qsTranslate("BudgetListDetail", "No members added yet")
                        color: root.detail.memberIds.length > 0 ? Style.textPrimary : Style.textSecondary
                        font.pixelSize: Style.fs(12)
                    }
                }

                AppButton {
                    objectName: "membersButton"
                    primary: false
                    implicitHeight: 30
                    text: Style.isMobile ? qsTranslate("BudgetListDetail", "Members")
                                         : qsTranslate("BudgetListDetail", "Add members")
                    onClicked: root.detail.membersRequested()
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 12
            rowSpacing: 12

            StatTile {
                objectName: "oweTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("BudgetListDetail", "You owe")
                value: (root.detail.multiCurrency ? "\u2248 " : "") + Money.formatIn(root.detail.youOwe, root.detail.currency)
                hint: root.detail.youOwe > 0 ? qsTranslate("BudgetListDetail", "to settle up")
                                             : qsTranslate("BudgetListDetail", "nothing to pay")
                valueColor: root.detail.youOwe > 0 ? Style.negative : Style.textPrimary
                tint: root.detail.youOwe > 0 ? Style.negativeSoft : Style.cardAlt
            }

            StatTile {
                objectName: "owedTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("BudgetListDetail", "You are owed")
                value: (root.detail.multiCurrency ? "\u2248 " : "") + Money.formatIn(root.detail.youOwed, root.detail.currency)
                hint: root.detail.youOwed > 0 ? qsTranslate("BudgetListDetail", "coming back to you")
                                              : qsTranslate("BudgetListDetail", "nothing owed to you")
                valueColor: root.detail.youOwed > 0 ? Style.positive : Style.textPrimary
                tint: root.detail.youOwed > 0 ? Style.positiveSoft : Style.cardAlt
            }

            StatTile {
                objectName: "totalTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("BudgetListDetail", "Total expenses")
                value: Money.formatIn(root.detail.totalAmount, root.detail.currency)
                hint: root.entriesText
            }
        }

        Text {
            objectName: "shareNote"
            Layout.fillWidth: true
            visible: root.detail.shareNote !== ""
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            text: root.detail.shareNote
            color: Style.positive
            font.pixelSize: Style.fs(12)
        }

        // The simplify label and switch go under the buttons where beside them the label's longest word would not
        // fit (long labels on a phone).
        GridLayout {
            id: actionRow

            readonly property bool stacked: actionRow.width - actionButtons.implicitWidth - simplifySwitch.implicitWidth
                                            - 2 * actionRow.columnSpacing < simplifyWord.contentWidth

            Layout.fillWidth: true
            columns: actionRow.stacked ? 1 : 2
            columnSpacing: 12
            rowSpacing: 8

            RowLayout {
                id: actionButtons

                spacing: 12

                AppButton {
                    objectName: "balancesButton"
                    primary: false
                    // Compact on phones, so the simplify label keeps room for its longest word.
                    compact: Style.isMobile
                    implicitHeight: 34
                    text: Style.isMobile ? qsTranslate("BudgetListDetail", "Balances")
                                         : qsTranslate("BudgetListDetail", "View balances")
                    onClicked: root.detail.balancesRequested()
                }

                AppButton {
                    objectName: "settleButton"
                    primary: false
                    compact: Style.isMobile
                    implicitHeight: 34
                    text: qsTranslate("BudgetListDetail", "Settle up")
                    onClicked: root.detail.settleUpRequested()
                }

                PendingIndicator {
                    Layout.alignment: Qt.AlignVCenter
                    table: "budget_lists"
                    itemId: root.detail.listId
                }

                AppButton {
                    id: shareButton

                    objectName: "shareButton"
                    primary: false
                    compact: Style.isMobile
                    implicitHeight: 34
                    text: qsTranslate("BudgetListDetail", "Share")
                    onClicked: root.openShareMenu()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Text {
                    id: simplifyLabel

                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    text: qsTranslate("BudgetListDetail", "Simplify debts")
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(12)
                    font.weight: Font.Medium
                }

                LongestWord {
                    id: simplifyWord

                    text: simplifyLabel.text
                    font: simplifyLabel.font
                }

                AppSwitch {
                    id: simplifySwitch

                    objectName: "simplifySwitch"
                    checked: root.detail.simplifyDebts
                    accessibleName: qsTranslate("BudgetListDetail", "Simplify debts")
                    onToggled: checked => root.detail.askSimplify(checked)
                }
            }
        }
    }

    Component {
        id: shareMenuComponent

        AppMenu {
            id: menu

            readonly property string linkContent: "budget:" + root.detail.listId
            // Read again whenever a space's blocks change, so a link made from the space popup shows at once.
            readonly property int spaceCount: AppManager.spaces.totalBlocks >= 0
                                              ? AppManager.spaces.spacesLinking("budget", menu.linkContent).length : 0

            objectName: "shareMenu"

            AppMenuEntry {
                objectName: "shareMenuPeople"
                offered: Dialogs.shareAvailable
                text: "\u{1F465}  " + qsTranslate("BudgetListDetail", "Share with people\u2026")
                onTriggered: Dialogs.share("budget_lists", root.detail.listId,
                                           AppManager.budget.displayTitleFor(root.detail.entries))
            }

            AppMenuEntry {
                objectName: "shareMenuSpaces"
                offered: Dialogs.spaceLinkAvailable
                text: "\u{1F9E9}  " + (menu.spaceCount > 0
                                       ? qsTranslate("BudgetListDetail", "Spaces (in %1)\u2026").arg(menu.spaceCount)
                                       : qsTranslate("BudgetListDetail", "Add to a space\u2026"))
                onTriggered: Dialogs.linkToSpaces("budget", menu.linkContent,
                                                  AppManager.budget.displayTitleFor(root.detail.entries))
            }

            AppMenuEntry {
                objectName: "shareMenuCopy"
                text: "\u{1F4CB}  " + qsTranslate("BudgetListDetail", "Copy balance summary")
                onTriggered: root.detail.shareNote = AppManager.budget.copySummary(root.detail.entries)
                             ? qsTranslate("BudgetListDetail", "Summary copied \u2014 paste it into any chat.")
                             : qsTranslate("BudgetListDetail", "Couldn\u2019t copy the summary.")
            }

            AppMenuEntry {
                objectName: "shareMenuCsv"
                text: "\u{1F4C4}  " + qsTranslate("BudgetListDetail", "Export expenses as CSV")
                onTriggered: {
                    const path = AppManager.budget.exportCsv(root.detail.entries);
                    root.detail.shareNote = path !== "" ? qsTranslate("BudgetListDetail", "Saved to %1").arg(path)
                                                        : qsTranslate("BudgetListDetail", "Couldn\u2019t write the CSV file.");
                }
            }
        }
    }
}
