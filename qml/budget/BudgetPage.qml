import QtQuick

// Placeholder of the budget page, with the interface the shell sets and calls.
PagePlaceholder {
    id: root

    property var lists
    property var members
    property var openEntries: null

    function goBack(): bool {
        if (!root.openEntries)
            return false;
        root.openEntries = null;
        return true;
    }

    function openList(entries): void {
        root.openEntries = entries;
    }

    title: qsTr("Budget")
}
