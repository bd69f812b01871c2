pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The page "spaces": the overview of the active spaces as cards or rows, with search, sort and the create, edit,
// members, share and archive actions, or the open space's detail. The shell decides which space is open and the
// page asks it through its signals; the page keeps only its view mode and a copy of the open space's header.
Item {
    id: root

    property var spaces
    property var members
    property var trips
    property int currentSpaceId: -1
    property string viewMode: "grid"
    property string openName
    property string openIcon: "\u{1F5C2}\uFE0F"
    property string openDescription
    property var openMemberIds: []
    property int editSpaceId: -1
    property int membersSpaceId: -1
    // The three dialogs, made the first time one opens.
    property SpacesPageDialogs dialogs: null

    readonly property bool hasSpaces: root.spaces !== undefined && root.spaces !== null
    readonly property bool detailOpen: root.currentSpaceId >= 0 && root.hasSpaces
    readonly property var openBlocks: root.detailOpen ? root.spaces.blocksOf(root.currentSpaceId) : null
    readonly property var openTasks: root.detailOpen ? root.spaces.tasksOf(root.currentSpaceId) : null
    readonly property var openExpenses: root.detailOpen ? root.spaces.expensesOf(root.currentSpaceId) : null
    readonly property var openCalc: root.detailOpen ? root.spaces.calcOf(root.currentSpaceId) : null
    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 1080)
    readonly property int columns: root.viewMode !== "grid"
                                   ? 1 : Math.max(1, Math.min(3, Math.floor((root.contentW + 16) / 316)))
    readonly property alias detail: detail
    // The overview, made the first time it shows; null until then.
    property SpacesPageOverview overview: null
    readonly property var search: root.overview ? root.overview.search : null
    readonly property var cardArea: root.overview ? root.overview.cardArea : null
    readonly property alias createTimer: createTimer

    signal spaceSelected(int spaceId)
    signal spaceClosed()
    signal addExpenseRequested(int spaceId)
    signal editExpenseRequested(int spaceId, int row)

    function goBack(): bool {
        if (!root.detailOpen)
            return false;
        root.spaceClosed();
        return true;
    }

    function asArray(value): var {
        const items = [];
        for (let i = 0; value && i < value.length; ++i)
            items.push(value[i]);
        return items;
    }

    function syncOpenSpace(): void {
        const spaces = root.spaces;
        if (!spaces)
            return;
        const id = root.currentSpaceId;
        if (id >= 0 && spaces.rowOfId(id) >= 0) {
            root.openName = spaces.nameOfId(id);
            root.openIcon = spaces.iconOfId(id);
            root.openDescription = spaces.descriptionOfId(id);
            root.openMemberIds = root.asArray(spaces.memberIdsOf(id));
            return;
        }
        root.openMemberIds = [];
        spaces.refreshSort();
    }

    function made(): SpacesPageDialogs {
        if (!root.dialogs)
            root.dialogs = dialogsComponent.createObject(root, { page: root });
        return root.dialogs;
    }

    function beginCreate(): void {
        root.made().newPopup.open();
    }

    function beginEdit(id: int): void {
        const spaces = root.spaces;
        if (!spaces || id < 0)
            return;
        const d = root.made();
        root.editSpaceId = id;
        d.editName.text = spaces.nameOfId(id);
        d.editIcon.selected = spaces.iconOfId(id);
        d.editDescription.text = spaces.descriptionOfId(id);
        d.editMembers.reset();
        d.editMembers.selectedIds = root.asArray(spaces.memberIdsOf(id));
        d.editPopup.open();
    }

    function beginMembers(id: int): void {
        const spaces = root.spaces;
        if (!spaces || id < 0)
            return;
        const d = root.made();
        root.membersSpaceId = id;
        d.memberPicker.reset();
        d.memberPicker.selectedIds = root.asArray(spaces.memberIdsOf(id));
        d.membersPopup.open();
    }

    function beginDelete(id: int): void {
        const spaces = root.spaces;
        if (!spaces || id < 0)
            return;
        const name = spaces.nameOfId(id);
        if (!spaces.archiveSpace(id))
            return;
        if (id === root.currentSpaceId)
            root.spaceClosed();
        // Ids only: the page may be rebuilt before Undo.
        const manager = AppManager.spaces;
        const bus = Dialogs;
        const failed = qsTr("Couldn't undo \u2014 the item changed");
        Dialogs.toast(qsTr("\u201C%1\u201D archived").arg(name), qsTr("Undo"), () => {
            if (!manager.restoreSpace(id))
                bus.toast(failed);
        });
    }

    // A save into a space found again by the id its dialog kept; one archived or deleted meanwhile is reported.
    function stillActive(id: int): bool {
        return Dialogs.found(root.spaces && root.spaces.rowOfId(id) >= 0 ? root.spaces : null) !== null;
    }

    function takeCreateRequest(): void {
        if (Dialogs.takeCreate("spaces"))
            createTimer.restart();
    }

    onCurrentSpaceIdChanged: root.syncOpenSpace()
    function showOverview(): void {
        if (!root.overview)
            root.overview = overviewComponent.createObject(overviewHost, { page: root }) as SpacesPageOverview;
    }

    onDetailOpenChanged: {
        if (!root.detailOpen)
            root.showOverview();
    }
    Component.onCompleted: {
        if (!root.detailOpen)
            root.showOverview();
        if (root.currentSpaceId >= 0)
            root.syncOpenSpace();
        root.takeCreateRequest();
    }

    // The open space archived or deleted elsewhere closes; its models stay with the manager until then.
    Connections {
        target: root.hasSpaces ? root.spaces : null

        function onCountChanged(): void {
            if (root.detailOpen && root.spaces.rowOfId(root.currentSpaceId) < 0)
                root.spaceClosed();
        }
    }

    Connections {
        target: Dialogs

        function onCreateRequested(page: string): void {
            if (page === "spaces")
                root.takeCreateRequest();
        }
    }

    Timer {
        id: createTimer

        objectName: "createTimer"
        interval: 60
        onTriggered: root.beginCreate()
    }

    // The overview's search filters the spaces in the back end; a new page starts without one.
    Binding {
        target: root.hasSpaces ? root.spaces.visible : null
        property: "query"
        value: root.search ? root.search.query : ""
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: root.detailOpen ? 1 : 0

        // Made the first time it shows: a page opened on a space would otherwise build an overview nobody sees.
        Item {
            id: overviewHost
        }

        SpaceDetail {
            id: detail

            objectName: "spaceDetail"
            spaceId: root.detailOpen ? root.currentSpaceId : -1
            spaceName: root.openName
            spaceIcon: root.openIcon
            spaceDescription: root.openDescription
            memberIds: root.openMemberIds
            accent: root.hasSpaces ? root.spaces.accentOfId(root.currentSpaceId) : Style.primary
            members: root.members
            trips: root.trips
            blocks: root.openBlocks
            tasks: root.openTasks
            expenses: root.openExpenses
            calc: root.openCalc
            onBackRequested: root.spaceClosed()
            onEditRequested: root.beginEdit(root.currentSpaceId)
            onMembersRequested: root.beginMembers(root.currentSpaceId)
            onDeleteRequested: root.beginDelete(root.currentSpaceId)
            onAddExpenseRequested: root.addExpenseRequested(root.currentSpaceId)
            onEditExpenseRequested: row => root.editExpenseRequested(root.currentSpaceId, row)
        }
    }

    Component {
        id: overviewComponent

        SpacesPageOverview {
            anchors.fill: parent
        }
    }

    Component {
        id: dialogsComponent

        SpacesPageDialogs {}
    }
}
