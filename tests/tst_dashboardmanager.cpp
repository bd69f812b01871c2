/*
 * Edits real space, trip and to-do managers and checks the counters DashboardManager derives from
 * them, along with its summaryChanged signal. A counter read straight after an edit is already
 * right, while the signal waits for the next turn of the event loop or a call of cycle(),
 * whichever comes first. The tests therefore read getters at once but run one of the two before
 * counting signals. The Clock stands still just before midnight, so a test reaches the next day by
 * a small step.
 */
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "app/DashboardManager.h"
#include "budget/BudgetManager.h"
#include "foundation/Clock.h"
#include "spaces/SpacesManager.h"
#include "TestSupport.h"
#include "lists/TodoManager.h"
#include "lists/TripManager.h"

namespace {

// Thirty seconds before midnight: advancing by 60,000 ms lands on 5 May at 00:00:30.
const QDateTime Evening(QDate(2026, 5, 4), QTime(23, 59, 30));

using TestSupport::inDays;

} // namespace

// The dashboard's counters follow the list managers and announce only real changes.
class TestDashboardManager final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
    }

    void init() { Clock::setNow(Evening); }
    void cleanup() { Clock::reset(); }

    void emptyManagersEmitNothing()
    {
        SpacesManager spaces(nullptr);
        TripManager trips(nullptr);
        TodoManager todos(nullptr);
        BudgetManager budget(nullptr);
        DashboardManager dashboard(&spaces, &trips, &todos, &budget, nullptr);
        // The spy is attached after construction, so it counts only what cycle() announces, and
        // unchanged counters announce nothing.
        QSignalSpy summary(&dashboard, &DashboardManager::summaryChanged);
        dashboard.cycle();
        QCOMPARE(summary.count(), 0);
        QCOMPARE(dashboard.spaceCount(), 0);
        QVERIFY(!dashboard.hasUpcomingTrip());
    }

    // Tasks due today in a space and in a to-do list turn overdue at midnight: the heartbeat notices without a
    // signal from either manager. A missing budget manager counts as nothing.
    void tasksFromSpacesAndListsAddUp()
    {
        SpacesManager spaces(nullptr);
        TodoManager todos(nullptr);
        // Declared after the managers it is given pointers to, so it is destroyed before them.
        DashboardManager dashboard(&spaces, nullptr, &todos, nullptr, nullptr);
        QSignalSpy summary(&dashboard, &DashboardManager::summaryChanged);

        const int space = spaces.addSpace(QStringLiteral("Flat"), {}, {}, {});
        QCOMPARE(dashboard.spaceCount(), 1);
        spaces.tasksOf(space)->addTask(QStringLiteral("Bins"), -1, inDays(0));
        spaces.tasksOf(space)->addTask(QStringLiteral("Done"), -1, inDays(-3));
        // Index 1 is the task "Done". It was due three days ago, yet once ticked off it must not
        // count as overdue.
        spaces.tasksOf(space)->toggle(1);
        todos.addList(QStringLiteral("Errands"))->addTask(QStringLiteral("Post"), -1, inDays(0));
        // The two open tasks are Bins from the space and Post from the list.
        QCOMPARE(dashboard.openTasks(), 2);
        QCOMPARE(dashboard.doneTasks(), 1);
        QCOMPARE(dashboard.overdueTasks(), 0);
        QCOMPARE(dashboard.budgetDueSoon(), 0);

        // The edits' pass announces them on the next turn of the event loop.
        QCoreApplication::processEvents();
        // All the edits above are gathered into a single signal.
        QCOMPARE(summary.count(), 1);
        summary.clear();
        // Nothing has changed since that pass, so the heartbeat stays silent.
        dashboard.cycle();
        QCOMPARE(summary.count(), 0);
        Clock::advance(60'000);
        dashboard.cycle();
        // Both open tasks were due on 4 May and it is now the 5th, so both turn overdue together
        // and one signal covers them.
        QCOMPARE(dashboard.overdueTasks(), 2);
        QCOMPARE(summary.count(), 1);

        QVERIFY(spaces.archiveSpace(space));
        QCOMPARE(dashboard.spaceCount(), 0);
        // An archived space takes its tasks out of the counts at once, which leaves only Post.
        QCOMPARE(dashboard.overdueTasks(), 1);
        QCOMPARE(dashboard.openTasks(), 1);
    }

    // An edit works out again only its own source's part: the task counts still add the other source's up,
    // whether read at once or after the next turn's pass.
    void onePartChangesTheOthersStay()
    {
        SpacesManager spaces(nullptr);
        TodoManager todos(nullptr);
        DashboardManager dashboard(&spaces, nullptr, &todos, nullptr, nullptr);
        const int space = spaces.addSpace(QStringLiteral("Flat"), {}, {}, {});
        spaces.tasksOf(space)->addTask(QStringLiteral("Bins"), -1, inDays(2));
        TodoTaskModel *errands = todos.addList(QStringLiteral("Errands"));
        errands->addTask(QStringLiteral("Post"), -1, inDays(-1));
        errands->addTask(QStringLiteral("Shop"), -1, inDays(3));
        // Lets the pending pass finish first, so the edits below start from settled counts: three
        // open tasks, of which Post, due yesterday, is overdue.
        QCoreApplication::processEvents();
        QCOMPARE(dashboard.openTasks(), 3);
        QCOMPARE(dashboard.overdueTasks(), 1);

        // Ticks off Post. The list's part becomes one open and one done, and Bins from the space,
        // untouched, brings the open tasks to 2.
        errands->toggle(0);
        QCOMPARE(dashboard.openTasks(), 2);
        QCOMPARE(dashboard.doneTasks(), 1);
        QCOMPARE(dashboard.overdueTasks(), 0);
        QCOMPARE(dashboard.spaceCount(), 1);

        // Now the space changes and the list stays: Sweep makes three open and one overdue, while
        // the done count of 1 still comes from Post.
        spaces.tasksOf(space)->addTask(QStringLiteral("Sweep"), -1, inDays(-2));
        QCoreApplication::processEvents();
        QCOMPARE(dashboard.openTasks(), 3);
        QCOMPARE(dashboard.doneTasks(), 1);
        QCOMPARE(dashboard.overdueTasks(), 1);
    }

    void nextTripFollowsItsDates()
    {
        TripManager trips(nullptr);
        DashboardManager dashboard(nullptr, &trips, nullptr, nullptr, nullptr);
        TripItineraryModel *trip = trips.addTrip(QStringLiteral("Rome"), QString(), inDays(10), inDays(12));
        QCOMPARE(dashboard.upcomingTrips(), 1);
        QCOMPARE(dashboard.nextTripTitle(), QStringLiteral("Rome"));
        const QString before = dashboard.nextTripDates();
        QSignalSpy summary(&dashboard, &DashboardManager::summaryChanged);
        // The title stays the same and only the start moves, from 10 to 11 days ahead, so the text
        // of the dates is what must change.
        trips.setDatesFor(trip, inDays(11), inDays(12));
        dashboard.cycle();
        QVERIFY(dashboard.nextTripDates() != before);
        QCOMPARE(dashboard.nextTripTitle(), QStringLiteral("Rome"));
        // The trip was added and then moved with no pass in between, yet cycle() announces it
        // once.
        QCOMPARE(summary.count(), 1);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestDashboardManager)
#include "tst_dashboardmanager.moc"
