import QtQuick
import QtTest
import Quillhaven

// The shared keypad and dots: what each key reports, the Tab order, the blank cell and what the dots announce.
Item {
    id: root

    width: 400
    height: 400

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: padComponent

        PinPad {}
    }

    Component {
        id: dotsComponent

        PinDots {}
    }

    SignalSpy {
        id: digitSpy

        signalName: "digit"
    }

    SignalSpy {
        id: backspaceSpy

        signalName: "backspace"
    }

    TestCase {
        id: test

        name: "PinPad"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
        }

        function cleanup(): void {
            styleInputs.reset();
            digitSpy.clear();
            backspaceSpy.clear();
        }

        function makePad() {
            const pad = createTemporaryObject(padComponent, root);
            verify(pad);
            digitSpy.target = pad;
            backspaceSpy.target = pad;
            return pad;
        }

        function focusedKey(pad): string {
            const names = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "Blank", "0", "Backspace"];
            for (const name of names) {
                const key = findChild(pad, "pinKey" + name);
                if (key && key.activeFocus)
                    return name;
            }
            return "";
        }

        function test_tabVisitsElevenKeysInGridOrder(): void {
            const pad = test.makePad();
            findChild(pad, "pinKey1").forceActiveFocus(Qt.TabFocusReason);
            const seen = [test.focusedKey(pad)];
            for (let i = 0; i < 10; ++i) {
                keyClick(Qt.Key_Tab);
                seen.push(test.focusedKey(pad));
            }
            compare(seen, ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Backspace"]);
        }

        function test_activation_data() {
            return [
                { tag: "click on 0", key: "pinKey0", how: "click", digits: ["0"], backspaces: 0 },
                { tag: "Return on 7", key: "pinKey7", how: Qt.Key_Return, digits: ["7"], backspaces: 0 },
                { tag: "Enter on 5", key: "pinKey5", how: Qt.Key_Enter, digits: ["5"], backspaces: 0 },
                { tag: "Space on 9", key: "pinKey9", how: Qt.Key_Space, digits: ["9"], backspaces: 0 },
                { tag: "accessibility press on 3", key: "pinKey3", how: "press", digits: ["3"], backspaces: 0 },
                { tag: "click on backspace", key: "pinKeyBackspace", how: "click", digits: [], backspaces: 1 },
                { tag: "Space on backspace", key: "pinKeyBackspace", how: Qt.Key_Space, digits: [], backspaces: 1 },
                { tag: "a typed digit is not the pad's", key: "pinKey4", how: Qt.Key_4, digits: [], backspaces: 0 },
                { tag: "click on the blank cell", key: "pinKeyBlank", how: "click", digits: [], backspaces: 0 }
            ];
        }

        function test_activation(data): void {
            const pad = test.makePad();
            const key = findChild(pad, data.key);
            verify(key);
            if (data.how === "click") {
                mouseClick(key);
            } else if (data.how === "press") {
                key.Accessible.pressAction();
            } else {
                key.forceActiveFocus(Qt.TabFocusReason);
                keyClick(data.how);
            }
            compare(digitSpy.signalArguments.map(args => args[0]), data.digits);
            compare(backspaceSpy.count, data.backspaces);
        }

        function test_keysAndBlankCell(): void {
            const pad = test.makePad();
            compare(pad.implicitWidth, 240);
            compare(pad.implicitHeight, 292);
            const blank = findChild(pad, "pinKeyBlank");
            verify(!blank.visible);
            verify(!blank.activeFocusOnTab);
            compare(findChild(pad, "pinKeyBackspace").Accessible.name, "Delete last digit");
            compare(findChild(pad, "pinKey0").Accessible.name, "0");
            // 0 stays under 8.
            compare(findChild(pad, "pinKey0").x, findChild(pad, "pinKey8").x);
        }

        function test_disabledPadIgnoresEverything(): void {
            const pad = test.makePad();
            pad.enabled = false;
            const key = findChild(pad, "pinKey2");
            verify(!key.activeFocusOnTab);
            mouseClick(key);
            key.Accessible.pressAction();
            compare(digitSpy.count, 0);
            compare(key.color, Style.card);
        }

        function test_dots_data() {
            return [
                { tag: "none typed", filled: 0, error: false, fills: ["transparent", "transparent"],
                  name: "PIN, 0 of 4 digits entered" },
                { tag: "two typed", filled: 2, error: false, fills: ["primary", "transparent"],
                  name: "PIN, 2 of 4 digits entered" },
                { tag: "four in error", filled: 4, error: true, fills: ["negative", "negative"],
                  name: "PIN, 4 of 4 digits entered" },
                { tag: "error with none typed", filled: 0, error: true, fills: ["transparent", "transparent"],
                  borders: "negative", name: "PIN, 0 of 4 digits entered" },
                { tag: "more than the count", filled: 6, error: false, fills: ["primary", "primary"],
                  name: "PIN, 6 of 4 digits entered" }
            ];
        }

        function test_dots(data): void {
            const dots = createTemporaryObject(dotsComponent, root, { filled: data.filled, error: data.error });
            verify(dots);
            compare(dots.width, 88);
            compare(dots.height, 13);
            compare(dots.Accessible.name, data.name);
            const colours = { transparent: Qt.color("transparent"), primary: Style.primary, negative: Style.negative };
            // First and last dot; colour changes animate, so wait for them to land.
            const first = findChild(dots, "pinDot0");
            const last = findChild(dots, "pinDot3");
            verify(!findChild(dots, "pinDot4"));
            tryVerify(() => Qt.colorEqual(first.color, colours[data.fills[0]]));
            tryVerify(() => Qt.colorEqual(last.color, colours[data.fills[1]]));
            if (data.borders)
                verify(Qt.colorEqual(last.border.color, Style.negative));
        }
    }
}
