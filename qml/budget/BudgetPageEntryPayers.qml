pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// "PAID BY" in the expense editor: a chip per member for the one payer, "Multiple people" and, with it on, an
// amount per payer with the line that says whether they add up. The state and its rules are the editor's.
ColumnLayout {
    id: root

    required property var editor

    spacing: Style.s2

    Text {
        Layout.topMargin: 4
        textFormat: Text.PlainText
        text: qsTranslate("BudgetPage", "PAID BY")
        color: Style.textMuted
        font.pixelSize: Style.fs(10)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    Flow {
        objectName: "payerChips"
        Layout.fillWidth: true
        visible: root.editor.memberIds.length > 0
        spacing: 8

        Repeater {
            model: root.editor.memberIds

            AddExpenseSheetChip {
                id: payerChip

                required property int modelData

                objectName: "payerChip_" + payerChip.modelData
                implicitHeight: 32
                horizontalRoom: 18
                avatarSize: 20
                fontSize: Style.fs(12)
                showAvatar: true
                avatarInitials: root.editor.initialsOf(payerChip.modelData)
                avatarTint: root.editor.colorOf(payerChip.modelData)
                text: root.editor.nameOf(payerChip.modelData)
                accessibleName: qsTranslate("BudgetPage", "Paid by %1").arg(payerChip.text)
                selected: root.editor.multiplePayers ? root.editor.payerIds.indexOf(payerChip.modelData) >= 0
                                                     : root.editor.payerId === payerChip.modelData
                onActivated: root.editor.choosePayer(payerChip.modelData)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: root.editor.memberIds.length > 1
        spacing: 8

        AnimatedCheck {
            id: multiPayerCheck

            objectName: "multiPayerCheck"
            checked: root.editor.multiplePayers
            accessibleName: multiPayerLabel.text
            onToggled: root.editor.setMultiplePayers(!root.editor.multiplePayers)
        }

        Text {
            id: multiPayerLabel

            objectName: "multiPayerLabel"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTranslate("BudgetPage", "Multiple people")
            elide: Text.ElideRight
            color: Style.textPrimary
            font.pixelSize: Style.fs(13)

            // The label of the check, which is what the keyboard reaches.
            MouseArea {
                readonly property Item keyboardAlternative: multiPayerCheck

                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.editor.setMultiplePayers(!root.editor.multiplePayers)
            }
        }
    }

    ColumnLayout {
        objectName: "payerAmounts"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: root.editor.multiplePayers
        spacing: 6

        Repeater {
            model: root.editor.payerIds

            RowLayout {
                id: payerRow

                required property int modelData

                objectName: "payerAmountRow"
                Layout.fillWidth: true
                spacing: 8

                Avatar {
                    size: 24
                    initials: root.editor.initialsOf(payerRow.modelData)
                    tint: root.editor.colorOf(payerRow.modelData)
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.editor.nameOf(payerRow.modelData)
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                }

                Text {
                    textFormat: Text.PlainText
                    text: Money.codeToSymbol(root.editor.currency).trim()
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
                    placeholderText: root.editor.payerPlaceholder(payerRow.modelData)
                    accessibleName: qsTranslate("BudgetPage", "Amount paid by %1").arg(root.editor.nameOf(payerRow.modelData))
                    onTextEdited: root.editor.setPayerAmountText(payerRow.modelData, payerField.text)

                    // Typing never moves the caret; leaving the field shows the amount with two decimals.
                    Binding on text {
                        when: !payerField.activeFocus
                        value: root.editor.payerAmountText(payerRow.modelData)
                        restoreMode: Binding.RestoreNone
                    }
                }
            }
        }

        Text {
            id: payerStatus

            readonly property real paid: root.editor.payerSum()
            readonly property bool addsUp: payerStatus.paid === root.editor.amount

            objectName: "payerStatus"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: payerStatus.addsUp ? qsTranslate("BudgetPage", "Payments add up to the total.")
                                     : qsTranslate("BudgetPage", "Payments must add up to %1 \u2014 currently %2.")
                                           .arg(Money.formatIn(root.editor.amount, root.editor.currency))
                                           .arg(Money.formatIn(payerStatus.paid, root.editor.currency))
            color: payerStatus.addsUp ? Style.textSecondary : Style.negative
            font.pixelSize: Style.fs(12)
        }
    }
}
