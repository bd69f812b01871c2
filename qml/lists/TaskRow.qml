pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// One task of a task model: tick box, title, assignee, due pill and the edit and delete buttons, all drawn by the
// row's face. The row only toggles; editing and deleting are requests to the host, with the task's
// row in `todos` found by its id when they are made, since a view may show the tasks in another order. A focus
// scope, so the host sees the keyboard enter the row.
TaskRowFace {
    id: root

    required property int index
    // The task's roles, as values: typed, the row's bindings are compiled ahead, and a view's model object that
    // turns null while a row is taken away is never read. The face takes the ones it draws directly.
    required property int taskId
    required title
    required done
    required assigneeId
    required dueText
    required isOverdue
    property var todos: null
    // The section the row stands in: a host that lists both states in one view leaves it following the task,
    // one with a view per state sets it, and the row of a task in the other state takes no room.
    property bool showDone: root.done
    readonly property bool shown: root.done === root.showDone
    // Made on the first right click: a list or a card of many rows would otherwise make a menu for each.
    property ItemMenu menu: null

    signal editRequested(int row)
    signal deleteRequested(int row)

    // The task's row in `todos` now; -1 once it has gone.
    function rowOf(taskId: int): int {
        return root.todos ? root.todos.rowOfId(taskId) : -1;
    }

    function rowNow(): int {
        return root.rowOf(root.taskId);
    }

    // The menu keeps the task it was opened on: a re-sorted view shows another task in this row by the time an
    // entry is chosen.
    function openMenu(x: real, y: real): void {
        if (!root.menu)
            root.menu = menuComponent.createObject(root) as ItemMenu;
        root.menu.openFor(root.taskId, root, x, y);
    }

    // The menu's task, or the toast when it has gone meanwhile.
    function menuRow(): int {
        const row = root.rowOf(root.menu.itemId);
        return Dialogs.found(row >= 0) ? row : -1;
    }

    // The focus ring of the tick box or a button the face draws, made on its first focus; its corners follow
    // the face's.
    function ringFor(item: Item, inset: real, corner: real): void {
        if (item.activeFocus && item.children.length === 0)
            ringComponent.createObject(item, { inset: inset, radius: corner - inset });
    }

    function toggleTask(): void {
        const row = root.rowNow();
        if (row >= 0)
            root.todos.toggle(row);
    }

    function requestEdit(): void {
        const row = root.rowNow();
        if (row >= 0)
            root.editRequested(row);
    }

    function requestDelete(): void {
        const row = root.rowNow();
        if (row >= 0)
            root.deleteRequested(row);
    }

    objectName: "taskRow_" + root.index + (root.done ? "_done" : "")
    visible: root.shown
    implicitHeight: root.shown ? 40 : 0
    rowStyle: Style.taskRow
    editGlyph: "\u270F\uFE0F"
    deleteGlyph: "\u{1F5D1}\uFE0F"

    // The row is its own click area: a left click on the tick box or a button is theirs, a right click anywhere
    // opens the menu, and on a phone a press-and-hold off the buttons edits. The keyboard edits and deletes
    // through the buttons.
    onClicked: part => {
        if (part === TaskRowFace.CheckPart)
            root.toggleTask();
        else if (part === TaskRowFace.EditPart)
            root.requestEdit();
        else if (part === TaskRowFace.DeletePart)
            root.requestDelete();
    }
    onMenuRequested: (x, y) => root.openMenu(x, y)
    onHeld: root.requestEdit()

    // The tick box takes Space and Return (the keypad's Enter stays with the form around it), the buttons Return,
    // Enter and Space.
    Keys.onPressed: event => {
        const onCheck = check.activeFocus && (event.key === Qt.Key_Space || event.key === Qt.Key_Return);
        const onButton = (editChip.activeFocus || deleteChip.activeFocus)
                         && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter);
        if (!onCheck && !onButton)
            return;
        event.accepted = true;
        if (event.isAutoRepeat)
            return;
        if (onCheck)
            root.toggleTask();
        else if (editChip.activeFocus)
            root.requestEdit();
        else
            root.requestDelete();
    }

    // The keyboard's and assistive technology's stops on what the face draws: the tick box and the two buttons.
    // The row's keys and clicks do what they do.
    Item {
        id: check

        objectName: "taskCheck"
        // The face's box, on the middle of the row's 40 pixels.
        y: 9
        width: 22
        height: 22
        activeFocusOnTab: true
        onActiveFocusChanged: root.ringFor(check, -3, 7)

        Accessible.role: Accessible.CheckBox
        Accessible.focusable: true
        Accessible.name: root.title
        Accessible.description: root.dueLabel
        Accessible.checkable: true
        Accessible.checked: root.done
        Accessible.onToggleAction: root.toggleTask()
        Accessible.onPressAction: root.toggleTask()
    }

    Item {
        id: editChip

        objectName: "taskEdit"
        x: root.editX
        // The face's buttons, on the middle of the row's 40 pixels.
        y: 6
        width: 28
        height: 28
        activeFocusOnTab: true
        onActiveFocusChanged: root.ringFor(editChip, -2, 8)

        Accessible.role: Accessible.Button
        Accessible.focusable: true
        Accessible.name: qsTranslate("IconChip", "Edit %1").arg(root.title)
        Accessible.onPressAction: root.requestEdit()
    }

    Item {
        id: deleteChip

        objectName: "taskDelete"
        x: root.deleteX
        // The face's buttons, on the middle of the row's 40 pixels.
        y: 6
        width: 28
        height: 28
        activeFocusOnTab: true
        onActiveFocusChanged: root.ringFor(deleteChip, -2, 8)

        Accessible.role: Accessible.Button
        Accessible.focusable: true
        Accessible.name: qsTranslate("IconChip", "Delete %1").arg(root.title)
        Accessible.onPressAction: root.requestDelete()
    }

    Component {
        id: ringComponent

        FocusRing {}
    }

    Component {
        id: menuComponent

        ItemMenu {
            objectName: "taskMenu"

            AppMenuEntry {
                objectName: "taskMenuEdit"
                text: qsTr("Edit task")
                onTriggered: {
                    const row = root.menuRow();
                    if (row >= 0)
                        root.editRequested(row);
                }
            }

            AppMenuEntry {
                objectName: "taskMenuDelete"
                text: qsTr("Delete task")
                onTriggered: {
                    const row = root.menuRow();
                    if (row >= 0)
                        root.deleteRequested(row);
                }
            }
        }
    }
}
