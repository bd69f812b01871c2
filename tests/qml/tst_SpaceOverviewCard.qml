import QtQuick
import QtTest
import Quillhaven

// The overview card of a space in both faces: its figures, its block chips and its member avatars; and the icon
// picker of the space dialogs.
Item {
    id: root

    width: 1300
    height: 820

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: cardComponent

        SpaceOverviewCard {
            width: 340
            members: AppManager.members
            spaceName: "Flat"
        }
    }

    Component {
        id: pickerComponent

        IconPicker {}
    }

    TestCase {
        id: test

        name: "SpaceOverviewCard"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function textOf(card, name: string): string {
            return findChild(card.shownLayout, name).text;
        }

        function test_figures_data() {
            return [
                { tag: "one task", tasks: 1, spend: 0, taskText: "1 open task", spendText: "No spend" },
                { tag: "none", tasks: 0, spend: -5, taskText: "0 open tasks", spendText: "No spend" },
                { tag: "spend", tasks: 3, spend: 123456, taskText: "3 open tasks", spendText: "€1,234.56" }
            ];
        }

        function test_figures(data): void {
            const card = createTemporaryObject(cardComponent, root,
                                               { openTaskCount: data.tasks, spend: data.spend, currency: "EUR" });
            compare(test.textOf(card, "openTasks"), data.taskText);
            compare(test.textOf(card, "spendText"), data.spendText);
            compare(test.textOf(card, "noBlocks"), "No blocks yet");
            card.gridMode = false;
            compare(findChild(card.shownLayout, "rowSpend").visible, data.spend > 0);
            compare(test.textOf(card, "rowSubtitle"), "0 blocks");
        }

        function test_chipsInOrder(): void {
            const card = createTemporaryObject(cardComponent, root,
                                               { blockCount: 3, noteCount: 2, tripCount: 1 });
            compare(card.chips, [{ icon: "\u{1F4DD}", count: 2 }, { icon: "\u{1F5FA}\uFE0F", count: 1 }]);
            verify(!findChild(card.shownLayout, "noBlocks").visible);
            // Budget blocks have no chip, but the space has blocks.
            card.noteCount = 0;
            card.tripCount = 0;
            compare(test.textOf(card, "noBlocks"), "3 blocks");
            card.blockCount = 1;
            compare(test.textOf(card, "noBlocks"), "1 block");
        }

        function test_sixMembers(): void {
            const card = createTemporaryObject(cardComponent, root, { memberIds: [0, 1, 2, 3, 4, 5] });
            const grid = findChild(card.shownLayout, "gridAvatars");
            compare(grid.maxCount, 4);
            compare(grid.overflow, 2);
            card.gridMode = false;
            const list = findChild(card.shownLayout, "rowAvatars");
            verify(list.visible);
            compare(list.maxCount, 3);
            compare(list.overflow, 3);
        }

        function test_menuDoesNotOpen(): void {
            const card = createTemporaryObject(cardComponent, root);
            let opened = 0;
            card.opened.connect(() => opened += 1);
            mouseClick(findChild(card.shownLayout, "gridMore"));
            tryVerify(() => card.menuOpen);
            compare(opened, 0);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !card.menuOpen);
            mouseClick(card, 100, 150);
            compare(opened, 1);
        }

        // 12 × 38 + 11 × 6 = 522: ten chips on the first line of a 440-wide dialog body, two on the second.
        function test_iconPickerWraps(): void {
            const picker = createTemporaryObject(pickerComponent, root, { width: 440 });
            const chips = Array.from(picker.children).filter(child => child.objectName.startsWith("iconChip_"));
            compare(chips.length, 12);
            compare(chips.filter(chip => chip.y === 0).length, 10);
            compare(chips.filter(chip => chip.y > 0).length, 2);
            compare(chips.filter(chip => chip.on).length, 1);
            mouseClick(chips[2]);
            compare(picker.selected, "\u{1F3E0}");
            picker.selected = "\u{1F984}";
            compare(chips.filter(chip => chip.on).length, 0);
        }
    }
}
