import QtQuick
import QtQuick.Layouts

// The layout of windows narrower than 768 px: the top bar, the page stack and the bottom tab bar.
ColumnLayout {
    id: root

    required property var shell
    readonly property bool building: pages.building

    spacing: 0

    MobileTopBar {
        objectName: "mobileTopBar"
        Layout.fillWidth: true
        title: root.shell.pageTitle
        subtitle: root.shell.pageSubtitle
        notificationCount: root.shell.unreadCount
        subPageOpen: root.shell.subPageOpen
        notificationsOpen: root.shell.currentPage === "notifications"
        onNotificationsRequested: root.shell.openSubPage("notifications")
        onSettingsRequested: root.shell.openSettings()
        onBackRequested: root.shell.handleBack()
    }

    MainPageStack {
        id: pages

        objectName: "phoneStack"
        Layout.fillWidth: true
        Layout.fillHeight: true
        shell: root.shell
        withNotifications: true
    }

    BottomNav {
        objectName: "bottomNav"
        Layout.fillWidth: true
        visible: !root.shell.keyboardVisible
        active: root.shell.subPageOpen && root.shell.subPageReturn !== "" ? root.shell.subPageReturn
                                                                          : root.shell.currentPage
        onPageSelected: page => root.shell.selectPage(page)
    }
}
