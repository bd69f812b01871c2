pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// One note of the notes feed: title, three lines of the body and the last edit; a long body unfolds on a click
// and folds on the next tap outside the card. Edit turns the card into a form whose text the feed state keeps
// for this note, so it survives the card being built anew after a scroll or a re-sort.
Rectangle {
    id: card

    required property int noteId
    required property string title
    required property string body
    required property string updatedText
    property var notes
    property NoteFeedState feedState
    // The title as shown: the page's fallback for a blank one.
    property string label: card.title

    readonly property bool expanded: card.feedState !== null && card.feedState.expandedId === card.noteId
    readonly property var draft: card.feedState ? card.feedState.draftOf(card.noteId) : null
    readonly property bool editing: card.draft !== null
    readonly property int foldedLines: 3
    // Folded, the card lays out only the start of the body: more characters than three lines of the narrowest
    // letters hold, where a whole body of thousands would be shaped for every card scrolled into view.
    readonly property int foldedChars: Math.ceil(card.foldedLines * card.width / (Style.fs(13) * 0.3))
    readonly property string shownBody: card.expanded ? card.body : card.body.substring(0, card.foldedChars)
    readonly property bool longText: card.shownBody.length < card.body.length || bodyText.truncated
                                     || bodyText.lineCount > card.foldedLines
    // The inline edit's form and its fields, made only while the card edits: most cards never do.
    property ColumnLayout editForm: null
    property AppTextField editTitle: null
    property NoteBodyArea editBody: null
    // The draft the form shows: a card kept while the feed moves may come to show another note.
    property var filledDraft: null
    readonly property var inputMethod: Qt.inputMethod

    signal menuRequested(Item anchor)

    function startEditing(): void {
        if (card.feedState)
            card.feedState.startDraft(card.noteId, card.title, card.notes ? card.notes.bodyOf(card.noteId) : "");
    }

    // The save re-sorts the feed, and this card may show another note after it: the id is taken first.
    function save(): void {
        const notes = card.notes;
        const noteId = card.noteId;
        const draft = card.draft;
        card.stopEditing();
        if (notes && notes.hasNote(noteId))
            notes.updateNote(noteId, draft.title, draft.body);
        else if (notes)
            Dialogs.toast(qsTr("Couldn't save \u2014 the item changed"));
    }

    function stopEditing(): void {
        card.inputMethod.hide();
        if (card.feedState)
            card.feedState.dropDraft(card.noteId);
    }

    // Fills the form from this note's draft, and gives the keyboard to the card that shows the draft that had it.
    function fillForm(): void {
        const draft = card.draft;
        if (draft === card.filledDraft)
            return;
        card.filledDraft = draft;
        if (!draft) {
            if (card.editForm) {
                card.editBody.focus = false;
                card.editTitle.focus = false;
                card.editForm.destroy();
                card.editForm = null;
            }
            return;
        }
        if (!card.editForm)
            card.editForm = editFormComponent.createObject(content);
        card.editTitle.text = draft.title;
        card.editBody.text = draft.body;
        if (draft.focused) {
            card.editBody.forceActiveFocus();
            card.editBody.cursorPosition = card.editBody.length;
        }
    }

    function setExpanded(on: bool): void {
        if (card.feedState)
            card.feedState.setExpanded(card.noteId, on);
    }

    function toggleFold(): void {
        if (card.longText)
            card.setExpanded(!card.expanded);
    }

    onDraftChanged: card.fillForm()
    Component.onCompleted: card.fillForm()

    objectName: "noteCard"
    implicitHeight: content.implicitHeight + 28
    height: card.implicitHeight
    radius: Style.radiusCard
    color: Style.card
    border.width: 1
    border.color: card.editing ? Style.primary : hover.hovered ? Style.borderStrong : Style.border

    Accessible.role: Accessible.Button
    Accessible.name: card.title
    Accessible.description: !card.longText ? "" : card.expanded ? qsTr("Expanded") : qsTr("Collapsed")
    Accessible.onPressAction: card.toggleFold()

    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    HoverHandler {
        id: hover
    }

    // Beneath the content: a click that no control takes unfolds a long card; it never folds.
    MouseArea {
        anchors.fill: parent
        enabled: !card.editing
        cursorShape: card.longText && !card.expanded ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (card.longText)
                card.setExpanded(true);
        }
    }

    // The tap arrives before the tapped control reacts, so a tap on another card folds this one and unfolds
    // that one; the card's own border counts as inside.
    Connections {
        target: AppManager
        enabled: card.expanded && !card.editing

        function onTapped(x: real, y: real): void {
            const point = card.mapFromItem(null, x, y);
            if (point.x < 0 || point.y < 0 || point.x > card.width || point.y > card.height)
                card.setExpanded(false);
        }
    }

    ColumnLayout {
        id: content

        x: 16
        y: 14
        width: card.width - 32
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            visible: !card.editing
            spacing: 8

            Text {
                objectName: "noteTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.label
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Style.textPrimary
                font.pixelSize: Style.fs(16)
                font.bold: true
            }

            PendingIndicator {
                Layout.alignment: Qt.AlignVCenter
                table: "notes"
                itemId: card.noteId
            }

            IconChip {
                id: menuChip

                objectName: "noteMenuButton"
                implicitWidth: 28
                implicitHeight: 28
                label: "\u22EF"
                onClicked: card.menuRequested(menuChip)
            }
        }

        Text {
            id: bodyText

            readonly property bool blank: card.body.trim() === ""

            objectName: "noteBody"
            Layout.fillWidth: true
            visible: !card.editing
            textFormat: Text.PlainText
            text: bodyText.blank ? qsTr("No content yet") : card.shownBody
            wrapMode: Text.WordWrap
            maximumLineCount: card.expanded ? 100000 : card.foldedLines
            elide: Text.ElideRight
            color: bodyText.blank ? Style.textMuted : Style.textSecondary
            font.pixelSize: Style.fs(13)
            lineHeight: 1.15
        }

        RowLayout {
            Layout.fillWidth: true
            visible: !card.editing
            spacing: 6

            // A positioner: the toggle shows only once the body has been laid out, a change that the
            // enclosing layout can miss while it is still placing the body.
            Row {
                spacing: 6

                Text {
                    objectName: "noteUpdated"
                    textFormat: Text.PlainText
                    text: "\u{1F558}  " + card.updatedText
                    color: Style.textMuted
                    font.pixelSize: Style.fs(11)
                }

                Text {
                    id: foldToggle

                    objectName: "noteFoldToggle"
                    visible: card.longText
                    activeFocusOnTab: card.longText
                    textFormat: Text.PlainText
                    text: card.expanded ? qsTr("\u00B7 Show less") : qsTr("\u00B7 Show more")
                    color: Style.primaryText
                    font.pixelSize: Style.fs(11)
                    font.weight: Font.Medium

                    Accessible.role: Accessible.Button
                    Accessible.name: foldToggle.text
                    Accessible.focusable: true
                    Accessible.onPressAction: card.toggleFold()

                    Keys.onPressed: event => {
                        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                            return;
                        event.accepted = true;
                        if (!event.isAutoRepeat)
                            card.toggleFold();
                    }

                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        cursorShape: Qt.PointingHandCursor
                        onClicked: card.toggleFold()
                    }

                    FocusRing {}
                }
            }

            Item {
                Layout.fillWidth: true
            }

            AppButton {
                objectName: "noteEditButton"
                compact: true
                primary: false
                text: "\u270F\uFE0F " + qsTr("Edit")
                onClicked: card.startEditing()
            }
        }
    }

    Component {
        id: editFormComponent

        ColumnLayout {
            Layout.fillWidth: true
            visible: card.editing
            spacing: 6

            Component.onCompleted: {
                card.editTitle = editTitle;
                card.editBody = editBody;
            }

            AppTextField {
                id: editTitle

                objectName: "noteTitleField"
                Layout.fillWidth: true
                placeholderText: qsTr("Title (optional)")
                onTextChanged: {
                    if (card.draft)
                        card.draft.title = editTitle.text;
                }
            }

            NoteBodyArea {
                id: editBody

                objectName: "noteBodyArea"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(120, editBody.implicitHeight)
                onTextChanged: {
                    if (card.draft)
                        card.draft.body = editBody.text;
                }
                onActiveFocusChanged: {
                    if (card.draft)
                        card.draft.focused = editBody.activeFocus;
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Item {
                    Layout.fillWidth: true
                }

                AppButton {
                    objectName: "noteCancelButton"
                    compact: true
                    primary: false
                    text: qsTr("Cancel")
                    onClicked: card.stopEditing()
                }

                AppButton {
                    objectName: "noteSaveButton"
                    compact: true
                    enabled: editTitle.text.trim() !== "" || editBody.text.trim() !== ""
                    text: qsTr("Save")
                    onClicked: card.save()
                }
            }
        }
    }
}
