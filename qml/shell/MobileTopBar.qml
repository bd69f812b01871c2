import QtQuick
import QtQuick.Layouts

// The phone layout's header: a back chip on sub-pages, the page title and subtitle, the settings gear and the
// bell.
Rectangle {
    id: root

    property string title
    property string subtitle
    property int notificationCount: 0
    property bool subPageOpen: false
    property bool notificationsOpen: false

    signal notificationsRequested()
    signal settingsRequested()
    signal backRequested()

    implicitHeight: 60
    color: Style.card

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Style.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10

        IconChip {
            objectName: "topBarBack"
            visible: root.subPageOpen
            label: "\u276E"
            outlined: true
            tooltip: qsTr("Back")
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            onClicked: root.backRequested()
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 1

            Text {
                objectName: "topBarTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.title
                elide: Text.ElideRight
                color: Style.textPrimary
                font.pixelSize: Style.fs(18)
                font.bold: true
            }

            Text {
                objectName: "topBarSubtitle"
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                textFormat: Text.PlainText
                text: root.subtitle
                elide: Text.ElideRight
                color: Style.textSecondary
                font.pixelSize: Style.fs(11)
            }
        }

        IconChip {
            objectName: "topBarSettings"
            visible: !root.subPageOpen
            label: "\u2699\uFE0F"
            labelSize: 17
            tooltip: qsTr("Settings")
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            onClicked: root.settingsRequested()
        }

        NotificationBell {
            objectName: "nav_bell"
            visible: !root.notificationsOpen
            size: 30
            count: root.notificationCount
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            onClicked: root.notificationsRequested()
        }
    }
}
