import QtQuick
import QtQuick.Layouts
import Quillhaven

// The dialog that names a block of a space and sets up what it shows: a trip's destination and dates, the
// ledger's "Simplify debts". It keeps the space's and the block's ids from its opening and finds the block's row
// again on Save, so a block added above or removed meanwhile is never written over.
AppPopup {
    id: root

    property var blocks
    property var trips
    // The open space; set by its page.
    property int spaceId: -1
    // The space and the block as openFor() found them: the page may open another space while the editor shows.
    property int blockSpaceId: -1
    property int row: -1
    property int blockId: -1
    property bool isNew: false
    property string type
    property string blockContent
    property alias titleText: titleField.text
    property alias destinationText: destinationField.text
    property alias startDate: startPicker
    property alias endDate: endPicker
    property alias simplifyDebts: simplifySwitch.checked
    property alias addFirstExpense: firstExpense.checked

    readonly property int linkedId: {
        const content = root.blockContent;
        for (const prefix of ["todo:", "budget:", "note:"]) {
            if (content.startsWith(prefix))
                return root.decimal(content.slice(prefix.length));
        }
        return root.type === "trip" && content !== "" ? root.decimal(content) : -1;
    }
    readonly property var itinerary: root.type === "trip" && root.trips && root.linkedId >= 0
                                     ? root.trips.itineraryForId(root.linkedId) : null
    readonly property bool datesValid: !startPicker.hasValue || !endPicker.hasValue
                                       || root.isoOf(endPicker) >= root.isoOf(startPicker)
    readonly property var headers: ({
        note: [qsTr("New note"), qsTr("Give it a name."), "\u{1F4DD}"],
        checklist: [qsTr("New checklist"), qsTr("Give it a name."), "\u2705"],
        trip: [qsTr("New itinerary"), qsTr("Name the trip and set its dates."), "\u{1F5FA}\uFE0F"],
        expense: [qsTr("New expense ledger"), qsTr("Name the ledger and choose how debts are settled."),
            "\u{1F4B6}"],
        budget: [qsTr("Linked budget"), qsTr("Give it a name."), "\u{1F4B0}"]
    })
    readonly property var header: root.headers[root.type] ?? [qsTr("New block"), qsTr("Give it a name."), "\u{1F9E9}"]

    signal addExpenseRequested()

    // A decimal id as the content spells it; -1 for anything else.
    function decimal(text: string): int {
        const value = parseInt(text, 10);
        return isNaN(value) ? -1 : value;
    }

    function isoOf(picker: AppDatePicker): string {
        return picker.hasValue ? Qt.formatDate(picker.value, "yyyy-MM-dd") : "";
    }

    function setIso(picker: AppDatePicker, iso: string): void {
        if (iso === "")
            return;
        picker.value = new Date(iso + "T00:00:00");
        picker.hasValue = true;
    }

    // The linked item's own title in the title field; an empty one leaves the block's.
    function takeStoredTitle(stored: string): void {
        if (stored !== "")
            titleField.text = stored;
    }

    function openFor(blocks, row: int, isNew): void {
        root.blocks = blocks;
        root.blockSpaceId = root.spaceId;
        root.row = row;
        root.isNew = isNew === true;
        const index = blocks ? blocks.index(row, 0) : null;
        const read = role => index ? String(blocks.data(index, Qt.UserRole + role) ?? "") : "";
        root.blockId = index && index.valid ? Number(blocks.data(index, Qt.UserRole + 1)) : -1;
        root.type = read(2);
        root.blockContent = read(4);
        titleField.text = read(3);
        simplifySwitch.checked = root.blockContent === "simplify";
        firstExpense.checked = true;
        destinationField.text = "";
        for (const picker of [startPicker, endPicker]) {
            picker.hasValue = false;
            picker.expanded = false;
        }
        const it = root.itinerary;
        if (it) {
            root.takeStoredTitle(root.trips.titleFor(it));
            destinationField.text = root.trips.destinationFor(it);
            root.setIso(startPicker, root.trips.startIsoFor(it));
            root.setIso(endPicker, root.trips.endIsoFor(it));
        } else if (root.type === "checklist" && root.linkedId >= 0) {
            // A list made with a new block has its own name, which the block's default title must not replace.
            const list = AppManager.todos.tasksForId(root.linkedId);
            if (list)
                root.takeStoredTitle(AppManager.todos.titleFor(list));
        }
        root.open();
    }

    function save(): void {
        const blocks = root.blockSpaceId >= 0 ? AppManager.spaces.blocksOf(root.blockSpaceId) : null;
        const row = blocks && root.blockId >= 0 ? blocks.rowOfId(root.blockId) : -1;
        if (row < 0) {
            Dialogs.found(null);
            return;
        }
        const title = titleField.text.trim();
        blocks.setTitle(row, title);
        const it = root.itinerary;
        if (root.type === "trip" && it) {
            root.trips.setTitleFor(it, title);
            root.trips.setDestinationFor(it, destinationField.text.trim());
            root.trips.setDatesFor(it, root.isoOf(startPicker), root.isoOf(endPicker));
        } else if (root.type === "checklist" && root.linkedId >= 0) {
            const list = AppManager.todos.tasksForId(root.linkedId);
            if (list)
                AppManager.todos.setTitleFor(list, title);
        } else if (root.type === "budget" && root.linkedId >= 0) {
            const entries = AppManager.budget.entriesForId(root.linkedId);
            if (entries)
                AppManager.budget.setTitleFor(entries, title);
        } else if (root.type === "note" && root.blockContent.startsWith("note:")) {
            AppManager.notes.updateNote(root.linkedId, title, AppManager.notes.bodyOf(root.linkedId));
        } else if (root.type === "expense") {
            blocks.setContent(row, simplifySwitch.checked ? "simplify" : "");
            if (root.isNew && firstExpense.checked)
                firstExpenseLater.restart();
        }
    }

    objectName: "blockEditor"
    title: root.isNew ? root.header[0] : qsTr("Edit block")
    subtitle: root.header[1]
    icon: root.header[2]
    acceptText: root.isNew ? qsTr("Done") : qsTr("Save")
    acceptEnabled: titleField.text.trim() !== "" && root.datesValid
    onOpened: titleField.forceActiveFocus()
    onAccepted: root.save()

    // After the dialog has closed: the sheet it asks for opens over the page, not under this dialog.
    Timer {
        id: firstExpenseLater

        interval: 0
        onTriggered: root.addExpenseRequested()
    }

    FieldLabel {
        text: qsTr("Title")
    }

    AppTextField {
        id: titleField

        objectName: "blockTitleField"
        Layout.fillWidth: true
        placeholderText: qsTr("Name")
        onAccepted: root.accept()
    }

    ColumnLayout {
        objectName: "tripSection"
        Layout.fillWidth: true
        visible: root.type === "trip"
        spacing: 8

        FieldLabel {
            text: qsTr("Destination")
        }

        AppTextField {
            id: destinationField

            objectName: "blockDestination"
            Layout.fillWidth: true
            placeholderText: qsTr("Where to? (optional)")
        }

        // Equal cells by equal preferred widths.
        GridLayout {
            Layout.fillWidth: true
            columns: Style.isMobile ? 1 : 2
            columnSpacing: 12
            rowSpacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 6

                FieldLabel {
                    id: startLabel

                    text: qsTr("Start date")
                }

                AppDatePicker {
                    id: startPicker

                    objectName: "blockStart"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Start (optional)")
                    label: startLabel.text
                    onPicked: value => {
                        if (endPicker.hasValue && root.isoOf(endPicker) < Qt.formatDate(value, "yyyy-MM-dd"))
                            endPicker.value = value;
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 6

                FieldLabel {
                    id: endLabel

                    text: qsTr("End date")
                }

                AppDatePicker {
                    id: endPicker

                    objectName: "blockEnd"
                    Layout.fillWidth: true
                    placeholderText: qsTr("End (optional)")
                    label: endLabel.text
                }
            }
        }

        Text {
            objectName: "datesReversedText"
            Layout.fillWidth: true
            visible: !root.datesValid
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTr("The end date is before the start date.")
            color: Style.negative
            font.pixelSize: Style.fs(12)
        }
    }

    ColumnLayout {
        objectName: "expenseSection"
        Layout.fillWidth: true
        visible: root.type === "expense"
        spacing: 10

        SettingRow {
            Layout.fillWidth: true
            title: qsTr("Simplify debts")
            subtitle: qsTr("Settle up with the fewest payments between members.")

            AppSwitch {
                id: simplifySwitch

                objectName: "simplifySwitch"
                onToggled: checked => simplifySwitch.checked = checked
            }
        }

        RowLayout {
            visible: root.isNew
            spacing: 8

            AnimatedCheck {
                id: firstExpense

                objectName: "firstExpenseCheck"
                accessibleName: qsTr("Add the first expense next")
                onToggled: firstExpense.checked = !firstExpense.checked
            }

            Text {
                textFormat: Text.PlainText
                text: qsTr("Add the first expense next")
                color: Style.textPrimary
                font.pixelSize: Style.fs(13)

                // The label of the check, which is what the keyboard reaches.
                MouseArea {
                    readonly property Item keyboardAlternative: firstExpense

                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: firstExpense.checked = !firstExpense.checked
                }
            }
        }
    }

    component FieldLabel: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
        font.weight: Font.DemiBold
    }
}
