pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// A tile per active space, a shortcut into it with its block and member counts and a dot per member; the space
// open on the spaces page is marked.
Card {
    id: root

    required property var page

    objectName: "widget_spaces"

    RowLayout {
        Layout.fillWidth: true

        Text {
            textFormat: Text.PlainText
            text: qsTr("Your spaces")
            color: Style.textPrimary
            font.pixelSize: Style.fs(16)
            font.bold: true
        }

        Item {
            Layout.fillWidth: true
        }

        Pill {
            objectName: "spacesCountPill"
            text: qsTr("%1 spaces").arg(root.page.spaces ? root.page.spaces.count : 0)
        }

        AppButton {
            objectName: "spacesOpenButton"
            primary: false
            compact: true
            text: qsTr("Open spaces")
            onClicked: root.page.pageRequested("spaces")
        }
    }

    GridLayout {
        Layout.fillWidth: true
        visible: tiles.count > 0
        columns: Style.isMobile ? 1 : 3
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            id: tiles

            model: root.page.spaces ?? null

            DashboardPageShortcut {
                id: tile

                required property int spaceId
                required property string name
                required property string icon
                required property int blockCount
                required property var memberIds

                readonly property bool selected: root.page.currentSpaceId === tile.spaceId
                readonly property int memberCount: tile.memberIds ? tile.memberIds.length : 0

                objectName: "spaceTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 66
                radius: 10
                border.width: 1
                color: tile.selected ? Style.primarySoft : tile.hovered ? Style.hover : Style.cardAlt
                border.color: tile.selected ? Style.primary : Style.border
                accessibleName: tile.name
                onActivated: root.page.spaceRequested(tile.spaceId)

                Behavior on border.color {
                    ColorAnimation { duration: 120 }
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 10

                    Text {
                        textFormat: Text.PlainText
                        text: tile.icon
                        font.pixelSize: Style.fs(20)
                        Accessible.ignored: true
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
                            objectName: "spaceTileDetail"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: tile.blockCount === 1 ? qsTr("1 block · %1 members").arg(tile.memberCount)
                                                        : qsTr("%1 blocks · %2 members").arg(tile.blockCount)
                                                                                       .arg(tile.memberCount)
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
