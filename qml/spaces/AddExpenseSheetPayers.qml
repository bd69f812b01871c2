pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// Who paid, on the expense sheet: a chip per person of the space, the switch to several payers and, with it on,
// an amount field per payer with the line that says whether the payments add up.
ColumnLayout {
    id: root

    required property var sheet
    readonly property var members: root.sheet.members

    function nameOf(memberId: int): string {
        return root.members ? root.members.nameOf(memberId) : "";
    }

    spacing: Style.s2

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Style.s1

        Text {
            textFormat: Text.PlainText
            text: qsTranslate("AddExpenseSheet", "Paid by")
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
            font.weight: Font.DemiBold
        }

        Flow {
            objectName: "payerChips"
            Layout.fillWidth: true
            spacing: Style.s1

            Repeater {
                model: root.sheet.activeIds

                AddExpenseSheetChip {
                    id: payerChip

                    required property int modelData

                    objectName: "payerChip_" + payerChip.modelData
                    horizontalRoom: 16
                    implicitHeight: 34
                    selected: root.sheet.multiplePayers ? root.sheet.payerIds.indexOf(payerChip.modelData) >= 0
                                                        : root.sheet.payerId === payerChip.modelData
                    text: root.nameOf(payerChip.modelData)
                    accessibleName: qsTranslate("AddExpenseSheet", "Paid by %1").arg(payerChip.text)
                    showAvatar: true
                    avatarInitials: root.members ? root.members.initialsOf(payerChip.modelData) : ""
                    avatarTint: root.members ? root.members.colorOf(payerChip.modelData) : Style.primary
                    onActivated: root.sheet.choosePayer(payerChip.modelData)
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: root.sheet.activeIds.length > 1
        spacing: 8

        AnimatedCheck {
            id: multiPayerCheck

            objectName: "multiPayerCheck"
            checked: root.sheet.multiplePayers
            accessibleName: multiPayerLabel.text
            onToggled: root.sheet.setMultiplePayers(!root.sheet.multiplePayers)
        }

        Text {
            id: multiPayerLabel

            objectName: "multiPayerLabel"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTranslate("AddExpenseSheet", "Multiple people")
            elide: Text.ElideRight
            color: Style.textPrimary
            font.pixelSize: Style.fs(13)

            // The label of the check, which is what the keyboard reaches.
            MouseArea {
                readonly property Item keyboardAlternative: multiPayerCheck

                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.sheet.setMultiplePayers(!root.sheet.multiplePayers)
            }
        }
    }

    ColumnLayout {
        objectName: "payerAmounts"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: root.sheet.multiplePayers
        spacing: 6

        Repeater {
            model: root.sheet.payerIds

            RowLayout {
                id: payerRow

                required property int modelData

                Layout.fillWidth: true
                spacing: 8

                Avatar {
                    size: 24
                    initials: root.members ? root.members.initialsOf(payerRow.modelData) : ""
                    tint: root.members ? root.members.colorOf(payerRow.modelData) : Style.primary
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.nameOf(payerRow.modelData)
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                }

                Text {
                    textFormat: Text.PlainText
                    text: Money.codeToSymbol(root.sheet.currency).trim()
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(13)
                }

                AppTextField {
                    id: payerField

                    objectName: "payerAmountField"
                    Layout.preferredWidth: 110
                    horizontalAlignment: TextInput.AlignRight
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: RegularExpressionValidator { regularExpression: /^\d{0,7}([.,]\d{0,2})?$/ }
                    placeholderText: root.sheet.payerPlaceholder(payerRow.modelData)
                    accessibleName: qsTranslate("AddExpenseSheet", "Amount paid by %1").arg(root.nameOf(payerRow.modelData))
                    onTextEdited: root.sheet.setPayerAmountText(payerRow.modelData, payerField.text)

                    // Typing never moves the caret; leaving the field tidies it to two decimals.
                    Binding on text {
                        when: !payerField.activeFocus
                        value: root.sheet.payerAmountText(payerRow.modelData)
                        restoreMode: Binding.RestoreNone
                    }
                }
            }
        }

        Text {
            id: payerStatus

            readonly property real paid: root.sheet.payerSum()
            readonly property bool addsUp: payerStatus.paid === root.sheet.amountCents

            objectName: "payerStatus"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: payerStatus.addsUp ? qsTranslate("AddExpenseSheet", "Payments add up to the total.")
                         : qsTranslate("AddExpenseSheet", "Payments must add up to %1 \u2014 currently %2.")
                               .arg(Money.formatIn(root.sheet.amountCents, root.sheet.currency))
                               .arg(Money.formatIn(payerStatus.paid, root.sheet.currency))
            color: payerStatus.addsUp ? Style.textSecondary : Style.negative
            font.pixelSize: Style.fs(12)
        }
    }
}
