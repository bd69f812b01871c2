pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// A full-width button of the sign-in card: a provider's mark, or the guest figure, beside a centred label.
// Quiet draws it without a fill or border until it is hovered or focused.
Rectangle {
    id: root

    property string label
    property string glyph
    property bool quiet: false

    signal clicked()

    Layout.fillWidth: true
    implicitHeight: 46
    radius: Style.radiusControl
    activeFocusOnTab: true
    color: providerMouse.containsMouse ? Style.hover : root.quiet ? "transparent" : Style.card
    border.width: root.quiet && !root.activeFocus ? 0 : 1
    border.color: root.activeFocus ? Style.primary
                : providerMouse.containsMouse ? Style.borderStrong : Style.border

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.focusable: true
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked();
    }

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.clicked();
    }

    Behavior on color {
        ColorAnimation { duration: 120 }
    }
    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10

        Item {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20

            Text {
                anchors.centerIn: parent
                visible: root.glyph === "google"
                textFormat: Text.PlainText
                text: "G"
                color: "#4285F4"
                font.bold: true
                font.pixelSize: Style.fs(19)
            }

            Grid {
                anchors.centerIn: parent
                visible: root.glyph === "windows"
                columns: 2
                spacing: 2

                Repeater {
                    model: ["#F25022", "#7FBA00", "#00A4EF", "#FFB900"]

                    delegate: Rectangle {
                        required property string modelData

                        width: 8
                        height: 8
                        color: modelData
                    }
                }
            }

            Text {
                anchors.centerIn: parent
                visible: root.glyph === "apple" || root.glyph === "guest"
                textFormat: Text.PlainText
                text: root.glyph === "apple" ? "\uF8FF" : "\u{1F464}"
                color: Style.textPrimary
                font.pixelSize: Style.fs(root.glyph === "apple" ? 18 : 15)
            }
        }

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.label
            elide: Text.ElideRight
            color: root.quiet ? Style.primaryText : Style.textPrimary
            font.pixelSize: Style.fs(14)
            font.weight: Font.Medium
        }

        Item {
            Layout.preferredWidth: 20
        }
    }

    MouseArea {
        id: providerMouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    FocusRing {}
}
