pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// One budget list on the budget overview: a grid card or a full-width row. It shows the figures the page hands
// it and only signals; the page opens, renames, shares and archives.
Rectangle {
    id: root

    property int itemId: -1
    property bool gridMode: true
    property string displayTitle
    property var memberIds: []
    property int entryCount: 0
    // Whole cents carried in a number; only ever formatted.
    property real totalAmount: 0
    property string currency
    property var members
    readonly property Item shownLayout: layouts.shown
    // Made the first time it is asked for: most cards never open their menu.
    property ItemMenu menu: null

    readonly property string totalText: Money.formatIn(root.totalAmount, root.currency)
    readonly property string entriesText: root.entryCount === 1 ? qsTr("1 entry")
                                                                : qsTr("%n entries", "", root.entryCount)
    readonly property string membersText: root.memberIds.length === 1 ? qsTr("1 member")
                                                                      : qsTr("%n members", "", root.memberIds.length)
    // A page that builds only the cards on screen keeps this one while its menu is open.
    readonly property bool menuOpen: root.menu?.opened ?? false

    // The menu's entries name the list the menu was opened on: the host may show another list in this card by the
    // time one is chosen.
    signal opened()
    signal edited(int listId)
    signal shareRequested(int listId)
    signal deleteRequested(int listId)

    function openMenu(anchor: Item): void {
        if (!root.menu)
            root.menu = menuComponent.createObject(root);
        root.menu.openFor(root.itemId, anchor, 0, anchor.height);
    }

    implicitHeight: !root.gridMode ? 84 : Style.isMobile ? (root.shownLayout ? root.shownLayout.implicitHeight : 0) + 28
                                                          : 178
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
    Accessible.name: qsTr("%1, %2").arg(root.displayTitle).arg(root.totalText)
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

        property bool large: false

        implicitWidth: tile.large ? 38 : 34
        implicitHeight: tile.implicitWidth
        radius: 10
        color: Style.primarySoft

        EmojiGlyph {
            anchors.centerIn: parent
            glyph: "\u{1F4B0}"
            pixelSize: Style.fs(tile.large ? 17 : 16)
        }
    }

    // The grid card.
    Component {
        id: gridLayout

        ColumnLayout {
            objectName: "gridCol"
            anchors.fill: parent
            anchors.margins: 14
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                IconTile {}

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1

                    Text {
                        objectName: "cardTitle"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.displayTitle
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(15)
                        font.weight: Font.DemiBold
                    }

                    Text {
                        objectName: "cardSubtitle"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: qsTr("%1 \u00B7 %2").arg(root.entriesText).arg(root.membersText)
                        elide: Text.ElideRight
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(11)
                    }
                }

                PendingIndicator {
                    Layout.alignment: Qt.AlignVCenter
                    table: "budget_lists"
                    itemId: root.itemId
                }

                MoreChip {
                    id: gridMore

                    objectName: "gridMore"
                    subject: root.displayTitle
                    onClicked: root.openMenu(gridMore)
                }
            }

            Item {
                Layout.fillHeight: true
            }

            Text {
                objectName: "cardTotal"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.totalText
                elide: Text.ElideRight
                color: Style.textPrimary
                font.pixelSize: Style.fs(22)
                font.bold: true
            }

            MemberAvatarRow {
                objectName: "gridAvatars"
                Layout.preferredHeight: 24
                members: root.members
                ids: root.memberIds
                size: 24
                maxCount: 4
            }
        }
    }

    // The full-width row of the list view.
    Component {
        id: rowLayout

        RowLayout {
            objectName: "listRow"
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12

            IconTile {
                large: true
            }

            // The title and counts give way to the total, the avatars and the buttons on a narrow row. On a phone the
            // total joins the line under the title, which so gets the row's room first.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                clip: true
                spacing: 2

                Text {
                    objectName: "rowTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.displayTitle
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(15)
                    font.weight: Font.DemiBold
                }

                RowLayout {
                    objectName: "rowCounts"
                    Layout.fillWidth: true
                    spacing: 6

                    Text {
                        objectName: "rowTotalLine"
                        visible: Style.isMobile
                        textFormat: Text.PlainText
                        text: root.totalText
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(12)
                        font.bold: true
                    }

                    Text {
                        objectName: "rowEntries"
                        textFormat: Text.PlainText
                        text: root.entriesText
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(11)
                    }

                    Text {
                        objectName: "rowDot"
                        visible: root.memberIds.length > 0
                        textFormat: Text.PlainText
                        text: "\u00B7"
                        color: Style.textMuted
                        font.pixelSize: Style.fs(11)
                    }

                    Text {
                        objectName: "rowMembers"
                        Layout.fillWidth: true
                        visible: root.memberIds.length > 0
                        textFormat: Text.PlainText
                        text: root.membersText
                        elide: Text.ElideRight
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(11)
                    }
                }
            }

            Text {
                objectName: "rowTotal"
                visible: !Style.isMobile
                textFormat: Text.PlainText
                text: root.totalText
                color: Style.textPrimary
                font.pixelSize: Style.fs(16)
                font.bold: true
            }

            MemberAvatarRow {
                objectName: "rowAvatars"
                visible: !Style.isMobile && root.memberIds.length > 0
                members: root.members
                ids: root.memberIds
                size: 24
                maxCount: 4
            }

            PendingIndicator {
                Layout.alignment: Qt.AlignVCenter
                table: "budget_lists"
                itemId: root.itemId
            }

            MoreChip {
                id: listMore

                objectName: "listMore"
                subject: root.displayTitle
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
                objectName: "menuRename"
                text: "\u270F\uFE0F  " + qsTr("Rename")
                onTriggered: root.edited(menu.itemId)
            }

            AppMenuEntry {
                id: shareEntry

                objectName: "menuShare"
                // A hidden entry takes no room, and the arrow keys do not reach it.
                visible: Dialogs.shareAvailable
                enabled: Dialogs.shareAvailable
                height: Dialogs.shareAvailable ? shareEntry.implicitHeight : 0
                text: "\u2601\uFE0F  " + qsTr("Share with people\u2026")
                onTriggered: root.shareRequested(menu.itemId)
            }

            MenuSeparator {}

            AppMenuEntry {
                objectName: "menuArchive"
                text: "\u{1F4E6}  " + qsTr("Archive budget")
                onTriggered: root.deleteRequested(menu.itemId)
            }
        }
    }

    FocusRing {}
}
