import QtQuick
import QtQuick.Controls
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

        IconChip {
            label: "+"
        }
    }

    Component {
        id: toolbarComponent

        Row {
            property alias first: first
            property alias unfocusable: unfocusable
            property alias disabled: disabled
            property alias last: last

            spacing: 8

            IconChip {
                id: first

                label: "B"
            }

            IconChip {
                id: unfocusable

                label: "I"
                focusable: false
            }

            IconChip {
                id: disabled

                label: "U"
                enabled: false
            }

            IconChip {
                id: last

                label: "\u2022"
            }
        }
    }

    SignalSpy {
        id: clickSpy

        signalName: "clicked"
    }

    TestCase {
        name: "IconChip"
        when: windowShown

        function makeChip(properties): IconChip {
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

        function test_tabOrder() {
            const bar = createTemporaryObject(toolbarComponent, root);
            bar.first.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(bar.last.activeFocus, "Tab skips the unfocusable and the disabled chip");

            clickSpy.target = bar.unfocusable;
            clickSpy.clear();
            mouseClick(bar.unfocusable);
            compare(clickSpy.count, 1);
            verify(!bar.unfocusable.activeFocus);
            verify(bar.last.activeFocus, "a click leaves the focus where it was");
        }

        function test_accessibleName_data() {
            return [
                { tag: "close glyph", props: { label: "\u2715" }, name: "Close" },
                { tag: "times sign as written", props: { label: "\u00D7" }, name: "\u00D7" },
                { tag: "more", props: { label: "\u22EF" }, name: "More options" },
                { tag: "minus sign", props: { label: "\u2212" }, name: "Remove one" },
                { tag: "hyphen as written", props: { label: "-" }, name: "-" },
                { tag: "edit emoji", props: { label: "\u270F\uFE0F" }, name: "Edit" },
                { tag: "bin without variation selector", props: { label: "\u{1F5D1}" }, name: "Delete" },
                { tag: "bold", props: { label: "B" }, name: "Bold" },
                { tag: "text label", props: { label: "Aa" }, name: "Aa" },
                { tag: "emoji without a name of its own", props: { label: "\u{1F4CE}" }, name: "" },
                { tag: "more, for a card", props: { label: "\u22EF", subject: "Packing list" },
                  name: "More options for Packing list" },
                { tag: "edit, for a task", props: { label: "\u270F\uFE0F", subject: "Buy milk" }, name: "Edit Buy milk" },
                { tag: "bin, for a task", props: { label: "\u{1F5D1}", subject: "Buy milk" }, name: "Delete Buy milk" },
                { tag: "another glyph, for a card", props: { label: "\u2715", subject: "Packing list" },
                  name: "Close: Packing list" },
                { tag: "tooltip wins over the subject", props: { label: "\u22EF", subject: "Packing list", tooltip: "Menu" },
                  name: "Menu" },
                { tag: "tooltip wins over the glyph", props: { label: "\u2715", tooltip: "Dismiss" }, name: "Dismiss" },
                { tag: "own name wins over both",
                  props: { label: "\u2715", tooltip: "Dismiss", accessibleName: "Close the note" },
                  name: "Close the note" }
            ];
        }

        function test_accessibleName(data) {
            const chip = makeChip(data.props);
            compare(chip.Accessible.name, data.name);
            compare(chip.Accessible.role, Accessible.Button);
        }

        function test_content_data() {
            return [
                { tag: "close glyph", label: "\u2715", vector: "close" },
                { tag: "times sign", label: "\u00D7", vector: "close" },
                { tag: "previous month", label: "\u2039", vector: "back" },
                { tag: "drag grip", label: "\u283F", vector: "drag" },
                { tag: "plus", label: "+", vector: "" },
                { tag: "two glyphs", label: "\u2715\u2715", vector: "" },
                { tag: "emoji", label: "\u{1F5D1}\uFE0F", vector: "", emoji: true },
                { tag: "emoji without the selector", label: "\u{1F4B0}", vector: "", emoji: true },
                { tag: "symbol with the emoji selector", label: "\u270F\uFE0F", vector: "", emoji: true },
                { tag: "bullet", label: "\u2022", vector: "" }
            ];
        }

        // At the largest text size a text label grows with the setting while a vector icon keeps labelSize + 2.
        // Only the face the label needs is made: the icon for a label that has one, a colour emoji's picture, in
        // the box a Text of that size takes, or the text.
        function test_content(data) {
            Style.textScale = 1.3;
            const chip = makeChip({ label: data.label });
            compare(chip.vectorName, data.vector);
            const icon = findChild(chip, "iconChipIcon");
            const text = findChild(chip, "iconChipText");
            const emoji = findChild(chip, "iconChipEmoji");
            const isEmoji = data.emoji === true;
            compare(icon !== null, data.vector !== "");
            compare(text !== null, data.vector === "" && !isEmoji);
            compare(emoji !== null, isEmoji);
            if (icon) {
                verify(icon.visible);
                compare(icon.name, data.vector);
                compare(icon.size, 17);
            }
            if (text) {
                verify(text.visible);
                compare(text.font.pixelSize, 20);
                compare(text.textFormat, Text.PlainText);
                compare(text.text, data.label);
            }
            if (isEmoji) {
                compare(emoji.status, Image.Ready);
                compare(emoji.pixelSize, 20);
                const shown = createTemporaryQmlObject("import QtQuick; Text { font.pixelSize: 20 }", root);
                shown.text = data.label;
                fuzzyCompare(emoji.width, shown.implicitWidth, 1);
                fuzzyCompare(emoji.height, shown.implicitHeight, 1);
                verify(emoji.width > 0 && emoji.height > 0);
            }
        }

        // A label that changes between a glyph, a text and an emoji makes the face it needs and drops the other;
        // only one is ever made.
        function test_labelChangesTheIcon() {
            const chip = makeChip({ label: "\u{1F5D1}\uFE0F" });
            compare(findChild(chip, "iconChipIcon"), null);
            chip.label = "\u2715";
            const icon = findChild(chip, "iconChipIcon");
            verify(icon !== null);
            compare(icon.name, "close");
            chip.label = "\u276E";
            compare(findChild(chip, "iconChipIcon"), icon);
            compare(icon.name, "back");
            chip.label = "+";
            tryVerify(() => findChild(chip, "iconChipIcon") === null);
            verify(findChild(chip, "iconChipText").visible);
            chip.label = "\u{1F4B0}";
            tryVerify(() => findChild(chip, "iconChipText") === null);
            verify(findChild(chip, "iconChipEmoji").visible);
        }

        function test_look_data() {
            return [
                { tag: "plain", props: {}, fill: "transparent", hoverFill: "transparent", border: 0,
                  label: "textSecondary" },
                { tag: "outlined", props: { outlined: true }, fill: "cardAlt", hoverFill: "hover", border: 1,
                  label: "textPrimary" },
                { tag: "outlined and active", props: { outlined: true, active: true }, fill: "primarySoft",
                  hoverFill: "primarySoft", border: 0, label: "primaryText" }
            ];
        }

        function test_look(data) {
            const chip = makeChip(data.props);
            const token = name => name === "transparent" ? "transparent" : Style[name];
            tryVerify(() => Qt.colorEqual(chip.color, token(data.fill)), 1000, `${chip.color}`);
            compare(chip.border.width, data.border);
            verify(Qt.colorEqual(chip.labelColor, Style[data.label]));
            mouseMove(chip);
            verify(chip.hovered);
            tryVerify(() => Qt.colorEqual(chip.color, token(data.hoverFill)), 1000, `${chip.color}`);
        }

        function test_tooltipAfterDelay() {
            const chip = makeChip({ tooltip: "Add a task" });
            verify(findChild(chip, "iconChipTooltip") === null, "no hint is built before it may show");
            mouseMove(chip);
            const tip = findChild(chip, "iconChipTooltip");
            verify(tip !== null);
            verify(!tip.opened, "not before the delay");
            tryVerify(() => tip.opened, 2000);
            compare(tip.text, "Add a task");
            mouseMove(root, 390, 290);
            tryVerify(() => findChild(chip, "iconChipTooltip") === null);
        }

        function test_tooltipUnderKeyboardNavigation() {
            const chip = makeChip({ tooltip: "Add a task" });
            chip.forceActiveFocus();
            verify(findChild(chip, "iconChipTooltip") === null, "focus alone is no keyboard navigation");
            Style.keyboardNav = true;
            const tip = findChild(chip, "iconChipTooltip");
            verify(tip !== null);
            tryVerify(() => tip.opened, 2000);
        }

        // A chip that goes out of sight with its keyboard focus (an Undo bar that closes) takes its hint along:
        // the hint is a popup of the window and stayed behind on its own.
        function test_tooltipGoesWithTheChip() {
            const toolbar = createTemporaryObject(toolbarComponent, root);
            toolbar.last.tooltip = "Dismiss";
            toolbar.last.forceActiveFocus();
            Style.keyboardNav = true;
            const tip = findChild(toolbar.last, "iconChipTooltip");
            tryVerify(() => tip !== null && tip.opened, 2000);
            toolbar.visible = false;
            tryVerify(() => findChild(toolbar.last, "iconChipTooltip") === null);
        }
    }
}
