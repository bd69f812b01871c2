import QtQuick
import Quillhaven

// The Help card: a support bundle in a folder the person sends by hand, and the page's status note.
Card {
    id: root

    required property var page

    objectName: "helpCard"

    SettingsPageHeading {
        text: qsTranslate("SettingsPage", "Help")
    }

    SettingRow {
        icon: "🛟"
        title: qsTranslate("SettingsPage", "Create support bundle")
        subtitle: qsTranslate("SettingsPage", "Logs (secrets removed), crash reports, versions and settings in a folder you can send to support")

        AppButton {
            objectName: "bundleButton"
            primary: false
            text: qsTranslate("SettingsPage", "Create")
            onClicked: {
                const path = AppManager.diagnostics.createSupportBundle();
                root.page.showNote(path !== "", path !== ""
                                   ? qsTranslate("SettingsPage", "Support bundle saved to %1").arg(path)
                                   : qsTranslate("SettingsPage", "Couldn’t create the support bundle."));
            }
        }
    }

    SettingsPageNote {
        objectName: "helpNote"
        page: root.page
    }
}
