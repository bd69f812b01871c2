pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// One activity of a trip as a stop on the day's timeline: the rail with a dot in the kind's colour, and a card
// with the time, kind, title, place and booking, drawn by the card's face, that unfolds the notes when tapped. It
// only signals; the host edits or removes the activity. Its menu keeps the activity it was opened on and names
// that activity's row in `itinerary` when an entry is chosen: a day re-sorted meanwhile shows another activity in
// this card.
TripCardFace {
    id: root

    required property int index
    // The activity's roles, as values: typed, the card's bindings are compiled ahead. The face takes the ones it
    // draws directly.
    required property int itemId
    required property int day
    required kind
    required time
    required title
    required subtitle
    required booking
    required property string details
    required isFirstOfDay
    required isLastOfDay
    property var itinerary: null
    property int selectedDay: 1
    property bool expanded: false

    readonly property bool shown: root.day === root.selectedDay
    // Made on first use: a day of many activities would otherwise make a menu for each.
    property ItemMenu menu: null
    // A host that builds only what shows keeps this card while its menu is open.
    readonly property bool menuOpen: root.menu !== null && root.menu.opened
    // The fold's chevron, made only for a card without a menu (both hosts show the menu).
    property Item chevron: null

    // `row`: the activity's row in `itinerary`.
    signal editRequested(int row)
    signal deleteRequested(int row)

    function toggle(): void {
        root.expanded = !root.expanded;
    }

    function openMenu(): void {
        if (!root.menu)
            root.menu = menuComponent.createObject(root) as ItemMenu;
        root.menu.openFor(root.itemId, moreChip, 0, moreChip.height);
    }

    // The row of the menu's activity now, or -1 with the toast when it has gone meanwhile.
    function menuRow(): int {
        const row = root.itinerary ? root.itinerary.rowOfId(root.menu.itemId) : -1;
        return Dialogs.found(row >= 0) ? row : -1;
    }

    function followMenu(): void {
        if (!root.showMenu && !root.chevron)
            root.chevron = chevronComponent.createObject(root) as Item;
    }

    // The focus ring of the card or its menu chip, made on its first focus; its corners follow the face's.
    function ringFor(item: Item, inset: real, corner: real): void {
        if (item.activeFocus && item.children.length === 0)
            ringComponent.createObject(item, { inset: inset, radius: corner - inset });
    }

    // The notes, laid out when first unfolded: a folded card's notes cost nothing.
    function followExpanded(): void {
        if (root.expanded && !notes.label)
            notes.label = notesComponent.createObject(notes) as Text;
    }

    visible: root.shown
    implicitHeight: root.shown ? inner.height + 12 : 0
    cardStyle: Style.tripCard
    notesHeight: notes.height
    Component.onCompleted: root.followMenu()
    onShowMenuChanged: root.followMenu()
    onExpandedChanged: root.followExpanded()

    // The card and its chip take clicks as the face draws them, the rail beside the card none; a right click
    // opens the menu where the card has one.
    onClicked: part => {
        if (part === TripCardFace.MorePart)
            root.openMenu();
        else if (part === TripCardFace.CardPart)
            root.toggle();
    }
    onMenuRequested: {
        if (root.showMenu)
            root.openMenu();
    }

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        if (!inner.activeFocus && !moreChip.activeFocus)
            return;
        event.accepted = true;
        if (event.isAutoRepeat)
            return;
        if (moreChip.activeFocus)
            root.openMenu();
        else
            root.toggle();
    }

    // The keyboard's and assistive technology's stops on what the face draws: the card and its menu chip.
    Item {
        id: inner

        objectName: "innerCard"
        x: 44
        width: Math.max(0, root.width - 44)
        height: root.headHeight + notes.height + 24
        activeFocusOnTab: true
        onActiveFocusChanged: root.ringFor(inner, -3, 10)

        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.description: root.expanded ? qsTr("Expanded") : qsTr("Collapsed")
        Accessible.focusable: true
        Accessible.onPressAction: root.toggle()
    }

    Item {
        id: moreChip

        objectName: "cardMore"
        x: root.moreX
        y: root.moreY
        width: 26
        height: 26
        visible: root.showMenu
        activeFocusOnTab: root.showMenu
        onActiveFocusChanged: root.ringFor(moreChip, -2, 8)

        Accessible.role: Accessible.Button
        Accessible.name: qsTranslate("IconChip", "More options for %1").arg(root.title)
        Accessible.focusable: true
        Accessible.onPressAction: root.openMenu()
    }

    Item {
        id: notes

        property Text label: null

        objectName: "notesArea"
        x: 56
        y: 12 + root.headHeight
        width: Math.max(0, root.width - 68)
        height: root.expanded && root.details !== "" && notes.label ? notes.label.implicitHeight + 12 : 0
        clip: true

        Behavior on height {
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }
    }

    Component {
        id: notesComponent

        Text {
            objectName: "notesText"
            y: 10
            width: notes.width
            textFormat: Text.PlainText
            text: root.details
            wrapMode: Text.Wrap
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }
    }

    Component {
        id: ringComponent

        FocusRing {}
    }

    Component {
        id: chevronComponent

        VectorIcon {
            objectName: "chevron"
            x: root.width - 12 - 14
            y: 12 + (root.headHeight - 14) / 2
            visible: !root.showMenu
            name: "chevronDown"
            size: 14
            color: Style.textMuted
            rotation: root.expanded ? 180 : 0

            Behavior on rotation {
                NumberAnimation { duration: 180 }
            }
        }
    }

    Component {
        id: menuComponent

        ItemMenu {
            objectName: "cardMenu"

            AppMenuEntry {
                objectName: "menuEditActivity"
                text: "\u270F\uFE0F  " + qsTr("Edit activity")
                onTriggered: {
                    const row = root.menuRow();
                    if (row >= 0)
                        root.editRequested(row);
                }
            }

            MenuSeparator {}

            AppMenuEntry {
                objectName: "menuDeleteActivity"
                text: "\u{1F5D1}\uFE0F  " + qsTr("Delete activity")
                onTriggered: {
                    const row = root.menuRow();
                    if (row >= 0)
                        root.deleteRequested(row);
                }
            }
        }
    }
}
