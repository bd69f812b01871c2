import QtQuick
import QtQuick.Layouts
import Quillhaven

// Choosing the lock's PIN (typed twice alike) or turning the lock off (the current PIN). Digits come only from
// the pad; the decision goes to the page once, and closing early decides nothing.
AppPopup {
    id: root

    property bool verifyOnly: false
    property int stage: 1
    property string firstPin
    property string entry
    property bool mismatch: false
    readonly property alias mismatchTimer: mismatchTimer

    signal decided(bool enabled, string pin)

    function add(value: string): void {
        if (root.entry.length >= 4)
            return;
        root.entry += value;
        if (root.entry.length < 4)
            return;
        if (root.verifyOnly) {
            if (AppManager.settings.checkPin(root.entry)) {
                root.decided(false, "");
                root.close();
            } else {
                root.miss();
            }
            return;
        }
        if (root.stage === 1) {
            root.firstPin = root.entry;
            root.entry = "";
            root.stage = 2;
            return;
        }
        if (root.entry === root.firstPin) {
            const pin = root.entry;
            root.decided(true, pin);
            root.close();
        } else {
            root.miss();
        }
    }

    function miss(): void {
        root.mismatch = true;
        mismatchTimer.restart();
    }

    function backspace(): void {
        root.entry = root.entry.slice(0, -1);
    }

    function reset(): void {
        mismatchTimer.stop();
        root.stage = 1;
        root.firstPin = "";
        root.entry = "";
        root.mismatch = false;
    }

    objectName: "pinPopup"
    icon: "🔒"
    showFooter: false
    title: root.verifyOnly ? qsTranslate("SettingsPage", "Turn off app lock") : qsTranslate("SettingsPage", "Set a PIN")
    subtitle: root.verifyOnly ? qsTranslate("SettingsPage", "Enter your current PIN")
                              : root.stage === 1 ? qsTranslate("SettingsPage", "Choose a 4-digit PIN for the lock screen")
                                                 : qsTranslate("SettingsPage", "Enter the same PIN again to confirm")
    onClosed: root.reset()

    Timer {
        id: mismatchTimer

        interval: 650
        onTriggered: {
            root.mismatch = false;
            root.entry = "";
            root.firstPin = "";
            root.stage = 1;
        }
    }

    PinDots {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        count: 4
        filled: root.entry.length
        error: root.mismatch
    }

    PinPad {
        Layout.alignment: Qt.AlignHCenter
        onDigit: value => root.add(value)
        onBackspace: root.backspace()
    }

    Text {
        objectName: "pinMessage"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: !root.mismatch ? " " : root.verifyOnly ? qsTranslate("SettingsPage", "Wrong PIN — try again")
                                                     : qsTranslate("SettingsPage", "PINs didn't match — start again")
        color: Style.negative
        font.pixelSize: Style.fs(12)
    }
}
