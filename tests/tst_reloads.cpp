/*
 * Checks that reloading tables whose rows were changed by SQL updates the live models in place
 * instead of rebuilding them. A list of targets pairs a manager's list or a row's item model with
 * the calls that fetch it; the data function crosses these targets with the kinds of change and
 * hands the test two integers. The test first takes pointers and a persistent index, then changes
 * the rows, reloads, and compares objects, rows and stored data, so this order must stay. A second
 * test reloads five tables as a remote change and checks that nothing is left to write back.
 */
#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <functional>

#include "TestMain.h"
#include "TestSupport.h"
#include "app/AppManager.h"

namespace {

// The values travel through the test data as int and are cast back. A new one needs a label in the
// data function and a case in both switches of changeStoredRows.
enum class Change { None, ChangedRow, InsertedAndRemoved, NewOrder };

// What a reload is checked on: a manager's list, or the item model of a row of the manager's table.
struct Target
{
    // Goes into the SQL text and into reloadTables, so it must be the table's exact name.
    QString table;
    QString jsonColumn; // empty: the manager's own list
    // The list model under test for the row with the id (the manager itself for a manager's list).
    std::function<QAbstractItemModel *(AppManager &, int)> model;
    // The object a page would hold for the row with the id.
    std::function<QObject *(AppManager &, int)> handle;
    // The rows a model freshly loaded from the stored JSON holds (item models only).
    std::function<QJsonArray(const QString &)> fresh;
};

// Builds the reference side of the item model check: a throwaway model without a parent, loaded
// from the stored text and turned back into JSON. Without an argument, prepare is an empty
// std::function, which must not be called; hence the test before it.
template <typename Model>
std::function<QJsonArray(const QString &)> freshOf(const std::function<void(Model &)> &prepare = {})
{
    // prepare is captured by copy because the returned function outlives the reference parameter.
    return [prepare](const QString &text) {
        Model model(nullptr);
        // Runs before loadJson so that settings such as the base currency are in place when the
        // rows are read.
        if (prepare)
            prepare(model);
        model.loadJson(DatabaseManager::parseJsonArray(text));
        return model.toJson();
    };
}

// Runs one statement on the manager's own connection. A failure is only logged, and the returned
// query then has no rows, so its readers fall back to an empty result. Table and column names
// cannot be bound as values, which is why callers put them into the text with arg().
QSqlQuery run(AppManager &hub, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(hub.database()->database());
    query.prepare(sql);
    // Values are bound by position, so their order must match the question marks in the statement.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        qWarning() << "statement failed:" << sql << query.lastError().text();
    return query;
}

// The expected content of a manager's list: rows that are not archived, by position. The id
// settles the order of rows that share a position, so the result is the same on each call.
QList<int> activeIds(AppManager &hub, const QString &table)
{
    QList<int> ids;
    QSqlQuery query = run(hub, QStringLiteral("SELECT id FROM %1 WHERE archived_at = '' ORDER BY position, id").arg(table));
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

// The spaces table calls its title column "name"; the other tables used here have "title". The
// same difference shows in the role names of the models.
QString titleColumn(const QString &table)
{
    return table == QLatin1String("spaces") ? QStringLiteral("name") : QStringLiteral("title");
}

// Gives a null string when no row has the id.
QString jsonText(AppManager &hub, const Target &target, int id)
{
    QSqlQuery query = run(hub, QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(target.jsonColumn, target.table), {id});
    return query.next() ? query.value(0).toString() : QString();
}

void writeJson(AppManager &hub, const Target &target, int id, const QJsonArray &array)
{
    run(hub, QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(target.table, target.jsonColumn),
        {DatabaseManager::toJsonText(array), id});
}

// Changes the stored rows behind the target with SQL, as a remote writer would.
void changeStoredRows(AppManager &hub, const Target &target, Change change, int first, int last)
{
    // For a manager's own list the change is made to whole rows, and the function returns before
    // the JSON part.
    if (target.jsonColumn.isEmpty()) {
        const QString table = target.table;
        switch (change) {
        case Change::None:
            break;
        case Change::ChangedRow:
            run(hub, QStringLiteral("UPDATE %1 SET %2 = 'Changed remotely' WHERE id = ?").arg(table, titleColumn(table)),
                {first});
            break;
        case Change::InsertedAndRemoved:
            // Removes the last row and adds a copy of the first one under id 99. The copy goes
            // through a temporary table so that no column has to be named, whichever table it is;
            // id 99 must be free there.
            run(hub, QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table), {last});
            run(hub, QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM %1 WHERE id = ?").arg(table), {first});
            run(hub, QStringLiteral("UPDATE copied SET id = 99, position = 1"));
            run(hub, QStringLiteral("INSERT INTO %1 SELECT * FROM copied").arg(table));
            // The temporary table belongs to the connection, so it is dropped to leave the name
            // free for another call.
            run(hub, QStringLiteral("DROP TABLE copied"));
            break;
        case Change::NewOrder:
            // Negating turns distinct positions around: 1, 2, 3 become -1, -2, -3, and the row
            // that was third now sorts first. Rows sharing a position stay in id order.
            run(hub, QStringLiteral("UPDATE %1 SET position = -position").arg(table));
            break;
        }
        return;
    }
    QJsonArray array = DatabaseManager::parseJsonArray(jsonText(hub, target, first));
    // With fewer than two items a reversal would change nothing, and after removeLast there would
    // be no index 1 to insert at.
    QVERIFY(array.size() >= 2);
    switch (change) {
    case Change::None:
        // Returns without writing, so the stored text stays exactly as it was.
        return;
    case Change::ChangedRow: {
        QJsonObject object = array.at(0).toObject();
        object.insert(QStringLiteral("title"), QStringLiteral("Changed remotely"));
        array.replace(0, object);
        break;
    }
    // Turns [A, B, C] into [A, added, B]. The added item is a copy of A with its own id and title,
    // so it has the fields this kind of item needs.
    case Change::InsertedAndRemoved: {
        QJsonObject added = array.at(0).toObject();
        added.insert(QStringLiteral("id"), 999);
        added.insert(QStringLiteral("title"), QStringLiteral("Added remotely"));
        array.removeLast();
        array.insert(1, added);
        break;
    }
    case Change::NewOrder: {
        QJsonArray reversed;
        // qsizetype is signed, so i reaches -1 and the loop ends, also for an empty array.
        for (qsizetype i = array.size() - 1; i >= 0; --i)
            reversed.append(array.at(i));
        array = reversed;
        break;
    }
    }
    writeJson(hub, target, first, array);
}

// First the managers' own lists, then the item models kept in a JSON column. The test data stores
// an index into this list and the test builds the list again to look it up, so the order must be
// the same on each call. Notes have no item model per row, so their handle is the manager itself.
// For expenses the handle is the object from calcOf rather than the model, which checks that this
// object survives too.
QList<Target> targets()
{
    // A fresh model does not belong to a manager, so its base currency is set here. The generic
    // lambda serves both models that have one.
    const auto eur = [](auto &model) { model.setBaseCurrency(QStringLiteral("EUR")); };
    return {
        {QStringLiteral("spaces"), {}, [](AppManager &hub, int) { return hub.spaces(); },
         [](AppManager &hub, int id) { return hub.spaces()->blocksOf(id); }, {}},
        {QStringLiteral("trips"), {}, [](AppManager &hub, int) { return hub.trips(); },
         [](AppManager &hub, int id) { return hub.trips()->itineraryForId(id); }, {}},
        {QStringLiteral("budget_lists"), {}, [](AppManager &hub, int) { return hub.budget(); },
         [](AppManager &hub, int id) { return hub.budget()->entriesForId(id); }, {}},
        {QStringLiteral("todo_lists"), {}, [](AppManager &hub, int) { return hub.todos(); },
         [](AppManager &hub, int id) { return hub.todos()->tasksForId(id); }, {}},
        {QStringLiteral("notes"), {}, [](AppManager &hub, int) { return hub.notes(); },
         [](AppManager &hub, int) { return hub.notes(); }, {}},
        {QStringLiteral("spaces"), QStringLiteral("blocks"), [](AppManager &hub, int id) { return hub.spaces()->blocksOf(id); },
         [](AppManager &hub, int id) { return hub.spaces()->blocksOf(id); }, freshOf<PageBlockModel>()},
        {QStringLiteral("spaces"), QStringLiteral("expenses"),
         [](AppManager &hub, int id) { return hub.spaces()->expensesOf(id); },
         [](AppManager &hub, int id) { return hub.spaces()->calcOf(id); },
         freshOf<ExpenseModel>(std::function<void(ExpenseModel &)>(eur))},
        {QStringLiteral("spaces"), QStringLiteral("tasks"), [](AppManager &hub, int id) { return hub.spaces()->tasksOf(id); },
         [](AppManager &hub, int id) { return hub.spaces()->tasksOf(id); }, freshOf<TodoTaskModel>()},
        {QStringLiteral("trips"), QStringLiteral("itinerary"),
         [](AppManager &hub, int id) { return hub.trips()->itineraryForId(id); },
         [](AppManager &hub, int id) { return hub.trips()->itineraryForId(id); }, freshOf<TripItineraryModel>()},
        {QStringLiteral("todo_lists"), QStringLiteral("tasks"),
         [](AppManager &hub, int id) { return hub.todos()->tasksForId(id); },
         [](AppManager &hub, int id) { return hub.todos()->tasksForId(id); }, freshOf<TodoTaskModel>()},
        {QStringLiteral("budget_lists"), QStringLiteral("entries"),
         [](AppManager &hub, int id) { return hub.budget()->entriesForId(id); },
         [](AppManager &hub, int id) { return hub.budget()->entriesForId(id); },
         freshOf<BudgetEntryModel>(std::function<void(BudgetEntryModel &)>(eur))},
    };
}

// Each model class is tried in turn to reach its toJson. A model of another class gives an empty
// array, so a new kind of item model has to be added here as well as in targets().
QJsonArray itemJson(QAbstractItemModel *model)
{
    if (auto *blocks = qobject_cast<PageBlockModel *>(model))
        return blocks->toJson();
    if (auto *expenses = qobject_cast<ExpenseModel *>(model))
        return expenses->toJson();
    if (auto *tasks = qobject_cast<TodoTaskModel *>(model))
        return tasks->toJson();
    if (auto *itinerary = qobject_cast<TripItineraryModel *>(model))
        return itinerary->toJson();
    if (auto *entries = qobject_cast<BudgetEntryModel *>(model))
        return entries->toJson();
    return {};
}

} // namespace

// Each data row starts from cleared app data and builds its own AppManager, so the rows changed by
// one case do not reach the next.
class TestReloads final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        // Set before the first AppManager is built. The tests insert no starting rows themselves,
        // yet need at least two active ones in each table.
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
    }
    void init() { TestSupport::clearAppData(); }

    // Makes one row for each pair of target and change, named for example "spaces.blocks, new
    // order". Both columns are plain int, because a Target holding functions is not a type the
    // test data knows.
    void reloadKeepsObjectsAndRows_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("changeNumber");
        const QList<Target> all = targets();
        const QList<std::pair<const char *, Change>> changes{{"no change", Change::None},
                                                            {"changed row", Change::ChangedRow},
                                                            {"inserted and removed", Change::InsertedAndRemoved},
                                                            {"new order", Change::NewOrder}};
        for (int i = 0; i < all.size(); ++i) {
            const Target &target = all.at(i);
            const QString name = target.jsonColumn.isEmpty() ? target.table : target.table + "." + target.jsonColumn;
            for (const auto &[label, change] : changes)
                QTest::addRow("%s, %s", qPrintable(name), label) << i << int(change);
        }
    }

    void reloadKeepsObjectsAndRows()
    {
        QFETCH(int, target);
        QFETCH(int, changeNumber);
        const auto change = Change(changeNumber);
        const Target subject = targets().at(target);
        AppManager hub;
        // The loop is stopped and edits are flushed before any SQL runs, so the changes below are
        // made to settled rows.
        hub.stopLoop();
        hub.flushAll();

        const QList<int> ids = activeIds(hub, subject.table);
        QVERIFY(ids.size() >= 2);
        // The first row is the one that gets changed and the last the one that gets deleted. They
        // differ because there are at least two, so one pointer must survive while the other may
        // go.
        const int first = ids.first();
        const int last = ids.last();
        QAbstractItemModel *model = subject.model(hub, first);
        QVERIFY(model);
        // A QPointer turns null when its object is destroyed, which shows whether the reload kept
        // the object or replaced it.
        QPointer<QObject> held(subject.handle(hub, first));
        QPointer<QObject> heldLast(subject.handle(hub, last));
        QVERIFY(held);
        // Watches the model's signals during the reload and reports inconsistent inserts, removals
        // or moves as test failures.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        int resets = 0;
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [&resets] { ++resets; });
        // A persistent index follows its item when rows move. After a reversal it points at
        // another row number but must still give the same key; a reset would make it invalid.
        const QPersistentModelIndex firstRow(model->index(0, 0));
        const QVariant firstRowKey = firstRow.data(Qt::UserRole + 1);

        changeStoredRows(hub, subject, change, first, last);
        hub.reloadTables({subject.table});
        // Objects released with deleteLater go only when these events are handled, and no event
        // loop runs here. Without this call the pointers would still look alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(resets, 0);
        QVERIFY(held);
        QCOMPARE(subject.model(hub, first), model);
        if (subject.jsonColumn.isEmpty()) {
            // A manager's list: its rows are the stored active rows, in stored order, with the stored titles.
            QList<int> shown;
            for (int row = 0; row < model->rowCount(); ++row)
                shown.append(model->index(row, 0).data(Qt::UserRole + 1).toInt());
            QCOMPARE(shown, activeIds(hub, subject.table));
            const int titleRole = model->roleNames().key(subject.table == QLatin1String("spaces") ? "name" : "title");
            // The first row is not deleted by any of the changes, but a new order moves it, so its
            // place is looked up again.
            const int changedRow = int(shown.indexOf(first));
            // Compares two truths: the remote title shows exactly when the change was to that row.
            QCOMPARE(model->index(changedRow, 0).data(titleRole).toString() == QLatin1String("Changed remotely"),
                     change == Change::ChangedRow);
            // The removed row's item model went, after its row was removed.
            if (subject.table != QLatin1String("notes"))
                QCOMPARE(heldLast.isNull(), change == Change::InsertedAndRemoved);
        } else {
            // A model updated in place must end up equal to one loaded from nothing out of the
            // same text.
            QCOMPARE(itemJson(model), subject.fresh(jsonText(hub, subject, first)));
        }
        // The row held before the reload still shows the same item unless that item went.
        if (firstRow.isValid())
            QCOMPARE(firstRow.data(Qt::UserRole + 1), firstRowKey);
        else
            QVERIFY(change == Change::InsertedAndRemoved);
    }

    void remoteReloadMarksNothingDirty()
    {
        AppManager hub;
        hub.stopLoop();
        hub.flushAll();
        // Runs one cycle up front, so that work left from the start is not counted against the
        // reload further down.
        QVERIFY(QMetaObject::invokeMethod(&hub, "cycle"));
        for (const QString &table : {QStringLiteral("spaces"), QStringLiteral("trips"), QStringLiteral("budget_lists"),
                                     QStringLiteral("todo_lists"), QStringLiteral("notes")}) {
            // Retitles the row with the smallest id. Where that row stood first, negating the
            // positions then puts it last, which is where the closing check on notes looks for it.
            run(hub, QStringLiteral("UPDATE %1 SET %2 = 'Changed remotely' WHERE id = (SELECT MIN(id) FROM %1)")
                         .arg(table, titleColumn(table)));
            run(hub, QStringLiteral("UPDATE %1 SET position = -position").arg(table));
        }

        // The flag has to cover the whole reload, so that its changes are taken as remote ones.
        hub.setApplyingRemote(true);
        hub.reloadTables({QStringLiteral("spaces"), QStringLiteral("trips"), QStringLiteral("budget_lists"),
                          QStringLiteral("todo_lists"), QStringLiteral("notes")});
        hub.setApplyingRemote(false);

        QVERIFY(!hub.spaces()->isDirty());
        QVERIFY(!hub.trips()->isDirty());
        QVERIFY(!hub.budget()->isDirty());
        QVERIFY(!hub.todos()->isDirty());
        QVERIFY(!hub.notes()->isDirty());
        // SQLite's total_changes() counts the rows inserted, updated or deleted on this connection
        // since it was opened. A write that stores the same values again counts too, while reading
        // does not.
        const auto totalChanges = [&hub] {
            QSqlQuery query = run(hub, QStringLiteral("SELECT total_changes()"));
            return query.next() ? query.value(0).toLongLong() : -1;
        };
        const qint64 before = totalChanges();
        // Nothing is dirty, so this cycle must not write a single row.
        QVERIFY(QMetaObject::invokeMethod(&hub, "cycle"));
        QCOMPARE(totalChanges(), before);
        QCOMPARE(hub.notes()->titleOf(activeIds(hub, QStringLiteral("notes")).last()), QStringLiteral("Changed remotely"));
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestReloads)
#include "tst_reloads.moc"
