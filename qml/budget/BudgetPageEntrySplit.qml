pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// "SPLIT BETWEEN" in the expense editor: the members who share the expense, equally or by percent, shares or
// price, each row with the cents the saved entry will carry, and the lines that say what does not add up.
ColumnLayout {
    id: root

    required property var editor
    readonly property string mode: root.editor.splitMode
    readonly property bool unequal: root.mode !== "equal"
    readonly property var preview: root.editor.splitPreviewList()
    readonly property real amount: root.editor.amount
    readonly property string currency: root.editor.currency
    readonly property real total: root.editor.splitSum()

    // A strip of segments of which one is chosen; every segment, the chosen one too, reports its key.
    component SegmentBar: Rectangle {
        id: bar

        required property var keys
        required property var labels
        required property string current
        // What a screen reader says for each segment, where a label is only a sign.
        property var spokenLabels: bar.labels

        signal chosen(string key)

        implicitHeight: 36
        radius: Style.radiusControl
        color: Style.chip
        border.width: 1
        border.color: Style.border

        Row {
            x: 3
            y: 3
            spacing: 3

            Repeater {
                model: bar.keys

                Rectangle {
                    id: segment

                    required property string modelData
                    required property int index
                    readonly property bool selected: segment.modelData === bar.current

                    objectName: "segment_" + segment.modelData
                    width: (bar.width - 6 - 3 * (bar.keys.length - 1)) / bar.keys.length
                    height: bar.height - 6
                    radius: Style.radiusControl - 3
                    color: segment.selected ? Style.card : "transparent"
                    border.width: segment.selected ? 1 : 0
                    border.color: Style.border
                    activeFocusOnTab: true

                    Accessible.role: Accessible.RadioButton
                    Accessible.name: bar.spokenLabels[segment.index]
                    Accessible.checkable: true
                    Accessible.checked: segment.selected
                    Accessible.focusable: true
                    Accessible.onPressAction: bar.chosen(segment.modelData)

                    Keys.onPressed: event => {
                        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                            return;
                        event.accepted = true;
                        if (!event.isAutoRepeat)
                            bar.chosen(segment.modelData);
                    }

                    Text {
                        id: label

                        anchors.fill: parent
                        textFormat: Text.PlainText
                        text: bar.labels[segment.index]
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: segment.selected ? Style.textPrimary : Style.textSecondary
                        font.pixelSize: Style.fs(12)
                        font.weight: segment.selected ? Font.DemiBold : Font.Normal
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: bar.chosen(segment.modelData)
                    }

                    FocusRing {}
                }
            }
        }
    }

    spacing: Style.s2

    Text {
        Layout.topMargin: 4
        textFormat: Text.PlainText
        text: qsTranslate("BudgetPage", "SPLIT BETWEEN")
        color: Style.textMuted
        font.pixelSize: Style.fs(10)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    Flow {
        objectName: "splitChips"
        Layout.fillWidth: true
        visible: root.editor.memberIds.length > 0
        spacing: 8

        Repeater {
            model: root.editor.memberIds

            AddExpenseSheetChip {
                id: splitChip

                required property int modelData

                objectName: "splitChip_" + splitChip.modelData
                implicitHeight: 32
                horizontalRoom: 18
                avatarSize: 20
                fontSize: Style.fs(12)
                showAvatar: true
                showCheck: true
                accessibleRole: Accessible.CheckBox
                avatarInitials: root.editor.initialsOf(splitChip.modelData)
                avatarTint: root.editor.colorOf(splitChip.modelData)
                text: root.editor.nameOf(splitChip.modelData)
                accessibleName: qsTranslate("BudgetPage", "Split with %1").arg(splitChip.text)
                selected: root.editor.splitIds.indexOf(splitChip.modelData) >= 0
                onActivated: root.editor.toggleSplit(splitChip.modelData)
            }
        }
    }

    SegmentBar {
        objectName: "splitModeBar"
        Layout.fillWidth: true
        keys: ["equal", "unequal"]
        labels: [qsTranslate("BudgetPage", "Split equally"), qsTranslate("BudgetPage", "Split unequally")]
        current: root.unequal ? "unequal" : "equal"
        onChosen: key => root.editor.setSplitMode(key === "equal" ? "equal" : root.unequal ? root.mode : "percent")
    }

    Text {
        objectName: "equalSummary"
        Layout.fillWidth: true
        visible: !root.unequal && root.editor.splitIds.length > 0 && root.amount > 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.editor.splitIds.length === 1
              ? qsTranslate("BudgetPage", "Not split \u2014 %1 stays with the payer")
                    .arg(Money.formatIn(root.amount, root.currency))
              : qsTranslate("BudgetPage", "%n people \u00B7 %1 each", "", root.editor.splitIds.length)
                    .arg(SplitMath.equalShareText(root.amount, root.editor.splitIds.length, root.currency))
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }

    SegmentBar {
        objectName: "splitUnitBar"
        Layout.fillWidth: true
        visible: root.unequal
        keys: ["percent", "shares", "price"]
        labels: [root.editor.splitTabLabel("percent"), root.editor.splitTabLabel("shares"),
            root.editor.splitTabLabel("price")]
        spokenLabels: [qsTranslate("BudgetPage", "Percent"), root.editor.splitTabLabel("shares"),
            root.editor.splitTabLabel("price")]
        current: root.mode
        onChosen: key => root.editor.setSplitMode(key)
    }

    ColumnLayout {
        objectName: "splitRows"
        Layout.fillWidth: true
        visible: root.unequal
        spacing: 6

        Repeater {
            model: root.unequal ? root.editor.splitIds : []

            RowLayout {
                id: splitRow

                required property int modelData
                required property int index

                Layout.fillWidth: true
                spacing: 8

                Avatar {
                    size: 24
                    initials: root.editor.initialsOf(splitRow.modelData)
                    tint: root.editor.colorOf(splitRow.modelData)
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.editor.nameOf(splitRow.modelData)
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                }

                AppTextField {
                    id: valueField

                    objectName: "splitValueField"
                    Layout.preferredWidth: 90
                    horizontalAlignment: TextInput.AlignRight
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    placeholderText: root.editor.splitPlaceholder(splitRow.modelData)
                    accessibleName: qsTranslate("BudgetPage", "Share of %1").arg(root.editor.nameOf(splitRow.modelData))
                    onTextEdited: root.editor.setSplitValueText(splitRow.modelData, valueField.text)

                    Binding on text {
                        when: !valueField.activeFocus
                        value: root.editor.splitValueText(splitRow.modelData)
                        restoreMode: Binding.RestoreNone
                    }

                    // A reset rewrites the field even while it is being typed in.
                    Connections {
                        target: root.editor

                        function onSplitEpochChanged(): void {
                            valueField.text = root.editor.splitValueText(splitRow.modelData);
                        }
                    }
                }

                Text {
                    Layout.preferredWidth: 44
                    textFormat: Text.PlainText
                    text: root.editor.splitValueSuffix()
                    elide: Text.ElideRight
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(12)
                }

                Text {
                    objectName: "splitPreview"
                    Layout.preferredWidth: 72
                    textFormat: Text.PlainText
                    text: splitRow.index < root.preview.length
                          ? Money.formatIn(root.preview[splitRow.index], root.currency) : ""
                    horizontalAlignment: Text.AlignRight
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(12)
                }
            }
        }
    }

    Text {
        id: splitTotal

        readonly property bool fits: root.mode === "shares" || (root.mode === "percent" ? root.total === 100
                                                                                       : root.total === root.amount)

        objectName: "splitTotal"
        Layout.fillWidth: true
        visible: root.unequal
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: {
            if (root.mode === "percent")
                return splitTotal.fits ? qsTranslate("BudgetPage", "Percentages add up to 100%.")
                            : qsTranslate("BudgetPage", "Percentages must add up to 100% \u2014 currently %1%.")
                                  .arg(root.total);
            if (root.mode === "shares")
                return qsTranslate("BudgetPage", "Total shares: %1 \u2014 each person pays their share of the total.")
                           .arg(root.total);
            return splitTotal.fits ? qsTranslate("BudgetPage", "Prices add up to the total.")
                        : qsTranslate("BudgetPage", "Prices must add up to %1 \u2014 currently %2.")
                              .arg(Money.formatIn(root.amount, root.currency))
                              .arg(Money.formatIn(root.total, root.currency));
        }
        color: splitTotal.fits ? Style.textSecondary : Style.negative
        font.pixelSize: Style.fs(12)
    }

    Text {
        objectName: "splitNobody"
        Layout.fillWidth: true
        visible: root.editor.memberIds.length > 0 && root.editor.splitIds.length === 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTranslate("BudgetPage", "Select at least one person to split between.")
        color: Style.negative
        font.pixelSize: Style.fs(12)
    }
}
