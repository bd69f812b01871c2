pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// The Appearance card: dark mode (or following the system), the accent colour, the text size and the language.
Card {
    id: root

    readonly property var settings: AppManager.settings
    readonly property var accents: [
        { color: "#4F46E5", name: qsTranslate("SettingsPage", "Indigo") },
        { color: "#06B6D4", name: qsTranslate("SettingsPage", "Cyan") },
        { color: "#10B981", name: qsTranslate("SettingsPage", "Green") },
        { color: "#F59E0B", name: qsTranslate("SettingsPage", "Amber") },
        { color: "#EC4899", name: qsTranslate("SettingsPage", "Pink") }
    ]
    readonly property var textSizes: ["small", "default", "large", "larger"]
    readonly property var languages: AppManager.availableLanguages()

    objectName: "appearanceCard"

    SettingsPageHeading {
        text: qsTranslate("SettingsPage", "Appearance")
    }

    SettingRow {
        icon: Style.darkMode ? "🌙" : "☀️"
        title: qsTranslate("SettingsPage", "Dark mode")
        subtitle: root.settings.theme === "system" ? qsTranslate("SettingsPage", "Following the system theme")
                                                   : qsTranslate("SettingsPage", "Set manually · tap to follow the system")
        subtitleClickable: root.settings.theme !== "system"
        onSubtitleClicked: root.settings.theme = "system"

        AppSwitch {
            objectName: "darkModeSwitch"
            checked: Style.darkMode
            onToggled: value => root.settings.theme = value ? "dark" : "light"
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: "🎨"
        title: qsTranslate("SettingsPage", "Accent")
        subtitle: qsTranslate("SettingsPage", "Used for buttons, selection and links")

        // Placed by hand: a Row built in the background could stay unpositioned, every swatch on the first.
        Item {
            implicitWidth: root.accents.length * 36 - 8
            implicitHeight: 28

            Repeater {
                model: root.accents

                SettingsPageSwatch {
                    required property var modelData
                    required property int index

                    x: index * 36
                    objectName: "accent_" + modelData.color
                    colorText: modelData.color
                    accessibleName: modelData.name
                    selected: Qt.colorEqual(modelData.color, Style.primary)
                    onChosen: colorText => root.settings.accent = colorText
                }
            }
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: "🔠"
        title: qsTranslate("SettingsPage", "Text size")
        subtitle: qsTranslate("SettingsPage", "Makes text across the app smaller or larger")

        AppComboBox {
            id: textSizeCombo

            objectName: "textSizeCombo"
            width: Style.isMobile ? 130 : 160
            model: [qsTranslate("SettingsPage", "Small"), qsTranslate("SettingsPage", "Default"),
                qsTranslate("SettingsPage", "Large"), qsTranslate("SettingsPage", "Larger")]
            // Reads the model: a language switch rewords it, and a new model puts the box on its first choice.
            currentIndex: (textSizeCombo.model, Math.max(0, root.textSizes.indexOf(root.settings.textSize)))
            onActivated: index => root.settings.textSize = root.textSizes[index]
        }
    }

    SettingsPageRule {}

    SettingRow {
        icon: "🌐"
        title: qsTranslate("SettingsPage", "Language")
        subtitle: qsTranslate("SettingsPage", "Changes immediately, no restart needed")

        AppComboBox {
            id: languageCombo

            objectName: "languageCombo"
            width: Style.isMobile ? 150 : 190
            // The languages name themselves, untranslated.
            model: [qsTranslate("SettingsPage", "System default"), "English", "Italiano", "Español", "Deutsch",
                "Français", "Português (Brasil)", "हिन्दी"]
            // Reads the model: the switch rewords "System default", and a new model puts the box on its first choice.
            currentIndex: (languageCombo.model, Math.max(0, root.languages.indexOf(root.settings.language)))
            onActivated: index => root.settings.language = root.languages[index]
        }
    }
}
