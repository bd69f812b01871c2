import QtQuick
import Quillhaven

// The full-window app lock: takes a 4-digit PIN from its keypad or the keyboard and hands it to the host's check,
// counts down a lockout, offers biometric unlock and always the way out through "Forgot PIN?". It stores nothing.
Item {
    id: root

    // Set by the host.
    property var checkPin: function(pin) { return false; }
    property bool useBiometric: false
    property bool biometricAvailable: false
    property bool biometricBusy: false
    property string biometricError: ""
    property string biometricKind: ""
    property bool autoBiometric: true
    property real lockoutUntil: 0

    // The visit's own state.
    property string entry: ""
    property bool error: false
    property bool autoPromptDone: false
    // Only the countdown tick and a miss move it.
    property real now: Date.now()

    readonly property int lockoutSeconds: Math.max(0, Math.ceil((root.lockoutUntil - root.now) / 1000))
    readonly property bool biometricOnly: root.useBiometric && root.biometricAvailable
                                          && root.biometricKind !== "windows-hello"
    readonly property string biometricName: root.biometricKind === "windows-hello" ? qsTr("Windows Hello")
                                          : root.biometricKind === "ios" ? qsTr("Face ID / Touch ID")
                                                                         : qsTr("Fingerprint / face unlock")
    readonly property string statusText: {
        if (root.lockoutSeconds > 0)
            return qsTr("Too many attempts — try again in %1").arg(root.countdown(root.lockoutSeconds));
        if (root.biometricError !== "")
            return root.biometricError;
        if (root.error)
            return qsTr("Wrong PIN — try again");
        if (root.useBiometric && !root.biometricAvailable)
            return qsTr("Biometric unlock is unavailable — enter your PIN");
        return " ";
    }

    signal biometricRequested()
    signal forgotPinRequested()
    signal unlocked()

    function activate(): void {
        root.entry = "";
        root.biometricError = "";
        root.error = false;
        root.autoPromptDone = false;
        root.forceActiveFocus();
        autoPromptTimer.restart();
    }

    function reset(): void {
        root.entry = "";
        root.biometricError = "";
        root.error = false;
    }

    function maybeAutoBiometric(): void {
        if (root.autoPromptDone || !root.visible)
            return;
        if (!root.useBiometric || !root.biometricAvailable || !root.autoBiometric)
            return;
        root.autoPromptDone = true;
        root.biometricRequested();
    }

    function digit(value: string): void {
        if (!root.visible || root.entry.length >= 4 || root.lockoutSeconds > 0)
            return;
        root.entry += value;
        if (root.entry.length < 4)
            return;
        const check = root.checkPin;
        if (check(root.entry)) {
            root.entry = "";
            root.error = false;
            root.unlocked();
            return;
        }
        // A lockout that this miss starts shows at once, not on a later tick.
        root.now = Date.now();
        root.error = true;
        shake.restart();
        clearTimer.restart();
    }

    function erase(): void {
        if (root.entry.length > 0)
            root.entry = root.entry.slice(0, -1);
    }

    function countdown(secs: int): string {
        if (secs < 60)
            return qsTr("%1 s").arg(secs);
        const h = Math.floor(secs / 3600);
        const m = Math.floor((secs % 3600) / 60);
        const s = secs % 60;
        const mm = m < 10 ? "0" + m : String(m);
        const ss = s < 10 ? "0" + s : String(s);
        return h > 0 ? h + ":" + mm + ":" + ss : m + ":" + ss;
    }

    objectName: "lockScreen"
    focus: true
    // A platform prompt owns the input while it is up.
    enabled: !root.biometricBusy

    onBiometricBusyChanged: {
        if (!root.biometricBusy && root.visible)
            root.forceActiveFocus();
    }
    onBiometricAvailableChanged: {
        if (root.biometricAvailable && root.visible)
            autoPromptTimer.restart();
    }

    Keys.onPressed: event => {
        if (root.biometricOnly)
            return;
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9) {
            event.accepted = true;
            root.digit(String(event.key - Qt.Key_0));
        } else if (event.key === Qt.Key_Backspace) {
            event.accepted = true;
            root.erase();
        }
    }

    // The automatic prompt runs once the event being handled is over.
    Timer {
        id: autoPromptTimer

        interval: 0
        onTriggered: root.maybeAutoBiometric()
    }

    Timer {
        id: clearTimer

        objectName: "lockClearTimer"
        interval: 620
        onTriggered: {
            root.entry = "";
            root.error = false;
        }
    }

    Timer {
        objectName: "lockCountdownTimer"
        interval: 500
        repeat: true
        running: root.lockoutUntil > root.now
        onTriggered: root.now = Date.now()
    }

    AuthWallpaper {
        anchors.fill: parent
    }

    // Nothing behind the lock can be clicked.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: flick.width
        contentHeight: Math.max(column.height + 80, flick.height)

        Column {
            id: column

            x: (flick.width - column.width) / 2
            y: Math.max(24, (root.height - column.height) / 2)
            width: Math.min(root.width - 48, 360)
            spacing: 18

            Column {
                width: column.width
                spacing: 10

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56
                    height: 56
                    radius: 28
                    color: Style.primarySoft

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: "\u{1F512}"
                        font.pixelSize: Style.fs(24)
                    }
                }

                Text {
                    objectName: "lockTitle"
                    width: column.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTr("Quillhaven is locked")
                    color: Style.textPrimary
                    font.bold: true
                    font.pixelSize: Style.isMobile ? Style.fs(19) : Style.fs(21)
                }

                Text {
                    objectName: "lockSubtitle"
                    width: column.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: root.biometricOnly ? qsTr("Unlock with %1").arg(root.biometricName)
                                             : qsTr("Enter your 4-digit PIN to unlock")
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(13)
                }
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 88
                height: 13
                visible: !root.biometricOnly

                Item {
                    id: dotShift

                    width: 88
                    height: 13

                    PinDots {
                        anchors.centerIn: parent
                        count: 4
                        filled: root.entry.length
                        error: root.error
                    }
                }
            }

            PinPad {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !root.biometricOnly
                enabled: root.lockoutSeconds === 0
                onDigit: value => root.digit(value)
                onBackspace: root.erase()
            }

            AppButton {
                objectName: "lockBiometricLarge"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.biometricOnly
                width: Math.min(root.width - 96, 320)
                height: 48
                enabled: !root.biometricBusy
                text: root.biometricBusy ? qsTr("Waiting for %1…").arg(root.biometricName)
                                         : qsTr("Unlock with %1").arg(root.biometricName)
                onClicked: root.biometricRequested()
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.useBiometric && root.biometricAvailable && !root.biometricOnly
                height: 40
                spacing: 8

                Rectangle {
                    width: 40
                    height: 40
                    radius: 20
                    color: Style.primarySoft

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: "\u{1F446}"
                        font.pixelSize: Style.fs(18)
                    }
                }

                AppButton {
                    objectName: "lockBiometricButton"
                    anchors.verticalCenter: parent.verticalCenter
                    primary: false
                    enabled: !root.biometricBusy
                    text: {
                        const hello = root.biometricKind === "windows-hello";
                        if (root.biometricBusy)
                            return hello ? qsTr("Waiting for Windows Hello…") : qsTr("Waiting for biometrics…");
                        return hello ? qsTr("Use Windows Hello") : qsTr("Use biometric");
                    }
                    onClicked: root.biometricRequested()
                }
            }

            Text {
                objectName: "lockStatus"
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.statusText
                color: root.lockoutSeconds > 0 || root.error ? Style.negative : Style.textSecondary
                font.pixelSize: Style.fs(12)
            }

            AppButton {
                objectName: "forgotPinButton"
                anchors.horizontalCenter: parent.horizontalCenter
                primary: false
                compact: true
                text: qsTr("Forgot PIN?")
                onClicked: root.forgotPinRequested()
            }

            Text {
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.biometricOnly ? qsTr("Biometrics stay on this device.")
                                         : qsTr("The PIN is stored on this device only.")
                color: Style.textMuted
                font.pixelSize: Style.fs(11)
            }
        }
    }

    ThemeToggle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        z: 2
    }

    SequentialAnimation {
        id: shake

        NumberAnimation {
            target: dotShift
            property: "x"
            from: -16
            to: 16
            duration: 70
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: dotShift
            property: "x"
            to: -10
            duration: 70
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: dotShift
            property: "x"
            to: 0
            duration: 80
            easing.type: Easing.OutCubic
        }
    }
}
