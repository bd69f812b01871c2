import QtQuick
import QtQuick.Layouts
import Quillhaven

// Asks before every data table of this device is emptied; the program then restarts and seeds them again. A
// failed reset changes nothing and says so in the page's note.
AppPopup {
    id: root

    required property var page
    readonly property bool samples: AppManager.sampleDataEnabled

    objectName: "resetPopup"
    icon: "🗑️"
    destructive: true
    title: root.samples ? qsTranslate("SettingsPage", "Reset to sample data?") : qsTranslate("SettingsPage", "Reset all data?")
    subtitle: qsTranslate("SettingsPage", "This can’t be undone.")
    acceptText: AppManager.canRestart() ? qsTranslate("SettingsPage", "Reset and restart") : qsTranslate("SettingsPage", "Reset")
    onAccepted: {
        if (!AppManager.resetToSampleData())
            root.page.showNote(false, qsTranslate("SettingsPage", "Reset failed — your data was not changed."));
    }

    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: root.samples
              ? qsTranslate("SettingsPage", "All spaces, budgets, trips, to do lists, notes and members on this device will be deleted and replaced with the bundled samples. Your preferences and app lock are kept.")
              : qsTranslate("SettingsPage", "All spaces, budgets, trips, to do lists, notes and members on this device will be deleted. Your preferences and app lock are kept.")
        wrapMode: Text.Wrap
        color: Style.textPrimary
        font.pixelSize: Style.fs(13)
    }

    Text {
        objectName: "resetSignedInNote"
        Layout.fillWidth: true
        visible: root.page.showSync
        textFormat: Text.PlainText
        text: qsTranslate("SettingsPage", "You stay signed in: items in your account come back with the next sync; changes not yet uploaded are lost.")
        wrapMode: Text.Wrap
        color: Style.textPrimary
        font.pixelSize: Style.fs(13)
    }

    // Signed out, the reset changes this device alone too: an account that used it keeps its items.
    Text {
        objectName: "resetSignedOutNote"
        Layout.fillWidth: true
        visible: !root.page.showSync
        textFormat: Text.PlainText
        text: qsTranslate("SettingsPage", "If you used an account on this device, its items stay in the account and come back when you sign in again; changes not yet uploaded are lost.")
        wrapMode: Text.Wrap
        color: Style.textPrimary
        font.pixelSize: Style.fs(13)
    }

    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: qsTranslate("SettingsPage", "Tip: export a backup first. Quillhaven restarts to finish the reset.")
        wrapMode: Text.Wrap
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }
}
