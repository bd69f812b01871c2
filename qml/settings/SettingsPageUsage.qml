import QtQuick
import Quillhaven

// The usage-statistics card: one switch, no heading.
Card {
    id: root

    readonly property var settings: AppManager.settings

    objectName: "usageCard"

    SettingRow {
        icon: "📊"
        iconBg: Style.chip
        title: qsTranslate("SettingsPage", "Share anonymous usage statistics")
        subtitle: root.settings.shareUsageStats
                  ? qsTranslate("SettingsPage", "Coarse counters only (app starts, pages opened) — no account, no content")
                  : qsTranslate("SettingsPage", "Off — nothing is sent")

        AppSwitch {
            objectName: "usageSwitch"
            checked: root.settings.shareUsageStats
            onToggled: value => root.settings.shareUsageStats = value
        }
    }
}
