import QtQuick
import QtQuick.Layouts

// One settings line: an optional icon tile, a title with an optional subtitle taking the free width, and the
// controls declared inside the row at its right edge. Placed by anchors, not a RowLayout: a layout laid the tile
// and the controls out while the wrapping texts were still narrow (and the row tall) and kept those places once the
// row shrank, in a page built in the background. Those controls are named after the row's title once, when
// the row completes, so that a switch is announced as the setting it changes.
Item {
    id: root

    property string icon
    property color iconBg: Style.primarySoft
    property string title
    property string subtitle
    property color subtitleColor: Style.textSecondary
    property bool subtitleClickable: false
    default property alias control: slot.data
    // The controls go under the texts where beside them the title would keep less than its longest word, or a
    // short title's room (wide controls or long words on a phone): a word is never broken across lines there.
    readonly property bool stacked: slot.implicitWidth > 0
                                    && root.width - (iconTile.visible ? iconTile.width + 12 : 0) - slot.implicitWidth - 12
                                       < Math.max(titleWord.contentWidth, 120)

    signal subtitleClicked()

    function activateSubtitle(): void {
        if (root.subtitleClickable)
            root.subtitleClicked();
    }

    // A control without a name of its own is named after the row; one that shows a text or a tooltip keeps that
    // as its name and gets the title as its description. Depth first, whatever happened to the parent.
    function nameControl(item): void {
        if (item.accessibleName === "") {
            const named = (item.text !== undefined && item.text !== "")
                          || (item.tooltip !== undefined && item.tooltip !== "");
            if (named && item.accessibleDescription !== undefined)
                item.accessibleDescription = root.title;
            else
                item.accessibleName = root.title;
        }
        for (let i = 0; i < item.children.length; ++i)
            root.nameControl(item.children[i]);
    }

    Layout.fillWidth: true
    implicitHeight: root.stacked ? Math.max(iconTile.visible ? iconTile.height : 0,
                                            texts.implicitHeight + 8 + slot.implicitHeight)
                                 : Math.max(iconTile.visible ? iconTile.height : 0, texts.implicitHeight,
                                            slot.implicitHeight)

    Component.onCompleted: {
        for (let i = 0; i < slot.children.length; ++i)
            root.nameControl(slot.children[i]);
    }

    Rectangle {
        id: iconTile

        objectName: "settingIconTile"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        visible: root.icon !== ""
        radius: 9
        color: root.iconBg

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.icon
            font.pixelSize: Style.fs(17)
            Accessible.ignored: true
        }
    }

    ColumnLayout {
        id: texts

        objectName: "settingTexts"
        anchors.left: iconTile.visible ? iconTile.right : parent.left
        anchors.leftMargin: iconTile.visible ? 12 : 0
        anchors.right: root.stacked ? parent.right : slot.left
        anchors.rightMargin: !root.stacked && slot.implicitWidth > 0 ? 12 : 0
        // Placed by y: a top anchor swapped for a centre one would leave a fixed height behind.
        y: root.stacked ? 0 : (root.height - texts.height) / 2
        spacing: 1

        Text {
            id: titleText

            objectName: "settingTitle"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.title
            color: Style.textPrimary
            font.pixelSize: Style.fs(14)
            font.weight: Font.Medium
        }

        Text {
            id: subtitleText

            objectName: "settingSubtitle"
            Layout.fillWidth: true
            visible: root.subtitle !== ""
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.subtitle
            color: root.subtitleColor
            font.pixelSize: Style.fs(12)
            font.underline: root.subtitleClickable && subtitleMouse.containsMouse
            activeFocusOnTab: root.subtitleClickable

            Accessible.role: root.subtitleClickable ? Accessible.Button : Accessible.StaticText
            Accessible.name: root.subtitle
            Accessible.focusable: root.subtitleClickable
            Accessible.onPressAction: root.activateSubtitle()

            // Like the switch, the link leaves the keypad's Enter to the form around it.
            Keys.onPressed: event => {
                if (!root.subtitleClickable || (event.key !== Qt.Key_Return && event.key !== Qt.Key_Space))
                    return;
                event.accepted = true;
                if (!event.isAutoRepeat)
                    root.activateSubtitle();
            }

            MouseArea {
                id: subtitleMouse

                anchors.fill: parent
                enabled: root.subtitleClickable
                hoverEnabled: root.subtitleClickable
                cursorShape: root.subtitleClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: root.activateSubtitle()
            }

            FocusRing { inset: -2 }
        }
    }

    LongestWord {
        id: titleWord

        text: titleText.text
        font: titleText.font
    }

    Row {
        id: slot

        objectName: "settingSlot"
        // Placed by x and y, not anchors: a left anchor swapped for a right one would leave a fixed width behind.
        x: root.stacked ? texts.x : root.width - slot.width
        y: root.stacked ? texts.y + texts.height + 8 : (root.height - slot.height) / 2
        spacing: 8
    }
}
