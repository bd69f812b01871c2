import QtQuick
import QtQuick.Layouts
import Quillhaven

// Told once after a crash of the last run, with a support bundle offered; nothing is sent anywhere. Any way of
// leaving counts as seen.
AppPopup {
    id: root

    property string bundlePath
    property bool failed: false

    objectName: "crashPopup"
    icon: "⚠️"
    title: qsTr("Quillhaven closed unexpectedly")
    subtitle: qsTr("Sorry about that.")
    acceptText: root.bundlePath === "" ? qsTr("Create support bundle") : qsTr("Done")
    cancelText: qsTr("Not now")
    showCancel: root.bundlePath === ""
    closeOnAccept: false
    onAboutToShow: {
        root.bundlePath = "";
        root.failed = false;
    }
    onAccepted: {
        if (root.bundlePath !== "") {
            root.close();
            return;
        }
        const path = AppManager.diagnostics.createSupportBundle();
        root.failed = path === "";
        root.bundlePath = path;
    }
    onClosed: AppManager.diagnostics.acknowledgeCrash()

    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: qsTr("A support bundle contains the app log (passwords, tokens, e-mail addresses and PINs removed), the crash report, version information and your settings without the PIN. Nothing is sent automatically.")
        wrapMode: Text.Wrap
        color: Style.textPrimary
        font.pixelSize: Style.fs(13)
    }

    Text {
        objectName: "crashSaved"
        Layout.fillWidth: true
        visible: root.bundlePath !== ""
        textFormat: Text.PlainText
        text: qsTr("Saved to %1 — attach this folder when you contact support.").arg(root.bundlePath)
        wrapMode: Text.WrapAnywhere
        color: Style.positive
        font.pixelSize: Style.fs(12)
    }

    Text {
        objectName: "crashFailed"
        Layout.fillWidth: true
        visible: root.failed
        textFormat: Text.PlainText
        text: qsTr("Couldn’t create the support bundle.")
        wrapMode: Text.Wrap
        color: Style.negative
        font.pixelSize: Style.fs(12)
    }
}
