import QtQuick

// Placeholder of the spaces page, with the interface the shell sets and answers.
PagePlaceholder {
    id: root

    property var spaces
    property var members
    property var trips
    property int currentSpaceId: -1

    signal spaceSelected(int spaceId)
    signal spaceClosed()
    signal addExpenseRequested(int spaceId)
    signal editExpenseRequested(int spaceId, int row)

    function goBack(): bool {
        if (root.currentSpaceId < 0)
            return false;
        root.spaceClosed();
        return true;
    }

    title: qsTr("Spaces")
}
