import QtQuick
import QtTest
import Quillhaven

// The breakdown of one budget list over the real budget manager: bars in order, the smallest still seen.
Item {
    id: root

    width: 700
    height: 600

    Component {
        id: breakdownComponent

        BudgetBreakdown {
            width: 560
            members: AppManager.members
        }
    }

    TestCase {
        name: "BudgetBreakdown"
        when: windowShown

        property var entries: null

        function init(): void {
            failOnWarning(/.*/);
            entries = AppManager.budget.addList("Breakdown test", [0], "EUR");
            verify(entries);
        }

        function cleanup(): void {
            AppManager.budget.archiveListFor(entries);
        }

        function add(title: string, cents: int, category: string): void {
            entries.addEntry(title, cents, 0, [0], "");
            for (let row = 0; row < entries.rowCount(); ++row) {
                if (entries.entryAt(row).title === title)
                    entries.setCategory(row, category);
            }
        }

        function bar(breakdown, index: int): Item {
            return findChild(breakdown, "bar_" + index);
        }

        // Equal totals keep the categories' own order; a cent beside fifty euros still shows as a sliver.
        function test_orderAndSmallestBar(): void {
            add("Lunch", 5000, "food");
            add("Rent", 5000, "bills");
            add("Gum", 1, "shopping");
            const breakdown = createTemporaryObject(breakdownComponent, root, { entries: entries });
            tryVerify(() => bar(breakdown, 2) !== null);
            const named = category => Style.categoryIcon(category) + "  " + Style.categoryLabel(category);
            compare(findChild(bar(breakdown, 0), "barName").text, named("bills"));
            compare(findChild(bar(breakdown, 1), "barName").text, named("food"));
            tryCompare(findChild(bar(breakdown, 2), "barFill"), "width", 8);
            const track = findChild(bar(breakdown, 0), "barFill").parent;
            tryCompare(findChild(bar(breakdown, 0), "barFill"), "width", track.width);
        }
    }
}
