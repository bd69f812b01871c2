// Applying remote changes: SyncStore::applyRemote of the change records a peer or the server could send, in
// any order and any shape, on a database holding items of two groups, one of them with an edit not pushed yet.
//
// Input: a JSON array of steps {"g": group, "u": record uid, "d": device, "c": change record}, or one step.
// The fixture's uids are "<table>-<id>" (e.g. "notes-1"), its member uids "m:<id>" and "acct:me" for member 0;
// its groups are "g-personal" and "g-shared"; "own-device" is a device of the account.

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

#include "FuzzSupport.h"
#include "foundation/DatabaseManager.h"
#include "sync/SyncStore.h"

namespace {

constexpr const char *Name = "sync_apply";
constexpr int MaxSteps = 32;
constexpr qint64 LargestRowId = 2147483646;
const QString Personal = QStringLiteral("g-personal");
const QString Shared = QStringLiteral("g-shared");
const QString OwnDevice = QStringLiteral("own-device");

using Rows = QMap<QString, QMap<qint64, QVariantMap>>;

struct Step
{
    QString group;
    QString uid;
    QString device;
    QJsonObject change;
};

// The fixture item whose edit here was not pushed yet.
const std::pair<QString, int> EditedHere{QStringLiteral("notes"), 2};

void run(DatabaseManager &db, const QString &sql, const QVariantList &bindings = {})
{
    QSqlQuery query(db.database());
    query.prepare(sql);
    for (const QVariant &binding : bindings)
        query.addBindValue(binding);
    if (!query.exec())
        Fuzz::fail(Name, QStringLiteral("fixture SQL failed: %1: %2").arg(sql, query.lastError().text()));
}

QStringList rowTables()
{
    return SyncStore::syncedTables() + QStringList{QStringLiteral("members")};
}

Rows snapshot(DatabaseManager &db)
{
    Rows rows;
    for (const QString &table : rowTables()) {
        QSqlQuery query(db.database());
        query.exec(QStringLiteral("SELECT * FROM %1").arg(table));
        while (query.next()) {
            const QSqlRecord record = query.record();
            QVariantMap row;
            for (int i = 0; i < record.count(); ++i)
                row.insert(record.fieldName(i), record.value(i));
            rows[table].insert(record.value(QStringLiteral("id")).toLongLong(), row);
        }
    }
    return rows;
}

// Members 0 to 2 and one at the top of the id range; one item of each table, the space linking the others, and
// a second note at the top of the id range. Everything is pushed; the space and what it links are shared.
DatabaseManager &fixture(SyncStore *&storeOut)
{
    static DatabaseManager *db = nullptr;
    static SyncStore *store = nullptr;
    if (db) {
        storeOut = store;
        return *db;
    }
    db = new DatabaseManager(nullptr);
    if (!db->ready())
        Fuzz::fail(Name, QStringLiteral("no database"));
    store = new SyncStore(db);
    storeOut = store;
    Fuzz::skipDurability(db->database());
    store->open();
    store->setAccount(QStringLiteral("me"));
    store->setOwnDevices({OwnDevice});

    const QList<std::pair<qint64, QString>> members{{0, QStringLiteral("You")}, {1, QStringLiteral("Maya")},
                                                    {2, QStringLiteral("Leo")}, {LargestRowId, QStringLiteral("Far")}};
    for (const auto &[id, name] : members) {
        run(*db, QStringLiteral("INSERT INTO members (id, name, initials, tint, position) VALUES (?, ?, ?, ?, ?)"),
            {id, name, name.left(1), QStringLiteral("#64748B"), id == LargestRowId ? 3 : id});
        if (id > 0)
            run(*db, QStringLiteral("INSERT INTO sync_members (local_id, uid) VALUES (?, ?)"),
                {id, QStringLiteral("m:%1").arg(id)});
    }
    run(*db, QStringLiteral("INSERT INTO todo_lists (id, title, member_ids, tasks) VALUES (1, 'Groceries', '[0,1]', ?)"),
        {QStringLiteral(R"([{"assignee":1,"done":false,"due":"2026-11-21","id":1,"title":"Milk"}])")});
    run(*db, QStringLiteral("INSERT INTO trips (id, title, destination, start_date, end_date, member_ids, itinerary) "
                            "VALUES (1, 'Kyoto', 'Japan', '2026-12-01', '2026-12-05', '[0,2]', ?)"),
        {QStringLiteral(R"([{"booking":"","day":1,"details":"","id":1,"kind":"flight","subtitle":"","time":"09:30","title":"Fly"}])")});
    run(*db, QStringLiteral("INSERT INTO budget_lists (id, title, member_ids, entries, currency) VALUES (1, 'Home', '[0,1]', ?, 'EUR')"),
        {QStringLiteral(R"([{"amount":1200,"createdBy":0,"id":1,"memberIds":[0,1],"nextIso":"2026-12-01","payerId":0,)"
                        R"("repeat":"monthly","repeatEvery":1,"splitMode":"equal","title":"Rent"}])")});
    run(*db, QStringLiteral("INSERT INTO notes (id, title, body) VALUES (1, 'Plans', 'Some text')"));
    run(*db, QStringLiteral("INSERT INTO notes (id, title, body) VALUES (?, 'Far away', 'At the top of the range')"),
        {LargestRowId});
    run(*db, QStringLiteral("INSERT INTO notes (id, title, body) VALUES (?, 'To edit', 'before')"), {EditedHere.second});
    run(*db, QStringLiteral("INSERT INTO spaces (id, name, member_ids, blocks, tasks, expenses, currency) "
                            "VALUES (1, 'Trip', '[0,1,2]', ?, '[]', ?, 'EUR')"),
        {QStringLiteral(R"([{"content":"todo:1","id":1,"title":"List","type":"checklist"},)"
                        R"({"content":"1","id":2,"title":"Plan","type":"trip"},)"
                        R"({"content":"budget:1","id":3,"title":"Money","type":"budget"},)"
                        R"({"content":"note:1","id":4,"title":"Note","type":"note"}])"),
         QStringLiteral(R"([{"amount":3000,"id":1,"payerId":1,"shares":[1000,1000,1000],"title":"Dinner","mode":"equal"}])")});

    // Fixed uids, so that inputs can name the fixture's items.
    for (const QString &table : SyncStore::syncedTables()) {
        QSqlQuery ids(db->database());
        ids.exec(QStringLiteral("SELECT id FROM %1").arg(table));
        while (ids.next())
            store->saveMapping(table, ids.value(0).toInt(),
                               SyncMapping{QStringLiteral("%1-%2").arg(table).arg(ids.value(0).toInt()), Personal,
                                           QString(), 0, false});
    }
    store->moveToGroup(QStringLiteral("spaces"), 1, Shared);
    for (const SyncChange &change : store->collectForPush(Personal))
        store->markPushed(change);
    run(*db, QStringLiteral("UPDATE notes SET title = 'Edited here' WHERE id = ?"), {EditedHere.second});
    // The state every input starts from, as rollBack leaves it.
    store->open();
    return *db;
}

// Undoes an input's writes, and what the store keeps of them in memory (its clock, member uids and prepared
// statements): opening it again reads the clock as stored and frees the rest within the input that made it.
// Freed only at the next input's start, they made about half of the inputs end with more allocations than frees,
// and libFuzzer runs each such input a second time to look for a leak.
void rollBack(QSqlDatabase &connection, SyncStore &store)
{
    connection.rollback();
    // One transaction for its reads, not one for each.
    connection.transaction();
    store.open();
    connection.commit();
}

QList<Step> stepsOf(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    QJsonArray items = document.isArray() ? document.array() : QJsonArray{document.object()};
    QList<Step> steps;
    for (const QJsonValue &item : items) {
        if (steps.size() == MaxSteps)
            break;
        const QJsonObject object = item.toObject();
        steps.append(Step{object.value(QLatin1String("g")).toString(Personal), object.value(QLatin1String("u")).toString(),
                          object.value(QLatin1String("d")).toString(), object.value(QLatin1String("c")).toObject()});
    }
    return steps;
}

// Applies the steps as a pull does: one after another, then the links that could not be resolved yet.
QStringList apply(SyncStore &store, const QList<Step> &steps)
{
    QStringList written;
    for (const Step &step : steps) {
        const QString table = store.applyRemote(step.group, step.uid, step.change, step.device);
        const QString named = step.change.value(QLatin1String("t")).toString();
        FUZZ_CHECK(Name, table.isEmpty() || (table == named && SyncStore::syncedTables().contains(table)),
                   QStringLiteral("a change for table %1 wrote %2").arg(named, table));
        written.append(table);
    }
    (void)store.resolveLinks();
    return written;
}

void checkIds(const Rows &rows)
{
    for (auto table = rows.cbegin(); table != rows.cend(); ++table) {
        const qint64 lowest = table.key() == QLatin1String("members") ? 0 : 1;
        for (auto row = table->cbegin(); row != table->cend(); ++row)
            FUZZ_CHECK(Name, row.key() >= lowest && row.key() <= LargestRowId,
                       QStringLiteral("%1 holds a row with id %2").arg(table.key()).arg(row.key()));
    }
}

// A row of the fixture changes only through a change that names it and may touch it: one from its own group,
// or one from a device of the account. The item edited here never changes.
void checkFixtureRows(const Rows &before, const Rows &after, const QList<Step> &steps)
{
    // People are only ever added.
    for (auto row = before.value(QStringLiteral("members")).cbegin(); row != before.value(QStringLiteral("members")).cend(); ++row)
        FUZZ_CHECK(Name, after.value(QStringLiteral("members")).value(row.key()) == row.value(),
                   QStringLiteral("member %1 changed").arg(row.key()));
    for (const QString &table : SyncStore::syncedTables()) {
        for (auto row = before.value(table).cbegin(); row != before.value(table).cend(); ++row) {
            if (after.value(table).value(row.key()) == row.value())
                continue;
            FUZZ_CHECK(Name, std::make_pair(table, int(row.key())) != EditedHere,
                       QStringLiteral("the edit made here on %1 %2 was overwritten").arg(table).arg(row.key()));
            const QString uid = QStringLiteral("%1-%2").arg(table).arg(row.key());
            // The space and the item of each table it links (id 1) are shared; the other notes are not.
            const QString group = row.key() == 1 ? Shared : Personal;
            const bool allowed = std::any_of(steps.cbegin(), steps.cend(), [&](const Step &step) {
                return step.uid == uid && (step.device == OwnDevice || step.group == group);
            });
            FUZZ_CHECK(Name, allowed,
                       QStringLiteral("%1 %2 (%3) changed without a change of its group").arg(table).arg(row.key()).arg(uid));
        }
    }
}

} // namespace

QUILLHAVEN_FUZZ_JSON_INPUT()

QUILLHAVEN_FUZZ_TARGET(sync_apply)
{
    Fuzz::start();
    SyncStore *storePointer = nullptr;
    DatabaseManager &db = fixture(storePointer);
    SyncStore &store = *storePointer;
    const QList<Step> steps = stepsOf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (steps.isEmpty())
        return 0;

    QSqlDatabase connection = db.database();
    connection.transaction();
    const Rows before = snapshot(db);
    const QStringList written = apply(store, steps);
    const Rows after = snapshot(db);
    checkIds(after);
    checkFixtureRows(before, after, steps);

    // The same changes again change nothing.
    const QStringList again = apply(store, steps);
    FUZZ_CHECK(Name, std::all_of(again.cbegin(), again.cend(), [](const QString &table) { return table.isEmpty(); }),
               QStringLiteral("applying the same changes again wrote %1").arg(again.join(QLatin1Char(' '))));
    FUZZ_CHECK(Name, snapshot(db) == after, QStringLiteral("applying the same changes again changed the data"));

    // The last row written, serialised as it would be pushed, is a value that reads back as itself on a device
    // that has never seen it: once written there, it is not pending.
    QJsonObject value;
    QJsonObject profiles;
    QString table;
    // What a push would send: the same for every step, so read once (each reading serialises every row).
    std::optional<QList<SyncChange>> outgoing;
    for (qsizetype i = steps.size() - 1; i >= 0 && table.isEmpty(); --i) {
        if (written.at(i).isEmpty() || steps.at(i).change.value(QLatin1String("del")).toBool())
            continue;
        const int localId = store.localIdOf(written.at(i), steps.at(i).uid);
        if (!outgoing)
            outgoing = store.collectForPush(Personal);
        for (const SyncChange &change : std::as_const(*outgoing)) {
            if (change.table == written.at(i) && change.localId == localId && !change.deleted) {
                table = change.table;
                value = change.record.value(QLatin1String("v")).toObject();
                profiles = change.record.value(QLatin1String("m")).toObject();
            }
        }
    }
    rollBack(connection, store);
    if (table.isEmpty())
        return 0;

    connection.transaction();
    const QString uid = QStringLiteral("round-trip");
    const QJsonObject record{{QStringLiteral("t"), table}, {QStringLiteral("v"), value},
                             {QStringLiteral("ts"), 1.8e12}, {QStringLiteral("m"), profiles}};
    const QString rewritten = store.applyRemote(Personal, uid, QJsonDocument::fromJson(QJsonDocument(record).toJson()).object());
    (void)store.resolveLinks();
    FUZZ_CHECK(Name, rewritten == table, QStringLiteral("%1 written as %2 cannot be applied on another device").arg(table, Fuzz::jsonText(value)));
    {
        const QString hash = store.currentHash(table, store.localIdOf(table, uid));
        FUZZ_CHECK(Name, hash == SyncStore::hashJson(SyncStore::withoutEmptyArchivedAt(table, value)),
                   QStringLiteral("%1 written as %2 is pending after its own value was applied").arg(table, Fuzz::jsonText(value)));
    }
    rollBack(connection, store);
    return 0;
}
