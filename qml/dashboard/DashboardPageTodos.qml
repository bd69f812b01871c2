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

    // The first four open tasks as rows of a model (the page's openPreview holds the same): a tick removes its
    // row and brings the next one in, where rows made again from a new list would all be remade.
    TaskSectionsModel {
        id: openTasks

        sourceModel: root.page.todos ?? null
    }

    RowWindowModel {
        id: preview

        source: openTasks
        limit: 4
    }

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

    // A view that keeps a row it lets go of for the next one: a tick takes its row away and brings the next task
    // in, and making that row anew was most of a tick's cost, with the dashboard out of sight as well.
    ListView {
        id: previewList

        readonly property real rowHeight: 40

        objectName: "todoPreviewList"
        Layout.fillWidth: true
        // Rows of one height: the view is as tall as they are from the start, so it makes them all at once.
        implicitHeight: preview.count * previewList.rowHeight
        visible: preview.count > 0
        interactive: false
        reuseItems: true
        model: preview

        delegate: RowLayout {
            id: taskRow

            required property int taskId
            required property string title
            required property string dueText
            required property bool isOverdue
            // Set while the view keeps the row aside for reuse: hidden, it leaves the accessibility tree.
            property bool pooled: false

            objectName: "todoPreviewRow"
            visible: !taskRow.pooled
            width: previewList.width
            height: previewList.rowHeight
            spacing: 12

            ListView.onPooled: taskRow.pooled = true
            ListView.onReused: taskRow.pooled = false

            AnimatedCheck {
                objectName: "todoPreviewCheck"
                accessibleName: taskRow.title
                onToggled: {
                    const todos = root.page.todos;
                    const row = todos ? todos.rowOfId(taskRow.taskId) : -1;
                    if (row >= 0)
                        todos.toggle(row);
                }
            }

            Text {
                objectName: "todoPreviewTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: taskRow.title
                color: Style.textPrimary
                font.pixelSize: Style.fs(14)
                elide: Text.ElideRight
            }

            Pill {
                visible: taskRow.dueText !== ""
                text: taskRow.isOverdue ? qsTr("Overdue · %1").arg(taskRow.dueText)
                                        : qsTr("Due %1").arg(taskRow.dueText)
                bg: taskRow.isOverdue ? Style.negativeSoft : Style.primarySoft
                fg: taskRow.isOverdue ? Style.negative : Style.primaryText
            }
        }
    }

    // Which line closes the card: this list is done while others still have open tasks, or nothing is left.
    Text {
        objectName: "todosDoneLine"
        Layout.fillWidth: true
        visible: preview.count === 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.page.openTasks > 0 ? qsTr("All tasks in this list are done \u2014 nice work! \u{1F389}")
                                      : qsTr("Nothing left to do \u2014 nice work! \u{1F389}")
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }
}
