pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// One space on the spaces overview: a grid card or a full-width row. It shows what the page hands it and only
// signals; the page opens, edits, shares and archives.
Rectangle {
    id: root

    property int itemId: -1
    property bool gridMode: true
    property string spaceIcon: "\u{1F5C2}\uFE0F"
    property string spaceName
    property string spaceDescription
    property color accent: Style.primary
    property var memberIds: []
    property var members
    property int blockCount: 0
    property int noteCount: 0
    property int checklistCount: 0
    property int tripCount: 0
    property int expenseCount: 0
    property int openTaskCount: 0
    property real spend: 0
    property string currency
    property string updatedLabel
    readonly property Item shownLayout: layouts.shown

    readonly property color accentSoft: Qt.rgba(root.accent.r, root.accent.g, root.accent.b,
                                                Style.darkMode ? 0.30 : 0.12)
    readonly property var chips: {
        const kinds = [["\u{1F4DD}", root.noteCount], ["\u2705", root.checklistCount],
                       ["\u{1F5FA}\uFE0F", root.tripCount], ["\u{1F4B6}", root.expenseCount]];
        return kinds.filter(kind => kind[1] > 0).map(kind => ({ icon: kind[0], count: kind[1] }));
    }
    readonly property string openTaskText: root.openTaskCount === 1 ? qsTr("1 open task")
                                                                    : qsTr("%n open tasks", "", root.openTaskCount)
    readonly property string spendText: root.spend > 0 ? Money.formatIn(root.spend, root.currency) : ""
    readonly property string blockCountText: root.blockCount === 1 ? qsTr("1 block")
                                                                    : qsTr("%n blocks", "", root.blockCount)
    // Made on the first ⋯: a card that is only scrolled past never pays for it.
    property ItemMenu menu: null
    // A page that builds only the cards on screen keeps this one while its menu is open.
    readonly property bool menuOpen: root.menu !== null && root.menu.opened

    signal opened()
    // The menu's entries name the space the menu was opened on: the host may show another one in this card by the
    // time one is chosen.
    signal editRequested(int spaceId)
    signal membersRequested(int spaceId)
    signal shareRequested(int spaceId)
    signal deleteRequested(int spaceId)

    function openMenu(anchor: Item): void {
        if (!root.menu)
            root.menu = menuComponent.createObject(root);
        root.menu.openFor(root.itemId, anchor, 0, anchor.height);
    }

    implicitHeight: !root.gridMode ? 88
                                   : !Style.isMobile ? 192
                                   : (root.shownLayout ? root.shownLayout.implicitHeight : 0) + 28
    radius: Style.radiusCard
    color: Style.card
    border.width: 1
    border.color: cardMouse.containsMouse ? Style.primary : Style.border
    activeFocusOnTab: true

    CardLayouts {
        id: layouts

        host: root
        gridMode: root.gridMode
        grid: gridLayout
        row: rowLayout
    }

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1, %2").arg(root.spaceName)
                                   .arg(root.blockCount > 0 ? root.blockCountText : qsTr("No blocks yet"))
    Accessible.description: root.spaceDescription
    Accessible.focusable: true
    Accessible.onPressAction: root.opened()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.opened();
    }

    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    MouseArea {
        id: cardMouse

        objectName: "cardMouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.opened()
    }

    component IconTile: Rectangle {
        id: tile

        property int side: 38

        implicitWidth: tile.side
        implicitHeight: tile.side
        radius: 11
        color: root.accentSoft

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.spaceIcon
            font.pixelSize: Style.fs(18)
        }
    }

    component NameText: Text {
        objectName: "cardName"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: root.spaceName
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Style.textPrimary
        font.pixelSize: Style.fs(15)
        font.weight: Font.DemiBold
    }

    component SmallText: Text {
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: Style.fs(11)
    }

    Component {
        id: gridLayout

        ColumnLayout {
            objectName: "gridCol"
            x: 14
            y: 14
            width: root.width - 28
            // Phones take the column's own height; a desktop card is 192 and its last rows sit at its foot.
            height: Style.isMobile ? implicitHeight : root.height - 28
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                IconTile {
                    Layout.alignment: Qt.AlignTop
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1

                    NameText {}

                    SmallText {
                        objectName: "cardDescription"
                        Layout.fillWidth: true
                        visible: root.spaceDescription !== ""
                        text: root.spaceDescription
                        color: Style.textSecondary
                    }
                }

                PendingIndicator {
                    Layout.alignment: Qt.AlignVCenter
                    table: "spaces"
                    itemId: root.itemId
                }

                MoreChip {
                    id: gridMore

                    objectName: "gridMore"
                    Layout.alignment: Qt.AlignTop
                    subject: root.spaceName
                    onClicked: root.openMenu(gridMore)
                }
            }

            Flow {
                objectName: "chipFlow"
                Layout.fillWidth: true
                visible: root.chips.length > 0
                spacing: 6

                Repeater {
                    model: root.chips

                    delegate: Rectangle {
                        id: blockChip

                        required property var modelData

                        objectName: "blockChip"
                        width: chipRow.implicitWidth + 14
                        height: 24
                        radius: 12
                        color: Style.chip

                        Row {
                            id: chipRow

                            anchors.centerIn: parent
                            spacing: 4

                            EmojiGlyph {
                                glyph: blockChip.modelData.icon
                                pixelSize: Style.fs(11)
                            }

                            Text {
                                textFormat: Text.PlainText
                                text: String(blockChip.modelData.count)
                                color: Style.textSecondary
                                font.pixelSize: Style.fs(11)
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
            }

            // A space of budget blocks only has no chip; it still has blocks.
            SmallText {
                objectName: "noBlocks"
                Layout.fillWidth: true
                visible: root.chips.length === 0
                text: root.blockCount > 0 ? root.blockCountText : qsTr("No blocks yet")
                color: Style.textMuted
            }

            Item {
                Layout.fillHeight: true
                visible: !Style.isMobile
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                SmallText {
                    objectName: "openTasks"
                    Layout.fillWidth: true
                    text: root.openTaskText
                    color: root.openTaskCount > 0 ? Style.textPrimary : Style.textSecondary
                    font.weight: root.openTaskCount > 0 ? Font.Medium : Font.Normal
                }

                SmallText {
                    objectName: "spendText"
                    text: root.spend > 0 ? root.spendText : qsTr("No spend")
                    color: root.spend > 0 ? Style.textPrimary : Style.textSecondary
                    font.weight: root.spend > 0 ? Font.DemiBold : Font.Normal
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Style.border
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                MemberAvatarRow {
                    objectName: "gridAvatars"
                    visible: root.memberIds.length > 0
                    members: root.members
                    ids: root.memberIds
                    size: 22
                    maxCount: 4
                }

                SmallText {
                    visible: root.memberIds.length === 0
                    text: qsTr("No members")
                    color: Style.textMuted
                }

                Item {
                    Layout.fillWidth: true
                }

                SmallText {
                    text: root.updatedLabel
                    color: Style.textMuted
                }
            }
        }
    }

    Component {
        id: rowLayout

        RowLayout {
            objectName: "listRow"
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12

            IconTile {
                side: 40
            }

            // The name and its line give way to the figures and buttons on a narrow row. On a phone the figures
            // join the line under the name, which so gets the row's room first.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.minimumWidth: 0
                clip: true
                spacing: 2

                NameText {}

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    Text {
                        objectName: "rowSpendLine"
                        visible: Style.isMobile && root.spend > 0
                        textFormat: Text.PlainText
                        text: root.spendText
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(12)
                        font.weight: Font.DemiBold
                    }

                    SmallText {
                        objectName: "rowSubtitle"
                        Layout.fillWidth: true
                        text: root.spaceDescription !== "" ? root.spaceDescription : root.blockCountText
                        color: Style.textSecondary
                    }
                }
            }

            Row {
                visible: !Style.isMobile && root.chips.length > 0
                spacing: 4

                Repeater {
                    model: root.chips

                    delegate: Text {
                        required property var modelData

                        textFormat: Text.PlainText
                        text: modelData.icon + modelData.count
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(12)
                    }
                }
            }

            SmallText {
                visible: !Style.isMobile
                text: root.openTaskText
                color: Style.textSecondary
            }

            Text {
                objectName: "rowSpend"
                visible: !Style.isMobile && root.spend > 0
                textFormat: Text.PlainText
                text: root.spendText
                color: Style.textPrimary
                font.pixelSize: Style.fs(13)
                font.weight: Font.DemiBold
            }

            MemberAvatarRow {
                objectName: "rowAvatars"
                visible: !Style.isMobile && root.memberIds.length > 0
                members: root.members
                ids: root.memberIds
                size: 22
                maxCount: 3
            }

            SmallText {
                visible: !Style.isMobile
                text: root.updatedLabel
                color: Style.textMuted
            }

            PendingIndicator {
                Layout.alignment: Qt.AlignVCenter
                table: "spaces"
                itemId: root.itemId
            }

            MoreChip {
                id: listMore

                objectName: "listMore"
                subject: root.spaceName
                onClicked: root.openMenu(listMore)
            }

            VectorIcon {
                name: "forward"
                size: 16
                color: Style.textMuted
            }
        }
    }

    Component {
        id: menuComponent

        ItemMenu {
            id: menu

            objectName: "menu"

            AppMenuEntry {
                objectName: "menuEdit"
                text: "\u270F\uFE0F  " + qsTr("Edit space")
                onTriggered: root.editRequested(menu.itemId)
            }

            AppMenuEntry {
                objectName: "menuMembers"
                text: "\u{1F465}  " + qsTr("Manage members")
                onTriggered: root.membersRequested(menu.itemId)
            }

            AppMenuEntry {
                objectName: "menuShare"
                offered: Dialogs.shareAvailable
                text: "\u2601\uFE0F  " + qsTr("Share with people\u2026")
                onTriggered: root.shareRequested(menu.itemId)
            }

            MenuSeparator {}

            AppMenuEntry {
                objectName: "menuArchive"
                text: "\u{1F4E6}  " + qsTr("Archive space")
                onTriggered: root.deleteRequested(menu.itemId)
            }
        }
    }

    FocusRing {}
}
