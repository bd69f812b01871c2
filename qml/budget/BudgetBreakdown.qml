pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// "Spending breakdown": where a budget list's money went, per category or per person, as bars on one scale with
// each value and its share of the total beside the bar. Settlement payments count in neither view.
Card {
    id: root

    property var entries: null
    property var members: null
    property string mode: "category"

    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    // count and totalAmount are read only to follow countsChanged.
    readonly property var rows: {
        if (!root.entries || root.entries.count < 0 || root.entries.totalAmount < 0)
            return [];
        return (root.mode === "person" ? root.entries.memberSpending() : root.entries.categoryTotals()) ?? [];
    }
    readonly property real total: root.entries ? root.entries.totalAmount : 0
    readonly property string currency: root.entries ? String(root.entries.baseCurrency) : ""
    readonly property real maxValue: root.rows.reduce((largest, row) => Math.max(largest, root.valueOf(row)), 0)

    function valueOf(row): real {
        return Number(root.mode === "person" ? row.share : row.amount) || 0;
    }

    function percentText(value: real): string {
        return SplitMath.percentText(value, root.total);
    }

    function nameOf(row): string {
        if (root.mode !== "person")
            return Style.categoryIcon(row.category) + "  " + Style.categoryLabel(row.category);
        return root.members && root.membersRevision >= 0 ? root.members.nameOf(row.memberId) : "";
    }

    objectName: "budgetBreakdown"

    // Beside the switch a phone leaves the title two lines; where even its longest word would not fit there (long
    // labels in some languages), the switch goes under the title.
    GridLayout {
        id: headRow

        readonly property bool stacked: headRow.width - modeSwitch.implicitWidth - headRow.columnSpacing
                                        < longestWord.contentWidth

        Layout.fillWidth: true
        columns: headRow.stacked ? 1 : 2
        columnSpacing: 8
        rowSpacing: 8

        Text {
            id: titleText

            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("Spending breakdown")
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Style.textPrimary
            font.pixelSize: Style.fs(16)
            font.bold: true
        }

        LongestWord {
            id: longestWord

            text: titleText.text
            font: titleText.font
        }

        Rectangle {
            id: modeSwitch

            objectName: "modeSwitch"
            // Wider than 200 only where a label needs it.
            implicitWidth: Math.max(200, 2 * Math.max(segCategory.needed, segPerson.needed) + 9)
            implicitHeight: 32
            radius: Style.radiusControl
            color: Style.chip
            border.width: 1
            border.color: Style.border

            Row {
                x: 3
                y: 3
                spacing: 3

                Segment {
                    id: segCategory

                    objectName: "segCategory"
                    width: (modeSwitch.width - 9) / 2
                    segmentMode: "category"
                    label: qsTr("By category")
                }

                Segment {
                    id: segPerson

                    objectName: "segPerson"
                    width: (modeSwitch.width - 9) / 2
                    segmentMode: "person"
                    label: qsTr("By person")
                }
            }
        }
    }

    Text {
        objectName: "breakdownHint"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: root.mode === "person" ? qsTr("Each person\u2019s share of the spending; \u201Cpaid\u201D is what they put in.")
                                     : qsTr("Total spend per category. Settle-up payments are not counted.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.rows.length > 0
        spacing: 10

        Repeater {
            model: root.rows

            Item {
                id: block

                required property var modelData
                required property int index
                readonly property real value: root.valueOf(block.modelData)
                readonly property string name: root.nameOf(block.modelData)
                readonly property string valueText: Money.formatIn(block.value, root.currency)
                readonly property string percent: root.percentText(block.value)

                objectName: "bar_" + block.index
                Layout.fillWidth: true
                implicitHeight: blockCol.implicitHeight

                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("%1: %2 (%3)").arg(block.name).arg(block.valueText).arg(block.percent)

                ColumnLayout {
                    id: blockCol

                    width: block.width
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Avatar {
                            visible: root.mode === "person"
                            size: 20
                            initials: root.mode === "person" && root.members && root.membersRevision >= 0
                                      ? root.members.initialsOf(block.modelData.memberId) : ""
                            tint: root.mode === "person" && root.members && root.membersRevision >= 0
                                  ? root.members.colorOf(block.modelData.memberId) : Style.primary
                        }

                        Text {
                            objectName: "barName"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: block.name
                            elide: Text.ElideRight
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(13)
                        }

                        Text {
                            objectName: "barPaid"
                            visible: root.mode === "person"
                            textFormat: Text.PlainText
                            text: qsTr("paid %1").arg(Money.formatIn(Number(block.modelData.paid) || 0, root.currency))
                            color: Style.textMuted
                            font.pixelSize: Style.fs(11)
                        }

                        Text {
                            objectName: "barValue"
                            textFormat: Text.PlainText
                            text: block.valueText
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(13)
                            font.weight: Font.DemiBold
                        }

                        Text {
                            objectName: "barPercent"
                            Layout.preferredWidth: 34
                            horizontalAlignment: Text.AlignRight
                            textFormat: Text.PlainText
                            text: block.percent
                            color: Style.textSecondary
                            font.pixelSize: Style.fs(11)
                        }
                    }

                    Rectangle {
                        id: track

                        Layout.fillWidth: true
                        Layout.preferredHeight: 8
                        radius: 4
                        color: Style.chip

                        Rectangle {
                            objectName: "barFill"
                            height: track.height
                            radius: 4
                            color: Style.primary
                            width: root.maxValue <= 0 || block.value <= 0 ? 0
                                                                          : Math.max(track.width * block.value / root.maxValue, 8)

                            Behavior on width {
                                NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
                            }
                        }
                    }
                }

                MouseArea {
                    id: barHover

                    // The block and 4 pixels around it.
                    anchors.fill: parent
                    anchors.margins: -4
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton

                    ToolTip.visible: barHover.containsMouse
                    ToolTip.delay: 200
                    ToolTip.text: root.mode === "person"
                                  ? qsTr("Share %1 \u00B7 paid %2 \u00B7 %3 of the total")
                                        .arg(block.valueText)
                                        .arg(Money.formatIn(Number(block.modelData.paid) || 0, root.currency))
                                        .arg(block.percent)
                                  : qsTr("%1 \u00B7 %2 of %3 total").arg(block.valueText).arg(block.percent)
                                                                    .arg(Money.formatIn(root.total, root.currency))
                }
            }
        }
    }

    Text {
        objectName: "breakdownEmpty"
        Layout.fillWidth: true
        visible: root.rows.length === 0
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: qsTr("Add an expense to see where the money goes.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }

    component Segment: Rectangle {
        id: segment

        required property string segmentMode
        required property string label
        readonly property bool current: root.mode === segment.segmentMode
        // The bold (chosen) label's width and a margin, whichever segment is chosen.
        readonly property real needed: boldMetrics.advanceWidth + 16

        height: 32 - 6
        radius: Style.radiusControl - 3
        color: segment.current ? Style.card : "transparent"
        border.width: segment.current ? 1 : 0
        border.color: Style.border
        activeFocusOnTab: true

        Accessible.role: Accessible.PageTab
        Accessible.name: segment.label
        Accessible.selected: segment.current
        Accessible.focusable: true
        Accessible.onPressAction: root.mode = segment.segmentMode

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            root.mode = segment.segmentMode;
        }

        TextMetrics {
            id: boldMetrics

            font.pixelSize: Style.fs(12)
            font.weight: Font.DemiBold
            text: segment.label
        }

        Text {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, segment.width - 8)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: segment.label
            color: segment.current ? Style.textPrimary : Style.textSecondary
            font.pixelSize: Style.fs(12)
            font.weight: segment.current ? Font.DemiBold : Font.Normal
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.mode = segment.segmentMode
        }

        FocusRing {}
    }
}
