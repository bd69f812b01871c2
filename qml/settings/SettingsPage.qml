import QtQuick
import QtQuick.Layouts

// Placeholder of the settings page: the shell's interface, with the account's sign-out (a guest's sign-in) and
// the archive entry so both stay reachable.
PagePlaceholder {
    id: root

    property string accountProvider
    property string accountName
    property string accountEmail
    property string accountStatus
    property bool lockEnabled: false

    signal signOutRequested()
    signal lockChanged(bool enabled, string pin)
    signal lockNowRequested()
    signal archiveRequested()

    title: qsTr("Settings")

    Text {
        Layout.alignment: Qt.AlignHCenter
        textFormat: Text.PlainText
        text: root.accountProvider === "guest" ? qsTr("Guest on this device")
                                               : qsTr("%1 · %2").arg(root.accountName).arg(root.accountStatus)
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }

    AppButton {
        objectName: "settingsSignOut"
        Layout.alignment: Qt.AlignHCenter
        text: root.accountProvider === "guest" ? qsTr("Sign in") : qsTr("Sign out")
        onClicked: root.signOutRequested()
    }

    AppButton {
        objectName: "settingsArchive"
        Layout.alignment: Qt.AlignHCenter
        primary: false
        text: qsTr("Archive")
        onClicked: root.archiveRequested()
    }
}
