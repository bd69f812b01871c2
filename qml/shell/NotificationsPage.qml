import QtQuick
import QtQuick.Layouts
import Quillhaven

// The phone's notifications page: the reminder rows under "Mark all read"; the rows scroll, the button stays.
Item {
    id: root

    // The reminder rows, counting their `unread` flags (flagField "unread"), as the window's do; `items` is their
    // designed name.
    property KeyedRowsModel rows: null
    property alias items: root.rows
    readonly property int unreadCount: root.rows ? root.rows.flaggedCount : 0

    signal pageRequested(string page)
    signal markReadRequested(string key)
    signal markAllReadRequested()

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 0

        AppButton {
            objectName: "notificationsPageMarkAll"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            visible: root.unreadCount > 0
            compact: true
            primary: false
            text: qsTr("Mark all read")
            onClicked: root.markAllReadRequested()
        }

        NotificationList {
            objectName: "notificationsPageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            leftMargin: 12
            rightMargin: 12
            bottomMargin: 12
            rows: root.rows
            onActivated: (page, key) => {
                root.markReadRequested(key);
                root.pageRequested(page);
            }
        }
    }
}
