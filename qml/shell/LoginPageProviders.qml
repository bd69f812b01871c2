import QtQuick
import QtQuick.Layouts
import Quillhaven

// The other ways in of the sign-in card: a provider in the browser, with a note while it waits, or a guest
// session on this device.
ColumnLayout {
    id: root

    property bool busy: false
    // The provider whose browser sign-in is under way, or "".
    property string waitingFor
    property bool appleAvailable: false

    signal providerChosen(string name)
    signal cancelRequested()
    signal guestChosen()

    Layout.fillWidth: true
    spacing: 10

    LoginPageProviderButton {
        objectName: "appleButton"
        visible: root.appleAvailable
        glyph: "apple"
        label: qsTr("Continue with Apple")
        onClicked: root.providerChosen("apple")
    }

    LoginPageProviderButton {
        objectName: "googleButton"
        glyph: "google"
        label: qsTr("Continue with Google")
        onClicked: root.providerChosen("google")
    }

    LoginPageProviderButton {
        objectName: "microsoftButton"
        glyph: "windows"
        label: qsTr("Continue with Microsoft")
        onClicked: root.providerChosen("microsoft")
    }

    RowLayout {
        objectName: "waitingRow"
        Layout.fillWidth: true
        visible: root.waitingFor !== "" && root.busy
        spacing: 8

        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.waitingFor === "apple"
                  ? qsTr("Finish signing in with Apple\u2026")
                  : qsTr("Finish signing in with %1 in your browser, then come back here.")
                        .arg(root.waitingFor === "google" ? "Google" : "Microsoft")
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        AppButton {
            primary: false
            implicitHeight: 30
            text: qsTr("Cancel")
            onClicked: root.cancelRequested()
        }
    }

    LoginPageDivider {}

    LoginPageProviderButton {
        objectName: "guestButton"
        quiet: true
        glyph: "guest"
        label: qsTr("Continue as guest")
        onClicked: root.guestChosen()
    }
}
