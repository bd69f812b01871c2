pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The card of a checklist in a space's feed: a to-do list, or the space's own tasks, worked on in place. Ticks,
// additions, edits and deletions go straight to the task model; the card holds only its form and the fold of
// the completed tasks, whose rows exist only while that section is unfolded.
Card {
    id: root

    // A TodoTaskModel; the host shows another card when the list has gone.
    property var todos: null
    // Finds the space's own list again for an Undo.
    property int spaceId: -1
    property var members: null
    property string blockTitle: qsTr("Checklist")
    property bool completedOpen: false
    property bool showMenu: true
    property string removeText: qsTr("Remove block")
    readonly property int doneCount: root.todos ? root.todos.doneCount : 0
    readonly property int total: root.todos ? root.todos.openCount + root.todos.doneCount : 0
    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    // Everyone visible in the person list, not only the space's people.
    readonly property var candidateIds: {
        const ids = [];
        if (!root.members || root.membersRevision < 0)
            return ids;
        for (let i = 0; i < root.members.count; ++i)
            ids.push(root.members.idAt(i));
        return ids;
    }
    readonly property var candidateNames: {
        const names = [qsTr("Anyone")];
        for (const id of root.candidateIds)
            names.push(root.members.nameOf(id));
        return names;
    }
    // The part of the card its feed shows, in the card's coordinates: task rows are made only there, so a long
    // list opens and scrolls at the cost of the rows on screen. The whole card unless told.
    property real shownTop: -Infinity
    property real shownBottom: Infinity
    // The task editor, made on the first edit; it opens over the window.
    property TaskEditorPopup editor: null
    // The completed tasks' section, made when it first unfolds.
    property Item completedSection: null

    signal titleEdited(string newTitle)
    signal removeRequested()
    signal editRequested()

    function addNewTask(): void {
        const form = newTaskForm.form;
        if (!form)
            return;
        const title = form.field.text.trim();
        if (title === "" || !root.todos)
            return;
        const choice = form.assigneeBox.currentIndex;
        const assignee = choice >= 1 && choice <= root.candidateIds.length ? root.candidateIds[choice - 1] : -1;
        const due = form.duePicker.hasValue ? Qt.formatDate(form.duePicker.value, "yyyy-MM-dd") : "";
        root.todos.addTask(title, assignee, due);
        form.field.text = "";
        form.duePicker.hasValue = false;
        form.duePicker.expanded = false;
        form.assigneeBox.currentIndex = 0;
        form.field.forceActiveFocus();
    }

    function editTask(row: int): void {
        if (!root.editor)
            root.editor = editorComponent.createObject(root) as TaskEditorPopup;
        root.editor.openFor(root.todos, row);
    }

    // The Undo keeps only ids: it finds the list again, or says that it has gone, after the card is gone too.
    function deleteTask(row: int): void {
        const todos = AppManager.todos;
        const spaces = AppManager.spaces;
        const bus = Dialogs;
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        const listId = todos.idFor(root.todos);
        const spaceId = root.spaceId;
        const title = root.todos.titleAt(row);
        const snapshot = root.todos.removeTask(row);
        Dialogs.toast(qsTr("\u201C%1\u201D deleted").arg(title), qsTr("Undo"), () => {
            const list = listId >= 0 ? todos.tasksForId(listId) : spaceId >= 0 ? spaces.tasksOf(spaceId) : null;
            if (list)
                list.restoreTask(snapshot);
            else
                bus.toast(failed);
        });
    }

    function flipCompleted(): void {
        root.completedOpen = !root.completedOpen;
    }

    function makeCompletedSection(): void {
        if (root.completedOpen && !root.completedSection)
            root.completedSection = completedComponent.createObject(completedToggle.parent) as Item;
    }

    objectName: "checklistBlock"
    onCompletedOpenChanged: root.makeCompletedSection()
    Component.onCompleted: root.makeCompletedSection()

    Component {
        id: editorComponent

        TaskEditorPopup {
            members: root.members
        }
    }

    BlockHeader {
        Layout.fillWidth: true
        icon: "\u2705"
        title: root.blockTitle
        subtitle: qsTr("%1 of %2 done").arg(root.doneCount).arg(root.total)
        editableTitle: true
        showMenu: root.showMenu
        removeText: root.removeText
        onTitleEdited: newTitle => root.titleEdited(newTitle)
        onRemoveRequested: root.removeRequested()
        onEditRequested: root.editRequested()
    }

    Rectangle {
        id: track

        objectName: "progressTrack"
        Layout.fillWidth: true
        Layout.preferredHeight: 6
        radius: 3
        color: Style.chip

        Rectangle {
            objectName: "progressFill"
            height: track.height
            width: root.total > 0 ? track.width * root.doneCount / root.total : 0
            radius: 3
            color: Style.positive

            Behavior on width {
                NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
            }
        }
    }

    // One done state's tasks in model order, each a TaskRow; the card (`block`) does what the rows ask.
    component Section: ListView {
        id: section

        required property var block
        property alias doneOnly: rows.doneOnly
        property bool shown: true

        // Where the section starts in the card: the card's column stands at its inset.
        readonly property real startY: section.y + (section.parent ? section.parent.y : 0)

        implicitHeight: section.contentHeight
        visible: section.shown && rows.count > 0
        interactive: false
        currentIndex: -1
        // Negative margins narrow what the view fills to the card's shown part, not a screen of rows in the frame
        // that finishes the card; the rows near it are made in the background, before the feed brings them in.
        cacheBuffer: 600
        displayMarginBeginning: -Math.max(0, Math.min(section.height, section.block.shownTop - section.startY))
        displayMarginEnd: -Math.max(0, Math.min(section.height, section.startY + section.height - section.block.shownBottom))
        model: TaskSectionsModel {
            id: rows

            sourceModel: section.shown ? section.block.todos : null
        }

        // Written out: Qt 6.4 does not wrap a delegate of an inline component in a Component by itself.
        delegate: Component {
            TaskRow {
                width: section.width
                todos: section.block.todos
                members: section.block.members
                onEditRequested: row => section.block.editTask(row)
                onDeleteRequested: row => section.block.deleteTask(row)
            }
        }
    }

    Section {
        id: openTasks

        objectName: "openTasks"
        Layout.fillWidth: true
        block: root
    }

    // The next task's title, due date and assignee.
    component NewTaskForm: Column {
        id: form

        required property var names
        required property real boxWidth
        readonly property alias field: newTaskField
        readonly property alias duePicker: duePicker
        readonly property alias assigneeBox: assigneeBox

        signal submitted()

        spacing: Style.s2

        AppTextField {
            id: newTaskField

            objectName: "newTaskField"
            width: parent.width
            placeholderText: qsTr("Add task\u2026")
            onAccepted: form.submitted()
        }

        // The options of the next task, placed by anchors.
        Item {
            width: parent.width
            height: Math.max(duePicker.implicitHeight, assigneeBox.implicitHeight)

            AppDatePicker {
                id: duePicker

                objectName: "newTaskDue"
                width: Math.max(0, assigneeBox.x - Style.s1)
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: qsTr("Due date (optional)")
            }

            AppComboBox {
                id: assigneeBox

                objectName: "newTaskAssignee"
                width: form.boxWidth
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                model: form.names
                accessibleName: qsTr("Assign the task to")
            }
        }
    }

    // The form is made with the card only where the card's shown part takes it in: under a long list it lies out
    // of sight as the card is built, and is made in the background once it comes near, before the feed brings it
    // in. Its room is kept meanwhile. Where it lies is known once the card's column has placed it; a card shown
    // whole makes it at once.
    Item {
        id: newTaskForm

        property NewTaskForm form: null
        property bool making: false
        // Made with the card until its first placing, in the background after it.
        property bool laidOut: false
        // Where the form starts in the card, as the sections reckon it.
        readonly property real startY: newTaskForm.y + (newTaskForm.parent ? newTaskForm.parent.y : 0)
        // Placed under the open tasks' rows once their view has made them and knows its height.
        readonly property bool placed: newTaskForm.y > 0 && (openTasks.count === 0 || openTasks.contentHeight > 0)
        readonly property bool inReach: newTaskForm.startY < root.shownBottom + 600
                                        && newTaskForm.startY + newTaskForm.height > root.shownTop - 600

        function follow(): void {
            if (newTaskForm.form || newTaskForm.making)
                return;
            // Read afresh: called from a change of one of them, the bindings of the others may not have followed.
            const whole = root.shownTop === -Infinity && root.shownBottom === Infinity;
            const top = newTaskForm.y + (newTaskForm.parent ? newTaskForm.parent.y : 0);
            const bottom = top + newTaskForm.height;
            const shown = top < root.shownBottom && bottom > root.shownTop;
            if (whole || (newTaskForm.placed && !newTaskForm.laidOut && shown)) {
                newTaskForm.form = formComponent.createObject(newTaskForm);
                return;
            }
            if (!newTaskForm.placed || top >= root.shownBottom + 600 || bottom <= root.shownTop - 600)
                return;
            newTaskForm.making = true;
            const incubator = formComponent.incubateObject(newTaskForm, {}, Qt.Asynchronous);
            const done = () => {
                const made = incubator.object;
                // The card may have gone meanwhile, and the form with nowhere to go.
                if (!newTaskForm) {
                    made?.destroy();
                    return;
                }
                newTaskForm.form = made;
                newTaskForm.making = false;
            };
            if (incubator.status !== Component.Loading)
                done();
            else
                incubator.onStatusChanged = status => {
                    if (status !== Component.Loading)
                        done();
                };
        }

        objectName: "newTaskForm"
        Layout.fillWidth: true
        Layout.preferredHeight: newTaskForm.form ? newTaskForm.form.implicitHeight
                                                 : 2 * Math.max(36, Style.fs(13) + 20) + Style.s2
        Component.onCompleted: newTaskForm.follow()
        // The first placing happens in the frame that shows the card: a form in reach then is made with it.
        onPlacedChanged: {
            newTaskForm.follow();
            newTaskForm.laidOut = true;
        }
        onInReachChanged: newTaskForm.follow()
    }

    Component {
        id: formComponent

        NewTaskForm {
            width: newTaskForm.width
            names: root.candidateNames
            boxWidth: Math.min(170, 0.45 * root.width)
            onSubmitted: root.addNewTask()
        }
    }

    Item {
        id: completedToggle

        objectName: "completedToggle"
        Layout.fillWidth: true
        Layout.preferredHeight: 28
        visible: root.doneCount > 0
        activeFocusOnTab: completedToggle.visible

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Completed")
        Accessible.description: root.completedOpen ? qsTr("Expanded") : qsTr("Collapsed")
        Accessible.focusable: true
        Accessible.onPressAction: root.flipCompleted()

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                root.flipCompleted();
        }

        VectorIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.completedOpen ? "chevronDown" : "chevronRight"
            size: 14
            color: Style.textSecondary
        }

        Text {
            objectName: "completedLabel"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTr("Completed (%1)").arg(root.doneCount)
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
            font.weight: Font.Medium
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.flipCompleted()
        }

        FocusRing {}
    }

    // Rows only while unfolded: a long list's done tasks cost nothing folded away. The section itself is made on
    // the first unfolding, at the end of the card's column.
    Component {
        id: completedComponent

        Section {
            objectName: "completedTasks"
            Layout.fillWidth: true
            block: root
            doneOnly: true
            shown: root.completedOpen
        }
    }
}
