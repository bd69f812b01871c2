import QtQuick
import QtQuick.Layouts
import Quillhaven

// The desktop's notification popup, hung under the header bell (a bottom sheet on phones): the reminder rows,
// under "Mark all read" while any is unread.
AppPopup {
    id: root

    property KeyedRowsModel rows: null
    // The host's count of the rows' unread flags.
    property int unreadCount: 0

    signal pageRequested(string page)
    signal markReadRequested(string key)
    signal markAllReadRequested()

    objectName: "notificationsSheet"
    anchored: true
    anchoredWidth: 360
    dimBackground: !Style.isMobile
    showFooter: false
    title: qsTr("Notifications")
    icon: "🔔"
    subtitle: (root.rows?.count ?? 0) === 0 ? qsTr("You're all caught up")
            : root.unreadCount === 0 ? qsTr("All read")
            : root.unreadCount === 1 ? qsTr("1 unread")
            : qsTr("%n unread", "", root.unreadCount)

    // Under the header rather than beside the title, which a 360 px sheet would cut short.
    AppButton {
        id: markAll

        objectName: "notificationsMarkAll"
        Layout.alignment: Qt.AlignRight
        visible: root.unreadCount > 0
        compact: true
        primary: false
        text: qsTr("Mark all read")
        onClicked: root.markAllReadRequested()
    }

    NotificationList {
        objectName: "notificationsSheetList"
        Layout.fillWidth: true
        // The body's room less the button and the body's padding (12): the list scrolls, not the body.
        maxHeight: root.maxBodyHeight - 12 - (markAll.visible ? markAll.implicitHeight + Style.s2 : 0)
        rows: root.rows
        onActivated: (page, key) => {
            root.markReadRequested(key);
            root.close();
            root.pageRequested(page);
        }
    }
}
