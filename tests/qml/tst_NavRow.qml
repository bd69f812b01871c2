import QtQuick
import QtQuick.Layouts
import QtTest
import Quillhaven

Item {
    id: root

    width: 300
    height: 200

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: rowComponent

        ColumnLayout {
            property alias row: row

            width: 240

            NavRow {
                id: row

                icon: "\u{1F4B6}"
                text: "Budget"

                Rectangle {
                    objectName: "trailingDot"
                    width: 12
                    height: 12
                }
            }
        }
    }

    TestCase {
        name: "NavRow"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function test_forms_data() {
            return [
                { tag: "expanded without badge", compact: false, badge: "", pill: false, dot: false, height: 36,
                  description: "", tooltip: "Budget", trailing: true },
                { tag: "expanded with badge", compact: false, badge: "2", pill: true, dot: false, height: 36,
                  description: "2 waiting", tooltip: "Budget (2)", trailing: true },
                { tag: "compact without badge", compact: true, badge: "", pill: false, dot: false, height: 40,
                  description: "", tooltip: "Budget", trailing: false },
                { tag: "compact with badge", compact: true, badge: "12", pill: false, dot: true, height: 40,
                  description: "12 waiting", tooltip: "Budget (12)", trailing: false },
                { tag: "large text grows the row", compact: false, badge: "", pill: false, dot: false, scale: 1.3,
                  height: 36, description: "", tooltip: "Budget", trailing: true },
                { tag: "larger text grows the row", compact: false, badge: "", pill: false, dot: false, scale: 1.5,
                  height: 39, description: "", tooltip: "Budget", trailing: true }
            ];
        }

        function test_forms(data): void {
            Style.textScale = data.scale ?? 1;
            const host = createTemporaryObject(rowComponent, root);
            const row = host.row;
            row.compact = data.compact;
            row.badge = data.badge;
            compare(findChild(row, "navRowBadge").visible, data.pill);
            compare(findChild(row, "navRowDot").visible, data.dot);
            compare(row.implicitHeight, data.height);
            compare(row.Accessible.description, data.description);
            compare(findChild(row, "navRowTooltip").text, data.tooltip);
            compare(findChild(row, "trailingDot").visible, data.trailing);
            compare(row.width, 240);
        }

        function test_tooltipOnlyInTheRailUnderThePointer(): void {
            const row = createTemporaryObject(rowComponent, root).row;
            mouseMove(row, 20, 10);
            verify(row.hovered);
            wait(400);
            verify(!findChild(row, "navRowTooltip").visible);
            row.compact = true;
            tryVerify(() => findChild(row, "navRowTooltip").visible, 2000);
        }

        function test_selectedWinsOverHover(): void {
            const row = createTemporaryObject(rowComponent, root).row;
            mouseMove(row, 20, 10);
            compare(row.color, Style.hover);
            row.selected = true;
            compare(row.color, Style.primarySoft);
            compare(findChild(row, "navRowLabel").font.weight, Font.DemiBold);
        }

        function test_keysAndClicksActivate(): void {
            const row = createTemporaryObject(rowComponent, root).row;
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"clicked\" }", root);
            spy.target = row;
            mouseClick(row);
            row.forceActiveFocus();
            for (const key of [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space])
                keyClick(key);
            compare(spy.count, 4);
            verify(!row.selected);
        }
    }
}
