import QtQuick
import QtQuick.Layouts

// The pages of a workspace layout, one LazyPage each in the window's page order: each built the first time it
// is shown and kept while hidden; only the phone shows the notifications as a page.
// Qt 6.4's Loader cannot create components bound to this file, so the pages reach the stack by its id.
// qmllint disable unqualified
StackLayout {
    id: root

    required property var shell
    property bool withNotifications: false

    currentIndex: root.shell.pageIndex

    LazyPage {
        shown: root.shell.currentPage === "dashboard"

        DashboardPage {
            objectName: "page_dashboard"
            todos: root.shell.todoModel.primaryTasks
            taskStats: root.shell.todoModel
            trips: root.shell.tripModel
            budget: root.shell.budgetModel
            expenses: root.shell.spaceModel.primaryExpenses
            members: root.shell.memberModel
            calc: root.shell.spaceModel.primaryCalc
            spaces: root.shell.spaceModel
            currentSpaceId: root.shell.currentSpaceId
            onPageRequested: page => root.shell.selectPage(page)
            onSpaceRequested: spaceId => root.shell.selectSpace(spaceId)
        }
    }

    LazyPage {
        shown: root.shell.currentPage === "spaces"

        SpacesPage {
            objectName: "page_spaces"
            spaces: root.shell.spaceModel
            members: root.shell.memberModel
            trips: root.shell.tripModel
            currentSpaceId: root.shell.currentSpaceId
            onSpaceSelected: spaceId => root.shell.currentSpaceId = spaceId
            onSpaceClosed: root.shell.currentSpaceId = -1
            onAddExpenseRequested: spaceId => root.shell.openExpenseSheet(spaceId, -1)
            onEditExpenseRequested: (spaceId, row) => root.shell.openExpenseSheet(spaceId, row)
        }
    }

    LazyPage {
        shown: root.shell.currentPage === "todos"

        TodoListsPage {
            objectName: "page_todos"
            lists: root.shell.todoModel
            members: root.shell.memberModel
        }
    }

    LazyPage {
        shown: root.shell.currentPage === "notes"

        NotesPage {
            objectName: "page_notes"
            notes: root.shell.noteModel
        }
    }

    LazyPage {
        shown: root.shell.currentPage === "trips"

        TripPlannerPage {
            objectName: "page_trips"
            trips: root.shell.tripModel
            members: root.shell.memberModel
        }
    }

    LazyPage {
        shown: root.shell.currentPage === "budget"

        BudgetPage {
            objectName: "page_budget"
            lists: root.shell.budgetModel
            members: root.shell.memberModel
        }
    }

    LazyPage {
        shown: root.shell.currentPage === "settings"

        SettingsPage {
            id: settingsPage

            objectName: "page_settings"
            accountProvider: root.shell.authProvider
            accountName: root.shell.accountName
            accountEmail: root.shell.accountEmail
            accountStatus: root.shell.accountStatus
            lockEnabled: root.shell.lockEnabled
            onSignOutRequested: root.shell.signOut()
            onLockChanged: (enabled, pin) => root.shell.applyLock(enabled, pin)
            onLockNowRequested: root.shell.lockNow()
            onArchiveRequested: root.shell.openSubPage("archive")
            onRestored: message => root.shell.settingsNote = message
            onDeleteAccountRequested: root.shell.openDeleteAccount()
            Component.onCompleted: {
                const note = root.shell.takeSettingsNote();
                if (note !== "")
                    settingsPage.showNote(true, note);
            }
        }
    }

    LazyPage {
        shown: root.shell.currentPage === "archive"

        ArchivePage {
            objectName: "page_archive"
            onBackRequested: root.shell.handleBack()
        }
    }

    // Only the phone shows the notifications as a page; the desktop's cell is never built.
    LazyPage {
        shown: root.withNotifications && root.shell.currentPage === "notifications"

        NotificationsPage {
            objectName: "page_notifications"
            rows: root.shell.reminderRowModel
            onPageRequested: page => root.shell.selectPage(page)
            onMarkReadRequested: key => root.shell.markReminderRead(key)
            onMarkAllReadRequested: root.shell.markAllRemindersRead()
        }
    }
}
