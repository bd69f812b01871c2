pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The upper part of the expense editor: title, currency and amount, the rate row, the category, the payment and
// due dates and the repetition. The editor fills it at opening and reads the dates and the repetition at saving.
ColumnLayout {
    id: root

    required property var editor
    readonly property alias titleField: titleField
    readonly property alias amountField: amountField
    readonly property var codes: AppManager.settings.currencyCodes()
    readonly property bool showRate: root.editor.baseCurrency !== ""
                                     && root.editor.currency !== root.editor.baseCurrency

    function isoOf(picker: AppDatePicker): string {
        return picker.hasValue ? Qt.formatDate(picker.value, "yyyy-MM-dd") : "";
    }

    function dueIso(): string {
        return root.isoOf(duePicker);
    }

    function paidIso(): string {
        return root.isoOf(paidPicker);
    }

    function untilIso(): string {
        return root.isoOf(untilPicker);
    }

    function repeatWord(): string {
        return ["", "weekly", "monthly", "yearly"][repeatBox.currentIndex] ?? "";
    }

    function repeatEvery(): int {
        return everyBox.currentIndex + 1;
    }

    function setPicker(picker: AppDatePicker, iso: string, fallback: bool): void {
        picker.expanded = false;
        picker.hasValue = iso !== "" || fallback;
        picker.value = iso !== "" ? root.editor.page.isoToDate(iso) : picker.normalized(new Date());
    }

    function fill(entry): void {
        root.setPicker(duePicker, entry ? entry.dateIso : "", false);
        root.setPicker(paidPicker, entry ? entry.paidIso : "", true);
        root.setPicker(untilPicker, entry ? entry.repeatUntil : "", false);
        repeatBox.currentIndex = Math.max(0, ["weekly", "monthly", "yearly"].indexOf(entry ? entry.repeat : "") + 1);
        everyBox.currentIndex = Math.max(0, Math.min(11, (entry && entry.repeatEvery > 0 ? entry.repeatEvery : 1) - 1));
    }

    function unitWord(): string {
        const one = everyBox.currentIndex === 0;
        if (repeatBox.currentIndex === 1)
            return one ? qsTranslate("BudgetPage", "week") : qsTranslate("BudgetPage", "weeks");
        if (repeatBox.currentIndex === 2)
            return one ? qsTranslate("BudgetPage", "month") : qsTranslate("BudgetPage", "months");
        return one ? qsTranslate("BudgetPage", "year") : qsTranslate("BudgetPage", "years");
    }

    component SectionLabel: Text {
        textFormat: Text.PlainText
        color: Style.textMuted
        font.pixelSize: Style.fs(10)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    spacing: Style.s2

    AppTextField {
        id: titleField

        objectName: "entryTitle"
        Layout.fillWidth: true
        placeholderText: qsTranslate("BudgetPage", "What was it for?")
        onAccepted: root.editor.accept()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppComboBox {
            objectName: "entryCurrency"
            Layout.preferredWidth: Style.isMobile ? 98 : 112
            Layout.alignment: Qt.AlignVCenter
            accessibleName: qsTranslate("BudgetPage", "Currency")
            model: root.codes
            currentIndex: Math.max(0, root.codes.indexOf(root.editor.currency))
            onActivated: index => root.editor.chooseCurrency(root.codes[index])
        }

        AppTextField {
            id: amountField

            objectName: "amountField"
            Layout.fillWidth: true
            placeholderText: "0.00"
            font.pixelSize: Style.fs(22)
            font.weight: Font.DemiBold
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /^\d{0,7}([.,]\d{0,2})?$/ }
            accessibleName: qsTranslate("BudgetPage", "Amount")
            onAccepted: root.editor.accept()
            // Price rows that hold nothing follow the amount, each taking its even part.
            onTextChanged: {
                if (root.editor.splitMode === "price" && root.editor.splitSum() === 0)
                    root.editor.resetSplitValues("price");
            }
        }
    }

    RowLayout {
        objectName: "rateRow"
        Layout.fillWidth: true
        visible: root.showRate
        spacing: 8

        Text {
            textFormat: Text.PlainText
            text: qsTranslate("BudgetPage", "1 %1 =").arg(root.editor.currency)
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        AppTextField {
            id: rateField

            objectName: "entryRateField"
            Layout.preferredWidth: 100
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            placeholderText: "1.0000"
            accessibleName: qsTranslate("BudgetPage", "Exchange rate")
            onTextEdited: root.editor.setRateText(rateField.text)

            Binding on text {
                when: !rateField.activeFocus
                value: root.editor.rateText()
                restoreMode: Binding.RestoreNone
            }
        }

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.editor.baseCurrency
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        Text {
            objectName: "entryBaseTotal"
            textFormat: Text.PlainText
            text: Money.formatIn(root.editor.baseTotal(), root.editor.baseCurrency)
            color: Style.textPrimary
            font.pixelSize: Style.fs(13)
            font.weight: Font.Medium
        }
    }

    Flow {
        objectName: "entryCategories"
        Layout.fillWidth: true
        spacing: 6

        Repeater {
            model: Style.budgetCategories

            AddExpenseSheetChip {
                id: categoryChip

                required property string modelData

                objectName: "categoryChip_" + categoryChip.modelData
                implicitHeight: 30
                horizontalRoom: 20
                selected: root.editor.category === categoryChip.modelData
                text: Style.categoryIcon(categoryChip.modelData) + " " + Style.categoryLabel(categoryChip.modelData)
                accessibleName: Style.categoryLabel(categoryChip.modelData)
                idleTextColor: Style.textSecondary
                onActivated: root.editor.category = categoryChip.modelData
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: Style.isMobile ? 1 : 2
        columnSpacing: 8
        rowSpacing: 4

        // Both columns take half the width, whatever their labels and dates need.
        SectionLabel {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTranslate("BudgetPage", "PAID ON")
        }

        SectionLabel {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: !Style.isMobile
            text: qsTranslate("BudgetPage", "DUE (OPTIONAL)")
        }

        AppDatePicker {
            id: paidPicker

            objectName: "entryPaymentDate"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            clearable: false
            placeholderText: qsTranslate("BudgetPage", "Payment date")
            label: paidPicker.placeholderText
            onExpandedChanged: {
                if (paidPicker.expanded)
                    duePicker.expanded = false;
            }
        }

        SectionLabel {
            Layout.topMargin: 4
            visible: Style.isMobile
            text: qsTranslate("BudgetPage", "DUE (OPTIONAL)")
        }

        AppDatePicker {
            id: duePicker

            objectName: "entryDue"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            placeholderText: qsTranslate("BudgetPage", "Due date")
            label: duePicker.placeholderText
            onExpandedChanged: {
                if (duePicker.expanded)
                    paidPicker.expanded = false;
            }
        }
    }

    SectionLabel {
        Layout.topMargin: 4
        visible: root.editor.canRepeat
        text: qsTranslate("BudgetPage", "REPEATS")
    }

    GridLayout {
        Layout.fillWidth: true
        visible: root.editor.canRepeat
        columns: Style.isMobile ? 1 : 2
        columnSpacing: 10
        rowSpacing: 8

        AppComboBox {
            id: repeatBox

            objectName: "entryRepeat"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            accessibleName: qsTranslate("BudgetPage", "Repeats")
            texts: [qsTranslate("BudgetPage", "Never"), qsTranslate("BudgetPage", "Weekly"),
                qsTranslate("BudgetPage", "Monthly"), qsTranslate("BudgetPage", "Yearly")]
            onActivated: untilPicker.expanded = false
        }

        AppDatePicker {
            id: untilPicker

            objectName: "entryRepeatUntil"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: repeatBox.currentIndex > 0
            placeholderText: qsTranslate("BudgetPage", "Until (optional)")
            label: untilPicker.placeholderText
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: root.editor.canRepeat && repeatBox.currentIndex > 0
        spacing: 8

        Text {
            textFormat: Text.PlainText
            text: qsTranslate("BudgetPage", "Every")
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }

        AppComboBox {
            id: everyBox

            objectName: "entryRepeatEvery"
            Layout.preferredWidth: 84
            accessibleName: qsTranslate("BudgetPage", "Repeat interval")
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"]
        }

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.unitWord()
            elide: Text.ElideRight
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }
    }
}
