pragma ComponentBehavior: Bound
import QtQuick

// The assignee choice of the task dialogs: "Nobody" and then one chip per candidate, in a wrapping row. A chip
// only reports the choice; the dialog keeps the chosen id and writes it on save.
Flow {
    id: root

    property var members: null
    property var candidateIds: []
    property int selectedId: -1
    readonly property var chipIds: {
        const ids = [-1];
        for (const id of root.candidateIds)
            ids.push(id);
        return ids;
    }

    signal chosen(int memberId)

    spacing: 8

    Repeater {
        model: root.chipIds

        AssigneeChip {
            id: chip

            required property var modelData

            memberId: chip.modelData
            members: root.members
            selected: root.selectedId === chip.memberId
            onChosen: id => root.chosen(id)
        }
    }
}
