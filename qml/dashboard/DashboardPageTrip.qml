import QtQuick
import QtQuick.Layouts
import Quillhaven

// The featured trip: name, status pill, dates and place, how much is planned and what comes next. Every value
// is the page's trip snapshot.
Card {
    id: root

    required property var page

    readonly property var status: root.page.tripStatus

    objectName: "widget_trip"

    DashboardPageCardHeader {
        icon: "\u2708\uFE0F"
        caption: qsTr("Upcoming trip")
        title: root.page.hasTrip ? root.page.tripTitle : qsTr("No trips yet")

        Pill {
            objectName: "tripPill"
            visible: root.page.hasTrip
            text: root.page.tripPill
            bg: root.page.tripOver ? Style.chip : root.page.daysUntil >= 0 ? Style.positiveSoft : Style.primarySoft
            fg: root.page.tripOver ? Style.textSecondary : root.page.daysUntil >= 0 ? Style.positive : Style.primaryText
        }

        AppButton {
            objectName: "tripOpenButton"
            primary: false
            compact: true
            text: root.page.hasTrip ? qsTr("Open trip") : qsTr("Plan trip")
            onClicked: root.page.pageRequested("trips")
        }
    }

    Text {
        objectName: "tripDatesLine"
        Layout.fillWidth: true
        visible: root.page.hasTrip
        textFormat: Text.PlainText
        text: root.page.tripDates !== "" && root.page.tripPlace !== ""
              ? qsTr("%1 · %2").arg(root.page.tripDates).arg(root.page.tripPlace)
              : root.page.tripDates + root.page.tripPlace
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
        elide: Text.ElideRight
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.page.hasTrip
        spacing: 6

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("Itinerary planned")
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
                elide: Text.ElideRight
            }

            Text {
                objectName: "tripProgressText"
                textFormat: Text.PlainText
                text: root.status.progressText ?? ""
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 6
            radius: 3
            color: Style.chip

            Rectangle {
                objectName: "tripProgressBar"
                height: parent.height
                radius: 3
                width: parent.width * (root.status.progress ?? 0)
                color: Style.primary

                Behavior on width {
                    NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
                }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: nextRow.implicitHeight + 20
        visible: root.page.hasTrip
        radius: 10
        color: Style.cardAlt

        RowLayout {
            id: nextRow

            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            EmojiGlyph {
                glyph: root.page.nextItem ? root.page.kindEmoji(root.page.nextItem.kind) : "\u{1F5FA}\uFE0F"
                pixelSize: Style.fs(16)
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                Text {
                    objectName: "tripNextCaption"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.status.nextCaption ?? ""
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(11)
                    elide: Text.ElideRight
                }

                Text {
                    objectName: "tripNextLine"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.status.nextLine ?? ""
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }
            }
        }
    }
}
