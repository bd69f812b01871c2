import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quillhaven

// The window's share of the app lock: when it engages while the program runs (minimised, three minutes away),
// the lock popup with the lock screen above every dialog, the forgot-PIN popup above the lock, the blocker over
// a platform prompt, and what a biometric answer does.
Item {
    id: root

    required property var shell
    readonly property int lockAwayMs: root.shell.lockAwayMs
    readonly property string biometricKind: root.shell.biometricKind
    // Read untyped: the application's state is not in the types qmllint knows.
    readonly property var application: Qt.application
    readonly property alias lockScreen: lockScreen
    readonly property alias lockPopup: lockPopup
    readonly property alias forgotPinPopup: forgotPinPopup
    readonly property alias awayTimer: awayTimer

    // Lockout seconds come from the check itself, so the keypad is never dead longer than the check refuses.
    function lockoutDeadline(now: real): real {
        const left = AppManager.settings.lockoutRemaining();
        return left > 0 ? now + left * 1000 : 0;
    }

    function unlock(): void {
        root.shell.locked = false;
        if (!root.shell.joinPromptShown)
            root.shell.joinPromptTimer.restart();
    }

    // True for nothing focused, or a focus beneath the lock (the workspace lives in the window's content).
    function focusStrayed(): bool {
        const item = root.shell.activeFocusItem;
        for (let node = item; node; node = node.parent) {
            if (node === root.shell.contentItem)
                return true;
        }
        return item === null;
    }

    objectName: "mainLock"

    Connections {
        target: root.shell

        // Code beneath the lock that grabs the focus does not keep it.
        function onActiveFocusItemChanged(): void {
            if (root.shell.locked && root.focusStrayed())
                focusReturn.restart();
        }

        function onVisibilityChanged(): void {
            const visibility = root.shell.visibility;
            if (visibility === Window.Minimized) {
                if (!root.shell.locked)
                    root.shell.lockNow();
            } else if (visibility === Window.Windowed || visibility === Window.Maximized) {
                awayTimer.stop();
            }
        }
    }

    Connections {
        target: AppManager.biometrics

        function onSucceeded(): void {
            if (!root.shell.locked)
                return;
            AppManager.settings.clearPinFailures();
            lockScreen.unlocked();
        }

        function onFailed(message: string): void {
            if (root.shell.locked)
                lockScreen.biometricError = message;
        }
    }

    Timer {
        id: focusReturn

        interval: 0
        onTriggered: {
            if (root.shell.locked && lockPopup.opened && !forgotPinPopup.isOpen && root.focusStrayed())
                lockScreen.forceActiveFocus();
        }
    }

    Timer {
        id: awayTimer

        objectName: "awayTimer"
        interval: root.lockAwayMs
        onTriggered: root.shell.lockNow()
    }

    // Polls the application state: focus changes are not reported reliably on every platform.
    Timer {
        objectName: "awaySampler"
        interval: 250
        repeat: true
        running: root.shell.lockEnabled && root.shell.signedIn && !root.shell.locked
        onTriggered: {
            if (root.application.state === Qt.ApplicationActive)
                awayTimer.stop();
            else if (!awayTimer.running)
                awayTimer.start();
        }
    }

    Popup {
        id: lockPopup

        objectName: "lockPopup"
        parent: root.T.Overlay.overlay
        x: 0
        y: 0
        z: 1000
        width: parent ? parent.width : root.shell.width
        height: parent ? parent.height : root.shell.height
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.NoAutoClose
        // No enter transition: a locked start shows the lock on its first frame.
        visible: root.shell.locked

        onOpened: lockScreen.activate()
        onClosed: {
            root.shell.startupLockPending = false;
            lockScreen.reset();
        }

        background: Rectangle {
            gradient: Gradient {
                GradientStop { position: 0; color: Style.canvas }
                GradientStop { position: 1; color: Style.darkMode ? "#0D0F13" : "#EEF2FF" }
            }
        }

        // Held as a property: an id inside the deferred contentItem would undo the deferral.
        readonly property LockScreen screen: LockScreen {
            id: lockScreen

            checkPin: pin => AppManager.settings.verifyPin(pin)
            lockoutUntil: {
                // Read again whenever the count changes and on every tick of the lock's own clock.
                void AppManager.settings.pinFailures;
                return root.lockoutDeadline(lockScreen.now);
            }
            useBiometric: AppManager.settings.useBiometric
            biometricAvailable: AppManager.biometrics.available
            biometricBusy: AppManager.biometrics.busy
            biometricKind: root.biometricKind
            autoBiometric: root.biometricKind !== "windows-hello" || root.shell.startupLockPending

            onBiometricRequested: AppManager.biometrics.authenticate(qsTr("Unlock Quillhaven"), root.shell)
            onForgotPinRequested: forgotPinPopup.open()
            onUnlocked: root.unlock()
        }

        contentItem: lockPopup.screen
    }

    ForgotPinPopup {
        id: forgotPinPopup

        onPinChanged: lockScreen.unlocked()
    }

    // Inert cover while a platform prompt is up; it never takes the keyboard, so the prompt keeps it.
    Popup {
        objectName: "biometricBlocker"
        parent: root.T.Overlay.overlay
        x: 0
        y: 0
        z: 2000
        width: parent ? parent.width : root.shell.width
        height: parent ? parent.height : root.shell.height
        padding: 0
        modal: true
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        visible: AppManager.biometrics.busy

        background: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.28)
        }

        contentItem: MouseArea {
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            onWheel: wheel => wheel.accepted = true
        }
    }
}
