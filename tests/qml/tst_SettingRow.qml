import QtQuick
import QtQuick.Layouts
import QtTest
import Quillhaven

Item {
    id: root

    width: 500
    height: 400

    Component {
        id: namingComponent

        ColumnLayout {
            property alias switchControl: switchControl
            property alias button: button
            property alias describedButton: describedButton
            property alias tipChip: tipChip
            property alias bareChip: bareChip
            property alias field: field
            property alias combo: combo
            property alias named: named
            property alias nested: nested
            property alias row: row

            width: 480

            SettingRow {
                id: row

                title: "Dark mode"

                AppSwitch { id: switchControl }
                AppButton { id: button; text: "Sync now" }
                AppButton { id: describedButton; text: "Export"; accessibleDescription: "Writes a file" }
                IconChip { id: tipChip; label: "+"; tooltip: "Add a colour" }
                IconChip { id: bareChip; label: "+" }
                AppTextField { id: field; text: "Anna" }
                AppComboBox { id: combo; model: ["Light", "Dark"] }
                AppSwitch { id: named; accessibleName: "Own name" }

                Row {
                    AnimatedCheck { id: nested }
                }
            }
        }
    }

    Component {
        id: rowComponent

        ColumnLayout {
            property alias row: row

            width: 480

            SettingRow {
                id: row

                title: "Theme"
                subtitle: "Following the system"

                AppSwitch {}
            }
        }
    }

    // A row with a control as wide as five colour swatches, in a column whose width each case sets.
    Component {
        id: wideComponent

        ColumnLayout {
            property alias row: row

            width: 480

            SettingRow {
                id: row

                icon: "\u{1F3A8}"
                title: "Akzentfarbe"
                subtitle: "F\u00FCr Schaltfl\u00E4chen, Auswahl und Links"

                Rectangle {
                    implicitWidth: 180
                    implicitHeight: 36
                }
            }
        }
    }

    SignalSpy {
        id: subtitleSpy

        signalName: "subtitleClicked"
    }

    TestCase {
        name: "SettingRow"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function test_naming_data() {
            return [
                { tag: "switch", control: "switchControl", name: "Dark mode", description: undefined },
                { tag: "button with text", control: "button", name: "Sync now", description: "Dark mode" },
                { tag: "button's own description replaced", control: "describedButton", name: "Export",
                  description: "Dark mode" },
                { tag: "chip with tooltip", control: "tipChip", name: "Add a colour", description: "Dark mode" },
                { tag: "chip without tooltip", control: "bareChip", name: "Dark mode", description: "" },
                { tag: "text field, whatever its text", control: "field", name: "Dark mode", description: undefined },
                { tag: "combo box instead of the choice", control: "combo", name: "Dark mode", description: "" },
                { tag: "already named", control: "named", name: "Own name", description: undefined },
                { tag: "inside a plain row", control: "nested", name: "Dark mode", description: undefined }
            ];
        }

        function test_naming(data) {
            const page = createTemporaryObject(namingComponent, root);
            const control = page[data.control];
            compare(control.Accessible.name, data.name);
            if (data.description !== undefined)
                compare(control.Accessible.description, data.description);
            page.row.title = "Appearance";
            compare(control.Accessible.name, data.name, "names are given once, at creation");
        }

        function test_subtitle_data() {
            return [
                { tag: "click", input: "click", clickable: true, count: 1 },
                { tag: "Return", input: "Return", clickable: true, count: 1 },
                { tag: "Space", input: "Space", clickable: true, count: 1 },
                { tag: "keypad Enter", input: "Enter", clickable: true, count: 0 },
                { tag: "press action", input: "press action", clickable: true, count: 1 },
                { tag: "plain, click", input: "click", clickable: false, count: 0 },
                { tag: "plain, press action", input: "press action", clickable: false, count: 0 }
            ];
        }

        function test_subtitle(data) {
            const page = createTemporaryObject(rowComponent, root);
            page.row.subtitleClickable = data.clickable;
            subtitleSpy.target = page.row;
            subtitleSpy.clear();
            const subtitle = findChild(page.row, "settingSubtitle");
            compare(subtitle.Accessible.role, data.clickable ? Accessible.Button : Accessible.StaticText);
            compare(subtitle.activeFocusOnTab, data.clickable);
            if (data.input === "click") {
                mouseClick(subtitle);
            } else if (data.input === "press action") {
                subtitle.Accessible.pressAction();
            } else {
                subtitle.forceActiveFocus();
                keyClick(data.input === "Return" ? Qt.Key_Return : data.input === "Space" ? Qt.Key_Space
                                                                                          : Qt.Key_Enter);
            }
            compare(subtitleSpy.count, data.count);
        }

        function test_layout() {
            const page = createTemporaryObject(rowComponent, root);
            const texts = findChild(page.row, "settingTexts");
            const slot = findChild(page.row, "settingSlot");
            waitForRendering(page.row);
            compare(texts.x, 0, "no icon, no tile and no gap");
            compare(slot.x + slot.width, page.row.width, "the control sits at the right edge");
            page.row.icon = "\u{1F319}";
            waitForRendering(page.row);
            compare(texts.x, 36 + 12);
            page.row.subtitle = "";
            verify(!findChild(page.row, "settingSubtitle").visible);
            page.row.title = "A very long title that has to wrap inside the text column because the row is narrow";
            waitForRendering(page.row);
            compare(slot.width, 44, "the control keeps its own size");
            verify(findChild(page.row, "settingTitle").lineCount > 1);
        }

        // Beside a wide control a narrow row would break the title inside a word; the control goes under the
        // texts instead, and only there.
        function test_stacking_data() {
            return [
                { tag: "desktop width, beside", width: 480, title: "Akzentfarbe", stacked: false },
                { tag: "phone width, under", width: 340, title: "Akzentfarbe", stacked: true },
                { tag: "word longer than the room", width: 440, title: "Rechnungserinnerungsfunktionen",
                  stacked: true }
            ];
        }

        function test_stacking(data) {
            const page = createTemporaryObject(wideComponent, root, { width: data.width });
            page.row.title = data.title;
            const texts = findChild(page.row, "settingTexts");
            const slot = findChild(page.row, "settingSlot");
            const title = findChild(page.row, "settingTitle");
            waitForRendering(page.row);
            compare(page.row.stacked, data.stacked);
            if (data.stacked) {
                compare(slot.x, texts.x, "under the texts, at their left edge");
                verify(slot.y >= texts.y + texts.height, "below the texts");
                compare(texts.x + texts.width, page.row.width, "the texts take the whole width");
                compare(title.lineCount, 1, "no word broken");
            } else {
                compare(slot.x + slot.width, page.row.width, "the control sits at the right edge");
                verify(texts.x + texts.width <= slot.x);
            }
            verify(page.row.height >= slot.y + slot.height, "the row holds its control");
        }
    }
}
