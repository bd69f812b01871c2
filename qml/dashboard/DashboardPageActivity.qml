pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The four spaces at the top of the spaces list (most recently changed first by default), each with its block
// count and how long ago it changed; a row opens its space.
Card {
    id: root

    required property var page

    readonly property int spaceCount: root.page.spaces ? root.page.spaces.count : 0

    objectName: "widget_activity"

    // Only the four it shows are made.
    RowWindowModel {
        id: latestSpaces

        source: root.page.spaces ?? null
        limit: 4
    }

    DashboardPageCardHeader {
        icon: "\u{1F552}"
        caption: qsTr("Recent updates")
        title: qsTr("Latest activity")

        AppButton {
            objectName: "activityOpenSpaces"
            visible: root.spaceCount > 0
            primary: false
            compact: true
            text: qsTr("Open spaces")
            onClicked: root.page.pageRequested("spaces")
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.spaceCount > 0
        spacing: 2

        Repeater {
            model: latestSpaces

            DashboardPageShortcut {
                id: row

                required property int index
                required property int spaceId
                required property string name
                required property string icon
                required property color accent
                required property int blockCount
                required property string updatedLabel

                objectName: "activityRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 46
                radius: 8
                color: row.hovered ? Style.hover : "transparent"
                accessibleName: qsTr("%1, %2").arg(row.name).arg(activityDetail.text)
                onActivated: root.page.spaceRequested(row.spaceId)

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    spacing: 10

                    Rectangle {
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        radius: 8
                        color: Qt.rgba(row.accent.r, row.accent.g, row.accent.b, 0.16)

                        EmojiGlyph {
                            anchors.centerIn: parent
                            glyph: row.icon
                            pixelSize: Style.fs(15)
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1

                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: row.name
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(13)
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }

                        Text {
                            id: activityDetail

                            objectName: "activityDetail"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: row.blockCount === 1 ? qsTr("1 block · %1").arg(row.updatedLabel)
                                                       : qsTr("%n blocks · %1", "", row.blockCount).arg(row.updatedLabel)
                            color: Style.textSecondary
                            font.pixelSize: Style.fs(11)
                            elide: Text.ElideRight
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

    Text {
        objectName: "activityEmpty"
        Layout.fillWidth: true
        visible: root.spaceCount === 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("No activity yet \u2014 create a space to get started.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }
}
