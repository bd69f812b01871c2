pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// One to-do list in full: header, members, counters and the tasks with their Completed section. Removals act at
// once and offer Undo; the Undo finds the list again by its id, since a reload may have replaced its model.
// Adding tasks and editing members are requests to the page, which owns those dialogs.
Item {
    id: root

    property var tasks: null
    property string listTitle
    property var memberIds: []
    property var members
    property bool completedOpen: false

    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 820)
    readonly property int total: root.tasks ? root.tasks.count : 0
    readonly property int open: root.tasks ? root.tasks.openCount : 0
    readonly property int done: root.tasks ? root.tasks.doneCount : 0
    readonly property int dueSoon: root.tasks ? root.tasks.dueSoonCount : 0
    readonly property string displayTitle: {
        if (root.listTitle.trim() !== "")
            return root.listTitle;
        if (root.tasks && !root.tasks.empty)
            return root.tasks.firstTitle;
        return qsTr("Untitled list");
    }
    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    readonly property string memberNames: {
        if (!root.members || root.membersRevision < 0)
            return "";
        return root.memberIds.map(id => root.members.nameOf(id)).join(", ");
    }
    // Archiving and restoring raise the revision, so the id follows the list's state.
    readonly property int listId: AppManager.todos.revision >= 0 ? AppManager.todos.idFor(root.tasks) : -1
    readonly property string linkText: "todo:" + root.listId
    readonly property int spaceCount: AppManager.spaces.totalBlocks >= 0
                                      ? AppManager.spaces.spacesLinking("checklist", root.linkText).length : 0

    signal backRequested()
    signal addTaskRequested()
    signal membersRequested()

    function editTask(row: int): void {
        taskEditor.openFor(root.tasks, row);
    }

    // Runs `restore` with the list's current task model, found again by the id kept at the removal.
    function undoInto(listId: int, restore): void {
        const model = listId >= 0 ? AppManager.todos.tasksForId(listId) : null;
        if (!model) {
            Dialogs.toast(qsTr("Couldn't undo \u2014 the item changed"));
            return;
        }
        restore(model);
    }

    function removeTask(row: int): void {
        if (!root.tasks)
            return;
        const listId = AppManager.todos.idFor(root.tasks);
        const title = root.tasks.titleAt(row);
        const snapshot = root.tasks.removeTask(row);
        Dialogs.toast(qsTr("\u201C%1\u201D deleted").arg(title), qsTr("Undo"),
                      () => root.undoInto(listId, model => model.restoreTask(snapshot)));
    }

    function clearCompleted(): void {
        if (!root.tasks)
            return;
        const listId = AppManager.todos.idFor(root.tasks);
        const snapshots = root.tasks.clearCompleted();
        if (snapshots.length === 0)
            return;
        const message = snapshots.length === 1 ? qsTr("1 completed task cleared")
                                               : qsTr("%n completed tasks cleared", "", snapshots.length);
        Dialogs.toast(message, qsTr("Undo"), () => root.undoInto(listId, model => model.restoreTasks(snapshots)));
    }

    // The page's only scroller: its rows are the tasks, so only those on screen are built.
    TodoListDetailTasks {
        anchors.fill: parent
        detail: root
        pageTop: ColumnLayout {
            Layout.fillWidth: true
            spacing: Style.s2

            TodoListDetailHeader {
                Layout.fillWidth: true
                detail: root
            }

            Rectangle {
                objectName: "membersPanel"
                Layout.fillWidth: true
                Layout.preferredHeight: 58
                radius: Style.radiusCard
                color: Style.cardAlt
                border.width: 1
                border.color: Style.border

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 10
                    spacing: 10

                    MemberAvatarRow {
                        objectName: "detailAvatars"
                        visible: root.memberIds.length > 0
                        ids: root.memberIds
                        members: root.members
                        size: 28
                        maxCount: Style.isMobile ? 3 : 6
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1

                        Text {
                            textFormat: Text.PlainText
                            text: qsTr("MEMBERS")
                            color: Style.textMuted
                            font.pixelSize: Style.fs(9)
                            font.weight: Font.DemiBold
                            font.letterSpacing: 0.8
                        }

                        Text {
                            objectName: "memberNames"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            text: root.memberIds.length > 0 ? root.memberNames : qsTr("No members added yet")
                            color: root.memberIds.length > 0 ? Style.textPrimary : Style.textSecondary
                            font.pixelSize: Style.fs(12)
                        }
                    }

                    AppButton {
                        objectName: "membersButton"
                        primary: false
                        implicitHeight: 30
                        text: Style.isMobile ? qsTr("Members") : qsTr("Add members")
                        onClicked: root.membersRequested()
                    }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: 10
                rowSpacing: 10

                StatTile {
                    objectName: "totalTile"
                    label: qsTr("Total")
                    value: String(root.total)
                    hint: qsTr("tasks")
                }

                StatTile {
                    objectName: "completedTile"
                    label: qsTr("Completed")
                    value: String(root.done)
                    hint: root.total > 0 ? qsTr("%1%").arg(Math.round(root.done * 100 / root.total))
                                         : qsTr("no tasks yet")
                    valueColor: Style.positive
                    tint: Style.positiveSoft
                }

                StatTile {
                    objectName: "dueSoonTile"
                    label: qsTr("Due soon")
                    value: String(root.dueSoon)
                    hint: qsTr("overdue or within 7 days")
                    valueColor: root.dueSoon > 0 ? Style.amber : Style.textPrimary
                    tint: root.dueSoon > 0 ? Style.chip : Style.cardAlt
                }
            }
        }
    }

    TaskEditorPopup {
        id: taskEditor

        objectName: "taskEditor"
        members: root.members
        memberIds: root.memberIds
    }
}
