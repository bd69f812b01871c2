import QtQuick
import QtQuick.Layouts
import Quillhaven

// The spaces page's new-space, edit and members dialogs, made by the page the first time one opens. The edit and
// members dialogs save into the space whose id the page kept, found again at Save.
Item {
    id: root

    required property var page

    readonly property alias newPopup: newPopup
    readonly property alias newName: newName
    readonly property alias newDescription: newDescription
    readonly property alias newIcon: newIcon
    readonly property alias newCurrency: newCurrency
    readonly property alias newMembers: newMembers
    readonly property alias editPopup: editPopup
    readonly property alias editName: editName
    readonly property alias editDescription: editDescription
    readonly property alias editIcon: editIcon
    readonly property alias editMembers: editMembers
    readonly property alias membersPopup: membersPopup
    readonly property alias memberPicker: memberPicker
    readonly property var currencyCodes: AppManager.settings.currencyCodes()

    // The settings currency's place in the list; the first code when it is not there.
    function defaultCurrencyIndex(): int {
        return Math.max(0, root.currencyCodes.indexOf(AppManager.settings.currency));
    }

    AppPopup {
        id: newPopup

        objectName: "newSpacePopup"
        title: qsTranslate("SpacesPage", "New space")
        subtitle: qsTranslate("SpacesPage", "Name it, pick an icon and invite people.")
        icon: "\u{1F5C2}\uFE0F"
        acceptText: qsTranslate("SpacesPage", "Create space")
        acceptEnabled: newName.text.trim() !== ""
        onAboutToShow: {
            newName.text = "";
            newDescription.text = "";
            newIcon.selected = "\u{1F5C2}\uFE0F";
            newMembers.reset();
            newCurrency.currentIndex = root.defaultCurrencyIndex();
        }
        onOpened: newName.forceActiveFocus()
        onAccepted: {
            const currency = root.currencyCodes[newCurrency.currentIndex] ?? "";
            const id = root.page.spaces.addSpace(newName.text, newIcon.selected, newDescription.text,
                                                 newMembers.selectedIds.slice(), currency);
            if (id >= 0)
                root.page.spaceSelected(id);
        }

        AppTextField {
            id: newName

            objectName: "newSpaceName"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SpacesPage", "Space name")
            onAccepted: newPopup.accept()
        }

        AppTextField {
            id: newDescription

            objectName: "newSpaceDescription"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SpacesPage", "Short description (optional)")
        }

        SectionLabel {
            Layout.topMargin: 2
            text: qsTranslate("SpacesPage", "ICON")
        }

        IconPicker {
            id: newIcon

            objectName: "newSpaceIcon"
            Layout.fillWidth: true
        }

        SectionLabel {
            text: qsTranslate("SpacesPage", "CURRENCY")
        }

        AppComboBox {
            id: newCurrency

            objectName: "newSpaceCurrency"
            Layout.fillWidth: true
            model: root.currencyCodes
            accessibleName: qsTranslate("SpacesPage", "Currency")
            Component.onCompleted: newCurrency.currentIndex = root.defaultCurrencyIndex()
        }

        SectionLabel {
            text: qsTranslate("SpacesPage", "MEMBERS")
        }

        MemberPicker {
            id: newMembers

            objectName: "newSpaceMembers"
            Layout.fillWidth: true
            members: root.page.members
        }
    }

    AppPopup {
        id: editPopup

        objectName: "editSpacePopup"
        title: qsTranslate("SpacesPage", "Edit space")
        icon: "\u270F\uFE0F"
        acceptText: qsTranslate("SpacesPage", "Save changes")
        acceptEnabled: editName.text.trim() !== ""
        onOpened: editName.forceActiveFocus()
        onAccepted: {
            const id = root.page.editSpaceId;
            if (!root.page.stillActive(id))
                return;
            root.page.spaces.updateSpace(id, editName.text, editIcon.selected, editDescription.text,
                                         editMembers.selectedIds.slice());
            if (id === root.page.currentSpaceId)
                root.page.syncOpenSpace();
        }

        AppTextField {
            id: editName

            objectName: "editSpaceName"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SpacesPage", "Space name")
            onAccepted: editPopup.accept()
        }

        AppTextField {
            id: editDescription

            objectName: "editSpaceDescription"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SpacesPage", "Short description (optional)")
        }

        SectionLabel {
            Layout.topMargin: 2
            text: qsTranslate("SpacesPage", "ICON")
        }

        IconPicker {
            id: editIcon

            objectName: "editSpaceIcon"
            Layout.fillWidth: true
        }

        SectionLabel {
            text: qsTranslate("SpacesPage", "MEMBERS")
        }

        MemberPicker {
            id: editMembers

            objectName: "editSpaceMembers"
            Layout.fillWidth: true
            members: root.page.members
        }
    }

    AppPopup {
        id: membersPopup

        objectName: "spaceMembersPopup"
        title: qsTranslate("SpacesPage", "Space members")
        subtitle: qsTranslate("SpacesPage", "Search and add people to this space.")
        icon: "\u{1F465}"
        acceptText: qsTranslate("SpacesPage", "Save")
        onAccepted: {
            const id = root.page.membersSpaceId;
            if (!root.page.stillActive(id))
                return;
            root.page.spaces.setMembersOf(id, memberPicker.selectedIds.slice());
            if (id === root.page.currentSpaceId)
                root.page.syncOpenSpace();
        }

        MemberPicker {
            id: memberPicker

            objectName: "spaceMemberPicker"
            Layout.fillWidth: true
            members: root.page.members
        }
    }

    component SectionLabel: Text {
        Layout.fillWidth: true
        Layout.topMargin: 4
        textFormat: Text.PlainText
        color: Style.textMuted
        font.pixelSize: Style.fs(10)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }
}
