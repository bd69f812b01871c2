pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// The numeric keypad of every PIN entry. It only reports which key was used; the host collects the digits.
Item {
    id: root

    signal digit(string value)
    signal backspace()

    // One key of the pad; the blank cell's key is invisible, so it neither shows, announces nor focuses.
    component PinKey: Rectangle {
        id: key

        property string label
        readonly property bool isBackspace: key.label === "\u232B"

        signal clicked()

        function activate(): void {
            if (key.enabled && key.visible)
                key.clicked();
        }

        visible: key.label !== ""
        radius: 14
        color: mouse.containsMouse ? Style.hover : Style.card
        border.width: 1
        border.color: Style.border
        activeFocusOnTab: key.visible && key.enabled

        Accessible.role: Accessible.Button
        Accessible.name: key.isBackspace ? qsTr("Delete last digit") : key.label
        Accessible.focusable: true
        Accessible.onPressAction: key.activate()

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                key.activate();
        }

        Behavior on color {
            ColorAnimation { duration: 90 }
        }

        Text {
            anchors.centerIn: parent
            visible: !key.isBackspace
            textFormat: Text.PlainText
            text: key.label
            color: Style.textPrimary
            font.pixelSize: Style.fs(22)
            font.weight: Font.Medium
        }

        VectorIcon {
            anchors.centerIn: parent
            visible: key.isBackspace
            name: "backspace"
            size: 24
            lineWidth: 1.8
            color: Style.textPrimary
        }

        MouseArea {
            id: mouse

            anchors.fill: parent
            enabled: key.enabled
            hoverEnabled: key.enabled
            cursorShape: Qt.PointingHandCursor
            onClicked: key.activate()
        }

        FocusRing {
            inset: -2
        }
    }

    objectName: "pinPad"
    implicitWidth: 240
    implicitHeight: 292

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: 12

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "\u232B"]

            // A cell keeps its place in the grid even when its key is invisible.
            Item {
                id: cell

                required property string modelData

                width: 72
                height: 64

                PinKey {
                    id: key

                    objectName: cell.modelData === "\u232B" ? "pinKeyBackspace"
                                                            : cell.modelData === "" ? "pinKeyBlank"
                                                                                    : "pinKey" + cell.modelData
                    anchors.fill: parent
                    label: cell.modelData
                    onClicked: {
                        if (key.isBackspace)
                            root.backspace();
                        else
                            root.digit(cell.modelData);
                    }
                }
            }
        }
    }
}
