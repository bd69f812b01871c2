import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// The program's window: the session (an account, a guest or none), the design tokens fed into Style, the
// layout that fills the window and the navigation between pages. Layouts and pages are built in the background.
ApplicationWindow {
    id: window

    // Session and account labels.
    property string currentPage: "dashboard"
    property int currentSpaceId: -1
    readonly property var profile: AppManager.profile
    // A live binding until start-up decides, so a restored guest session shows the workspace on the first frame.
    property bool guestMode: AppManager.settings.guestMode
    readonly property bool signedIn: window.profile.signedIn || window.guestMode
    readonly property string authProvider: window.profile.signedIn ? "account" : window.guestMode ? "guest" : ""
    readonly property string accountName: window.profile.signedIn
                                          ? (window.profile.name !== "" ? window.profile.name : window.profile.email)
                                          : qsTr("Guest")
    readonly property string accountEmail: window.profile.signedIn ? window.profile.email : ""
    readonly property bool guestSession: !window.profile.signedIn
    readonly property string accountStatus: !window.signedIn ? qsTr("Signed out")
                                          : window.guestSession ? qsTr("On this device") : AppManager.sync.statusText
    readonly property var memberModel: AppManager.members
    readonly property var spaceModel: AppManager.spaces
    readonly property var todoModel: AppManager.todos
    readonly property var noteModel: AppManager.notes
    readonly property var budgetModel: AppManager.budget
    readonly property var tripModel: AppManager.trips

    // Lock state; start-up and signIn() write it, the app lock reads it.
    property bool locked: false
    readonly property bool lockEnabled: AppManager.settings.lockEnabled
    readonly property bool lockHasPin: AppManager.settings.hasPin
    property bool startupLockPending: false
    property bool joinPromptShown: false
    // Part of the window's lock state, kept by MainLock beside the timer and the lock screen that use them.
    readonly property alias lockAwayMs: appLock.lockAwayMs
    readonly property alias biometricKind: appLock.biometricKind
    property Timer joinPromptTimer: Timer {
        interval: 900
        repeat: false
    }

    // Reminders, derived from the managers; the read state is the setting "readNotifications".
    readonly property var recentOthersExpenses: reminderList.recentOthersExpenses
    readonly property var reminders: reminderList.reminders
    readonly property var readReminderKeys: reminderList.readReminderKeys
    readonly property var reminderRows: reminderList.rows
    readonly property int unreadCount: reminderList.unreadCount

    // The shared popups and the requests of the pages (MainPopups.qml).
    readonly property Toast toast: popups.toast
    readonly property AppPopup confirmPopup: popups.confirmPopup
    readonly property NotificationsSheet notifications: popups.notifications
    readonly property Timer openItemTimer: popups.openItemTimer
    readonly property var layoutItem: layoutLoader.item

    function storeReadKeys(keys): void {
        reminderList.storeReadKeys(keys);
    }

    function markReminderRead(key: string): void {
        reminderList.markRead(key);
    }

    function markAllRemindersRead(): void {
        reminderList.markAllRead();
    }

    function openExpenseSheet(spaceId: int, row): void {
        popups.openExpenseSheet(spaceId, row);
    }

    function maybePromptJoinRequests(): void {
        popups.maybePromptJoinRequests();
    }

    // Navigation.
    readonly property var pageOrder: ["dashboard", "spaces", "todos", "notes", "trips", "budget", "settings",
        "archive", "notifications"]
    readonly property int pageIndex: Math.max(0, window.pageOrder.indexOf(window.currentPage))
    property string subPageReturn: ""
    readonly property bool subPageOpen: window.currentPage === "settings" || window.currentPage === "notifications"
                                        || window.currentPage === "archive"
    readonly property bool phoneLayout: window.width < 768
    readonly property string pageTitle: titles.title
    readonly property string pageSubtitle: titles.subtitle
    readonly property var inputMethod: Qt.inputMethod
    readonly property bool keyboardVisible: window.inputMethod.visible

    function signIn(provider: string): void {
        window.guestMode = provider === "guest";
        AppManager.settings.guestMode = window.guestMode;
        if (window.guestMode)
            window.noteGuestFirstStart();
        window.locked = window.lockEnabled && AppManager.settings.hasPin;
        window.startupLockPending = false;
        window.joinPromptShown = false;
        window.currentPage = "dashboard";
        window.currentSpaceId = -1;
        if (!window.locked)
            window.joinPromptTimer.restart();
    }

    // App lock. Locking needs a PIN as well: with none stored nothing could unlock again.
    function lockNow(): void {
        if (!window.lockEnabled || !window.lockHasPin)
            return;
        AppManager.biometrics.refresh();
        window.locked = true;
    }

    function applyLock(enabled: bool, pin: string): void {
        if (enabled) {
            AppManager.settings.setPin(pin);
            AppManager.settings.lockEnabled = true;
            return;
        }
        AppManager.settings.lockEnabled = false;
        AppManager.settings.setPin("");
        AppManager.settings.useBiometric = false;
        window.locked = false;
    }

    // Onboarding tour: a sub-page is left first, so the tour starts over the dashboard in every layout.
    function startTour(): void {
        if (window.subPageOpen)
            window.selectPage("dashboard");
        tour.start();
    }

    function signOut(): void {
        if (window.profile.signedIn)
            window.profile.signOut();
        window.guestMode = false;
        AppManager.settings.guestMode = false;
        window.locked = false;
        window.joinPromptShown = false;
        window.currentPage = "dashboard";
        window.currentSpaceId = -1;
    }

    function noteGuestFirstStart(): void {
        if (AppManager.settings.guestFirstStart === "")
            AppManager.settings.guestFirstStart = Qt.formatDate(new Date(), "yyyy-MM-dd");
    }

    function restoreSession(): void {
        if (window.profile.signedIn) {
            // An account always wins over a stale guest flag.
            window.guestMode = false;
            if (AppManager.settings.guestMode)
                AppManager.settings.guestMode = false;
        } else if (AppManager.settings.guestMode) {
            window.guestMode = true;
            window.noteGuestFirstStart();
        } else {
            window.guestMode = false;
        }
        if (!window.signedIn)
            return;
        window.locked = window.lockEnabled && AppManager.settings.hasPin;
        window.startupLockPending = window.locked;
        if (!window.locked)
            window.joinPromptTimer.restart();
    }

    // Pages, built anew: amounts are formatted by calls, and names and colours are read once per page.
    function rebuildLayout(): void {
        layoutLoader.active = false;
        rebuildTimer.start();
    }

    function selectPage(page: string): void {
        if (page === "spaces")
            window.currentSpaceId = -1;
        window.subPageReturn = "";
        window.currentPage = page;
    }

    function selectSpace(id: int): void {
        window.currentSpaceId = id;
        window.currentPage = "spaces";
    }

    function openSubPage(page: string): void {
        if (window.currentPage === page)
            return;
        if (!window.subPageOpen)
            window.subPageReturn = window.currentPage;
        window.currentPage = page;
    }

    function openSettings(): void {
        window.openSubPage("settings");
    }

    function findPage(item): var {
        if (!item || !item.visible)
            return null;
        if (typeof item.goBack === "function")
            return item;
        const children = item.children ?? [];
        for (let i = 0; i < children.length; ++i) {
            const found = window.findPage(children[i]);
            if (found)
                return found;
        }
        return null;
    }

    function currentPageItem(): var {
        return window.findPage(layoutLoader.item);
    }

    function handleBack(): bool {
        if (!window.signedIn || window.locked)
            return false;
        if (window.currentPage === "archive") {
            window.currentPage = "settings";
            return true;
        }
        if (window.subPageOpen && window.subPageReturn !== "") {
            window.currentPage = window.subPageReturn;
            window.subPageReturn = "";
            return true;
        }
        const page = window.currentPageItem();
        if (page && page.goBack())
            return true;
        if (window.currentPage !== "dashboard") {
            window.selectPage("dashboard");
            return true;
        }
        return false;
    }

    // The nearest flickable at or above the item with more than a pixel to scroll.
    function scrollableAncestor(start): var {
        let node = start;
        while (node && !(node.contentY !== undefined && node.contentItem !== undefined
                         && node.flickableDirection !== undefined && node.contentHeight > node.height + 1))
            node = node.parent;
        return node ?? null;
    }

    function ensureFocusVisible(): void {
        if (window.keyboardVisible && window.activeFocusItem)
            window.scrollIntoView(window.activeFocusItem);
    }

    // Scrolls the nearest scrollable ancestor so the item, a tall editor's text cursor, or the row under a field
    // shows, keeping a margin.
    function scrollIntoView(item): void {
        const flick = window.scrollableAncestor(item.parent);
        if (!flick)
            return;
        const margin = 24;
        let rect = item.mapToItem(flick.contentItem, 0, 0, item.width, item.height);
        let top = rect.y;
        let bottom = rect.y + rect.height;
        // Only text items have a cursor rectangle.
        const cursor = item.cursorRectangle;
        if (bottom - top > flick.height - 2 * margin && cursor !== undefined) {
            rect = item.mapToItem(flick.contentItem, cursor.x, cursor.y, 1, cursor.height);
            top = rect.y;
            bottom = rect.y + rect.height;
        }
        if (bottom - top + 64 + 2 * margin <= flick.height)
            bottom += 64;
        let y = flick.contentY;
        if (bottom + margin > y + flick.height)
            y = bottom + margin - flick.height;
        if (top - margin < y)
            y = top - margin;
        flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height));
    }

    objectName: "mainWindow"
    width: 1280
    height: 820
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    title: qsTr("Quillhaven")
    color: Style.canvas
    palette.window: Style.card
    palette.windowText: Style.textPrimary
    palette.base: Style.card
    palette.text: Style.textPrimary
    palette.button: Style.card
    palette.buttonText: Style.textPrimary
    palette.highlight: Style.primary
    palette.highlightedText: "white"
    palette.mid: Style.hover

    // No desktop page shows the notifications: widened past the breakpoint there, go back where they were opened.
    onPhoneLayoutChanged: {
        if (!window.phoneLayout && window.currentPage === "notifications") {
            window.currentPage = window.subPageReturn !== "" ? window.subPageReturn : "dashboard";
            window.subPageReturn = "";
        }
    }
    onActiveFocusItemChanged: focusScrollTimer.restart()
    onHeightChanged: focusScrollTimer.restart()

    Component.onCompleted: {
        AppManager.watchTaps(window);
        window.restoreSession();
    }

    Binding { target: Style; property: "rootWidth"; value: window.width }
    Binding {
        target: Style
        property: "keyboardOverlap"
        value: window.keyboardVisible ? Math.max(0, window.height - window.inputMethod.keyboardRectangle.y) : 0
    }
    Binding {
        target: Style
        property: "darkMode"
        value: AppManager.settings.theme === "dark"
               || (AppManager.settings.theme === "system" && SystemColorScheme.dark)
    }
    Binding { target: Style; property: "primary"; value: AppManager.settings.accent }
    Binding { target: Style; property: "textScale"; value: AppManager.settings.textScale }
    Binding { target: Style; property: "keyboardNav"; value: AppManager.keyboardNavigation }

    MainTitles {
        id: titles

        shell: window
    }

    Connections {
        target: window.profile

        function onSignedInChanged(): void {
            if (window.profile.signedIn)
                window.signIn("account");
        }
    }

    Connections {
        target: AppManager.settings

        function onCurrencyChanged(): void {
            window.rebuildLayout();
        }
    }

    Connections {
        target: AppManager.members

        function onRevisionChanged(): void {
            if (window.signedIn && !AppManager.sync.applyingRemote)
                window.rebuildLayout();
        }
    }

    // Builds the layout again on the next turn of the event loop, once the old one is gone.
    Timer {
        id: rebuildTimer

        interval: 0
        onTriggered: layoutLoader.active = true
    }

    Timer {
        id: focusScrollTimer

        interval: 80
        onTriggered: window.ensureFocusVisible()
    }

    Connections {
        target: Qt.inputMethod

        function onVisibleChanged(): void {
            focusScrollTimer.restart();
        }

        function onKeyboardRectangleChanged(): void {
            focusScrollTimer.restart();
        }
    }

    Connections {
        target: window.activeFocusItem
        ignoreUnknownSignals: true

        function onCursorRectangleChanged(): void {
            focusScrollTimer.restart();
        }
    }

    Loader {
        id: layoutLoader

        objectName: "layoutLoader"
        anchors.fill: parent
        // Under the lock the workspace takes no focus, keys, clicks or accessibility actions.
        enabled: !window.locked
        asynchronous: true
        // The window's own width, not Style.rootWidth: that binding lands after creation and would build the
        // desktop layout first on a narrow window.
        sourceComponent: !window.signedIn ? loginComponent : window.phoneLayout ? phoneComponent : desktopComponent
    }

    LoadingView {
        objectName: "layoutLoading"
        anchors.fill: parent
        showLogo: true
        visible: layoutLoader.status !== Loader.Ready
    }

    // The lock popups and their timing.
    MainLock {
        id: appLock

        shell: window
    }

    Binding { target: Dialogs; property: "appLocked"; value: window.locked }

    // The first-run tour and its replays.
    OnboardingTour {
        id: tour

        anchors.fill: parent
        z: 1200
        scope: window.contentItem
        enabled: !window.locked
        onFinished: AppManager.settings.tourDone = true
    }

    Timer {
        id: tourAutoStart

        objectName: "tourAutoStart"
        interval: 900
        running: window.signedIn && !window.locked && layoutLoader.status === Loader.Ready
                 && !AppManager.settings.tourDone && !tour.active
        onTriggered: window.startTour()
    }

    Connections {
        target: Dialogs

        function onTourRequested(): void {
            window.startTour();
        }
    }

    Connections {
        target: window

        function onLockedChanged(): void {
            if (window.locked)
                tour.cancel();
        }
    }

    ReminderList {
        id: reminderList

        settings: AppManager.settings
        dashboard: AppManager.dashboard
        budget: AppManager.budget
        members: AppManager.members
        sync: AppManager.sync
        guestMode: window.guestMode
    }

    MainPopups {
        id: popups

        anchors.fill: parent
        z: 1500
        shell: window
    }

    // Qt 6.4's Loader cannot create components bound to this file, so the layouts reach the window by its id.
    // qmllint disable unqualified
    Component {
        id: loginComponent

        LoginPage {
            objectName: "loginPage"
            onGuestChosen: window.signIn("guest")
        }
    }

    Component {
        id: desktopComponent

        MainDesktopLayout {
            shell: window
        }
    }

    Component {
        id: phoneComponent

        MainPhoneLayout {
            shell: window
        }
    }
    // qmllint enable unqualified
}
