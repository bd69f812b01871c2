import QtQuick
import QtTest
import Quillhaven

// The spaces page with its overview, dialogs and the open space, against the real spaces service in a fresh home.
// The page's host is stood in for: spaceSelected and spaceClosed set currentSpaceId as the shell does.
Item {
    id: root

    width: 1300
    height: 820

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: pageComponent

        SpacesPage {
            id: page

            height: 800
            spaces: AppManager.spaces
            members: AppManager.members
            trips: AppManager.trips
            onSpaceSelected: spaceId => page.currentSpaceId = spaceId
            onSpaceClosed: page.currentSpaceId = -1
        }
    }

    CardMenuCases {
        id: cardMenus
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: test

        name: "SpacesPage"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
        }

        function cleanup(): void {
            while (AppManager.spaces.count > 0)
                AppManager.spaces.archiveSpace(AppManager.spaces.idAt(0));
            Dialogs.pendingCreate = "";
            AppManager.spaces.sortMode = 0;
            Dialogs.shareAvailable = false;
            styleInputs.reset();
        }

        function makePage(width: int) {
            const page = createTemporaryObject(pageComponent, root, { width: width });
            verify(page);
            return page;
        }

        // The view's cards are items of its rows, not children of the page.
        function cardNames(page) {
            const names = [];
            const rows = page.cardArea.contentItem.children;
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].pooled)
                    continue;
                const items = rows[i].children;
                for (let j = 0; j < items.length; ++j) {
                    if (items[j].objectName.startsWith("spaceCard_"))
                        names.push(items[j].spaceName);
                }
            }
            return names.sort();
        }

        function lastToast() {
            return toastSpy.signalArguments[toastSpy.count - 1];
        }

        function test_columns_data() {
            return [
                { tag: "663", width: 663, contentW: 615, columns: 1 },
                { tag: "664", width: 664, contentW: 616, columns: 2 },
                { tag: "979", width: 979, contentW: 931, columns: 2 },
                { tag: "980", width: 980, contentW: 932, columns: 3 },
                { tag: "1280", width: 1280, contentW: 1080, columns: 3 },
                { tag: "phone 390", width: 390, phone: true, contentW: 366, columns: 1 }
            ];
        }

        function test_columns(data): void {
            if (data.phone)
                Style.rootWidth = data.width;
            const page = test.makePage(data.width);
            compare(page.contentW, data.contentW);
            compare(page.columns, data.columns);
            page.viewMode = "list";
            compare(page.columns, 1);
        }

        // The cards' menus act on the space they were opened on, whatever the grid shows in their place by then.
        function test_cardMenuKeepsItsSpace_data() {
            return cardMenus.rows;
        }

        function test_cardMenuKeepsItsSpace(data): void {
            const spaces = AppManager.spaces;
            const first = spaces.addSpace("Menu 2", "\u{1F3E0}", "", []);
            const second = spaces.addSpace("Menu 3", "\u{1F3E0}", "", []);
            spaces.sortMode = 1;
            const page = test.makePage(1280);
            tryVerify(() => test.cardNames(page).length === 2);
            const card = name => {
                const rows = page.cardArea.contentItem.children;
                for (let i = 0; i < rows.length; ++i) {
                    for (let j = 0; !rows[i].pooled && j < rows[i].children.length; ++j) {
                        if (rows[i].children[j].objectName === "spaceCard_" + name)
                            return rows[i].children[j];
                    }
                }
                return null;
            };
            cardMenus.check(test, data, {
                table: "spaces",
                id: first,
                entries: { edit: "menuEdit", share: "menuShare", archive: "menuArchive" },
                card: card,
                shown: card => card.spaceName,
                // A renamed space moves once the spaces are sorted again (another space added or restored).
                renameSecond: name => {
                    spaces.updateSpace(second, name, spaces.iconOfId(second), "", []);
                    spaces.refreshSort();
                },
                archiveFirst: () => spaces.archiveSpace(first),
                editPopup: () => page.dialogs?.editPopup ?? null,
                editField: () => page.dialogs.editName,
                titles: () => [first, second].map(id => spaces.rowOfId(id) >= 0 ? spaces.nameOfId(id) : null)
            });
        }

        function test_createOpensTheSpace(): void {
            AppManager.settings.currency = "XYZ";
            const page = test.makePage(1280);
            page.beginCreate();
            const d = page.dialogs;
            tryVerify(() => d.newPopup.isOpen);
            compare(d.newCurrency.currentIndex, 0);
            d.newName.text = "   ";
            verify(!d.newPopup.acceptEnabled);
            d.newName.text = " Flat ";
            d.newMembers.selectedIds = [0];
            d.newPopup.accept();
            const id = page.currentSpaceId;
            verify(id >= 0);
            verify(page.detailOpen);
            compare(AppManager.spaces.nameOfId(id), "Flat");
            compare(AppManager.spaces.currencyOfId(id), AppManager.settings.currencyCodes()[0]);
            compare(page.openName, "Flat");
            compare(page.detail.blocks, AppManager.spaces.blocksOf(id));
            AppManager.settings.currency = "EUR";
        }

        // Made before the page, the request waits for it: one dialog, 60 ms after the page is built.
        function test_earlyCreateRequestOpensOnce(): void {
            Dialogs.create("spaces");
            const page = test.makePage(1280);
            verify(page.createTimer.running);
            compare(page.dialogs, null);
            tryVerify(() => page.dialogs && page.dialogs.newPopup.isOpen, 1000);
            page.dialogs.newPopup.close();
            tryVerify(() => !page.dialogs.newPopup.isOpen);
            Dialogs.createRequested("spaces");
            verify(!page.createTimer.running);
        }

        function test_archivingTheOpenSpace(): void {
            const page = test.makePage(1280);
            const id = AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", []);
            page.spaceSelected(id);
            verify(page.detailOpen);
            page.detail.deleteRequested();
            compare(page.currentSpaceId, -1);
            compare(test.lastToast()[0], "\u201CFlat\u201D archived");
            compare(test.lastToast()[1], "Undo");
            const undo = test.lastToast()[2];
            undo();
            verify(AppManager.spaces.rowOfId(id) >= 0);
            compare(page.currentSpaceId, -1);
            // Gone for good: Undo says so.
            verify(AppManager.spaces.archiveSpace(id));
            verify(AppManager.spaces.deleteSpaceForever(id));
            const count = toastSpy.count;
            undo();
            compare(toastSpy.count, count + 1);
            compare(test.lastToast()[0], "Couldn't undo \u2014 the item changed");
        }

        // Archived elsewhere (on the manager, another page, a sync): the open space closes.
        function test_archivedElsewhereCloses(): void {
            const page = test.makePage(1280);
            const id = AppManager.spaces.addSpace("Flat", "", "", []);
            const other = AppManager.spaces.addSpace("Club", "", "", []);
            page.spaceSelected(id);
            AppManager.spaces.archiveSpace(other);
            compare(page.currentSpaceId, id);
            AppManager.spaces.archiveSpace(id);
            compare(page.currentSpaceId, -1);
            compare(toastSpy.count, 0);
        }

        function test_dialogOfASpaceGoneMeanwhile_data() {
            return [
                { tag: "edit", begin: "beginEdit", popup: "editPopup" },
                { tag: "members", begin: "beginMembers", popup: "membersPopup" }
            ];
        }

        function test_dialogOfASpaceGoneMeanwhile(data): void {
            const page = test.makePage(1280);
            const id = AppManager.spaces.addSpace("Flat", "", "", [0]);
            const other = AppManager.spaces.addSpace("Club", "", "", []);
            page[data.begin](id);
            const popup = page.dialogs[data.popup];
            tryVerify(() => popup.isOpen);
            AppManager.spaces.archiveSpace(id);
            popup.accept();
            tryVerify(() => !popup.isOpen);
            compare(test.lastToast()[0], "Couldn't save \u2014 the item changed");
            compare(AppManager.spaces.nameOfId(other), "Club");
            compare(AppManager.spaces.memberIdsOf(other).length, 0);
        }

        function test_editOfTheOpenSpaceUpdatesItsHeader(): void {
            const page = test.makePage(1280);
            const id = AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", []);
            page.spaceSelected(id);
            page.beginEdit(id);
            const d = page.dialogs;
            compare(d.editName.text, "Flat");
            compare(d.editIcon.selected, "\u{1F3E0}");
            d.editName.text = "";
            verify(!d.editPopup.acceptEnabled);
            d.editName.text = "Home";
            d.editPopup.accept();
            compare(page.openName, "Home");
            compare(page.detail.spaceName, "Home");
        }

        function test_searchFiltersInTheManager(): void {
            AppManager.spaces.addSpace("Flat", "", "bills and rent", []);
            AppManager.spaces.addSpace("Club", "", "", []);
            const page = test.makePage(1280);
            page.search.text = "rent";
            compare(AppManager.spaces.visible.count, 1);
            tryVerify(() => page.cardArea.count === 1 && test.cardNames(page).join() === "Flat");
            page.search.text = "nothing like it";
            tryVerify(() => findChild(page, "spacesNoMatch").visible);
            page.search.clear();
            compare(AppManager.spaces.visible.count, 2);
            tryVerify(() => test.cardNames(page).length === 2);
        }

        // Rows scrolled away are reused: the cards they bring in show the spaces now in their places.
        function test_reusedRowsShowTheirSpaces(): void {
            AppManager.spaces.sortMode = 1;
            for (let i = 10; i < 40; ++i)
                AppManager.spaces.addSpace("Space " + i, "", "", []);
            const page = test.makePage(1280);
            const view = page.cardArea;
            tryVerify(() => test.cardNames(page).indexOf("Space 10") >= 0);
            view.positionViewAtEnd();
            tryVerify(() => test.cardNames(page).indexOf("Space 39") >= 0);
            view.positionViewAtBeginning();
            tryVerify(() => test.cardNames(page).indexOf("Space 10") >= 0);
            const names = test.cardNames(page);
            compare(names.filter((name, i) => names.indexOf(name) !== i), []);
            verify(names.indexOf("Space 39") < 0);
            AppManager.spaces.sortMode = 0;
        }

        // Opened on a space, the page makes no overview until the overview shows.
        function test_overviewMadeOnceShown(): void {
            const id = AppManager.spaces.addSpace("Flat", "", "", []);
            AppManager.spaces.addSpace("Club", "", "", []);
            const page = createTemporaryObject(pageComponent, root, { width: 1280, currentSpaceId: id });
            verify(page);
            verify(page.detailOpen);
            wait(50);
            compare(page.overview, null);
            compare(findChild(page, "spaceCard_Flat"), null);
            page.detail.backRequested();
            verify(page.overview);
            tryCompare(page.cardArea, "count", 1);
            tryVerify(() => test.cardNames(page).length === 2);
            compare(test.cardNames(page), ["Club", "Flat"]);
        }

        function test_goBack(): void {
            const page = test.makePage(1280);
            verify(!page.goBack());
            // An id that is no active space still shows the detail, with null models.
            page.currentSpaceId = 7;
            verify(page.detailOpen);
            compare(page.openBlocks, null);
            verify(page.goBack());
            compare(page.currentSpaceId, -1);
        }
    }
}
