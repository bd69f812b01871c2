pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// One open space: its header over a feed of blocks in one or two columns. It adds blocks (a checklist or an
// itinerary with the list or trip it shows), links items of other pages, opens the block editor for every new
// block, and hands what concerns the space itself (back, edit, members, archive, expenses) to its host.
Item {
    id: root

    property int spaceId: -1
    property string spaceName
    property string spaceIcon: "\u{1F5C2}\uFE0F"
    property string spaceDescription
    property color accent: Style.primary
    property var memberIds: []
    property var members
    property var blocks
    property var tasks
    property var trips
    property var expenses
    property var calc
    property bool blocksReady: true

    readonly property int blockColumns: !Style.isMobile && root.width >= 1000 ? 2 : 1
    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48),
                                              root.blockColumns > 1 ? 1240 : 820)
    readonly property real headerW: Math.min(root.width - (Style.isMobile ? 24 : 48),
                                             root.contentW + (Style.isMobile ? 0 : 120))
    readonly property int blockCount: root.blocks ? root.blocks.count : 0
    readonly property string summary: root.blocks ? root.blocks.summary : ""
    // What the checklists show: each linked list once, the space's own tasks only while a checklist shows them.
    readonly property int openTasks: shownTasks.openCount
    readonly property int doneTasks: shownTasks.doneCount
    readonly property bool hasChecklist: shownTasks.listCount > 0
    readonly property real spend: root.expenses ? root.expenses.totalSpend : 0
    readonly property color accentSoft: Qt.rgba(root.accent.r, root.accent.g, root.accent.b,
                                                Style.darkMode ? 0.30 : 0.12)
    readonly property string memberNames: {
        const members = root.members;
        if (!members)
            return "";
        const names = [];
        for (let i = 0; i < root.memberIds.length; ++i)
            names.push(members.nameOf(root.memberIds[i]));
        return names.join(", ");
    }
    readonly property real gridHeight: blockArea.gridHeight
    readonly property real blockPad: root.blockCount === 0 ? 0
                                     : root.padFor(feed.height - (Style.isMobile ? fixedHeader.height : 0),
                                                   root.gridHeight)
    readonly property alias feed: feed
    readonly property alias header: fixedHeader
    // The add menu, the block editor and the link picker, each made when first opened.
    property AppMenu addMenu: null
    property BlockEditorPopup editor: null
    property LinkPickerPopup picker: null
    readonly property alias readyTimer: readyTimer
    readonly property alias blockArea: blockArea

    signal backRequested()
    signal editRequested()
    signal membersRequested()
    signal deleteRequested()
    signal addExpenseRequested()
    signal editExpenseRequested(int row)

    // Each of the two spacers that centre a short feed in the room below the header.
    function padFor(room: real, gridHeight: real): real {
        if (!(gridHeight > 0))
            return 0;
        return Math.max(0, Math.round((room - gridHeight - 3 * Style.s2) / 2));
    }

    function canAdd(type: string): bool {
        if (root.blockCount < 0 || !root.blocks || type !== "expense")
            return true;
        return root.blocks.indexOfType("expense") < 0;
    }

    function addBlock(type: string): void {
        const blocks = root.blocks;
        if (!blocks)
            return;
        let content = "";
        if (type === "trip" && root.trips) {
            const itinerary = root.trips.addTrip(root.spaceName, "", "", "", root.memberIds);
            content = String(root.trips.idFor(itinerary));
        } else if (type === "checklist") {
            const list = AppManager.todos.addList(qsTr("%1 checklist").arg(root.spaceName), root.memberIds);
            content = "todo:" + AppManager.todos.idFor(list);
        }
        const row = blocks.addBlock(type);
        if (row < 0)
            return;
        if (content !== "")
            blocks.setContent(row, content);
        root.openEditor(row, true);
    }

    function openEditor(row: int, isNew: bool): void {
        if (!root.editor)
            root.editor = editorComponent.createObject(root) as BlockEditorPopup;
        root.editor.openFor(root.blocks, row, isNew);
    }

    function linkItem(kind: string, itemId: int, title: string): void {
        if (!root.blocks)
            return;
        const content = kind === "trip" ? String(itemId)
                      : kind === "checklist" ? "todo:" + itemId
                      : kind === "budget" ? "budget:" + itemId : "note:" + itemId;
        root.blocks.addLinkedBlock(kind, title, content);
    }

    function checkBlocksReady(): bool {
        return blockArea.cardsLoaded();
    }

    // The readiness poll: each tick of the timer, and at once when a card is built.
    function pollReady(): void {
        root.blocksReady = root.checkBlocksReady();
        if (root.blocksReady)
            readyTimer.stop();
    }

    // The menu under its button, or where the pointer is; a phone has no pointer and gets it centred.
    function openAddMenu(anchor: Item, x: real, y: real): void {
        if (!root.addMenu)
            root.addMenu = addMenuComponent.createObject(root) as AppMenu;
        const menu = root.addMenu;
        if (anchor)
            menu.openAt(anchor, x, y);
        else if (Style.isMobile)
            menu.popup(root, (root.width - menu.width) / 2, (root.height - Math.max(menu.height, menu.entriesHeight())) / 2);
        else
            menu.popup();
    }

    function openLinkPicker(kind: string): void {
        if (!root.picker)
            root.picker = pickerComponent.createObject(root) as LinkPickerPopup;
        root.picker.openFor(root.blocks, kind);
    }

    onBlocksChanged: {
        root.blocksReady = false;
        readyTimer.restart();
        // A space opens at its top; a feed left scrolled would glide back over every row and make all their cards.
        feed.contentY = 0;
    }

    Timer {
        id: readyTimer

        objectName: "readyTimer"
        interval: 40
        repeat: true
        running: true
        onTriggered: root.pollReady()
    }

    SpaceTaskCounts {
        id: shownTasks

        // Not `??`: Qt 6.4's compiled code takes an object held in a `var` for null there.
        blocks: root.blocks ? root.blocks : null
        tasks: root.tasks ? root.tasks : null
        lists: AppManager.todos
    }

    SpaceDetailHeader {
        id: fixedHeader

        parent: Style.isMobile ? feed.contentItem : root
        detail: root
    }

    Flickable {
        id: feed

        objectName: "feed"
        anchors.fill: parent
        anchors.topMargin: Style.isMobile ? 0 : fixedHeader.height
        clip: true
        contentWidth: feed.width
        contentHeight: pageCol.y + pageCol.implicitHeight + 8
        boundsBehavior: Flickable.StopAtBounds
        interactive: root.blocksReady

        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll the space")
        }

        Column {
            id: pageCol

            objectName: "pageCol"
            y: (Style.isMobile ? fixedHeader.height : 0) + 8
            width: feed.width
            spacing: Style.s2

            Rectangle {
                objectName: "emptyBlocks"
                visible: root.blockCount === 0
                x: (pageCol.width - width) / 2
                width: root.contentW
                height: emptyState.implicitHeight
                radius: Style.radiusCard
                color: Style.cardAlt
                border.width: 1
                border.color: Style.border

                EmptyState {
                    id: emptyState

                    anchors.fill: parent
                    compact: true
                    icon: "\u{1F9E9}"
                    title: qsTr("This space is still empty")
                    text: qsTr("Add a note, a checklist, an itinerary or an expense ledger to get started.")

                    GridLayout {
                        Layout.alignment: Qt.AlignHCenter
                        columns: Style.isMobile ? 2 : 4
                        columnSpacing: 8
                        rowSpacing: 8

                        AppButton {
                            objectName: "emptyAddNote"
                            primary: false
                            text: "\u{1F4DD} " + qsTr("Note")
                            onClicked: root.addBlock("note")
                        }

                        AppButton {
                            objectName: "emptyAddChecklist"
                            visible: root.canAdd("checklist")
                            primary: false
                            text: "\u2705 " + qsTr("Checklist")
                            onClicked: root.addBlock("checklist")
                        }

                        AppButton {
                            objectName: "emptyAddTrip"
                            primary: false
                            text: "\u{1F5FA}\uFE0F " + qsTr("Itinerary")
                            onClicked: root.addBlock("trip")
                        }

                        AppButton {
                            objectName: "emptyAddLedger"
                            visible: root.canAdd("expense")
                            primary: false
                            text: "\u{1F4B6} " + qsTr("Ledger")
                            onClicked: root.addBlock("expense")
                        }
                    }

                    AppButton {
                        objectName: "emptyLink"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: emptyState.contentWidth
                        primary: false
                        compact: true
                        wrap: true
                        text: "\u{1F517} " + qsTr("Link an existing list, trip, budget or note")
                        onClicked: root.openAddMenu(null, 0, 0)
                    }
                }
            }

            Item {
                objectName: "topSpacer"
                width: 1
                height: root.blockPad
            }

            SpaceDetailBlocks {
                id: blockArea

                detail: root
                width: pageCol.width
                viewTop: feed.contentY - pageCol.y - blockArea.y
            }

            Item {
                objectName: "bottomSpacer"
                width: 1
                height: root.blockPad
            }

            Item {
                width: 1
                height: 12
            }
        }
    }

    LoadingView {
        objectName: "feedLoading"
        anchors.fill: parent
        anchors.topMargin: fixedHeader.height
        z: 5
        visible: !root.blocksReady
    }

    Component {
        id: addMenuComponent

        AppMenu {
            objectName: "addMenu"

            AppMenuEntry {
                objectName: "addNote"
                text: "\u{1F4DD}  " + qsTr("Note")
                onTriggered: root.addBlock("note")
            }

            AppMenuEntry {
                objectName: "addChecklist"
                enabled: root.canAdd("checklist")
                text: "\u2705  " + qsTr("Checklist")
                onTriggered: root.addBlock("checklist")
            }

            AppMenuEntry {
                objectName: "addTrip"
                text: "\u{1F5FA}\uFE0F  " + qsTr("Itinerary")
                onTriggered: root.addBlock("trip")
            }

            AppMenuEntry {
                objectName: "addLedger"
                enabled: root.canAdd("expense")
                text: "\u{1F4B6}  " + qsTr("Expense ledger")
                onTriggered: root.addBlock("expense")
            }

            MenuSeparator {}

            AppMenuEntry {
                objectName: "linkList"
                text: "\u{1F517}  " + qsTr("Link to-do list\u2026")
                onTriggered: root.openLinkPicker("checklist")
            }

            AppMenuEntry {
                objectName: "linkTrip"
                text: "\u{1F517}  " + qsTr("Link trip\u2026")
                onTriggered: root.openLinkPicker("trip")
            }

            AppMenuEntry {
                objectName: "linkBudget"
                text: "\u{1F517}  " + qsTr("Link budget\u2026")
                onTriggered: root.openLinkPicker("budget")
            }

            AppMenuEntry {
                objectName: "linkNote"
                text: "\u{1F517}  " + qsTr("Link note\u2026")
                onTriggered: root.openLinkPicker("note")
            }

            MenuSeparator {}

            AppMenuEntry {
                objectName: "addExpense"
                text: "\u{1F9FE}  " + qsTr("Add expense\u2026")
                onTriggered: root.addExpenseRequested()
            }
        }
    }

    Component {
        id: editorComponent

        BlockEditorPopup {
            spaceId: root.spaceId
            trips: root.trips
            onAddExpenseRequested: root.addExpenseRequested()
        }
    }

    Component {
        id: pickerComponent

        LinkPickerPopup {
            onPicked: (kind, itemId, title) => root.linkItem(kind, itemId, title)
        }
    }
}
