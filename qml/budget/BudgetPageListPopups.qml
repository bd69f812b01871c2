pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The budget page's three list popups: New budget, Budget members and Rename budget. A popup for one list keeps
// the list's id from its opening and finds the list again when it saves: a list that has gone meanwhile is
// reported with a toast and nothing is written.
Item {
    id: root

    required property var page

    readonly property alias newListPopup: newListPopup
    readonly property alias membersPopup: membersPopup
    readonly property alias renamePopup: renamePopup

    // The list's current model for an id kept at opening; null (with the toast) when it has gone.
    function resolve(listId: int): var {
        return Dialogs.found(root.page.listById(listId));
    }

    function isOpenList(listId: int): bool {
        return root.page.detailOpen && root.page.openListId === listId;
    }

    function listIdOf(entries): int {
        return entries && root.page.lists ? root.page.lists.idFor(entries) : -1;
    }

    // Each popup's form is filled before it opens, so the entry transition never shows the last contents.
    function openNewList(): void {
        newListPopup.reset();
        newListPopup.open();
    }

    function openMembers(entries): void {
        membersPopup.listId = root.listIdOf(entries);
        memberPicker.selectedIds = entries && root.page.lists ? root.page.asArray(root.page.lists.membersFor(entries)) : [];
        membersPopup.open();
    }

    function openRename(entries, title: string): void {
        renamePopup.listId = root.listIdOf(entries);
        renameField.text = title;
        renamePopup.open();
    }

    AppPopup {
        id: newListPopup

        // The settings currency's place among the codes; the first code when it is not one of them.
        readonly property var codes: AppManager.settings.currencyCodes()

        function reset(): void {
            newListName.text = "";
            newListMembers.reset();
            newListCurrency.currentIndex = Math.max(0, newListPopup.codes.indexOf(AppManager.settings.currency));
        }

        objectName: "newListPopup"
        icon: "\u{1F4B0}"
        title: qsTranslate("BudgetPage", "New budget")
        subtitle: qsTranslate("BudgetPage", "Name it and choose who shares it.")
        acceptText: qsTranslate("BudgetPage", "Create budget")
        onOpened: newListName.forceActiveFocus()
        onAccepted: {
            const codes = AppManager.settings.currencyCodes();
            if (root.page.lists)
                root.page.lists.addList(newListName.text, newListMembers.selectedIds, codes[newListCurrency.currentIndex] ?? "");
        }

        AppTextField {
            id: newListName

            objectName: "newListName"
            Layout.fillWidth: true
            placeholderText: qsTranslate("BudgetPage", "Budget name (optional)")
            onAccepted: newListPopup.accept()
        }

        NameHint {}

        SectionLabel {
            Layout.topMargin: 4
            text: qsTranslate("BudgetPage", "MEMBERS")
        }

        MemberPicker {
            id: newListMembers

            objectName: "newListMembers"
            Layout.fillWidth: true
            members: root.page.members
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Style.border
        }

        SectionLabel {
            text: qsTranslate("BudgetPage", "CURRENCY")
        }

        AppComboBox {
            id: newListCurrency

            objectName: "newListCurrency"
            Layout.fillWidth: true
            model: newListPopup.codes
            accessibleName: qsTranslate("BudgetPage", "Currency")
            Component.onCompleted: newListPopup.reset()
        }
    }

    AppPopup {
        id: membersPopup

        property int listId: -1
        readonly property var target: root.page.membersTarget
        // People with an open balance in the list who are no longer chosen: they stay in its balances.
        readonly property var owing: {
            const list = membersPopup.listId >= 0 && membersPopup.isOpen ? root.page.listById(membersPopup.listId) : null;
            if (!list || list.count < 0 || list.totalAmount < 0)
                return [];
            const chosen = memberPicker.selectedIds.map(id => Number(id));
            return root.page.asArray(list.openNetBalances())
                .filter(row => Number(row.net) !== 0 && chosen.indexOf(Number(row.memberId)) < 0)
                .map(row => root.page.memberName(Number(row.memberId)));
        }

        // The names as a sentence lists them: "Maya", "Maya and Leo", "Maya, Leo and Sofia".
        function namesInSentence(names): string {
            if (names.length < 2)
                return names.join("");
            return qsTranslate("BudgetPage", "%1 and %2").arg(names.slice(0, -1).join(", ")).arg(names[names.length - 1]);
        }

        objectName: "membersPopup"
        icon: "\u{1F465}"
        title: qsTranslate("BudgetPage", "Budget members")
        subtitle: qsTranslate("BudgetPage", "Search and add people to this budget.")
        acceptText: qsTranslate("BudgetPage", "Save")
        onAccepted: {
            const model = root.resolve(membersPopup.listId);
            if (!model)
                return;
            const chosen = memberPicker.selectedIds.slice();
            root.page.lists.setMembersFor(model, chosen);
            if (root.isOpenList(membersPopup.listId))
                root.page.openMemberIds = chosen.slice();
        }

        MemberPicker {
            id: memberPicker

            objectName: "memberPicker"
            Layout.fillWidth: true
            members: root.page.members
        }

        Text {
            objectName: "owingWarning"
            Layout.fillWidth: true
            visible: membersPopup.owing.length > 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: (membersPopup.owing.length === 1
                   ? qsTranslate("BudgetPage", "%1 still has an open balance here. They stay in balances and Settle up until it is settled.")
                   : qsTranslate("BudgetPage", "%1 still have open balances here. They stay in balances and Settle up until these are settled.",
                                 "", membersPopup.owing.length))
                  .arg(membersPopup.namesInSentence(membersPopup.owing))
            color: Style.amber
            font.pixelSize: Style.fs(12)
        }
    }

    AppPopup {
        id: renamePopup

        property int listId: -1
        readonly property var target: root.page.renameTarget

        objectName: "renamePopup"
        icon: "\u270F\uFE0F"
        title: qsTranslate("BudgetPage", "Rename budget")
        acceptText: qsTranslate("BudgetPage", "Save")
        onOpened: {
            renameField.forceActiveFocus();
            renameField.selectAll();
        }
        onAccepted: {
            const model = root.resolve(renamePopup.listId);
            if (!model)
                return;
            const title = renameField.text.trim();
            root.page.lists.setTitleFor(model, title);
            if (root.isOpenList(renamePopup.listId))
                root.page.openListTitle = title;
        }

        AppTextField {
            id: renameField

            objectName: "renameField"
            Layout.fillWidth: true
            placeholderText: qsTranslate("BudgetPage", "Budget name")
            onAccepted: renamePopup.accept()
        }

        NameHint {}
    }

    component SectionLabel: Text {
        textFormat: Text.PlainText
        color: Style.textMuted
        font.pixelSize: Style.fs(10)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    component NameHint: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTranslate("BudgetPage", "Leave the name empty and the first expense becomes the budget title.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }
}
