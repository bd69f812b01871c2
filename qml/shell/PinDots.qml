pragma ComponentBehavior: Bound
import QtQuick

// The row of dots beside every PIN pad: how many digits the host has collected, red while it flags a miss.
Row {
    id: root

    property int count: 4
    property int filled: 0
    property bool error: false

    objectName: "pinDots"
    spacing: 12

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("PIN, %1 of %n digits entered", "", root.count).arg(root.filled)

    Repeater {
        model: root.count

        Rectangle {
            required property int index
            readonly property bool isFilled: index < root.filled

            objectName: "pinDot" + index
            width: 13
            height: 13
            radius: 6.5
            color: isFilled ? (root.error ? Style.negative : Style.primary) : "transparent"
            border.width: 1
            border.color: isFilled ? "transparent" : root.error ? Style.negative : Style.borderStrong

            Behavior on color {
                ColorAnimation { duration: 100 }
            }
        }
    }
}
