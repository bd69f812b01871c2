import QtQml
import Quillhaven

// The title and subtitle of the page the window shows; plain bindings over the managers' counts.
QtObject {
    id: root

    required property var shell

    readonly property string title: {
        switch (root.shell.currentPage) {
        case "spaces": return qsTr("Spaces");
        case "todos": return qsTr("To Do Lists");
        case "notes": return qsTr("Notes");
        case "trips": return qsTr("Trip Planner");
        case "budget": return qsTr("Budget");
        case "settings": return qsTr("Settings");
        case "archive": return qsTr("Archive");
        case "notifications": return qsTr("Notifications");
        }
        return qsTr("Dashboard");
    }

    readonly property string subtitle: {
        const shell = root.shell;
        switch (shell.currentPage) {
        case "spaces":
            return qsTr("%1 spaces · %2 blocks · %3 members").arg(shell.spaceModel.count)
                .arg(shell.spaceModel.totalBlocks).arg(shell.memberModel.count);
        case "todos":
            return qsTr("%1 lists · %2 open · %3 due soon").arg(shell.todoModel.count)
                .arg(shell.todoModel.openCount).arg(shell.todoModel.dueSoonCount);
        case "notes":
            // Notes sync with an account; only a guest's stay on this device.
            return shell.guestSession ? qsTr("%1 notes · personal to this device").arg(shell.noteModel.count)
                                      : qsTr("%1 notes").arg(shell.noteModel.count);
        case "trips":
            return qsTr("%1 trips · %2 activities · %3 upcoming").arg(shell.tripModel.count)
                .arg(shell.tripModel.itemCount).arg(shell.tripModel.upcomingCount);
        case "budget":
            return qsTr("%1 budgets · %2 logged").arg(shell.budgetModel.count)
                .arg(Money.formatIn(shell.budgetModel.totalAmount, shell.budgetModel.defaultCurrency));
        case "settings":
            return qsTr("Appearance, account, privacy and app info");
        case "archive":
            return qsTr("Restore archived items or delete them for good");
        case "notifications":
            if (shell.unreadCount === 0)
                return qsTr("You're all caught up");
            return shell.unreadCount === 1 ? qsTr("1 unread") : qsTr("%1 unread").arg(shell.unreadCount);
        }
        return qsTr("Your spaces at a glance");
    }
}
