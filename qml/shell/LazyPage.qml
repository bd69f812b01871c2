import QtQuick

// One page of a page stack, built the first time it is shown and kept from then on.
Item {
    id: root

    property bool shown: false
    default property Component page
    readonly property alias item: loader.item

    // The page shown when the stack is made is built with it: in the background when the stack is, at once when
    // the window builds its layout at once (a rebuild). A page shown later is built in the background.
    Component.onCompleted: loader.asynchronous = true

    Loader {
        id: loader

        anchors.fill: parent
        asynchronous: false
        active: false
        sourceComponent: root.page
    }

    // Switched on once and never off, so a page keeps its state while hidden.
    Binding {
        target: loader
        property: "active"
        value: true
        when: root.shown
        restoreMode: Binding.RestoreNone
    }

    LoadingView {
        anchors.fill: parent
        visible: loader.active && loader.status !== Loader.Ready
    }
}
