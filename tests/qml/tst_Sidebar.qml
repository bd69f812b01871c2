import QtQuick
import QtTest
import Quillhaven

// The sidebar over the real managers in a fresh home.
Item {
    id: root

    width: 300
    height: 900

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: sidebarComponent

        Sidebar {
            width: 240
            height: 900
            spaces: AppManager.spaces
            members: AppManager.members
        }
    }

    SignalSpy {
        id: pageSpy

        signalName: "pageSelected"
    }

    TestCase {
        id: test

        name: "Sidebar"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            pageSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
            AppManager.settings.theme = "system";
        }

        function entry(sidebar, name: string) {
            return findChild(sidebar, name);
        }

        // The rows the view has made, top first.
        function spaceEntries(sidebar) {
            const rows = [];
            const items = findChild(sidebar, "spaceEntries").contentItem.children;
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === "spaceEntry" && items[i].visible)
                    rows.push(items[i]);
            }
            return rows.sort((a, b) => a.y - b.y);
        }

        function test_initials_data() {
            return [
                { tag: "empty", name: "", initials: "?" },
                { tag: "lower case", name: "ada", initials: "A" },
                { tag: "two words", name: "Zoë Li", initials: "ZL" },
                // The members' rule: whole characters, never half of a surrogate pair.
                { tag: "emoji first", name: "\u{1F363} club", initials: "\u{1F363}C" }
            ];
        }

        function test_initials(data): void {
            const sidebar = createTemporaryObject(sidebarComponent, root, { accountName: data.name });
            compare(sidebar.initials, data.initials);
            compare(findChild(sidebar, "sidebarAvatar").initials, data.initials);
        }

        function test_badgesFollowTheManagers(): void {
            const sidebar = createTemporaryObject(sidebarComponent, root);
            for (const name of ["nav_spaces", "nav_notes", "nav_settings"])
                compare(test.entry(sidebar, name).badge, "", name);
            const noteId = AppManager.notes.addNote("Groceries", "milk");
            compare(test.entry(sidebar, "nav_notes").badge, "1");
            const spaceId = AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", [0]);
            compare(test.entry(sidebar, "nav_spaces").badge, "1");
            compare(test.entry(sidebar, "nav_settings").badge, "");
            const rows = test.spaceEntries(sidebar);
            compare(rows.length, 1);
            compare(rows[0].text, "Flat");
            verify(noteId >= 0 && spaceId >= 0);
        }

        function test_selection_data() {
            return [
                { tag: "a page", page: "notes", space: -1, selected: ["nav_notes"], spaceSelected: false },
                { tag: "an open space", page: "spaces", space: "first", selected: ["nav_spaces"], spaceSelected: true },
                { tag: "a space id on another page", page: "todos", space: "first", selected: ["nav_todos"],
                  spaceSelected: false },
                { tag: "the archive", page: "archive", space: -1, selected: [], spaceSelected: false }
            ];
        }

        function test_selection(data): void {
            if (AppManager.spaces.count === 0)
                AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", [0]);
            const spaceId = data.space === "first" ? AppManager.spaces.primaryId : -1;
            const sidebar = createTemporaryObject(sidebarComponent, root,
                                                  { currentPage: data.page, currentSpaceId: spaceId });
            for (const name of ["nav_spaces", "nav_todos", "nav_notes", "nav_trips", "nav_budget", "nav_settings"])
                compare(test.entry(sidebar, name).selected, data.selected.indexOf(name) >= 0, name);
            compare(test.spaceEntries(sidebar)[0].selected, data.spaceSelected);
        }

        // A heavy user's spaces: the view makes the rows on screen, the pane scrolls as one column with the
        // footer last, and the footer ends where it rests while everything fits.
        function test_manySpacesScrollWithTheFooter(): void {
            const few = createTemporaryObject(sidebarComponent, root, { height: 700 });
            const restingY = findChild(few, "sidebarAvatar").mapToItem(few, 0, 0).y;
            const added = [];
            for (let i = 0; i < 40; ++i)
                added.push(AppManager.spaces.addSpace("Space " + i, "\u{1F3E0}", "", [0]));
            const sidebar = createTemporaryObject(sidebarComponent, root, { height: 700 });
            const view = findChild(sidebar, "spaceEntries");
            compare(view.count, AppManager.spaces.count);
            const made = test.spaceEntries(sidebar).length;
            verify(made > 0 && made < 25, String(made));
            verify(findChild(sidebar, "nav_settings").mapToItem(sidebar, 0, 0).y > 0);
            verify(findChild(sidebar, "sidebarAvatar").mapToItem(sidebar, 0, 0).y > sidebar.height);
            view.contentY = view.originY + view.contentHeight + view.bottomMargin - view.height;
            const rows = test.spaceEntries(sidebar);
            compare(rows[rows.length - 1].text, AppManager.spaces.searchResults[AppManager.spaces.count - 1].name);
            fuzzyCompare(findChild(sidebar, "sidebarAvatar").mapToItem(sidebar, 0, 0).y, restingY, 0.5);
            verify(findChild(sidebar, "nav_settings").mapToItem(sidebar, 0, 0).y < 0);
            for (const id of added)
                verify(AppManager.spaces.archiveSpace(id));
        }

        function test_entriesSignalTheirPage(): void {
            const sidebar = createTemporaryObject(sidebarComponent, root, { currentPage: "budget" });
            pageSpy.target = sidebar;
            mouseClick(test.entry(sidebar, "nav_budget"));
            compare(pageSpy.count, 1);
            compare(pageSpy.signalArguments[0][0], "budget");
            compare(sidebar.currentPage, "budget");
        }

        // Either theme control stores an explicit theme, never "system".
        function test_themeControls_data() {
            return [
                { tag: "switch off in dark", collapsed: false, dark: true, stored: "light" },
                { tag: "switch on in light", collapsed: false, dark: false, stored: "dark" },
                { tag: "rail button in dark", collapsed: true, dark: true, stored: "light" },
                { tag: "rail button in light", collapsed: true, dark: false, stored: "dark" }
            ];
        }

        function test_themeControls(data): void {
            Style.darkMode = data.dark;
            const sidebar = createTemporaryObject(sidebarComponent, root, { collapsed: data.collapsed });
            if (data.collapsed) {
                const button = findChild(sidebar, "sidebarThemeButton");
                compare(button.label, data.dark ? "\u{1F319}" : "\u2600\uFE0F");
                mouseClick(button);
            } else {
                const toggle = findChild(sidebar, "sidebarThemeSwitch");
                compare(toggle.checked, data.dark);
                toggle.toggled(!data.dark);
            }
            compare(AppManager.settings.theme, data.stored);
        }

        function test_railKeepsTheObjectNames(): void {
            const sidebar = createTemporaryObject(sidebarComponent, root, { collapsed: true });
            for (const name of ["nav_spaces", "nav_todos", "nav_notes", "nav_trips", "nav_budget", "nav_settings"]) {
                verify(test.entry(sidebar, name), name);
                verify(test.entry(sidebar, name).compact, name);
            }
            verify(findChild(sidebar, "sidebarExpand").visible);
            verify(!findChild(sidebar, "sidebarCollapse").visible);
        }

        // In the 64 px rail the logo, the expand button, the theme button and the avatar share one centre line.
        function test_railCentresItsItems(): void {
            const sidebar = createTemporaryObject(sidebarComponent, root, { collapsed: true, width: 64 });
            for (const name of ["sidebarLogo", "sidebarExpand", "sidebarThemeButton", "sidebarAvatar"]) {
                const item = findChild(sidebar, name);
                verify(item && item.visible, name);
                compare(item.mapToItem(sidebar, item.width / 2, 0).x, 32, name);
            }
        }
    }
}
