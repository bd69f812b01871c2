import QtQuick
import QtQuick.Layouts

// What an area shows while it has nothing yet: a big emoji, a title, a sentence of help and up to two buttons,
// with room for extra content below. Centred in whatever area it is given; compact inside a card.
Item {
    id: root

    property string icon: "\u{1F5C2}\uFE0F"
    property string title
    property string text
    property string actionText
    property string secondaryText
    property bool compact: false
    // Children declared inside the empty state stack under its buttons.
    default property alias extra: extraColumn.data
    readonly property real maxTextWidth: 420
    // The width the texts and buttons share; extra content keeps within it.
    readonly property real contentWidth: column.width

    signal action()
    signal secondaryAction()

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight + (root.compact ? 2 * Style.s2 : 4 * Style.s3)

    // The pane carries the title and the help sentence, so they are announced once.
    Accessible.role: Accessible.Pane
    Accessible.name: root.title
    Accessible.description: root.text

    ColumnLayout {
        id: column

        objectName: "emptyStateColumn"
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * Style.s3, root.maxTextWidth)
        spacing: Style.s2

        Text {
            objectName: "emptyStateIcon"
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: root.icon
            font.pixelSize: Style.fs(root.compact ? 34 : Style.isMobile ? 44 : 54)
            Accessible.ignored: true
        }

        Text {
            objectName: "emptyStateTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.title
            color: Style.textPrimary
            font.pixelSize: Style.fs(root.compact ? 16 : 18)
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }

        Text {
            objectName: "emptyStateText"
            Layout.fillWidth: true
            visible: root.text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.text
            color: Style.textSecondary
            font.pixelSize: Style.fs(root.compact ? 12 : 13)
            Accessible.ignored: true
        }

        AppButton {
            objectName: "emptyStateAction"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Style.s1
            Layout.maximumWidth: column.width
            visible: root.actionText !== ""
            wrap: true
            text: root.actionText
            onClicked: root.action()
        }

        AppButton {
            objectName: "emptyStateSecondary"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            visible: root.secondaryText !== ""
            wrap: true
            primary: false
            text: root.secondaryText
            onClicked: root.secondaryAction()
        }

        // Shown only with children, so that an empty state without extras leaves no gap under its last line.
        ColumnLayout {
            id: extraColumn

            objectName: "emptyStateExtra"
            Layout.fillWidth: true
            visible: extraColumn.children.length > 0
            spacing: Style.s1
        }
    }
}
