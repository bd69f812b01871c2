pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// One entry of a budget list: category tile, title, who paid and how it is split, the repeat line, the amount
// and a "⋯" menu, as a row of BudgetDetailRows: its texts are that model's roles, built in C++ once per entry,
// so a row scrolled in builds no strings. A host that shows many rows hands them one shared `menu`; a row
// without one makes its own on first use. Opening, editing and deleting are requests; the menu marks paid and
// stops repeating itself.
Item {
    id: root

    required property int index
    // The row's roles, which the menu reads when it opens.
    required property var model
    required property string title
    // Styled text, whatever a person typed in it escaped.
    required property string detailText
    required property string amountText
    // Empty unless the amount is split equally.
    required property string eachText
    // Empty unless the entry repeats.
    required property string repeatText
    required property string category
    required property bool done
    required property bool settlement
    property bool showPayments: false
    property var entries: null
    // True where the host opens one BudgetEntryRowMenu for all its rows (menuRequested); else the row makes its own.
    property bool sharedMenu: false
    property BudgetEntryRowMenu ownMenu: null

    readonly property bool shown: root.settlement === root.showPayments

    signal viewRequested()
    signal editRequested()
    signal deleteRequested()
    signal menuRequested(Item anchor)

    function openMenu(): void {
        if (root.sharedMenu) {
            root.menuRequested(more);
            return;
        }
        if (!root.ownMenu) {
            root.ownMenu = ownMenuComponent.createObject(root);
            root.ownMenu.editRequested.connect(() => root.editRequested());
            root.ownMenu.deleteRequested.connect(() => root.deleteRequested());
        }
        root.ownMenu.openFor(more, root.entries, root.model);
    }

    objectName: "entryRow_" + root.index + (root.showPayments ? "_payment" : "")
    visible: root.shown
    implicitHeight: root.shown ? Math.max(64, textCol.implicitHeight + 22) : 0
    activeFocusOnTab: root.shown

    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.description: qsTr("Show details")
    Accessible.focusable: true
    Accessible.onPressAction: root.viewRequested()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.viewRequested();
    }

    MouseArea {
        objectName: "entryRowMouse"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.viewRequested()
    }

    // Placed by positioners and whole-pixel centring: four layouts made up a good part of a long list's opening.
    Rectangle {
        id: tile

        objectName: "entryTile"
        y: Math.round((root.height - tile.height) / 2)
        visible: !Style.isMobile
        width: 36
        height: 36
        radius: 10
        color: root.settlement ? Style.positiveSoft : Style.primarySoft

        EmojiGlyph {
            anchors.centerIn: parent
            glyph: root.settlement ? "\u2705" : Style.categoryIcon(root.category)
            pixelSize: Style.fs(17)
        }
    }

    Column {
        id: textCol

        x: tile.visible ? tile.width + 10 : 0
        y: Math.round((root.height - textCol.height) / 2)
        width: Math.max(0, amountCol.x - 10 - textCol.x)
        spacing: 2

        Text {
            objectName: "entryTitle"
            width: textCol.width
            textFormat: Text.PlainText
            text: root.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.done && !root.settlement ? Style.textSecondary : Style.textPrimary
            font.pixelSize: Style.fs(14)
            font.weight: Font.Medium
        }

        Text {
            objectName: "entryDetail"
            width: textCol.width
            textFormat: Text.StyledText
            text: root.detailText
            elide: Text.ElideRight
            wrapMode: Style.isMobile ? Text.WordWrap : Text.NoWrap
            maximumLineCount: Style.isMobile ? 2 : 1
            color: Style.textSecondary
            font.pixelSize: Style.fs(11)
        }

        Item {
            objectName: "entryRepeat"
            width: textCol.width
            height: Math.max(repeatIcon.height, repeatLine.implicitHeight)
            visible: root.repeatText !== ""

            VectorIcon {
                id: repeatIcon

                y: Math.round((parent.height - repeatIcon.height) / 2)
                name: "repeat"
                size: 12
                color: Style.primaryText
            }

            Text {
                id: repeatLine

                objectName: "entryRepeatText"
                x: repeatIcon.width + 4
                y: Math.round((parent.height - repeatLine.height) / 2)
                width: Math.max(0, parent.width - repeatLine.x)
                textFormat: Text.PlainText
                text: root.repeatText
                elide: Text.ElideRight
                color: Style.primaryText
                font.pixelSize: Style.fs(11)
            }
        }
    }

    Column {
        id: amountCol

        x: more.x - 10 - amountCol.width
        y: Math.round((root.height - amountCol.height) / 2)
        spacing: 1

        Text {
            objectName: "entryAmount"
            anchors.right: parent.right
            textFormat: Text.PlainText
            text: root.amountText
            color: Style.textPrimary
            font.pixelSize: Style.fs(14)
            font.weight: Font.DemiBold
        }

        Text {
            objectName: "entryEach"
            anchors.right: parent.right
            visible: root.eachText !== ""
            textFormat: Text.PlainText
            text: root.eachText
            color: Style.textMuted
            font.pixelSize: Style.fs(10)
        }
    }

    MoreChip {
        id: more

        objectName: "entryMore"
        x: root.width - more.width
        y: Math.round((root.height - more.height) / 2)
        subject: root.title
        onClicked: root.openMenu()
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        visible: root.shown
        color: Style.border
    }

    Component {
        id: ownMenuComponent

        BudgetEntryRowMenu {}
    }

    FocusRing {}
}
