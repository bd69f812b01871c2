pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The way out of a forgotten PIN: an account proves its owner (password or a provider sign-in) and then chooses
// a new PIN typed twice; a guest can only erase everything after a confirmation. The old PIN is never read.
AppPopup {
    id: root

    readonly property bool account: AppManager.profile.signedIn
    property string stage: "auth"
    property string error: ""
    property bool checking: false
    property string firstPin: ""
    property string entry: ""
    property bool mismatch: false
    // The reset behind the guest's confirmation; true when it went through.
    property var eraseEverything: function() { return AppManager.eraseEverythingAndUnlock(); }

    signal pinChanged()

    function resetEntry(): void {
        root.firstPin = "";
        root.entry = "";
        root.mismatch = false;
    }

    function addDigit(value: string): void {
        if (root.entry.length >= 4)
            return;
        root.entry += value;
        if (root.entry.length < 4)
            return;
        if (root.firstPin === "") {
            root.firstPin = root.entry;
            root.entry = "";
            return;
        }
        if (root.entry === root.firstPin) {
            AppManager.settings.setPin(root.entry);
            root.close();
            root.pinChanged();
            return;
        }
        root.mismatch = true;
        mismatchTimer.restart();
    }

    function eraseDigit(): void {
        if (root.entry.length > 0)
            root.entry = root.entry.slice(0, -1);
    }

    function confirmReset(): void {
        const popup = root;
        Dialogs.confirm(qsTr("Erase everything and reset?"),
                        qsTr("Quillhaven can't recover a forgotten PIN for a guest. Resetting erases ALL spaces, "
                             + "budgets, trips, lists, notes and people on this device, removes the PIN and the "
                             + "app lock, and cannot be undone. Export a backup first if you can unlock the app "
                             + "another way."),
                        qsTr("Erase and reset"),
                        function() {
                            if (!popup.eraseEverything())
                                popup.error = qsTr("The reset failed — nothing was changed.");
                        });
    }

    function reauthenticate(provider: string): void {
        root.error = "";
        root.checking = true;
        AppManager.profile.reauthenticateWithProvider(provider);
    }

    objectName: "forgotPinPopup"
    stackZ: 1500
    icon: "\u{1F511}"
    title: root.stage === "newpin" ? qsTr("Choose a new PIN") : qsTr("Forgot your PIN?")
    subtitle: {
        if (root.stage === "newpin")
            return root.firstPin === "" ? qsTr("Enter a new 4-digit PIN") : qsTr("Enter the same PIN again to confirm");
        return root.account ? qsTr("Confirm it is you to set a new PIN")
                            : qsTr("There is no way to recover a PIN on this device");
    }
    showFooter: root.stage === "auth"
    acceptText: root.account ? (root.checking ? qsTr("Checking…") : qsTr("Continue")) : qsTr("Reset the app…")
    acceptEnabled: root.account ? !root.checking && password.text.length > 0 : true
    destructive: !root.account
    closeOnAccept: false
    closeOnOutsideClick: false

    // Reset before the opening animation, so an answer that comes during it is not wiped.
    onAboutToShow: {
        root.stage = "auth";
        root.error = "";
        root.checking = false;
        password.text = "";
        root.resetEntry();
    }
    onClosed: {
        password.text = "";
        root.resetEntry();
        AppManager.profile.cancelSignIn();
    }
    onAccepted: {
        root.error = "";
        if (!root.account) {
            root.confirmReset();
            return;
        }
        root.checking = true;
        AppManager.profile.verifyPassword(password.text);
    }

    Timer {
        id: mismatchTimer

        objectName: "mismatchTimer"
        interval: 650
        onTriggered: root.resetEntry()
    }

    Connections {
        target: AppManager.profile

        function onReauthSucceeded(): void {
            if (!root.isOpen)
                return;
            root.checking = false;
            password.text = "";
            root.error = "";
            root.stage = "newpin";
        }

        function onReauthFailed(message: string): void {
            if (!root.isOpen)
                return;
            root.checking = false;
            root.error = message;
        }
    }

    Text {
        objectName: "forgotGuestText"
        Layout.fillWidth: true
        visible: root.stage === "auth" && !root.account
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("You are using Quillhaven as a guest, so nothing can prove the data is yours. The only way back "
                   + "in is to reset the app. This ERASES all data stored on this device and turns the app lock off.")
        color: Style.textPrimary
        font.pixelSize: Style.fs(13)
    }

    Text {
        Layout.fillWidth: true
        visible: root.stage === "auth" && !root.account
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("Signed-in accounts can recover their data by signing in again.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }

    Text {
        objectName: "forgotAccountPrompt"
        Layout.fillWidth: true
        visible: root.stage === "auth" && root.account
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("Enter the password of %1 to choose a new PIN.").arg(AppManager.profile.email)
        color: Style.textPrimary
        font.pixelSize: Style.fs(13)
    }

    AppTextField {
        id: password

        objectName: "forgotPassword"
        Layout.fillWidth: true
        visible: root.stage === "auth" && root.account
        enabled: !root.checking
        echoMode: TextInput.Password
        placeholderText: qsTr("Account password")
        onAccepted: root.accept()
    }

    Text {
        objectName: "forgotProviderHint"
        Layout.fillWidth: true
        visible: root.stage === "auth" && root.account && AppManager.profile.oauthProviders.length > 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("Signed up with Google, Microsoft or Apple? Verify with that instead:")
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }

    Flow {
        Layout.fillWidth: true
        visible: root.stage === "auth" && root.account
        spacing: 8

        Repeater {
            model: AppManager.profile.oauthProviders

            AppButton {
                id: providerButton

                required property var modelData

                objectName: "forgotProvider_" + providerButton.modelData.name
                primary: false
                enabled: !root.checking
                text: qsTr("Continue with %1").arg(providerButton.modelData.displayName)
                onClicked: root.reauthenticate(providerButton.modelData.name)
            }
        }
    }

    PinDots {
        Layout.alignment: Qt.AlignHCenter
        visible: root.stage === "newpin"
        count: 4
        filled: root.entry.length
        error: root.mismatch
    }

    PinPad {
        Layout.alignment: Qt.AlignHCenter
        visible: root.stage === "newpin"
        onDigit: value => root.addDigit(value)
        onBackspace: root.eraseDigit()
    }

    Text {
        objectName: "forgotError"
        Layout.fillWidth: true
        visible: root.error !== "" || root.mismatch
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.mismatch ? qsTr("PINs didn't match — start again") : root.error
        color: Style.negative
        font.pixelSize: Style.fs(12)
    }
}
