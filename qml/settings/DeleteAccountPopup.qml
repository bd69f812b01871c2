import QtQuick
import QtQuick.Layouts
import Quillhaven

// Deleting the signed-in account after a typed word and a second question, keeping or erasing this device's data.
// The window holds it, so a rebuild of the pages leaves it open. The sign-in ends before the server's answer
// arrives, and this popup closes with it, so the erase is the window's to carry out: `eraseChosen` tells it the
// choice when the deletion starts, and again (false) when the person closes the popup before the answer.
AppPopup {
    id: root

    readonly property string word: qsTr("DELETE")
    property bool keepData: true
    property bool working: false
    property string error
    readonly property alias confirmField: confirmField
    readonly property bool wordTyped: confirmField.text.trim() === root.word

    signal eraseChosen(bool erase)

    function startDeletion(): void {
        root.error = "";
        root.working = true;
        root.eraseChosen(!root.keepData);
        AppManager.profile.deleteAccount();
    }

    objectName: "deleteAccountPopup"
    title: qsTr("Delete account")
    subtitle: AppManager.profile.email
    icon: "🗑️"
    destructive: true
    acceptText: root.working ? qsTr("Deleting…") : qsTr("Delete account…")
    acceptEnabled: !root.working && root.wordTyped
    closeOnAccept: false
    onAboutToShow: {
        confirmField.text = "";
        root.keepData = true;
        root.working = false;
        root.error = "";
    }
    onOpened: confirmField.forceActiveFocus()
    onAccepted: Dialogs.confirm(qsTr("Delete your account permanently?"),
                                qsTr("Your account, its devices, group memberships and the encrypted data of groups nobody else belongs to are deleted from the server. This cannot be undone."),
                                qsTr("Delete forever"), () => root.startDeletion())
    // Closed before the answer (the session still open): the outcome is hidden and the data stays. Decided as the
    // closing starts: the answer may come during the closing animation.
    onAboutToHide: {
        if (root.working && AppManager.profile.signedIn) {
            root.working = false;
            root.eraseChosen(false);
        }
    }

    Connections {
        target: AppManager.profile

        function onSignedInChanged(): void {
            if (!AppManager.profile.signedIn)
                root.close();
        }

        function onAccountDeleted(): void {
            if (!root.isOpen)
                return;
            root.working = false;
            root.close();
        }

        function onAccountDeleteFailed(message: string): void {
            if (!root.isOpen)
                return;
            root.working = false;
            root.error = message;
        }
    }

    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: qsTr("This permanently deletes your Quillhaven account and its data on the server. Items you shared stay with the people who still belong to them.")
        wrapMode: Text.Wrap
        color: Style.textPrimary
        font.pixelSize: Style.fs(13)
    }

    SettingRow {
        objectName: "keepDataRow"
        title: qsTr("Keep my data on this device")
        subtitle: root.keepData ? qsTr("It stays here and can be used as a guest")
                                : qsTr("It is erased too and the app restarts")

        AppSwitch {
            objectName: "keepDataSwitch"
            checked: root.keepData
            onToggled: value => root.keepData = value
        }
    }

    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: qsTr("Type %1 to confirm").arg(root.word)
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }

    AppTextField {
        id: confirmField

        objectName: "deleteConfirmField"
        Layout.fillWidth: true
        enabled: !root.working
        placeholderText: root.word
        onAccepted: root.accept()
    }

    Text {
        objectName: "deleteError"
        Layout.fillWidth: true
        visible: root.error !== ""
        textFormat: Text.PlainText
        text: root.error
        wrapMode: Text.Wrap
        color: Style.negative
        font.pixelSize: Style.fs(12)
    }
}
