pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The fields of the expense sheet: currency and amount, title, the rate row (shown while the expense is in a
// currency other than the space's, with the total converted) and the category chips. The sheet reads and fills
// the amount and title fields through their aliases.
ColumnLayout {
    id: root

    required property var sheet
    readonly property alias amountField: amountField
    readonly property alias descField: descField

    spacing: Style.s2

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppComboBox {
            id: amountCurrency

            // Read once the sheet shows: the window makes the sheet before its first frame, before the hub.
            readonly property var codes: root.sheet.visible ? AppManager.settings.currencyCodes() : []

            objectName: "amountCurrency"
            Layout.preferredWidth: root.sheet.sheet ? 98 : 112
            Layout.alignment: Qt.AlignVCenter
            model: amountCurrency.codes
            currentIndex: Math.max(0, amountCurrency.codes.indexOf(root.sheet.currency))
            accessibleName: qsTranslate("AddExpenseSheet", "Currency")
            onActivated: index => root.sheet.chooseCurrency(amountCurrency.codes[index])
        }

        TextField {
            id: amountField

            objectName: "amountField"
            Layout.fillWidth: true
            placeholderText: "0.00"
            placeholderTextColor: Style.textMuted
            color: Style.textPrimary
            selectionColor: Style.primary
            selectedTextColor: "white"
            font.pixelSize: Style.fs(32)
            font.bold: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /^\d{0,7}([.,]\d{0,2})?$/ }
            leftPadding: 4
            rightPadding: 4
            Accessible.name: qsTranslate("AddExpenseSheet", "Amount")

            background: Item {
                implicitHeight: 52

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 2
                    color: amountField.activeFocus ? Style.primary : Style.border
                }
            }
        }
    }

    AppTextField {
        id: descField

        objectName: "descField"
        Layout.fillWidth: true
        placeholderText: qsTranslate("AddExpenseSheet", "What was it for?")
        onAccepted: root.sheet.save()
    }

    RowLayout {
        objectName: "rateRow"
        Layout.fillWidth: true
        visible: root.sheet.baseCurrency !== "" && root.sheet.currency !== root.sheet.baseCurrency
        spacing: 8

        Text {
            textFormat: Text.PlainText
            text: qsTranslate("AddExpenseSheet", "1 %1 =").arg(root.sheet.currency)
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        AppTextField {
            id: rateField

            objectName: "rateField"
            Layout.preferredWidth: 100
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            placeholderText: "1.0000"
            accessibleName: qsTranslate("AddExpenseSheet", "Exchange rate")
            onTextEdited: root.sheet.setRateText(rateField.text)

            // While typed in, the text stays as typed; on leaving it shows the rate in force.
            Binding on text {
                when: !rateField.activeFocus
                value: SplitMath.rateText(root.sheet.rateMicros)
                restoreMode: Binding.RestoreNone
            }
        }

        Text {
            textFormat: Text.PlainText
            text: root.sheet.baseCurrency
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            objectName: "baseTotalText"
            textFormat: Text.PlainText
            text: Money.formatIn(SplitMath.baseTotal(root.sheet.amountCents, root.sheet.rateMicros),
                                 root.sheet.baseCurrency)
            color: Style.textPrimary
            font.pixelSize: Style.fs(13)
            font.weight: Font.Medium
        }
    }

    Flow {
        objectName: "categoryChips"
        Layout.fillWidth: true
        spacing: Style.s1

        Repeater {
            model: ["food", "transport", "hotel", "activity", "flight"]

            AddExpenseSheetChip {
                id: categoryChip

                required property string modelData

                objectName: "categoryChip_" + categoryChip.modelData
                horizontalRoom: 24
                implicitHeight: 30
                selected: root.sheet.category === categoryChip.modelData
                text: Style.categoryIcon(categoryChip.modelData) + " "
                      + root.sheet.categoryLabel(categoryChip.modelData)
                accessibleName: root.sheet.categoryLabel(categoryChip.modelData)
                idleTextColor: Style.textSecondary
                onActivated: root.sheet.category = categoryChip.modelData
            }
        }
    }
}
