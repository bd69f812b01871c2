import QtQuick
import Quillhaven

// The Privacy card: the app lock and its PIN, biometric unlock, locking now, and how invitations are joined.
Card {
    id: root

    required property var page
    readonly property var settings: AppManager.settings
    readonly property var biometrics: AppManager.biometrics
    readonly property var policies: ["review", "auto"]

    objectName: "privacyCard"

    SettingsPageHeading {
        text: qsTranslate("SettingsPage", "Privacy")
    }

    SettingRow {
        icon: "🔒"
        title: qsTranslate("SettingsPage", "Lock screen")
        subtitle: root.page.lockEnabled ? qsTranslate("SettingsPage", "PIN required when you return to the app")
                                        : qsTranslate("SettingsPage", "Off — the app stays open on this device")

        AppSwitch {
            objectName: "lockSwitch"
            checked: root.page.lockEnabled
            onToggled: value => root.page.requestLock(value)
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: "👆"
        iconBg: Style.chip
        title: root.page.biometricName
        subtitle: {
            if (!root.page.lockEnabled)
                return qsTranslate("SettingsPage", "Turn on the lock screen first");
            if (!root.biometrics.available)
                return qsTranslate("SettingsPage", "Not available on this device");
            if (root.page.biometricError !== "")
                return root.page.biometricError;
            if (root.settings.useBiometric)
                return qsTranslate("SettingsPage", "Opens at startup; afterwards use the button or PIN");
            return qsTranslate("SettingsPage", "Use %1 instead of typing the PIN").arg(root.page.biometricName);
        }

        AppSwitch {
            objectName: "biometricSwitch"
            checked: root.settings.useBiometric
            // A stored "on" can always be switched off.
            enabled: (root.page.lockEnabled && root.biometrics.available) || root.settings.useBiometric
            onToggled: value => root.page.requestBiometricToggle(value)
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: "🔐"
        iconBg: Style.chip
        title: qsTranslate("SettingsPage", "Lock now")
        subtitle: qsTranslate("SettingsPage", "Hide your spaces until the PIN is entered")

        AppButton {
            objectName: "lockNowButton"
            primary: false
            enabled: root.page.lockEnabled
            text: qsTranslate("SettingsPage", "Lock")
            onClicked: root.page.lockNowRequested()
        }
    }

    SettingsPageRule {
        visible: !root.page.guestSession
    }

    SettingRow {
        objectName: "joinPolicyRow"
        visible: !root.page.guestSession
        icon: "👥"
        title: qsTranslate("SettingsPage", "Joining groups")
        subtitle: root.settings.joinPolicy === "auto" ? qsTranslate("SettingsPage", "Invitations join you straight away")
                                                      : qsTranslate("SettingsPage", "Ask me first; requests appear when I sign in")

        AppComboBox {
            objectName: "joinPolicyCombo"
            width: Style.isMobile ? 165 : 190
            texts: [qsTranslate("SettingsPage", "Ask me first"), qsTranslate("SettingsPage", "Accept automatically")]
            currentIndex: Math.max(0, root.policies.indexOf(root.settings.joinPolicy))
            onActivated: index => {
                const policy = root.policies[index];
                if (AppManager.profile.signedIn)
                    AppManager.profile.setJoinPolicy(policy);
                else
                    root.settings.joinPolicy = policy;
            }
        }
    }
}
