pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// One to-do list on the lists page: a grid card or a full-width row. It shows the figures the page hands it and
// only signals; the page opens, renames, shares and archives.
Rectangle {
    id: root

    property int itemId: -1
    property bool gridMode: true
    property string displayTitle
    property var memberIds: []
    property int taskCount: 0
    property int openCount: 0
    property int doneCount: 0
    property int dueSoonCount: 0
    property var members
    readonly property Item shownLayout: layouts.shown
    // Made the first time it is asked for: most cards never open their menu.
    property ItemMenu menu: null

    readonly property real ratio: root.taskCount > 0 ? root.doneCount / root.taskCount : 0
    readonly property bool allDone: root.taskCount > 0 && root.openCount === 0
    readonly property string dueSoonText: root.dueSoonCount === 1 ? qsTr("1 due soon")
                                                                  : qsTr("%n due soon", "", root.dueSoonCount)
    readonly property string membersText: root.memberIds.length === 1 ? qsTr("1 member")
                                                                      : qsTr("%n members", "", root.memberIds.length)
    // A page that builds only the cards on screen keeps this one while its menu is open.
    readonly property bool menuOpen: root.menu?.opened ?? false

    signal opened()
    // The menu's entries name the list the menu was opened on: the host may show another one in this card by the
    // time one is chosen.
    signal edited(int listId)
    signal shareRequested(int listId)
    signal deleteRequested(int listId)

    function openMenu(anchor: Item): void {
        if (!root.menu)
            root.menu = menuComponent.createObject(root);
        root.menu.openFor(root.itemId, anchor, 0, anchor.height);
    }

    implicitHeight: !root.gridMode ? 82 : Style.isMobile ? (root.shownLayout ? root.shownLayout.implicitHeight : 0) + 28
                                                          : 172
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
    Accessible.name: root.displayTitle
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

    // The tile of both layouts; the list row's is larger.
    component IconTile: Rectangle {
        id: tile

        property bool allDone: false
        property bool large: false

        implicitWidth: tile.large ? 38 : 34
        implicitHeight: tile.implicitWidth
        radius: 10
        color: tile.allDone ? Style.positiveSoft : Style.primarySoft

        EmojiGlyph {
            anchors.centerIn: parent
            glyph: tile.allDone ? "\u{1F389}" : "\u2705"
            pixelSize: Style.fs(tile.large ? 17 : 16)
        }
    }

    // The tasks due soon, where there are any.
    component DuePill: Pill {
        text: root.dueSoonText
        bg: Style.negativeSoft
        fg: Style.negative
    }

    // The grid card: the head at the top, the progress and the people at the foot, placed by hand rather than
    // by layouts, as the to-do page makes these as it scrolls. A phone sizes the card to its content.
    Component {
        id: gridLayout

        Item {
            id: gridCol

            objectName: "gridCol"
            anchors.fill: parent
            anchors.margins: 14
            implicitHeight: head.height + progressRow.height + footRow.height + 30

            Item {
                id: head

                width: gridCol.width
                height: Math.max(tile.height, titles.height, gridMore.height)

                IconTile {
                    id: tile

                    allDone: root.allDone
                }

                Column {
                    id: titles

                    x: tile.width + 10
                    y: Math.round((head.height - titles.height) / 2)
                    width: Math.max(0, (pending.visible ? pending.x : gridMore.x) - 10 - titles.x)
                    spacing: 1

                    Text {
                        objectName: "cardTitle"
                        width: titles.width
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
                        width: titles.width
                        textFormat: Text.PlainText
                        text: (root.taskCount === 1 ? qsTr("1 task") : qsTr("%n tasks", "", root.taskCount)) + " \u00B7 "
                              + root.membersText
                        elide: Text.ElideRight
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(11)
                    }
                }

                PendingIndicator {
                    id: pending

                    x: gridMore.x - 10 - pending.width
                    y: Math.round((head.height - pending.height) / 2)
                    table: "todo_lists"
                    itemId: root.itemId
                }

                MoreChip {
                    id: gridMore

                    objectName: "gridMore"
                    x: Math.round(head.width - gridMore.width)
                    subject: root.displayTitle
                    onClicked: root.openMenu(gridMore)
                }
            }

            Item {
                id: progressRow

                y: footRow.y - 10 - progressRow.height
                width: gridCol.width
                height: Math.max(6, ratioText.height)

                Rectangle {
                    id: track

                    y: Math.round((progressRow.height - track.height) / 2)
                    width: Math.max(0, ratioText.x - 10)
                    height: 6
                    radius: 3
                    color: Style.chip

                    Rectangle {
                        objectName: "progressFill"
                        width: track.width * root.ratio
                        height: parent.height
                        radius: 3
                        color: root.allDone ? Style.positive : Style.primary

                        Behavior on width {
                            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
                        }
                    }
                }

                Text {
                    id: ratioText

                    objectName: "cardRatio"
                    x: Math.round(progressRow.width - ratioText.width)
                    textFormat: Text.PlainText
                    text: qsTr("%1/%2").arg(root.doneCount).arg(root.taskCount)
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(11)
                }
            }

            Item {
                id: footRow

                y: gridCol.height - footRow.height
                width: gridCol.width
                height: Math.max(avatars.height, duePill.visible ? duePill.height : 0,
                                 status.visible ? status.height : 0)

                MemberAvatarRow {
                    id: avatars

                    y: Math.round((footRow.height - avatars.height) / 2)
                    members: root.members
                    ids: root.memberIds
                    size: 24
                    maxCount: 4
                }

                DuePill {
                    id: duePill

                    objectName: "gridDuePill"
                    x: Math.round(footRow.width - duePill.width)
                    y: Math.round((footRow.height - duePill.height) / 2)
                    visible: root.dueSoonCount > 0
                }

                Text {
                    id: status

                    objectName: "cardStatus"
                    x: Math.round(footRow.width - status.width)
                    y: Math.round((footRow.height - status.height) / 2)
                    visible: root.dueSoonCount === 0
                    textFormat: Text.PlainText
                    text: root.allDone ? qsTr("All done") : qsTr("%n open", "", root.openCount)
                    color: root.allDone ? Style.positive : Style.textSecondary
                    font.weight: root.allDone ? Font.DemiBold : Font.Normal
                    font.pixelSize: Style.fs(11)
                }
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
                allDone: root.allDone
                large: true
            }

            // The title and figures give way to the pill, the avatars and the buttons on a narrow row. On a phone the
            // pill joins the line under the title, which so gets the row's room first.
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
                    Layout.fillWidth: true
                    spacing: 6

                    Text {
                        objectName: "rowDone"
                        textFormat: Text.PlainText
                        text: qsTr("%1/%2 done").arg(root.doneCount).arg(root.taskCount)
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(11)
                    }

                    DuePill {
                        objectName: "rowDuePillLine"
                        visible: Style.isMobile && root.dueSoonCount > 0
                    }

                    Text {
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

            DuePill {
                objectName: "rowDuePill"
                visible: !Style.isMobile && root.dueSoonCount > 0
            }

            MemberAvatarRow {
                visible: !Style.isMobile && root.memberIds.length > 0
                members: root.members
                ids: root.memberIds
                size: 24
                maxCount: Style.isMobile ? 2 : 4
            }

            PendingIndicator {
                Layout.alignment: Qt.AlignVCenter
                table: "todo_lists"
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
                // A menu would keep a merely invisible entry's room and let the arrow keys reach it.
                visible: Dialogs.shareAvailable
                enabled: Dialogs.shareAvailable
                height: Dialogs.shareAvailable ? shareEntry.implicitHeight : 0
                text: "\u2601\uFE0F  " + qsTr("Share with people\u2026")
                onTriggered: root.shareRequested(menu.itemId)
            }

            MenuSeparator {}

            AppMenuEntry {
                objectName: "menuArchive"
                text: "\u{1F4E6}  " + qsTr("Archive list")
                onTriggered: root.deleteRequested(menu.itemId)
            }
        }
    }

    FocusRing {}
}
