import QtQuick
import QtTest
import Quillhaven

// The settings page against the real back end in a fresh home, as a guest: on its own for the frame, the PIN
// popup, the account card, biometrics and the person editor; in the whole window where the shell's bindings
// (theme, accent, text size, language, the lock, rebuilds) are what is checked.
Item {
    id: root

    width: 1100
    height: 820

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: pageComponent

        SettingsPage {
            height: 800
            accountProvider: "guest"
            accountName: "Guest"
            accountEmail: ""
            accountStatus: "On this device"
        }
    }

    Component {
        id: mainComponent

        Main {}
    }

    SignalSpy {
        id: confirmSpy

        target: Dialogs
        signalName: "confirmRequested"
    }

    TestCase {
        id: test

        name: "SettingsPage"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            AppManager.settings.guestMode = false;
            AppManager.settings.tourDone = true;
            confirmSpy.clear();
        }

        function cleanup(): void {
            AppManager.settings.theme = "system";
            AppManager.settings.accent = "#4F46E5";
            AppManager.settings.textSize = "default";
            AppManager.settings.language = "system";
            AppManager.settings.lockEnabled = false;
            AppManager.settings.setPin("");
            AppManager.settings.useBiometric = false;
            SystemColorScheme.forcedScheme = "";
            for (let i = AppManager.members.count - 1; i > 0; --i)
                AppManager.members.removeMember(AppManager.members.idAt(i));
            styleInputs.reset();
        }

        function makePage(props) {
            const page = createTemporaryObject(pageComponent, root, props ?? { width: 1040 });
            verify(page);
            return page;
        }

        function guestSettings() {
            const win = createTemporaryObject(mainComponent, root, { width: 1280, height: 820 });
            verify(win);
            tryVerify(() => win.started, 5000);
            win.signIn("guest");
            win.selectPage("settings");
            tryVerify(() => test.settingsOf(win) !== null, 5000, "the settings page was not built");
            return win;
        }

        // The page once its loader has finished it: until then a loading view covers the cell.
        function settingsOf(win) {
            const page = findChild(win.contentItem, "page_settings");
            const layoutLoading = findChild(win.contentItem, "layoutLoading");
            return page && page.parent && page.parent.status === Loader.Ready && !layoutLoading.visible ? page : null;
        }

        function lockChanges(page) {
            const spy = createTemporaryObject(spyComponent, root, { target: page });
            return spy;
        }

        function typeDigits(popup, digits: string): void {
            for (const digit of digits)
                popup.add(digit);
        }

        function test_frame_data() {
            return [
                { tag: "desktop", rootWidth: 1280, width: 1040, columnWidth: 720, x: 160 },
                { tag: "narrow desktop", rootWidth: 1280, width: 700, columnWidth: 652, x: 24 },
                { tag: "phone", rootWidth: 360, width: 360, columnWidth: 336, x: 12 }
            ];
        }

        function test_frame(data): void {
            Style.rootWidth = data.rootWidth;
            const page = test.makePage({ width: data.width });
            const column = findChild(page, "settingsColumn");
            compare(page.contentW, data.columnWidth);
            compare(column.width, data.columnWidth);
            compare(column.x, data.x);
            compare(column.y, 8);
            compare(findChild(page, "textSizeCombo").width, data.rootWidth < 768 ? 130 : 160);
        }

        // The switch shows what is on screen; toggling stores a choice and the link goes back to the system.
        function test_darkModeFollowsTheScheme(): void {
            AppManager.settings.theme = "system";
            SystemColorScheme.forcedScheme = "dark";
            const win = test.guestSettings();
            const page = test.settingsOf(win);
            const toggle = findChild(page, "darkModeSwitch");
            verify(Style.darkMode);
            verify(toggle.checked);
            toggle.request();
            compare(AppManager.settings.theme, "light");
            verify(!Style.darkMode);
            verify(!toggle.checked);
            const link = findChild(findChild(page, "appearanceCard"), "settingSubtitle");
            compare(link.text, "Set manually · tap to follow the system");
            mouseClick(link);
            compare(AppManager.settings.theme, "system");
            verify(toggle.checked);
        }

        // A page built again with the workspace (a person added, the currency changed) keeps every row's controls
        // beside its texts: a layout once left them where the row stood while its texts were still narrow.
        function test_rowsKeepTheirControlsAfterARebuild(): void {
            const win = test.guestSettings();
            const before = test.settingsOf(win);
            win.rebuildLayout();
            tryVerify(() => { const page = test.settingsOf(win); return page && page !== before; }, 5000,
                      "the settings page was not built again");
            const page = test.settingsOf(win);
            for (const name of ["accent_#4F46E5", "darkModeSwitch", "textSizeCombo"]) {
                const control = findChild(page, name);
                let row = control.parent;
                while (row && row.objectName !== "settingSlot")
                    row = row.parent;
                verify(row, name);
                const inRow = control.mapToItem(row.parent, 0, control.height / 2).y;
                verify(inRow >= 0 && inRow <= row.parent.height, name + " sits outside its row at " + inRow);
            }
        }

        function test_accentTextSizeAndLanguageApplyAtOnce(): void {
            const win = test.guestSettings();
            const page = test.settingsOf(win);
            const cyan = findChild(page, "accent_#06B6D4");
            mouseClick(cyan);
            compare(AppManager.settings.accent, "#06B6D4");
            verify(Qt.colorEqual(Style.primary, "#06B6D4"));
            verify(cyan.selected);
            verify(!findChild(page, "accent_#4F46E5").selected);

            findChild(page, "textSizeCombo").activated(3);
            compare(AppManager.settings.textSize, "larger");
            compare(Style.fs(14), 18);

            const language = findChild(page, "languageCombo");
            language.activated(4);
            compare(AppManager.settings.language, "de");
            compare(win.accountName, "Gast");
            compare(findChild(page, "accountName").text, "Gast");
            // The switch rewords the boxes' choices; each keeps the one chosen.
            compare(language.currentIndex, 4);
            compare(findChild(page, "textSizeCombo").currentIndex, 3);
        }

        Component {
            id: spyComponent

            SignalSpy {
                signalName: "lockChanged"
            }
        }

        function test_pinMismatchStartsAgain(): void {
            const page = test.makePage();
            const spy = test.lockChanges(page);
            findChild(page, "lockSwitch").request();
            const popup = page.pinPopup;
            verify(popup.isOpen);
            verify(!popup.verifyOnly);
            test.typeDigits(popup, "1234");
            compare(popup.stage, 2);
            compare(popup.entry, "");
            test.typeDigits(popup, "1235");
            verify(popup.mismatch);
            compare(findChild(popup.dlg.contentItem, "pinMessage").text, "PINs didn't match — start again");
            // A fifth digit while four show is ignored.
            popup.add("6");
            compare(popup.entry, "1235");
            popup.mismatchTimer.triggered();
            compare(popup.stage, 1);
            compare(popup.entry, "");
            compare(popup.firstPin, "");
            verify(!popup.mismatch);
            compare(spy.count, 0);
            compare(popup.subtitle, "Choose a 4-digit PIN for the lock screen");
        }

        function test_wrongCurrentPinChangesNothing(): void {
            AppManager.settings.setPin("2468");
            const failures = AppManager.settings.pinFailures;
            const page = test.makePage({ width: 1040, lockEnabled: true });
            const spy = test.lockChanges(page);
            findChild(page, "lockSwitch").request();
            const popup = page.pinPopup;
            verify(popup.verifyOnly);
            compare(popup.title, "Turn off app lock");
            test.typeDigits(popup, "1111");
            verify(popup.mismatch);
            compare(findChild(popup.dlg.contentItem, "pinMessage").text, "Wrong PIN — try again");
            compare(AppManager.settings.pinFailures, failures);
            compare(spy.count, 0);
            popup.mismatchTimer.triggered();
            test.typeDigits(popup, "2468");
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], false);
            compare(spy.signalArguments[0][1], "");
            tryVerify(() => !popup.isOpen);
        }

        // Damaged settings: a lock without a PIN goes off at once, since nothing could be verified.
        function test_lockWithoutPinSwitchesOffAtOnce(): void {
            const page = test.makePage({ width: 1040, lockEnabled: true });
            const spy = test.lockChanges(page);
            findChild(page, "lockSwitch").request();
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], false);
            compare(spy.signalArguments[0][1], "");
            verify(page.pinPopup === null || !page.pinPopup.isOpen);
        }

        function test_pinTwiceTurnsTheLockOn(): void {
            const win = test.guestSettings();
            const page = test.settingsOf(win);
            findChild(page, "lockSwitch").request();
            test.typeDigits(page.pinPopup, "12341234");
            tryVerify(() => !page.pinPopup.isOpen);
            verify(win.lockEnabled);
            verify(AppManager.settings.hasPin);
            verify(!win.locked);
            verify(/^sha256:[0-9a-f]{1,16}:[0-9a-f]{64}$/.test(AppManager.settings.lockPin));
            verify(AppManager.settings.checkPin("1234"));
            verify(findChild(page, "lockNowButton").enabled);
        }

        function test_guestAccount(): void {
            const page = test.makePage();
            compare(findChild(page, "accountAvatar").initials, "G");
            compare(findChild(page, "accountStatus").text, "On this device");
            verify(!findChild(page, "accountEmailRow").visible);
            compare(findChild(page, "accountPill").text, "Guest");
            compare(findChild(page, "settingsSignOut").text, "Log in");
            verify(!findChild(page, "syncRow").visible);
            verify(!findChild(page, "joinPolicyRow").visible);
        }

        function test_biometricResults(): void {
            AppManager.settings.setPin("2468");
            const page = test.makePage({ width: 1040, lockEnabled: true });
            const answers = createTemporaryObject(answerSpy, root);

            // A result this page did not ask for (the lock screen's) changes nothing.
            AppManager.biometrics.reportResult(true, "");
            answers.wait();
            verify(!AppManager.settings.useBiometric);

            // The platform's own answer: the prompt cannot run here, and the page shows why.
            page.requestBiometricToggle(true);
            verify(!page.enabled, "the page stays live under a system prompt");
            tryVerify(() => !AppManager.biometrics.busy);
            verify(page.enabled);
            verify(page.biometricError !== "");
            verify(!AppManager.settings.useBiometric);

            page.biometricWant = true;
            page.biometricPending = true;
            AppManager.biometrics.reportResult(false, "Windows Hello was cancelled.");
            tryVerify(() => !page.biometricPending);
            compare(page.biometricError, "Windows Hello was cancelled.");
            verify(!AppManager.settings.useBiometric);

            page.biometricPending = true;
            AppManager.biometrics.reportResult(true, "");
            tryVerify(() => AppManager.settings.useBiometric);
            verify(findChild(page, "biometricSwitch").checked);
        }

        Component {
            id: answerSpy

            SignalSpy {
                target: AppManager.biometrics
                signalName: "succeeded"
            }
        }

        function test_addPersonStartsFromTheNextColour(): void {
            const page = test.makePage();
            compare(AppManager.members.count, 1);
            findChild(page, "addPersonButton").clicked();
            const popup = page.personPopup;
            verify(popup.isOpen);
            compare(popup.title, "Add person");
            compare(page.personTint, "#F59E0B");
            verify(findChild(popup.dlg.contentItem, "personColor_#F59E0B").selected);
            compare(findChild(popup.dlg.contentItem, "personPreview").initials, "?");
            const name = findChild(popup.dlg.contentItem, "personName");
            name.text = "   ";
            verify(!popup.acceptEnabled);
            popup.accept();
            compare(AppManager.members.count, 1);
            name.text = " sam  river stone ";
            compare(findChild(popup.dlg.contentItem, "personPreview").initials, "SR");
            verify(popup.acceptEnabled);
        }

        // Saving rebuilds every page; the handler that saved finishes first and nothing warns.
        function test_savingAndRemovingAPerson(): void {
            const win = test.guestSettings();
            const before = test.settingsOf(win);
            before.openPerson(-1);
            before.personPopup.nameField.text = "Sam";
            before.personPopup.accept();
            tryVerify(() => { const page = test.settingsOf(win); return page && page !== before; }, 5000);
            const id = AppManager.members.idAt(AppManager.members.count - 1);
            compare(AppManager.members.nameOf(id), "Sam");
            compare(AppManager.members.initialsOf(id), "S");
            const page = test.settingsOf(win);
            tryVerify(() => findChild(page, "person_" + id) !== null);
            verify(!findChild(findChild(page, "person_0"), "removePerson").visible);
            compare(findChild(findChild(page, "person_0"), "personRowName").text, "You (this device)");
            findChild(findChild(page, "person_" + id), "removePerson").clicked();
            compare(confirmSpy.count, 1);
            compare(confirmSpy.signalArguments[0][0], "Remove Sam?");
            compare(win.confirmPopup.title, "Remove Sam?");
            win.confirmPopup.accept();
            tryVerify(() => AppManager.members.count === 1, 5000);
        }
    
        // A rebuild of the workspace brings the settings page back where it was scrolled to.
        function test_rebuildKeepsThePageAndItsPlace_data() {
            return [
                { tag: "a person added", change: win => {
                    const page = test.settingsOf(win);
                    page.openPerson(-1);
                    page.personPopup.nameField.text = "Kim";
                    page.personPopup.accept();
                } },
                { tag: "the currency changed", change: () => { AppManager.settings.currency = "USD"; } },
                { tag: "the window narrowed past 768 px", change: win => { win.width = 700; } }
            ];
        }

        function test_rebuildKeepsThePageAndItsPlace(data): void {
            const currency = AppManager.settings.currency;
            const win = test.guestSettings();
            const before = test.settingsOf(win);
            tryVerify(() => before.scroller.contentHeight - before.scroller.height > 500);
            before.scroller.contentY = 500;
            data.change(win);
            tryVerify(() => { const page = test.settingsOf(win); return page && page !== before; }, 5000);
            compare(win.currentPage, "settings");
            tryCompare(test.settingsOf(win).scroller, "contentY", 500);
            AppManager.settings.currency = currency;
        }

        // Long work shows that it runs in the frame before it starts: its button off and saying so, nothing done yet.
        function test_longWorkShowsItselfFirst_data() {
            return [
                { tag: "backup", button: "exportButton", busyText: "Exporting…",
                  start: page => findChild(page, "exportButton").clicked(),
                  done: page => page.exportNote.startsWith("Backup saved to ") },
                { tag: "data export", button: "downloadButton", busyText: "Saving…",
                  start: page => findChild(page, "downloadButton").clicked(),
                  done: page => page.exportNote.startsWith("Your data was saved to ") },
                { tag: "restore preview", button: "importButton", busyText: "Reading…",
                  start: page => page.makeImportPopup().chooseFile(Qt.resolvedUrl("data/backup-people.json")),
                  done: page => page.importPopup.previewPopup.isOpen }
            ];
        }

        function test_longWorkShowsItselfFirst(data): void {
            const page = test.makePage();
            const button = findChild(page, data.button);
            const frames = [];
            const watch = () => frames.push({ enabled: button.enabled, text: button.text, done: data.done(page),
                                              exportEnabled: findChild(page, "exportButton").enabled });
            const window = root.Window.window;
            window.frameSwapped.connect(watch);
            data.start(page);
            tryVerify(() => data.done(page), 5000);
            window.frameSwapped.disconnect(watch);
            verify(frames.length > 0);
            compare(frames[0], { enabled: false, text: data.busyText, done: false, exportEnabled: false });
            tryVerify(() => button.enabled);
            if (page.importPopup)
                page.importPopup.previewPopup.close();
        }

        // The restore shows each of its steps in a frame before the step runs, then its outcome.
        function test_restoreShowsItsSteps(): void {
            const win = test.guestSettings();
            const page = test.settingsOf(win);
            const flow = page.makeImportPopup();
            flow.chooseFile(Qt.resolvedUrl("data/backup-people.json"));
            tryVerify(() => flow.previewPopup.isOpen);
            flow.previewPopup.accept();
            tryVerify(() => win.confirmPopup.isOpen);
            // The backup holds two people; the guest has one.
            compare(AppManager.members.count, 1);
            const steps = [];
            const watch = () => {
                const progress = findChild(page, "restoreProgress");
                if (progress && progress.visible)
                    steps.push({ step: flow.restoreStep, text: findChild(page, "restoreStepText").text,
                                 button: findChild(page, "importButton").text,
                                 restored: AppManager.members.count !== 1 });
            };
            win.frameSwapped.connect(watch);
            win.confirmPopup.accept();
            tryVerify(() => { const rebuilt = test.settingsOf(win); return rebuilt && rebuilt !== page; }, 5000);
            win.frameSwapped.disconnect(watch);
            const first = steps.findIndex(seen => seen.step === 0);
            verify(first >= 0, JSON.stringify(steps));
            compare(JSON.stringify(steps[first]),
                    JSON.stringify({ step: 0, text: "Checking the backup…", button: "Restoring…", restored: false }));
            verify(steps.some(seen => seen.step === 1 && seen.text === "Saving a copy of your data…" && !seen.restored),
                   JSON.stringify(steps));
            verify(steps.some(seen => seen.step === 2 && seen.text === "Replacing your data…" && !seen.restored),
                   JSON.stringify(steps));
            verify(test.settingsOf(win).exportNote.startsWith("Backup restored. Your previous data was saved to "));
            compare(AppManager.members.nameOf(1), "Robin Restored");
        }

        // Items of a popup's body live on the window's overlay.
        function popupItem(popup, name: string) {
            return findChild(popup.dlg.contentItem, name);
        }

        // The restore's picker opens where backups are written, newest first and backups only; a folder opens on a
        // click, the Up button comes back, and Open hands the chosen file to the preview.
        function test_restorePickerStartsAmongTheBackups(): void {
            const path = AppManager.exportBackup();
            verify(path !== "");
            const name = path.split("/").pop();
            const page = test.makePage();
            const flow = page.makeImportPopup();
            const picker = flow.fileDialog;
            flow.pick();
            tryVerify(() => picker.isOpen);
            compare(String(picker.folder), String(AppManager.backupFolder()));
            const list = test.popupItem(picker, "pickerList");
            const folderName = String(AppManager.backupFolder()).split("/").pop();
            mouseClick(test.popupItem(picker, "pickerUp"));
            tryVerify(() => findChild(list, "pickerRow_" + folderName) !== null);
            mouseClick(findChild(list, "pickerRow_" + folderName));
            compare(String(picker.folder), String(AppManager.backupFolder()));
            tryVerify(() => findChild(list, "pickerRow_" + name) !== null);
            verify(!picker.acceptEnabled);
            mouseClick(findChild(list, "pickerRow_" + name));
            verify(picker.acceptEnabled);
            // The rows of the first listing go at the next turn of the event loop.
            tryVerify(() => String(findChild(findChild(list, "pickerRow_" + name), "pickerName").color)
                            === String(Style.primaryText));
            picker.accept();
            tryVerify(() => flow.previewPopup.isOpen);
            compare(flow.previewPopup.subtitle, name);
            flow.previewPopup.close();
            tryVerify(() => !flow.previewPopup.isOpen);
        }

        // The back end's words reach the note unchanged, in red, and no preview opens.
        function test_restoreRefusedFile(): void {
            const page = test.makePage();
            page.showNote(true, "Earlier note");
            const flow = page.makeImportPopup();
            flow.chooseFile(Qt.resolvedUrl("data/backup-refused.json"));
            const note = findChild(page, "dataNote");
            tryCompare(note, "text", "This is not a Quillhaven backup.");
            compare(note.color, Style.negative);
            compare(findChild(page, "helpNote").text, note.text);
            verify(!flow.previewPopup.isOpen);
        }

        // A backup of settings alone passes its checks and shows no count; cancelling the preview or the question
        // leaves the note and the data.
        function test_restoreCancelledAtEachStep(): void {
            const page = test.makePage();
            page.showNote(true, "Earlier note");
            const flow = page.makeImportPopup();
            const members = AppManager.members.count;
            flow.chooseFile(Qt.resolvedUrl("data/backup-settings-only.json"));
            const preview = flow.previewPopup;
            tryVerify(() => preview.isOpen);
            compare(preview.subtitle, "backup-settings-only.json");
            verify(test.popupItem(preview, "previewExported").visible);
            for (const key of ["spaces", "budget_lists", "trips", "todo_lists", "notes", "members"])
                verify(!test.popupItem(preview, "previewCount_" + key).visible, key);
            // Signed out, the preview says what becomes of an account's items.
            verify(test.popupItem(preview, "restoreSignedOutNote").visible);
            verify(!test.popupItem(preview, "restoreSignedInNote").visible);
            preview.close();
            tryVerify(() => !preview.isOpen);
            compare(page.exportNote, "Earlier note");

            flow.chooseFile(Qt.resolvedUrl("data/backup-people.json"));
            tryVerify(() => preview.isOpen);
            preview.accept();
            compare(confirmSpy.count, 1);
            compare(confirmSpy.signalArguments[0][0], "Replace your data?");
            // Nobody answers the question: it was dismissed.
            tryVerify(() => !preview.isOpen);
            compare(page.exportNote, "Earlier note");
            verify(page.exportOk);
            compare(AppManager.members.count, members);
        }

        // The restore reloads the people, so the window builds the page again; the success note comes along once.
        function test_restoreNoteSurvivesTheRebuild(): void {
            const win = test.guestSettings();
            const before = test.settingsOf(win);
            const flow = before.makeImportPopup();
            flow.chooseFile(Qt.resolvedUrl("data/backup-people.json"));
            const preview = flow.previewPopup;
            tryVerify(() => preview.isOpen);
            compare(findChild(test.popupItem(preview, "previewCount_members"), "previewCountValue").text, "2");
            compare(findChild(test.popupItem(preview, "previewCount_notes"), "previewCountValue").text, "0");
            verify(!test.popupItem(preview, "previewCount_trips").visible);
            preview.accept();
            tryVerify(() => win.confirmPopup.isOpen);
            win.confirmPopup.accept();
            tryVerify(() => { const page = test.settingsOf(win); return page && page !== before; }, 5000);
            const page = test.settingsOf(win);
            verify(page.exportOk);
            verify(page.exportNote.startsWith("Backup restored. Your previous data was saved to "), page.exportNote);
            verify(page.exportNote.indexOf("Quillhaven-pre-restore-") > 0, page.exportNote);
            compare(AppManager.members.nameOf(1), "Robin Restored");
            compare(win.settingsNote, "");
        }
    }
}
