/*
 * Measures how much the application writes to SQLite and checks that its stored JSON matches a
 * full serialisation. There are two measures: totalChanges reads SQLite's running count of changed
 * rows, and WriteCounter sorts the writes to one table into full, moved and deleted. Each test
 * starts from cleared data and a fixed clock, builds an AppManager and drives it with heartbeat
 * and flushAll instead of waiting for timers. Where an edit is measured, the counter is made after
 * the first heartbeat, so that start-up writes stay out.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

#include "TestMain.h"
#include "app/AppManager.h"
#include "foundation/Clock.h"
#include "TestSupport.h"

// What the saves write: only the rows an edit changed, nothing at a start on an unchanged database, and stored
// text that stays byte for byte what a full serialisation of the rows gives.

using HubEdit = std::function<void(AppManager &)>;
// Lets an edit function travel as a column of a Qt Test data table, where QFETCH takes it out
// again.
Q_DECLARE_METATYPE(HubEdit)

namespace {

// Tests step on from here: 60 seconds later is still the same day, one day later starts the next.
const QDateTime TodayAtNine(QDate(2026, 3, 10), QTime(9, 0));

// Counts the rows inserted, updated or deleted since the connection was opened, so the writes of
// the start itself are in it. A failing query gives -1, which cannot pass for an expected 0.
qint64 totalChanges(AppManager &hub)
{
    QSqlQuery query(hub.database()->database());
    return query.exec(QStringLiteral("SELECT total_changes()")) && query.next() ? query.value(0).toLongLong() : -1;
}

// Runs cycle by its name and, as a direct call, finishes before it returns, so the caller can
// check the result at once. If no such slot can be called, the test fails.
void heartbeat(AppManager &hub)
{
    QVERIFY(QMetaObject::invokeMethod(&hub, "cycle", Qt::DirectConnection));
}

// Counts, per table, the full row writes (insert, or an update that sets every column) and the updates that set
// the position alone, through temporary triggers on the hub's connection.
class WriteCounter final
{
public:
    // anyColumn names a column that a full update sets and a position update leaves out, which
    // tells the two apart. A temporary trigger fires just for statements of its own connection, so
    // the hub's must be used. Declare the counter after the hub, so that it is destroyed first,
    // while the connection is still there.
    WriteCounter(AppManager &hub, const QString &table, const QString &anyColumn)
        : m_db(hub.database()->database())
        , m_table(table)
    {
        QSqlQuery query(m_db);
        query.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS writes (tbl TEXT, kind TEXT)"));
        // The table of writes stays with the connection when a counter goes, so the counts of an
        // earlier one are cleared here.
        query.exec(QStringLiteral("DELETE FROM writes"));
        // UPDATE OF fires when the column is named in the SET clause, even if its value stays the
        // same, so one column can stand for the whole row. The position trigger compares the
        // values as well, so an unchanged position is not counted. A full update that also shifts
        // its row is counted twice, once as full and once as moved.
        const QStringList triggers{
            QStringLiteral("CREATE TEMP TRIGGER %1_ins AFTER INSERT ON main.%1 BEGIN "
                           "INSERT INTO writes VALUES ('%1', 'full'); END"),
            QStringLiteral("CREATE TEMP TRIGGER %1_full AFTER UPDATE OF %2 ON main.%1 BEGIN "
                           "INSERT INTO writes VALUES ('%1', 'full'); END"),
            QStringLiteral("CREATE TEMP TRIGGER %1_pos AFTER UPDATE OF position ON main.%1 "
                           "WHEN NEW.position <> OLD.position BEGIN INSERT INTO writes VALUES ('%1', 'moved'); END"),
            QStringLiteral("CREATE TEMP TRIGGER %1_del AFTER DELETE ON main.%1 BEGIN "
                           "INSERT INTO writes VALUES ('%1', 'deleted'); END"),
        };
        for (const QString &trigger : triggers) {
            QString sql = trigger;
            // Plain replacement leaves statements without %2 as they are, where arg() would warn
            // about the missing place.
            sql.replace(QLatin1String("%1"), table).replace(QLatin1String("%2"), anyColumn);
            if (!query.exec(sql))
                qWarning() << "trigger not made:" << sql;
        }
    }
    // Later writes on the connection go uncounted once the triggers are dropped. The suffixes must
    // match the names made in the constructor.
    ~WriteCounter()
    {
        QSqlQuery query(m_db);
        for (const char *suffix : {"_ins", "_full", "_pos", "_del"})
            query.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1%2").arg(m_table, QLatin1String(suffix)));
    }
    // A copy would drop the triggers of the first counter when it is destroyed.
    WriteCounter(const WriteCounter &) = delete;
    WriteCounter &operator=(const WriteCounter &) = delete;

    // A failing query gives -1, so a broken counter cannot look like a count of 0.
    [[nodiscard]] int count(const QString &kind) const
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM writes WHERE tbl = ? AND kind = ?"));
        query.addBindValue(m_table);
        query.addBindValue(kind);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }

private:
    QSqlDatabase m_db;
    QString m_table;
};

// The stored text of a JSON column, by row id.
QHash<int, QString> storedTexts(AppManager &hub, const QString &table, const QString &column)
{
    // Table and column names go into the SQL text, as names cannot be bound as values. If the
    // query fails the result is empty, and compareWithFullRewrite fails because it has compared no
    // row.
    QHash<int, QString> texts;
    QSqlQuery query(hub.database()->database());
    query.exec(QStringLiteral("SELECT id, %1 FROM %2").arg(column, table));
    while (query.next())
        texts.insert(query.value(0).toInt(), query.value(1).toString());
    return texts;
}

// Every active row's stored item text is the full serialisation of its item model, as a whole-table rewrite
// would store it.
template <typename ItemsOf>
void compareWithFullRewrite(AppManager &hub, const QString &table, const QString &column, ItemsOf itemsOf)
{
    const QHash<int, QString> stored = storedTexts(hub, table, column);
    int compared = 0;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // A stored row for which itemsOf gives no model is passed over and not counted.
        const auto *model = itemsOf(it.key());
        if (!model)
            continue;
        // Text is compared with text, so a difference in key order or number format counts even
        // where the JSON means the same.
        const QString full = DatabaseManager::toJsonText(model->toJson());
        // QFAIL names the row and leaves just this function; the caller goes on with the next
        // column.
        if (it.value() != full)
            QFAIL(qPrintable(QStringLiteral("%1.%2 of row %3 differs from a full rewrite").arg(table, column).arg(it.key())));
        ++compared;
    }
    // Without this check, a table with no rows or no models would pass without a single
    // comparison.
    QVERIFY2(compared > 0, qPrintable(table));
}

void compareAllWithFullRewrite(AppManager &hub)
{
    // Each lambda leads from a stored id to the live model of that row. Flush before calling this,
    // or unsaved edits show up as differences.
    SpacesManager *spaces = hub.spaces();
    compareWithFullRewrite(hub, QStringLiteral("spaces"), QStringLiteral("blocks"),
                           [spaces](int id) { return spaces->blocksOf(id); });
    compareWithFullRewrite(hub, QStringLiteral("spaces"), QStringLiteral("tasks"),
                           [spaces](int id) { return spaces->tasksOf(id); });
    compareWithFullRewrite(hub, QStringLiteral("spaces"), QStringLiteral("expenses"),
                           [spaces](int id) { return spaces->expensesOf(id); });
    compareWithFullRewrite(hub, QStringLiteral("budget_lists"), QStringLiteral("entries"),
                           [&hub](int id) { return hub.budget()->entriesForId(id); });
    compareWithFullRewrite(hub, QStringLiteral("todo_lists"), QStringLiteral("tasks"),
                           [&hub](int id) { return hub.todos()->tasksForId(id); });
    compareWithFullRewrite(hub, QStringLiteral("trips"), QStringLiteral("itinerary"),
                           [&hub](int id) { return hub.trips()->itineraryForId(id); });
}

// One edit of each kind a user makes most, on the first row of each list.
void editEverything(AppManager &hub, const QString &mark)
{
    // The mark goes into the texts, so a second pass with another mark changes them again.
    SpacesManager *spaces = hub.spaces();
    const int space = spaces->primaryId();
    spaces->blocksOf(space)->setTitle(0, QStringLiteral("Plans ") + mark);
    spaces->tasksOf(space)->toggle(0);
    ExpenseModel *expenses = spaces->expensesOf(space);
    // updateExpense takes the whole expense, so the values that stay are read first and passed
    // back. The amount grows by 100, so previewSplit works out shares for the new amount in the
    // same mode.
    const QVariantMap expense = expenses->expenseAt(0);
    const qlonglong amount = expense.value(QStringLiteral("amount")).toLongLong() + 100;
    const QString mode = expense.value(QStringLiteral("mode")).toString();
    expenses->updateExpense(0, expense.value(QStringLiteral("title")).toString() + mark,
                            expense.value(QStringLiteral("category")).toString(), amount,
                            expense.value(QStringLiteral("payerId")).toInt(), mode,
                            expenses->previewSplit(amount, mode, expense.value(QStringLiteral("shares")).toList()), {},
                            expense.value(QStringLiteral("date")).toString(),
                            expense.value(QStringLiteral("currency")).toString(),
                            qlonglong(expense.value(QStringLiteral("rate")).toDouble()));
    // Flushing between the groups gives several partial saves instead of one that covers all
    // edits.
    hub.flushAll();

    BudgetEntryModel *entries = hub.budget()->primaryEntries();
    // setDone goes by entry id and not by row, so the id of the last row is looked up first; the
    // flag is then turned to its opposite.
    const int entry = entries->entryAt(entries->rowCount() - 1).value(QStringLiteral("id")).toInt();
    entries->setDone(entry, !entries->entryAt(entries->rowCount() - 1).value(QStringLiteral("done")).toBool());
    hub.flushAll();

    hub.todos()->primaryTasks()->setTitle(0, QStringLiteral("Call ") + mark);
    hub.todos()->addList(QStringLiteral("New ") + mark)->toggle(0);
    TripItineraryModel *itinerary = hub.trips()->primaryItinerary();
    itinerary->addItem(1, QStringLiteral("09:00"), QStringLiteral("activity"), QStringLiteral("Walk ") + mark,
                       QString(), QString(), QString());
    const int note = hub.notes()->data(hub.notes()->index(0), NotesManager::IdRole).toInt();
    hub.notes()->updateNote(note, hub.notes()->titleOf(note), hub.notes()->bodyOf(note) + QStringLiteral(" é ") + mark);
    hub.flushAll();
}

} // namespace

class TestSaveWrites final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
    }
    // Qt Test runs this before each test and before each row of a data table, so no case sees what
    // another one stored.
    void init()
    {
        TestSupport::clearAppData();
        Clock::setNow(TodayAtNine);
    }
    void cleanup() { Clock::reset(); }

    // Saved after every step, then again after a fresh start that keeps the stored texts as they were read.
    void storedTextMatchesFullRewriteAfterEdits()
    {
        {
            // The block closes the first application, so the second has to read the texts back
            // from the database.
            AppManager hub;
            heartbeat(hub);
            editEverything(hub, QStringLiteral("one"));
            compareAllWithFullRewrite(hub);
        }
        AppManager hub;
        heartbeat(hub);
        editEverything(hub, QStringLiteral("two"));
        compareAllWithFullRewrite(hub);
    }

    void startOnUnchangedDatabaseWritesNothing()
    {
        {
            // The first run stores the samples and does the work of the day's first heartbeat,
            // which leaves nothing due for the second.
            AppManager first;
            heartbeat(first);
        }
        AppManager second;
        // The count begins when the connection opens, so 0 covers everything the start did.
        QCOMPARE(totalChanges(second), 0);
        heartbeat(second);
        QCOMPARE(totalChanges(second), 0);
    }

    // A flush with no edit behind it (quitting, before a sync) writes nothing, the people list included.
    void flushWithoutEditWritesNothing()
    {
        AppManager hub;
        heartbeat(hub);
        // The first flush takes up whatever the start and the heartbeat left unsaved; the second
        // is the one measured.
        hub.flushAll();
        const qint64 before = totalChanges(hub);
        hub.flushAll();
        QCOMPARE(totalChanges(hub), before);
    }

    // A repeat rule falls due today behind the program's back: a start later the same day leaves it, the first
    // heartbeat of the next day copies it.
    void dayRefreshRunsOncePerDay()
    {
        // Kept outside the block, because the entry model goes with the first application, while
        // the id still finds the same list in the next one.
        int listId = 0;
        int entriesBefore = 0;
        {
            AppManager first;
            heartbeat(first);
            BudgetEntryModel *entries = first.budget()->primaryEntries();
            listId = first.budget()->idFor(entries);
            entriesBefore = entries->rowCount();
        }
        {
            // Opened after the first application is gone and closed before the second starts, so
            // the second reads the changed rule as it loads.
            DatabaseManager db;
            QSqlQuery query(db.database());
            query.prepare(QStringLiteral("SELECT entries FROM budget_lists WHERE id = ?"));
            query.addBindValue(listId);
            QVERIFY(query.exec() && query.next());
            QJsonArray stored = QJsonDocument::fromJson(query.value(0).toString().toUtf8()).array();
            // The object is a copy, so it has to be put back into the array with replace().
            QJsonObject entry = stored.at(0).toObject();
            entry.insert(QStringLiteral("repeat"), QStringLiteral("monthly"));
            entry.insert(QStringLiteral("nextIso"), TodayAtNine.date().toString(Qt::ISODate));
            stored.replace(0, entry);
            QSqlQuery update(db.database());
            update.prepare(QStringLiteral("UPDATE budget_lists SET entries = ? WHERE id = ?"));
            // Uses the application's own JSON writer, so the stored text has the form it would
            // write itself.
            update.addBindValue(DatabaseManager::toJsonText(stored));
            update.addBindValue(listId);
            QVERIFY(update.exec());
        }
        AppManager second;
        heartbeat(second);
        // The rule is due on March 10, the current day, but the first application has done this
        // day's refresh, so neither a row nor a write is added.
        QCOMPARE(second.budget()->entriesForId(listId)->rowCount(), entriesBefore);
        QCOMPARE(totalChanges(second), 0);

        Clock::setNow(TodayAtNine.addDays(1));
        heartbeat(second);
        // On March 11 the heartbeat finds a new day and adds at least one copy; the exact number
        // is left open.
        QVERIFY(second.budget()->entriesForId(listId)->rowCount() > entriesBefore);
    }

    void editWritesOneRow_data()
    {
        // WriteCounter takes column as the one that marks a full write. The edits run later, on a
        // hub the test builds, so they capture nothing and look up their models from the hub
        // passed to them.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<HubEdit>("edit");
        QTest::addRow("space expense") << QStringLiteral("spaces") << QStringLiteral("expenses")
                                       << HubEdit([](AppManager &hub) {
                                              ExpenseModel *expenses = hub.spaces()->expensesOf(hub.spaces()->primaryId());
                                              expenses->removeExpense(0);
                                          });
        QTest::addRow("budget entry paid") << QStringLiteral("budget_lists") << QStringLiteral("entries")
                                           << HubEdit([](AppManager &hub) {
                                                  BudgetEntryModel *entries = hub.budget()->primaryEntries();
                                                  // The flag is read first and its opposite set, so
                                                  // the edit is a real change whatever the sample
                                                  // holds.
                                                  const QVariantMap entry = entries->entryAt(0);
                                                  entries->setDone(entry.value(QStringLiteral("id")).toInt(),
                                                                   !entry.value(QStringLiteral("done")).toBool());
                                              });
        QTest::addRow("to-do task") << QStringLiteral("todo_lists") << QStringLiteral("tasks")
                                    << HubEdit([](AppManager &hub) { hub.todos()->primaryTasks()->toggle(0); });
        QTest::addRow("note body") << QStringLiteral("notes") << QStringLiteral("body") << HubEdit([](AppManager &hub) {
            const int note = hub.notes()->data(hub.notes()->index(0), NotesManager::IdRole).toInt();
            hub.notes()->updateNote(note, hub.notes()->titleOf(note), hub.notes()->bodyOf(note) + QStringLiteral("!"));
        });
        QTest::addRow("member") << QStringLiteral("members") << QStringLiteral("name") << HubEdit([](AppManager &hub) {
            const int id = hub.members()->idAt(1);
            hub.members()->updateMember(id, hub.members()->nameOf(id) + QStringLiteral(" B"), QString());
        });
        QTest::addRow("itinerary") << QStringLiteral("trips") << QStringLiteral("itinerary")
                                   << HubEdit([](AppManager &hub) {
                                          hub.trips()->primaryItinerary()->addItem(
                                              1, QStringLiteral("10:00"), QStringLiteral("activity"),
                                              QStringLiteral("Museum"), QString(), QString(), QString());
                                      });
    }

    // The edited row is the first in the most-recent order, so nothing moves.
    void editWritesOneRow()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(HubEdit, edit);
        AppManager hub;
        heartbeat(hub);
        // Made after the heartbeat, so the writes of the start are not taken for those of the
        // edit.
        WriteCounter writes(hub, table, column);
        edit(hub);
        hub.flushAll();
        // More than one full write would mean that unchanged rows were written too.
        QCOMPARE(writes.count(QStringLiteral("full")), 1);
        QCOMPARE(writes.count(QStringLiteral("moved")), 0);
        QCOMPARE(writes.count(QStringLiteral("deleted")), 0);
    }

    // An edit of the second list moves it to the top: the first list only changes position, the third is left.
    void resortUpdatesOnlyMovedPositions()
    {
        AppManager hub;
        heartbeat(hub);
        TodoManager *todos = hub.todos();
        QVERIFY(todos->count() >= 3);
        // Ids are taken before the edit, since the rows change places under it.
        const int third = todos->data(todos->index(2), TodoManager::IdRole).toInt();
        WriteCounter writes(hub, QStringLiteral("todo_lists"), QStringLiteral("tasks"));
        const int second = todos->data(todos->index(1), TodoManager::IdRole).toInt();
        // The later time puts the edited list ahead of the others in the most-recent order.
        Clock::setNow(TodayAtNine.addSecs(60));
        todos->tasksForId(second)->toggle(0);
        QCOMPARE(todos->data(todos->index(0), TodoManager::IdRole).toInt(), second);
        QCOMPARE(todos->data(todos->index(2), TodoManager::IdRole).toInt(), third);
        hub.flushAll();
        // The lists go from positions 0, 1, 2 to 1, 0, 2. The first is updated in position alone;
        // the second is written whole and counts as moved too, which makes one full write and two
        // moves.
        QCOMPARE(writes.count(QStringLiteral("full")), 1);
        QCOMPARE(writes.count(QStringLiteral("moved")), 2);
        QCOMPARE(writes.count(QStringLiteral("deleted")), 0);
    }

    // Archiving writes the row once, whole, and deletes nothing; deleting it for good deletes that row alone.
    void archiveWritesTheRowAndShiftsTheRest()
    {
        AppManager hub;
        heartbeat(hub);
        NotesManager *notes = hub.notes();
        const int rows = notes->count();
        QVERIFY(rows >= 3);
        WriteCounter writes(hub, QStringLiteral("notes"), QStringLiteral("body"));
        // The last note is taken, so no row behind it has to change its position.
        const int last = notes->data(notes->index(rows - 1), NotesManager::IdRole).toInt();
        QVERIFY(notes->archiveNote(last));
        hub.flushAll();
        QCOMPARE(writes.count(QStringLiteral("full")), 1);
        QCOMPARE(writes.count(QStringLiteral("deleted")), 0);
        QVERIFY(notes->deleteNoteForever(last));
        hub.flushAll();
        // The counts run on over both steps: the one full write is still that of archiving, so the
        // final deletion rewrote no row.
        QCOMPARE(writes.count(QStringLiteral("full")), 1);
        QCOMPARE(writes.count(QStringLiteral("deleted")), 1);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestSaveWrites)
#include "tst_savewrites.moc"
