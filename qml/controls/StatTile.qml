import QtQuick
import QtQuick.Layouts

// A counter: a small label over a bold value, with a hint line on desktop. Tiles side by side in one layout row
// share its width equally; an interactive tile works as a button.
Rectangle {
    id: root

    property string label
    property string value
    property string hint
    property color valueColor: Style.textPrimary
    property color tint: Style.cardAlt
    property bool interactive: false
    property bool compact: Style.isMobile

    signal clicked()

    function activate(): void {
        if (root.interactive)
            root.clicked();
    }

    // Equal shares in a row, whatever the texts say.
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    // Measured apart from the texts: the fitted value follows the tile's width, and a text laid out for the first
    // time while this is read (a tile in a row that was hidden) would feed the tile's width back into it.
    implicitWidth: Math.max(labelMetrics.advanceWidth, valueMetrics.advanceWidth,
                            hintText.visible ? hintMetrics.advanceWidth : 0) + (root.compact ? 16 : 24)
    implicitHeight: column.implicitHeight + (root.compact ? 10 : 18)
    radius: root.compact ? 8 : 10
    color: root.tint
    border.width: 1
    border.color: root.interactive && mouse.containsMouse ? Style.borderStrong : Style.border
    activeFocusOnTab: root.interactive

    // A tile that only shows a figure is text to a screen reader, with no press action to offer: a declared
    // press handler would offer one on every tile. Whether a tile acts is settled when it is made.
    Accessible.role: root.interactive ? Accessible.Button : Accessible.StaticText
    Accessible.name: root.label + ", " + root.value
    Accessible.focusable: root.interactive
    Component.onCompleted: {
        if (root.interactive)
            root.Accessible.pressAction.connect(root.activate);
    }

    Keys.onPressed: event => {
        if (!root.interactive
                || (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space))
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.activate();
    }

    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    TextMetrics {
        id: labelMetrics

        font: labelText.font
        text: root.label
    }

    TextMetrics {
        id: valueMetrics

        font: valueText.font
        text: root.value
    }

    TextMetrics {
        id: hintMetrics

        font: hintText.font
        text: root.hint
    }

    // The figures rely on the default fonts' tabular digits; Style.tnum cannot be assigned on this Qt.
    Column {
        id: column

        x: root.compact ? 8 : 12
        y: root.compact ? 5 : 9
        width: root.width - (root.compact ? 16 : 24)
        spacing: root.compact ? 0 : 2

        Text {
            id: labelText

            objectName: "statLabel"
            width: column.width
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            text: root.label
            color: Style.textSecondary
            font.pixelSize: Style.fs(root.compact ? 10 : 11)
        }

        Text {
            id: valueText

            objectName: "statValue"
            width: column.width
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            text: root.value
            color: root.valueColor
            font.pixelSize: Style.fs(root.compact ? 15 : 18)
            font.bold: true
            // Four compact tiles share a phone's row: an amount shrinks to fit before it would be cut off.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Style.fs(10)
        }

        Text {
            id: hintText

            objectName: "statHint"
            width: column.width
            visible: root.hint !== "" && !root.compact
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            text: root.hint
            color: Style.textSecondary
            font.pixelSize: Style.fs(11)
        }
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        enabled: root.interactive
        hoverEnabled: root.interactive
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activate()
    }

    FocusRing {}
}
