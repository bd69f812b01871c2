pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The Account card: who uses the program and the button that ends the sign-in, the sync rows and waiting
// invitations of an account, then the default split and the display currency.
Card {
    id: root

    required property var page
    readonly property var settings: AppManager.settings
    readonly property var splitWords: ["Equal", "Percent", "Shares", "Price"]
    // Asked once: the list of codes never changes.
    readonly property var currencyCodes: AppManager.settings.currencyCodes()

    objectName: "accountCard"

    SettingsPageHeading {
        text: qsTranslate("SettingsPage", "Account")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Avatar {
            objectName: "accountAvatar"
            size: 40
            tint: Style.primary
            initials: AppManager.members.initialsFromName(root.page.accountName)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            Text {
                objectName: "accountName"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.page.accountName
                elide: Text.ElideRight
                color: Style.textPrimary
                font.pixelSize: Style.fs(15)
                font.weight: Font.DemiBold
            }

            Text {
                objectName: "accountStatus"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.page.accountStatus
                elide: Text.ElideRight
                color: root.page.guestSession ? Style.textSecondary : Style.positive
                font.pixelSize: Style.fs(12)
            }
        }

        Pill {
            objectName: "accountPill"
            text: root.page.providerLabel !== "" ? root.page.providerLabel : qsTranslate("SettingsPage", "Guest")
            bg: root.page.guestSession ? Style.chip : Style.primarySoft
            fg: root.page.guestSession ? Style.textSecondary : Style.primaryText
        }
    }

    SettingsPageRule {
        visible: root.page.accountEmail !== ""
    }

    RowLayout {
        objectName: "accountEmailRow"
        Layout.fillWidth: true
        visible: root.page.accountEmail !== ""
        spacing: 12

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTranslate("SettingsPage", "Email")
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }

        Text {
            objectName: "accountEmail"
            Layout.maximumWidth: root.width * 0.6
            textFormat: Text.PlainText
            text: root.page.accountEmail
            elide: Text.ElideRight
            color: Style.textPrimary
            font.pixelSize: Style.fs(13)
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: root.page.guestSession ? "👤" : "🔁"
        title: root.page.guestSession ? qsTranslate("SettingsPage", "Log in") : qsTranslate("SettingsPage", "Switch account")
        subtitle: root.page.guestSession
                  ? qsTranslate("SettingsPage", "Sign in to sync between your devices and share spaces, trips, lists, budgets and notes.")
                  : qsTranslate("SettingsPage", "Your data stays on this device when you sign out; it syncs again when you sign back in.")

        AppButton {
            objectName: "settingsSignOut"
            primary: false
            text: root.page.guestSession ? qsTranslate("SettingsPage", "Log in") : qsTranslate("SettingsPage", "Sign out")
            onClicked: root.page.signOutRequested()
        }
    }

    SettingsPageSync {
        Layout.fillWidth: true
        page: root.page
    }

    SettingsPageRule {}

    SettingRow {
        icon: "➗"
        title: qsTranslate("SettingsPage", "Default split")
        subtitle: qsTranslate("SettingsPage", "How new expenses are split")

        AppComboBox {
            objectName: "splitCombo"
            width: Style.isMobile ? 130 : 160
            texts: [qsTranslate("SettingsPage", "Equal"), qsTranslate("SettingsPage", "By %"),
                qsTranslate("SettingsPage", "By shares"), qsTranslate("SettingsPage", "By price")]
            currentIndex: Math.max(0, root.splitWords.indexOf(root.settings.defaultSplit))
            onActivated: index => root.settings.defaultSplit = root.splitWords[index]
        }
    }

    SettingRow {
        icon: "💱"
        title: qsTranslate("SettingsPage", "Currency")
        subtitle: qsTranslate("SettingsPage", "Changes the symbol shown on amounts. Existing amounts are not converted.")

        AppComboBox {
            objectName: "currencyCombo"
            width: Style.isMobile ? 130 : 160
            model: root.currencyCodes
            displayText: root.settings.currencyLabel
            currentIndex: Math.max(0, root.currencyCodes.indexOf(root.settings.currency))
            onActivated: index => root.settings.currency = root.currencyCodes[index]
        }
    }
}
