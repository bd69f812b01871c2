import QtQuick

// Placeholder of the phone's notifications page, with the interface the shell sets and answers.
PagePlaceholder {
    id: root

    property var items: []
    readonly property int unreadCount: root.items.filter(row => row.unread).length

    signal pageRequested(string page)
    signal markReadRequested(string key)
    signal markAllReadRequested()

    title: qsTr("Notifications")
}
