import QtQuick
import QtQuick.Layouts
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
            enabled: !root.page.fileWorkBusy
            text: root.page.busyTask === "backup" ? qsTranslate("SettingsPage", "Exporting…")
                                                  : qsTranslate("SettingsPage", "Export")
            onClicked: root.page.runBusy("backup", () => {
                const path = AppManager.exportBackup();
                return {
                    ok: path !== "",
                    message: path !== "" ? qsTranslate("SettingsPage", "Backup saved to %1").arg(path)
                                         : qsTranslate("SettingsPage", "Couldn’t write the backup file.")
                };
            })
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
            enabled: !root.page.fileWorkBusy
            text: root.page.importBusy === "reading" ? qsTranslate("SettingsPage", "Reading…")
                : root.page.importBusy === "restoring" ? qsTranslate("SettingsPage", "Restoring…")
                : qsTranslate("SettingsPage", "Import")
            onClicked: root.page.pickRestore()
        }
    }

    // How far a restore got; each step shows here before its work starts.
    Column {
        objectName: "restoreProgress"
        Layout.fillWidth: true
        visible: root.page.importBusy === "restoring"
        spacing: Style.s1

        Text {
            objectName: "restoreStepText"
            width: parent.width
            textFormat: Text.PlainText
            text: [qsTranslate("SettingsPage", "Checking the backup…"),
                   qsTranslate("SettingsPage", "Saving a copy of your data…"),
                   qsTranslate("SettingsPage", "Replacing your data…")][root.page.importPopup ? root.page.importPopup.restoreStep : 0]
            wrapMode: Text.Wrap
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        Rectangle {
            width: parent.width
            height: 6
            radius: 3
            color: Style.border

            Rectangle {
                objectName: "restoreBar"
                width: root.page.importPopup ? parent.width * (root.page.importPopup.restoreStep + 1)
                                               / (root.page.importPopup.restoreSteps + 1) : 0
                height: parent.height
                radius: 3
                color: Style.primary
            }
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
