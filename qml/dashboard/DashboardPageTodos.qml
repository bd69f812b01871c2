pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The primary to-do list: its name, its open count and its first four open tasks, which can be ticked off here.
Card {
    id: root

    required property var page

    readonly property int listOpen: root.page.todos ? root.page.todos.openCount : 0

    objectName: "widget_todos"

    DashboardPageCardHeader {
        icon: "\u2705"
        caption: qsTr("To do lists")
        title: root.page.taskListTitle !== "" ? root.page.taskListTitle : qsTr("Across your spaces")

        Pill {
            objectName: "todosOpenPill"
            text: qsTr("%n open", "", root.listOpen)
        }

        AppButton {
            objectName: "todosViewButton"
            primary: false
            compact: true
            text: qsTr("View to-dos")
            onClicked: root.page.pageRequested("todos")
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.page.openPreview.length > 0
        spacing: 0

        Repeater {
            model: root.page.openPreview

            RowLayout {
                id: taskRow

                required property var modelData

                objectName: "todoPreviewRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                spacing: 12

                AnimatedCheck {
                    objectName: "todoPreviewCheck"
                    accessibleName: taskRow.modelData.title
                    onToggled: root.page.todos.toggle(taskRow.modelData.row)
                }

                Text {
                    objectName: "todoPreviewTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: taskRow.modelData.title
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(14)
                    elide: Text.ElideRight
                }

                Pill {
                    visible: taskRow.modelData.dueText !== ""
                    text: taskRow.modelData.isOverdue ? qsTr("Overdue · %1").arg(taskRow.modelData.dueText)
                                                      : qsTr("Due %1").arg(taskRow.modelData.dueText)
                    bg: taskRow.modelData.isOverdue ? Style.negativeSoft : Style.primarySoft
                    fg: taskRow.modelData.isOverdue ? Style.negative : Style.primaryText
                }
            }
        }
    }

    // Which line closes the card: this list is done while others still have open tasks, or nothing is left.
    Text {
        objectName: "todosDoneLine"
        Layout.fillWidth: true
        visible: root.page.openPreview.length === 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.page.openTasks > 0 ? qsTr("All tasks in this list are done \u2014 nice work! \u{1F389}")
                                      : qsTr("Nothing left to do \u2014 nice work! \u{1F389}")
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }
}
