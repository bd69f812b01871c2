pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The page "notes": a fixed header (new note, sort, grid or list, search) over a feed of note cards, an empty
// state while no note exists, and the note editor. The notes, their order and the search live in the notes
// manager; the page only writes its query and sort mode and calls it to add, update and archive.
Item {
    id: root

    property var notes
    property string viewMode: "grid"
    readonly property real contentW: root.width - (Style.isMobile ? 24 : 48)
    readonly property real headerW: root.contentW
    readonly property bool empty: !root.notes || root.notes.count === 0
    readonly property bool noMatches: !root.empty && root.notes.visibleCount === 0
    readonly property int columns: Style.isMobile || root.viewMode !== "grid"
                                   ? 1 : Math.max(1, Math.min(2, Math.floor((root.contentW + 16) / 360)))
    readonly property real flowW: Math.max(0, Math.min(feed.width, root.contentW))
    readonly property real cardW: (root.flowW - Style.s2 * (root.columns - 1)) / root.columns
    readonly property alias editor: editor
    readonly property alias searchField: searchField
    // The cards' menu, made the first time a card asks for it; null until then.
    readonly property alias cardMenu: menuHost.menu

    function openCardMenu(anchor: Item, noteId: int, title: string, label: string): void {
        if (!menuHost.menu)
            menuHost.menu = cardMenuComponent.createObject(root);
        menuHost.menu.openForNote(anchor, noteId, title, label);
    }

    function openNewNote(): void {
        editor.openFor(-1);
    }

    // Called by the window for Dialogs.openItem; an id that names no active note opens nothing.
    function openNote(noteId: int): void {
        if (!root.notes)
            return;
        if (!root.notes.hasNote(noteId)) {
            Dialogs.toast(qsTr("Couldn't open the note \u2014 it was archived or deleted"));
            return;
        }
        editor.openFor(noteId);
    }

    function titleLabel(title: string): string {
        // A test rather than title.trim(): Qt 6.4's qmllint crashes now and then on a method of a typed string.
        return /\S/.test(title) ? title : qsTr("Untitled note");
    }

    function archiveNote(id: int, title: string): void {
        const notes = root.notes;
        if (!notes || !notes.archiveNote(id))
            return;
        // The manager outlives the page, so an Undo still works after the layout was rebuilt.
        Dialogs.toast(qsTr("\u201C%1\u201D archived").arg(root.titleLabel(title)), qsTr("Undo"),
                      () => notes.restoreNote(id));
    }

    // The card that shows the note now; null when the search or an archive took it away, or it is off screen.
    function cardFor(noteId: int): var {
        const rows = feed.contentItem.children;
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].pooled)
                continue;
            const cards = rows[i].children;
            for (let j = 0; j < cards.length; ++j) {
                if (cards[j].noteId === noteId)
                    return cards[j];
            }
        }
        return null;
    }

    Item {
        id: header

        width: root.width
        height: headerColumn.implicitHeight + 8

        ColumnLayout {
            id: headerColumn

            x: (root.width - headerColumn.width) / 2
            y: 8
            width: Math.max(0, Math.min(root.headerW, root.width))
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                AppButton {
                    objectName: "newNoteButton"
                    text: Style.isMobile ? qsTr("+ Note") : qsTr("+ New note")
                    onClicked: root.openNewNote()
                }

                Item {
                    Layout.fillWidth: true
                }

                AppComboBox {
                    id: noteSortBox

                    objectName: "noteSortBox"
                    Layout.preferredWidth: Style.isMobile ? noteSortBox.fitWidth : Math.max(178, noteSortBox.fitWidth)
                    accessibleDescription: qsTr("Sort notes")
                    texts: [qsTr("Recently edited"), qsTr("Name (A\u2013Z)"), qsTr("Oldest first")]
                    // Set once: the box shows the manager's mode when the page is built.
                    Component.onCompleted: currentIndex = root.notes ? root.notes.sortMode : 0
                    onActivated: index => {
                        if (root.notes)
                            root.notes.sortMode = index;
                    }
                }

                Rectangle {
                    objectName: "noteViewToggle"
                    implicitWidth: 64
                    implicitHeight: 36
                    radius: Style.radiusControl
                    color: Style.card
                    border.width: 1
                    border.color: Style.border

                    Row {
                        anchors.centerIn: parent
                        spacing: 2

                        IconChip {
                            objectName: "noteGridButton"
                            implicitWidth: 28
                            implicitHeight: 28
                            label: "\u25A6"
                            active: root.viewMode === "grid"
                            onClicked: root.viewMode = "grid"
                        }

                        IconChip {
                            objectName: "noteListButton"
                            implicitWidth: 28
                            implicitHeight: 28
                            label: "\u2630"
                            active: root.viewMode === "list"
                            onClicked: root.viewMode = "list"
                        }
                    }
                }
            }

            AppTextField {
                id: searchField

                objectName: "noteSearchField"
                Layout.fillWidth: true
                Layout.maximumWidth: Style.isMobile ? Infinity : 420
                Layout.alignment: Qt.AlignLeft
                placeholderText: "\u{1F50D}  " + qsTr("Search notes\u2026")
                // The query outlives the page: a page built anew shows the one still filtering the feed.
                Component.onCompleted: searchField.text = root.notes ? root.notes.searchQuery : ""
                onTextChanged: {
                    if (root.notes)
                        root.notes.searchQuery = searchField.text;
                }
            }
        }
    }

    NoteFeedState {
        id: noteFeedState
    }

    // Only the rows on screen are built: a heavy user has thousands of notes.
    ListView {
        id: feed

        objectName: "notesFeed"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.empty
        clip: true
        topMargin: 8
        bottomMargin: 16
        leftMargin: (feed.width - root.flowW) / 2
        spacing: Style.s2
        boundsBehavior: Flickable.StopAtBounds
        // No current row: the view would keep it built however far away it scrolls.
        currentIndex: -1
        // A row scrolled away is kept and shows the notes scrolling in: building two cards anew took most of a
        // frame, and what they left behind made the collector run far more often.
        reuseItems: true

        model: GridRowsModel {
            sourceModel: root.notes ? root.notes.visible : null
            columns: root.columns
            roles: ["noteId", "title", "bodyHead", "bodyLength", "updatedText"]
        }

        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll notes")
        }

        // The row's height is its tallest card's. Until its cards are made it claims a folded card's height: the
        // view measures a row as it makes it, and rows of no height made it build dozens to fill the screen.
        delegate: Item {
            id: noteRow

            required property var cells
            // Set while the view keeps the row aside for reuse, still holding the cards of the notes it showed.
            property bool pooled: false

            // A pooled row is only culled: hidden, it leaves the accessibility tree with its notes' names.
            visible: !noteRow.pooled
            width: root.flowW
            height: {
                const cards = noteRow.children;
                let tallest = 0;
                for (let i = 0; i < cards.length; ++i)
                    tallest = Math.max(tallest, cards[i].implicitHeight);
                return tallest > 0 ? tallest : 140;
            }

            ListView.onPooled: noteRow.pooled = true
            ListView.onReused: noteRow.pooled = false

            // A count, not the cells: the cards stay while the feed moves and show the notes now in their places.
            Repeater {
                model: noteRow.cells.length

                delegate: NoteCard {
                    id: card

                    required property int index

                    note: noteRow.cells[card.index] ?? {}
                    x: card.index * (root.cardW + Style.s2)
                    width: root.cardW
                    notes: root.notes
                    feedState: noteFeedState
                    inView: !noteRow.pooled
                    label: root.titleLabel(card.title)
                    onMenuRequested: anchor => root.openCardMenu(anchor, card.noteId, card.title, card.label)
                }
            }
        }
    }

    // The feed is empty then: the card stands where its first row would.
    NoSearchMatch {
        objectName: "noteNoMatch"
        anchors.top: header.bottom
        anchors.topMargin: feed.topMargin
        x: (root.width - root.flowW) / 2
        width: root.flowW
        visible: root.noMatches
        query: searchField.text.trim()
        onClearRequested: searchField.text = ""
    }

    EmptyState {
        objectName: "notesEmpty"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.empty
        icon: "\u{1F5D2}\uFE0F"
        title: qsTr("No notes yet")
        text: qsTr("Jot down an idea, a list or something worth remembering.")
        actionText: qsTr("+ New note")
        onAction: root.openNewNote()
    }

    QtObject {
        id: menuHost

        property NoteCardMenu menu: null
    }

    // Made by hand: Qt 6.4's Loader cannot build a component bound to this file.
    Component {
        id: cardMenuComponent

        NoteCardMenu {
            notes: root.notes
            onEditRequested: noteId => {
                const card = root.cardFor(noteId);
                if (card)
                    card.startEditing();
            }
            onArchiveRequested: (noteId, title) => root.archiveNote(noteId, title)
        }
    }

    NoteEditorPopup {
        id: editor

        notes: root.notes
    }
}
