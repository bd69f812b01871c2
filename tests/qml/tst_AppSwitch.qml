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
        id: switchComponent

        AppSwitch {
            x: 20
            y: 20
        }
    }

    Component {
        id: checkComponent

        AnimatedCheck {
            x: 20
            y: 20
        }
    }

    Component {
        id: rowComponent

        Row {
            property alias first: first
            property alias disabled: disabled
            property alias last: last

            spacing: 8

            AppSwitch {
                id: first
            }

            AppSwitch {
                id: disabled

                enabled: false
            }

            AppSwitch {
                id: last
            }
        }
    }

    SignalSpy {
        id: toggledSpy

        signalName: "toggled"
    }

    TestCase {
        name: "AppSwitch"
        when: windowShown

        function make(kind: string, properties): Item {
            const control = createTemporaryObject(kind === "switch" ? switchComponent : checkComponent, root,
                                                  properties);
            toggledSpy.target = control;
            toggledSpy.clear();
            return control;
        }

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        // Both controls only ask: the switch for the opposite of checked, the check without an argument. The keypad's
        // Enter toggles neither, and a disabled switch answers nothing.
        function test_inputs_data() {
            const rows = [];
            const inputs = [
                { input: "click", toggles: true },
                { input: "Space", toggles: true },
                { input: "Return", toggles: true },
                { input: "keypad Enter", toggles: false },
                { input: "toggle action", toggles: true },
                { input: "press action", toggles: true }
            ];
            for (const kind of ["switch", "check"]) {
                for (const checked of [false, true]) {
                    for (const row of inputs) {
                        rows.push({ tag: `${kind}, ${checked ? "on" : "off"}, ${row.input}`, kind: kind, checked: checked,
                                    input: row.input, enabled: true, count: row.toggles ? 1 : 0 });
                    }
                }
            }
            for (const input of ["click", "Space", "toggle action", "press action"])
                rows.push({ tag: `switch, disabled, ${input}`, kind: "switch", checked: false, input: input,
                            enabled: false, count: 0 });
            return rows;
        }

        function test_inputs(data) {
            const control = make(data.kind, { checked: data.checked, enabled: data.enabled });
            switch (data.input) {
            case "click":
                mouseClick(control);
                break;
            case "toggle action":
                control.Accessible.toggleAction();
                break;
            case "press action":
                control.Accessible.pressAction();
                break;
            default:
                control.forceActiveFocus();
                keyClick(data.input === "Space" ? Qt.Key_Space : data.input === "Return" ? Qt.Key_Return
                                                                                          : Qt.Key_Enter);
            }
            compare(toggledSpy.count, data.count);
            if (data.count > 0 && data.kind === "switch")
                compare(toggledSpy.signalArguments[0][0], !data.checked, "the requested state");
            if (data.count > 0 && data.kind === "check")
                compare(toggledSpy.signalArguments[0].length, 0);
            compare(control.checked, data.checked, "a caller that ignores the wish leaves the state");
        }

        function test_ignoredToggleMovesNothing() {
            const control = make("switch", {});
            const knob = findChild(control, "switchKnob");
            mouseClick(control);
            compare(toggledSpy.count, 1);
            wait(200);
            compare(knob.x, 2);
            verify(Qt.colorEqual(findChild(control, "switchTrack").color, Style.chip));
        }

        // A binding that answers the wish moves the knob to the far side.
        function test_callerOwnsTheState() {
            const control = make("switch", {});
            control.toggled.connect(wanted => control.checked = wanted);
            const knob = findChild(control, "switchKnob");
            mouseClick(control);
            verify(control.checked);
            tryCompare(knob, "x", 22);
            verify(Qt.colorEqual(knob.color, "white"), "the knob's colour jumps");
            tryVerify(() => Qt.colorEqual(findChild(control, "switchTrack").color, Style.primary));
        }

        function test_disabledSwitch() {
            const row = createTemporaryObject(rowComponent, root);
            compare(row.disabled.opacity, 0.45);
            compare(row.first.opacity, 1);
            row.first.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(row.last.activeFocus, "Tab skips the disabled switch");
        }

        function test_accessibility_data() {
            return [
                { tag: "switch", kind: "switch" },
                { tag: "check", kind: "check" }
            ];
        }

        function test_accessibility(data) {
            const control = make(data.kind, { accessibleName: "Dark mode", checked: true });
            compare(control.Accessible.role, Accessible.CheckBox);
            compare(control.Accessible.name, "Dark mode");
            verify(control.Accessible.checkable);
            verify(control.Accessible.checked);
            control.checked = false;
            verify(!control.Accessible.checked);
        }
    }
}
