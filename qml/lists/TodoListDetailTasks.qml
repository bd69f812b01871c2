pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// The detail's Tasks card: the open tasks, an empty state, the collapsible Completed section and "Clear
// completed". Both sections repeat the whole model; each row shows only in the section of its state.
Card {
    id: root

    required property var detail

    objectName: "tasksCard"

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Text {
            textFormat: Text.PlainText
            text: qsTr("Tasks")
            color: Style.textPrimary
            font.bold: true
            font.pixelSize: Style.fs(16)
        }

        Item {
            Layout.fillWidth: true
        }

        Pill {
            objectName: "openPill"
            text: root.detail.open === 1 ? qsTr("1 open") : qsTr("%1 open").arg(root.detail.open)
            bg: Style.primarySoft
            fg: Style.primaryText
        }
    }

    ColumnLayout {
        objectName: "openSection"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: root.detail.tasks

            TaskRow {
                Layout.fillWidth: true
                showDone: false
                todos: root.detail.tasks
                members: root.detail.members
                onEditRequested: row => root.detail.editTask(row)
                onDeleteRequested: row => root.detail.removeTask(row)
            }
        }
    }

    EmptyState {
        objectName: "tasksEmpty"
        Layout.fillWidth: true
        visible: root.detail.tasks !== null && root.detail.tasks.empty
        compact: true
        icon: "\u2705"
        title: qsTr("No tasks yet")
        text: qsTr("Add the first task to get this list going.")
        actionText: qsTr("+ Add task")
        onAction: root.detail.addTaskRequested()
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        visible: root.detail.done > 0
        color: Style.border
    }

    Item {
        id: completedHeader

        objectName: "completedHeader"
        Layout.fillWidth: true
        Layout.preferredHeight: 28
        visible: root.detail.done > 0
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Completed")
        Accessible.description: root.detail.completedOpen ? qsTr("Expanded") : qsTr("Collapsed")
        Accessible.focusable: true
        Accessible.onPressAction: root.detail.completedOpen = !root.detail.completedOpen

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                root.detail.completedOpen = !root.detail.completedOpen;
        }

        VectorIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.detail.completedOpen ? "chevronDown" : "chevronRight"
            size: 14
            color: Style.textSecondary
        }

        Text {
            objectName: "completedLabel"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTr("Completed (%1)").arg(root.detail.done)
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
            font.weight: Font.Medium
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.detail.completedOpen = !root.detail.completedOpen
        }

        FocusRing {}
    }

    ColumnLayout {
        objectName: "completedSection"
        Layout.fillWidth: true
        visible: root.detail.completedOpen
        spacing: 0

        Repeater {
            model: root.detail.tasks

            TaskRow {
                Layout.fillWidth: true
                showDone: true
                todos: root.detail.tasks
                members: root.detail.members
                onEditRequested: row => root.detail.editTask(row)
                onDeleteRequested: row => root.detail.removeTask(row)
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: clearLabel.implicitHeight
        visible: root.detail.done > 0

        Text {
            id: clearLabel

            objectName: "clearLabel"
            anchors.right: parent.right
            textFormat: Text.PlainText
            text: qsTr("Clear completed")
            color: clearMouse.containsMouse ? Style.textPrimary : Style.textSecondary
            font.underline: clearMouse.containsMouse
            font.pixelSize: Style.fs(12)
            activeFocusOnTab: true

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Clear completed")
            Accessible.focusable: true
            Accessible.onPressAction: root.detail.clearCompleted()

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return;
                event.accepted = true;
                if (!event.isAutoRepeat)
                    root.detail.clearCompleted();
            }

            MouseArea {
                id: clearMouse

                objectName: "clearMouse"
                anchors.fill: parent
                anchors.margins: -6
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.detail.clearCompleted()
            }

            FocusRing {}
        }
    }
}
