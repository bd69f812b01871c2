import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// The program's window: the session (an account, a guest or none), the design tokens fed into Style, the
// layout that fills the window and the navigation between pages. Layouts and pages are built in the background.
ApplicationWindow {
    id: window

    // False until the window has drawn its first frame, the loading view. The first read of AppManager creates
    // the hub, whose constructor loads every table, so nothing here reads it before: the window shows at once,
    // and the workspace follows as soon as the tables are in.
    property bool started: false

    // Session and account labels.
    property string currentPage: "dashboard"
    property int currentSpaceId: -1
    readonly property var profile: window.started ? AppManager.profile : null
    // A live binding until start-up decides, so a restored guest session shows the workspace on its first frame.
    property bool guestMode: window.started && AppManager.settings.guestMode
    readonly property bool signedIn: window.started && (AppManager.profile.signedIn || window.guestMode)
    readonly property bool accountSignedIn: window.started && AppManager.profile.signedIn
    readonly property string authProvider: window.accountSignedIn ? "account" : window.guestMode ? "guest" : ""
    readonly property string accountName: window.accountSignedIn ? (AppManager.profile.name !== ""
                                                                     ? AppManager.profile.name : AppManager.profile.email)
                                                                 : qsTr("Guest")
    readonly property string accountEmail: window.accountSignedIn ? AppManager.profile.email : ""
    readonly property bool guestSession: !window.accountSignedIn
    readonly property string accountStatus: !window.signedIn ? qsTr("Signed out")
                                          : window.guestSession ? qsTr("On this device") : AppManager.sync.statusText
    readonly property var memberModel: window.started ? AppManager.members : null
    readonly property var spaceModel: window.started ? AppManager.spaces : null
    readonly property var todoModel: window.started ? AppManager.todos : null
    readonly property var noteModel: window.started ? AppManager.notes : null
    readonly property var budgetModel: window.started ? AppManager.budget : null
    readonly property var tripModel: window.started ? AppManager.trips : null

    // Lock state; start-up and signIn() write it, the app lock reads it.
    property bool locked: false
    readonly property bool lockEnabled: window.started && AppManager.settings.lockEnabled
    readonly property bool lockHasPin: window.started && AppManager.settings.hasPin
    property bool startupLockPending: false
    property bool joinPromptShown: false
    // How long the window may be away before the lock engages, and the biometric kind the lock screen offers.
    readonly property int lockAwayMs: 3 * 60 * 1000
    readonly property string biometricKind: window.started ? AppManager.biometrics.kind : ""
    // A restore's success note, handed once to the settings page that the restore's rebuild makes.
    property string settingsNote
    // Where the shown page was scrolled to when its layout was replaced: {page, y, frames}, until it is back there.
    property var keptPlace: null
    // A page that has not been shown for a while is taken down by its cell (LazyPage) and built again when it next
    // shows: the managers keep the data, a page only its views. A while is a minute, or the other pages shown
    // since, when more pages than `pagesKept` would stay built (pages cost 5 to 30 MB each on a heavy user's data).
    // Where each page was left is kept for its next build.
    property int pageReleaseMs: 60 * 1000
    // The window has drawn nothing for a moment: pages are taken down and memory freed then.
    readonly property bool quiet: quietWatch.quiet
    // Memory freed by pages or layouts taken down waits to be handed back.
    readonly property bool freeing: freeTimer.running || window.freeDue
    property bool freeDue: false
    readonly property int pagesKept: 4
    // The pages in the order they were last shown, the shown one first.
    property var recentPages: ["dashboard"]
    property var leftPlaces: ({})
    // The layout the loader builds, set by start() and by crossing 768 px (onPhoneLayoutChanged), so that the page's
    // place is kept before the old layout goes.
    property bool layoutPhone: false
    // The window's own width decides, not Style.rootWidth: that binding lands after creation and would build the
    // desktop layout first on a narrow window.
    readonly property Component wantedLayout: !window.started ? null : !window.signedIn ? loginComponent
                                              : window.layoutPhone ? phoneComponent : desktopComponent
    // The shown layout lives in one of two loaders. A rebuild makes the new layout in the other one, and the old
    // layout, hidden at once, is destroyed only once the new one's first frame is out: tearing down every page it
    // kept (and taking its nodes out of the scene) would otherwise delay that frame.
    property bool layoutInSecond: false
    readonly property Loader layoutLoader: window.layoutInSecond ? secondLayout : firstLayout
    // The loader of the layout a rebuild replaced, until that layout is destroyed.
    property var retiredLayout: null
    // A rebuild asked for while a layout was being built, done once it is.
    property bool rebuildWaiting: false
    // The warm-up has built a space's page once: its first-use costs are paid for the program's life, so a rebuilt
    // layout does not build it again.
    property bool spaceWarmedUp: false
    // Chosen in the delete-account popup, which closes as the session ends, before the server's answer comes.
    property bool eraseOnAccountDeleted: false
    property Timer joinPromptTimer: Timer {
        interval: 900
        repeat: false
    }

    // Reminders, derived from the managers once started; the read state is the setting "readNotifications".
    readonly property var reminderList: reminderLoader.item
    readonly property var recentOthersExpenses: window.reminderList ? window.reminderList.recentOthersExpenses : []
    readonly property var reminders: window.reminderList ? window.reminderList.reminders : []
    readonly property var readReminderKeys: window.reminderList ? window.reminderList.readReminderKeys : []
    readonly property KeyedRowsModel reminderRowModel: window.reminderList ? window.reminderList.rowModel : null
    // The reminder rows under their designed name: only the notification lists read them, as a model.
    readonly property KeyedRowsModel reminderRows: window.reminderRowModel
    readonly property int unreadCount: window.reminderList ? window.reminderList.unreadCount : 0

    // The shared popups and the requests of the pages (MainPopups.qml).
    readonly property Toast toast: popups.toast
    readonly property AppPopup confirmPopup: popups.confirmPopup
    readonly property NotificationsSheet notifications: popups.notifications
    readonly property Timer openItemTimer: popups.openItemTimer
    readonly property var expenseSheet: popups.addSheet
    readonly property var layoutItem: window.layoutLoader.item

    function takeSettingsNote(): string {
        const note = window.settingsNote;
        window.settingsNote = "";
        return note;
    }

    function storeReadKeys(keys): void {
        window.reminderList.storeReadKeys(keys);
    }

    function markReminderRead(key: string): void {
        window.reminderList.markRead(key);
    }

    function markAllRemindersRead(): void {
        window.reminderList.markAllRead();
    }

    function openExpenseSheet(spaceId: int, row): void {
        popups.openExpenseSheet(spaceId, row);
    }

    function openDeleteAccount(): void {
        popups.openDeleteAccount();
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

    // Pages, built anew: amounts are formatted by calls, and names and colours are read once per page. The old
    // layout goes only after the handler that changed the data has finished: it may still be running in a page.
    // The page shown comes back where it was scrolled to.
    function rebuildLayout(): void {
        window.keepPlace();
        rebuildTimer.start();
    }

    // The shown page's item (its cell holds it under "page_" and its id).
    function shownPage(): var {
        const name = "page_" + window.currentPage;
        const visit = function (item) {
            if (!item || !item.visible)
                return null;
            if (item.objectName === name)
                return item;
            const children = item.children ?? [];
            for (let i = 0; i < children.length; ++i) {
                const found = visit(children[i]);
                if (found)
                    return found;
            }
            return null;
        };
        return visit(window.layoutLoader.item);
    }

    // The list a person scrolls on a page: its visible flickable named "longestList", else the visible one with
    // the most to scroll.
    function pageScroller(page): var {
        let best = null;
        let bestRange = 0;
        const visit = function (item) {
            if (!item || !item.visible)
                return null;
            const flickable = item.contentY !== undefined && item.contentHeight !== undefined
                && item.flickableDirection !== undefined;
            if (flickable && item.objectName === "longestList")
                return item;
            if (flickable && item.contentHeight - item.height > bestRange) {
                best = item;
                bestRange = item.contentHeight - item.height;
            }
            const children = item.children ?? [];
            for (let i = 0; i < children.length; ++i) {
                const named = visit(children[i]);
                if (named)
                    return named;
            }
            return null;
        };
        return visit(page) ?? best;
    }

    function keepPlace(): void {
        const scroller = window.pageScroller(window.shownPage());
        // Between one layout's going and the next's coming nothing shows: the place kept before stays.
        if (!scroller)
            return;
        window.keptPlace = scroller.contentY > 0 ? { page: window.currentPage, y: scroller.contentY, frames: 0 } : null;
    }

    // Scrolls the rebuilt page to the kept place once it can scroll that far (its content may grow over its first
    // frames), or as far as it goes after a second's worth of frames; true when done.
    function restorePlace(): bool {
        const place = window.keptPlace;
        if (!place || place.page !== window.currentPage)
            return true;
        const scroller = window.pageScroller(window.shownPage());
        place.frames += 1;
        if (!scroller)
            return place.frames > 60;
        const range = scroller.contentHeight - scroller.height;
        if (range < place.y && place.frames <= 60)
            return false;
        scroller.contentY = Math.max(0, Math.min(place.y, range));
        return true;
    }

    // A layout replaced while the window shows one is built at once, with its shown page: in the background it took
    // twice as long, sharing each frame with the loading view's spinner. The first build stays in the background.
    // The new layout is made in the spare loader; the old one is hidden at once and destroyed after the next frame
    // (dropRetiredLayout). It takes the layout the window's width asks for.
    function replaceLayout(): void {
        const old = window.layoutLoader;
        window.dropRetiredLayout();
        window.layoutInSecond = !window.layoutInSecond;
        const shown = old.item as Item;
        if (shown) {
            shown.visible = false;
            window.retiredLayout = old;
        } else {
            old.sourceComponent = null;
        }
        const loader = window.layoutLoader;
        loader.asynchronous = false;
        window.layoutPhone = window.phoneLayout;
        window.followLayout();
        loader.asynchronous = true;
        if (window.keptPlace && window.restorePlace())
            window.keptPlace = null;
    }

    // A layout is replaced only once the one a rebuild hid before has gone, and that one goes only once no page of
    // it is being made (its stack's `building`).
    function canReplaceLayout(): bool {
        return window.layoutLoader.status !== Loader.Loading && window.retiredLayout?.item?.building !== true;
    }

    function dropRetiredLayout(): void {
        const retired = window.retiredLayout;
        if (!retired || retired.item?.building === true)
            return;
        window.retiredLayout = null;
        retired.sourceComponent = null;
        freeTimer.restart();
        if (window.rebuildWaiting)
            rebuildTimer.start();
    }

    // Qt 6.4 crashes when a background build is dropped halfway (the bindings of its half-made objects run as they
    // are destroyed), so a change waits for the build under way and then replaces what it made.
    function followLayout(): void {
        const loader = window.layoutLoader;
        if (loader.status === Loader.Loading || loader.item?.building === true)
            return;
        if (loader.sourceComponent !== window.wantedLayout) {
            loader.sourceComponent = window.wantedLayout;
        } else if (window.rebuildWaiting) {
            window.rebuildWaiting = false;
            rebuildTimer.start();
        }
    }

    // Every move to another page comes here, while the page left still shows, to keep where it was scrolled to.
    function showPage(page: string): void {
        if (page === window.currentPage)
            return;
        const scroller = window.pageScroller(window.shownPage());
        if (scroller)
            window.leftPlaces[window.currentPage] = scroller.contentY;
        window.currentPage = page;
    }

    // A page built again after it was taken down goes back to where it was left, as a rebuilt layout's page does.
    function pageRebuilt(page: string): void {
        const y = window.leftPlaces[page] ?? 0;
        if (page === window.currentPage && y > 0 && window.keptPlace === null)
            window.keptPlace = { page: page, y: y, frames: 0 };
    }

    // What a page held is freed once its items have gone.
    function pageReleased(page: string): void {
        freeTimer.restart();
    }

    function selectPage(page: string): void {
        if (page === "spaces")
            window.currentSpaceId = -1;
        window.subPageReturn = "";
        window.showPage(page);
    }

    function selectSpace(id: int): void {
        window.currentSpaceId = id;
        window.showPage("spaces");
    }

    function openSubPage(page: string): void {
        if (window.currentPage === page)
            return;
        if (!window.subPageOpen)
            window.subPageReturn = window.currentPage;
        window.showPage(page);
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
        return window.findPage(window.layoutLoader.item);
    }

    function handleBack(): bool {
        if (!window.signedIn || window.locked)
            return false;
        if (window.currentPage === "archive") {
            window.showPage("settings");
            return true;
        }
        if (window.subPageOpen && window.subPageReturn !== "") {
            window.showPage(window.subPageReturn);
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
        if (!window.started)
            return;
        window.keepPlace();
        // Signed out, the sign-in page stays; a background build under way is replaced once it is done.
        if (!window.signedIn || window.layoutLoader.status === Loader.Loading)
            window.layoutPhone = window.phoneLayout;
        else
            window.rebuildNow();
    }
    onWantedLayoutChanged: window.followLayout()
    onCurrentPageChanged: {
        const recent = window.recentPages.filter(page => page !== window.currentPage);
        recent.unshift(window.currentPage);
        window.recentPages = recent;
    }
    onActiveFocusItemChanged: focusScrollTimer.restart()
    onHeightChanged: focusScrollTimer.restart()

    function start(): void {
        if (window.started)
            return;
        window.layoutPhone = window.phoneLayout;
        window.started = true;
        AppManager.watchTaps(window);
        window.restoreSession();
        // Made once the session is settled, so that it works itself out once.
        reminderLoader.active = true;
    }

    // Starts on a later turn of the event loop than the first frame, not inside its swap.
    Connections {
        target: window
        enabled: !window.started

        function onFrameSwapped(): void {
            startTimer.start();
        }
    }

    Timer {
        id: startTimer

        interval: 0
        onTriggered: window.start()
    }

    // A window that is never drawn (started hidden) starts all the same.
    Timer {
        interval: 1000
        running: !window.started
        onTriggered: window.start()
    }

    Binding { target: Style; property: "rootWidth"; value: window.width }
    Binding {
        target: Style
        property: "keyboardOverlap"
        value: window.keyboardVisible ? Math.max(0, window.height - window.inputMethod.keyboardRectangle.y) : 0
    }
    // Until started the loading view follows the system's scheme.
    Binding {
        target: Style
        property: "darkMode"
        value: window.started ? AppManager.settings.theme === "dark"
                                || (AppManager.settings.theme === "system" && SystemColorScheme.dark)
                              : SystemColorScheme.dark
    }
    // A Binding evaluates its value even while `when` is false: the hub is read only once started.
    Binding {
        target: Style
        property: "primary"
        when: window.started
        value: window.started ? AppManager.settings.accent : Style.primary
    }
    Binding {
        target: Style
        property: "textScale"
        when: window.started
        value: window.started ? AppManager.settings.textScale : Style.textScale
    }
    Binding { target: Style; property: "keyboardNav"; value: window.started && AppManager.keyboardNavigation }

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

        function onAccountDeleted(): void {
            if (!window.eraseOnAccountDeleted)
                return;
            window.eraseOnAccountDeleted = false;
            if (!AppManager.resetToSampleData())
                Dialogs.toast(qsTr("Reset failed — your data was not changed."), "", null, 0);
        }

        function onAccountDeleteFailed(): void {
            window.eraseOnAccountDeleted = false;
        }
    }

    Connections {
        target: window.started ? AppManager.settings : null

        function onCurrencyChanged(): void {
            window.rebuildLayout();
        }
    }

    Connections {
        target: window.started ? AppManager.members : null

        function onRevisionChanged(): void {
            if (window.signedIn && !AppManager.sync.applyingRemote)
                window.rebuildLayout();
        }
    }

    function rebuildNow(): void {
        window.rebuildWaiting = !window.canReplaceLayout();
        if (!window.rebuildWaiting)
            window.replaceLayout();
    }

    // Builds the layout again on the next turn of the event loop, after the handler that asked for the rebuild.
    Timer {
        id: rebuildTimer

        interval: 0
        onTriggered: window.rebuildNow()
    }

    // The replaced layout goes on the turn after the new one's first frame, or after a second if the window draws
    // nothing.
    Connections {
        target: window
        enabled: window.retiredLayout !== null

        function onFrameSwapped(): void {
            dropTimer.start();
        }
    }

    Timer {
        id: dropTimer

        interval: 0
        onTriggered: window.dropRetiredLayout()
    }

    // A page that was being made in a hidden layout, or in the shown one the window is to replace, is done: the layout
    // goes on the next turn, out of the build's own callbacks.
    Connections {
        target: window.retiredLayout?.item ?? null
        ignoreUnknownSignals: true

        function onBuildingChanged(): void {
            dropTimer.start();
        }
    }

    Connections {
        target: window.layoutLoader.item
        // The sign-in page makes nothing in the background.
        ignoreUnknownSignals: true

        function onBuildingChanged(): void {
            followTimer.start();
        }
    }

    Timer {
        id: followTimer

        interval: 0
        onTriggered: window.followLayout()
    }

    Timer {
        interval: 1000
        running: window.retiredLayout !== null
        onTriggered: window.dropRetiredLayout()
    }

    // Frees what taken-down pages or layouts held, once their items are gone (they go on a later turn of the event
    // loop), after a burst of them and when the window is quiet: collecting the script heap takes 10 to 20 ms.
    Timer {
        id: freeTimer

        interval: 1000
        onTriggered: window.freeDue = true
    }

    Timer {
        interval: 0
        running: window.freeDue && window.quiet
        onTriggered: {
            window.freeDue = false;
            FreedMemory.collect();
        }
    }

    QuietWindow {
        id: quietWatch

        window: window
    }

    // The kept place, tried again on each frame until the rebuilt page can scroll that far.
    Connections {
        target: window
        enabled: window.keptPlace !== null && window.layoutLoader.status === Loader.Ready

        function onFrameSwapped(): void {
            if (window.restorePlace())
                window.keptPlace = null;
        }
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

    // The two loaders of the shown layout (window.layoutLoader) and of the next one a rebuild makes.
    Loader {
        id: firstLayout

        objectName: window.layoutLoader === firstLayout ? "layoutLoader" : "spareLayoutLoader"
        anchors.fill: parent
        // Under the lock the workspace takes no focus, keys, clicks or accessibility actions.
        enabled: !window.locked
        asynchronous: true
        onStatusChanged: window.followLayout()
    }

    Loader {
        id: secondLayout

        objectName: window.layoutLoader === secondLayout ? "layoutLoader" : "spareLayoutLoader"
        anchors.fill: parent
        enabled: !window.locked
        asynchronous: true
        onStatusChanged: window.followLayout()
    }

    LoadingView {
        objectName: "layoutLoading"
        anchors.fill: parent
        showLogo: true
        visible: window.layoutLoader.status !== Loader.Ready
    }

    // The lock popups and their timing.
    Loader {
        active: window.started
        sourceComponent: lockComponent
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
        running: window.signedIn && !window.locked && window.layoutLoader.status === Loader.Ready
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

    // Made at start (start()), with every source set before it works itself out.
    Loader {
        id: reminderLoader

        active: false
        sourceComponent: reminderComponent
    }

    MainPopups {
        id: popups

        anchors.fill: parent
        z: 1500
        shell: window
    }

    // Qt 6.4's Loader cannot create components bound to this file, so what it loads reaches the window by its id.
    // qmllint disable unqualified
    Component {
        id: lockComponent

        MainLock {
            shell: window
        }
    }

    Component {
        id: reminderComponent

        ReminderList {
            settings: AppManager.settings
            dashboard: AppManager.dashboard
            budget: AppManager.budget
            members: AppManager.members
            sync: AppManager.sync
            guestMode: window.guestMode
        }
    }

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
