import QtQuick

// Placeholder of the to-do lists page, with the interface the shell sets and calls.
PagePlaceholder {
    id: root

    property var lists
    property var members
    property var openTasks: null

    function goBack(): bool {
        if (!root.openTasks)
            return false;
        root.openTasks = null;
        return true;
    }

    function openList(tasks): void {
        root.openTasks = tasks;
    }

    title: qsTr("To Do Lists")
}
