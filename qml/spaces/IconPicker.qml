pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// A space's icon: twelve emoji chips, at most one of them marked. The owner presets `selected` and reads it back
// when its dialog is accepted; an icon from elsewhere marks no chip and stays as it is until one is chosen.
Flow {
    id: root

    property var icons: ["\u{1F5C2}\uFE0F", "\u{1F5FE}", "\u{1F3E0}", "\u{1F4DA}", "\u2708\uFE0F", "\u{1F389}",
        "\u{1F3D4}\uFE0F", "\u{1F393}", "\u{1F4BC}", "\u{1F35C}", "\u{1F30D}", "\u{1F3AE}"]
    property string selected: "\u{1F5C2}\uFE0F"

    spacing: 6

    Repeater {
        model: root.icons

        delegate: Rectangle {
            id: chip

            required property string modelData
            readonly property bool on: root.selected === chip.modelData

            objectName: "iconChip_" + chip.modelData
            width: 38
            height: 38
            radius: 10
            color: chip.on ? Style.primarySoft : Style.chip
            border.width: chip.on ? 1 : 0
            border.color: Style.primary
            activeFocusOnTab: true

            Accessible.role: Accessible.RadioButton
            // A screen reader says the emoji's own name after the word, in the reader's language.
            Accessible.name: qsTr("Icon %1").arg(chip.modelData)
            Accessible.checkable: true
            Accessible.checked: chip.on
            Accessible.onPressAction: root.selected = chip.modelData

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return;
                event.accepted = true;
                root.selected = chip.modelData;
            }

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: chip.modelData
                font.pixelSize: Style.fs(18)
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.selected = chip.modelData
            }

            FocusRing {}
        }
    }
}
