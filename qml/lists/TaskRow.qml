pragma ComponentBehavior: Bound
import QtQuick

// One task of a task model: tick box, title, assignee, due pill and the edit and delete chips. The row only
// toggles; editing and deleting are requests to the host, with the task's row in `todos` found by its id when
// they are made, since a view may show the tasks in another order. A focus scope, so the host sees the keyboard
// enter the row.
FocusScope {
    id: root

    required property int index
    // The task's roles, as values: typed, the row's bindings are compiled ahead, and a view's model object that
    // turns null while a row is taken away is never read.
    required property int taskId
    required property string title
    required property bool done
    required property int assigneeId
    required property string dueText
    required property bool isOverdue
    property var todos: null
    property var members: null
    readonly property bool overdue: root.dueText !== "" && root.isOverdue
    // The section the row stands in: a host that lists both states in one view leaves it following the task,
    // one with a view per state sets it, and the row of a task in the other state takes no room.
    property bool showDone: root.done
    readonly property bool shown: root.done === root.showDone
    readonly property bool hasAvatar: root.members !== null && root.members !== undefined && root.assigneeId >= 0
    // Renames of people reach the avatar: the member model counts its edits.
    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    // Made on the first right click: a list or a card of many rows would otherwise make a menu for each.
    property ItemMenu menu: null

    signal editRequested(int row)
    signal deleteRequested(int row)

    // The edit and delete buttons: the emoji's picture, named after the task as the icon chip names them; the
    // row's click area takes their clicks. An icon chip would bring a hint, a vector icon and a text label that
    // these never show, and two of them made up most of a row's cost. No fill: a transparent rounded rectangle
    // still costs the software renderer a picture of its corners. The focus ring is made on the first focus.
    component RowChip: Item {
        id: chip

        required property string glyph
        required property string spokenName
        // The focus ring's corners follow it.
        readonly property real radius: 8
        property FocusRing ring: null

        signal clicked()

        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: chip.spokenName
        Accessible.focusable: true
        Accessible.onPressAction: chip.clicked()

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                chip.clicked();
        }

        onActiveFocusChanged: {
            if (chip.activeFocus && !chip.ring)
                chip.ring = ringComponent.createObject(chip) as FocusRing;
        }

        EmojiGlyph {
            anchors.centerIn: parent
            glyph: chip.glyph
            pixelSize: Style.fs(13)
        }

        Component {
            id: ringComponent

            FocusRing { inset: -2 }
        }
    }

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
        root.menu.openFor(root.taskId, rowMouse, x, y);
    }

    // The menu's task, or the toast when it has gone meanwhile.
    function menuRow(): int {
        const row = root.rowOf(root.menu.itemId);
        return Dialogs.found(row >= 0) ? row : -1;
    }

    // The edit or delete button under a point of the row, or null.
    function chipAt(x: real, y: real): Item {
        const item = trailing.childAt(x - trailing.x, y - trailing.y);
        return item === editChip || item === deleteChip ? item : null;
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

    // Beneath the content: the check takes its own left clicks, a left click on a chip is the chip's, and a right
    // click anywhere ends up here. Only the phone has a press-and-hold, not on a chip. The keyboard edits and
    // deletes through the chips.
    MouseArea {
        id: rowMouse

        readonly property Item keyboardAlternative: editChip

        objectName: "taskRowMouse"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => {
            if (mouse.button === Qt.LeftButton && Style.isMobile && !root.chipAt(mouse.x, mouse.y))
                longPress.restart();
        }
        onReleased: longPress.stop()
        onCanceled: longPress.stop()
        onClicked: mouse => {
            longPress.stop();
            if (mouse.button === Qt.RightButton) {
                root.openMenu(mouse.x, mouse.y);
                return;
            }
            const chip = root.chipAt(mouse.x, mouse.y);
            if (chip === editChip)
                root.requestEdit();
            else if (chip === deleteChip)
                root.requestDelete();
        }
    }

    Timer {
        id: longPress

        objectName: "taskLongPress"
        interval: 600
        onTriggered: root.requestEdit()
    }

    AnimatedCheck {
        id: check

        objectName: "taskCheck"
        anchors.verticalCenter: parent.verticalCenter
        checked: root.done
        accessibleName: root.title
        onToggled: {
            const row = root.rowNow();
            if (row >= 0)
                root.todos.toggle(row);
        }
    }

    Text {
        id: title

        objectName: "taskTitle"
        x: check.width + 10
        // Centred on whole pixels, as the layout that placed it before did.
        y: Math.round((root.height - title.height) / 2)
        width: Math.max(0, trailing.x - 10 - title.x)
        textFormat: Text.PlainText
        text: root.title
        elide: Text.ElideRight
        color: root.done ? Style.textMuted : Style.textPrimary
        font.strikeout: root.done
        font.pixelSize: Style.fs(14)
    }

    // Hidden pieces take no room: the positioner places only what shows. In a row too narrow for them the
    // pieces keep their size and run past the right edge rather than over the title.
    Row {
        id: trailing

        x: Math.max(check.width + 20, root.width - trailing.width)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Avatar {
            objectName: "taskAvatar"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasAvatar
            size: 22
            initials: root.hasAvatar && root.membersRevision >= 0 ? root.members.initialsOf(root.assigneeId) : ""
            tint: root.hasAvatar && root.membersRevision >= 0 ? root.members.colorOf(root.assigneeId)
                                                              : Style.primary
        }

        Pill {
            id: duePill

            objectName: "taskDuePill"
            // Whole pixels, so that the chips after it sit on the pixel grid.
            width: Math.ceil(duePill.implicitWidth)
            anchors.verticalCenter: parent.verticalCenter
            visible: root.dueText !== ""
            // Nothing to lay out while hidden: most tasks have no due date.
            text: root.dueText === "" ? ""
                  : root.overdue ? qsTr("Overdue \u00B7 %1").arg(root.dueText) : qsTr("Due %1").arg(root.dueText)
            bg: root.overdue ? Style.negativeSoft : Style.primarySoft
            fg: root.overdue ? Style.negative : Style.primaryText
        }

        RowChip {
            id: editChip

            objectName: "taskEdit"
            glyph: "\u270F\uFE0F"
            spokenName: qsTranslate("IconChip", "Edit %1").arg(root.title)
            onClicked: root.requestEdit()
        }

        RowChip {
            id: deleteChip

            objectName: "taskDelete"
            glyph: "\u{1F5D1}\uFE0F"
            spokenName: qsTranslate("IconChip", "Delete %1").arg(root.title)
            onClicked: root.requestDelete()
        }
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
