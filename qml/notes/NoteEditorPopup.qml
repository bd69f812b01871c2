import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The notes page's editor: writes a new note, or edits the note named by its id. The id is checked again when
// the user saves, so a note archived or reloaded away meanwhile is never written to a neighbour.
AppPopup {
    id: root

    property var notes
    // -1 while writing a new note; kept after the popup closes.
    property int noteId: -1
    readonly property bool editing: root.noteId >= 0
    readonly property alias titleField: titleField
    readonly property alias bodyArea: bodyArea

    // Fills the fields before the popup shows, so it never fades in with the previous note's text.
    function openFor(noteId: int): void {
        root.noteId = noteId;
        const notes = root.notes;
        titleField.text = root.editing && notes ? notes.titleOf(noteId) : "";
        bodyArea.text = root.editing && notes ? notes.bodyOf(noteId) : "";
        bodyArea.cursorPosition = 0;
        root.open();
    }

    objectName: "noteEditor"
    title: root.editing ? qsTr("Edit note") : qsTr("New note")
    // Signed in, notes sync to the account's other devices.
    subtitle: AppManager.profile.signedIn ? "" : qsTr("Notes are personal to this device.")
    icon: "\u{1F5D2}\uFE0F"
    acceptText: root.editing ? qsTr("Save changes") : qsTr("Create note")
    acceptEnabled: titleField.text.trim() !== "" || bodyArea.text.trim() !== ""

    onOpened: {
        if (root.editing)
            bodyArea.forceActiveFocus();
        else
            titleField.forceActiveFocus();
    }

    onAccepted: {
        const notes = root.notes;
        if (!notes)
            return;
        if (!root.editing)
            notes.addNote(titleField.text, bodyArea.text);
        else if (Dialogs.found(notes.hasNote(root.noteId)))
            notes.updateNote(root.noteId, titleField.text, bodyArea.text);
    }

    AppTextField {
        id: titleField

        objectName: "noteEditorTitle"
        Layout.fillWidth: true
        placeholderText: qsTr("Title (optional)")
        onAccepted: root.accept()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6

        Text {
            Layout.topMargin: 4
            textFormat: Text.PlainText
            text: qsTr("NOTE")
            color: Style.textMuted
            font.pixelSize: Style.fs(10)
            font.weight: Font.DemiBold
            font.letterSpacing: 0.8
        }

        // The area keeps its height; longer text scrolls inside it.
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 170
            ScrollBar.vertical.Accessible.name: qsTr("Scroll the note")
            // The text wraps: there is never anything to the side.
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            NoteBodyArea {
                id: bodyArea

                objectName: "noteEditorBody"
            }
        }
    }
}
