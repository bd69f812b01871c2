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

    // The singular as its own text, as English has no catalogue to pick it from "%n notes".
    function counted(count: int, one: string, many: string): string {
        return count === 1 ? one : many;
    }

    readonly property string subtitle: {
        const shell = root.shell;
        switch (shell.currentPage) {
        case "spaces": {
            const spaces = shell.spaceModel.count;
            const blocks = shell.spaceModel.totalBlocks;
            const members = shell.memberModel.count;
            return [root.counted(spaces, qsTr("1 space"), qsTr("%n spaces", "", spaces)),
                    root.counted(blocks, qsTr("1 block"), qsTr("%n blocks", "", blocks)),
                    root.counted(members, qsTr("1 member"), qsTr("%n members", "", members))].join(" · ");
        }
        case "todos": {
            const lists = shell.todoModel.count;
            return [root.counted(lists, qsTr("1 list"), qsTr("%n lists", "", lists)),
                    qsTr("%n open", "", shell.todoModel.openCount),
                    qsTr("%n due soon", "", shell.todoModel.dueSoonCount)].join(" · ");
        }
        case "notes": {
            const notes = shell.noteModel.count;
            // Notes sync with an account; only a guest's stay on this device.
            if (shell.guestSession)
                return notes === 1 ? qsTr("1 note · personal to this device")
                                   : qsTr("%n notes · personal to this device", "", notes);
            return root.counted(notes, qsTr("1 note"), qsTr("%n notes", "", notes));
        }
        case "trips": {
            const trips = shell.tripModel.count;
            const activities = shell.tripModel.itemCount;
            return [root.counted(trips, qsTr("1 trip"), qsTr("%n trips", "", trips)),
                    root.counted(activities, qsTr("1 activity"), qsTr("%n activities", "", activities)),
                    qsTr("%n upcoming", "", shell.tripModel.upcomingCount)].join(" · ");
        }
        case "budget": {
            const budgets = shell.budgetModel.count;
            return [root.counted(budgets, qsTr("1 budget"), qsTr("%n budgets", "", budgets)),
                    qsTr("%1 logged").arg(Money.formatIn(shell.budgetModel.totalAmount,
                                                         shell.budgetModel.defaultCurrency))].join(" · ");
        }
        case "settings":
            return qsTr("Appearance, account, privacy and app info");
        case "archive":
            return qsTr("Restore archived items or delete them for good");
        case "notifications":
            if (shell.unreadCount === 0)
                return qsTr("You're all caught up");
            return shell.unreadCount === 1 ? qsTr("1 unread") : qsTr("%n unread", "", shell.unreadCount);
        }
        return qsTr("Your spaces at a glance");
    }
}
