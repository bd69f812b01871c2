pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The People card: every listed member, each row opening the person editor, a bin on everyone but the user.
// The rows sit in a view that shows up to eight and scrolls the rest, so a long list builds only what shows.
Card {
    id: root

    required property var page
    readonly property var members: AppManager.members
    readonly property int rowHeight: 48
    readonly property int shownRows: 8

    objectName: "peopleCard"

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        SettingsPageHeading {
            text: qsTranslate("SettingsPage", "People")
        }

        AppButton {
            objectName: "addPersonButton"
            implicitHeight: 32
            primary: false
            text: qsTranslate("SettingsPage", "+ Add person")
            onClicked: root.page.openPerson(-1)
        }
    }

    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: qsTranslate("SettingsPage", "Everyone you share spaces, budgets, trips and lists with.")
        wrapMode: Text.Wrap
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }

    ListView {
        id: people

        objectName: "peopleList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(people.count, root.shownRows) * root.rowHeight
        interactive: people.count > root.shownRows
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.members

        delegate: Rectangle {
            id: row

            required property int memberId
            required property string name
            required property string initials
            required property color tint
            readonly property bool isUser: row.memberId === root.members.currentUserId

            function activate(): void {
                root.page.openPerson(row.memberId);
            }

            objectName: "person_" + row.memberId
            width: people.width
            height: root.rowHeight
            radius: Style.radiusControl
            color: mouse.containsMouse ? Style.hover : "transparent"
            activeFocusOnTab: true

            Accessible.role: Accessible.Button
            Accessible.name: row.name
            Accessible.focusable: true
            Accessible.onPressAction: row.activate()

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return;
                event.accepted = true;
                if (!event.isAutoRepeat)
                    row.activate();
            }

            MouseArea {
                id: mouse

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: row.activate()
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 6
                spacing: 10

                Avatar {
                    size: 30
                    initials: row.initials
                    tint: row.tint
                }

                Text {
                    objectName: "personRowName"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: row.isUser ? qsTranslate("SettingsPage", "%1 (this device)").arg(row.name) : row.name
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(14)
                }

                Text {
                    textFormat: Text.PlainText
                    text: "✏️"
                    font.pixelSize: Style.fs(13)
                    Accessible.ignored: true
                }

                IconChip {
                    objectName: "removePerson"
                    visible: !row.isUser
                    label: "🗑"
                    labelSize: 14
                    tooltip: qsTranslate("SettingsPage", "Remove person")
                    accessibleName: qsTranslate("SettingsPage", "Remove %1").arg(row.name)
                    onClicked: root.page.removePerson(row.memberId)
                }
            }

            FocusRing { inset: 1 }
        }
    }
}
