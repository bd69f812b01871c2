import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 600

    Component {
        id: comboComponent

        AppComboBox {
            x: 20
            y: 20
        }
    }

    TestCase {
        name: "AppComboBox"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function listOf(combo: Item): Item {
            return findChild(combo.popup.contentItem, "comboList") ?? combo.popup.contentItem;
        }

        function test_listHeight_data() {
            return [
                { tag: "three entries at full height", count: 3, capped: false },
                { tag: "twenty entries capped at 260", count: 20, capped: true }
            ];
        }

        function test_listHeight(data) {
            const entries = [];
            for (let i = 0; i < data.count; ++i)
                entries.push(`Entry ${i + 1}`);
            const combo = createTemporaryObject(comboComponent, root, { model: entries });
            const list = listOf(combo);
            compare(list.count, 0, "no rows while closed");
            combo.popup.open();
            tryVerify(() => combo.popup.opened);
            if (data.capped) {
                compare(list.height, 260);
                verify(list.contentHeight > 260);
            } else {
                compare(list.height, list.contentHeight);
            }
            compare(combo.popup.y, combo.height + 4);
            compare(combo.popup.width, combo.width);
            combo.popup.close();
            tryVerify(() => !combo.popup.visible);
            compare(list.count, 0, "rows go when the list closes");
        }

        function test_accessibleName() {
            const combo = createTemporaryObject(comboComponent, root, { model: ["Newest first", "Oldest first"] });
            compare(combo.Accessible.name, "Newest first");
            combo.currentIndex = 1;
            compare(combo.Accessible.name, "Oldest first", "follows the shown choice");
            combo.accessibleName = "Sort";
            compare(combo.Accessible.name, "Sort");
        }

        function test_numbersAndActivation() {
            const combo = createTemporaryObject(comboComponent, root, { model: [1, 2, 3, 12] });
            compare(findChild(combo, "comboText").text, "1");
            const spy = createTemporaryObject(signalSpy, root, { target: combo, signalName: "activated" });
            combo.forceActiveFocus();
            keyClick(Qt.Key_Down);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], 1);
            compare(findChild(combo, "comboText").text, "2");
        }

        // Choices given as texts answer as a model of texts does: textAt, find, type-ahead, the shown text and
        // the rows; new texts (another language) keep the choice.
        function test_texts(): void {
            const combo = createTemporaryObject(comboComponent, root,
                                                { texts: ["Recently updated", "Name (A\u2013Z)", "Start date"] });
            compare(combo.count, 3);
            compare(combo.textAt(1), "Name (A\u2013Z)");
            compare(combo.find("Start date"), 2);
            compare(combo.currentText, "Recently updated");
            combo.forceActiveFocus();
            keyClick(Qt.Key_S);
            compare(combo.currentIndex, 2, "type-ahead");
            compare(findChild(combo, "comboText").text, "Start date");
            combo.texts = ["Zuletzt bearbeitet", "Name (A\u2013Z)", "Startdatum"];
            compare(combo.currentIndex, 2);
            compare(combo.currentText, "Startdatum");
            compare(findChild(combo, "comboText").text, "Startdatum");
            compare(combo.Accessible.name, "Startdatum");
            combo.popup.open();
            tryVerify(() => combo.popup.opened);
            const list = listOf(combo);
            tryVerify(() => list.itemAtIndex(0) !== null);
            compare(list.itemAtIndex(0).contentItem.text, "Zuletzt bearbeitet");
            combo.popup.close();
            tryVerify(() => !combo.popup.visible);
            // Fewer or more texts (the people of a list) drop or add rows at the end.
            combo.currentIndex = 1;
            combo.texts = ["Select person", "Maya"];
            compare(combo.count, 2);
            compare(combo.currentText, "Maya");
            combo.texts = ["Select person", "Maya", "Leo"];
            compare(combo.find("Leo"), 2);
            compare(combo.currentIndex, 1);
        }

        // A box given its fitWidth shows its longest entry whole, in whichever language the texts are.
        function test_fitWidthShowsTheLongestEntry_data() {
            return [
                { tag: "English", texts: ["Name (A\u2013Z)", "Recently updated", "Most blocks"], longest: 1,
                  initials: "" },
                { tag: "German", texts: ["Name (A\u2013Z)", "Zuletzt aktualisiert", "Meiste Bl\u00F6cke"],
                  longest: 1, initials: "" },
                { tag: "Hindi", texts: ["\u0928\u093E\u092E", "\u0939\u093E\u0932 \u092E\u0947\u0902 \u0905\u092A\u0921\u0947\u091F \u0915\u093F\u090F \u0917\u090F"],
                  longest: 1, initials: "" },
                { tag: "with an avatar", texts: ["Maya", "Alexandra Montgomery"], longest: 1, initials: "AM" }
            ];
        }

        function test_fitWidthShowsTheLongestEntry(data): void {
            const combo = createTemporaryObject(comboComponent, root, { texts: data.texts,
                                                                         avatarInitials: data.initials });
            combo.width = Qt.binding(() => combo.fitWidth);
            combo.currentIndex = data.longest;
            const shown = findChild(combo, "comboText");
            compare(shown.text, data.texts[data.longest]);
            verify(!shown.truncated, `${shown.text} is cut at ${combo.width}`);
            verify(combo.fitWidth < 170 + shown.implicitWidth, "no wider than it needs");
            // A larger text grows it with the text.
            const before = combo.fitWidth;
            combo.font.pixelSize = combo.font.pixelSize * 1.5;
            verify(combo.fitWidth > before);
            verify(!shown.truncated);
        }

        function test_avatar_data() {
            return [
                { tag: "no initials", initials: "", shown: false },
                { tag: "initials", initials: "AN", shown: true }
            ];
        }

        function test_avatar(data) {
            const combo = createTemporaryObject(comboComponent, root, { model: ["Anna"], avatarInitials: data.initials });
            compare(findChild(combo, "comboAvatar").visible, data.shown);
        }

        function test_focusBorderAfterClick() {
            const combo = createTemporaryObject(comboComponent, root, { model: ["A", "B"] });
            mouseClick(combo);
            verify(combo.activeFocus);
            compare(combo.background.border.width, 2);
            combo.popup.close();
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
