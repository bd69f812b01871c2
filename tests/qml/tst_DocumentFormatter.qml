import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 300

    TextEdit {
        id: edit

        objectName: "noteEditor"
        width: 300
        height: 200
        textFormat: TextEdit.RichText
    }

    DocumentFormatter {
        id: formatter

        document: edit.textDocument
    }

    SignalSpy {
        id: formatSpy

        target: formatter
        signalName: "formatChanged"
    }

    SignalSpy {
        id: documentSpy

        target: formatter
        signalName: "documentChanged"
    }

    TestCase {
        name: "DocumentFormatter"

        function plainText(): string {
            return edit.getText(0, edit.length);
        }

        function place(position: int): void {
            formatter.selectionStart = 0;
            formatter.selectionEnd = 0;
            formatter.cursorPosition = position;
        }

        function init() {
            failOnWarning(/.*/);
            formatter.document = edit.textDocument;
            edit.text = "hello world";
            place(2);
            formatSpy.clear();
            documentSpy.clear();
        }

        function test_inlineToggles_data() {
            return [
                { tag: "bold", toggle: "toggleBold", state: "bold", css: "font-weight:700" },
                { tag: "italic", toggle: "toggleItalic", state: "italic", css: "font-style:italic" },
                { tag: "underline", toggle: "toggleUnderline", state: "underline", css: "text-decoration: underline" }
            ];
        }

        function test_inlineToggles(data) {
            compare(formatter[data.state], false);

            // No selection: the whole word under the cursor takes the format, the next word does not.
            formatter[data.toggle]();
            compare(formatSpy.count, 1);
            compare(plainText(), "hello world");
            verify(edit.text.indexOf(data.css) >= 0, edit.text);
            compare(formatter[data.state], true);
            place(5);
            compare(formatter[data.state], true);
            place(9);
            compare(formatter[data.state], false);

            place(2);
            formatter[data.toggle]();
            compare(formatter[data.state], false);
            place(5);
            compare(formatter[data.state], false);
            verify(edit.text.indexOf(data.css) < 0, edit.text);
            compare(plainText(), "hello world");
        }

        function test_togglesKeepOtherFormats() {
            formatter.toggleItalic();
            formatter.toggleBold();
            compare(formatter.italic, true);
            compare(formatter.bold, true);
            formatter.toggleBold();
            compare(formatter.bold, false);
            compare(formatter.italic, true);
        }

        function test_semiboldCountsAsBold() {
            edit.text = "<p><span style=\"font-weight:600\">heavy</span> text</p>";
            place(2);
            compare(formatter.bold, true);
            formatter.toggleBold();
            compare(formatter.bold, false);
            verify(edit.text.indexOf("font-weight:600") < 0, edit.text);
            compare(plainText(), "heavy text");
        }

        function test_emptyParagraphChangesNoText() {
            edit.text = "";
            const before = edit.text;
            place(0);
            formatSpy.clear();
            formatter.toggleBold();
            formatter.toggleUnderline();
            compare(formatSpy.count, 2);
            compare(edit.text, before);
            compare(plainText(), "");
        }

        function test_selection_data() {
            return [
                // The end lies past the document and is clamped to its last position.
                { tag: "clamped end", start: 6, end: 500, cursor: 0, inside: [7, 11], outside: [3] },
                // Both ends clamp to the end: no selection is left, so the last word takes the format.
                { tag: "both past the end", start: 400, end: 500, cursor: 0, inside: [9, 11], outside: [3] },
                { tag: "negative start", start: -4, end: 3, cursor: 0, inside: [1, 3], outside: [5, 9] },
                // An empty selection counts as none: the word at the cursor takes the format.
                { tag: "empty selection", start: 3, end: 3, cursor: 8, inside: [7, 11], outside: [3, 5] }
            ];
        }

        function test_selection(data) {
            formatter.cursorPosition = data.cursor;
            formatter.selectionStart = data.start;
            formatter.selectionEnd = data.end;
            formatter.toggleItalic();
            compare(plainText(), "hello world");
            for (const position of data.inside) {
                place(position);
                verify(formatter.italic, "italic at " + position);
            }
            for (const position of data.outside) {
                place(position);
                verify(!formatter.italic, "upright at " + position);
            }
        }

        function test_bulletedList() {
            compare(formatter.list, false);
            formatter.toggleList();
            compare(formatSpy.count, 1);
            compare(formatter.list, true);
            verify(edit.text.indexOf("<ul") >= 0, edit.text);

            formatter.toggleList();
            compare(formatter.list, false);
            verify(edit.text.indexOf("<li") < 0, edit.text);
            verify(edit.text.indexOf("-qt-block-indent:0") >= 0, edit.text);
            compare(plainText(), "hello world");
        }

        function test_documentAndPositions() {
            formatter.document = edit.textDocument;
            compare(documentSpy.count, 0);
            compare(formatSpy.count, 0);

            // Writing a position always refreshes the bar, even when unchanged.
            formatter.cursorPosition = formatter.cursorPosition;
            formatter.selectionEnd = formatter.selectionEnd;
            compare(formatSpy.count, 2);

            formatter.toggleBold();
            formatter.document = null;
            compare(documentSpy.count, 1);
            compare(formatSpy.count, 4);
            compare(formatter.bold, false);
            formatter.toggleBold();
            formatter.toggleList();
            compare(formatSpy.count, 4);

            formatter.document = edit.textDocument;
            compare(documentSpy.count, 2);
            compare(formatter.bold, true);
        }

        function test_documentDestroyed() {
            const other = Qt.createQmlObject("import QtQuick; TextEdit { textFormat: TextEdit.RichText; text: \"gone\" }", root);
            formatter.document = other.textDocument;
            compare(formatter.bold, false);
            other.destroy();
            tryVerify(() => formatter.document === null);
            compare(formatter.bold, false);
            formatSpy.clear();
            formatter.toggleBold();
            compare(formatSpy.count, 0);
        }

        function test_boundToTheEditor() {
            const card = Qt.createQmlObject(`
                import Quillhaven
                DocumentFormatter {
                    document: edit.textDocument
                    cursorPosition: edit.cursorPosition
                    selectionStart: edit.selectionStart
                    selectionEnd: edit.selectionEnd
                }`, root);
            edit.cursorPosition = 2;
            card.toggleBold();
            compare(card.bold, true);
            // The formatter never moves the editor's own cursor.
            compare(edit.cursorPosition, 2);
            compare(edit.selectedText, "");
            edit.cursorPosition = 9;
            compare(card.bold, false);
            edit.select(6, 11);
            card.toggleUnderline();
            compare(card.underline, true);
            compare(edit.selectedText, "world");
            edit.cursorPosition = 2;
            compare(card.underline, false);
            card.destroy();
        }
    }
}
