pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The open space's header: the title row with its share, add and ⋯ controls, the members panel, the three counters
// and the feed's label. Pinned above the feed on desktop, scrolling with it on phones. Its texts keep the detail's
// translation context.
Item {
    id: root

    required property var detail
    // Made on the first press of ⋯.
    property AppMenu headerMenu: null
    readonly property alias addButton: addButton

    function openMenu(): void {
        if (!root.headerMenu)
            root.headerMenu = headerMenuComponent.createObject(root) as AppMenu;
        root.headerMenu.openUnder(moreChip);
    }

    objectName: "fixedHeader"
    width: parent ? parent.width : 0
    height: headerCol.implicitHeight + 8

    ColumnLayout {
        id: headerCol

        objectName: "headerCol"
        x: (root.width - headerCol.width) / 2
        y: 8
        width: Math.min(root.detail.headerW, root.width)
        spacing: Style.s2

        RowLayout {
            objectName: "titleRow"
            Layout.fillWidth: true
            spacing: 10

            IconChip {
                objectName: "backChip"
                label: "\u276E"
                outlined: true
                labelSize: 14
                implicitWidth: 38
                implicitHeight: 38
                onClicked: root.detail.backRequested()
            }

            Rectangle {
                objectName: "iconTile"
                visible: !Style.isMobile
                implicitWidth: 42
                implicitHeight: 42
                radius: 12
                color: root.detail.accentSoft

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: root.detail.spaceIcon
                    font.pixelSize: Style.fs(20)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 1

                Text {
                    objectName: "spaceNameText"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.detail.spaceName
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.bold: true
                    font.pixelSize: Style.isMobile ? Style.fs(19) : Style.fs(22)
                }

                Text {
                    objectName: "spaceDescriptionText"
                    Layout.fillWidth: true
                    visible: root.detail.spaceDescription !== ""
                    textFormat: Text.PlainText
                    text: root.detail.spaceDescription
                    elide: Text.ElideRight
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(12)
                }
            }

            IconChip {
                objectName: "shareChip"
                visible: Dialogs.shareAvailable
                label: "\u{1F465}"
                outlined: true
                implicitWidth: 34
                implicitHeight: 34
                tooltip: qsTranslate("SpaceDetail", "Share this space")
                onClicked: Dialogs.share("spaces", root.detail.spaceId, root.detail.spaceName)
            }

            AppButton {
                id: addButton

                objectName: "addBlockButton"
                implicitHeight: 34
                text: Style.isMobile ? qsTranslate("SpaceDetail", "+ Block") : qsTranslate("SpaceDetail", "+ Add block")
                onClicked: root.detail.openAddMenu(addButton, 0, addButton.height + 4)
            }

            PendingIndicator {
                Layout.alignment: Qt.AlignVCenter
                table: "spaces"
                itemId: root.detail.spaceId
            }

            MoreChip {
                id: moreChip

                objectName: "headerMore"
                subject: root.detail.spaceName
                implicitWidth: 34
                implicitHeight: 34
                onClicked: root.openMenu()
            }
        }

        Rectangle {
            objectName: "membersPanel"
            Layout.fillWidth: true
            implicitHeight: 58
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
                    visible: root.detail.memberIds.length > 0
                    members: root.detail.members
                    ids: root.detail.memberIds
                    size: 28
                    maxCount: Style.isMobile ? 3 : 6
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 0

                    Text {
                        textFormat: Text.PlainText
                        text: qsTranslate("SpaceDetail", "MEMBERS")
                        color: Style.textMuted
                        font.pixelSize: Style.fs(9)
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.8
                    }

                    Text {
                        objectName: "memberNamesText"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: root.detail.memberIds.length > 0 ? root.detail.memberNames
                                                               : qsTranslate("SpaceDetail", "No members added yet")
                        color: root.detail.memberIds.length > 0 ? Style.textPrimary : Style.textSecondary
                        font.pixelSize: Style.fs(12)
                    }
                }

                AppButton {
                    objectName: "membersButton"
                    primary: false
                    implicitHeight: 30
                    text: Style.isMobile ? qsTranslate("SpaceDetail", "Members") : qsTranslate("SpaceDetail", "Add members")
                    onClicked: root.detail.membersRequested()
                }
            }
        }

        // Equal cells by equal preferred widths.
        GridLayout {
            objectName: "counters"
            Layout.fillWidth: true
            columns: 3
            columnSpacing: Style.isMobile ? 8 : 12
            rowSpacing: Style.isMobile ? 8 : 12

            StatTile {
                objectName: "blocksTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("SpaceDetail", "Blocks")
                value: String(root.detail.blockCount)
                hint: root.detail.summary !== "" ? root.detail.summary : qsTranslate("SpaceDetail", "nothing added yet")
                valueColor: Style.primaryText
                tint: Style.primarySoft
            }

            StatTile {
                objectName: "tasksTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("SpaceDetail", "Open tasks")
                value: String(root.detail.openTasks)
                hint: root.detail.hasChecklist ? qsTranslate("SpaceDetail", "%n completed", "", root.detail.doneTasks)
                                               : qsTranslate("SpaceDetail", "no checklist yet")
            }

            StatTile {
                objectName: "spendTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("SpaceDetail", "Group spend")
                value: Money.formatIn(root.detail.spend, root.detail.expenses ? root.detail.expenses.baseCurrency : "")
                hint: !root.detail.expenses ? qsTranslate("SpaceDetail", "no ledger yet")
                      : root.detail.expenses.count === 1 ? qsTranslate("SpaceDetail", "1 expense")
                      : qsTranslate("SpaceDetail", "%n expenses", "", root.detail.expenses.count)
                valueColor: Style.positive
                tint: Style.positiveSoft
            }
        }

        RowLayout {
            objectName: "feedLabel"
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 8

            Text {
                textFormat: Text.PlainText
                text: qsTranslate("SpaceDetail", "Blocks")
                color: Style.textPrimary
                font.pixelSize: Style.fs(16)
                font.bold: true
            }

            Pill {
                objectName: "blockCountPill"
                visible: root.detail.blockCount > 0
                text: String(root.detail.blockCount)
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "reorderHint"
                visible: root.detail.blockCount > 1
                textFormat: Text.PlainText
                // The keys that move a block are said where a pointer drags; a phone is held.
                text: Style.isMobile ? qsTranslate("SpaceDetail", "Press and hold to reorder")
                                     : qsTranslate("SpaceDetail", "Drag or press Alt+\u2191/\u2193 to reorder")
                color: Style.textMuted
                font.pixelSize: Style.fs(11)
            }

            Text {
                id: feedSummary

                objectName: "feedSummary"
                // Where the row is short it gives way to the hint: the Blocks tile shows the same counts.
                Layout.fillWidth: true
                Layout.maximumWidth: Math.min(feedSummary.implicitWidth, headerCol.width / 2)
                visible: !Style.isMobile && root.detail.summary !== ""
                textFormat: Text.PlainText
                text: root.detail.summary
                elide: Text.ElideRight
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
            }
        }
    }

    Component {
        id: headerMenuComponent

        AppMenu {
            objectName: "headerMenu"

            AppMenuEntry {
                objectName: "menuEditSpace"
                text: "\u270F\uFE0F  " + qsTranslate("SpaceDetail", "Edit space")
                onTriggered: root.detail.editRequested()
            }

            AppMenuEntry {
                objectName: "menuManageMembers"
                text: "\u{1F465}  " + qsTranslate("SpaceDetail", "Manage members")
                onTriggered: root.detail.membersRequested()
            }

            MenuSeparator {}

            AppMenuEntry {
                objectName: "menuArchiveSpace"
                text: "\u{1F4E6}  " + qsTranslate("SpaceDetail", "Archive space")
                onTriggered: root.detail.deleteRequested()
            }
        }
    }
}
