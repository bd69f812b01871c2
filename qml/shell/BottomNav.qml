pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// The phone layout's tab bar for the six main pages; below 56 px a tab, only the active one keeps its label.
Rectangle {
    id: root

    property string active: "dashboard"

    readonly property var tabs: [
        { page: "dashboard", icon: "\u{1F3E0}", label: qsTr("Home"), name: qsTr("Dashboard") },
        { page: "spaces", icon: "\u{1F5C2}\uFE0F", label: qsTr("Spaces"), name: qsTr("Spaces") },
        { page: "todos", icon: "\u2705", label: qsTr("To Do"), name: qsTr("To Do Lists") },
        { page: "notes", icon: "\u{1F5D2}\uFE0F", label: qsTr("Notes"), name: qsTr("Notes") },
        { page: "trips", icon: "\u2708\uFE0F", label: qsTr("Trips"), name: qsTr("Trip Planner") },
        { page: "budget", icon: "\u{1F4B6}", label: qsTr("Budget"), name: qsTr("Budget") }
    ]
    readonly property bool compact: root.width / root.tabs.length < 56

    signal pageSelected(string page)

    implicitHeight: Math.max(64, Style.fs(10) * 1.4 + Style.fs(19) + 24)
    color: Style.card

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Style.border
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.tabs.length

            delegate: Item {
                id: tab

                required property int index
                // By index: a language switch translates the texts anew but keeps the delegates.
                readonly property var modelData: root.tabs[tab.index]
                readonly property bool on: root.active === tab.modelData.page

                objectName: "nav_" + tab.modelData.page
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                activeFocusOnTab: true

                Accessible.role: Accessible.PageTab
                Accessible.name: tab.modelData.name
                Accessible.selected: tab.on
                Accessible.focusable: true
                Accessible.onPressAction: {
                    if (tab.enabled)
                        root.pageSelected(tab.modelData.page);
                }

                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                        return;
                    event.accepted = true;
                    if (!event.isAutoRepeat)
                        root.pageSelected(tab.modelData.page);
                }

                Rectangle {
                    objectName: "tabIndicator"
                    anchors.top: parent.top
                    anchors.topMargin: 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 3
                    radius: 2
                    width: tab.on ? 22 : 0
                    color: Style.primary

                    Behavior on width {
                        NumberAnimation { duration: 140; easing.type: Easing.Linear }
                    }
                }

                Column {
                    anchors.centerIn: parent
                    width: tab.width - 4
                    spacing: 3

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: tab.modelData.icon
                        // Text glyphs without a colour emoji take the theme colour.
                        color: Style.textPrimary
                        opacity: tab.on ? 1 : 0.55
                        font.pixelSize: Style.fs(19)
                    }

                    Text {
                        objectName: "tabLabel"
                        width: parent.width
                        visible: !root.compact || tab.on
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: tab.modelData.label
                        elide: Text.ElideRight
                        color: tab.on ? Style.primaryText : Style.textSecondary
                        font.pixelSize: Style.fs(10)
                        font.weight: tab.on ? Font.DemiBold : Font.Normal
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.pageSelected(tab.modelData.page)
                }

                FocusRing { inset: -1 }
            }
        }
    }
}
