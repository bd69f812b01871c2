import QtQuick
import QtQuick.Layouts
import Quillhaven

// The desktop's notification popup, hung under the header bell (a bottom sheet on phones): the reminder rows,
// and "Mark all read" in the title row while any is unread.
AppPopup {
    id: root

    // The reminder rows, counting their `unread` flags (flagField "unread"), as the window's do; `items` is their
    // designed name.
    property KeyedRowsModel rows: null
    property alias items: root.rows
    readonly property int unreadCount: root.rows ? root.rows.flaggedCount : 0

    signal pageRequested(string page)
    signal markReadRequested(string key)
    signal markAllReadRequested()

    objectName: "notificationsSheet"
    anchored: true
    // Wider only where the title and the button do not fit whole beside each other (German, for one).
    anchoredWidth: Math.max(360, Math.ceil(root.headerImplicitWidth))
    dimBackground: !Style.isMobile
    showFooter: false
    title: qsTr("Notifications")
    icon: "🔔"
    subtitle: (root.rows?.count ?? 0) === 0 ? qsTr("You're all caught up")
            : root.unreadCount === 0 ? qsTr("All read")
            : root.unreadCount === 1 ? qsTr("1 unread")
            : qsTr("%n unread", "", root.unreadCount)

    // A long label takes two lines rather than widening the sheet further.
    extraHeader: AppButton {
        objectName: "notificationsMarkAll"
        Layout.maximumWidth: 160
        visible: root.unreadCount > 0
        compact: true
        wrap: true
        text: qsTr("Mark all read")
        onClicked: root.markAllReadRequested()
    }

    NotificationList {
        objectName: "notificationsSheetList"
        Layout.fillWidth: true
        // The body's room less its padding (12): the list scrolls, not the body.
        maxHeight: root.maxBodyHeight - 12
        rows: root.rows
        onActivated: (page, key) => {
            root.markReadRequested(key);
            root.close();
            root.pageRequested(page);
        }
    }
}
