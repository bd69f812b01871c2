import QtQuick
import Quillhaven

// The history's filter bar: every item, the user's own, or other people's. Each choice is a radio button to
// assistive technology.
Rectangle {
    id: root

    required property var page

    objectName: "historyFilterBar"
    height: 36
    radius: Style.radiusControl
    color: Style.chip
    border.width: 1
    border.color: Style.border

    Row {
        anchors.fill: parent
        anchors.margins: 3
        spacing: 3

        Segment {
            key: "all"
            bar: root
            page: root.page
            label: qsTranslate("BudgetPage", "All")
        }

        Segment {
            key: "me"
            bar: root
            page: root.page
            label: qsTranslate("BudgetPage", "By me")
        }

        Segment {
            key: "others"
            bar: root
            page: root.page
            label: qsTranslate("BudgetPage", "By others")
        }
    }

    component Segment: Rectangle {
        id: segment

        required property string key
        required property string label
        // Inline components do not see the file's ids: the bar is handed in.
        required property Item bar
        required property var page
        readonly property bool selected: segment.page.historyFilter === segment.key

        objectName: "historyFilter_" + segment.key
        width: (segment.bar.width - 12) / 3
        height: segment.bar.height - 6
        radius: Style.radiusControl - 3
        color: segment.selected ? Style.card : "transparent"
        border.width: segment.selected ? 1 : 0
        border.color: Style.border
        activeFocusOnTab: true

        Accessible.role: Accessible.RadioButton
        Accessible.name: segment.label
        Accessible.checkable: true
        Accessible.checked: segment.selected
        Accessible.onPressAction: segment.page.historyFilter = segment.key

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            segment.page.historyFilter = segment.key;
        }

        Text {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, segment.width - 8)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: segment.label
            color: segment.selected ? Style.textPrimary : Style.textSecondary
            font.pixelSize: Style.fs(12)
            font.weight: segment.selected ? Font.DemiBold : Font.Normal
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: segment.page.historyFilter = segment.key
        }

        FocusRing {}
    }
}
