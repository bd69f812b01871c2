import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillhaven

// The window's shared popups and the requests pages send through Dialogs: the confirmation dialog, the toast,
// the notification sheet, opening an item on its page, the account deletion popup, and the crash notice and
// join-requests prompt. It fills the window above the layout and the tour; only the toast takes room in it, the
// popups sit on the overlay.
Item {
    id: root

    required property var shell
    // Popups that other parts of the program provide; each has the interface its handler below calls. The expense
    // sheet, the share popup, the space link popup and the crash notice are the window's own, and a test may put a double in a slot.
    property var addSheet: addSheet
    property var sharePopup: sharePopup
    property var joinPopup: joinRequests
    property var spaceLinkPopup: spaceLinkPopup
    property var crashPopup: crashPopup
    readonly property alias toast: toast
    readonly property alias confirmPopup: confirmPopup
    readonly property alias notifications: notifications
    readonly property alias openItemTimer: openItemTimer
    readonly property alias crashNoticeTimer: crashNoticeTimer
    // Made on first use. Here rather than on the settings page, so that a rebuild of the pages leaves it and its
    // question open, and the deletion's answer has somewhere to show.
    property DeleteAccountPopup deleteAccountPopup: null

    function openExpenseSheet(spaceId: int, row): void {
        const sheet = root.addSheet;
        if (!sheet)
            return;
        const id = spaceId >= 0 ? spaceId : AppManager.spaces.primaryId;
        // Every value is set before open(): the sheet resets its form from them as it opens.
        sheet.spaceId = id;
        sheet.expenses = AppManager.spaces.expensesOf(id);
        sheet.includedIds = AppManager.spaces.memberIdsOf(id);
        sheet.editRow = row === undefined ? -1 : row;
        sheet.open();
    }

    function openDeleteAccount(): void {
        if (!root.deleteAccountPopup)
            root.deleteAccountPopup = deleteAccountComponent.createObject(root);
        root.deleteAccountPopup.open();
    }

    // Once per account session, unlocked, when requests wait and the user reviews them.
    function joinPromptWanted(account: bool, locked: bool, shown: bool, policy: string, waiting: int): bool {
        return account && !locked && !shown && policy !== "auto" && waiting > 0;
    }

    function maybePromptJoinRequests(): void {
        if (!root.joinPopup || !root.joinPromptWanted(root.shell.profile.signedIn, root.shell.locked,
                                                      root.shell.joinPromptShown, AppManager.settings.joinPolicy,
                                                      AppManager.sync.incomingInvites.length))
            return;
        root.shell.joinPromptShown = true;
        root.joinPopup.open();
    }

    // The first visible item, depth first, that has a function of that name: the page just selected, once built.
    function findOpener(item, name: string): var {
        if (!item || !item.visible)
            return null;
        if (typeof item[name] === "function")
            return item;
        const children = item.children ?? [];
        for (let i = 0; i < children.length; ++i) {
            const found = root.findOpener(children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function tryOpenItem(page: string, id: int): bool {
        const name = page === "trips" ? "openTrip" : page === "notes" ? "openNote" : "openList";
        const argument = page === "trips" ? AppManager.trips.itineraryForId(id)
                       : page === "todos" ? AppManager.todos.tasksForId(id)
                       : page === "budget" ? AppManager.budget.entriesForId(id)
                       : id;
        if (argument === null || argument === undefined)
            return false;
        const target = root.findOpener(root.shell.layoutItem, name);
        if (!target)
            return false;
        target[name](argument);
        return true;
    }

    objectName: "mainPopups"

    // The one switch per popup: Share and Add to a space show wherever they are offered once their popup is here.
    Binding { target: Dialogs; property: "shareAvailable"; value: root.sharePopup !== null }
    Binding { target: Dialogs; property: "spaceLinkAvailable"; value: root.spaceLinkPopup !== null }

    Connections {
        target: Dialogs

        function onConfirmRequested(title: string, message: string, actionText: string, onConfirm): void {
            confirmPopup.title = title;
            confirmPopup.message = message;
            // Only the lock screen's own request goes above the lock; any other stays beneath it.
            confirmPopup.stackZ = root.shell.locked ? 2000 : 0;
            confirmPopup.acceptText = actionText !== "" ? actionText : qsTr("Delete");
            confirmPopup.confirmCallback = onConfirm;
            confirmPopup.open();
        }

        function onToastRequested(message: string, actionText: string, callback, timeoutMs: int): void {
            toast.show(message, actionText, callback, timeoutMs);
        }

        function onShareRequested(table: string, localId: int, title: string): void {
            if (root.sharePopup)
                root.sharePopup.openFor(table, localId, title);
        }

        function onSpacesRequested(type: string, content: string, title: string): void {
            if (root.spaceLinkPopup)
                root.spaceLinkPopup.openFor(type, content, title);
        }

        function onOpenItemRequested(page: string, id: int): void {
            root.shell.selectPage(page);
            openItemTimer.tries = 0;
            openItemTimer.attempt = () => root.tryOpenItem(page, id);
            openItemTimer.restart();
        }
    }

    Connections {
        target: root.shell

        function onLockedChanged(): void {
            // An Undo must never run after an unlock.
            if (root.shell.locked)
                toast.dismiss();
        }

        function onCurrentPageChanged(): void {
            AppManager.diagnostics.recordEvent("page_open", root.shell.currentPage);
        }
    }

    Connections {
        target: root.shell.started ? AppManager.sync : null

        function onGroupsChanged(): void {
            if (root.shell.signedIn && !root.shell.locked && !root.shell.joinPromptShown
                    && AppManager.sync.incomingInvites.length > 0)
                root.shell.joinPromptTimer.restart();
        }
    }

    Connections {
        target: root.shell.joinPromptTimer

        function onTriggered(): void {
            root.maybePromptJoinRequests();
        }
    }

    // Pages build in the background: the item is opened once its page exists, or the tries run out silently.
    Timer {
        id: openItemTimer

        property int tries: 0
        property var attempt: null

        objectName: "openItemTimer"
        interval: 80
        repeat: true
        onTriggered: {
            const attempt = openItemTimer.attempt;
            if (typeof attempt === "function" && attempt()) {
                openItemTimer.stop();
                openItemTimer.attempt = null;
                return;
            }
            openItemTimer.tries += 1;
            if (openItemTimer.tries > 40) {
                openItemTimer.stop();
                openItemTimer.attempt = null;
            }
        }
    }

    Timer {
        id: crashNoticeTimer

        objectName: "crashNoticeTimer"
        interval: 2000
        repeat: true
        running: root.shell.signedIn && AppManager.diagnostics.crashedLastRun && !root.shell.locked
                 && root.crashPopup !== null
        onTriggered: {
            if (!root.crashPopup.isOpen)
                root.crashPopup.open();
        }
    }

    AppPopup {
        id: confirmPopup

        property string message
        property var confirmCallback: null

        objectName: "confirmPopup"
        icon: "⚠️"
        destructive: true
        onAccepted: {
            const callback = confirmPopup.confirmCallback;
            confirmPopup.confirmCallback = null;
            if (typeof callback === "function")
                callback();
        }
        onClosed: confirmPopup.confirmCallback = null

        Text {
            objectName: "confirmMessage"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: confirmPopup.message
            wrapMode: Text.Wrap
            color: Style.textPrimary
            font.pixelSize: Style.fs(13)
        }
    }

    AddExpenseSheet {
        id: addSheet

        objectName: "addSheet"
        // Through the window's models, which stay null until its first frame: the hub is made after it.
        members: root.shell.memberModel
        spaceId: root.shell.spaceModel ? root.shell.spaceModel.primaryId : -1
        expenses: root.shell.spaceModel ? root.shell.spaceModel.primaryExpenses : null
    }

    SpaceLinkPopup {
        id: spaceLinkPopup
    }

    JoinRequestsPopup {
        id: joinRequests

        sync: root.shell.started ? AppManager.sync : null
    }

    SharePopup {
        id: sharePopup

        sync: root.shell.started ? AppManager.sync : null
        profile: root.shell.profile
    }

    CrashNoticePopup {
        id: crashPopup
    }

    Component {
        id: deleteAccountComponent

        DeleteAccountPopup {
            onEraseChosen: erase => root.shell.eraseOnAccountDeleted = erase
        }
    }

    NotificationsSheet {
        id: notifications

        rows: root.shell.reminderRowModel
        onPageRequested: page => root.shell.selectPage(page)
        onMarkReadRequested: key => root.shell.markReminderRead(key)
        onMarkAllReadRequested: root.shell.markAllRemindersRead()
    }

    ModalCover {
        id: modalCover

        overlay: root.T.Overlay.overlay
    }

    Toast {
        id: toast

        // Every popup covers the toast, so its Undo waits until the modal ones have closed.
        held: modalCover.covered
        bottomOffset: (Style.isMobile && !root.shell.keyboardVisible
                       ? Math.max(64, Style.fs(10) * 1.4 + Style.fs(19) + 24) : 0) + Style.keyboardOverlap
    }
}
