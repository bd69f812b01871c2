import QtQuick

// One page of a page stack, built in the background the first time it is shown and kept from then on.
Item {
    id: root

    property bool shown: false
    default property Component page
    readonly property alias item: loader.item

    Loader {
        id: loader

        anchors.fill: parent
        asynchronous: true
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
