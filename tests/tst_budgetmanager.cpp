/*
 * Runs the manager of budget lists through its whole range: sorting, archiving, storing in a
 * database table, recurring entries, sample data, search and figures summed across lists. Tests
 * about storage attach a DatabaseManager, call load() before changing anything, and then flush()
 * or cycle() to write; the table is read back with plain SQL or by a second manager. The clock
 * moves only when a test moves it, and the order of lists, the archive's age limit and the
 * recurring entries all depend on it. Amounts are whole numbers in hundredths of the currency.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <limits>

#include "TestMain.h"
#include "budget/BudgetManager.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "TestSupport.h"

namespace {

using TestSupport::Start;

// The ids in row order, which is how the tests below state the order of the lists.
QList<int> idsOf(const BudgetManager &manager)
{
    QList<int> ids;
    for (int row = 0; row < manager.count(); ++row)
        ids.append(manager.index(row).data(BudgetManager::IdRole).toInt());
    return ids;
}

using TestSupport::inDays;

// Leaves the currency to the list and the paid date to its default; tests that need those call
// addEntry() themselves.
void addExpense(BudgetEntryModel *entries, const QString &title, qlonglong amount, int payer,
                const QVariantList &members, const QString &due = QString(), bool done = false)
{
    entries->addEntry(title, amount, payer, members, due, done);
}

// Lists 1 "banana" (EUR 100.00, one due soon), 2 "Apple" (USD 200.00), 3 untitled with "cherry" (EUR 50.00, two due
// soon), 4 "apple" (no entries); each created a second after the one before.
void addSortFixture(BudgetManager &manager)
{
    // The clock moves before each list is made, so no two lists share a change time and the recent
    // order is settled.
    Clock::advance(1000);
    addExpense(manager.addList(QStringLiteral("banana")), QStringLiteral("peel"), 10000, 0, {0}, inDays(2));
    Clock::advance(1000);
    addExpense(manager.addList(QStringLiteral("Apple"), {}, QStringLiteral("usd")), QStringLiteral("pick"), 20000, 0,
               {0});
    Clock::advance(1000);
    BudgetEntryModel *untitled = manager.addList();
    // An overdue bill counts as due soon, and so does the next one, seven days ahead.
    addExpense(untitled, QStringLiteral("cherry"), 2000, 0, {0}, inDays(-1));
    addExpense(untitled, QStringLiteral("pit"), 3000, 0, {0}, inDays(7));
    Clock::advance(1000);
    // Stored as "apple" once the spaces are trimmed, so by name it ties with list 2 when case is
    // ignored.
    manager.addList(QStringLiteral(" apple "));
}

// Gives -1 when the query fails or has no row, a value no row count can equal, so a broken
// statement cannot pass as an empty table.
int storedInt(DatabaseManager &db, const QString &sql)
{
    QSqlQuery query(db.database());
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

// One string per row, as "id@position title currency state", in order of position. An empty title
// leaves two spaces in a row, as in "3@2  EUR active".
QStringList storedRows(DatabaseManager &db)
{
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("SELECT id, position, title, currency, archived_at FROM budget_lists ORDER BY position"));
    QStringList rows;
    while (query.next()) {
        rows.append(QStringLiteral("%1@%2 %3 %4 %5")
                        .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                             query.value(3).toString(), query.value(4).toString().isEmpty() ? "active" : "archived"));
    }
    return rows;
}

QVariantMap row(const QVariantList &rows, int i)
{
    return rows.at(i).toMap();
}

} // namespace

class TestBudgetManager final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    void init()
    {
        TestSupport::clearAppData();
        // A manager made while this is set starts with three sample lists, which would shift the
        // ids and counts expected here.
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        Clock::setNow(Start);
    }
    void cleanup() { Clock::reset(); }

    void sortModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("order");
        QTest::addRow("recent") << int(BudgetManager::RecentSort) << QList<int>{4, 3, 2, 1};
        // "Apple" and "apple" tie, so the lower id 2 goes before 4. The untitled list 3 comes
        // after "banana" rather than in front, where its empty stored title would sort.
        QTest::addRow("name, case ignored, ties by id") << int(BudgetManager::NameSort) << QList<int>{2, 4, 1, 3};
        // The bare figures are compared: 20000 in USD, then 10000, 5000 and 0 in EUR.
        QTest::addRow("amount, currencies ignored") << int(BudgetManager::AmountSort) << QList<int>{2, 1, 3, 4};
        // Lists 3 and 1 have two and one bills due soon. Lists 2 and 4 have none and stand in
        // order of id, though 4 is newer.
        QTest::addRow("due soon") << int(BudgetManager::DueSoonSort) << QList<int>{3, 1, 2, 4};
    }

    void sortModes()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, order);
        BudgetManager manager(nullptr);
        // Watches each insertion and move for broken indexes or signals, and reports a breach as a
        // test failure.
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        addSortFixture(manager);
        manager.setSortMode(mode);
        QCOMPARE(idsOf(manager), order);

        QSignalSpy sortSpy(&manager, &BudgetManager::sortModeChanged);
        // Two modes out of range and the one already set: all three must leave the mode alone and
        // stay silent.
        manager.setSortMode(7);
        manager.setSortMode(-1);
        manager.setSortMode(mode);
        QCOMPARE(sortSpy.count(), 0);
    }

    void entryChangesMoveListsOnlyInRecentSort()
    {
        BudgetManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        addSortFixture(manager);
        Clock::advance(1000);
        // The new entry stamps list 1 with the latest time, so it moves from the last row to the
        // first.
        addExpense(manager.entriesForId(1), QStringLiteral("another"), 100, 0, {0});
        QCOMPARE(idsOf(manager), (QList<int>{1, 4, 3, 2}));

        manager.setSortMode(BudgetManager::AmountSort);
        QCOMPARE(idsOf(manager), (QList<int>{2, 1, 3, 4}));
        QSignalSpy rowData(&manager, &QAbstractItemModel::dataChanged);
        // With 99900, list 4 now exceeds list 2's 20000 and would lead a fresh sort by amount. It
        // stays in row 3 and only its data is announced, so rows do not jump while someone edits.
        addExpense(manager.entriesForId(4), QStringLiteral("big"), 99900, 0, {0});
        QCOMPARE(rowData.count(), 1);
        QCOMPARE(idsOf(manager), (QList<int>{2, 1, 3, 4}));
        QCOMPARE(manager.index(3).data(BudgetManager::TotalAmountRole).toLongLong(), 99900);
    }

    void rolesCountersAndLookups()
    {
        BudgetManager manager(nullptr);
        addSortFixture(manager);
        // In recent order the lists run 4, 3, 2, 1, so row 1 is list 3.
        const QModelIndex untitled = manager.index(1);
        QCOMPARE(untitled.data(BudgetManager::IdRole).toInt(), 3);
        QCOMPARE(untitled.data(BudgetManager::TitleRole).toString(), QString());
        // The stored title stays empty. A list's newest entry is its first, so "pit", added after
        // "cherry", gives the shown title.
        QCOMPARE(untitled.data(BudgetManager::DisplayTitleRole).toString(), QStringLiteral("pit"));
        QCOMPARE(untitled.data(BudgetManager::EntryCountRole).toInt(), 2);
        QCOMPARE(untitled.data(BudgetManager::TotalAmountRole).toLongLong(), 5000);
        QCOMPARE(untitled.data(BudgetManager::DueSoonCountRole).toInt(), 2);
        QCOMPARE(untitled.data(BudgetManager::CurrencyRole).toString(), QStringLiteral("EUR"));
        QCOMPARE(untitled.data(BudgetManager::EntriesRole).value<BudgetEntryModel *>(), manager.entriesForId(3));
        QCOMPARE(manager.roleNames().value(BudgetManager::CurrencyRole), QByteArray("currency"));

        // Only the EUR lists count towards the amounts; the counts take every list.
        QCOMPARE(manager.totalAmount(), 15000);
        // One entry each in lists 1 and 2 and two in list 3. The USD entry is counted here
        // although its 20000 is missing from the total of 15000.
        QCOMPARE(manager.entryCount(), 4);
        QCOMPARE(manager.dueSoonCount(), 3);

        // Member ids are cleaned on the way in: the text "2" becomes a number, "x" is dropped and
        // so is the second 1, which leaves 1 and 2. Title and currency are trimmed, and the
        // currency is put in capitals.
        BudgetEntryModel *trimmed = manager.addList(QStringLiteral("  Trip  "), {1, QStringLiteral("2"), QStringLiteral("x"), 1},
                                                    QStringLiteral(" usd "));
        QCOMPARE(manager.titleFor(trimmed), QStringLiteral("Trip"));
        QCOMPARE(manager.membersFor(trimmed), (QVariantList{1, 2}));
        QCOMPARE(manager.currencyFor(trimmed), QStringLiteral("USD"));
        QCOMPARE(trimmed->baseCurrency(), QStringLiteral("USD"));

        BudgetEntryModel *blank = manager.addList();
        QCOMPARE(manager.displayTitleFor(blank), QStringLiteral("Untitled budget"));
        // A settlement is no expense, so it cannot lend the list its title.
        blank->addSettlement(1, 0, 500, QStringLiteral("Payment"));
        QCOMPARE(manager.displayTitleFor(blank), QStringLiteral("Untitled budget"));
        addExpense(blank, QStringLiteral("First thing"), 100, 0, {0});
        QCOMPARE(manager.displayTitleFor(blank), QStringLiteral("First thing"));

        // Lookups that find nothing answer with -1, an empty string or null, depending on their
        // type.
        QCOMPARE(manager.idFor(nullptr), -1);
        BudgetEntryModel stranger;
        QCOMPARE(manager.indexOfBudgetList(&stranger), -1);
        QCOMPARE(manager.currencyFor(&stranger), QString());
        QCOMPARE(manager.entriesForId(99), nullptr);
    }

    void membersStampTheList()
    {
        BudgetManager manager(nullptr);
        BudgetEntryModel *first = manager.addList(QStringLiteral("first"), {2, 1});
        Clock::advance(1000);
        manager.addList(QStringLiteral("second"));
        // Created after both lists, so the count below comes from the membership change alone.
        QSignalSpy counts(&manager, &BudgetManager::countsChanged);
        Clock::advance(1000);
        // Member 2 is in the list already, so the ids stay as they are. The call still stamps the
        // list, which lifts it above the newer "second" to row 0.
        manager.addMemberFor(first, 2);
        QCOMPARE(manager.membersFor(first), (QVariantList{2, 1}));
        QCOMPARE(counts.count(), 1);
        QCOMPARE(manager.indexOfBudgetList(first), 0);
        manager.removeMemberFor(first, 2);
        // Member 9 is not in the list, so this takes nobody out. From 2 and 1 the list goes to 1,
        // then to 1 and 7.
        manager.removeMemberFor(first, 9);
        manager.addMemberFor(first, 7);
        QCOMPARE(manager.membersFor(first), (QVariantList{1, 7}));
        QCOMPARE(manager.index(0).data(BudgetManager::MemberIdsRole).toList(), (QVariantList{1, 7}));
    }

    void archiveRestoreAndDelete()
    {
        BudgetManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        BudgetEntryModel *entries = manager.addList(QStringLiteral("Only"), {1});
        addExpense(entries, QStringLiteral("t"), 100, 0, {0});
        const int id = manager.idFor(entries);

        QSignalSpy primary(&manager, &BudgetManager::primaryEntriesChanged);
        QSignalSpy archive(&manager, &BudgetManager::archiveChanged);
        // Moves the clock on from the list's creation, so the archive time compared below cannot
        // be mistaken for it.
        Clock::advance(60'000);
        QVERIFY(manager.archiveListFor(entries));
        // A list can be archived once; the second call finds it no longer active.
        QVERIFY(!manager.archiveListFor(entries));
        QCOMPARE(manager.count(), 0);
        QCOMPARE(primary.count(), 1);
        QCOMPARE(archive.count(), 1);
        // With no active list left, callers still get a model they can use: an empty one that is
        // not the archived list's.
        QVERIFY(manager.primaryEntries() != entries);
        QCOMPARE(manager.primaryEntries()->count(), 0);
        // Ids are looked up among the active lists only.
        QCOMPARE(manager.entriesForId(id), nullptr);

        // An archived list's model is neither stamped nor counted.
        QSignalSpy counts(&manager, &BudgetManager::countsChanged);
        addExpense(entries, QStringLiteral("ignored by the manager"), 100, 0, {0});
        QCOMPARE(counts.count(), 0);
        QCOMPARE(manager.entryCount(), 0);

        const QVariantList items = manager.archivedItems();
        QCOMPARE(items.size(), 1);
        QCOMPARE(row(items, 0).value(QStringLiteral("archivedAt")).toString(), Clock::nowUtc().toString(Qt::ISODate));
        QCOMPARE(row(items, 0).value(QStringLiteral("title")).toString(), QStringLiteral("Only"));

        QVERIFY(!manager.restoreList(id + 1));
        QVERIFY(manager.restoreList(id));
        QVERIFY(!manager.restoreList(id));
        // The very same model object comes back, so a pointer taken before the archiving still
        // leads to the list. The entry added in between is kept too, which makes two.
        QCOMPARE(manager.primaryEntries(), entries);
        QCOMPARE(entries->count(), 2);
        QVERIFY(manager.archivedItems().isEmpty());

        BudgetEntryModel *newer = manager.addList(QStringLiteral("Newer"));
        QCOMPARE(manager.indexOfBudgetList(newer), 0);
        QVERIFY(manager.archiveListFor(entries));
        // Only an archived list can be deleted for good; an active one is refused.
        QVERIFY(!manager.deleteListForever(manager.idFor(newer)));
        QVERIFY(manager.deleteListForever(id));
        QVERIFY(manager.archivedItems().isEmpty());
        QVERIFY(!manager.restoreList(id));
    }

    void tablePersistsActiveThenArchived()
    {
        DatabaseManager db;
        QVERIFY(db.ready());
        {
            BudgetManager manager(nullptr);
            manager.setDatabase(&db);
            manager.load();
            addSortFixture(manager);
            // The ids are stored in the order given, 3 before 0, and must come back that way.
            manager.setMembersFor(manager.entriesForId(1), {3, 0});
            // Positions in the table follow the order on screen at the time of saving, so the name
            // sort decides them, with the archived list after the active ones.
            manager.setSortMode(BudgetManager::NameSort);
            manager.archiveListFor(manager.entriesForId(4));
            manager.flush();
        }
        QCOMPARE(storedRows(db), (QStringList{"2@0 Apple USD active", "1@1 banana EUR active", "3@2  EUR active",
                                              "4@3 apple EUR archived"}));
        BudgetManager second(nullptr);
        QAbstractItemModelTester tester(&second, QAbstractItemModelTester::FailureReportingMode::QtTest);
        second.setDatabase(&db);
        second.load();
        QCOMPARE(second.sortMode(), int(BudgetManager::RecentSort));
        // The sort mode is not stored, but the rows keep their saved positions. Going by change
        // time, list 1 would lead, since its members were set last.
        QCOMPARE(idsOf(second), (QList<int>{2, 1, 3}));
        QCOMPARE(second.membersFor(second.entriesForId(1)), (QVariantList{3, 0}));
        QCOMPARE(second.entriesForId(3)->entryAt(0).value(QStringLiteral("dateIso")).toString(), inDays(7));
        QCOMPARE(second.entriesForId(2)->baseCurrency(), QStringLiteral("USD"));
        QCOMPARE(second.archivedItems().size(), 1);
    }

    void loadReadsCurrencyAndNextId()
    {
        DatabaseManager db;
        QSqlQuery insert(db.database());
        // Writes the rows by hand to feed load() things the manager itself would store
        // differently: a currency with spaces in small letters, an empty currency, and text that
        // is not JSON in both list columns.
        QVERIFY(insert.exec(QStringLiteral(
            "INSERT INTO budget_lists (id, title, member_ids, updated_at, position, entries, currency, archived_at) VALUES "
            "(3, 'a', '[1,2]', 5, 0, '[{\"id\":4,\"title\":\"x\",\"amount\":100}]', ' usd ', ''),"
            "(7, 'b', 'junk', 6, 1, 'junk', '', '2026-03-01T00:00:00Z')")));
        BudgetManager manager(nullptr);
        manager.setDatabase(&db);
        QSignalSpy countSpy(&manager, &BudgetManager::countChanged);
        QSignalSpy countsSpy(&manager, &BudgetManager::countsChanged);
        manager.load();
        // Two stored lists but a single announcement each: load() reports once at the end, not for
        // every list.
        QCOMPARE(countSpy.count(), 1);
        QCOMPARE(countsSpy.count(), 1);
        QCOMPARE(manager.currencyFor(manager.entriesForId(3)), QStringLiteral("USD"));
        QCOMPARE(manager.entriesForId(3)->count(), 1);
        QCOMPARE(manager.membersFor(manager.entriesForId(3)), (QVariantList{1, 2}));
        QVERIFY(manager.restoreList(7));
        // An empty currency falls back to EUR, and unreadable member ids become an empty list.
        // Neither keeps the row from being loaded.
        QCOMPARE(manager.currencyFor(manager.entriesForId(7)), QStringLiteral("EUR"));
        QCOMPARE(manager.membersFor(manager.entriesForId(7)), QVariantList());
        // New ids start above the highest stored one, archived lists included: 7 is taken, so the
        // next is 8.
        QCOMPARE(manager.idFor(manager.addList()), 8);
    }

    void purgeAfterThirtyDays_data()
    {
        QTest::addColumn<qint64>("extraMs");
        QTest::addColumn<int>("kept");
        // The limit itself still counts as kept; only an age beyond 30 days is purged.
        QTest::addRow("exactly 30 days: kept") << qint64(0) << 1;
        QTest::addRow("30 days and a second: purged") << qint64(1000) << 0;
    }

    void purgeAfterThirtyDays()
    {
        QFETCH(qint64, extraMs);
        QFETCH(int, kept);
        DatabaseManager db;
        {
            BudgetManager manager(nullptr);
            manager.setDatabase(&db);
            manager.load();
            // An active list that the purge must leave alone; it is the 1 in the row count at the
            // end.
            manager.addList(QStringLiteral("stays"));
            manager.archiveListFor(manager.addList(QStringLiteral("old")));
            manager.flush();
        }
        // The LL keeps the product in 64 bits: 30 days are 2,592,000,000 ms, more than a 32-bit
        // int can hold.
        Clock::advance(30LL * 24 * 60 * 60 * 1000 + extraMs);
        BudgetManager second(nullptr);
        second.setDatabase(&db);
        second.load();
        QCOMPARE(second.archivedItems().size(), kept);
        // Loading drops the old list from memory only. Its row stays in the table until the next
        // cycle() writes, which leaves 1 row, or 2 when the list was kept.
        QCOMPARE(storedInt(db, QStringLiteral("SELECT COUNT(*) FROM budget_lists")), 2);
        second.cycle();
        QCOMPARE(storedInt(db, QStringLiteral("SELECT COUNT(*) FROM budget_lists")), 1 + kept);
    }

    void failedSaveKeepsTableAndStaysDirty()
    {
        // Declared before the manager so that it is destroyed after it and outlives the manager
        // that holds a pointer to it.
        DatabaseManager db;
        BudgetManager manager(nullptr);
        manager.setDatabase(&db);
        manager.load();
        manager.addList(QStringLiteral("one"));
        manager.addList(QStringLiteral("two"));
        manager.cycle();
        // Taken after a successful write, so it holds the two rows that the failed save must leave
        // untouched.
        const QStringList before = storedRows(db);

        Clock::advance(1000);
        manager.addList(QStringLiteral("three"));
        // Makes the database refuse list 3 alone. The other rows could be written, so an unchanged
        // table shows that a save takes effect as a whole or not at all.
        QVERIFY(QSqlQuery(db.database())
                    .exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON budget_lists WHEN NEW.id = 3 "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        // Has to come before the flush. It keeps the expected warning out of the log and fails the
        // test if the warning never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^save failed: .*refused")));
        manager.flush();
        QCOMPARE(storedRows(db), before);

        // Still dirty: the next flush writes the rows.
        QVERIFY(QSqlQuery(db.database()).exec(QStringLiteral("DROP TRIGGER refuse")));
        manager.flush();
        QCOMPARE(storedRows(db).size(), 3);
    }

    void heartbeatGeneratesDueOccurrencesOncePerDay()
    {
        DatabaseManager db;
        BudgetManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        manager.setDatabase(&db);
        manager.load();
        // Half a minute before midnight: one second more stays on the same day, and the minute
        // added later crosses into the next at 00:00:31.
        Clock::setNow(QDateTime(Start.date(), QTime(23, 59, 30)));
        BudgetEntryModel *rent = manager.addList(QStringLiteral("rent"));
        // A weekly bill paid seven days ago, so its next occurrence falls on today.
        rent->addEntry(QStringLiteral("Rent"), 50000, 0, {0}, QString(), true, QStringLiteral("equal"), {},
                       Start.date().addDays(-7).toString(Qt::ISODate), {}, QString(), 0, QStringLiteral("weekly"));
        Clock::advance(1000);
        // The newer list stands on top in recent order until the generated entry changes the first
        // one.
        manager.addList(QStringLiteral("other"));

        manager.cycle();
        QCOMPARE(rent->count(), 2);
        // The copy is the newest entry, in row 0, and carries the id of the entry it repeats, here
        // 1.
        QCOMPARE(rent->entryAt(0).value(QStringLiteral("recurringFrom")).toInt(), 1);
        QCOMPARE(storedInt(db, QStringLiteral("SELECT COUNT(*) FROM budget_lists")), 2);
        // Generating an entry counts as a change to the list, so list 1 is back in front of list
        // 2.
        QCOMPARE(idsOf(manager), (QList<int>{1, 2}));

        QSignalSpy counts(&manager, &BudgetManager::countsChanged);
        // SQLite's total_changes() adds up the rows changed on this connection, so an equal number
        // later proves that nothing was written, not even the same values again.
        const qint64 written = storedInt(db, QStringLiteral("SELECT total_changes()"));
        manager.cycle();
        QCOMPARE(counts.count(), 0);
        QCOMPARE(storedInt(db, QStringLiteral("SELECT total_changes()")), written);

        // The date refresh after midnight stamps nothing and writes nothing; only the next week's copy would.
        Clock::advance(60'000);
        // The counts of bills due soon depend on the date, so a new day has to announce them again
        // although no list has changed.
        const int revision = manager.revision();
        manager.cycle();
        QCOMPARE(counts.count(), 1);
        QVERIFY(manager.revision() > revision);
        QCOMPARE(rent->count(), 2);
        QCOMPARE(idsOf(manager), (QList<int>{1, 2}));
        QCOMPARE(storedInt(db, QStringLiteral("SELECT total_changes()")), written);
        QCOMPARE(storedInt(db, QStringLiteral("SELECT COUNT(*) FROM budget_lists")), 2);
    }

    void sampleDataSeedsThreeLists()
    {
        DatabaseManager db;
        // Set before the manager is made, because the samples are in place right after
        // construction, with no call to load(). The next init() unsets it.
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
        BudgetManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(idsOf(manager), (QList<int>{1, 2, 3}));
        const QList<qlonglong> totals{405930, 103259, 9560};
        const QList<int> done{3, 2, 1};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(manager.index(row).data(BudgetManager::TotalAmountRole).toLongLong(), totals.at(row));
            QCOMPARE(manager.index(row).data(BudgetManager::DoneCountRole).toInt(), done.at(row));
        }
        // The length of "Japan trip 2025", the title found in the table below.
        QCOMPARE(manager.index(0).data(BudgetManager::TitleRole).toString().size(), 15);
        QCOMPARE(manager.index(1).data(BudgetManager::DisplayTitleRole).toString(), QStringLiteral("Apartment 4B"));
        QCOMPARE(manager.index(2).data(BudgetManager::DisplayTitleRole).toString(), QStringLiteral("Book club snacks"));
        QCOMPARE(manager.index(2).data(BudgetManager::MemberIdsRole).toList(), (QVariantList{0, 2, 3}));

        BudgetEntryModel *trip = manager.entriesForId(1);
        const QVariantList categories = trip->categoryTotals();
        QCOMPARE(row(categories, 0).value(QStringLiteral("category")).toString(), QStringLiteral("transport"));
        QCOMPARE(row(categories, 0).value(QStringLiteral("amount")).toLongLong(), 285200);
        // The transit cards are due in three days: made when backdating began, their row index in minutes earlier.
        const QVariantList history = trip->history();
        QCOMPARE(row(history, 0).value(QStringLiteral("title")).toString(), QStringLiteral("Suica cards"));
        // The clock stands still during seeding, so this entry's creation time is exactly Start.
        QCOMPARE(row(history, 0).value(QStringLiteral("createdAt")).toLongLong(), Start.toMSecsSinceEpoch());
        QCOMPARE(row(history, 0).value(QStringLiteral("createdBy")).toInt(), 3);
        QCOMPARE(trip->entryAt(1).value(QStringLiteral("paidIso")).toString(), Start.date().toString(Qt::ISODate));
        const QVariantMap flights = trip->entryAt(6);
        QCOMPARE(flights.value(QStringLiteral("paidIso")).toString(), inDays(-60));

        manager.setDatabase(&db);
        // The table is empty, so the samples stay and load() itself writes them: the rows are
        // there without a flush(). The third title is stored empty, since "Book club snacks" is
        // only derived.
        manager.load();
        QCOMPARE(storedRows(db), (QStringList{"1@0 Japan trip 2025 EUR active", "2@1 Apartment 4B EUR active",
                                              "3@2  EUR active"}));

        // A table with rows replaces the samples and is left as it was.
        BudgetManager again(nullptr);
        // This manager was seeded with three samples as well, so it shows that one stored row is
        // enough to push all of them out.
        again.setDatabase(&db);
        QVERIFY(QSqlQuery(db.database()).exec(QStringLiteral("DELETE FROM budget_lists WHERE id > 1")));
        again.load();
        QCOMPARE(idsOf(again), (QList<int>{1}));
        QCOMPARE(storedInt(db, QStringLiteral("SELECT COUNT(*) FROM budget_lists")), 1);
    }

    void balancesAcrossLists()
    {
        BudgetManager manager(nullptr);
        // Split in two, 6000 paid by member 1 leaves member 0 at -3000. The second list gives
        // member 0 back 1000, which makes -2000 over two lists.
        addExpense(manager.addList(QStringLiteral("first"), {0, 1}), QStringLiteral("bill"), 6000, 1, {0, 1});
        addExpense(manager.addList(QStringLiteral("second"), {0, 2}), QStringLiteral("bill"), 2000, 0, {0, 2});
        // A list without entries still gives its member a balance line, with zero in the list's
        // own currency.
        manager.addList(QStringLiteral("square"), {4}, QStringLiteral("GBP"));
        BudgetEntryModel *mixed = manager.addList(QStringLiteral("mixed"), {0, 5});
        // The entry is in USD inside a EUR list. Its halves of 500 appear as USD balances and are
        // not converted, and the list does not count among member 0's EUR lists.
        mixed->addEntry(QStringLiteral("abroad"), 1000, 5, {0, 5}, QString(), false, QStringLiteral("equal"), {}, {},
                        {}, QStringLiteral("USD"), 900000);
        manager.archiveListFor(manager.addList(QStringLiteral("archived"), {0}));

        const auto rowText = [](const QVariant &value) {
            const QVariantMap map = value.toMap();
            return QStringLiteral("%1 %2 %3 %4")
                .arg(map.value(QStringLiteral("memberId")).toInt())
                .arg(map.value(QStringLiteral("currency")).toString())
                .arg(map.value(QStringLiteral("net")).toLongLong())
                .arg(map.value(QStringLiteral("budgetCount")).toInt());
        };
        QStringList balances;
        for (const QVariant &value : manager.memberBalances())
            balances.append(rowText(value));
        // Ordered by member and then by currency. The archived list has member 0 too but adds
        // nothing to the counts.
        QCOMPARE(balances, (QStringList{"0 EUR -2000 2", "0 USD -500 1", "1 EUR 3000 1", "2 EUR -1000 1",
                                        "4 GBP 0 1", "5 USD 500 1"}));

        // The currency is trimmed and its case ignored, as when a list is made.
        const QVariantList first = manager.balancesForMember(0, QStringLiteral(" eur "));
        QCOMPARE(first.size(), 2);
        QCOMPARE(row(first, 0).value(QStringLiteral("listTitle")).toString(), QStringLiteral("first"));
        QCOMPARE(row(first, 0).value(QStringLiteral("net")).toLongLong(), -3000);
        QCOMPARE(row(first, 1).value(QStringLiteral("entries")).value<BudgetEntryModel *>(), manager.entriesForId(2));
        // Without a currency all of them are taken: two EUR lists and the USD balance of the mixed
        // one.
        QCOMPARE(manager.balancesForMember(0).size(), 3);
        QVERIFY(manager.balancesForMember(0, QStringLiteral("JPY")).isEmpty());

        // Someone no longer a member but still owed keeps the list.
        manager.removeMemberFor(manager.entriesForId(1), 1);
        const QVariantList former = manager.balancesForMember(1);
        QCOMPARE(former.size(), 1);
        QCOMPARE(row(former, 0).value(QStringLiteral("net")).toLongLong(), 3000);
        QVERIFY(manager.balancesForMember(9).isEmpty());
    }

    // Each list's figures fit; a list that would take a sum across lists past the 64-bit range is left out of it.
    void sumsAcrossListsNeverWrap()
    {
        // The largest 64-bit value, so adding even 1 to it would overflow.
        constexpr qlonglong Max = std::numeric_limits<qint64>::max();
        BudgetManager manager(nullptr);
        addExpense(manager.addList(QStringLiteral("first"), {0, 1}), QStringLiteral("big"), Max, 1, {0});
        addExpense(manager.addList(QStringLiteral("second"), {0, 1}), QStringLiteral("small"), 1, 1, {0});
        QCOMPARE(manager.totalAmount(), Max);
        QStringList balances;
        for (const QVariant &value : manager.memberBalances()) {
            const QVariantMap map = value.toMap();
            balances.append(QStringLiteral("%1 %2 %3")
                                .arg(map.value(QStringLiteral("memberId")).toInt())
                                .arg(map.value(QStringLiteral("net")).toLongLong())
                                .arg(map.value(QStringLiteral("budgetCount")).toInt()));
        }
        // The range has one more value below zero than above. Member 0 owes Max and then 1 more,
        // which is exactly the minimum and still fits, so both lists count. Member 1 is owed Max,
        // and 1 more would not fit, so the second list is left out and the count stays at 1.
        QCOMPARE(balances, (QStringList{QStringLiteral("0 %1 2").arg(std::numeric_limits<qint64>::min()),
                                        QStringLiteral("1 %1 1").arg(Max)}));
    }

    // The overview's search finds a list by its display title, which an untitled list takes from its first expense
    // and follows as that changes.
    void searchMatchesTheDisplayTitle_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("no search") << "" << QStringList{"banana", "pick", "cherry", "Untitled budget"};
        // The query is trimmed and its case ignored before it is compared.
        QTest::addRow("stored title, any case") << " BAN " << QStringList{"banana"};
        QTest::addRow("first expense") << "cher" << QStringList{"cherry"};
        // The placeholder of a list without expenses can be found as well, not only titles that
        // someone typed.
        QTest::addRow("derived title") << "untitled" << QStringList{"Untitled budget"};
        QTest::addRow("no match") << "zzz" << QStringList{};
    }

    void searchMatchesTheDisplayTitle()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        BudgetManager manager(nullptr);
        // The tester watches the filtered model, because the search adds and removes rows there
        // and not in the manager.
        QAbstractItemModelTester tester(manager.visible(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        addExpense(manager.addList(QStringLiteral("banana")), QStringLiteral("peel"), 100, 0, {0});
        addExpense(manager.addList(), QStringLiteral("pick"), 100, 0, {0});
        // Empty for now: "cherry" is added after all four lists exist, so the search has to work
        // with the later title and not the one at creation.
        BudgetEntryModel *later = manager.addList();
        manager.addList();
        manager.setSortMode(BudgetManager::RecentSort);
        addExpense(later, QStringLiteral("cherry"), 100, 0, {0});
        manager.visible()->setQuery(query);
        QStringList found;
        for (int row = 0; row < manager.visible()->rowCount(); ++row)
            found.append(manager.visible()->index(row, 0).data(BudgetManager::DisplayTitleRole).toString());
        // Both sides are sorted the same way, since this test is about which lists are found and
        // not about their order.
        found.sort(Qt::CaseInsensitive);
        QStringList sorted = expected;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(found, sorted);
    }

    void mergedRemindersAndHistory()
    {
        BudgetManager manager(nullptr);
        BudgetEntryModel *a = manager.addList(QStringLiteral("A"));
        Clock::advance(1000);
        BudgetEntryModel *b = manager.addList(QStringLiteral("B"));
        // The entries alternate between the lists, a second apart, so neither the due dates nor
        // the creation times follow the order of the lists.
        addExpense(a, QStringLiteral("a in three days"), 100, 0, {0}, inDays(3));
        Clock::advance(1000);
        addExpense(b, QStringLiteral("b overdue"), 100, 0, {0}, inDays(-1));
        Clock::advance(1000);
        addExpense(a, QStringLiteral("a tomorrow"), 100, 0, {0}, inDays(1));
        manager.archiveListFor(manager.addList(QStringLiteral("archived")));

        QStringList reminders;
        for (const QVariant &value : manager.billReminders(3)) {
            const QVariantMap item = value.toMap();
            reminders.append(item.value(QStringLiteral("listTitle")).toString() + QLatin1Char(' ')
                             + item.value(QStringLiteral("kind")).toString() + QLatin1Char(' ')
                             + item.value(QStringLiteral("title")).toString());
        }
        // Merged by due date across both lists. The limit of three days takes in the third day
        // itself.
        QCOMPARE(reminders, (QStringList{"B overdue b overdue", "A due a tomorrow", "A due a in three days"}));
        // With no days ahead, only the overdue bill is left.
        QCOMPARE(manager.billReminders(0).size(), 1);

        QStringList titles;
        for (const QVariant &value : manager.historyFor())
            titles.append(value.toMap().value(QStringLiteral("title")).toString());
        // The history goes by creation time, newest first, and takes no notice of when a bill is
        // due.
        QCOMPARE(titles, (QStringList{"a tomorrow", "b overdue", "a in three days"}));
        const QVariantList onlyB = manager.historyFor(b);
        QCOMPARE(onlyB.size(), 1);
        QCOMPARE(row(onlyB, 0).value(QStringLiteral("listTitle")).toString(), QStringLiteral("B"));
        QCOMPARE(row(onlyB, 0).value(QStringLiteral("entries")).value<BudgetEntryModel *>(), b);
        BudgetEntryModel stranger;
        // A model the manager does not hold gives an empty history, not that of all lists, which
        // is what calling without a list means.
        QVERIFY(manager.historyFor(&stranger).isEmpty());

        // Same-day bills keep the lists' order, then each list's own (the newest entry first).
        addExpense(b, QStringLiteral("b tomorrow"), 100, 0, {0}, inDays(1));
        addExpense(a, QStringLiteral("a tomorrow too"), 100, 0, {0}, inDays(1));
        QStringList sameDay;
        for (const QVariant &value : manager.billReminders(3)) {
            const QVariantMap item = value.toMap();
            sameDay.append(item.value(QStringLiteral("listTitle")).toString() + QLatin1Char(' ')
                           + item.value(QStringLiteral("title")).toString());
        }
        // Three bills fall due tomorrow. List A stands before B, so its two come first, the later
        // added one leading, and then B's.
        QCOMPARE(sameDay, (QStringList{"B b overdue", "A a tomorrow too", "A a tomorrow", "B b tomorrow",
                                       "A a in three days"}));
    }

    // An edit that leaves the bills as they were hands out the same records, so the reminders need no new pass;
    // one that changes a bill, or a list's title, gives new ones.
    void remindersKeptWhileTheBillsStay()
    {
        BudgetManager manager(nullptr);
        BudgetEntryModel *a = manager.addList(QStringLiteral("A"));
        BudgetEntryModel *b = manager.addList(QStringLiteral("B"));
        addExpense(a, QStringLiteral("rent"), 100, 0, {0}, inDays(-2));
        // Has no due date, so it gives no bill and can change without touching the reminders.
        addExpense(b, QStringLiteral("lunch"), 100, 0, {0});
        // Keeping this copy holds its data in memory, which gives the later isSharedWith() checks
        // something to compare with.
        const QVariantList first = manager.billReminders(3);
        QCOMPARE(first.size(), 1);

        // setDone() is given the entry's id, read from row 0 first, and not the row number.
        b->setDone(b->entryAt(0).value(QStringLiteral("id")).toInt(), true);
        // Sharing is stricter than equality: it shows that the manager handed out its kept list
        // and did not build an equal one.
        QVERIFY(manager.billReminders(3).isSharedWith(first));

        a->setDone(a->entryAt(0).value(QStringLiteral("id")).toInt(), true);
        const QVariantList paid = manager.billReminders(3);
        QVERIFY(paid.isEmpty());
        a->setDone(a->entryAt(0).value(QStringLiteral("id")).toInt(), false);
        const QVariantList again = manager.billReminders(3);
        QCOMPARE(again, first);
        // The bill left and came back, so the records are equal in content but were built anew.
        QVERIFY(!again.isSharedWith(first));

        manager.setTitleFor(a, QStringLiteral("Home"));
        // The records carry the list's title, so a rename has to replace them even though no bill
        // has changed.
        const QVariantList renamed = manager.billReminders(3);
        QCOMPARE(row(renamed, 0).value(QStringLiteral("listTitle")).toString(), QStringLiteral("Home"));
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestBudgetManager)
#include "tst_budgetmanager.moc"
