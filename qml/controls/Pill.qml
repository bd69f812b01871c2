import QtQuick

// A small capsule label for counts and states.
Rectangle {
    id: root

    property alias text: label.text
    property color fg: Style.textSecondary
    property color bg: Style.chip
    // Already scaled by the text size: callers that change it pass Style.fs of their base size.
    property int pixelSize: Style.fs(12)

    implicitHeight: 22
    implicitWidth: label.implicitWidth + 16
    radius: root.height / 2
    color: root.bg

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    // The default sans-serif fonts (DejaVu Sans, Noto Sans) have tabular digits, so counts keep their width.
    Text {
        id: label

        objectName: "pillLabel"
        anchors.centerIn: parent
        width: Math.min(label.implicitWidth, root.width - 16)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: root.fg
        font.pixelSize: root.pixelSize
        font.weight: Font.Medium
    }
}
