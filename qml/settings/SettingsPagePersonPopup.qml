pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// Adding a person or renaming and recolouring one. The page keeps the member id and the colour; the preview
// shows the initials the member list will store.
AppPopup {
    id: root

    required property var page
    readonly property alias nameField: nameField
    readonly property bool adding: root.page.personId < 0
    readonly property bool nameValid: nameField.text.trim() !== ""
    readonly property var palette: AppManager.members.palette()

    objectName: "personPopup"
    icon: "👤"
    title: root.adding ? qsTranslate("SettingsPage", "Add person") : qsTranslate("SettingsPage", "Edit person")
    subtitle: root.adding ? qsTranslate("SettingsPage", "They can then be added to spaces, budgets, trips and lists.")
                          : qsTranslate("SettingsPage", "Changes show everywhere this person appears.")
    acceptText: root.adding ? qsTranslate("SettingsPage", "Add person") : qsTranslate("SettingsPage", "Save")
    acceptEnabled: root.nameValid
    onOpened: nameField.forceActiveFocus()
    onAccepted: {
        const members = AppManager.members;
        if (root.adding)
            members.addMember(nameField.text, root.page.personTint);
        else
            members.updateMember(root.page.personId, nameField.text, root.page.personTint);
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Avatar {
            objectName: "personPreview"
            size: 40
            tint: root.page.personTint !== "" ? root.page.personTint : Style.primary
            initials: AppManager.members.initialsFromName(nameField.text)
        }

        AppTextField {
            id: nameField

            objectName: "personName"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsPage", "Name")
            onAccepted: root.accept()
        }
    }

    Text {
        textFormat: Text.PlainText
        text: qsTranslate("SettingsPage", "COLOUR")
        color: Style.textMuted
        font.pixelSize: Style.fs(10)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: root.palette

            SettingsPageSwatch {
                required property string modelData

                objectName: "personColor_" + modelData
                colorText: modelData
                selected: root.page.personTint !== "" && Qt.colorEqual(modelData, root.page.personTint)
                onChosen: colorText => root.page.personTint = colorText
            }
        }
    }
}
