pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// A tile per active space, a shortcut into it with its block and member counts and a dot per member; the space
// open on the spaces page is marked. Only the rows of tiles near the dashboard's visible part are made: a heavy
// user has dozens of spaces.
Card {
    id: root

    required property var page

    // The dashboard's scroller, a Flickable (typed as one, this file crashes Qt 6.4's qmlcachegen); a card outside
    // one (a test) makes every row.
    readonly property var scroller: root.page.scroller ?? null

    objectName: "widget_spaces"

    // The top and bottom of what the scroller shows, in the tile area's coordinates. The arguments are what moves
    // it: the scroll, the view's height and where the card and the area sit.
    function shownSpan(contentY: real, viewHeight: real, cardY: real, areaY: real): var {
        const view = root.scroller;
        if (!view)
            return { top: 0, bottom: tilesArea.height };
        const top = tilesArea.mapFromItem(view, 0, 0).y;
        return { top: Math.max(0, Math.min(tilesArea.height, top)),
                 bottom: Math.max(0, Math.min(tilesArea.height, top + viewHeight)) };
    }

    // A tile the keyboard enters is scrolled into the dashboard's view, which makes the next row.
    function reveal(tile: Item): void {
        const view = root.scroller;
        if (!view)
            return;
        const top = tile.mapToItem(view.contentItem, 0, 0).y;
        if (top < view.contentY)
            view.contentY = top;
        else if (top + tile.height > view.contentY + view.height)
            view.contentY = top + tile.height - view.height;
    }

    // The count and the button take a line of their own where beside them the title would not fit (a phone, long
    // labels in some languages).
    GridLayout {
        id: head

        readonly property bool stacked: head.width - headTrailing.implicitWidth - head.columnSpacing
                                        < headTitle.implicitWidth

        Layout.fillWidth: true
        columns: head.stacked ? 1 : 2
        columnSpacing: 5
        rowSpacing: 8

        Text {
            id: headTitle

            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("Your spaces")
            elide: Text.ElideRight
            color: Style.textPrimary
            font.pixelSize: Style.fs(16)
            font.bold: true
        }

        RowLayout {
            id: headTrailing

            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

            Pill {
                id: countPill

                readonly property int spaces: root.page.spaces ? root.page.spaces.count : 0

                objectName: "spacesCountPill"
                text: countPill.spaces === 1 ? qsTr("1 space") : qsTr("%n spaces", "", countPill.spaces)
            }

            AppButton {
                objectName: "spacesOpenButton"
                primary: false
                compact: true
                text: qsTr("Open spaces")
                onClicked: root.page.pageRequested("spaces")
            }
        }
    }

    // As tall as all the rows; the view stands over the part of it on screen and shows the rows behind that part.
    Item {
        id: tilesArea

        readonly property int columns: Style.isMobile ? 1 : 3
        readonly property var shown: root.shownSpan(root.scroller?.contentY ?? 0, root.scroller?.height ?? 0,
                                                    root.parent?.y ?? 0, tilesArea.y + tilesArea.parent.y)

        Layout.fillWidth: true
        Layout.preferredHeight: tiles.count > 0 ? tiles.count * (66 + tiles.spacing) - tiles.spacing : 0
        visible: tiles.count > 0

        ListView {
            id: tiles

            readonly property real wantedY: tiles.originY + tiles.y

            // Puts the rows behind the view's place back where they stand in the area.
            function follow(): void {
                tiles.contentY = tiles.wantedY;
            }

            objectName: "spaceTiles"
            y: tilesArea.shown.top
            width: tilesArea.width
            height: tilesArea.shown.bottom - tilesArea.shown.top
            interactive: false
            spacing: 12
            // The rows within a screen of the part on show are made between frames, so a scroll seldom has to
            // make a row in the frame that brings it in.
            cacheBuffer: root.scroller ? Math.max(320, root.scroller.height) : 320
            // No current row: the view would keep it built however far away it scrolls.
            currentIndex: -1
            onWantedYChanged: tiles.follow()
            // A reset of the rows takes the view back to their start; it goes back once the reset is over.
            onContentYChanged: {
                if (Math.abs(tiles.contentY - tiles.wantedY) > 0.5)
                    followLater.restart();
            }

            Timer {
                id: followLater

                interval: 0
                onTriggered: tiles.follow()
            }

            model: GridRowsModel {
                sourceModel: root.page.spaces ?? null
                columns: tilesArea.columns
                roles: ["spaceId", "name", "icon", "blockCount", "memberIds"]
            }

            delegate: Item {
                id: tileRow

                required property var cells

                width: tiles.width
                height: 66

                // A count, not the cells: the tiles stay while the spaces move and show the spaces now in their
                // places.
                Repeater {
                    model: tileRow.cells.length

                    DashboardPageShortcut {
                        id: tile

                        required property int index
                        readonly property var cell: tileRow.cells[tile.index] ?? {}
                        readonly property int spaceId: tile.cell.spaceId ?? -1
                        readonly property string name: tile.cell.name ?? ""
                        readonly property string icon: tile.cell.icon ?? ""
                        readonly property int blockCount: tile.cell.blockCount ?? 0
                        readonly property var memberIds: tile.cell.memberIds ?? []
                        readonly property bool selected: root.page.currentSpaceId === tile.spaceId
                        readonly property int memberCount: tile.memberIds ? tile.memberIds.length : 0
                        readonly property string blocksText: tile.blockCount === 1
                                                             ? qsTr("1 block") : qsTr("%n blocks", "", tile.blockCount)
                        readonly property string membersText: tile.memberCount === 1
                                                              ? qsTr("1 member")
                                                              : qsTr("%n members", "", tile.memberCount)

                        objectName: "spaceTile"
                        x: tile.index * (tile.width + tiles.spacing)
                        width: (tileRow.width - tiles.spacing * (tilesArea.columns - 1)) / tilesArea.columns
                        height: 66
                        radius: 10
                        border.width: 1
                        color: tile.selected ? Style.primarySoft : tile.hovered ? Style.hover : Style.cardAlt
                        border.color: tile.selected ? Style.primary : Style.border
                        accessibleName: qsTr("%1, %2").arg(tile.name).arg(tileDetail.text)
                        onActivated: root.page.spaceRequested(tile.spaceId)
                        onActiveFocusChanged: {
                            if (tile.activeFocus)
                                root.reveal(tile);
                        }

                        Behavior on border.color {
                            ColorAnimation { duration: 120 }
                        }

                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 10

                            EmojiGlyph {
                                glyph: tile.icon
                                pixelSize: Style.fs(20)
                            }

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 1

                                Text {
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: tile.name
                                    color: Style.textPrimary
                                    font.pixelSize: Style.fs(14)
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }

                                Text {
                                    id: tileDetail

                                    objectName: "spaceTileDetail"
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: qsTr("%1 · %2").arg(tile.blocksText).arg(tile.membersText)
                                    color: Style.textSecondary
                                    font.pixelSize: Style.fs(11)
                                    elide: Text.ElideRight
                                }
                            }

                            Row {
                                objectName: "spaceTileDots"
                                spacing: 3

                                Repeater {
                                    model: tile.memberIds

                                    Rectangle {
                                        required property var modelData

                                        width: 10
                                        height: 10
                                        radius: 5
                                        color: root.page.members ? root.page.members.colorOf(modelData) : Style.primary
                                    }
                                }
                            }

                            VectorIcon {
                                name: "forward"
                                size: 15
                                color: Style.textMuted
                            }
                        }
                    }
                }
            }
        }
    }
}
