#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include "TestMain.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "TestSupport.h"
#include "lists/TodoManager.h"

namespace {

using TestSupport::Start;

// The ids in row order, which is how the tests see the current sorting.
QList<int> idsOf(const TodoManager &manager)
{
    QList<int> ids;
    for (int row = 0; row < manager.count(); ++row)
        ids.append(manager.index(row).data(TodoManager::IdRole).toInt());
    return ids;
}

using TestSupport::inDays;

// Lists 1 "banana" (half done, one due soon), 2 "Apple" (all done), 3 untitled with "cherry" first (none done,
// two due soon), 4 "apple" (no tasks); each created a second after the one before.
void addSortFixture(TodoManager &manager)
{
    // Moved on before each list so that no two share a time; recent sorting needs them apart to
    // give 4, 3, 2, 1.
    Clock::advance(1000);
    TodoTaskModel *banana = manager.addList(QStringLiteral("banana"));
    banana->addTask(QStringLiteral("peel"), -1, inDays(2));
    banana->addTask(QStringLiteral("eat"));
    banana->toggle(1);
    Clock::advance(1000);
    TodoTaskModel *apple = manager.addList(QStringLiteral("Apple"));
    apple->addTask(QStringLiteral("pick"));
    apple->addTask(QStringLiteral("wash"));
    apple->toggle(0);
    apple->toggle(1);
    Clock::advance(1000);
    TodoTaskModel *untitled = manager.addList();
    // The three dates mark out "due soon": yesterday counts, seven days ahead still counts, eight
    // days ahead does not. That makes two for this list.
    untitled->addTask(QStringLiteral("cherry"), -1, inDays(-1));
    untitled->addTask(QStringLiteral("pit"), -1, inDays(7));
    untitled->addTask(QStringLiteral("bake"), -1, inDays(8));
    Clock::advance(1000);
    // The blanks go when the title is read back, and apart from case it then equals "Apple", which
    // gives name sorting a tie.
    manager.addList(QStringLiteral(" apple "));
}

// Counts the rows in the table itself, archived lists included, and returns -1 when the query
// fails.
int storedRowCount(DatabaseManager &db)
{
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM todo_lists"));
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

class TestTodoManager final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    void init()
    {
        TestSupport::clearAppData();
        // Cleared here and not only by the test that sets it, since a failed check there would
        // leave it set and the next manager would start with sample lists.
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        Clock::setNow(Start);
    }
    void cleanup() { Clock::reset(); }

    void sortModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("order");
        QTest::addRow("recent") << int(TodoManager::RecentSort) << QList<int>{4, 3, 2, 1};
        // "Apple" and "apple" are equal without case, so id 2 comes before id 4; banana follows.
        QTest::addRow("name, ties by id") << int(TodoManager::NameSort) << QList<int>{2, 4, 1, 3};
        // The shares done are 0 of 3 for list 3, none for the empty list 4, 1 of 2 for list 1 and
        // 2 of 2 for list 2. Lists 3 and 4 tie and go by id.
        QTest::addRow("progress, least done first") << int(TodoManager::ProgressSort) << QList<int>{3, 4, 1, 2};
        // List 3 has two tasks due soon, one of them overdue, and list 1 has one. Lists 2 and 4
        // have none and go by id.
        QTest::addRow("due soon, most pressing first") << int(TodoManager::DueSoonSort) << QList<int>{3, 1, 2, 4};
    }

    void sortModes()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, order);
        TodoManager manager(nullptr);
        // The tester follows the model's signals, so a sort that moved rows without announcing it
        // would fail even with the right final order.
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        addSortFixture(manager);
        manager.setSortMode(mode);
        QCOMPARE(idsOf(manager), order);
        QCOMPARE(manager.sortMode(), mode);

        // Watched only from here on: 4 and -1 are no modes and the third call repeats the current
        // one, so none of them may signal a change.
        QSignalSpy sortSpy(&manager, &TodoManager::sortModeChanged);
        manager.setSortMode(4);
        manager.setSortMode(-1);
        manager.setSortMode(mode);
        QCOMPARE(sortSpy.count(), 0);
    }

    void taskChangesMoveListsOnlyInRecentSort()
    {
        TodoManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        addSortFixture(manager);
        Clock::advance(1000);
        // The new task makes list 1 the latest touched, which takes it from the last row to the
        // first.
        manager.tasksForId(1)->addTask(QStringLiteral("another"));
        QCOMPARE(idsOf(manager), (QList<int>{1, 4, 3, 2}));

        manager.setSortMode(TodoManager::ProgressSort);
        QCOMPARE(idsOf(manager), (QList<int>{3, 4, 1, 2}));
        TodoTaskModel *untitled = manager.tasksForId(3);
        for (int row = 0; row < untitled->count(); ++row)
            untitled->toggle(row);
        // List 3 is now 3 of 3 done, which would sort it last, yet it stays first: ticking tasks
        // does not sort again in this mode. Only the count in its row is new.
        QCOMPARE(idsOf(manager), (QList<int>{3, 4, 1, 2}));
        QCOMPARE(manager.index(0).data(TodoManager::DoneCountRole).toInt(), 3);
        // Setting a title does sort again, even one that reads the same as before. The shares are
        // now 0 for list 4, 1 of 3 for list 1, and all done for lists 2 and 3, in order of id.
        manager.setTitleFor(manager.tasksForId(4), QStringLiteral("apple"));
        QCOMPARE(idsOf(manager), (QList<int>{4, 1, 2, 3}));
    }

    void rolesAndCounters()
    {
        TodoManager manager(nullptr);
        addSortFixture(manager);
        // Recent sorting gives 4, 3, 2, 1, so row 1 is the untitled list 3.
        const QModelIndex untitled = manager.index(1);
        QCOMPARE(untitled.data(TodoManager::IdRole).toInt(), 3);
        QCOMPARE(untitled.data(TodoManager::TitleRole).toString(), QString());
        QCOMPARE(untitled.data(TodoManager::DisplayTitleRole).toString(), QStringLiteral("cherry"));
        QCOMPARE(untitled.data(TodoManager::TaskCountRole).toInt(), 3);
        QCOMPARE(untitled.data(TodoManager::OpenCountRole).toInt(), 3);
        QCOMPARE(untitled.data(TodoManager::DueSoonCountRole).toInt(), 2);
        QCOMPARE(untitled.data(TodoManager::TasksRole).value<TodoTaskModel *>(), manager.tasksForId(3));
        // Over the four lists: open are 1 + 0 + 3 + 0, done 1 + 2 + 0 + 0, due soon 1 + 0 + 2 + 0.
        // The overdue task also counts as due soon.
        QCOMPARE(manager.openCount(), 4);
        QCOMPARE(manager.doneCount(), 3);
        QCOMPARE(manager.dueSoonCount(), 3);
        QCOMPARE(manager.overdueCount(), 1);
        QCOMPARE(manager.titleFor(manager.tasksForId(4)), QStringLiteral("apple"));

        TodoTaskModel *blank = manager.addList(QStringLiteral("  "));
        QCOMPARE(manager.displayTitleFor(blank), QStringLiteral("Untitled list"));
        blank->addTask(QStringLiteral("First thing"));
        QCOMPARE(manager.displayTitleFor(blank), QStringLiteral("First thing"));
    }

    void membersAreNormalised()
    {
        TodoManager manager(nullptr);
        // The text "2" becomes the number 2, the second 2 is a duplicate, "x" is no number, and 1
        // stays: {2, 1}, in the order given.
        TodoTaskModel *tasks = manager.addList(QStringLiteral("L"), {QStringLiteral("2"), 2, QStringLiteral("x"), 1});
        QCOMPARE(manager.membersFor(tasks), (QVariantList{2, 1}));
        Clock::advance(5000);
        manager.addMemberFor(tasks, 2);
        QCOMPARE(manager.membersFor(tasks), (QVariantList{2, 1}));
        QCOMPARE(manager.index(0).data(TodoManager::MemberIdsRole).toList(), (QVariantList{2, 1}));
        manager.removeMemberFor(tasks, 2);
        manager.addMemberFor(tasks, 7);
        // A member added later goes to the end: removing 2 leaves {1}, then 7 follows.
        QCOMPARE(manager.membersFor(tasks), (QVariantList{1, 7}));
        QCOMPARE(manager.membersFor(nullptr), QVariantList());
    }

    void archiveAndRestore()
    {
        TodoManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        TodoTaskModel *tasks = manager.addList(QStringLiteral("Only"), {1});
        tasks->addTask(QStringLiteral("t"));
        const int id = manager.idFor(tasks);

        QSignalSpy primary(&manager, &TodoManager::primaryTasksChanged);
        QSignalSpy archive(&manager, &TodoManager::archiveChanged);
        // The interface looks the list up again on each revision: no revision may come before the archive or the
        // restore it tells of.
        QList<int> idsOnRevision;
        // Notes which id the list has at the moment of each revision: -1 once it is archived, its
        // own id once it is back. A revision sent too early would record the old answer.
        connect(&manager, &TodoManager::revisionChanged, &manager,
                [&] { idsOnRevision.append(manager.idFor(tasks)); });
        Clock::advance(60'000);
        QVERIFY(manager.archiveListFor(tasks));
        // The second call fails, as the list is no longer among the active ones.
        QVERIFY(!manager.archiveListFor(tasks));
        QVERIFY(!idsOnRevision.isEmpty());
        QCOMPARE(idsOnRevision.count(-1), idsOnRevision.size());
        idsOnRevision.clear();
        QCOMPARE(manager.count(), 0);
        QCOMPARE(primary.count(), 1);
        QCOMPARE(archive.count(), 1);
        // With no list left, primaryTasks() still returns a model, an empty one, so callers get no
        // null.
        QVERIFY(manager.primaryTasks() != tasks);
        QCOMPARE(manager.primaryTasks()->count(), 0);
        QCOMPARE(manager.tasksForId(id), nullptr);
        QCOMPARE(manager.idFor(tasks), -1);
        // The archived list's model stays alive and takes the task, but the manager's counters no
        // longer follow it. After the restore below the list has both tasks.
        tasks->addTask(QStringLiteral("ignored by the manager"));
        QCOMPARE(manager.openCount(), 0);

        const QVariantList items = manager.archivedItems();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.constFirst().toMap().value(QStringLiteral("archivedAt")).toString(),
                 Clock::nowUtc().toString(Qt::ISODate));
        QCOMPARE(items.constFirst().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Only"));

        // An id that is not in the archive is refused.
        QVERIFY(!manager.restoreList(id + 1));
        QVERIFY(manager.restoreList(id));
        QVERIFY(!idsOnRevision.isEmpty());
        QCOMPARE(idsOnRevision.count(id), idsOnRevision.size());
        QCOMPARE(manager.primaryTasks(), tasks);
        QCOMPARE(manager.idFor(tasks), id);
        QCOMPARE(manager.membersFor(tasks), (QVariantList{1}));
        QCOMPARE(tasks->count(), 2);
        QCOMPARE(manager.archivedItems().size(), 0);

        // updatedAt stayed at its last touch: a newer list sorts above it.
        TodoTaskModel *newer = manager.addList(QStringLiteral("Newer"));
        QCOMPARE(manager.indexOfTodoList(newer), 0);

        QVERIFY(manager.archiveListFor(tasks));
        // Only an archived list can be deleted forever; the active one is refused and stays.
        QVERIFY(!manager.deleteListForever(manager.idFor(newer)));
        QVERIFY(manager.deleteListForever(id));
        QVERIFY(manager.archivedItems().isEmpty());
        QVERIFY(!manager.restoreList(id));
    }

    void archivedItemsNewestFirst()
    {
        TodoManager manager(nullptr);
        TodoTaskModel *a = manager.addList(QStringLiteral("a"));
        TodoTaskModel *b = manager.addList(QStringLiteral("b"));
        // Archived first, so it comes second in the list: the order goes by the time of archiving,
        // newest first, and not by the time of creation.
        manager.archiveListFor(b);
        Clock::advance(2000);
        manager.archiveListFor(a);
        const QVariantList items = manager.archivedItems();
        QCOMPARE(items.at(0).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("a"));
        QCOMPARE(items.at(1).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("b"));
    }

    void saveAndLoadRoundTrip()
    {
        DatabaseManager db;
        QVERIFY(db.ready());
        {
            TodoManager manager(nullptr);
            manager.setDatabase(&db);
            manager.load();
            addSortFixture(manager);
            manager.setMembersFor(manager.tasksForId(1), {3, 0});
            manager.setSortMode(TodoManager::NameSort);
            manager.archiveListFor(manager.tasksForId(4));
            // Writes the changes before the first manager goes out of scope; the second one knows
            // only what is in the database.
            manager.flush();
        }
        TodoManager second(nullptr);
        QAbstractItemModelTester tester(&second, QAbstractItemModelTester::FailureReportingMode::QtTest);
        second.setDatabase(&db);
        second.load();
        QCOMPARE(second.sortMode(), int(TodoManager::RecentSort));
        // The sort mode is back to recent, but the rows stand as the name sorting left them:
        // Apple, banana, then the untitled list. List 4 is in the archive.
        QCOMPARE(idsOf(second), (QList<int>{2, 1, 3}));
        // Member 0 is a real id and must not be lost as if it meant none; the order is kept too.
        QCOMPARE(second.membersFor(second.tasksForId(1)), (QVariantList{3, 0}));
        QCOMPARE(second.tasksForId(3)->dueIsoAt(0), inDays(-1));
        QCOMPARE(second.tasksForId(2)->doneCount(), 2);
        QCOMPARE(second.archivedItems().size(), 1);
        QVERIFY(second.restoreList(4));
        TodoTaskModel *next = second.addList(QStringLiteral("next"));
        // The stored lists go up to id 4, so counting goes on at 5.
        QCOMPARE(second.idFor(next), 5);
    }

    void purgeAtLoad()
    {
        DatabaseManager db;
        {
            TodoManager manager(nullptr);
            manager.setDatabase(&db);
            manager.load();
            TodoTaskModel *older = manager.addList(QStringLiteral("older"));
            TodoTaskModel *newer = manager.addList(QStringLiteral("newer"));
            TodoTaskModel *odd = manager.addList(QStringLiteral("odd"));
            manager.archiveListFor(older);
            Clock::advance(1000);
            manager.archiveListFor(newer);
            manager.archiveListFor(odd);
            manager.flush();
            // A time that cannot be read gives no age, so this list must outlive the purge.
            QSqlQuery(db.database()).exec(QStringLiteral("UPDATE todo_lists SET archived_at = 'someday' WHERE id = 3"));
        }
        // Thirty days after the newer archive: the older one is thirty days and a second old.
        Clock::advance(30LL * 24 * 60 * 60 * 1000);
        // At this load "newer" is exactly thirty days old and is kept, while "older" is one second
        // past that and goes.
        TodoManager second(nullptr);
        second.setDatabase(&db);
        QSignalSpy archive(&second, &TodoManager::archiveChanged);
        second.load();
        QCOMPARE(archive.count(), 2);
        const QVariantList items = second.archivedItems();
        QCOMPARE(items.size(), 2);
        // The list with the unreadable time comes before the dated one.
        QCOMPARE(items.at(0).toMap().value(QStringLiteral("id")).toInt(), 3);
        QCOMPARE(items.at(1).toMap().value(QStringLiteral("id")).toInt(), 2);
        // The purge at load changes only what the manager holds; the table keeps its three rows
        // until cycle() writes.
        QCOMPARE(storedRowCount(db), 3);
        second.cycle();
        QCOMPARE(storedRowCount(db), 2);
    }

    void firstLoadWritesSamplesOnce()
    {
        DatabaseManager db;
        // Has to be set before the manager is made: the samples are there right after
        // construction, before any load.
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
        TodoManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(idsOf(manager), (QList<int>{1, 2, 3}));
        QCOMPARE(manager.tasksForId(1)->count(), 8);
        QCOMPARE(manager.tasksForId(1)->doneCount(), 3);
        QCOMPARE(manager.tasksForId(2)->count(), 4);
        QCOMPARE(manager.displayTitleFor(manager.tasksForId(3)), manager.tasksForId(3)->titleAt(0));
        QCOMPARE(manager.index(1).data(TodoManager::MemberIdsRole).toList(), (QVariantList{0, 1}));
        manager.setDatabase(&db);
        manager.load();
        // Loading from the still empty table stores the samples instead of replacing them with
        // nothing, and they keep their ids.
        QCOMPARE(storedRowCount(db), 3);
        QCOMPARE(idsOf(manager), (QList<int>{1, 2, 3}));

        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        TodoManager plain(nullptr);
        plain.setDatabase(&db);
        // Empties the table directly, without telling the managers. A manager made without the
        // flag then finds nothing and writes nothing.
        QSqlQuery(db.database()).exec(QStringLiteral("DELETE FROM todo_lists"));
        plain.load();
        QCOMPARE(plain.count(), 0);
        QCOMPARE(storedRowCount(db), 0);

        // A later load of an empty table empties the manager and does not seed.
        manager.load();
        QCOMPARE(manager.count(), 0);
        QCOMPARE(manager.primaryTasks()->count(), 0);
    }

    void heartbeatRefreshesDueTextsAtANewDay()
    {
        DatabaseManager db;
        TodoManager manager(nullptr);
        manager.setDatabase(&db);
        manager.load();
        // Half a minute before midnight, so that a short step of the clock reaches the next day.
        Clock::setNow(QDateTime(Start.date(), QTime(23, 59, 30)));
        TodoTaskModel *first = manager.addList(QStringLiteral("first"));
        first->addTask(QStringLiteral("due tomorrow"), -1, inDays(1));
        Clock::advance(1000);
        manager.addList(QStringLiteral("second"));
        manager.cycle();
        QCOMPARE(storedRowCount(db), 2);

        QSignalSpy counts(&manager, &TodoManager::countsChanged);
        // Still the same day and nothing to refresh, so the counts are not announced.
        manager.cycle();
        QCOMPARE(counts.count(), 0);

        // From 23:59:31 to 00:00:31 of the next day, when the task due "tomorrow" becomes due
        // today.
        Clock::advance(60'000);
        QSignalSpy taskData(first, &QAbstractItemModel::dataChanged);
        manager.cycle();
        QCOMPARE(taskData.count(), 1);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(first->index(0).data(TodoTaskModel::DueTextRole).toString(), QStringLiteral("Today"));
        // Refreshing the texts does not count as touching a list: the second one, made a second
        // later, stays on top.
        QCOMPARE(idsOf(manager), (QList<int>{2, 1}));
    }

    // load(), cycle() and flush() run here with no database set and must leave the list in memory
    // as it is.
    void withoutDatabaseNothingIsStored()
    {
        TodoManager manager(nullptr);
        manager.load();
        manager.addList(QStringLiteral("kept in memory"));
        manager.cycle();
        manager.flush();
        QCOMPARE(manager.count(), 1);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestTodoManager)
#include "tst_todomanager.moc"
