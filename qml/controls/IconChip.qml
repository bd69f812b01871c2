pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import "SpokenText.js" as SpokenText
import "VectorPaths.js" as VectorPaths

// The small square button of toolbars and card headers: a glyph, an emoji or short text. Glyphs that fonts lack
// are drawn as vector icons; the chip has a screen-reader name even when its caller gave none.
Rectangle {
    id: root

    property string label
    property bool active: false
    property bool outlined: false
    // Base pixel size of a text label before text scaling; a vector icon is drawn at labelSize + 2, unscaled.
    property int labelSize: 15
    property bool italicLabel: false
    property bool underlineLabel: false
    property bool boldLabel: false
    property string tooltip
    property string accessibleName
    property string accessibleDescription
    // What the chip acts on, for its screen-reader name ("More options for Packing list"), so that the chips
    // of several cards on one page are told apart.
    property string subject
    // False keeps the chip out of the Tab order (the rich-text toolbar, so the text keeps its selection).
    property bool focusable: true

    readonly property bool hovered: mouse.containsMouse
    readonly property string glyphName: {
        switch (root.label) {
        case "\u22EF": return qsTr("More options");
        case "\u276E": return qsTr("Back");
        case "\u2039": return qsTr("Previous month");
        case "\u203A": return qsTr("Next month");
        case "\u25A6": return qsTr("Grid view");
        case "\u2630": return qsTr("List view");
        case "\u21C4": return qsTr("Swap direction");
        case "+": return qsTr("Add");
        case "\u2212": return qsTr("Remove one");
        case "\u2715": return qsTr("Close");
        case "\u270F\uFE0F": return qsTr("Edit");
        case "\u{1F5D1}\uFE0F":
        case "\u{1F5D1}": return qsTr("Delete");
        case "B": return qsTr("Bold");
        case "I": return qsTr("Italic");
        case "U": return qsTr("Underline");
        case "\u2022": return qsTr("Bulleted list");
        case "\u2713": return qsTr("Done");
        case "\u25BE": return qsTr("Expand");
        case "\u25B8": return qsTr("Collapse");
        }
        return SpokenText.spoken(root.label);
    }
    readonly property string spokenName: {
        if (root.subject === "")
            return root.glyphName;
        switch (root.label) {
        case "\u22EF": return qsTr("More options for %1").arg(root.subject);
        case "\u270F\uFE0F": return qsTr("Edit %1").arg(root.subject);
        case "\u{1F5D1}\uFE0F":
        case "\u{1F5D1}": return qsTr("Delete %1").arg(root.subject);
        }
        return qsTr("%1: %2").arg(root.glyphName).arg(root.subject);
    }
    readonly property color labelColor: root.active ? Style.primaryText
                                                    : root.outlined ? Style.textPrimary : Style.textSecondary
    readonly property string vectorName: VectorPaths.nameOfGlyph(root.label)
    // A colour emoji (one with the emoji presentation selector, or beyond the symbols of the first plane) is shown
    // as its picture: laid out as text it would be decoded again for every chip.
    readonly property bool emojiLabel: root.vectorName === ""
                                       && (root.label.indexOf("\uFE0F") >= 0 || root.label.codePointAt(0) >= 0x1F000)

    signal clicked()

    function activate(): void {
        if (root.enabled)
            root.clicked();
    }

    implicitWidth: 30
    implicitHeight: 30
    radius: 8
    color: {
        if (root.active)
            return Style.primarySoft;
        if (root.outlined)
            return root.hovered ? Style.hover : Style.cardAlt;
        return "transparent";
    }
    border.width: root.outlined && !root.active ? 1 : 0
    border.color: Style.border
    opacity: root.enabled ? 1 : 0.45
    activeFocusOnTab: root.focusable && root.enabled

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName !== "" ? root.accessibleName
                                                : root.tooltip !== "" ? root.tooltip : root.spokenName
    Accessible.description: root.accessibleDescription
    Accessible.focusable: root.focusable
    Accessible.onPressAction: root.activate()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.activate();
    }

    Component.onCompleted: iconHost.follow()
    onVectorNameChanged: iconHost.follow()
    onEmojiLabelChanged: iconHost.follow()
    onActiveFocusChanged: iconHost.makeRing()

    Behavior on color {
        ColorAnimation { duration: 120 }
    }

    // Only the face the label needs is made, by hand as the hint below: a vector icon, an emoji's picture or
    // the text (a hidden one of each cost as much as the rest of the chip). Menu chips are MoreChip, not this.
    // The focus ring is made when the chip first takes the focus.
    QtObject {
        id: iconHost

        property Item icon: null
        // The component the face was made from.
        property Component made: null
        property FocusRing ring: null

        function makeRing(): void {
            if (root.activeFocus && !iconHost.ring)
                iconHost.ring = ringComponent.createObject(root) as FocusRing;
        }

        function follow(): void {
            const wanted = root.vectorName !== "" ? iconComponent : root.emojiLabel ? emojiComponent : textComponent;
            if (iconHost.made === wanted)
                return;
            if (iconHost.icon)
                iconHost.icon.destroy();
            iconHost.icon = wanted.createObject(root) as Item;
            iconHost.made = wanted;
        }
    }

    Component {
        id: iconComponent

        VectorIcon {
            objectName: "iconChipIcon"
            anchors.centerIn: parent
            name: root.vectorName
            size: root.labelSize + 2
            color: root.labelColor
        }
    }

    Component {
        id: emojiComponent

        EmojiGlyph {
            objectName: "iconChipEmoji"
            anchors.centerIn: parent
            glyph: root.label
            pixelSize: Style.fs(root.labelSize)
        }
    }

    Component {
        id: textComponent

        Text {
            objectName: "iconChipText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.label
            color: root.labelColor
            font.pixelSize: Style.fs(root.labelSize)
            font.bold: root.boldLabel
            font.italic: root.italicLabel
            font.underline: root.underlineLabel
        }
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activate()
    }

    // The hint is built only while it may show, so rows of chips do not each carry a popup. Made by hand: Qt 6.4's
    // Loader cannot build a component bound to this file.
    QtObject {
        id: tooltipHost

        property ToolTip tip: null
        // Only while the chip shows: the hint is a popup of the window and would stay behind a hidden chip, which
        // keeps its focus.
        readonly property bool wanted: root.tooltip !== "" && root.visible
                                       && (root.hovered || (root.activeFocus && Style.keyboardNav))

        onWantedChanged: {
            if (tooltipHost.wanted && !tooltipHost.tip) {
                tooltipHost.tip = tooltipComponent.createObject(root);
            } else if (!tooltipHost.wanted && tooltipHost.tip) {
                tooltipHost.tip.destroy();
                tooltipHost.tip = null;
            }
        }
    }

    Component {
        id: tooltipComponent

        ToolTip {
            objectName: "iconChipTooltip"
            visible: true
            delay: 400
            text: root.tooltip
            contentItem: Text {
                textFormat: Text.PlainText
                text: root.tooltip
                color: Style.card
                font.pixelSize: Style.fs(12)
                wrapMode: Text.Wrap
            }
            background: Rectangle {
                color: Style.textPrimary
                radius: 6
            }
        }
    }

    Component {
        id: ringComponent

        FocusRing { inset: -2 }
    }
}
