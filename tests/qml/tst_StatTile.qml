import QtQuick
import QtQuick.Layouts
import QtTest
import Quillhaven

Item {
    id: root

    width: 600
    height: 400

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: rowComponent

        RowLayout {
            property alias first: first
            property alias second: second
            property alias third: third

            width: 600
            spacing: 8

            StatTile { id: first; label: "Open"; value: "3" }
            StatTile { id: second; label: "Spent this month"; value: "€ 12,345,678.90 and a long tail"; hint: "of 400" }
            StatTile { id: third; label: "Done"; value: "12" }
        }
    }

    Component {
        id: tileComponent

        StatTile {
            width: 200
            label: "Balance"
            value: "12.50"
            hint: "owed to you"
        }
    }

    SignalSpy {
        id: clickSpy

        signalName: "clicked"
    }

    TestCase {
        name: "StatTile"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_equalWidths() {
            const row = createTemporaryObject(rowComponent, root);
            waitForRendering(row);
            fuzzyCompare(row.first.width, row.second.width, 1);
            fuzzyCompare(row.second.width, row.third.width, 1);
            const value = findChild(row.second, "statValue");
            verify(value.truncated, "the long value is elided, not wrapped");
            compare(value.lineCount, 1);
        }

        function test_forms_data() {
            return [
                { tag: "desktop", mobile: false, radius: 10, x: 12, label: 11, value: 18, hint: true, pad: 18 },
                { tag: "phone", mobile: true, radius: 8, x: 8, label: 10, value: 15, hint: false, pad: 10 }
            ];
        }

        function test_forms(data) {
            Style.rootWidth = data.mobile ? 390 : 1280;
            const tile = createTemporaryObject(tileComponent, root);
            compare(tile.compact, data.mobile);
            compare(tile.radius, data.radius);
            compare(findChild(tile, "statLabel").font.pixelSize, data.label);
            compare(findChild(tile, "statValue").font.pixelSize, data.value);
            compare(findChild(tile, "statHint").visible, data.hint);
            compare(findChild(tile, "statLabel").parent.x, data.x);
            compare(tile.implicitHeight, findChild(tile, "statLabel").parent.implicitHeight + data.pad);
        }

        function test_accessibleName_data() {
            return [
                { tag: "both", label: "Balance", value: "12.50", name: "Balance, 12.50" },
                { tag: "no label", label: "", value: "12.50", name: ", 12.50" },
                { tag: "no value", label: "Balance", value: "", name: "Balance, " }
            ];
        }

        function test_accessibleName(data) {
            const tile = createTemporaryObject(tileComponent, root, { label: data.label, value: data.value });
            compare(tile.Accessible.name, data.name);
            compare(tile.Accessible.role, Accessible.StaticText);
        }

        function test_input_data() {
            const rows = [];
            for (const input of ["click", "Return", "Enter", "Space", "press action"]) {
                rows.push({ tag: `${input}, interactive`, input: input, interactive: true, count: 1 });
                rows.push({ tag: `${input}, not interactive`, input: input, interactive: false, count: 0 });
            }
            return rows;
        }

        function test_input(data) {
            const tile = createTemporaryObject(tileComponent, root, { interactive: data.interactive });
            clickSpy.target = tile;
            clickSpy.clear();
            compare(tile.activeFocusOnTab, data.interactive);
            compare(tile.Accessible.role, data.interactive ? Accessible.Button : Accessible.StaticText);
            if (data.input === "click") {
                mouseClick(tile);
            } else if (data.input === "press action") {
                tile.Accessible.pressAction();
            } else {
                tile.forceActiveFocus();
                keyClick(data.input === "Return" ? Qt.Key_Return : data.input === "Enter" ? Qt.Key_Enter
                                                                                          : Qt.Key_Space);
            }
            compare(clickSpy.count, data.count);
        }

        function test_hoverBorder_data() {
            return [
                { tag: "interactive", interactive: true, hover: "borderStrong" },
                { tag: "not interactive", interactive: false, hover: "border" }
            ];
        }

        function test_hoverBorder(data) {
            const tile = createTemporaryObject(tileComponent, root, { interactive: data.interactive });
            mouseMove(tile);
            tryVerify(() => Qt.colorEqual(tile.border.color, Style[data.hover]));
            wait(150);
            verify(Qt.colorEqual(tile.border.color, Style[data.hover]));
        }
    }
}
