import QtQuick

// Placeholder of the dashboard page, with the interface the shell sets and answers.
PagePlaceholder {
    property var todos
    property var taskStats
    property var trips
    property var budget
    property var expenses
    property var members
    property var calc
    property var spaces
    property int currentSpaceId: -1

    signal pageRequested(string page)
    signal spaceRequested(int spaceId)

    title: qsTr("Dashboard")
}
