import QtQuick
import QtQuick.Layouts

// One settings line: an optional icon tile, a title with an optional subtitle taking the free width, and the
// controls declared inside the row at its right edge. Those controls are named after the row's title once, when
// the row completes, so that a switch is announced as the setting it changes.
RowLayout {
    id: root

    property string icon
    property color iconBg: Style.primarySoft
    property string title
    property string subtitle
    property color subtitleColor: Style.textSecondary
    property bool subtitleClickable: false
    default property alias control: slot.data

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
    spacing: 12

    Component.onCompleted: {
        for (let i = 0; i < slot.children.length; ++i)
            root.nameControl(slot.children[i]);
    }

    Rectangle {
        objectName: "settingIconTile"
        Layout.preferredWidth: 36
        Layout.preferredHeight: 36
        Layout.alignment: Qt.AlignVCenter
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
        objectName: "settingTexts"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 1

        Text {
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

    Row {
        id: slot

        objectName: "settingSlot"
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        spacing: 8
    }
}
