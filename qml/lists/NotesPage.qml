import QtQuick

// Placeholder of the notes page, with the interface the shell sets and calls.
PagePlaceholder {
    id: root

    property var notes
    property int openNoteId: -1

    function openNote(noteId: int): void {
        root.openNoteId = noteId;
    }

    title: qsTr("Notes")
}
