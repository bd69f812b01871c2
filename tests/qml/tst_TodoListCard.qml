import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 700
    height: 400

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: cardComponent

        TodoListCard {
            width: 320
            displayTitle: "Groceries"
        }
    }

    SignalSpy {
        id: openedSpy

        signalName: "opened"
    }

    SignalSpy {
        id: menuSpy
    }

    TestCase {
        id: test

        name: "TodoListCard"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            openedSpy.clear();
        }

        function cleanup(): void {
            Dialogs.shareAvailable = false;
            styleInputs.reset();
        }

        function makeCard(properties) {
            const card = createTemporaryObject(cardComponent, root, properties);
            verify(card);
            openedSpy.target = card;
            return card;
        }

        function test_figures_data() {
            return [
                { tag: "no tasks", tasks: 0, open: 0, dueSoon: 0, members: [], tile: "\u2705", status: "0 open",
                  pill: "", ratio: "0/0", done: "0/0 done", rowMembers: false, subtitle: "0 tasks \u00B7 0 members" },
                { tag: "one task", tasks: 1, open: 1, dueSoon: 0, members: [1], tile: "\u2705", status: "1 open",
                  pill: "", ratio: "0/1", done: "0/1 done", rowMembers: true, subtitle: "1 task \u00B7 1 member" },
                { tag: "all done", tasks: 3, open: 0, dueSoon: 0, members: [1], tile: "\u{1F389}", status: "All done",
                  pill: "", ratio: "3/3", done: "3/3 done", rowMembers: true, subtitle: "3 tasks \u00B7 1 member" },
                { tag: "one due soon", tasks: 4, open: 2, dueSoon: 1, members: [1, 2], tile: "\u2705", status: "",
                  pill: "1 due soon", ratio: "2/4", done: "2/4 done", rowMembers: true, subtitle: "4 tasks \u00B7 2 members" },
                { tag: "five due soon", tasks: 9, open: 6, dueSoon: 5, members: [], tile: "\u2705", status: "",
                  pill: "5 due soon", ratio: "3/9", done: "3/9 done", rowMembers: false, subtitle: "9 tasks \u00B7 0 members" }
            ];
        }

        function test_figures(data): void {
            const card = test.makeCard({ taskCount: data.tasks, openCount: data.open, doneCount: data.tasks - data.open,
                                         dueSoonCount: data.dueSoon, memberIds: data.members });
            compare(findChild(card, "cardSubtitle").text, data.subtitle);
            compare(findChild(card, "cardRatio").text, data.ratio);
            compare(findChild(card, "cardStatus").visible, data.status !== "");
            if (data.status !== "")
                compare(findChild(card, "cardStatus").text, data.status);
            compare(findChild(card, "gridDuePill").visible, data.pill !== "");
            if (data.pill !== "")
                compare(findChild(card, "gridDuePill").text, data.pill);
            card.gridMode = false;
            compare(card.implicitHeight, 82);
            compare(findChild(card, "rowDone").text, data.done);
            compare(findChild(card, "rowMembers").visible, data.rowMembers);
            compare(findChild(card, "rowDuePill").visible, data.pill !== "");
        }

        function test_heights_data() {
            return [
                { tag: "desktop grid", width: 1280, grid: true, fixed: 172 },
                { tag: "list row", width: 390, grid: false, fixed: 82 },
                { tag: "phone grid follows its content", width: 390, grid: true, fixed: -1 }
            ];
        }

        function test_heights(data): void {
            Style.rootWidth = data.width;
            const card = test.makeCard({ gridMode: data.grid });
            if (data.fixed > 0)
                compare(card.implicitHeight, data.fixed);
            else
                compare(card.implicitHeight, findChild(card, "gridCol").implicitHeight + 28);
        }

        function test_clicksOpenTheListChipOpensTheMenu(): void {
            const card = test.makeCard({});
            mouseClick(card, 150, 120, Qt.RightButton);
            compare(openedSpy.count, 0);
            mouseClick(card, 150, 120);
            compare(openedSpy.count, 1);
            const more = findChild(card, "gridMore");
            more.forceActiveFocus();
            keyClick(Qt.Key_Return);
            tryVerify(() => findChild(card, "menu").opened);
            compare(openedSpy.count, 1);
            findChild(card, "menu").close();
        }

        // Share shows once the window has its share popup; until then it is neither seen nor reached by the keys.
        function test_shareEntryFollowsTheShell_data() {
            return [
                { tag: "no share popup yet", available: false, second: "deleteRequested" },
                { tag: "share popup", available: true, second: "shareRequested" }
            ];
        }

        function test_shareEntryFollowsTheShell(data): void {
            Dialogs.shareAvailable = data.available;
            const card = test.makeCard({});
            card.openMenu(findChild(card, "gridMore"));
            const menu = card.menu;
            tryVerify(() => menu.opened);
            const share = findChild(card, "menuShare");
            compare(share.visible, data.available);
            compare(share.height > 0, data.available);
            menuSpy.target = card;
            menuSpy.signalName = data.second;
            menuSpy.clear();
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(menuSpy.count, 1);
            tryVerify(() => !menu.visible);
        }
    }
}
