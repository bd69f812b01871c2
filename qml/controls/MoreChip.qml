pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// The "more options" chip of every card and row that has a menu: three round dots in a square click area, named
// after what it acts on. The icon chip's general faces, hint and hover fill, which no menu chip shows, cost a
// card or a row several times the dots' price; lists of cards and rows make one of these for each.
Item {
    id: root

    // What the menu acts on, for its screen-reader name ("More options for Packing list").
    property string subject
    // The focus ring's corners follow it, as they follow an icon chip's.
    readonly property real radius: 8
    property FocusRing ring: null

    signal clicked()

    function activate(): void {
        if (root.enabled)
            root.clicked();
    }

    implicitWidth: 30
    implicitHeight: 30
    opacity: root.enabled ? 1 : 0.45
    activeFocusOnTab: root.enabled

    Accessible.role: Accessible.Button
    Accessible.name: root.subject === "" ? qsTranslate("IconChip", "More options")
                                         : qsTranslate("IconChip", "More options for %1").arg(root.subject)
    Accessible.focusable: true
    Accessible.onPressAction: root.activate()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.activate();
    }

    // Made when the chip first takes the focus.
    onActiveFocusChanged: {
        if (root.activeFocus && !root.ring)
            root.ring = ringComponent.createObject(root) as FocusRing;
    }

    // One picture of the three dots for every chip: three rounded rectangles made the software renderer paint
    // their corners again for each chip.
    Image {
        objectName: "moreChipDots"
        anchors.centerIn: parent
        width: MoreDots.size
        height: MoreDots.size
        source: MoreDots.source(Style.textSecondary)
        smooth: true

        Accessible.ignored: true
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activate()
    }

    Component {
        id: ringComponent

        FocusRing { inset: -2 }
    }
}
