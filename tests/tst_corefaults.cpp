/*
 * Puts the list models, the managers and AppManager into states that normal use hardly reaches:
 * ids at the top of the int range, JSON columns cut off midway, and a database that is absent or
 * closed. Each test then makes an ordinary edit and checks that stored data survives and that the
 * trouble is reported. The wider tests take their cases from a hash of functions by name: the
 * "_data" function lists the names, and the test looks its case up again. Saves are forced with
 * flush() or flushAll() before SQL reads the tables.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <functional>

#include "TestMain.h"
#include "TestSupport.h"
#include "app/AppManager.h"
#include "budget/BudgetEntryModel.h"
#include "budget/BudgetManager.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "lists/NotesManager.h"
#include "lists/TodoManager.h"
#include "lists/TodoTaskModel.h"
#include "lists/TripItineraryModel.h"
#include "lists/TripManager.h"
#include "spaces/ExpenseModel.h"
#include "spaces/PageBlockModel.h"
#include "spaces/SpacesManager.h"

namespace {

constexpr qint64 TopInt = 2147483647;

using TestSupport::parse;

// Sorted, so a comparison doesn't depend on where a model puts a new item. JSON numbers are read
// as doubles, which hold 2147483647 exactly; an item without an id would show up as 0.
QList<qint64> idsIn(const QJsonArray &array)
{
    QList<qint64> ids;
    for (const QJsonValue &value : array)
        ids.append(qint64(value.toObject().value(QStringLiteral("id")).toDouble()));
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Values are bound in order to the question marks; table and column names can't be bound, so
// callers write them into the text. A failed statement only logs a warning, and the returned query
// then yields no rows, so callers check next().
QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        qWarning() << "statement failed:" << sql << query.lastError().text();
    return query;
}

// Loads one stored item with the id 2147483647, adds one, and gives every id held then (sorted).
using TopIdCase = std::function<QList<qint64>()>;

// Each function builds its own objects, so the cases share nothing, and returns the ids held after
// one add.
QHash<QString, TopIdCase> topIdCases()
{
    return {
        {QStringLiteral("task"),
         [] {
             TodoTaskModel model;
             model.loadJson(parse(R"([{"id":2147483647,"title":"Stored"}])"));
             model.addTask(QStringLiteral("Added"));
             return idsIn(model.toJson());
         }},
        {QStringLiteral("itinerary item"),
         [] {
             TripItineraryModel model;
             model.loadJson(parse(R"([{"id":2147483647,"day":1,"title":"Stored"}])"));
             model.addItem(1, QStringLiteral("10:00"), QStringLiteral("activity"), QStringLiteral("Added"), {}, {}, {});
             return idsIn(model.toJson());
         }},
        {QStringLiteral("expense"),
         [] {
             ExpenseModel model(nullptr, false);
             model.loadJson(parse(R"([{"id":2147483647,"title":"Stored","amount":100,"payerId":0,
                                       "mode":"exact","shares":[100]}])"));
             // In "exact" mode the shares are amounts, so the single share of 200 covers the whole
             // expense.
             model.addExpense(QStringLiteral("Added"), QStringLiteral("food"), 200, 0, QStringLiteral("exact"), {200});
             return idsIn(model.toJson());
         }},
        {QStringLiteral("budget entry"),
         [] {
             BudgetEntryModel model;
             model.loadJson(parse(R"([{"id":2147483647,"title":"Stored","amount":100,"payerId":0,"memberIds":[0]}])"));
             model.addEntry(QStringLiteral("Added"), 200, 0, {0}, QStringLiteral("2026-03-01"));
             return idsIn(model.toJson());
         }},
        {QStringLiteral("page block"),
         [] {
             PageBlockModel model(nullptr);
             model.loadJson(parse(R"([{"id":2147483647,"type":"note"}])"));
             model.addBlock(QStringLiteral("note"));
             return idsIn(model.toJson());
         }},
        {QStringLiteral("list row"),
         [] {
             DatabaseManager db;
             // Inserted with SQL, since the manager hands out its own ids; load() then meets the
             // top id as it would in an existing database.
             run(db.database(), QStringLiteral("INSERT INTO notes (id, title, body, updated_at, position, archived_at) "
                                               "VALUES (2147483647, 'Stored', '', 0, 0, '')"));
             NotesManager notes(nullptr);
             notes.setDatabase(&db);
             notes.load();
             notes.addNote(QStringLiteral("Added"), QString());
             // The ids are read back from the table, not from the manager, so the new note has to
             // be written first.
             notes.flush();
             QList<qint64> ids;
             QSqlQuery query = run(db.database(), QStringLiteral("SELECT id FROM notes ORDER BY id"));
             while (query.next())
                 ids.append(query.value(0).toLongLong());
             return ids;
         }},
    };
}

using TestSupport::Catch;

// A manager table with a JSON column, and how a row is added to it.
struct CorruptCase
{
    // The table and column names go straight into SQL text, so they must match the schema exactly.
    QString table;
    QString column;
    std::function<void(AppManager &, const QString &)> add;
    // The column that holds the title given to add, by which the test finds its row again; the
    // spaces table calls it "name".
    QString titleColumn = QStringLiteral("title");
};

// Three cases use the spaces table with a different JSON column each, so every column is damaged
// on its own while the others stay readable.
QHash<QString, CorruptCase> corruptCases()
{
    const auto addTodo = [](AppManager &hub, const QString &title) { hub.todos()->addList(title); };
    const auto addSpace = [](AppManager &hub, const QString &title) {
        hub.spaces()->addSpace(title, QString(), QString(), {});
    };
    return {
        {QStringLiteral("todo tasks"), {QStringLiteral("todo_lists"), QStringLiteral("tasks"), addTodo}},
        {QStringLiteral("trip itinerary"),
         {QStringLiteral("trips"), QStringLiteral("itinerary"),
          [](AppManager &hub, const QString &title) {
              hub.trips()->addTrip(title, QStringLiteral("Rome"), QStringLiteral("2026-05-01"), QStringLiteral("2026-05-03"));
          }}},
        {QStringLiteral("budget entries"),
         {QStringLiteral("budget_lists"), QStringLiteral("entries"),
          [](AppManager &hub, const QString &title) { hub.budget()->addList(title); }}},
        {QStringLiteral("space blocks"), {QStringLiteral("spaces"), QStringLiteral("blocks"), addSpace, QStringLiteral("name")}},
        {QStringLiteral("space tasks"), {QStringLiteral("spaces"), QStringLiteral("tasks"), addSpace, QStringLiteral("name")}},
        {QStringLiteral("space expenses"),
         {QStringLiteral("spaces"), QStringLiteral("expenses"), addSpace, QStringLiteral("name")}},
    };
}

} // namespace

class TestCoreFaults final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    void init() { TestSupport::clearAppData(); }
    void cleanup() { Clock::reset(); }

    void topStoredIdIsRenumberedBeforeAnAdd_data()
    {
        // The name is the only column: the function itself would need a registered metatype to
        // travel through QFETCH.
        QTest::addColumn<QString>("name");
        for (const QString &name : topIdCases().keys())
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    void topStoredIdIsRenumberedBeforeAnAdd()
    {
        QFETCH(QString, name);
        // 2147483647 is out of range: it is renumbered and the add takes the next id, without overflow.
        QCOMPARE(topIdCases().value(name)(), (QList<qint64>{1, 2}));
    }

    // The first entry's id 2147483647 becomes 1, and the second entry's recurringFrom has to
    // follow to 1. Left alone, it would refer to an id that no entry has any more.
    void renumberedEntryKeepsItsRecurringCopies()
    {
        BudgetEntryModel model;
        model.loadJson(parse(R"([{"id":2147483647,"title":"Rent","amount":100,"payerId":0,"memberIds":[0]},
                                 {"id":4,"title":"Rent","amount":100,"payerId":0,"memberIds":[0],
                                  "recurringFrom":2147483647}])"));
        const QJsonArray stored = model.toJson();
        QCOMPARE(stored.at(0).toObject().value(QStringLiteral("id")).toInt(), 1);
        QCOMPARE(stored.at(1).toObject().value(QStringLiteral("recurringFrom")).toInt(), 1);
    }

    // 2147483646 is the highest id that is kept as stored, one below the value that gets
    // renumbered. No id is left after it, so an add must change nothing: the counts stay at 1 and
    // addNote returns -1.
    void lastIdIsRefusedNotWrapped()
    {
        TodoTaskModel tasks;
        tasks.loadJson(parse(R"([{"id":2147483646,"title":"Last"}])"));
        tasks.addTask(QStringLiteral("No id left"));
        QCOMPARE(tasks.count(), 1);

        DatabaseManager db;
        run(db.database(), QStringLiteral("INSERT INTO notes (id, title, body, updated_at, position, archived_at) "
                                          "VALUES (2147483646, 'Last', '', 0, 0, '')"));
        NotesManager notes(nullptr);
        notes.setDatabase(&db);
        notes.load();
        QCOMPARE(notes.addNote(QStringLiteral("No id left"), QString()), -1);
        QCOMPARE(notes.rowCount(), 1);
    }

    void unreadableColumnSurvivesAnEditOfAnotherRow_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : corruptCases().keys())
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    void unreadableColumnSurvivesAnEditOfAnotherRow()
    {
        QFETCH(QString, name);
        const CorruptCase test = corruptCases().value(name);
        AppManager hub;
        const QSqlDatabase db = hub.database()->database();
        // Empties the table and reloads, so the manager holds no rows and "Broken" is the only one
        // when the update below runs without a WHERE.
        run(db, QStringLiteral("DELETE FROM %1").arg(test.table));
        hub.reloadTables({test.table});
        test.add(hub, QStringLiteral("Broken"));
        hub.flushAll();
        // Ends inside a string, so it can't be parsed as JSON.
        const QString broken = QStringLiteral("[{\"id\":1,\"title\":\"cut");
        run(db, QStringLiteral("UPDATE %1 SET %2 = ?").arg(test.table, test.column), {broken});

        // In place before the reload, as that is when the damaged value is first read and
        // reported.
        Catch caught;
        hub.reloadTables({test.table});
        // Adding a second row gives the manager something to save; the save must not replace the
        // damaged column with an empty list.
        test.add(hub, QStringLiteral("Other"));
        hub.flushAll();
        // A second load and save meets the same value again. It must still be there unchanged, and
        // the warning is expected once in spite of two loads.
        hub.reloadTables({test.table});
        hub.flushAll();

        QSqlQuery query = run(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'Broken'")
                                      .arg(test.column, test.table, test.titleColumn));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), broken);
        QCOMPARE(Catch::count(QStringLiteral("unreadable stored value")), 1);
        // The one message has to name both the table and the column.
        QCOMPARE(Catch::count(QStringLiteral("%1 %2 of row").arg(test.table, test.column)), 1);
    }

    void editsWithoutDatabaseStayDirtyUntilOneIsBack()
    {
        TodoManager todos(nullptr);
        Catch caught;
        todos.addList(QStringLiteral("Offline"));
        todos.flush();
        // The second flush has nothing new to report: the list stays dirty, and the postponed save
        // is logged once, not per attempt.
        todos.flush();
        QVERIFY(todos.isDirty());
        QCOMPARE(Catch::count(QStringLiteral("save of todo_lists postponed")), 1);

        DatabaseManager db;
        // No edit follows, so what gets saved is the list added while there was no database.
        todos.setDatabase(&db);
        todos.cycle();
        QVERIFY(!todos.isDirty());
        QSqlQuery query = run(db.database(), QStringLiteral("SELECT title FROM todo_lists"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("Offline"));
    }

    void hubTellsOfAFailedSave()
    {
        AppManager hub;
        QSignalSpy changed(&hub, &AppManager::saveFailedChanged);
        QVERIFY(!hub.property("saveFailed").toBool());
        // QSqlDatabase objects are handles to a shared connection, so closing this copy closes it
        // for the hub as well.
        QSqlDatabase db = hub.database()->database();
        db.close();
        hub.notes()->addNote(QStringLiteral("Unsaved"), QString());
        hub.flushAll();
        QVERIFY(hub.property("saveFailed").toBool());
        // One signal for the change from false to true; the second, checked below, is for the way
        // back.
        QCOMPARE(changed.count(), 1);

        QVERIFY(db.open());
        // Retries without a new edit: the note from the failed save is still pending, and writing
        // it clears both the failure and the dirty state.
        hub.flushAll();
        QVERIFY(!hub.property("saveFailed").toBool());
        QCOMPARE(changed.count(), 2);
        QVERIFY(!hub.notes()->isDirty());
    }
};

QUILLHAVEN_TEST_MAIN(TestCoreFaults)
#include "tst_corefaults.moc"
