pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// Archived spaces, trips, budgets, to-do lists and notes, kept 30 days: each can be restored or deleted for good.
// One list with a section per kind, its rows made as they scroll in; the page owns no data and reads the five
// managers' archives again whenever one of them changes.
Item {
    id: root

    readonly property int retentionDays: 30
    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 720)
    // In display order; a row keeps its kind's index, so a budget and a to-do list with one id stay apart.
    readonly property var kinds: [
        { label: qsTr("Spaces"), icon: "🗂️", manager: AppManager.spaces, restore: "restoreSpace", remove: "deleteSpaceForever" },
        { label: qsTr("Trips"), icon: "✈️", manager: AppManager.trips, restore: "restoreTrip", remove: "deleteTripForever" },
        { label: qsTr("Budgets"), icon: "💶", manager: AppManager.budget, restore: "restoreList", remove: "deleteListForever" },
        { label: qsTr("To do lists"), icon: "✅", manager: AppManager.todos, restore: "restoreList", remove: "deleteListForever" },
        { label: qsTr("Notes"), icon: "🗒️", manager: AppManager.notes, restore: "restoreNote", remove: "deleteNoteForever" }
    ]
    readonly property int totalCount: rows.count
    readonly property alias list: list

    signal backRequested()

    function reload(): void {
        const all = [];
        for (let kind = 0; kind < root.kinds.length; ++kind) {
            const items = root.kinds[kind].manager.archivedItems;
            for (let i = 0; i < items.length; ++i) {
                const item = items[i];
                all.push({ kind: String(kind), itemId: item.id, title: item.title,
                           daysLeft: root.leftText(item.archivedAt) });
            }
        }
        rows.clear();
        rows.append(all);
    }

    // The whole days an item archived at `iso` keeps before it goes for good, and their words.
    function daysLeft(iso: string): int {
        return SettingsTexts.daysLeft(iso);
    }

    function leftText(iso: string): string {
        return SettingsTexts.leftText(iso);
    }

    function restore(kind: int, id: int): void {
        const entry = root.kinds[kind];
        entry.manager[entry.restore](id);
    }

    // The manager, the operation and the id are fixed at the click; the question comes after.
    function deleteForever(kind: int, id: int, title: string): void {
        const manager = root.kinds[kind].manager;
        const operation = root.kinds[kind].remove;
        Dialogs.confirm(qsTr("Delete forever?"), qsTr("“%1” will be deleted for good. This cannot be undone.").arg(title),
                        qsTr("Delete forever"), () => manager[operation](id));
    }

    objectName: "archivePage"

    Component.onCompleted: root.reload()

    // Several managers may change in one turn (a restore reloads them all): one read of the archives after it.
    Connections {
        target: AppManager.spaces
        function onArchiveChanged(): void { reloadTimer.restart(); }
    }

    Connections {
        target: AppManager.trips
        function onArchiveChanged(): void { reloadTimer.restart(); }
    }

    Connections {
        target: AppManager.budget
        function onArchiveChanged(): void { reloadTimer.restart(); }
    }

    Connections {
        target: AppManager.todos
        function onArchiveChanged(): void { reloadTimer.restart(); }
    }

    Connections {
        target: AppManager.notes
        function onArchiveChanged(): void { reloadTimer.restart(); }
    }

    Timer {
        id: reloadTimer

        interval: 0
        onTriggered: root.reload()
    }

    ListModel {
        id: rows
    }

    ListView {
        id: list

        objectName: "longestList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: rows
        // Sections only tell each row where its kind's card starts and ends.
        section.property: "kind"
        section.criteria: ViewSection.FullString

        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll the archive")
        }

        // Its header and footer are children of the content and margins of the view: Qt 6.4 cannot make a bound
        // header or footer.
        topMargin: head.height
        bottomMargin: Style.s3

        Item {
            id: head

            parent: list.contentItem
            y: -head.height
            width: list.width
            height: headerColumn.implicitHeight + 2 * Style.s2

            ColumnLayout {
                id: headerColumn

                x: (list.width - root.contentW) / 2
                y: Style.s2
                width: root.contentW
                spacing: Style.s2

                AppButton {
                    objectName: "archiveBack"
                    compact: true
                    primary: false
                    text: "← " + qsTr("Settings")
                    accessibleName: qsTr("Back to Settings")
                    onClicked: root.backRequested()
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTr("Archived items are hidden everywhere. They are deleted for good after %n days.", "",
                               root.retentionDays)
                    wrapMode: Text.Wrap
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(13)
                }

                EmptyState {
                    objectName: "archiveEmpty"
                    Layout.fillWidth: true
                    visible: root.totalCount === 0
                    icon: "📦"
                    title: qsTr("Nothing archived")
                    text: qsTr("Spaces, trips, budgets, lists and notes you archive show up here.")
                }
            }
        }

        // One card per kind: its first row carries the heading, its last row closes it and leaves the gap below.
        // (Qt 6.4 cannot make a bound section delegate.)
        delegate: Item {
            id: row

            required property string kind
            required property int itemId
            required property string title
            required property string daysLeft
            readonly property var kindEntry: root.kinds[Number(row.kind)]
            readonly property bool firstOfKind: row.ListView.previousSection !== row.ListView.section
            readonly property bool lastOfKind: row.ListView.nextSection !== row.ListView.section
            readonly property real gap: row.lastOfKind ? Style.s2 : 0

            objectName: "archiveRow_" + row.kind + "_" + row.itemId
            width: list.width
            height: block.y + block.implicitHeight + (row.lastOfKind ? Style.s2 : 0) + row.gap

            Item {
                x: (list.width - root.contentW) / 2
                width: root.contentW
                height: row.height - row.gap
                clip: true

                // Reaches past the slot at the ends that continue, so only the card's own ends show rounded.
                Rectangle {
                    readonly property real over: Style.radiusCard + 1

                    y: row.firstOfKind ? 0 : -over
                    width: parent.width
                    height: parent.height + (row.firstOfKind ? 0 : over) + (row.lastOfKind ? 0 : over)
                    color: Style.card
                    radius: Style.radiusCard
                    border.width: 1
                    border.color: Style.border
                }
            }

            ColumnLayout {
                id: block

                x: (list.width - root.contentW) / 2 + Style.s2
                y: row.firstOfKind ? Style.s2 : Style.s1
                width: root.contentW - 2 * Style.s2
                spacing: Style.s1

                Text {
                    objectName: "archiveHeading"
                    Layout.fillWidth: true
                    Layout.bottomMargin: Style.s1
                    visible: row.firstOfKind
                    textFormat: Text.PlainText
                    text: row.kindEntry.icon + "  " + row.kindEntry.label
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(16)
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Style.border
                }

                Text {
                    objectName: "archiveTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: row.title
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(14)
                    font.weight: Font.Medium
                }

                Text {
                    objectName: "archiveLeft"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: row.daysLeft
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(12)
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: Style.s1

                    AppButton {
                        objectName: "archiveRestore"
                        compact: true
                        text: qsTr("Restore")
                        accessibleName: qsTr("Restore %1").arg(row.title)
                        onClicked: root.restore(Number(row.kind), row.itemId)
                    }

                    AppButton {
                        objectName: "archiveDelete"
                        compact: true
                        primary: false
                        text: qsTr("Delete forever")
                        accessibleName: qsTr("Delete %1 forever").arg(row.title)
                        onClicked: root.deleteForever(Number(row.kind), row.itemId, row.title)
                    }
                }
            }
        }
    }
}
