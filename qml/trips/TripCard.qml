pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// One activity of a trip as a stop on the day's timeline: the rail with a dot in the kind's colour, and a card
// with the time, kind, title, place and booking that unfolds the notes when tapped. It only signals; the host
// edits or removes the activity. Its menu keeps the activity it was opened on and names that activity's row in
// `itinerary` when an entry is chosen: a day re-sorted meanwhile shows another activity in this card.
Item {
    id: root

    required property int index
    // The activity's roles, as values: typed, the card's bindings are compiled ahead.
    required property int itemId
    required property int day
    required property string kind
    required property string time
    required property string title
    required property string subtitle
    required property string booking
    required property string details
    required property bool isFirstOfDay
    required property bool isLastOfDay
    property var itinerary: null
    property int selectedDay: 1
    property bool expanded: false
    property bool showMenu: false

    readonly property color accent: Style.kindColor(root.kind)
    readonly property bool shown: root.day === root.selectedDay
    // Made on first use: a day of many activities would otherwise make a menu for each.
    property ItemMenu menu: null
    // A host that builds only what shows keeps this card while its menu is open.
    readonly property bool menuOpen: root.menu !== null && root.menu.opened
    // The fold's chevron, made only for a card without a menu (both hosts show the menu), and the focus ring,
    // made when the card first takes the focus.
    property Item chevron: null
    property FocusRing ring: null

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
            root.chevron = chevronComponent.createObject(head) as Item;
    }

    visible: root.shown
    implicitHeight: root.shown ? inner.height + 12 : 0
    Component.onCompleted: root.followMenu()
    onShowMenuChanged: root.followMenu()

    Rectangle {
        objectName: "rail"
        x: 15
        y: root.isFirstOfDay ? 24 : 0
        width: 2
        height: Math.max(0, (root.isLastOfDay ? 24 : root.height) - (root.isFirstOfDay ? 24 : 0))
        color: Style.border
    }

    Rectangle {
        objectName: "dot"
        x: 8
        y: 16
        width: 16
        height: 16
        radius: 8
        color: root.accent
        border.width: 3
        border.color: Style.card
    }

    Rectangle {
        id: inner

        objectName: "innerCard"
        x: 44
        width: root.width - 44
        height: content.implicitHeight + 24
        radius: 10
        color: Style.cardAlt
        border.width: 1
        border.color: Style.border
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.description: root.expanded ? qsTr("Expanded") : qsTr("Collapsed")
        Accessible.focusable: true
        Accessible.onPressAction: root.toggle()

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                root.toggle();
        }
        onActiveFocusChanged: {
            if (inner.activeFocus && !root.ring)
                root.ring = ringComponent.createObject(inner) as FocusRing;
        }

        MouseArea {
            objectName: "cardMouse"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.toggle()
        }

        // Placed by anchors and positioners, not layouts: a day's cards are made in the frame that shows them.
        Column {
            id: content

            x: 12
            y: 12
            width: inner.width - 24

            Item {
                id: head

                width: content.width
                height: Math.max(32, middle.implicitHeight)

                Rectangle {
                    width: 32
                    height: 32
                    radius: 8
                    color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.15)

                    EmojiGlyph {
                        anchors.centerIn: parent
                        glyph: Style.kindIcon(root.kind)
                        pixelSize: Style.fs(16)
                    }
                }

                Column {
                    id: middle

                    x: 42
                    width: Math.max(0, (root.chevron && root.chevron.visible ? root.chevron.x - 10 : head.width) - middle.x)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1

                    Item {
                        width: middle.width
                        height: Math.max(timeText.implicitHeight, bookingPill.visible ? bookingPill.height : 0,
                                         moreChip.visible ? moreChip.height : 0)

                        Text {
                            id: timeText

                            objectName: "timeText"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: root.time !== "" ? root.time : qsTr("All day")
                            color: root.time !== "" ? root.accent : Style.textMuted
                            font.pixelSize: Style.fs(12)
                            font.weight: root.time !== "" ? Font.DemiBold : Font.Normal
                        }

                        Pill {
                            id: bookingPill

                            objectName: "bookingPill"
                            x: (moreChip.visible ? moreChip.x - 8 : parent.width) - bookingPill.width
                            width: Math.min(bookingPill.implicitWidth, content.width / 2)
                            height: 20
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.booking !== ""
                            text: "# " + root.booking
                            bg: Style.primarySoft
                            fg: Style.primaryText
                            pixelSize: Style.fs(11)
                        }

                        MoreChip {
                            id: moreChip

                            objectName: "cardMore"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.showMenu
                            implicitWidth: 26
                            implicitHeight: 26
                            subject: root.title
                            onClicked: root.openMenu()
                        }
                    }

                    Text {
                        objectName: "cardTitle"
                        width: middle.width
                        textFormat: Text.PlainText
                        text: root.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(14)
                        font.weight: Font.DemiBold
                    }

                    Text {
                        objectName: "cardSubtitle"
                        width: middle.width
                        visible: root.subtitle !== ""
                        textFormat: Text.PlainText
                        text: root.subtitle
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(12)
                    }
                }
            }

            Item {
                id: notes

                objectName: "notesArea"
                width: content.width
                height: root.expanded && root.details !== "" ? notesText.implicitHeight + 12 : 0
                clip: true

                Behavior on height {
                    NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
                }

                // Laid out only while it shows or folds away: a folded card's notes cost nothing.
                Text {
                    id: notesText

                    objectName: "notesText"
                    y: 10
                    width: notes.width
                    textFormat: Text.PlainText
                    text: root.expanded || notes.height > 0 ? root.details : ""
                    wrapMode: Text.Wrap
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(13)
                }
            }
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
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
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
