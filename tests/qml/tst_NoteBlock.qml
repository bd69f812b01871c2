import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 700
    height: 700

    readonly property string longNote: "<p><a href=\"https://example.org\">Link</a> " + "many words ".repeat(400)
                                       + "</p>"

    StyleInputs {
        id: styleInputs
    }

    // Writes back what the card reports, as the block row does.
    Component {
        id: noteComponent

        NoteBlock {
            id: note

            x: 20
            y: 20
            width: 400
            noteTitle: "Plan"
            onContentEdited: newHtml => note.html = newHtml
        }
    }

    SignalSpy {
        id: contentSpy

        signalName: "contentEdited"
    }

    TestCase {
        id: test

        name: "NoteBlock"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            contentSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function makeNote(properties) {
            const note = createTemporaryObject(noteComponent, root, properties);
            verify(note);
            contentSpy.target = note;
            return note;
        }

        function click(note, name: string): void {
            const item = findChild(note, name);
            verify(item && item.visible, name);
            mouseClick(item);
        }

        // The reader's line height pinned in pixels, so one line is exactly as high as the case needs.
        function test_foldsOnlyAboveTheThreshold_data() {
            return [
                { tag: "156 px", height: 156, folds: false },
                { tag: "157 px", height: 157, folds: true }
            ];
        }

        function test_foldsOnlyAboveTheThreshold(data): void {
            const note = test.makeNote({ plain: true, html: "x" });
            const reader = findChild(note, "reader");
            reader.lineHeightMode = Text.FixedHeight;
            reader.lineHeight = data.height;
            compare(reader.implicitHeight, data.height);
            compare(note.longText, data.folds);
            tryCompare(findChild(note, "readBox"), "height", data.folds ? 132 : data.height);
            compare(findChild(note, "noteFade").visible, data.folds);
            const toggle = findChild(note, "noteFoldToggle");
            compare(toggle.visible, data.folds);
            if (!data.folds)
                return;
            compare(toggle.text, "Show more");
            mouseClick(toggle);
            compare(note.expanded, true);
            tryCompare(findChild(note, "readBox"), "height", data.height);
            compare(toggle.text, "Show less");
        }

        function test_emptyNote(): void {
            const note = test.makeNote({ html: "" });
            const reader = findChild(note, "reader");
            compare(reader.text, "Nothing written yet.");
            compare(reader.color, Style.textMuted);
            compare(note.longText, false);
            test.click(note, "noteEditButton");
            const area = findChild(note, "area");
            compare(area.length, 0);
            compare(area.placeholderText, "Write something\u2026");
            test.click(note, "noteSaveButton");
            compare(contentSpy.count, 0);
        }

        // A fold toggle that goes while it has the focus (the note got shorter) hands the focus on to Edit first:
        // Qt would keep the stop of a focused item, and warn.
        function test_foldToggleHandsTheFocusOn(): void {
            const note = test.makeNote({ html: root.longNote });
            const toggle = findChild(note, "noteFoldToggle");
            verify(toggle.activeFocusOnTab);
            toggle.forceActiveFocus();
            note.html = "<p>Short now</p>";
            compare(note.longText, false);
            verify(findChild(note, "noteEditButton").activeFocus);
            compare(toggle.activeFocusOnTab, false);
        }

        // Markup that holds no text reads as an empty note, not as a blank card.
        function test_noteWithoutTextReadsAsEmpty_data() {
            return [
                { tag: "empty paragraph", html: "<p></p>", plain: false },
                { tag: "blank paragraphs", html: "<p>&nbsp;</p><p> </p><br>", plain: false },
                { tag: "picture alone", html: "<p><img src=\"https://tracker.example/p.png\"></p>", plain: false },
                { tag: "blank plain note", html: "  \n ", plain: true }
            ];
        }

        function test_noteWithoutTextReadsAsEmpty(data): void {
            const note = test.makeNote({ html: data.html, plain: data.plain });
            const reader = findChild(note, "reader");
            compare(reader.text, "Nothing written yet.");
            compare(reader.textFormat, Text.PlainText);
            compare(reader.color, Style.textMuted);
        }

        // The reader shows only what the sanitiser lets through.
        function test_readerShowsTheSanitisedNote(): void {
            const note = test.makeNote({ html: "<p>Hi<img src=\"https://tracker.example/p.png\"></p>" });
            const shown = findChild(note, "reader").text;
            verify(shown.endsWith("</style><p>Hi</p>"), shown);
            compare(findChild(note, "reader").textFormat, Text.RichText);
        }

        function test_saveReportsOnlyAChange_data() {
            return [
                { tag: "note format", html: "<p>Milk <b>and</b> eggs</p>", first: [] },
                { tag: "stored in another form", html: "Milk <strong>and</strong> eggs",
                  first: ["<p>Milk <b>and</b> eggs</p>"] }
            ];
        }

        function test_saveReportsOnlyAChange(data): void {
            const note = test.makeNote({ html: data.html });
            test.click(note, "noteEditButton");
            compare(note.editing, true);
            test.click(note, "noteSaveButton");
            compare(contentSpy.signalArguments.map(args => args[0]), data.first);
            compare(note.editing, false);
            // Rewritten once: from then on an unchanged Save reports nothing.
            test.click(note, "noteEditButton");
            test.click(note, "noteSaveButton");
            compare(contentSpy.count, data.first.length);
        }

        function test_typedTextIsSavedOrCancelled_data() {
            return [
                { tag: "save", button: "noteSaveButton", reported: 1 },
                { tag: "cancel", button: "noteCancelButton", reported: 0 }
            ];
        }

        function test_typedTextIsSavedOrCancelled(data): void {
            const note = test.makeNote({ html: "<p>Milk</p>" });
            test.click(note, "noteEditButton");
            const area = findChild(note, "area");
            verify(area.activeFocus);
            compare(area.cursorPosition, area.length);
            keyClick(Qt.Key_S);
            test.click(note, data.button);
            compare(contentSpy.count, data.reported);
            if (data.reported)
                compare(contentSpy.signalArguments[0][0], "<p>Milks</p>");
            verify(!area.activeFocus);
            // The next Edit starts from the note as the host holds it.
            test.click(note, "noteEditButton");
            compare(area.getText(0, area.length), data.reported ? "Milks" : "Milk");
            test.click(note, "noteCancelButton");
        }

        function test_plainNoteKeepsMarkupAsText(): void {
            const note = test.makeNote({ plain: true, html: "<b>raw</b>" });
            compare(findChild(note, "reader").textFormat, Text.PlainText);
            test.click(note, "noteEditButton");
            keyClick(Qt.Key_X);
            test.click(note, "noteSaveButton");
            compare(contentSpy.signalArguments[0][0], "<b>raw</b>x");
        }

        function test_readOnlyHasNoEdit(): void {
            const note = test.makeNote({ html: "<p>Gone</p>", readOnly: true });
            compare(findChild(note, "noteEditButton").visible, false);
        }

        function test_tapOutsideFolds_data() {
            return [
                { tag: "right of the card", x: 401, y: 10, folds: true },
                { tag: "on its right edge", x: 400, y: 10, folds: false },
                { tag: "above it", x: 10, y: -1, folds: true },
                { tag: "inside", x: 200, y: 10, folds: false }
            ];
        }

        function test_tapOutsideFolds(data): void {
            const note = test.makeNote({ html: root.longNote });
            verify(note.longText);
            note.expanded = true;
            const point = note.mapToItem(null, data.x, data.y);
            AppManager.tapped(point.x, point.y);
            compare(note.expanded, !data.folds);
        }

        // Folded, the unfold area lies over the text: a click on a link unfolds and opens nothing.
        function test_linkInAFoldedNoteUnfolds(): void {
            const note = test.makeNote({ html: root.longNote });
            const reader = findChild(note, "reader");
            verify(note.longText);
            mouseClick(reader, 10, 8);
            compare(note.expanded, true);
        }
    }
}
