import QtQml

// What the notes feed remembers of its cards by note id, so it outlives the cards: only the cards on screen
// exist, and a re-sort or a scroll builds them anew. One card is unfolded at a time; an inline edit keeps its
// text (and whether it had the keyboard) until it is saved or cancelled, wherever its note moves.
QtObject {
    id: state

    property int expandedId: -1
    // Note id -> { title, body, focused }. Replaced, never changed in place, when an edit starts or ends, so
    // cards see it; the texts change in place while typing.
    property var drafts: ({})

    function setExpanded(noteId: int, on: bool): void {
        if (on)
            state.expandedId = noteId;
        else if (state.expandedId === noteId)
            state.expandedId = -1;
    }

    function draftOf(noteId: int): var {
        return state.drafts[noteId] ?? null;
    }

    function startDraft(noteId: int, title: string, body: string): void {
        const drafts = Object.assign({}, state.drafts);
        drafts[noteId] = { title: title, body: body, focused: true };
        state.drafts = drafts;
        state.setExpanded(noteId, false);
    }

    function dropDraft(noteId: int): void {
        if (!(noteId in state.drafts))
            return;
        const drafts = Object.assign({}, state.drafts);
        delete drafts[noteId];
        state.drafts = drafts;
    }
}
