import QtQuick
import QtTest
import Quillhaven

// The lock screen with a fake check: the countdown texts, what the status line shows first, the miss display,
// the lockout and the one automatic biometric prompt of a visit.
Item {
    id: root

    width: 800
    height: 700

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: lockComponent

        LockScreen {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: unlockSpy

        signalName: "unlocked"
    }

    SignalSpy {
        id: biometricSpy

        signalName: "biometricRequested"
    }

    TestCase {
        id: test

        name: "LockScreen"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
        }

        function cleanup(): void {
            styleInputs.reset();
            unlockSpy.clear();
            biometricSpy.clear();
        }

        function makeLock(properties) {
            const lock = createTemporaryObject(lockComponent, root, properties ?? {});
            verify(lock);
            unlockSpy.target = lock;
            biometricSpy.target = lock;
            return lock;
        }

        function status(lock): string {
            return findChild(lock, "lockStatus").text;
        }

        function test_countdown_data() {
            return [
                { tag: "45", secs: 45, text: "45 s" },
                { tag: "60", secs: 60, text: "1:00" },
                { tag: "125", secs: 125, text: "2:05" },
                { tag: "3599", secs: 3599, text: "59:59" },
                { tag: "3600", secs: 3600, text: "1:00:00" },
                { tag: "3661", secs: 3661, text: "1:01:01" }
            ];
        }

        function test_countdown(data): void {
            compare(test.makeLock().countdown(data.secs), data.text);
        }

        function test_partSecondsRoundUp(): void {
            const lock = test.makeLock();
            lock.now = Date.now();
            lock.lockoutUntil = lock.now + 29200;
            compare(lock.lockoutSeconds, 30);
            compare(test.status(lock), "Too many attempts — try again in 30 s");
        }

        function test_statusPrecedence_data() {
            return [
                { tag: "lockout outranks everything", lockout: true, bioError: "Windows Hello was cancelled.",
                  error: true, useBio: true, available: false, text: "Too many attempts — try again in 1:00" },
                { tag: "biometric error outranks a wrong PIN", lockout: false, bioError: "Windows Hello was cancelled.",
                  error: true, useBio: true, available: false, text: "Windows Hello was cancelled." },
                { tag: "wrong PIN outranks unavailable", lockout: false, bioError: "", error: true, useBio: true,
                  available: false, text: "Wrong PIN — try again" },
                { tag: "biometrics switched on but unavailable", lockout: false, bioError: "", error: false,
                  useBio: true, available: false, text: "Biometric unlock is unavailable — enter your PIN" },
                { tag: "nothing to say keeps the line's height", lockout: false, bioError: "", error: false,
                  useBio: true, available: true, text: " " }
            ];
        }

        function test_statusPrecedence(data): void {
            const lock = test.makeLock({ useBiometric: data.useBio, biometricAvailable: data.available,
                                         biometricKind: "windows-hello", autoBiometric: false });
            lock.now = Date.now();
            if (data.lockout)
                lock.lockoutUntil = lock.now + 60000;
            lock.biometricError = data.bioError;
            lock.error = data.error;
            compare(test.status(lock), data.text);
        }

        function test_missKeepsRedDotsAndIgnoresAFifthDigit(): void {
            const lock = test.makeLock({ checkPin: pin => pin === "2580" });
            lock.activate();
            for (const key of [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4, Qt.Key_5])
                keyClick(key);
            compare(lock.entry, "1234");
            verify(lock.error);
            compare(findChild(lock, "pinDots").filled, 4);
            compare(test.status(lock), "Wrong PIN — try again");
            const clear = findChild(lock, "lockClearTimer");
            verify(clear.running);
            compare(clear.interval, 620);
            clear.triggered();
            compare(lock.entry, "");
            verify(!lock.error);
            for (const key of [Qt.Key_2, Qt.Key_5, Qt.Key_8, Qt.Key_0])
                keyClick(key);
            compare(unlockSpy.count, 1);
            compare(lock.entry, "");
        }

        function test_backspaceDuringMissThenVerifiedAgain(): void {
            let checks = 0;
            const lock = test.makeLock({ checkPin: pin => { ++checks; return pin === "1235"; } });
            lock.activate();
            for (const key of [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4, Qt.Key_Backspace, Qt.Key_5])
                keyClick(key);
            compare(checks, 2);
            compare(unlockSpy.count, 1);
        }

        function test_lockoutRefusesKeysAndPad(): void {
            let checks = 0;
            const lock = test.makeLock({ checkPin: pin => { ++checks; return false; } });
            lock.activate();
            keyClick(Qt.Key_7);
            lock.now = Date.now();
            lock.lockoutUntil = lock.now + 30000;
            keyClick(Qt.Key_1);
            mouseClick(findChild(lock, "pinKey2"));
            compare(lock.entry, "7");
            verify(!findChild(lock, "pinPad").enabled);
            verify(findChild(lock, "lockCountdownTimer").running);
            keyClick(Qt.Key_Backspace);
            compare(lock.entry, "");
            verify(findChild(lock, "forgotPinButton").enabled);
            lock.lockoutUntil = 0;
            verify(findChild(lock, "pinPad").enabled);
            verify(!findChild(lock, "lockCountdownTimer").running);
            compare(checks, 0);
        }

        function test_oneAutomaticPromptPerVisit(): void {
            const lock = test.makeLock({ useBiometric: true, biometricAvailable: false, biometricKind: "windows-hello",
                                         autoBiometric: true });
            lock.activate();
            wait(0);
            compare(biometricSpy.count, 0);
            lock.biometricAvailable = true;
            tryCompare(biometricSpy, "count", 1);
            lock.biometricAvailable = false;
            lock.biometricAvailable = true;
            wait(0);
            compare(biometricSpy.count, 1);
            lock.reset();
            lock.activate();
            tryCompare(biometricSpy, "count", 2);
        }

        function test_noPromptWhenHiddenOrNotAllowed_data() {
            return [
                { tag: "hidden", visible: false, auto: true },
                { tag: "host says no", visible: true, auto: false }
            ];
        }

        function test_noPromptWhenHiddenOrNotAllowed(data): void {
            const lock = test.makeLock({ useBiometric: true, biometricAvailable: true, biometricKind: "windows-hello",
                                         autoBiometric: data.auto, visible: data.visible });
            lock.activate();
            lock.digit("1");
            wait(0);
            compare(biometricSpy.count, 0);
            compare(lock.entry, data.visible ? "1" : "");
        }

        function test_biometricOnlyLayout(): void {
            const lock = test.makeLock({ useBiometric: true, biometricAvailable: true, biometricKind: "android",
                                         autoBiometric: false });
            lock.activate();
            verify(lock.biometricOnly);
            keyClick(Qt.Key_1);
            compare(lock.entry, "");
            verify(!findChild(lock, "pinPad").visible);
            compare(findChild(lock, "lockSubtitle").text, "Unlock with Fingerprint / face unlock");
            mouseClick(findChild(lock, "lockBiometricLarge"));
            compare(biometricSpy.count, 1);
        }

        function test_busyPromptMakesTheScreenInert(): void {
            const lock = test.makeLock({ useBiometric: true, biometricAvailable: true, biometricKind: "windows-hello",
                                         autoBiometric: false });
            lock.activate();
            lock.biometricBusy = true;
            keyClick(Qt.Key_1);
            compare(lock.entry, "");
            compare(findChild(lock, "lockBiometricButton").text, "Waiting for Windows Hello…");
            lock.biometricBusy = false;
            verify(lock.activeFocus);
            keyClick(Qt.Key_1);
            compare(lock.entry, "1");
        }
    }
}
