import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 300

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: chipComponent

        MoreChip {}
    }

    SignalSpy {
        id: clickSpy

        signalName: "clicked"
    }

    TestCase {
        name: "MoreChip"
        when: windowShown

        function makeChip(properties): MoreChip {
            const chip = createTemporaryObject(chipComponent, root, properties);
            clickSpy.target = chip;
            clickSpy.clear();
            return chip;
        }

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_actions_data() {
            const rows = [];
            for (const action of ["mouse", "Return", "Enter", "Space", "press action"]) {
                rows.push({ tag: `${action}, enabled`, action: action, enabled: true, clicks: 1 });
                rows.push({ tag: `${action}, disabled`, action: action, enabled: false, clicks: 0 });
            }
            return rows;
        }

        function test_actions(data) {
            const chip = makeChip({ enabled: data.enabled });
            if (data.action === "press action") {
                chip.Accessible.pressAction();
            } else if (data.action === "mouse") {
                mouseClick(chip);
            } else {
                chip.forceActiveFocus();
                keyClick(data.action === "Return" ? Qt.Key_Return : data.action === "Enter" ? Qt.Key_Enter : Qt.Key_Space);
            }
            compare(clickSpy.count, data.clicks);
        }

        function test_accessibleName_data() {
            return [
                { tag: "alone", subject: "", name: "More options" },
                { tag: "for a card", subject: "Packing list", name: "More options for Packing list" }
            ];
        }

        function test_accessibleName(data) {
            compare(makeChip({ subject: data.subject }).Accessible.name, data.name);
        }

        // The dots of the vector icon "more" in its 17-pixel box, centred on whole pixels at every chip size, in
        // the secondary text colour of the theme: one picture, drawn once for every chip of that colour.
        function test_dots_data() {
            return [
                { tag: "card, light", size: 30, dark: false, left: 6 },
                { tag: "trip card, dark", size: 26, dark: true, left: 4 },
                { tag: "detail header", size: 34, dark: false, left: 8 }
            ];
        }

        function test_dots(data) {
            Style.darkMode = data.dark;
            const chip = makeChip({ width: data.size, height: data.size });
            const dots = findChild(chip, "moreChipDots");
            compare(dots.x, data.left);
            compare(dots.y, data.left);
            compare(dots.width, 17);
            tryCompare(dots, "status", Image.Ready);
            const other = makeChip({});
            compare(findChild(other, "moreChipDots").source, dots.source);
            // The middle dot's centre and the gap between two dots.
            const shot = grabImage(dots);
            verify(Qt.colorEqual(shot.pixel(8, 8), Style.textSecondary), String(shot.pixel(8, 8)));
            verify(!Qt.colorEqual(shot.pixel(6, 8), Style.textSecondary), String(shot.pixel(6, 8)));
        }

        // The ring is made on the first focus and shows only for the keyboard.
        function test_focusRing() {
            const chip = makeChip({});
            compare(findChild(chip, "focusRing"), null);
            Style.keyboardNav = true;
            chip.forceActiveFocus();
            verify(findChild(chip, "focusRing").visible);
            root.forceActiveFocus();
            verify(!findChild(chip, "focusRing").visible);
        }
    }
}
