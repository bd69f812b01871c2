import QtQuick
import QtQuick.Layouts

// The pages of a workspace layout, one LazyPage each in the window's page order: each built the first time it
// is shown, and taken down again once it has not been shown for a while (the window says how long and how many
// pages since); only the phone shows the notifications as a page.
// Qt 6.4's Loader cannot create components bound to this file, so the pages reach the stack by its id.
// qmllint disable unqualified
StackLayout {
    id: root

    required property var shell
    property bool withNotifications: false

    currentIndex: root.shell.pageIndex
    readonly property bool shownCellBuilt: (root.children[root.currentIndex] as LazyPage)?.item ? true : false
    // A page or the warm-up is being made. Qt 6.4 runs the callbacks of half-made objects when a build is dropped
    // halfway (on a wrong target, or into a crash), so the window destroys the stack only once this is false.
    readonly property bool building: {
        if (warmUp.building)
            return true;
        const cells = root.children;
        for (let i = 0; i < cells.length; ++i) {
            if ((cells[i] as LazyPage)?.building)
                return true;
        }
        return false;
    }

    // A page's cell: the page Back returns to stays, and the window hears of a page taken down and built again.
    component Cell: LazyPage {
        id: cell

        required property var host
        required property string pageId

        shown: cell.host.currentPage === cell.pageId
        keep: cell.host.subPageReturn === cell.pageId
        stale: cell.host.recentPages.indexOf(cell.pageId) >= cell.host.pagesKept
        releaseAfter: cell.host.pageReleaseMs
        quiet: cell.host.quiet
        onReleased: cell.host.pageReleased(cell.pageId)
        onRebuilt: cell.host.pageRebuilt(cell.pageId)
    }

    Cell {
        host: root.shell
        pageId: "dashboard"
        // The home page, where Back ends and which the layout is built with, stays.
        releaseAfter: 0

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

    Cell {
        id: spacesCell

        host: root.shell
        pageId: "spaces"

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

    Cell {
        host: root.shell
        pageId: "todos"

        TodoListsPage {
            objectName: "page_todos"
            lists: root.shell.todoModel
            members: root.shell.memberModel
        }
    }

    Cell {
        host: root.shell
        pageId: "notes"

        NotesPage {
            objectName: "page_notes"
            notes: root.shell.noteModel
        }
    }

    Cell {
        host: root.shell
        pageId: "trips"

        TripPlannerPage {
            objectName: "page_trips"
            trips: root.shell.tripModel
            members: root.shell.memberModel
        }
    }

    Cell {
        host: root.shell
        pageId: "budget"

        BudgetPage {
            objectName: "page_budget"
            lists: root.shell.budgetModel
            members: root.shell.memberModel
        }
    }

    Cell {
        host: root.shell
        pageId: "settings"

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

    Cell {
        host: root.shell
        pageId: "archive"

        ArchivePage {
            objectName: "page_archive"
            onBackRequested: root.shell.handleBack()
        }
    }

    // Only the phone shows the notifications as a page; the desktop's cell is never built.
    Cell {
        host: root.shell
        pageId: "notifications"
        shown: root.withNotifications && root.shell.currentPage === "notifications"

        NotificationsPage {
            objectName: "page_notifications"
            rows: root.shell.reminderRowModel
            onPageRequested: page => root.shell.selectPage(page)
            onMarkReadRequested: key => root.shell.markReminderRead(key)
            onMarkAllReadRequested: root.shell.markAllRemindersRead()
        }
    }

    // Not a page (the stack never shows it, being past the last cell): a space's page made once out of sight
    // while the page shown first stands built, so that a person's first visit to a space costs what a later one does.
    SpaceWarmUp {
        id: warmUp

        objectName: "spaceWarmUp"
        spaces: root.shell.spaceModel
        members: root.shell.memberModel
        trips: root.shell.tripModel
        pageWidth: root.width
        pageHeight: root.height
        // Not in a layout a rebuild has replaced, which waits for its builds before it goes.
        allowed: root.visible && !root.shell.spaceWarmedUp && spacesCell.item === null && !spacesCell.shown
                 && root.shownCellBuilt
        onFinishedChanged: {
            if (warmUp.finished)
                root.shell.spaceWarmedUp = true;
        }
    }
}
