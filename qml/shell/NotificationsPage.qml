import QtQuick
import QtQuick.Layouts
import Quillhaven

// The phone's notifications page: the reminder rows under "Mark all read".
Flickable {
    id: root

    property var items: []
    readonly property int unreadCount: root.items.filter(row => row.unread).length

    signal pageRequested(string page)
    signal markReadRequested(string key)
    signal markAllReadRequested()

    contentWidth: root.width
    contentHeight: column.implicitHeight + 24
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column

        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        AppButton {
            objectName: "notificationsPageMarkAll"
            Layout.alignment: Qt.AlignRight
            visible: root.unreadCount > 0
            compact: true
            primary: false
            text: qsTr("Mark all read")
            onClicked: root.markAllReadRequested()
        }

        NotificationList {
            objectName: "notificationsPageList"
            Layout.fillWidth: true
            items: root.items
            onActivated: (page, key) => {
                root.markReadRequested(key);
                root.pageRequested(page);
            }
        }
    }
}
