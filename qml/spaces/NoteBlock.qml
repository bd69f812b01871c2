pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The card of a note in a space's feed: the note to read (a long one folded, unfolding on a tap), and Edit
// turning it into an editor with a formatting bar. The text it shows and edits has passed the note format's
// sanitiser; nothing is written until Save, and then only as the card's signal.
Card {
    id: root

    property string noteTitle
    property string html
    property bool plain: false
    property string removeText: qsTr("Remove block")
    // Hides Edit: the host's note is archived or gone, and there is nothing a Save could write to.
    property bool readOnly: false
    property bool expanded: false
    property bool editing: false
    readonly property real foldedHeight: 132
    readonly property bool longText: reader.implicitHeight > root.foldedHeight + 24
    // What the sanitiser keeps of an inline note: "" for markup without text (an empty paragraph, a picture).
    readonly property string keptHtml: root.plain ? root.html : fmt.sanitize(root.html)
    readonly property bool blank: root.keptHtml.trim() === ""
    // What the reader and the editor show of an inline note: only the sanitiser's output, after our own rule for
    // the colour of links (rich text takes no link colour from its item).
    readonly property string shownHtml: root.plain ? root.html
                                                   : "<style>a { color: %1; }</style>".arg(Style.primaryText)
                                                     + root.keptHtml
    // Set by refuseSave() while the host handles contentEdited.
    property bool saveRefused: false
    // The editor and its form, made on the first Edit and kept.
    property NoteBodyArea area: null
    property Item editorForm: null
    readonly property var inputMethod: Qt.inputMethod

    signal contentEdited(string newHtml)
    signal titleEdited(string newTitle)
    signal removeRequested()
    signal editRequested()

    function startEditing(): void {
        if (!root.editorForm)
            root.editorForm = editorComponent.createObject(editorHost);
        root.area.text = root.shownHtml;
        root.editing = true;
        root.expanded = false;
        root.area.forceActiveFocus();
        root.area.cursorPosition = root.area.length;
    }

    // An inline note is compared and reported as the sanitiser gives the editor's HTML back, so a note stored
    // in another form is rewritten on its first Save and an unchanged one reports nothing after that.
    function save(): void {
        const text = root.plain ? root.area.text : fmt.sanitize(root.area.text);
        root.saveRefused = false;
        if (text !== root.html)
            root.contentEdited(text);
        if (root.saveRefused) {
            Dialogs.toast(qsTr("Couldn't save \u2014 the item changed"));
            return;
        }
        root.stopEditing();
    }

    // Called by the host from contentEdited when it could not write the text (the linked note was archived or
    // deleted meanwhile): the editor stays open with what was typed.
    function refuseSave(): void {
        root.saveRefused = true;
    }

    function cancel(): void {
        root.area.text = root.shownHtml;
        root.stopEditing();
    }

    // A hidden editor that kept its focus would go on taking the typing.
    function stopEditing(): void {
        root.area.focus = false;
        root.inputMethod.hide();
        root.editing = false;
    }

    focusRing: root.editing

    Component {
        id: editorComponent

        ColumnLayout {
            width: editorHost.width
            spacing: Style.s2

            Component.onCompleted: root.area = areaItem

            Row {
                visible: !root.plain
                spacing: 2

                IconChip {
                    label: "B"
                    boldLabel: true
                    focusable: false
                    active: fmt.bold
                    onClicked: fmt.toggleBold()
                }

                IconChip {
                    label: "I"
                    italicLabel: true
                    focusable: false
                    active: fmt.italic
                    onClicked: fmt.toggleItalic()
                }

                IconChip {
                    label: "U"
                    underlineLabel: true
                    focusable: false
                    active: fmt.underline
                    onClicked: fmt.toggleUnderline()
                }

                IconChip {
                    label: "\u2022"
                    focusable: false
                    active: fmt.list
                    onClicked: fmt.toggleList()
                }
            }

            NoteBodyArea {
                id: areaItem

                objectName: "area"
                Layout.fillWidth: true
                Layout.minimumHeight: 96
                textFormat: root.plain ? TextEdit.PlainText : TextEdit.RichText
                persistentSelection: true
                selectByMouse: true
                placeholderText: qsTr("Write something\u2026")
                font.pixelSize: Style.fs(15)
                leftPadding: 10
                rightPadding: 10
                topPadding: 8
                bottomPadding: 8
            }

            RowLayout {
                spacing: 8

                Item {
                    Layout.fillWidth: true
                }

                AppButton {
                    objectName: "noteCancelButton"
                    compact: true
                    primary: false
                    text: qsTr("Cancel")
                    onClicked: root.cancel()
                }

                AppButton {
                    objectName: "noteSaveButton"
                    compact: true
                    text: qsTr("Save")
                    onClicked: root.save()
                }
            }
        }
    }

    DocumentFormatter {
        id: fmt

        objectName: "fmt"
        document: root.area ? root.area.textDocument : null
        cursorPosition: root.area ? root.area.cursorPosition : 0
        selectionStart: root.area ? root.area.selectionStart : 0
        selectionEnd: root.area ? root.area.selectionEnd : 0
    }

    BlockHeader {
        Layout.fillWidth: true
        icon: root.plain ? "\u{1F5D2}\uFE0F" : "\u{1F4DD}"
        title: root.noteTitle
        editableTitle: true
        removeText: root.removeText
        onTitleEdited: newTitle => root.titleEdited(newTitle)
        onEditRequested: root.editRequested()
        onRemoveRequested: root.removeRequested()
    }

    Item {
        id: readBox

        objectName: "readBox"
        Layout.fillWidth: true
        Layout.preferredHeight: root.expanded || !root.longText ? reader.implicitHeight : root.foldedHeight
        visible: !root.editing
        clip: true

        Text {
            id: reader

            objectName: "reader"
            width: readBox.width
            text: root.blank ? qsTr("Nothing written yet.") : root.shownHtml
            textFormat: root.plain || root.blank ? Text.PlainText : Text.RichText
            wrapMode: Text.Wrap
            color: root.blank ? Style.textMuted : Style.textPrimary
            font.pixelSize: Style.fs(15)
            lineHeight: 1.1
            onLinkActivated: link => LinkOpener.open(link)

            HoverHandler {
                cursorShape: reader.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Rectangle {
            objectName: "noteFade"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 36
            visible: root.longText && !root.expanded
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(Style.card.r, Style.card.g, Style.card.b, 0) }
                GradientStop { position: 1; color: Style.card }
            }
        }

        // Folded, a click anywhere on the text unfolds it, links included.
        MouseArea {
            anchors.fill: parent
            enabled: root.longText && !root.expanded
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.expanded = true
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: !root.editing && (root.longText || !root.readOnly)
        spacing: 8

        Text {
            id: foldToggle

            objectName: "noteFoldToggle"
            visible: root.longText
            TabStop.when: root.longText
            textFormat: Text.PlainText
            text: root.expanded ? qsTr("Show less") : qsTr("Show more")
            color: Style.primaryText
            font.pixelSize: Style.fs(12)
            font.weight: Font.Medium

            Accessible.role: Accessible.Button
            Accessible.name: foldToggle.text
            Accessible.focusable: true
            Accessible.onPressAction: root.expanded = !root.expanded

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return;
                event.accepted = true;
                if (!event.isAutoRepeat)
                    root.expanded = !root.expanded;
            }

            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: root.expanded = !root.expanded
            }

            FocusRing {}
        }

        Item {
            Layout.fillWidth: true
        }

        AppButton {
            objectName: "noteEditButton"
            visible: !root.readOnly
            compact: true
            primary: false
            text: "\u270F\uFE0F " + qsTr("Edit")
            accessibleName: root.noteTitle !== "" ? qsTr("Edit %1").arg(root.noteTitle) : ""
            onClicked: root.startEditing()
        }
    }

    Item {
        id: editorHost

        Layout.fillWidth: true
        Layout.preferredHeight: root.editorForm ? root.editorForm.implicitHeight : 0
        visible: root.editing
    }

    // The tap arrives before the tapped item reacts; the card's own edges count as inside.
    Connections {
        target: AppManager
        enabled: root.expanded && !root.editing

        function onTapped(x: real, y: real): void {
            const point = root.mapFromItem(null, x, y);
            if (point.x < 0 || point.y < 0 || point.x > root.width || point.y > root.height)
                root.expanded = false;
        }
    }
}
