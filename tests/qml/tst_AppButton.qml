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
        id: buttonComponent

        AppButton {
            text: "Add"
        }
    }

    Component {
        id: rowComponent

        Row {
            property alias first: first
            property alias middle: middle
            property alias last: last

            spacing: 8

            AppButton {
                id: first

                text: "First"
            }

            AppButton {
                id: middle

                text: "Middle"
                enabled: false
            }

            AppButton {
                id: last

                text: "Last"
            }
        }
    }

    SignalSpy {
        id: clickSpy

        signalName: "clicked"
    }

    TestCase {
        name: "AppButton"
        when: windowShown

        function makeButton(properties): AppButton {
            const button = createTemporaryObject(buttonComponent, root, properties);
            clickSpy.target = button;
            clickSpy.clear();
            return button;
        }

        function press(button: Item, action: string): void {
            if (action === "press action") {
                button.Accessible.pressAction();
                return;
            }
            if (action === "mouse") {
                mouseClick(button);
                return;
            }
            button.forceActiveFocus();
            keyClick(action === "Return" ? Qt.Key_Return : action === "Enter" ? Qt.Key_Enter : Qt.Key_Space);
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
            const button = makeButton({ enabled: data.enabled });
            press(button, data.action);
            compare(clickSpy.count, data.clicks);
        }

        function test_otherKeysDoNothing() {
            const button = makeButton({});
            button.forceActiveFocus();
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_Escape);
            compare(clickSpy.count, 0);
        }

        function test_disabledLook() {
            const button = makeButton({ enabled: false });
            compare(button.opacity, 0.45);
            button.enabled = true;
            compare(button.opacity, 1);
        }

        function test_tabSkipsDisabledButtons() {
            const row = createTemporaryObject(rowComponent, root);
            row.first.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(row.last.activeFocus, "Tab went past the disabled button");
            keyClick(Qt.Key_Backtab);
            verify(row.first.activeFocus);
        }

        function test_mouseClickTakesNoFocus() {
            const button = makeButton({});
            mouseClick(button);
            compare(clickSpy.count, 1);
            verify(!button.activeFocus);
        }

        function test_accessibleName_data() {
            return [
                { tag: "own name", text: "Add", name: "Add expense", expected: "Add expense" },
                { tag: "the text", text: "Add", name: "", expected: "Add" },
                { tag: "the text without its leading emoji", text: "\u270F\uFE0F Edit", name: "", expected: "Edit" },
                { tag: "the text without its leading dot", text: "\u00B7 Show more", name: "", expected: "Show more" },
                { tag: "an emoji inside stays", text: "Trip \u2708\uFE0F", name: "", expected: "Trip \u2708\uFE0F" },
                { tag: "own name as given", text: "\u270F\uFE0F Edit", name: "\u270F\uFE0F Edit",
                  expected: "\u270F\uFE0F Edit" }
            ];
        }

        function test_accessibleName(data) {
            const button = makeButton({ text: data.text, accessibleName: data.name, accessibleDescription: "Adds one" });
            compare(button.Accessible.name, data.expected);
            compare(button.Accessible.role, Accessible.Button);
            compare(button.Accessible.description, "Adds one");
        }

        function test_labelOnAccent_data() {
            return [
                { tag: "destructive, dark", dark: true, label: "#111827" },
                { tag: "destructive, light", dark: false, label: "#FFFFFF" }
            ];
        }

        function test_labelOnAccent(data) {
            Style.darkMode = data.dark;
            const button = makeButton({ accent: Qt.binding(() => Style.negative) });
            const label = findChild(button, "appButtonLabel");
            verify(Qt.colorEqual(label.color, data.label), String(label.color));
        }

        function test_secondaryLook() {
            const button = makeButton({ primary: false, accent: "#DC2626" });
            waitForRendering(button);
            compare(button.border.width, 1);
            verify(Qt.colorEqual(button.color, "transparent"));
            verify(Qt.colorEqual(findChild(button, "appButtonLabel").color, Style.textPrimary));
            mouseMove(button);
            tryVerify(() => Qt.colorEqual(button.color, Style.hover));
        }

        function test_size_data() {
            return [
                { tag: "normal", compact: false, scale: 1.0 },
                { tag: "compact", compact: true, scale: 1.0 },
                { tag: "normal, largest text", compact: false, scale: 1.3 },
                { tag: "compact, largest text", compact: true, scale: 1.3 }
            ];
        }

        function test_size(data) {
            Style.textScale = data.scale;
            const button = makeButton({ compact: data.compact, text: "Add an expense" });
            const label = findChild(button, "appButtonLabel");
            compare(label.font.pixelSize, Style.fs(data.compact ? 13 : 14));
            compare(button.implicitWidth, label.implicitWidth + (data.compact ? 20 : 28));
            compare(button.implicitHeight,
                    Math.max(data.compact ? 30 : 36, label.implicitHeight + (data.compact ? 12 : 16)));
            verify(button.implicitHeight >= label.implicitHeight + (data.compact ? 12 : 16));
        }

        // Narrower than its label, a button elides it on one line, or with wrap breaks it into lines and grows.
        // Narrower than a word, a wrapped label breaks inside it (and must not loop on its width) and widens again.
        function test_narrowLabel_data() {
            const sentence = "Link an existing list, trip, budget or note";
            return [
                { tag: "elided", wrap: false, text: sentence, width: 0 },
                { tag: "wrapped", wrap: true, text: sentence, width: 0 },
                { tag: "elided inside a word", wrap: false, text: "+ Erste Aktivit\u00E4t hinzuf\u00FCgen", width: 48 },
                { tag: "wrapped inside a word", wrap: true, text: "+ Erste Aktivit\u00E4t hinzuf\u00FCgen", width: 48 },
                { tag: "wrapped inside a Devanagari word", wrap: true,
                  text: "+ \u092A\u0939\u0932\u0940 \u0917\u0924\u093F\u0935\u093F\u0927\u093F "
                        + "\u091C\u094B\u0921\u093C\u0947\u0902", width: 48 }
            ];
        }

        function test_narrowLabel(data) {
            const button = makeButton({ wrap: data.wrap, text: data.text });
            const label = findChild(button, "appButtonLabel");
            const oneLine = button.implicitHeight;
            const natural = button.implicitWidth;
            button.width = data.width > 0 ? data.width : natural / 2;
            waitForRendering(button);
            compare(label.width, button.width - 28);
            compare(label.truncated, !data.wrap);
            verify(data.wrap ? label.lineCount > 1 : label.lineCount === 1);
            verify(data.wrap ? button.implicitHeight > oneLine : button.implicitHeight === oneLine);
            button.width = natural;
            waitForRendering(button);
            compare(label.lineCount, 1);
            compare(label.truncated, false);
        }

        function test_textIsPlain() {
            const marked = makeButton({ text: "<b>x</b>" });
            const plain = makeButton({ text: "x" });
            const markedLabel = findChild(marked, "appButtonLabel");
            compare(markedLabel.text, "<b>x</b>");
            verify(markedLabel.implicitWidth > 4 * findChild(plain, "appButtonLabel").implicitWidth,
                   "the markup is shown, not applied");
        }
    }
}
