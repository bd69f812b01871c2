pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The desktop layout's navigation pane: brand row, the page entries with live badges, one entry per space, the
// theme control and the account footer; collapsed into a 64 px icon rail on request. It decides nothing about
// navigation: it highlights what the host reports and turns activations into signals.
Rectangle {
    id: root

    property var spaces: []
    property var members: null
    property int currentSpaceId: -1
    property int openTasks: 0
    property string currentPage: "dashboard"
    property string accountName: qsTr("You")
    property string accountStatus: qsTr("Synced just now")
    property bool accountSynced: true
    property bool collapsed: false

    readonly property string initials: AppManager.members.initialsFromName(root.accountName)
    readonly property var entries: [
        { page: "dashboard", label: qsTr("Dashboard"), icon: "\u{1F3E0}", name: "" },
        { page: "spaces", label: qsTr("Spaces"), icon: "\u{1F5C2}\uFE0F", name: "nav_spaces" },
        { page: "todos", label: qsTr("To Do Lists"), icon: "\u2705", name: "nav_todos" },
        { page: "notes", label: qsTr("Notes"), icon: "\u{1F5D2}\uFE0F", name: "nav_notes" },
        { page: "trips", label: qsTr("Trip Planner"), icon: "\u2708\uFE0F", name: "nav_trips" },
        { page: "budget", label: qsTr("Budget"), icon: "\u{1F4B6}", name: "nav_budget" },
        { page: "settings", label: qsTr("Settings"), icon: "\u2699\uFE0F", name: "nav_settings" }
    ]

    signal collapseToggled()
    signal pageSelected(string page)
    signal spaceSelected(int spaceId)

    // The decimal count while above zero; no badge otherwise.
    function badgeText(count: int): string {
        return count > 0 ? String(count) : "";
    }

    function badgeFor(page: string): string {
        switch (page) {
        case "dashboard": return root.badgeText(AppManager.dashboard.overdueTasks);
        case "spaces": return root.badgeText(AppManager.spaces.count);
        case "todos": return root.badgeText(AppManager.todos.openCount);
        case "notes": return root.badgeText(AppManager.notes.count);
        case "trips": return root.badgeText(AppManager.trips.upcomingCount);
        case "budget": return root.badgeText(AppManager.dashboard.budgetDueSoon);
        }
        return "";
    }

    color: Style.card

    component SectionLabel: Text {
        Layout.topMargin: 8
        visible: !root.collapsed
        textFormat: Text.PlainText
        color: Style.textMuted
        font.pixelSize: Style.fs(11)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    // Only the space rows on screen are built: a heavy user has dozens of spaces. The brand and navigation stand
    // in the view's top margin and the footer in its bottom one, so the pane still scrolls as one column, footer
    // last, and the footer rests at the bottom while everything fits.
    ListView {
        id: view

        readonly property real columnWidth: view.width - view.leftMargin - view.rightMargin
        // The filler's two spacings over the last row; one spacing after the heading alone.
        readonly property real footerGap: view.count > 0 ? 8 : 4
        // The top margin grows as the brand and navigation lay out or the rail toggles; a view resting at its top
        // stays there.
        property real keptTopMargin: 0

        objectName: "spaceEntries"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        leftMargin: root.collapsed ? 8 : 16
        rightMargin: view.leftMargin
        topMargin: 16 + topColumn.height + 4
        bottomMargin: Math.max(view.footerGap + footerColumn.height + 16, view.height - view.topMargin - view.contentHeight)
        spacing: 4
        // No current row: the view would keep it built however far away it scrolls.
        currentIndex: -1
        model: root.spaces ? root.spaces.searchResults : []

        onTopMarginChanged: {
            if (view.contentY <= view.originY - view.keptTopMargin + 0.5)
                view.contentY = view.originY - view.topMargin;
            view.keptTopMargin = view.topMargin;
        }

        delegate: NavRow {
            id: spaceRow

            required property var modelData
            required property int index

            objectName: "spaceEntry"
            width: view.columnWidth
            icon: spaceRow.modelData.icon
            text: spaceRow.modelData.name
            selected: root.currentPage === "spaces" && root.currentSpaceId === spaceRow.modelData.spaceId
            compact: root.collapsed
            onClicked: root.spaceSelected(spaceRow.modelData.spaceId)
            // The keyboard reaches rows off screen: the one it enters is scrolled in, which builds the next.
            onActiveFocusChanged: {
                if (spaceRow.activeFocus)
                    view.positionViewAtIndex(spaceRow.index, ListView.Contain);
            }

            Repeater {
                model: spaceRow.modelData.memberIds

                delegate: Rectangle {
                    required property int modelData

                    objectName: "memberDot"
                    width: 12
                    height: 12
                    radius: 6
                    color: root.members ? root.members.colorOf(modelData) : Style.primary
                    border.width: 2
                    border.color: spaceRow.selected ? Style.primarySoft : Style.card
                }
            }
        }

        ColumnLayout {
            id: topColumn

            parent: view.contentItem
            y: view.originY - view.topMargin + 16
            width: view.columnWidth
            spacing: 4

            // In the rail each row shrinks to its one item, so the column centres it.
            RowLayout {
                Layout.fillWidth: !root.collapsed
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: root.collapsed ? 0 : 8
                spacing: 10

                Rectangle {
                    objectName: "sidebarLogo"
                    implicitWidth: 34
                    implicitHeight: 34
                    radius: 10
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#4F46E5" }
                        GradientStop { position: 1; color: "#7C3AED" }
                    }

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: "Quillhaven".charAt(0)
                        color: "white"
                        font.bold: true
                        font.pixelSize: Style.fs(18)
                    }
                }

                Text {
                    Layout.fillWidth: true
                    visible: !root.collapsed
                    textFormat: Text.PlainText
                    text: "Quillhaven"
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.bold: true
                    font.pixelSize: Style.fs(19)
                }

                IconChip {
                    id: collapseButton

                    objectName: "sidebarCollapse"
                    visible: !root.collapsed
                    tooltip: qsTr("Collapse sidebar")
                    onClicked: root.collapseToggled()

                    SidebarIcon {
                        anchors.centerIn: parent
                        open: true
                        color: collapseButton.hovered ? Style.textPrimary : Style.textSecondary
                    }
                }
            }

            IconChip {
                id: expandButton

                objectName: "sidebarExpand"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 8
                Layout.preferredWidth: 34
                Layout.preferredHeight: 30
                visible: root.collapsed
                tooltip: qsTr("Expand sidebar")
                onClicked: root.collapseToggled()

                SidebarIcon {
                    anchors.centerIn: parent
                    open: false
                    color: expandButton.hovered ? Style.textPrimary : Style.textSecondary
                }
            }

            SectionLabel {
                text: qsTr("NAVIGATION")
            }

            Repeater {
                model: root.entries.length

                delegate: NavRow {
                    required property int index
                    // By index: a language switch translates the texts anew but keeps the delegates.
                    readonly property var modelData: root.entries[index]

                    objectName: modelData.name
                    icon: modelData.icon
                    text: modelData.label
                    badge: root.badgeFor(modelData.page)
                    selected: root.currentPage === modelData.page
                    compact: root.collapsed
                    onClicked: root.pageSelected(modelData.page)
                }
            }

            SectionLabel {
                text: qsTr("SHARED SPACES")
            }
        }

        // A child of the view, not of its content, so that Tab comes to it after the rows; it follows the content.
        ColumnLayout {
            id: footerColumn

            parent: view
            x: view.leftMargin
            y: view.originY + view.contentHeight + view.bottomMargin - 16 - footerColumn.height - view.contentY
            width: view.columnWidth
            spacing: 4

            IconChip {
                objectName: "sidebarThemeButton"
                Layout.alignment: Qt.AlignHCenter
                visible: root.collapsed
                label: Style.darkMode ? "\u{1F319}" : "\u2600\uFE0F"
                tooltip: Style.darkMode ? qsTr("Switch to light mode") : qsTr("Switch to dark mode")
                onClicked: AppManager.settings.theme = Style.darkMode ? "light" : "dark"
            }

            RowLayout {
                Layout.fillWidth: true
                visible: !root.collapsed
                spacing: 10

                Text {
                    textFormat: Text.PlainText
                    text: Style.darkMode ? "\u{1F319}" : "\u2600\uFE0F"
                    // Text glyphs without a colour emoji take the theme colour.
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(16)
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTr("Dark mode")
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(14)
                }

                AppSwitch {
                    objectName: "sidebarThemeSwitch"
                    checked: Style.darkMode
                    accessibleName: qsTr("Dark mode")
                    onToggled: checked => AppManager.settings.theme = checked ? "dark" : "light"
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Style.border
            }

            RowLayout {
                Layout.fillWidth: !root.collapsed
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 6
                spacing: 10

                Avatar {
                    objectName: "sidebarAvatar"
                    size: 32
                    tint: Style.primary
                    initials: root.initials
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: !root.collapsed
                    spacing: 0

                    Text {
                        objectName: "sidebarAccountName"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.accountName
                        elide: Text.ElideRight
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(14)
                        font.weight: Font.DemiBold
                    }

                    Text {
                        objectName: "sidebarAccountStatus"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.accountStatus
                        elide: Text.ElideRight
                        color: root.accountSynced ? Style.positive : Style.textSecondary
                        font.pixelSize: Style.fs(11)
                    }
                }
            }
        }
    }
}
