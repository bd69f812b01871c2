import QtQuick
import Quillhaven

// The Legal card: the privacy policy and the terms of use, everything this device holds as one file, and, for an
// account, deleting it.
Card {
    id: root

    required property var page

    objectName: "legalCard"

    SettingsPageHeading {
        text: qsTranslate("SettingsPage", "Legal")
    }

    SettingRow {
        icon: "🔒"
        title: qsTranslate("SettingsPage", "Privacy policy")
        subtitle: qsTranslate("SettingsPage", "What Quillhaven stores and shares")

        AppButton {
            objectName: "privacyReadButton"
            primary: false
            text: qsTranslate("SettingsPage", "Read")
            accessibleName: qsTranslate("SettingsPage", "Read the privacy policy")
            onClicked: root.page.openLegal("privacy")
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: "📄"
        title: qsTranslate("SettingsPage", "Terms of use")
        subtitle: qsTranslate("SettingsPage", "The rules for using the app")

        AppButton {
            objectName: "termsReadButton"
            primary: false
            text: qsTranslate("SettingsPage", "Read")
            accessibleName: qsTranslate("SettingsPage", "Read the terms of use")
            onClicked: root.page.openLegal("terms")
        }
    }

    SettingsPageRule {}

    SettingRow {
        objectName: "downloadRow"
        icon: "📦"
        title: qsTranslate("SettingsPage", "Download my data")
        subtitle: root.page.showSync
                  ? qsTranslate("SettingsPage", "Everything on this device plus your account profile, as JSON")
                  : qsTranslate("SettingsPage", "Everything on this device as JSON")

        AppButton {
            objectName: "downloadButton"
            primary: false
            enabled: !root.page.fileWorkBusy
            text: root.page.busyTask === "download" ? qsTranslate("SettingsPage", "Saving…")
                                                    : qsTranslate("SettingsPage", "Download")
            onClicked: root.page.runBusy("download", () => {
                const path = AppManager.exportMyData();
                return {
                    ok: path !== "",
                    message: path !== "" ? qsTranslate("SettingsPage", "Your data was saved to %1").arg(path)
                                         : qsTranslate("SettingsPage", "Couldn’t write the file.")
                };
            })
        }
    }

    SettingsPageRule {
        visible: root.page.showSync
    }

    SettingRow {
        objectName: "deleteAccountRow"
        visible: root.page.showSync
        icon: "🗑️"
        iconBg: Style.negativeSoft
        title: qsTranslate("SettingsPage", "Delete account")
        subtitle: qsTranslate("SettingsPage", "Permanently removes your account and its server data")

        AppButton {
            objectName: "deleteAccountButton"
            accent: Style.negative
            text: qsTranslate("SettingsPage", "Delete")
            onClicked: root.page.openDeleteAccount()
        }
    }
}
