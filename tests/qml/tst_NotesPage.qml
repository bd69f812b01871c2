import QtQuick
import QtTest
import Quillhaven

// The notes page and its cards against the real notes manager in a fresh home, as a guest.
Item {
    id: root

    width: 2100
    height: 900

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: pageComponent

        NotesPage {
            notes: AppManager.notes
        }
    }

    SignalSpy {
        id: toasts

        target: Dialogs
        signalName: "toastRequested"
    }

    SignalSpy {
        id: shares

        target: Dialogs
        signalName: "shareRequested"
    }

    SignalSpy {
        id: links

        target: Dialogs
        signalName: "spacesRequested"
    }

    TestCase {
        id: test

        property var createdNotes: []
        property var createdSpaces: []

        name: "NotesPage"
        when: windowShown

        function initTestCase(): void {
            AppManager.watchTaps(root.Window.window);
        }

        function init(): void {
            failOnWarning(/.*/);
            toasts.clear();
            shares.clear();
            links.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
            Dialogs.shareAvailable = false;
            Dialogs.spaceLinkAvailable = false;
            for (const id of test.createdNotes)
                AppManager.notes.archiveNote(id);
            for (const id of test.createdSpaces)
                AppManager.spaces.archiveSpace(id);
            test.createdNotes = [];
            test.createdSpaces = [];
            AppManager.notes.searchQuery = "";
            AppManager.notes.sortMode = 0;
        }

        function addNote(title: string, body: string): int {
            const id = AppManager.notes.addNote(title, body);
            verify(id >= 0);
            test.createdNotes = test.createdNotes.concat([id]);
            return id;
        }

        function page(width: real) {
            const built = createTemporaryObject(pageComponent, root, { width: width, height: 860 });
            verify(built);
            return built;
        }

        function card(page, noteId: int) {
            let found = null;
            tryVerify(() => (found = page.cardFor(noteId)) !== null);
            waitForRendering(found);
            return found;
        }

        function lastToast(): string {
            verify(toasts.count > 0, "no toast was requested");
            return toasts.signalArguments[toasts.count - 1][0];
        }

        function openMenuOf(page, card) {
            mouseClick(findChild(card, "noteMenuButton"));
            tryVerify(() => page.cardMenu.opened);
            return page.cardMenu;
        }

        function test_columns_data() {
            return [
                { tag: "751 wide", width: 751, view: "grid", phone: false, columns: 1, cardW: 703 },
                { tag: "752 wide", width: 752, view: "grid", phone: false, columns: 2, cardW: 344 },
                { tag: "1000 wide", width: 1000, view: "grid", phone: false, columns: 2, cardW: 468 },
                { tag: "2000 wide", width: 2000, view: "grid", phone: false, columns: 2, cardW: 968 },
                { tag: "1000 wide, list", width: 1000, view: "list", phone: false, columns: 1, cardW: 952 },
                { tag: "phone", width: 390, view: "grid", phone: true, columns: 1, cardW: 366 }
            ];
        }

        function test_columns(data): void {
            Style.rootWidth = data.phone ? data.width : 1280;
            const id = test.addNote("Columns", "");
            const page = test.page(data.width);
            page.viewMode = data.view;
            compare(page.columns, data.columns);
            compare(test.card(page, id).width, data.cardW);
        }

        // Starts editing note A ("Zulu", second by name), then sorts the feed oldest first, where A comes first:
        // the row that held the edit now shows note B.
        function editThenResort(): var {
            const noteA = test.addNote("Zulu", "first body");
            const noteB = test.addNote("Alpha", "second body");
            AppManager.notes.sortMode = 1;
            const page = test.page(1000);
            const editing = test.card(page, noteA);
            mouseClick(findChild(editing, "noteEditButton"));
            verify(editing.editing);
            compare(editing.editBody.text, "first body");
            verify(editing.editBody.activeFocus);
            editing.editTitle.text = "Zulu, edited";
            const sortBox = findChild(page, "noteSortBox");
            sortBox.currentIndex = 2;
            sortBox.activated(2);
            compare(AppManager.notes.sortMode, 2);
            return { page: page, noteA: noteA, noteB: noteB };
        }

        // The edit follows its note, with its text and the keyboard; the other note's card is not editing.
        function test_editStaysWithItsNoteAcrossASort(): void {
            const run = test.editThenResort();
            const editing = test.card(run.page, run.noteA);
            verify(editing.editing);
            compare(editing.editTitle.text, "Zulu, edited");
            verify(editing.editBody.activeFocus);
            verify(!test.card(run.page, run.noteB).editing);
            mouseClick(findChild(editing, "noteSaveButton"));
            compare(AppManager.notes.titleOf(run.noteA), "Zulu, edited");
            compare(AppManager.notes.bodyOf(run.noteA), "first body");
            compare(AppManager.notes.titleOf(run.noteB), "Alpha");
            compare(AppManager.notes.bodyOf(run.noteB), "second body");
            verify(!test.card(run.page, run.noteA).editing);
            compare(toasts.count, 0);
        }

        // An edit whose note is archived meanwhile waits for it: Undo brings the card back with the edit open.
        function test_editOfANoteArchivedMeanwhile(): void {
            const run = test.editThenResort();
            AppManager.notes.archiveNote(run.noteA);
            tryVerify(() => run.page.cardFor(run.noteA) === null);
            AppManager.notes.restoreNote(run.noteA);
            const editing = test.card(run.page, run.noteA);
            compare(editing.editTitle.text, "Zulu, edited");
            mouseClick(findChild(editing, "noteSaveButton"));
            compare(AppManager.notes.titleOf(run.noteA), "Zulu, edited");
            compare(AppManager.notes.titleOf(run.noteB), "Alpha");
        }

        // Only the rows on screen are built; a card scrolled away and back keeps its open edit. An odd count
        // leaves the last row half full.
        function test_longFeedBuildsTheRowsOnScreen(): void {
            const ids = [];
            for (let i = 0; i < 61; ++i)
                ids.push(test.addNote("Note " + i, "body " + i));
            AppManager.notes.sortMode = 2;
            const page = test.page(1000);
            const feed = findChild(page, "notesFeed");
            const first = test.card(page, ids[0]);
            mouseClick(findChild(first, "noteEditButton"));
            first.editBody.text = "typed, not saved";
            verify(page.cardFor(ids[60]) === null, "every card was built");
            feed.positionViewAtEnd();
            const last = test.card(page, ids[60]);
            verify(page.cardFor(ids[0]) === null);
            compare(last.x, 0);
            const beforeLast = test.card(page, ids[59]);
            verify(beforeLast.parent !== last.parent);
            compare(beforeLast.x, page.cardW + Style.s2);
            feed.positionViewAtBeginning();
            compare(test.card(page, ids[0]).editBody.text, "typed, not saved");
        }

        function test_tapOutsideFolds_data() {
            return [
                { tag: "inside", dx: -20, drag: false, folded: false },
                { tag: "on the right edge", dx: 0, drag: false, folded: false },
                { tag: "one outside", dx: 1, drag: false, folded: true },
                { tag: "far outside", dx: 300, drag: false, folded: true },
                { tag: "a drag outside", dx: 300, drag: true, folded: false }
            ];
        }

        function test_tapOutsideFolds(data): void {
            const id = test.addNote("Long", "one\ntwo\nthree\nfour\nfive");
            const page = test.page(1000);
            const card = test.card(page, id);
            mouseClick(findChild(card, "noteBody"));
            verify(card.expanded);
            const x = card.width + data.dx;
            if (data.drag) {
                mousePress(card, x, 10);
                mouseMove(card, x + 20, 30);
                mouseRelease(card, x + 20, 30);
            } else {
                mouseClick(card, x, 10);
            }
            compare(card.expanded, !data.folded);
        }

        function test_longText_data() {
            return [
                { tag: "three lines", body: "one\ntwo\nthree", long: false },
                { tag: "four lines", body: "one\ntwo\nthree\nfour", long: true },
                { tag: "one paragraph wrapping past three lines", body: "word ".repeat(200), long: true, cut: true },
                { tag: "thousands of characters", body: "A longer line of a diary. ".repeat(300), long: true, cut: true },
                { tag: "blank", body: "   ", long: false }
            ];
        }

        function test_longText(data): void {
            const id = test.addNote("Lines", data.body);
            const page = test.page(1000);
            const card = test.card(page, id);
            compare(card.longText, data.long);
            const toggle = findChild(card, "noteFoldToggle");
            compare(toggle.visible, data.long);
            compare(toggle.text, "\u00B7 Show more");
            const bodyText = findChild(card, "noteBody");
            // Folded, only the start of a long body is laid out; unfolded, all of it.
            compare(bodyText.text.length < data.body.length, data.cut === true);
            mouseClick(bodyText);
            compare(card.expanded, data.long);
            if (data.long)
                compare(bodyText.text, data.body);
        }

        // The shown items of a card that are buttons to a screen reader: each is a Tab stop, and none is there twice.
        function test_oneButtonEach_data() {
            return [
                { tag: "short", body: "one\ntwo", names: ["More options for Lines", "Edit Lines"] },
                { tag: "long, folded", body: "one\ntwo\nthree\nfour",
                  names: ["More options for Lines", "Show more of Lines", "Edit Lines"] },
                { tag: "long, unfolded", body: "one\ntwo\nthree\nfour", unfold: true,
                  names: ["More options for Lines", "Show less of Lines", "Edit Lines"] }
            ];
        }

        function test_oneButtonEach(data): void {
            const card = test.card(test.page(1000), test.addNote("Lines", data.body));
            if (data.unfold)
                card.setExpanded(true);
            const names = [];
            const walk = item => {
                if (!item.visible)
                    return;
                if (item.Accessible.role === Accessible.Button) {
                    verify(item.activeFocusOnTab, item.Accessible.name + " is no Tab stop");
                    names.push(item.Accessible.name);
                }
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i]);
            };
            walk(card);
            compare(names, data.names);
        }

        function test_archive_data() {
            return [
                { tag: "untitled", title: "   ", message: "\u201CUntitled note\u201D archived" },
                { tag: "titled", title: "Milk", message: "\u201CMilk\u201D archived" }
            ];
        }

        function test_archive(data): void {
            const id = test.addNote(data.title, "body");
            const page = test.page(1000);
            const menu = test.openMenuOf(page, test.card(page, id));
            mouseClick(findChild(menu, "noteMenuArchive"));
            verify(!AppManager.notes.hasNote(id));
            tryVerify(() => page.cardFor(id) === null);
            compare(test.lastToast(), data.message);
            compare(toasts.signalArguments[toasts.count - 1][1], "Undo");
            toasts.signalArguments[toasts.count - 1][2]();
            verify(AppManager.notes.hasNote(id));
            verify(test.card(page, id));
        }

        function test_shareAndLinkPassTheShownTitle_data() {
            return [
                { tag: "untitled", title: "", shown: "Untitled note" },
                { tag: "titled", title: "Recipes", shown: "Recipes" }
            ];
        }

        function test_shareAndLinkPassTheShownTitle(data): void {
            Dialogs.shareAvailable = true;
            Dialogs.spaceLinkAvailable = true;
            const id = test.addNote(data.title, "body");
            const page = test.page(1000);
            const card = test.card(page, id);
            compare(findChild(card, "noteTitle").text, data.shown);
            mouseClick(findChild(test.openMenuOf(page, card), "noteMenuShare"));
            compare(shares.count, 1);
            compare(Array.from(shares.signalArguments[0]), ["notes", id, data.shown]);
            mouseClick(findChild(test.openMenuOf(page, card), "noteMenuSpaces"));
            compare(links.count, 1);
            compare(Array.from(links.signalArguments[0]), ["note", "note:" + id, data.shown]);
        }

        // Until the window has its share and space link popups, their entries are neither shown nor reached by
        // the arrow keys: the second entry down is then the next one shown.
        function test_menuOffersOnlyWhatTheShellHas_data() {
            return [
                { tag: "neither popup yet", share: false, link: false, second: "archive" },
                { tag: "share popup only", share: true, link: false, second: "share" },
                { tag: "space link popup only", share: false, link: true, second: "link" }
            ];
        }

        function test_menuOffersOnlyWhatTheShellHas(data): void {
            Dialogs.shareAvailable = data.share;
            Dialogs.spaceLinkAvailable = data.link;
            const id = test.addNote("Menu", "");
            const page = test.page(1000);
            const menu = test.openMenuOf(page, test.card(page, id));
            for (const [name, shown] of [["noteMenuShare", data.share], ["noteMenuSpaces", data.link]]) {
                compare(findChild(menu, name).visible, shown, name);
                compare(findChild(menu, name).height > 0, shown, name);
            }
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryVerify(() => !menu.visible);
            const reached = { share: [1, 0, 0], link: [0, 1, 0], archive: [0, 0, 1] };
            compare([shares.count, links.count, AppManager.notes.hasNote(id) ? 0 : 1], reached[data.second]);
        }

        // A note archived elsewhere while its menu is open: every entry says so and does nothing.
        function test_menuOfANoteThatWent_data() {
            return ["noteMenuEdit", "noteMenuShare", "noteMenuSpaces", "noteMenuArchive"].map(entry => ({ tag: entry, entry: entry }));
        }

        function test_menuOfANoteThatWent(data): void {
            Dialogs.shareAvailable = true;
            Dialogs.spaceLinkAvailable = true;
            const id = test.addNote("Gone", "body");
            test.addNote("Stays", "body");
            const page = test.page(1000);
            const menu = test.openMenuOf(page, test.card(page, id));
            verify(AppManager.notes.archiveNote(id));
            verify(menu.opened);
            mouseClick(findChild(menu, data.entry));
            compare(toasts.count, 1);
            compare(test.lastToast(), "Couldn't save \u2014 the item changed");
            compare(shares.count + links.count, 0);
            verify(!AppManager.notes.hasNote(id));
            compare(AppManager.notes.count, 1);
        }

        function test_spacesEntryCountsTheLinkingSpaces(): void {
            Dialogs.spaceLinkAvailable = true;
            const id = test.addNote("Shared", "");
            const page = test.page(1000);
            const menu = test.openMenuOf(page, test.card(page, id));
            const entry = findChild(menu, "noteMenuSpaces");
            compare(entry.text, "\u{1F9E9}  Add to a space\u2026");
            for (const name of ["Home", "Trip", "Work"]) {
                const spaceId = AppManager.spaces.addSpace(name, "\u{1F3E0}", "", []);
                test.createdSpaces = test.createdSpaces.concat([spaceId]);
            }
            verify(AppManager.spaces.linkToSpace(test.createdSpaces[0], "note", "Shared", "note:" + id));
            verify(AppManager.spaces.linkToSpace(test.createdSpaces[1], "note", "Shared", "note:" + id));
            compare(entry.text, "\u{1F9E9}  Spaces (in 2)\u2026");
            verify(AppManager.spaces.linkToSpace(test.createdSpaces[2], "note", "Shared", "note:" + id));
            compare(entry.text, "\u{1F9E9}  Spaces (in 3)\u2026");
        }

        function test_openNote_data() {
            return [
                { tag: "an active note", archived: false, opens: true },
                { tag: "an archived note", archived: true, opens: false }
            ];
        }

        function test_openNote(data): void {
            const id = test.addNote("Plans", "Call the plumber");
            if (data.archived)
                AppManager.notes.archiveNote(id);
            const page = test.page(1000);
            page.openNote(id);
            if (!data.opens) {
                verify(!page.editor.isOpen);
                compare(test.lastToast(), "Couldn't open the note \u2014 it was archived or deleted");
                return;
            }
            tryVerify(() => page.editor.isOpen);
            compare(toasts.count, 0);
            compare(page.editor.title, "Edit note");
            compare(page.editor.titleField.text, "Plans");
            compare(page.editor.bodyArea.text, "Call the plumber");
            compare(page.editor.subtitle, "Notes are personal to this device.");
        }

        function test_editorSaveOfANoteGoneMeanwhile(): void {
            const id = test.addNote("Plans", "Call the plumber");
            const page = test.page(1000);
            page.openNote(id);
            tryVerify(() => page.editor.isOpen);
            page.editor.titleField.text = "Plans, edited";
            AppManager.notes.archiveNote(id);
            const count = AppManager.notes.count;
            page.editor.accept();
            compare(test.lastToast(), "Couldn't save \u2014 the item changed");
            compare(AppManager.notes.count, count);
            AppManager.notes.restoreNote(id);
            compare(AppManager.notes.titleOf(id), "Plans");
        }

        function test_newNote_data() {
            return [
                { tag: "blank", title: " ", body: "\n ", enabled: false },
                { tag: "title only", title: "Idea", body: "", enabled: true },
                { tag: "body only", title: "", body: "Buy stamps", enabled: true }
            ];
        }

        function test_newNote(data): void {
            const page = test.page(1000);
            const count = AppManager.notes.count;
            page.openNewNote();
            tryVerify(() => page.editor.isOpen);
            compare(page.editor.title, "New note");
            page.editor.titleField.text = data.title;
            page.editor.bodyArea.text = data.body;
            compare(page.editor.acceptEnabled, data.enabled);
            page.editor.accept();
            compare(AppManager.notes.count, count + (data.enabled ? 1 : 0));
            if (data.enabled) {
                // The newest note is first under "Recently edited".
                const card = test.card(page, AppManager.notes.visible.data(AppManager.notes.visible.index(0, 0), 257));
                test.createdNotes = test.createdNotes.concat([card.noteId]);
                compare(AppManager.notes.bodyOf(card.noteId), data.body);
            }
        }

        // The query outlives a page; a page built anew shows it in its field.
        function test_freshPageShowsTheHeldQuery(): void {
            test.addNote("Groceries", "milk, eggs");
            AppManager.notes.searchQuery = "zebra ";
            const page = test.page(1000);
            compare(page.searchField.text, "zebra ");
            verify(page.noMatches);
            const noMatch = findChild(page, "noteNoMatch");
            verify(noMatch.visible);
            compare(noMatch.query, "zebra");
            mouseClick(findChild(noMatch, "noMatchClear"));
            compare(AppManager.notes.searchQuery, "");
            verify(!page.noMatches);
        }
    }
}
