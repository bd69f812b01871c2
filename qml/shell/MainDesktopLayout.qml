import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The layout of windows at least 768 px wide: the sidebar, and beside it the page header with the bell over the
// page stack.
SplitView {
    id: root

    required property var shell
    readonly property bool building: pages.building

    orientation: Qt.Horizontal

    handle: Item {
        implicitWidth: 6

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1
            height: parent.height
            color: Style.border
        }
    }

    Sidebar {
        id: sidebar

        objectName: "sidebar"
        SplitView.preferredWidth: sidebar.collapsed ? 64 : 240
        SplitView.minimumWidth: sidebar.collapsed ? 64 : 220
        SplitView.maximumWidth: sidebar.collapsed ? 64 : 320
        collapsed: AppManager.settings.sidebarCollapsed
        spaces: root.shell.spaceModel
        members: root.shell.memberModel
        currentSpaceId: root.shell.currentSpaceId
        currentPage: root.shell.currentPage
        openTasks: AppManager.dashboard.openTasks
        accountName: root.shell.accountName
        accountStatus: root.shell.accountStatus
        accountSynced: root.shell.signedIn && !root.shell.guestSession
        onCollapseToggled: AppManager.settings.sidebarCollapsed = !sidebar.collapsed
        onPageSelected: page => root.shell.selectPage(page)
        onSpaceSelected: spaceId => root.shell.selectSpace(spaceId)
        // A width dragged by the user lasts until the next toggle.
        onCollapsedChanged: sidebar.SplitView.preferredWidth = sidebar.collapsed ? 64 : 240
    }

    ColumnLayout {
        SplitView.fillWidth: true
        SplitView.minimumWidth: 420
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 84

            RowLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 1100)
                spacing: Style.s2

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        objectName: "pageTitle"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.shell.pageTitle
                        elide: Text.ElideRight
                        color: Style.textPrimary
                        font.bold: true
                        font.pixelSize: Style.fs(26)
                    }

                    Text {
                        objectName: "pageSubtitle"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.shell.pageSubtitle
                        elide: Text.ElideRight
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(13)
                    }
                }

                NotificationBell {
                    objectName: "nav_bell"
                    Layout.alignment: Qt.AlignVCenter
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    size: 40
                    count: root.shell.unreadCount
                    // The sheet hangs 8 px under the bell, its right edge at the bell's.
                    onClicked: (anchorX, anchorY) => {
                        root.shell.notifications.anchorX = anchorX;
                        root.shell.notifications.anchorY = anchorY + 8;
                        root.shell.notifications.open();
                    }
                }
            }
        }

        MainPageStack {
            id: pages

            objectName: "desktopStack"
            Layout.fillWidth: true
            Layout.fillHeight: true
            shell: root.shell
        }
    }
}
