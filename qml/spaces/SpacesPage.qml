import QtQuick
import QtQuick.Layouts

// Placeholder of the spaces page, with the interface the shell sets and answers, and an "Add expense" button for
// the primary space so that expenses can be entered until the page itself is built.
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

    AppButton {
        objectName: "spacesAddExpense"
        Layout.alignment: Qt.AlignHCenter
        visible: root.spaces !== null && root.spaces !== undefined && root.spaces.count > 0
        text: qsTr("Add expense")
        onClicked: root.addExpenseRequested(-1)
    }
}
