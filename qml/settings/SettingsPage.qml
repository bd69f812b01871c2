pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The settings page: one scrolling column of cards (appearance, account and sync, privacy, usage statistics,
// notifications, people, data, legal, help, about) and the page's own popups, each made the first time it opens. The page keeps no
// account or lock of its own: it asks the shell through its signals.
Item {
    id: root

    // Session facts the shell binds; the defaults serve a host that leaves one unbound.
    property string accountProvider
    property string accountName: qsTranslate("SettingsPage", "You")
    property string accountEmail: "you@example.com"
    property string accountStatus: qsTranslate("SettingsPage", "Signed in")
    property bool lockEnabled: false

    readonly property real contentW: Math.min(root.width - (Style.isMobile ? 24 : 48), 720)
    readonly property bool darkMode: Style.darkMode
    readonly property var settings: AppManager.settings
    // The page-wide status note of the file actions; hidden while empty.
    property string exportNote
    property bool exportOk: true
    // The file action under way ("backup" or "download"), shown in the frame before its work starts; the restore's
    // own state is the import flow's `busyState`. While any runs, no other file action starts.
    property string busyTask
    readonly property string importBusy: root.importPopup ? root.importPopup.busyState : ""
    readonly property bool fileWorkBusy: root.busyTask !== "" || root.importBusy !== ""

    readonly property bool guestSession: root.accountProvider === "guest"
    readonly property string providerLabel: root.accountProvider === "account" ? qsTranslate("SettingsPage", "Quillhaven")
                                          : root.guestSession ? qsTranslate("SettingsPage", "Guest") : ""
    readonly property bool showSync: !root.guestSession && AppManager.profile.signedIn
    // Worded in C++: reading Qt.uiLanguage words it again after a language switch.
    readonly property string syncStateText: Qt.uiLanguage, SettingsTexts.syncStateText(AppManager.sync.state,
                                                                                        AppManager.sync.pendingChanges)

    // Biometric unlock: only a result of a prompt this page started changes the setting.
    readonly property string biometricName: "Windows Hello"
    property bool biometricWant: false
    property bool biometricPending: false
    property string biometricError

    // The person editor's member (-1 while adding) and chosen colour.
    property int personId: -1
    property string personTint

    // Made on first use: most visits open none of them.
    property SettingsPagePinPopup pinPopup: null
    property SettingsPagePersonPopup personPopup: null
    property SyncConflictsPopup conflictsPopup: null
    property SettingsPageResetPopup resetPopup: null
    property ImportPopup importPopup: null
    property LegalPopup legalPopup: null
    readonly property alias scroller: scroller

    signal signOutRequested()
    signal lockChanged(bool enabled, string pin)
    signal lockNowRequested()
    signal archiveRequested()
    // A restore's success text, which the window hands to the page it builds next: the restore rebuilds it.
    signal restored(string message)
    // The account deletion popup is the window's: it and its question outlive a rebuild of the pages.
    signal deleteAccountRequested()

    // `tick` only makes a binding that passes AppManager.tick ask again every second.
    function syncAgo(when, tick: int): string {
        return SettingsTexts.syncAgo(when);
    }

    function openPin(verifyOnly: bool): void {
        if (!root.pinPopup)
            root.pinPopup = pinComponent.createObject(root);
        root.pinPopup.verifyOnly = verifyOnly;
        root.pinPopup.open();
    }

    // The lock switch asks for the opposite of the stored lock.
    function requestLock(enabled: bool): void {
        // A lock without a stored PIN (damaged settings) could never be verified: it goes off at once.
        if (!enabled && !AppManager.settings.hasPin) {
            root.lockChanged(false, "");
            return;
        }
        root.openPin(!enabled);
    }

    function requestBiometricToggle(value: bool): void {
        if (AppManager.biometrics.busy)
            return;
        root.biometricWant = value;
        root.biometricPending = true;
        root.biometricError = "";
        const reason = value ? qsTranslate("SettingsPage", "Turn on %1 for Quillhaven").arg(root.biometricName)
                             : qsTranslate("SettingsPage", "Turn off %1 for Quillhaven").arg(root.biometricName);
        AppManager.biometrics.authenticate(reason, root.Window.window);
    }

    function openPerson(id: int): void {
        if (!root.personPopup)
            root.personPopup = personComponent.createObject(root);
        const members = AppManager.members;
        root.personId = id;
        root.personPopup.nameField.text = id >= 0 ? members.nameOf(id) : "";
        const palette = members.palette();
        root.personTint = id >= 0 ? members.colorOf(id).toString() : palette[members.count % palette.length];
        root.personPopup.open();
    }

    function removePerson(id: int): void {
        const name = AppManager.members.nameOf(id);
        Dialogs.confirm(qsTranslate("SettingsPage", "Remove %1?").arg(name),
                        qsTranslate("SettingsPage", "They disappear from every picker here. Expenses, tasks and balances that already mention them keep the name."),
                        qsTranslate("SettingsPage", "Remove"), () => AppManager.members.removeMember(id));
    }

    function showNote(ok: bool, message: string): void {
        root.exportOk = ok;
        root.exportNote = message;
    }

    // Marks the page busy with `task` and runs `work` once the window shows it; `work` answers {ok, message} for
    // the note, or for a toast when the page was rebuilt meanwhile.
    function runBusy(task: string, work): void {
        root.busyTask = task;
        const bus = Dialogs;
        FrameGate.afterFrame(root, () => {
            const outcome = work();
            if (!root) {
                bus.toast(outcome.message);
                return;
            }
            root.busyTask = "";
            root.showNote(outcome.ok, outcome.message);
        });
    }

    function openReset(): void {
        if (!root.resetPopup)
            root.resetPopup = resetComponent.createObject(root);
        root.resetPopup.open();
    }

    function makeImportPopup(): ImportPopup {
        if (!root.importPopup)
            root.importPopup = importComponent.createObject(root);
        return root.importPopup;
    }

    function pickRestore(): void {
        root.makeImportPopup().pick();
    }

    function openLegal(kind: string): void {
        if (!root.legalPopup)
            root.legalPopup = legalComponent.createObject(root);
        root.legalPopup.kind = kind;
        root.legalPopup.open();
    }

    function openDeleteAccount(): void {
        root.deleteAccountRequested();
    }

    function openConflicts(): void {
        if (!root.conflictsPopup)
            root.conflictsPopup = conflictsComponent.createObject(root);
        root.conflictsPopup.open();
    }

    objectName: "settingsPage"
    // Inert while a system prompt is up.
    enabled: !AppManager.biometrics.busy

    Component.onCompleted: AppManager.biometrics.refresh()

    Connections {
        target: AppManager.biometrics

        function onSucceeded(): void {
            if (!root.biometricPending)
                return;
            root.biometricPending = false;
            AppManager.settings.useBiometric = root.biometricWant;
        }

        function onFailed(message: string): void {
            if (!root.biometricPending)
                return;
            root.biometricPending = false;
            root.biometricError = message !== "" ? message : qsTranslate("SettingsPage", "Not verified — nothing changed");
        }
    }

    Flickable {
        id: scroller

        objectName: "settingsScroller"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: scroller.width
        contentHeight: column.implicitHeight + 32

        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll settings")
        }

        ColumnLayout {
            id: column

            objectName: "settingsColumn"
            x: (root.width - root.contentW) / 2
            y: 8
            width: root.contentW
            spacing: Style.s2

            SettingsPageAppearance {
                Layout.fillWidth: true
            }

            SettingsPageAccount {
                Layout.fillWidth: true
                page: root
            }

            SettingsPagePrivacy {
                Layout.fillWidth: true
                page: root
            }

            SettingsPageUsage {
                Layout.fillWidth: true
            }

            SettingsPageNotifications {
                Layout.fillWidth: true
            }

            SettingsPagePeople {
                Layout.fillWidth: true
                page: root
            }

            SettingsPageData {
                Layout.fillWidth: true
                page: root
            }

            SettingsPageLegal {
                Layout.fillWidth: true
                page: root
            }

            SettingsPageHelp {
                Layout.fillWidth: true
                page: root
            }

            SettingsPageAbout {
                Layout.fillWidth: true
            }

            Item {
                Layout.preferredHeight: 8
            }
        }
    }

    Component {
        id: pinComponent

        SettingsPagePinPopup {
            onDecided: (enabled, pin) => root.lockChanged(enabled, pin)
        }
    }

    Component {
        id: personComponent

        SettingsPagePersonPopup {
            page: root
        }
    }

    Component {
        id: conflictsComponent

        SyncConflictsPopup {}
    }

    Component {
        id: resetComponent

        SettingsPageResetPopup {
            page: root
        }
    }

    Component {
        id: importComponent

        ImportPopup {
            signedIn: root.showSync
            onFinished: (ok, message) => {
                root.showNote(ok, message);
                if (ok)
                    root.restored(message);
            }
        }
    }

    Component {
        id: legalComponent

        LegalPopup {}
    }
}
