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

    // The singular as its own text: a translation may word "1 note" unlike "%1 notes".
    function counted(count: int, one: string, many: string): string {
        return count === 1 ? one : many.arg(count);
    }

    readonly property string subtitle: {
        const shell = root.shell;
        switch (shell.currentPage) {
        case "spaces":
            return [root.counted(shell.spaceModel.count, qsTr("1 space"), qsTr("%1 spaces")),
                    root.counted(shell.spaceModel.totalBlocks, qsTr("1 block"), qsTr("%1 blocks")),
                    root.counted(shell.memberModel.count, qsTr("1 member"), qsTr("%1 members"))].join(" · ");
        case "todos":
            return [root.counted(shell.todoModel.count, qsTr("1 list"), qsTr("%1 lists")),
                    qsTr("%1 open").arg(shell.todoModel.openCount),
                    qsTr("%1 due soon").arg(shell.todoModel.dueSoonCount)].join(" · ");
        case "notes":
            // Notes sync with an account; only a guest's stay on this device.
            if (shell.guestSession)
                return shell.noteModel.count === 1 ? qsTr("1 note · personal to this device")
                                                   : qsTr("%1 notes · personal to this device").arg(shell.noteModel.count);
            return root.counted(shell.noteModel.count, qsTr("1 note"), qsTr("%1 notes"));
        case "trips":
            return [root.counted(shell.tripModel.count, qsTr("1 trip"), qsTr("%1 trips")),
                    root.counted(shell.tripModel.itemCount, qsTr("1 activity"), qsTr("%1 activities")),
                    qsTr("%1 upcoming").arg(shell.tripModel.upcomingCount)].join(" · ");
        case "budget":
            return [root.counted(shell.budgetModel.count, qsTr("1 budget"), qsTr("%1 budgets")),
                    qsTr("%1 logged").arg(Money.formatIn(shell.budgetModel.totalAmount,
                                                         shell.budgetModel.defaultCurrency))].join(" · ");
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
