import QtQuick
import QtTest
import Quillhaven

// The budget list card in both layouts: its counts, avatars, heights, and a menu chip that never opens the list.
Item {
    id: root

    width: 700
    height: 400

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: cardComponent

        BudgetListCard {
            width: 320
            displayTitle: "Flat"
            currency: "EUR"
        }
    }

    SignalSpy {
        id: openedSpy

        signalName: "opened"
    }

    TestCase {
        id: test

        name: "BudgetListCard"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            openedSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function makeCard(properties) {
            const card = createTemporaryObject(cardComponent, root, properties);
            verify(card);
            openedSpy.target = card;
            return card;
        }

        function test_counts_data() {
            return [
                { tag: "grid, nobody", grid: true, members: [], texts: { cardSubtitle: "3 entries \u00B7 0 members" } },
                { tag: "list, nobody", grid: false, members: [], texts: { rowEntries: "3 entries" }, dot: false },
                { tag: "list, two people", grid: false, members: [1, 2],
                  texts: { rowEntries: "3 entries", rowMembers: "2 members" }, dot: true },
                { tag: "grid, one of each", grid: true, entries: 1, members: [1],
                  texts: { cardSubtitle: "1 entry \u00B7 1 member" } },
                { tag: "list, one of each", grid: false, entries: 1, members: [1],
                  texts: { rowEntries: "1 entry", rowMembers: "1 member" }, dot: true }
            ];
        }

        function test_counts(data): void {
            const card = test.makeCard({ gridMode: data.grid, entryCount: data.entries ?? 3, memberIds: data.members });
            for (const name in data.texts)
                compare(findChild(card, name).text, data.texts[name], name);
            if (data.dot !== undefined) {
                compare(findChild(card, "rowDot").visible, data.dot);
                compare(findChild(card, "rowMembers").visible, data.dot);
            }
        }

        // Four faces and the rest counted, in both layouts.
        function test_sixMembersShowFourAndACount_data() {
            return [{ tag: "grid", grid: true, row: "gridAvatars" }, { tag: "list", grid: false, row: "rowAvatars" }];
        }

        function test_sixMembersShowFourAndACount(data): void {
            const card = test.makeCard({ gridMode: data.grid, memberIds: [1, 2, 3, 4, 5, 6] });
            const avatars = findChild(card, data.row);
            let shown = 0;
            for (let i = 0; i < 6; ++i) {
                const avatar = findChild(avatars, "memberAvatar_" + i);
                if (avatar && avatar.visible)
                    ++shown;
            }
            compare(shown, 4);
            compare(findChild(avatars, "memberOverflow").text, "+2");
        }

        function test_heights_data() {
            return [
                { tag: "desktop grid", width: 1280, grid: true, fixed: 178 },
                { tag: "list row", width: 1280, grid: false, fixed: 84 },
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

        // The card opens its list; its "⋯" only opens the menu, in either layout.
        function test_moreChipNeverOpensTheList_data() {
            return [{ tag: "grid", grid: true, chip: "gridMore" }, { tag: "list", grid: false, chip: "listMore" }];
        }

        function test_moreChipNeverOpensTheList(data): void {
            const card = test.makeCard({ gridMode: data.grid });
            mouseClick(findChild(card, data.chip));
            tryVerify(() => card.menuOpen);
            compare(openedSpy.count, 0);
            card.menu.close();
            mouseClick(card, 10, 10);
            compare(openedSpy.count, 1);
        }
    }
}
