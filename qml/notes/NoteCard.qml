pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// One note of the notes feed: title, three lines of the body and the last edit; a long body unfolds on a click
// and folds on the next tap outside the card. Edit turns the card into a form whose text the feed state keeps
// for this note, so it survives the card being built anew after a scroll or a re-sort.
Rectangle {
    id: card

    // The note as a row of the feed holds it: noteId, title, updatedText, and of the body only its start
    // (bodyHead) and length (bodyLength). A card reads the whole body only while it shows more than the start:
    // every long string that passes through a property costs JavaScript a string of its size, and the
    // collector's runs grow more frequent.
    required property var note
    readonly property int noteId: card.note.noteId ?? -1
    readonly property string title: card.note.title ?? ""
    readonly property string updatedText: card.note.updatedText ?? ""
    property var notes
    property NoteFeedState feedState
    // False while the feed keeps the card aside for reuse, still showing a note it has scrolled away from.
    property bool inView: true
    // The title as shown: the page's fallback for a blank one.
    property string label: card.title

    readonly property bool expanded: card.feedState !== null && card.feedState.expandedId === card.noteId
    readonly property var draft: card.feedState ? card.feedState.draftOf(card.noteId) : null
    readonly property bool editing: card.draft !== null
    readonly property int foldedLines: 3
    // Folded, the card lays out only the start of the body: more characters than three lines of the narrowest
    // letters hold, where a whole body of thousands would be shaped for every card scrolled into view.
    readonly property int foldedChars: Math.ceil(card.foldedLines * card.width / (Style.fs(13) * 0.3))
    readonly property int bodyLength: card.note.bodyLength ?? 0
    readonly property int shownLength: card.expanded ? card.bodyLength : Math.min(card.bodyLength, card.foldedChars)
    readonly property string shownBody: {
        const head = card.note.bodyHead ?? "";
        if (card.shownLength <= head.length || !card.notes)
            return head.substring(0, card.shownLength);
        return card.notes.bodyOf(card.noteId).substring(0, card.shownLength);
    }
    readonly property bool longText: card.shownLength < card.bodyLength || bodyText.truncated
                                     || bodyText.lineCount > card.foldedLines
    // Tests rather than trim(), which copies the whole body; the rest of the body is read only when the part
    // shown holds nothing but spaces.
    readonly property bool blank: {
        if (/\S/.test(card.shownBody))
            return false;
        return card.shownBody.length === card.bodyLength || !card.notes || !/\S/.test(card.notes.bodyOf(card.noteId));
    }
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
        if (notes && Dialogs.found(notes.hasNote(noteId)))
            notes.updateNote(noteId, draft.title, draft.body);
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
    implicitHeight: content.height + 28
    height: card.implicitHeight
    radius: Style.radiusCard
    color: Style.card
    border.width: 1
    border.color: card.editing ? Style.primary : hover.hovered ? Style.borderStrong : Style.border

    // The note's group, named by its title; its one button to fold and unfold is the fold toggle, which the
    // keyboard reaches, so the card's background is no second one.
    Accessible.role: Accessible.Grouping
    Accessible.name: card.title

    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    HoverHandler {
        id: hover
    }

    // Beneath the content: a click that no control takes unfolds a long card; it never folds.
    MouseArea {
        readonly property Item keyboardAlternative: foldToggle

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
        enabled: card.expanded && !card.editing && card.inView

        function onTapped(x: real, y: real): void {
            const point = card.mapFromItem(null, x, y);
            if (point.x < 0 || point.y < 0 || point.x > card.width || point.y > card.height)
                card.setExpanded(false);
        }
    }

    // Placed by hand rather than by layouts: each text gets its width before it is first laid out, so a card
    // shapes its texts once, and the card knows its height as soon as it is made. Whole pixels, as layouts
    // place them, so texts and borders stay sharp.
    Item {
        id: content

        x: 16
        y: 14
        width: card.width - 32
        height: card.editing && card.editForm ? card.editForm.implicitHeight : editButton.y + editButton.height

        Item {
            id: shown

            readonly property real headerHeight: Math.ceil(Math.max(titleText.implicitHeight, menuChip.height))

            anchors.fill: parent
            visible: !card.editing

            Text {
                id: titleText

                objectName: "noteTitle"
                anchors.left: parent.left
                anchors.right: pending.left
                anchors.rightMargin: 8
                y: Math.round((shown.headerHeight - titleText.height) / 2)
                textFormat: Text.PlainText
                text: card.label
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Style.textPrimary
                font.pixelSize: Style.fs(16)
                font.bold: true
            }

            // Hidden it takes no room, and the title reaches the menu chip.
            PendingIndicator {
                id: pending

                anchors.right: menuChip.left
                anchors.rightMargin: pending.visible ? 8 : 0
                anchors.verticalCenter: menuChip.verticalCenter
                table: "notes"
                itemId: card.noteId
            }

            MoreChip {
                id: menuChip

                objectName: "noteMenuButton"
                anchors.right: parent.right
                y: Math.round((shown.headerHeight - menuChip.height) / 2)
                implicitWidth: 28
                implicitHeight: 28
                subject: card.title
                onClicked: card.menuRequested(menuChip)
            }

            Text {
                id: bodyText

                objectName: "noteBody"
                y: shown.headerHeight + 6
                width: parent.width
                textFormat: Text.PlainText
                text: card.blank ? qsTr("No content yet") : card.shownBody
                wrapMode: Text.WordWrap
                maximumLineCount: card.expanded ? 100000 : card.foldedLines
                elide: Text.ElideRight
                color: card.blank ? Style.textMuted : Style.textSecondary
                font.pixelSize: Style.fs(13)
                lineHeight: 1.15
            }

            Text {
                id: updated

                objectName: "noteUpdated"
                anchors.verticalCenter: editButton.verticalCenter
                textFormat: Text.PlainText
                text: "\u{1F558}  " + card.updatedText
                color: Style.textMuted
                font.pixelSize: Style.fs(11)
            }

            Text {
                id: foldToggle

                objectName: "noteFoldToggle"
                anchors.left: updated.right
                anchors.leftMargin: 6
                anchors.verticalCenter: editButton.verticalCenter
                visible: card.longText
                activeFocusOnTab: card.longText
                textFormat: Text.PlainText
                text: card.expanded ? qsTr("\u00B7 Show less") : qsTr("\u00B7 Show more")
                color: Style.primaryText
                font.pixelSize: Style.fs(11)
                font.weight: Font.Medium

                Accessible.role: Accessible.Button
                Accessible.name: card.expanded ? qsTr("Show less of %1").arg(card.title)
                                               : qsTr("Show more of %1").arg(card.title)
                Accessible.description: card.expanded ? qsTr("Expanded") : qsTr("Collapsed")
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

            AppButton {
                id: editButton

                objectName: "noteEditButton"
                anchors.right: parent.right
                y: Math.ceil(bodyText.y + bodyText.height) + 6
                compact: true
                primary: false
                text: "\u270F\uFE0F " + qsTr("Edit")
                accessibleName: qsTr("Edit %1").arg(card.title)
                onClicked: card.startEditing()
            }
        }
    }

    Component {
        id: editFormComponent

        ColumnLayout {
            width: content.width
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
