pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// A space's page made once out of sight while the program is idle after its start, and dropped as soon as the cards
// in its view are built. A first build of these parts costs about as much again as the build itself: their compiled
// code is linked to the engine and run for the first time, the emoji pictures and glyphs their texts show are drawn
// and the script heap grows. Paid here, between frames, the first space a person opens costs what a later one does.
// Nothing is begun while `allowed` is false; a page under way when it turns false is dropped as soon as no part of
// it is being made.
Item {
    id: root

    property var spaces
    property var members
    property var trips
    property bool allowed: false
    // The size the spaces page would have.
    property real pageWidth: 0
    property real pageHeight: 0
    // How long the program is to have been left alone before the build starts, in ms.
    property int idleDelay: 100
    property bool finished: false
    readonly property alias building: builder.busy
    readonly property var detail: host.detail

    readonly property list<string> cardTypes: ["note", "checklist", "trip", "expense", "budget"]

    // The space that shows the most kinds of card, so that one build makes each kind it can; the first of equals.
    function chosenSpace(): int {
        const spaces = root.spaces;
        let best = -1;
        let bestKinds = 0;
        for (let row = 0; spaces && row < spaces.count; ++row) {
            const id = spaces.idAt(row);
            const blocks = spaces.blocksOf(id);
            let kinds = 0;
            for (const type of root.cardTypes) {
                if (blocks && blocks.indexOfType(type) >= 0)
                    ++kinds;
            }
            if (kinds > bestKinds) {
                best = id;
                bestKinds = kinds;
            }
        }
        return best;
    }

    function start(): void {
        const id = root.chosenSpace();
        if (id < 0) {
            root.finished = true;
            return;
        }
        builder.spaceId = id;
        builder.busy = true;
        builder.build(detailComponent, host);
    }

    // No card of the page is being made: every row near enough to begin one has it.
    function quiet(): bool {
        const grid = host.detail.blockArea.grid;
        for (let i = 0; i < grid.count; ++i) {
            const row = grid.itemAtIndex(i) as BlockRow;
            if (row && row.near && !row.loaded)
                return false;
        }
        return true;
    }

    function drop(): void {
        host.detail.destroy();
        host.detail = null;
        builder.busy = false;
    }

    visible: false

    Timer {
        interval: root.idleDelay
        running: root.allowed && !root.finished && !builder.busy
        onTriggered: root.start()
    }

    Item {
        id: host

        property SpaceDetail detail: null

        width: root.pageWidth
        height: root.pageHeight
    }

    BackgroundBuilder {
        id: builder

        property int spaceId: -1
        property bool busy: false

        onBuilt: item => host.detail = item as SpaceDetail
    }

    // Qt 6.4 can crash dropping a build halfway, so the page goes only between builds: once the cards in its view
    // are made (the detail's own readiness starts out true until its blocks are set, so it is asked directly), or,
    // stopped meanwhile, once the cards under way are.
    Timer {
        interval: 50
        repeat: true
        running: host.detail !== null
        onTriggered: {
            if (!root.quiet())
                return;
            const detail = host.detail;
            if (root.allowed && (detail.blockArea.grid.count < detail.blockCount || !detail.checkBlocksReady()))
                return;
            root.finished = root.allowed;
            root.drop();
        }
    }

    Component {
        id: detailComponent

        SpaceDetail {
            objectName: "spaceWarmUpDetail"
            anchors.fill: parent
            spaceId: builder.spaceId
            spaceName: root.spaces.nameOfId(builder.spaceId)
            spaceIcon: root.spaces.iconOfId(builder.spaceId)
            accent: root.spaces.accentOfId(builder.spaceId)
            members: root.members
            trips: root.trips
            blocks: root.spaces.blocksOf(builder.spaceId)
            tasks: root.spaces.tasksOf(builder.spaceId)
            expenses: root.spaces.expensesOf(builder.spaceId)
            calc: root.spaces.calcOf(builder.spaceId)
        }
    }
}
