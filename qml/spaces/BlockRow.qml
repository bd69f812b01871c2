pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// One block of a space's feed: builds the card for its type in the background, feeds it the item it links to,
// turns a press on the card's background into a reorder (a press on desktop, a hold on phones), and removes the
// block: a plain one at once with Undo, a linked one after asking. The block model changes only on a drop.
// A row more than about a screen from the feed's view makes its card only as the feed nears it, and stands in
// meanwhile with the card's last height or one usual for its type; a card once made stays.
Item {
    id: root

    required property int index
    // The block's roles, as values: typed, the row's bindings are compiled ahead.
    required property int blockId
    required property string blockType
    required property string title
    required property string content
    property int spaceId: -1
    property var blocks
    property var tasks
    property var trips
    property var expenses
    property var calc
    property var members
    property real contentW: root.width
    property var view: null

    readonly property bool dragging: dragArea.active
    readonly property real cardW: Math.min(root.width, root.contentW)
    readonly property int linkedTodoId: root.linkedIdOf("todo:")
    readonly property int linkedBudgetId: root.blockType === "budget" ? root.linkedIdOf("budget:") : -1
    readonly property int linkedNoteId: root.blockType === "note" ? root.linkedIdOf("note:") : -1
    // A link whose item the sync layer has not brought to this device yet: it names the item's record instead.
    readonly property bool notArrived: {
        switch (root.blockType) {
        case "checklist":
            return root.content.startsWith("todo:rec:");
        case "note":
            return root.content.startsWith("note:rec:");
        case "budget":
            return root.content.startsWith("budget:rec:");
        case "trip":
            return root.content.startsWith("rec:");
        }
        return false;
    }
    readonly property bool loaded: card.item !== null || card.component === null
    // Set by the grid once the row stands in its slot.
    property bool placed: false
    // Near the feed's view (the grid says where that is and how near): the row makes its card. A row the grid has
    // let go of (its parent gone) starts none.
    readonly property bool near: !root.view || (root.parent !== null
                                                && root.view.reaches(root.placed, root.y, root.height,
                                                                     root.view.nearMargin))
    // In the feed's view: the page is ready once every such row has its card.
    readonly property bool inView: !root.view || root.view.reaches(root.placed, root.y, root.height, 0)
    readonly property string heightKey: root.spaceId + ":" + root.blockId
    // Checklists and ledgers are sized by their content, not by another card of their type.
    readonly property bool sizedByContent: root.blockType === "checklist" || root.blockType === "expense"
    property real standInHeight: {
        const known = root.view ? root.view.knownHeight(root.heightKey, root.sizedByContent ? "" : root.blockType)
                                : -1;
        return known >= 0 ? known : root.usualHeight(root.blockType);
    }
    readonly property bool isLinked: root.blockType === "trip" || root.blockType === "budget" || root.linkedTodoId >= 0
                                     || root.linkedNoteId >= 0
    readonly property string removeText: root.isLinked ? qsTr("Unlink from space") : qsTr("Remove block")
    // Typed, so that the lists' revision moving without a change of list notifies nothing.
    readonly property TodoTaskModel checklistTasks: AppManager.todos.revision >= 0 && root.linkedTodoId < 0
                                                    ? root.tasks ?? null
                                                    : AppManager.todos.tasksForId(root.linkedTodoId)
    property int notesRevision: 0
    property real dragOffset: 0
    property real dragOffsetX: 0
    property real pressContentY: 0
    property real pressContentX: 0
    property int dropIndex: -1

    signal addExpenseRequested()
    signal editExpenseRequested(int row)
    signal editBlockRequested(int row)

    // The number after `prefix` at the very start of the content (0 when none follows), else -1.
    function linkedIdOf(prefix: string): int {
        if (!root.content.startsWith(prefix))
            return -1;
        return parseInt(root.content.substring(prefix.length), 10) || 0;
    }

    // About what a card of the type takes, before any card of the type was seen: a checklist by its open tasks and
    // a ledger by the rows it shows, so that a long list does not leave the rows below it looking near the view.
    function usualHeight(type: string): real {
        switch (type) {
        case "note":
            return 240;
        case "checklist":
            return root.checklistTasks ? 208 + 40 * root.checklistTasks.openCount : 420;
        case "trip":
            return 420;
        case "expense":
            return 255 + 58 * Math.min(6, root.expenses ? root.expenses.count : 3);
        case "budget":
            return 300;
        }
        return 0;
    }

    function beginDrag(mouseY: real, mouseX: real): void {
        // A desktop press has begun the drag already; its hold must not snap the card off the pointer.
        if (dragArea.active || !root.view || !root.view.contentItem || !root.blocks)
            return;
        // A feed still gliding would carry the feed away from under the card.
        for (let up = root.parent; up; up = up.parent) {
            if (typeof up.cancelFlick === "function") {
                up.cancelFlick();
                break;
            }
        }
        dragArea.active = true;
        root.dragOffset = 0;
        root.dropIndex = -1;
        const press = root.mapToItem(root.view.contentItem, mouseX ?? 0, mouseY);
        root.pressContentY = press.y;
        root.pressContentX = press.x;
        root.dragOffsetX = 0;
        root.view.dragIndex = root.index;
        root.view.previewIndex = root.index;
        root.view.relayout();
    }

    function updateDrag(mouseY: real, mouseX: real): void {
        if (!dragArea.active || !root.view || !root.view.contentItem)
            return;
        const pointer = root.mapToItem(root.view.contentItem, mouseX, mouseY);
        root.dragOffset = pointer.y - root.pressContentY;
        root.dragOffsetX = pointer.x - root.pressContentX;
        const target = root.view.dropIndexFor(root.x + root.dragOffsetX + root.width / 2,
                                              root.y + root.dragOffset + Math.min(root.height, 160) / 2);
        if (target >= 0 && target !== root.view.previewIndex) {
            root.view.previewIndex = target;
            root.view.relayout();
        }
        root.dropIndex = target;
    }

    function endDrag(): void {
        if (!dragArea.active)
            return;
        const view = root.view;
        const target = root.dropIndex;
        // Still dragging, so nothing animates: the card stays exactly where it is seen.
        root.x += root.dragOffsetX;
        root.y += root.dragOffset;
        root.dragOffsetX = 0;
        root.dragOffset = 0;
        if (view) {
            view.dragIndex = -1;
            view.previewIndex = -1;
        }
        dragArea.active = false;
        root.dropIndex = -1;
        root.dragOffsetX = 0;
        if (target >= 0 && target !== root.index && root.blocks)
            root.blocks.moveBlock(root.index, target);
        root.dragOffset = 0;
        if (view)
            view.scheduleRelayout();
    }

    // The Undo keeps only the space's id and the snapshot, and finds the blocks again when it runs; a space that
    // has gone, or has a new ledger in place of the removed one, takes nothing back.
    function removeWithUndo(): void {
        if (!root.blocks)
            return;
        const spaces = AppManager.spaces;
        const bus = Dialogs;
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        const spaceId = root.spaceId;
        const name = root.title !== "" ? root.title : qsTr("this block");
        const snapshot = root.blocks.removeBlock(root.index);
        Dialogs.toast(qsTr("\u201C%1\u201D removed").arg(name), qsTr("Undo"), () => {
            const blocks = spaceId >= 0 ? spaces.blocksOf(spaceId) : null;
            if (!blocks || !blocks.restoreBlock(snapshot))
                bus.toast(failed);
        });
    }

    // Unlinking asks first; by the answer rows may have moved, so the block is found again by its id.
    function confirmRemove(): void {
        if (!root.isLinked) {
            root.removeWithUndo();
            return;
        }
        const name = root.title !== "" ? root.title : qsTr("this block");
        let rest = "";
        if (root.blockType === "trip")
            rest = qsTr("The trip itself stays in Trip Planner.");
        else if (root.linkedTodoId >= 0)
            rest = qsTr("The list itself stays in To Do Lists.");
        else if (root.linkedBudgetId >= 0)
            rest = qsTr("The budget itself stays on the Budget page.");
        else if (root.linkedNoteId >= 0)
            rest = qsTr("The note itself stays in Notes.");
        const first = qsTr("\u201C%1\u201D will be removed from this space.").arg(name);
        const spaces = AppManager.spaces;
        const spaceId = root.spaceId;
        const blockId = root.blockId;
        Dialogs.confirm(qsTr("Unlink from space?"), rest !== "" ? first + " " + rest : first, qsTr("Unlink"), () => {
            const blocks = spaceId >= 0 ? spaces.blocksOf(spaceId) : null;
            const row = blocks ? blocks.rowOfId(blockId) : -1;
            if (row >= 0)
                blocks.removeBlock(row);
        });
    }

    objectName: "blockRow_" + root.index
    width: root.view ? root.view.cellWidth : 0
    implicitHeight: card.item ? card.height : card.component ? root.standInHeight : 0
    z: root.dragging ? 2 : 0
    opacity: root.dragging ? 0.98 : 1
    scale: root.dragging ? 1.015 : 1
    transform: Translate {
        x: root.dragOffsetX
        y: root.dragOffset
    }

    // The row holds its card's controls, so a screen reader entering the card hears how the keyboard moves it.
    Accessible.role: Accessible.Grouping
    Accessible.name: root.title
    Accessible.description: qsTr("Alt+Up and Alt+Down move the block")

    onNearChanged: {
        if (root.near)
            card.build();
    }
    onLoadedChanged: {
        if (root.loaded && root.view)
            root.view.cardLoaded();
    }

    Behavior on scale {
        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
    }
    // A row's first placement jumps to its slot: gliding there from the top, it would pass the feed's view and
    // make its card on the way.
    Behavior on x {
        enabled: root.view !== null && root.view.animate === true && root.placed && !root.dragging
        NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
    }
    Behavior on y {
        enabled: root.view !== null && root.view.animate === true && root.placed && !root.dragging
        NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
    }
    Behavior on dragOffset {
        enabled: !root.dragging
        NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
    }
    Behavior on dragOffsetX {
        enabled: !root.dragging
        NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
    }

    // A linked note's changes reach the card through this count; the notes manager keeps none of its own.
    Connections {
        target: root.linkedNoteId >= 0 ? AppManager.notes : null

        function onDataChanged(): void {
            ++root.notesRevision;
        }

        function onModelReset(): void {
            ++root.notesRevision;
        }

        function onRowsRemoved(): void {
            ++root.notesRevision;
        }

        function onRowsInserted(): void {
            ++root.notesRevision;
        }
    }

    Rectangle {
        objectName: "dragShadow"
        x: card.x - 3
        y: card.y - 3
        width: card.width + 6
        height: card.height + 6
        radius: Style.radiusCard + 3
        color: "#000000"
        opacity: root.dragging ? 0.16 : 0

        Behavior on opacity {
            NumberAnimation { duration: 120 }
        }
    }

    // The keyboard's drag: Alt with Up or Down, on any control of the card, moves the block one place.
    Keys.onPressed: event => {
        if (!(event.modifiers & Qt.AltModifier) || (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
                || !root.blocks)
            return;
        event.accepted = true;
        const target = root.index + (event.key === Qt.Key_Up ? -1 : 1);
        if (target >= 0 && target < root.blocks.count)
            root.blocks.moveBlock(root.index, target);
    }

    // Under the card: presses on its padding, chips and labels land here, its own fields and buttons keep theirs.
    MouseArea {
        id: dragArea

        property bool active: false

        objectName: "dragArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: dragArea.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        // A phone lets a flick over a card scroll the feed until the hold has lifted the card.
        preventStealing: !Style.isMobile || dragArea.active
        onPressed: mouse => {
            if (!Style.isMobile)
                root.beginDrag(mouse.y, mouse.x);
        }
        onPressAndHold: mouse => root.beginDrag(mouse.y, mouse.x)
        onPositionChanged: mouse => {
            if (dragArea.active)
                root.updateDrag(mouse.y, mouse.x);
        }
        onReleased: root.endDrag()
        onCanceled: root.endDrag()
    }

    // The empty card shape a row stands in with until its card is made.
    Rectangle {
        objectName: "cardStandIn"
        x: card.x
        width: card.width
        height: root.height
        visible: !card.item && card.component !== null
        radius: Style.radiusCard
        color: Style.card
        border.width: 1
        border.color: Style.border
    }

    // The card, built in the background by hand: Qt 6.4's Loader cannot build a component bound to this file.
    Item {
        id: card

        property Item item: null
        property Component component: {
            switch (root.blockType) {
            case "note":
                return root.notArrived ? notArrivedCard : noteCard;
            case "checklist":
                return root.notArrived ? notArrivedCard : root.checklistTasks ? checklistCard : missingListCard;
            case "trip":
                return root.notArrived ? notArrivedCard : tripCard;
            case "expense":
                return expenseCard;
            case "budget":
                return root.notArrived ? notArrivedCard : budgetCard;
            }
            return null;
        }
        // The component the card is (being) built from; a build overtaken by another is dropped.
        property Component building: null

        function build(): void {
            if (card.component === card.building)
                return;
            // A far row that never began a card waits for the feed to come near; one that has keeps its card current.
            if (!root.near && card.building === null)
                return;
            card.building = card.component;
            if (card.item) {
                card.item.destroy();
                card.item = null;
            }
            if (card.component)
                builder.build(card.component, card);
            else
                builder.cancel();
        }

        objectName: "blockCard"
        z: 1
        x: (root.width - root.cardW) / 2
        width: root.cardW
        height: card.item ? card.item.implicitHeight : 0
        onHeightChanged: {
            if (!card.item || card.height <= 0)
                return;
            root.standInHeight = card.height;
            if (root.view)
                root.view.rememberHeight(root.heightKey, root.blockType, card.height);
        }
        onComponentChanged: card.build()
        Component.onCompleted: card.build()

        BackgroundBuilder {
            id: builder

            onBuilt: item => card.item = item
        }
    }

    Component {
        id: noteCard

        NoteBlock {
            id: note

            readonly property bool linked: root.linkedNoteId >= 0
            readonly property bool archived: note.linked && root.notesRevision >= 0
                                             && !AppManager.notes.hasNote(root.linkedNoteId)

            objectName: "noteBlock"
            width: root.cardW
            plain: note.linked
            readOnly: note.archived
            removeText: root.removeText
            noteTitle: {
                if (note.archived)
                    return root.title !== "" ? root.title : qsTr("Archived note");
                return note.linked && root.notesRevision >= 0 ? AppManager.notes.titleOf(root.linkedNoteId)
                                                              : root.title;
            }
            html: {
                if (note.archived)
                    return qsTr("This note is archived or was deleted. Restore it from Settings \u2192 Archive.");
                return note.linked && root.notesRevision >= 0 ? AppManager.notes.bodyOf(root.linkedNoteId)
                                                              : root.content;
            }
            onContentEdited: newHtml => {
                const notes = AppManager.notes;
                if (!note.linked)
                    root.blocks.setContent(root.index, newHtml);
                else if (!notes.updateNote(root.linkedNoteId, notes.titleOf(root.linkedNoteId), newHtml))
                    note.refuseSave();
            }
            onTitleEdited: newTitle => {
                root.blocks.setTitle(root.index, newTitle);
                const notes = AppManager.notes;
                if (note.linked)
                    notes.updateNote(root.linkedNoteId, newTitle, notes.bodyOf(root.linkedNoteId));
            }
            onRemoveRequested: root.confirmRemove()
            onEditRequested: root.editBlockRequested(root.index)
        }
    }

    Component {
        id: checklistCard

        ChecklistBlock {
            width: root.cardW
            spaceId: root.spaceId
            blockTitle: root.title
            todos: root.checklistTasks
            members: root.members
            removeText: root.removeText
            // The feed's view itself, not its near margin: the card is made ahead, its task rows as they show.
            shownTop: root.view ? root.view.viewTop - root.y : -Infinity
            shownBottom: root.view ? root.view.viewBottom - root.y : Infinity
            onTitleEdited: newTitle => {
                root.blocks.setTitle(root.index, newTitle);
                if (root.linkedTodoId >= 0)
                    AppManager.todos.setTitleFor(root.checklistTasks, newTitle);
            }
            onRemoveRequested: root.confirmRemove()
            onEditRequested: root.editBlockRequested(root.index)
        }
    }

    // Removed with Undo like a plain block: the list is gone, so there is nothing to unlink and nothing to ask.
    Component {
        id: missingListCard

        BlockRowNotice {
            objectName: "missingListCard"
            width: root.cardW
            message: qsTr("\u201C%1\u201D is archived or was deleted. Restore it from Settings \u2192 Archive.")
                     .arg(root.title)
            actionText: qsTr("Remove block")
            onActionRequested: root.removeWithUndo()
        }
    }

    // In a shared space the item may never have been shared with this person: the block can still be unlinked.
    Component {
        id: notArrivedCard

        BlockRowNotice {
            objectName: "notArrivedCard"
            width: root.cardW
            message: qsTr("\u201C%1\u201D has not arrived on this device yet.").arg(root.title)
            actionText: root.removeText
            onActionRequested: root.confirmRemove()
        }
    }

    Component {
        id: tripCard

        TripBlock {
            width: root.cardW
            blockTitle: root.title
            trips: root.trips
            blockContent: root.content
            removeText: root.removeText
            shownTop: root.view ? root.view.viewTop - root.y : -Infinity
            shownBottom: root.view ? root.view.viewBottom - root.y : Infinity
            // Only the block's title: the card renames its trip itself.
            onContentEdited: newContent => root.blocks.setContent(root.index, newContent)
            onTitleEdited: newTitle => root.blocks.setTitle(root.index, newTitle)
            onRemoveRequested: root.confirmRemove()
            onEditRequested: root.editBlockRequested(root.index)
        }
    }

    Component {
        id: expenseCard

        ExpenseBlock {
            objectName: "expenseBlock"
            width: root.cardW
            spaceId: root.spaceId
            expenses: root.expenses
            calc: root.calc
            members: root.members
            blockTitle: root.title
            simplify: root.content === "simplify"
            // The feed's view itself, as the checklist's: a ledger shown in full makes its rows as they show.
            shownTop: root.view ? root.view.viewTop - root.y : -Infinity
            shownBottom: root.view ? root.view.viewBottom - root.y : Infinity
            onAddRequested: root.addExpenseRequested()
            onEditRequested: row => root.editExpenseRequested(row)
            onBlockEditRequested: root.editBlockRequested(root.index)
            onSimplifyToggled: on => root.blocks.setContent(root.index, on ? "simplify" : "")
            onTitleEdited: newTitle => root.blocks.setTitle(root.index, newTitle)
            onRemoveRequested: root.confirmRemove()
        }
    }

    Component {
        id: budgetCard

        BudgetBlock {
            objectName: "budgetBlock"
            width: root.cardW
            blockTitle: root.title
            budgetId: root.linkedBudgetId
            entries: AppManager.budget.revision >= 0 ? AppManager.budget.entriesForId(root.linkedBudgetId) : null
            onRemoveRequested: root.confirmRemove()
            onEditRequested: root.editBlockRequested(root.index)
        }
    }
}
