import QtQuick
import Quillhaven

// The Data card: export a backup, open the archive, restore a backup file and reset, each reporting through the
// page's status note.
Card {
    id: root

    required property var page
    readonly property bool samples: AppManager.sampleDataEnabled

    objectName: "dataCard"

    SettingsPageHeading {
        text: qsTranslate("SettingsPage", "Data")
    }

    SettingRow {
        icon: "💾"
        title: qsTranslate("SettingsPage", "Backup")
        subtitle: qsTranslate("SettingsPage", "Export spaces, budgets and trips as JSON")

        AppButton {
            objectName: "exportButton"
            primary: false
            text: qsTranslate("SettingsPage", "Export")
            onClicked: {
                const path = AppManager.exportBackup();
                root.page.showNote(path !== "", path !== ""
                                   ? qsTranslate("SettingsPage", "Backup saved to %1").arg(path)
                                   : qsTranslate("SettingsPage", "Couldn’t write the backup file."));
            }
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: "📦"
        title: qsTranslate("SettingsPage", "Archive")
        subtitle: qsTranslate("SettingsPage", "Restore archived spaces, trips, budgets, lists and notes, or delete them for good")

        AppButton {
            objectName: "archiveButton"
            primary: false
            text: qsTranslate("SettingsPage", "Open")
            onClicked: root.page.archiveRequested()
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: "📥"
        title: qsTranslate("SettingsPage", "Restore")
        subtitle: qsTranslate("SettingsPage", "Replace your data with a backup file made by Export")

        AppButton {
            objectName: "importButton"
            primary: false
            text: qsTranslate("SettingsPage", "Import")
            onClicked: root.page.pickRestore()
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: "🗑️"
        iconBg: Style.negativeSoft
        title: root.samples ? qsTranslate("SettingsPage", "Reset") : qsTranslate("SettingsPage", "Reset all data")
        subtitle: root.samples ? qsTranslate("SettingsPage", "Restore the bundled sample spaces and lists")
                               : qsTranslate("SettingsPage", "Delete every space, budget, trip, list and note on this device")

        AppButton {
            objectName: "resetButton"
            accent: Style.negative
            text: root.samples ? qsTranslate("SettingsPage", "Reset") : qsTranslate("SettingsPage", "Reset all data")
            onClicked: root.page.openReset()
        }
    }

    SettingsPageNote {
        objectName: "dataNote"
        page: root.page
    }
}
