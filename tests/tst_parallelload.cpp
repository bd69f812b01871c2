#include <QAbstractItemModel>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSqlQuery>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

#include "HeavyDataSet.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "app/AppManager.h"
#include "foundation/Clock.h"
#include "foundation/ParallelLoad.h"

// The start reads the list tables on worker threads, each on a connection of its own (ParallelLoad). What it
// loads must be what a load of one table after another gives: every row, every item and the text each model
// would store, on the data set of the benchmarks, scaled down.

namespace {

const QDateTime LoadNow(QDate(2026, 3, 10), QTime(9, 0));

// What a start loads, built as the hub builds it.
struct Managers
{
    DatabaseManager database;
    MemberModel members;
    SpacesManager spaces{nullptr};
    TripManager trips{nullptr};
    BudgetManager budget{nullptr};
    TodoManager todos{nullptr};
    NotesManager notes{nullptr};

    explicit Managers(bool parallel)
    {
        members.setDatabase(&database);
        spaces.setMembers(&members);
        spaces.setDatabase(&database);
        trips.setDatabase(&database);
        budget.setDatabase(&database);
        budget.setMembers(&members);
        todos.setDatabase(&database);
        notes.setDatabase(&database);
        members.load();
        if (parallel) {
            ParallelLoad::load(database, spaces, trips, budget, todos, notes);
            return;
        }
        spaces.load();
        trips.load();
        budget.load();
        todos.load();
        notes.load();
    }
};

// The text an item model stores for its row; empty for other models.
QString storedTextOf(const QObject *model)
{
    if (const auto *entries = qobject_cast<const BudgetEntryModel *>(model))
        return entries->toJsonText();
    if (const auto *tasks = qobject_cast<const TodoTaskModel *>(model))
        return tasks->toJsonText();
    if (const auto *itinerary = qobject_cast<const TripItineraryModel *>(model))
        return itinerary->toJsonText();
    if (const auto *blocks = qobject_cast<const PageBlockModel *>(model))
        return blocks->toJsonText();
    if (const auto *expenses = qobject_cast<const ExpenseModel *>(model))
        return expenses->toJsonText();
    return {};
}

void dump(const QAbstractItemModel *model, const QString &name, QStringList &into);

QString textOf(const QVariant &value, const QString &name, QStringList &into)
{
    if (auto *model = qobject_cast<QAbstractItemModel *>(value.value<QObject *>())) {
        dump(model, name, into);
        return QStringLiteral("(model)");
    }
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isArray() || json.isObject())
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    return value.toString();
}

// One line per row: every role by name; an item model a role holds is dumped after it, its stored text first.
void dump(const QAbstractItemModel *model, const QString &name, QStringList &into)
{
    into.append(name + QStringLiteral(" stores ") + storedTextOf(model));
    const QHash<int, QByteArray> roles = model->roleNames();
    QList<int> order = roles.keys();
    std::sort(order.begin(), order.end());
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (const int role : std::as_const(order)) {
            const QString cell = QString::fromUtf8(roles.value(role));
            const QString where = QStringLiteral("%1[%2].%3").arg(name).arg(row).arg(cell);
            cells.append(cell + u'=' + textOf(model->index(row, 0).data(role), where, into));
        }
        into.append(QStringLiteral("%1[%2] ").arg(name).arg(row) + cells.join(u' '));
    }
}

// A space's item models are no roles of its row.
void dumpSpaces(const SpacesManager &spaces, QStringList &into)
{
    dump(&spaces, QStringLiteral("spaces"), into);
    for (int row = 0; row < spaces.rowCount(); ++row) {
        const int id = spaces.index(row).data(SpacesManager::SpaceIdRole).toInt();
        const QString name = QStringLiteral("space %1 ").arg(id);
        dump(spaces.blocksOf(id), name + QStringLiteral("blocks"), into);
        dump(spaces.tasksOf(id), name + QStringLiteral("tasks"), into);
        dump(spaces.expensesOf(id), name + QStringLiteral("expenses"), into);
    }
}

QList<int> archivedIds(const QVariantList &archived)
{
    QList<int> ids;
    for (const QVariant &item : archived)
        ids.append(item.toMap().value(QStringLiteral("id")).toInt());
    return ids;
}

// Every row and item the managers hold, and their archive.
QStringList everything(Managers &loaded)
{
    QStringList lines;
    dumpSpaces(loaded.spaces, lines);
    dump(&loaded.trips, QStringLiteral("trips"), lines);
    dump(&loaded.budget, QStringLiteral("budget"), lines);
    dump(&loaded.todos, QStringLiteral("todos"), lines);
    dump(&loaded.notes, QStringLiteral("notes"), lines);
    for (const QAbstractItemModel *manager : std::initializer_list<const QAbstractItemModel *>{
             &loaded.spaces, &loaded.trips, &loaded.budget, &loaded.todos, &loaded.notes})
        lines.append(textOf(manager->property("archivedItems"), {}, lines));
    return lines;
}

// Brings every archived row back among the active ones, where its items can be read.
bool restoreArchive(Managers &loaded)
{
    bool restored = true;
    for (const int id : archivedIds(loaded.spaces.archivedItems()))
        restored = loaded.spaces.restoreSpace(id) && restored;
    for (const int id : archivedIds(loaded.trips.archivedItems()))
        restored = loaded.trips.restoreTrip(id) && restored;
    for (const int id : archivedIds(loaded.budget.archivedItems()))
        restored = loaded.budget.restoreList(id) && restored;
    for (const int id : archivedIds(loaded.todos.archivedItems()))
        restored = loaded.todos.restoreList(id) && restored;
    for (const int id : archivedIds(loaded.notes.archivedItems()))
        restored = loaded.notes.restoreNote(id) && restored;
    return restored;
}

using TestSupport::totalChanges;

} // namespace

class ParallelLoadTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        TestSupport::clearAppData();
        Clock::setNow(LoadNow);
        AppManager writer;
        writer.stopLoop();
        HeavyDataSet::populate(writer, HeavyDataSet::small());
    }

    void cleanupTestCase() { Clock::reset(); }

    void loadsWhatALoadOneAfterAnotherLoads()
    {
        Managers sequential(false);
        Managers parallel(true);
        QCOMPARE(parallel.budget.count(), HeavyDataSet::small().budgetLists);
        QCOMPARE(parallel.spaces.count(), HeavyDataSet::small().spaces);
        QCOMPARE(totalChanges(parallel.database), 0);
        QVERIFY(!parallel.spaces.isDirty() && !parallel.trips.isDirty() && !parallel.budget.isDirty()
                && !parallel.todos.isDirty() && !parallel.notes.isDirty());

        const QStringList expected = everything(sequential);
        QVERIFY(expected.size() > 100);
        QCOMPARE(everything(parallel), expected);
        // The archived rows' items too.
        QVERIFY(restoreArchive(sequential));
        QVERIFY(restoreArchive(parallel));
        QCOMPARE(everything(parallel), everything(sequential));
    }

    // A worker's connection is its own and only reads: the table is the same as on the hub's connection, and a
    // write through it is refused.
    void workerConnectionReadsTheSameTableAndWritesNothing()
    {
        Managers hub(false);
        const ListStore::Fetched here = hub.budget.fetch(hub.database.database());
        const ListStore::Fetched onWorker = QtConcurrent::run([&hub] {
            ListStore::Fetched table;
            bool wrote = true;
            const bool opened = hub.database.readOnOwnConnection([&](const QSqlDatabase &db) {
                table = hub.budget.fetch(db);
                wrote = QSqlQuery(db).exec(QStringLiteral("DELETE FROM budget_lists"));
            });
            return opened && !wrote ? table : ListStore::Fetched();
        }).result();
        QVERIFY(here.read);
        QVERIFY(onWorker.read);
        QCOMPARE(onWorker.rows.size(), here.rows.size());
        for (qsizetype row = 0; row < here.rows.size(); ++row) {
            QCOMPARE(onWorker.rows.at(row).values, here.rows.at(row).values);
            QCOMPARE(onWorker.rows.at(row).position, here.rows.at(row).position);
            QVERIFY(onWorker.rows.at(row).items == here.rows.at(row).items);
        }
    }
};

QUILLHAVEN_TEST_MAIN(ParallelLoadTest)
#include "tst_parallelload.moc"
