import QtQuick

// One page of a page stack, built the first time it is shown. A page hidden for `releaseAfter` ms, or soon after
// the host calls it stale, is taken down and built again the next time it shows, unless it holds an open item
// (`detailOpen`) or the host keeps it. Taking a heavy page down holds the GUI thread for tens of ms, so once due
// it waits until the host's window is quiet rather than land in another page's build or a scroll.
Item {
    id: root

    property bool shown: false
    default property Component page
    readonly property alias item: loader.item
    // 0 keeps the page for good once built.
    property int releaseAfter: 0
    // The host keeps the page while this holds (the page that Back returns to).
    property bool keep: false
    // The host has shown other pages since (more than it keeps built): the page goes without the wait above.
    property bool stale: false
    // The host's window has drawn nothing for a moment.
    property bool quiet: true

    // After the page has been taken down; again when the page it builds anew is ready.
    signal released()
    signal rebuilt()

    // Read loosely: only some pages open an item.
    readonly property var built: loader.item
    // The page is being made in the background; whoever holds the stack waits for it before destroying it.
    readonly property bool building: loader.status === Loader.Loading
    property bool wasReleased: false
    readonly property bool releasable: root.releaseAfter > 0 && !root.shown && !root.keep
                                       && loader.status === Loader.Ready && root.built?.detailOpen !== true
    property bool releaseDue: false

    onReleasableChanged: {
        if (!root.releasable)
            root.releaseDue = false;
    }

    // The page shown when the stack is made is built with it: in the background when the stack is, at once when
    // the window builds its layout at once (a rebuild). A page shown later is built in the background.
    Component.onCompleted: loader.asynchronous = true

    Loader {
        id: loader

        anchors.fill: parent
        asynchronous: false
        active: false
        sourceComponent: root.page
        onLoaded: {
            if (root.wasReleased) {
                root.wasReleased = false;
                root.rebuilt();
            }
        }
    }

    // Switched on whenever the page is to show; off only when the page is released.
    Binding {
        target: loader
        property: "active"
        value: true
        when: root.shown
        restoreMode: Binding.RestoreNone
    }

    // A stale page is due a moment after the host shows another page, so that the window is drawing that page
    // (and so not quiet) when the due page would go.
    Timer {
        interval: root.stale ? 500 : root.releaseAfter
        running: root.releasable && !root.releaseDue
        onTriggered: root.releaseDue = true
    }

    Timer {
        interval: 0
        running: root.releaseDue && root.quiet
        onTriggered: {
            root.releaseDue = false;
            loader.active = false;
            root.wasReleased = true;
            root.released();
        }
    }

    LoadingView {
        anchors.fill: parent
        visible: loader.active && loader.status !== Loader.Ready
    }
}
