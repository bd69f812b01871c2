pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// The title row of every block card: icon tile, the title (renamable in place where the card allows it) over an
// optional subtitle, the card's own controls, and the ⋯ menu. It writes nothing; the card decides. Placed by
// anchors and positioners: three layouts made up a good part of a card's first frame.
Item {
    id: root

    property string icon
    property string title
    property string subtitle
    property bool editableTitle: false
    property bool showMenu: true
    property bool showEdit: true
    property string removeText: qsTr("Remove block")
    default property alias extra: extraRow.data
    // Made the first time it is asked for: most cards never open their menu.
    property AppMenu menu: null
    // Where the title's room ends: at the card's own controls, else at the menu chip, else at the right edge.
    readonly property real titleEnd: extraRow.visible ? extraRow.x - Style.s1
                                                      : menuChip.visible ? menuChip.x - Style.s1 : root.width

    signal titleEdited(string newTitle)
    signal editRequested()
    signal removeRequested()

    function finishRename(): void {
        const typed = titleField.text;
        if (typed.trim() !== "" && typed !== root.title) {
            root.titleEdited(typed);
            return;
        }
        // Nothing goes out, and title may never change again to refresh the field: show it once more.
        titleField.text = Qt.binding(() => root.title);
    }

    function openMenu(): void {
        if (!root.menu)
            root.menu = menuComponent.createObject(menuChip);
        root.menu.openUnder(menuChip);
    }

    implicitWidth: 32 + titles.implicitWidth + (extraRow.visible ? extraRow.implicitWidth + Style.s1 : 0)
                   + (menuChip.visible ? menuChip.implicitWidth + Style.s1 : 0) + Style.s1
    implicitHeight: Math.max(32, titles.implicitHeight, extraRow.visible ? extraRow.implicitHeight : 0,
                             menuChip.visible ? menuChip.implicitHeight : 0)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: 8
        color: Style.primarySoft

        EmojiGlyph {
            objectName: "blockIcon"
            anchors.centerIn: parent
            glyph: root.icon
            pixelSize: Style.fs(16)
        }
    }

    Column {
        id: titles

        x: 32 + Style.s1
        width: Math.max(0, root.titleEnd - titles.x)
        anchors.verticalCenter: parent.verticalCenter

        TextInput {
            id: titleField

            objectName: "blockTitleField"
            width: titles.width
            text: root.title
            readOnly: !root.editableTitle
            selectByMouse: true
            clip: true
            // A title longer than its room shows its start, not the end where the cursor was left.
            autoScroll: titleField.activeFocus
            // Out of editing the elided copy below shows the title.
            color: titleField.activeFocus ? Style.textPrimary : "transparent"
            selectionColor: Style.primary
            selectedTextColor: "white"
            font.pixelSize: Style.fs(17)
            font.weight: Font.DemiBold
            TabStop.when: root.editableTitle

            // A title that cannot be edited reads as text; an editable one is named after its block.
            Accessible.role: root.editableTitle ? Accessible.EditableText : Accessible.StaticText
            Accessible.name: root.editableTitle ? qsTr("Title of block %1").arg(root.title) : root.title

            onEditingFinished: root.finishRename()

            Text {
                objectName: "blockTitleShown"
                anchors.fill: parent
                visible: !titleField.activeFocus
                textFormat: Text.PlainText
                text: titleField.text
                elide: Text.ElideRight
                color: Style.textPrimary
                font: titleField.font
                Accessible.ignored: true
            }
        }

        Text {
            objectName: "blockSubtitle"
            width: titles.width
            visible: root.subtitle !== ""
            textFormat: Text.PlainText
            text: root.subtitle
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Row {
        id: extraRow

        x: (menuChip.visible ? menuChip.x - Style.s1 : root.width) - extraRow.width
        anchors.verticalCenter: parent.verticalCenter
        visible: extraRow.children.length > 0
        spacing: Style.s1
    }

    MoreChip {
        id: menuChip

        objectName: "blockMenuButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showMenu
        subject: root.title
        onClicked: root.openMenu()
    }

    Component {
        id: menuComponent

        AppMenu {
            objectName: "blockMenu"

            AppMenuEntry {
                id: editEntry

                objectName: "blockMenuEdit"
                // A menu would keep a merely invisible entry's room and let the arrow keys reach it.
                visible: root.showEdit
                enabled: root.showEdit
                height: root.showEdit ? editEntry.implicitHeight : 0
                text: "\u270F\uFE0F  " + qsTr("Edit\u2026")
                onTriggered: root.editRequested()
            }

            AppMenuEntry {
                objectName: "blockMenuRemove"
                text: "\u{1F5D1}\uFE0F  " + root.removeText
                onTriggered: root.removeRequested()
            }
        }
    }
}
