import QtQuick
import QtTest
import Quillhaven

// The window's app lock against the real back end as a guest: what engages and releases it, the biometric
// answers, the tour and the workspace beneath, which must take no input while the lock shows.
Item {
    id: root

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: mainComponent

        Main {}
    }

    Component {
        id: dialogComponent

        AppPopup {
            title: "Opened before the lock"
        }
    }

    TestCase {
        id: test

        name: "MainLock"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            AppManager.settings.guestMode = true;
            AppManager.settings.lockEnabled = true;
            AppManager.settings.setPin("2468");
            AppManager.settings.useBiometric = false;
            AppManager.settings.tourDone = true;
        }

        function cleanup(): void {
            styleInputs.reset();
            AppManager.settings.lockEnabled = false;
            AppManager.settings.setPin("");
            AppManager.settings.guestMode = false;
            AppManager.settings.tourDone = true;
        }

        function named(win, name: string) {
            return findChild(win.contentItem, name);
        }

        function lockOf(win) {
            return test.named(win, "mainLock");
        }

        function unlock(win): void {
            const lock = test.lockOf(win).lockScreen;
            for (const digit of "2468")
                lock.digit(digit);
            verify(!win.locked);
        }

        // A guest window, unlocked and with its layout built.
        function openWindow(width: int) {
            const win = createTemporaryObject(mainComponent, root, { width: width, height: 820 });
            verify(win);
            tryVerify(() => !test.named(win, "layoutLoading").visible, 5000);
            if (win.locked)
                test.unlock(win);
            tryVerify(() => !test.lockOf(win).lockPopup.visible);
            return win;
        }

        function insideLock(win, item): bool {
            const screen = test.lockOf(win).lockScreen;
            for (let node = item; node; node = node.parent) {
                if (node === screen)
                    return true;
            }
            return false;
        }

        function test_startIsLockedAndUnlocks(): void {
            const win = createTemporaryObject(mainComponent, root, { width: 1280, height: 820 });
            // The session, and with it the lock, comes once the window has drawn its first frame.
            tryVerify(() => win.started, 5000);
            verify(win.locked);
            verify(win.startupLockPending);
            verify(test.lockOf(win).lockPopup.visible);
            compare(test.lockOf(win).lockPopup.z, 1000);
            test.unlock(win);
            tryVerify(() => !test.lockOf(win).lockPopup.visible);
            verify(!win.startupLockPending);
        }

        function test_lockNowNeedsAPin_data() {
            return [
                { tag: "lock on with a PIN", enabled: true, pin: "2468", locked: true },
                { tag: "lock on without a PIN", enabled: true, pin: "", locked: false },
                { tag: "lock off", enabled: false, pin: "2468", locked: false }
            ];
        }

        function test_lockNowNeedsAPin(data): void {
            const win = test.openWindow(1280);
            AppManager.settings.lockEnabled = data.enabled;
            AppManager.settings.setPin(data.pin);
            win.lockNow();
            compare(win.locked, data.locked);
        }

        function test_triggers_data() {
            return [
                { tag: "the away timer fires", trigger: "away" },
                { tag: "minimised", trigger: "minimise" }
            ];
        }

        function test_triggers(data): void {
            const win = test.openWindow(1280);
            const lock = test.lockOf(win);
            compare(lock.awayTimer.interval, 180000);
            if (data.trigger === "away") {
                lock.awayTimer.triggered();
            } else {
                win.showMinimized();
                tryVerify(() => win.locked);
                win.showNormal();
            }
            verify(win.locked);
            tryVerify(() => lock.lockPopup.visible);
            verify(!win.startupLockPending);
            // Only the start-up lock prompts by itself on this platform.
            verify(!lock.lockScreen.autoBiometric);
        }

        function test_samplerRunsOnlyWhileArmed(): void {
            const win = test.openWindow(1280);
            const sampler = findChild(test.lockOf(win), "awaySampler");
            verify(sampler.running);
            win.lockNow();
            verify(!sampler.running);
            test.unlock(win);
            verify(sampler.running);
            win.applyLock(false, "");
            verify(!sampler.running);
            verify(!AppManager.settings.hasPin);
            verify(!AppManager.settings.useBiometric);
        }

        function test_applyLockOffReleasesTheLock(): void {
            const win = test.openWindow(1280);
            AppManager.settings.useBiometric = true;
            win.lockNow();
            win.applyLock(false, "");
            verify(!win.locked);
            verify(!AppManager.settings.lockEnabled);
            verify(!AppManager.settings.hasPin);
            verify(!AppManager.settings.useBiometric);
            win.applyLock(true, "1357");
            verify(!win.locked);
            verify(AppManager.settings.checkPin("1357"));
        }

        function test_biometricAnswers_data() {
            return [
                { tag: "success while unlocked is ignored", locked: false, ok: true, message: "", after: false },
                { tag: "failure while unlocked is ignored", locked: false, ok: false, message: "Windows Hello was cancelled.",
                  after: false, error: "" },
                { tag: "success unlocks", locked: true, ok: true, message: "", after: false },
                { tag: "failure shows its message", locked: true, ok: false, message: "Windows Hello was cancelled.",
                  after: true, error: "Windows Hello was cancelled." }
            ];
        }

        function test_biometricAnswers(data): void {
            const win = test.openWindow(1280);
            const screen = test.lockOf(win).lockScreen;
            if (data.locked)
                win.lockNow();
            AppManager.biometrics.reportResult(data.ok, data.message);
            wait(20);
            tryVerify(() => !AppManager.biometrics.busy);
            compare(win.locked, data.after);
            if (data.error !== undefined)
                compare(screen.biometricError, data.error);
        }

        function test_underTheLockTheWorkspaceIsDead(): void {
            const win = test.openWindow(1280);
            win.requestActivate();
            tryVerify(() => win.active);
            const budget = test.named(win, "nav_budget");
            verify(budget);
            budget.forceActiveFocus(Qt.TabFocusReason);
            verify(budget.activeFocus);
            win.lockNow();
            tryVerify(() => test.insideLock(win, win.activeFocusItem));
            for (let i = 0; i < 30; ++i) {
                keyClick(Qt.Key_Tab);
                verify(test.insideLock(win, win.activeFocusItem), "Tab left the lock at stop " + i);
            }
            budget.Accessible.pressAction();
            compare(win.currentPage, "dashboard");
            verify(!budget.activeFocus);
            budget.forceActiveFocus();
            verify(!budget.activeFocus);
            tryVerify(() => test.insideLock(win, win.activeFocusItem));
            keyClick(Qt.Key_2);
            compare(test.lockOf(win).lockScreen.entry, "2");
        }

        function test_dialogsOpenBeforeTheLockGoQuiet(): void {
            const win = test.openWindow(1280);
            const dialog = createTemporaryObject(dialogComponent, win.contentItem);
            dialog.open();
            tryVerify(() => dialog.isOpen);
            win.lockNow();
            verify(dialog.isOpen);
            verify(!dialog.dlg.enabled);
            const forgot = test.lockOf(win).forgotPinPopup;
            verify(forgot.dlg.enabled);
            compare(forgot.stackZ, 1500);
            test.unlock(win);
            verify(dialog.isOpen);
            verify(dialog.dlg.enabled);
        }

        // The lock takes the toast away with its Undo, which never runs after the unlock.
        function test_lockDismissesTheToast(): void {
            const win = test.openWindow(1280);
            let undone = false;
            Dialogs.toast("Task archived", "Undo", () => { undone = true; });
            tryVerify(() => win.toast.shown);
            win.lockNow();
            verify(win.locked);
            verify(!win.toast.shown);
            test.unlock(win);
            verify(!win.toast.shown);
            win.toast.runAction();
            verify(!undone);
        }

        // A guest's reset asks from the lock screen: the confirmation comes above the forgot-PIN popup and
        // takes the input there.
        function test_resetConfirmationShowsAboveTheForgotPinPopup(): void {
            const win = test.openWindow(1280);
            win.lockNow();
            const forgot = test.lockOf(win).forgotPinPopup;
            let erased = 0;
            forgot.eraseEverything = () => { ++erased; return true; };
            forgot.open();
            tryVerify(() => forgot.dlg.opened);
            forgot.accept();
            const confirm = win.confirmPopup;
            tryVerify(() => confirm.dlg.opened);
            verify(forgot.isOpen);
            compare(confirm.stackZ, 2000);
            verify(confirm.dlg.z > forgot.dlg.z);
            verify(confirm.dlg.enabled);
            // What is on top where the confirmation's accept button shows.
            const accept = findChild(confirm.dlg.contentItem, "appPopupAccept");
            const overlay = confirm.dlg.parent;
            const point = accept.mapToItem(overlay, accept.width / 2, accept.height / 2);
            compare(overlay.childAt(point.x, point.y), confirm.dlg.contentItem.parent);
            mouseClick(accept);
            compare(erased, 1);
            tryVerify(() => !confirm.isOpen);
            forgot.close();
            test.unlock(win);
        }

        function test_lockCancelsTheTour_data() {
            return [
                { tag: "a first-run tour comes back", tourDone: false, restarts: true },
                { tag: "a replay does not", tourDone: true, restarts: false }
            ];
        }

        function test_lockCancelsTheTour(data): void {
            const win = test.openWindow(1280);
            const tour = test.named(win, "onboardingTour");
            const autoStart = findChild(win, "tourAutoStart") ?? test.named(win, "tourAutoStart");
            AppManager.settings.tourDone = data.tourDone;
            Dialogs.startTour();
            verify(tour.active);
            win.lockNow();
            verify(!tour.active);
            verify(!autoStart.running);
            test.unlock(win);
            compare(autoStart.running, data.restarts);
            compare(autoStart.interval, 900);
        }

        function test_replayLeavesTheSubPage(): void {
            const win = test.openWindow(390);
            win.openSettings();
            Dialogs.startTour();
            compare(win.currentPage, "dashboard");
            verify(test.named(win, "onboardingTour").active);
            test.named(win, "onboardingTour").cancel();
        }
    }
}
