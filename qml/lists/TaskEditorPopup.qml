import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillhaven

// Edits one task's title, due date and assignee; writes only on Save. Hosts hold one instance and point it at a
// task with openFor(). The task is kept by its id (and a to-do list's task by the list's id too), so a reload or
// an undo that moves it while the dialog is open still saves into that task; one that has gone is never replaced
// by a neighbour: the dialog closes and says so.
Item {
    id: root

    property string icon: "\u270F\uFE0F"
    property string popupTitle: qsTr("Edit task")
    property string subtitle: qsTr("Change the title, due date or assignee.")
    property var target: null
    property int row: -1
    property var members: null
    property var memberIds: []
    property int assigneeId: -1
    // The task and its list as openFor() found them; -1 for a task model that belongs to no to-do list.
    property int taskId: -1
    property int listId: -1
    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    readonly property var candidateIds: {
        if (root.memberIds && root.memberIds.length > 0)
            return root.memberIds;
        if (!root.members || root.membersRevision < 0)
            return [];
        const ids = [];
        for (let i = 0; i < root.members.count; ++i)
            ids.push(root.members.idAt(i));
        return ids;
    }
    readonly property bool isOpen: popup.visible
    readonly property real kb: Style.keyboardOverlap
    readonly property bool canSave: titleField.text.trim() !== ""

    property Popup dlg: Popup {
        id: popup

        readonly property Item windowOverlay: root.T.Overlay.overlay
        readonly property real areaWidth: popup.windowOverlay ? popup.windowOverlay.width : 0
        readonly property real areaHeight: popup.windowOverlay ? popup.windowOverlay.height : 0
        readonly property bool asSheet: Style.isMobile
        readonly property real restingY: popup.asSheet ? popup.areaHeight - root.kb - popup.height
                                                       : (popup.areaHeight - popup.height) / 2
        readonly property real entryOffset: popup.asSheet ? popup.areaHeight - popup.restingY : 20
        property real slide: 0

        objectName: "taskEditorDialog"
        parent: popup.windowOverlay
        modal: true
        dim: true
        focus: true
        padding: 0
        closePolicy: Popup.CloseOnEscape
        width: popup.asSheet ? popup.areaWidth : Math.min(460, popup.areaWidth - 48)
        height: Math.min(popup.implicitHeight, (popup.areaHeight - root.kb) * (popup.asSheet ? 0.94 : 0.9))
        x: popup.asSheet ? 0 : (popup.areaWidth - popup.width) / 2
        y: popup.restingY + popup.slide

        contentItem: popup.layout

        onOpened: {
            titleField.forceActiveFocus();
            titleField.selectAll();
            root.opened();
        }
        onClosed: root.closed()

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140 }
            NumberAnimation {
                property: "slide"
                from: popup.entryOffset
                to: 0
                duration: 220
                easing.type: Easing.OutCubic
            }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 110 }
        }

        T.Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.4)
        }

        background: Rectangle {
            color: Style.card
            border.width: 1
            border.color: Style.border
            radius: popup.asSheet ? 18 : 16
        }

        // A property, not a child: an id inside the deferred contentItem would undo the deferral.
        readonly property Item layout: Item {
            implicitHeight: header.height + fields.implicitHeight + 8 + footer.height

            Accessible.role: Accessible.Dialog
            Accessible.name: root.popupTitle
            Accessible.description: root.subtitle

            Item {
                id: header

                anchors.left: parent.left
                anchors.right: parent.right
                height: 60

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 12
                    spacing: 12

                    Rectangle {
                        Layout.preferredWidth: 34
                        Layout.preferredHeight: 34
                        radius: 10
                        color: Style.primarySoft

                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: root.icon
                            font.pixelSize: Style.fs(17)
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1

                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: root.popupTitle
                            elide: Text.ElideRight
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(18)
                            font.bold: true
                        }

                        Text {
                            Layout.fillWidth: true
                            visible: root.subtitle !== ""
                            textFormat: Text.PlainText
                            text: root.subtitle
                            elide: Text.ElideRight
                            color: Style.textSecondary
                            font.pixelSize: Style.fs(12)
                        }
                    }

                    IconChip {
                        objectName: "taskEditorClose"
                        label: "\u2715"
                        outlined: true
                        labelSize: 16
                        implicitWidth: 32
                        implicitHeight: 32
                        tooltip: qsTr("Close")
                        onClicked: root.close()
                    }
                }
            }

            // Many people make the chips taller than a short window allows: the fields then scroll.
            Flickable {
                id: fieldsArea

                anchors.top: header.bottom
                anchors.bottom: footer.top
                anchors.left: parent.left
                anchors.right: parent.right
                contentWidth: fieldsArea.width
                contentHeight: fields.implicitHeight + 8
                interactive: fieldsArea.contentHeight > fieldsArea.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: fields

                    x: 20
                    width: fieldsArea.width - 40
                    spacing: Style.s2

                    AppTextField {
                        id: titleField

                        objectName: "taskEditorTitle"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Task title")
                        onAccepted: {
                            if (root.canSave)
                                root.save();
                        }
                    }

                    AppDatePicker {
                        id: duePicker

                        objectName: "taskEditorDue"
                        Layout.fillWidth: Style.isMobile
                        Layout.preferredWidth: 266
                        Layout.alignment: Qt.AlignLeft
                        placeholderText: qsTr("Due date (optional)")
                    }

                    Text {
                        visible: root.members !== null && root.members !== undefined
                        textFormat: Text.PlainText
                        text: qsTr("ASSIGNED TO")
                        color: Style.textMuted
                        font.pixelSize: Style.fs(10)
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.8
                    }

                    AssigneeChips {
                        objectName: "taskEditorAssignees"
                        Layout.fillWidth: true
                        visible: root.members !== null && root.members !== undefined
                        members: root.members
                        candidateIds: root.candidateIds
                        selectedId: root.assigneeId
                        onChosen: id => root.assigneeId = id
                    }
                }
            }

            Item {
                id: footer

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 64

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Style.border
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8

                    Item {
                        Layout.fillWidth: true
                    }

                    AppButton {
                        objectName: "taskEditorCancel"
                        primary: false
                        text: qsTr("Cancel")
                        onClicked: root.close()
                    }

                    AppButton {
                        id: saveBtn

                        objectName: "taskEditorSave"
                        text: qsTr("Save")
                        enabled: root.canSave
                        onClicked: root.save()
                    }
                }
            }
        }
    }

    signal opened()
    signal closed()

    function openFor(model, index: int): void {
        root.target = model ?? null;
        root.row = index;
        if (root.target && root.row >= 0) {
            root.taskId = root.target.idAt(root.row);
            root.listId = AppManager.todos.idFor(root.target);
            titleField.text = root.target.titleAt(root.row);
            root.assigneeId = root.target.assigneeAt(root.row);
            duePicker.expanded = false;
            const due = root.target.dueIsoAt(root.row);
            if (due !== "") {
                const parts = due.split("-");
                duePicker.value = new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2]));
                duePicker.hasValue = true;
            } else {
                duePicker.hasValue = false;
            }
        } else {
            root.taskId = -1;
            root.listId = -1;
        }
        popup.open();
    }

    function close(): void {
        popup.close();
    }

    function dueText(): string {
        if (!duePicker.hasValue)
            return "";
        return Qt.formatDate(duePicker.value, "yyyy-MM-dd");
    }

    // The task as it is now: its list by id when it belongs to one, then its row by id; null when it has gone.
    function currentTask() {
        const model = root.listId >= 0 ? AppManager.todos.tasksForId(root.listId) : root.target;
        const row = model ? model.rowOfId(root.taskId) : -1;
        return row < 0 ? null : { model: model, row: row };
    }

    // Decided by the ids kept at opening, never by `target`: a list deleted for good releases its task model, and
    // `target` then reads null as if the editor had been opened for no task.
    function save(): void {
        if (!root.canSave)
            return;
        const task = root.taskId >= 0 ? Dialogs.found(root.currentTask()) : null;
        if (task) {
            task.model.setTitle(task.row, titleField.text);
            task.model.setDue(task.row, root.dueText());
            if (root.members)
                task.model.setAssignee(task.row, root.assigneeId);
        }
        popup.close();
    }

    width: 0
    height: 0
}
