import QtQuick
import Quillhaven

// The Notifications card: which reminders the bell lists.
Card {
    id: root

    readonly property var settings: AppManager.settings
    readonly property var billDays: [0, 1, 3, 7]

    objectName: "notificationsCard"

    SettingsPageHeading {
        text: qsTranslate("SettingsPage", "Notifications")
    }

    SettingRow {
        icon: "🔔"
        title: qsTranslate("SettingsPage", "Due soon")
        subtitle: qsTranslate("SettingsPage", "Remind me about overdue tasks and bills")

        AppSwitch {
            objectName: "dueSoonSwitch"
            checked: root.settings.notifyDueSoon
            onToggled: value => root.settings.notifyDueSoon = value
        }
    }

    SettingRow {
        icon: "🧾"
        title: qsTranslate("SettingsPage", "Bill reminders")
        subtitle: qsTranslate("SettingsPage", "Warn me before a bill is due or a recurring expense renews")

        AppComboBox {
            id: billReminderCombo

            objectName: "billReminderCombo"
            width: Style.isMobile ? 130 : 160
            model: [qsTranslate("SettingsPage", "Off"), qsTranslate("SettingsPage", "1 day before"),
                qsTranslate("SettingsPage", "3 days before"), qsTranslate("SettingsPage", "7 days before")]
            // Reads the model: a language switch rewords it, and a new model puts the box on its first choice.
            currentIndex: (billReminderCombo.model,
                           Math.max(0, root.billDays.indexOf(root.settings.billReminderDays)))
            onActivated: index => root.settings.billReminderDays = root.billDays[index]
        }
    }

    SettingRow {
        icon: "💶"
        title: qsTranslate("SettingsPage", "Expense alerts")
        subtitle: qsTranslate("SettingsPage", "Notify me when someone logs a shared expense")

        AppSwitch {
            objectName: "expenseAlertsSwitch"
            checked: root.settings.notifyExpenses
            onToggled: value => root.settings.notifyExpenses = value
        }
    }

    SettingRow {
        icon: "✈️"
        title: qsTranslate("SettingsPage", "Trip updates")
        subtitle: qsTranslate("SettingsPage", "Notify me when the itinerary changes")

        AppSwitch {
            objectName: "tripUpdatesSwitch"
            checked: root.settings.notifyTrips
            onToggled: value => root.settings.notifyTrips = value
        }
    }
}
