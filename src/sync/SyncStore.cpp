// The sync tables, identities, groups, cursors, metadata, the hybrid clock, batches and the resets.

#include "sync/SyncStore.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"

namespace {

// Keeps the bookkeeping of sync in tables beside the items: the uid, group, hash and stamp of each
// synced row, member uids, cursors, conflicts and a few single values. open must succeed first; it
// upgrades old tables, creates missing ones and recovers the clock. setAccount then decides whose
// rows are visible to cursors and group queries, and it hands rows without an owner to an account.
// Most methods run through cached statements, while beginBatch and endBatch bundle their writes
// into one transaction that also carries the clock.
const char *const CursorsTable =
    "CREATE TABLE IF NOT EXISTS sync_cursors (acct TEXT NOT NULL DEFAULT '', grp TEXT NOT NULL, "
    "seq INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (acct, grp))";

// Each statement has IF NOT EXISTS, since open runs the whole list every time. A deleted item
// keeps its row with deleted = 1, and the unique index on uid allows an identity only once across
// the tables.
const char *const SchemaStatements[] = {
    "CREATE TABLE IF NOT EXISTS sync_records ("
    "tbl TEXT NOT NULL, "
    "local_id INTEGER NOT NULL, "
    "uid TEXT NOT NULL, "
    "grp TEXT NOT NULL DEFAULT '', "
    "hash TEXT NOT NULL DEFAULT '', "
    "ts INTEGER NOT NULL DEFAULT 0, "
    "deleted INTEGER NOT NULL DEFAULT 0, "
    "acct TEXT NOT NULL DEFAULT '', "
    "PRIMARY KEY (tbl, local_id))",
    "CREATE UNIQUE INDEX IF NOT EXISTS sync_records_uid ON sync_records (uid)",
    "CREATE INDEX IF NOT EXISTS sync_records_grp ON sync_records (grp, tbl, deleted)",
    "CREATE TABLE IF NOT EXISTS sync_members (local_id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE)",
    CursorsTable,
    "CREATE TABLE IF NOT EXISTS sync_meta (k TEXT PRIMARY KEY, v TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS sync_conflicts ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "at INTEGER NOT NULL, "
    "tbl TEXT NOT NULL DEFAULT '', "
    "local_id INTEGER NOT NULL DEFAULT -1, "
    "title TEXT NOT NULL DEFAULT '', "
    "winner TEXT NOT NULL DEFAULT '', "
    "reason TEXT NOT NULL DEFAULT '')",
};

const QString ClockKey = QStringLiteral("hlc");
// The account that last signed in here: rows never synced since then are its.
const QString AccountKey = QStringLiteral("account");

// Stamps travel as JSON doubles; a peer refuses anything beyond 2^53, so the clock never hands out more.
constexpr qint64 LargestStamp = qint64(1) << 53;

// Placeholder ids of deleted items that never existed here lie in [-PlaceholderRange, -1].
constexpr int PlaceholderRange = 1000000000;
// Bounds the search in placeholderFor, so that it ends even if ids keep turning out to be taken.
constexpr int PlaceholderProbes = 100000;

} // namespace

SyncStore::SyncStore(DatabaseManager *db)
    : m_db(db)
{
}

SyncStore::~SyncStore() = default;

bool SyncStore::ready() const
{
    return m_db && m_db->ready();
}

QSqlQuery SyncStore::freshQuery() const
{
    return m_db ? QSqlQuery(m_db->database()) : QSqlQuery();
}

bool SyncStore::open()
{
    // Cached statements, columns and uids belong to the database that was open before.
    m_statements.clear();
    m_columns.clear();
    m_memberUids.clear();
    if (!ready())
        return false;

    // Must come before the CREATE statements: IF NOT EXISTS would leave an old table as it is,
    // without its acct column.
    if (!migrate())
        return false;
    for (const char *sql : SchemaStatements) {
        QSqlQuery query = freshQuery();
        if (!query.exec(QString::fromLatin1(sql))) {
            qWarning().noquote() << "SyncStore: schema error:" << query.lastError().text();
            return false;
        }
    }
    for (const QString &table : syncedTables()) {
        // Only tables that have a position column get this index.
        if (columnsOf(table).contains(QStringLiteral("position")))
            freshQuery().exec(QStringLiteral("CREATE INDEX IF NOT EXISTS sync_pos_%1 ON %2 (position)")
                                  .arg(table, quoted(table)));
    }

    bool ok = false;
    // An empty or unreadable value leaves ok false, and the clock starts from 0.
    m_clock = meta(ClockKey).toLongLong(&ok);
    if (!ok)
        m_clock = 0;
    QSqlQuery query = freshQuery();
    // The larger value wins: with 500 saved and 620 as the largest stamp in the records, the clock
    // goes on from 620. A stamp given out later is then above those already stored.
    if (query.exec(QStringLiteral("SELECT COALESCE(MAX(ts), 0) FROM sync_records")) && query.next())
        m_clock = std::max(m_clock, query.value(0).toLongLong());
    m_clockChanged = false;
    return true;
}

// Recognises old tables by the missing acct column. A new database has neither table and returns
// at once.
bool SyncStore::migrate()
{
    QSqlDatabase database = m_db->database();
    const bool oldRecords = database.tables().contains(QStringLiteral("sync_records"))
                            && !database.record(QStringLiteral("sync_records")).contains(QStringLiteral("acct"));
    const bool oldCursors = database.tables().contains(QStringLiteral("sync_cursors"))
                            && !database.record(QStringLiteral("sync_cursors")).contains(QStringLiteral("acct"));
    if (!oldRecords && !oldCursors)
        return true;
    // What was kept before belongs to no account yet: the next account to sign in here takes it.
    QStringList steps;
    // The primary key of the records doesn't include acct, so adding the column is enough.
    if (oldRecords)
        steps << QStringLiteral("ALTER TABLE sync_records ADD COLUMN acct TEXT NOT NULL DEFAULT ''");
    if (oldCursors) {
        // Here acct is part of the primary key, which SQLite can't change in place. The table is
        // therefore renamed, created anew, copied and dropped, in that order.
        steps << QStringLiteral("ALTER TABLE sync_cursors RENAME TO sync_cursors_old")
              << QString::fromLatin1(CursorsTable)
              << QStringLiteral("INSERT INTO sync_cursors (acct, grp, seq) SELECT '', grp, seq FROM sync_cursors_old")
              << QStringLiteral("DROP TABLE sync_cursors_old");
    }
    database.transaction();
    for (const QString &sql : std::as_const(steps)) {
        QSqlQuery query = freshQuery();
        if (!query.exec(sql)) {
            qWarning().noquote() << "SyncStore: migration error:" << query.lastError().text();
            // Undoes the earlier steps too, so the next open finds the old tables and tries again.
            database.rollback();
            return false;
        }
    }
    return database.commit();
}

// Signing out passes an empty id: the account changes, but the stored one is kept, so that the
// next sign-in knows who was here last.
void SyncStore::setAccount(const QString &accountId)
{
    if (accountId == m_account)
        return;
    m_account = accountId;
    m_memberUids.clear();
    if (accountId.isEmpty() || !ready())
        return;
    const QString previous = meta(AccountKey);
    // If A signed out and B signs in now, previous is A and the rows without an owner go to A.
    // With no previous account they go to the one signing in.
    assignUnowned(previous.isEmpty() ? accountId : previous);
    // Written after the assignment, which still needs the earlier owner.
    if (previous != accountId)
        setMeta(AccountKey, accountId);
}

void SyncStore::assignUnowned(const QString &owner)
{
    beginBatch();
    QSqlQuery &records = statement(QStringLiteral("UPDATE sync_records SET acct = ? WHERE acct = ''"));
    records.addBindValue(owner);
    exec(records, "own records");
    // The owner may already have a cursor for the same group; OR REPLACE lets the unowned one take
    // its place instead of failing on the primary key.
    QSqlQuery &cursors = statement(QStringLiteral("UPDATE OR REPLACE sync_cursors SET acct = ? WHERE acct = ''"));
    cursors.addBindValue(owner);
    exec(cursors, "own cursors");
    // Rows made while nobody was signed in after `owner` signed out stay with `owner`; the account signing in now
    // collects them only when it is `owner` itself.
    if (owner != m_account) {
        for (const QString &table : syncedTables()) {
            const QString sql = QStringLiteral("SELECT id FROM %1 WHERE id NOT IN "
                                               "(SELECT local_id FROM sync_records WHERE tbl = ?)")
                                    .arg(quoted(table));
            const auto rows = readRows(sql, {table}, "unsynced rows");
            if (!rows)
                continue;
            for (const Row &row : *rows) {
                // Starts with a new uid, no group, no hash and stamp 0. The owner is passed along
                // because saveMapping would otherwise enter the current account.
                saveMapping(table, row.value(QStringLiteral("id")).toInt(),
                            SyncMapping{newUid(), QString(), QString(), 0, false, owner});
            }
        }
    }
    endBatch();
}

// An item without a row or without an owner doesn't count as another account's.
bool SyncStore::ofOtherAccount(const QString &table, int localId)
{
    const QString owner = recordText(QStringLiteral("acct"), table, localId);
    return !owner.isEmpty() && owner != m_account;
}

// The column name becomes part of the SQL text and can't be bound, so pass fixed names only. Rows
// of deleted items are read as well.
QString SyncStore::recordText(const QString &column, const QString &table, int localId)
{
    QSqlQuery &query =
        statement(QStringLiteral("SELECT %1 FROM sync_records WHERE tbl = ? AND local_id = ?").arg(column));
    query.addBindValue(table);
    query.addBindValue(localId);
    QString text;
    if (exec(query, "record column") && query.next())
        text = query.value(0).toString();
    // Resets the cached statement, so that it holds no open read on the database until its next
    // use.
    query.finish();
    return text;
}

void SyncStore::setOwnDevices(const QSet<QString> &deviceIds)
{
    m_ownDevices = deviceIds;
    // An empty id names no device and must not match a change that came without one.
    m_ownDevices.remove(QString());
}

const QStringList &SyncStore::syncedTables()
{
    static const QStringList tables{QStringLiteral("trips"), QStringLiteral("todo_lists"),
                                    QStringLiteral("budget_lists"), QStringLiteral("notes"),
                                    QStringLiteral("spaces")};
    return tables;
}

// ---- helpers

QSqlQuery &SyncStore::statement(const QString &sql)
{
    // The same SQL text gives back the same query object. Finish reading one result before asking
    // for that text again, or the second use resets the first.
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        // Held by pointer, so a reference handed out stays valid while the map grows.
        auto made = std::make_unique<Statement>();
        made->query = freshQuery();
        found = m_statements.emplace(sql, std::move(made)).first;
    }
    Statement &entry = *found->second;
    // A statement whose preparation failed (no database yet) is prepared again on its next use.
    if (!entry.prepared)
        entry.prepared = entry.query.prepare(sql);
    return entry.query;
}

bool SyncStore::exec(QSqlQuery &query, const char *tag)
{
    if (query.exec())
        return true;
    qWarning().noquote() << "SyncStore:" << QString::fromLatin1(tag) + QLatin1Char(':') << query.lastError().text();
    return false;
}

// Table names can't be bound as values, so they are quoted here; a quote inside the name is
// doubled.
QString SyncStore::quoted(const QString &identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Takes plain digits only: "12" gives 12, while "-3", "1a" and empty text give no value.
// "2147483648" passes the length test but doesn't fit an int, so the conversion refuses it.
std::optional<int> SyncStore::decimalId(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int id = text.toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

QString SyncStore::newUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// "notes" and 12 give "notes:12". SyncManager::isPending builds the same text on its own, so both
// must change together.
QString SyncStore::pendingKey(const QString &table, int localId)
{
    return table + QLatin1Char(':') + QString::number(localId);
}

std::optional<QList<SyncStore::Row>> SyncStore::readRows(const QString &sql, const QVariantList &bindings,
                                                         const char *tag)
{
    // Uses a query of its own and copies the rows, so callers can run cached statements while they
    // go through the result.
    QSqlQuery query = freshQuery();
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &binding : bindings)
        query.addBindValue(binding);
    // Without a tag a failure isn't logged. No value means that the query failed; an empty list
    // means that nothing matched.
    if (!(tag ? exec(query, tag) : query.exec()))
        return std::nullopt;
    QList<Row> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        Row row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        rows.append(row);
    }
    return rows;
}

const QStringList &SyncStore::columnsOf(const QString &table)
{
    auto found = m_columns.find(table);
    if (found == m_columns.end()) {
        QStringList names;
        // The list is read once per table and kept until open clears it, so a column added in
        // between isn't seen.
        if (ready()) {
            const QSqlRecord record = m_db->database().record(table);
            for (int i = 0; i < record.count(); ++i)
                names.append(record.fieldName(i));
        }
        found = m_columns.insert(table, names);
    }
    return *found;
}

// ---- item mappings

QHash<QString, SyncMapping> SyncStore::loadMappings(const QString &table)
{
    QHash<QString, SyncMapping> mappings;
    QSqlQuery &query = statement(QStringLiteral("SELECT local_id, uid, grp, hash, ts, deleted, acct FROM sync_records "
                                                "WHERE tbl = ?"));
    query.addBindValue(table);
    if (!exec(query, "load mappings"))
        return mappings;
    while (query.next()) {
        // Keyed by the local id as text, so look it up with QString::number. Deleted items are
        // included.
        mappings.insert(query.value(0).toString(),
                        SyncMapping{query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                                    query.value(4).toLongLong(), query.value(5).toInt() != 0,
                                    query.value(6).toString()});
    }
    query.finish();
    return mappings;
}

void SyncStore::saveMapping(const QString &table, int localId, const SyncMapping &mapping)
{
    // Replaces on either key: a row with the same table and id goes, and so does a row elsewhere
    // with the same uid. moveTombstoneAside relies on the second.
    QSqlQuery &query = statement(QStringLiteral("INSERT OR REPLACE INTO sync_records "
                                                "(tbl, local_id, uid, grp, hash, ts, deleted, acct) "
                                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(table);
    query.addBindValue(localId);
    // The text columns are NOT NULL, and a null QString would be bound as NULL.
    query.addBindValue(nonNullText(mapping.uid));
    query.addBindValue(nonNullText(mapping.group));
    query.addBindValue(nonNullText(mapping.hash));
    query.addBindValue(mapping.ts);
    query.addBindValue(mapping.deleted ? 1 : 0);
    // A mapping without an owner falls to the current account, which is empty while nobody is
    // signed in.
    query.addBindValue(nonNullText(mapping.account.isEmpty() ? m_account : mapping.account));
    exec(query, "save mapping");
}

QString SyncStore::uidOf(const QString &table, int localId)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT uid FROM sync_records "
                                                "WHERE tbl = ? AND local_id = ? AND deleted = 0"));
    query.addBindValue(table);
    query.addBindValue(localId);
    QString uid;
    if (exec(query, "uid of") && query.next())
        uid = query.value(0).toString();
    query.finish();
    return uid;
}

// Gives -1 for an unknown uid and for a deleted item, whose row may sit under a placeholder id.
int SyncStore::localIdOf(const QString &table, const QString &uid)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT local_id FROM sync_records "
                                                "WHERE tbl = ? AND uid = ? AND deleted = 0"));
    query.addBindValue(table);
    query.addBindValue(uid);
    int localId = -1;
    if (exec(query, "local id of") && query.next())
        localId = query.value(0).toInt();
    query.finish();
    return localId;
}

// Unlike uidOf, this also answers for a deleted item.
QString SyncStore::groupOf(const QString &table, int localId)
{
    return recordText(QStringLiteral("grp"), table, localId);
}

// The lowest id is taken, so repeated calls agree as long as the rows stay the same.
int SyncStore::firstLocalIdInGroup(const QString &groupId, const QString &table)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT local_id FROM sync_records "
                                                "WHERE grp = ? AND tbl = ? AND deleted = 0 "
                                                "ORDER BY local_id LIMIT 1"));
    query.addBindValue(groupId);
    query.addBindValue(table);
    int localId = -1;
    if (exec(query, "group record") && query.next())
        localId = query.value(0).toInt();
    query.finish();
    return localId;
}

int SyncStore::placeholderFor(const QString &table, const QString &uid)
{
    // The fixed seed keeps the result from varying with the per-process seed of qHash.
    const auto hash = qint32(quint32(qHash(uid, 0)));
    // A hash of 1234567890 leaves 234567890 and gives -234567891; a remainder of 0 gives -1.
    // Taking the remainder first keeps std::abs away from the smallest int, which has no positive
    // counterpart.
    int id = -std::abs(hash % PlaceholderRange) - 1;
    QSqlQuery &query = statement(QStringLiteral("SELECT uid FROM sync_records WHERE tbl = ? AND local_id = ?"));
    // Another tombstone already holding this placeholder keeps it; the next free id below is taken instead.
    for (int probe = 0; probe < PlaceholderProbes; ++probe) {
        query.addBindValue(table);
        query.addBindValue(id);
        // A row with the same uid isn't in the way, so an item gets its earlier placeholder back.
        const bool taken = exec(query, "placeholder") && query.next() && query.value(0).toString() != uid;
        query.finish();
        if (!taken)
            break;
        // Below the end of the range the search wraps round to -1.
        id = id <= -PlaceholderRange ? -1 : id - 1;
    }
    return id;
}

// With save false only the id is worked out and the table stays untouched.
int SyncStore::moveTombstoneAside(const QString &table, const SyncMapping &tombstone, bool save)
{
    const int placeholder = placeholderFor(table, tombstone.uid);
    // The uid is unique, so saving it under the placeholder replaces the row at the reused id.
    if (save)
        saveMapping(table, placeholder, tombstone);
    return placeholder;
}

// ---- member mappings

QString SyncStore::memberUid(int localMemberId)
{
    if (localMemberId < 0)
        return {};
    // Local id 0 is the signed-in user, whose uid comes from the account and is therefore the same
    // on each of their devices. Signed out, 0 gets a stored uid like the others.
    if (localMemberId == 0 && !m_account.isEmpty())
        return QStringLiteral("acct:") + m_account;
    const auto cached = m_memberUids.constFind(localMemberId);
    if (cached != m_memberUids.cend())
        return *cached;

    QSqlQuery &query = statement(QStringLiteral("SELECT uid FROM sync_members WHERE local_id = ?"));
    query.addBindValue(localMemberId);
    QString uid;
    if (exec(query, "member uid") && query.next())
        uid = query.value(0).toString();
    query.finish();
    if (uid.isEmpty()) {
        // Made on first use and saved, so the member keeps it after a restart. The "m:" prefix
        // keeps it apart from account uids.
        uid = QStringLiteral("m:") + newUid();
        QSqlQuery &save = statement(QStringLiteral("INSERT OR REPLACE INTO sync_members (local_id, uid) VALUES (?, ?)"));
        save.addBindValue(localMemberId);
        save.addBindValue(uid);
        exec(save, "save member uid");
    }
    m_memberUids.insert(localMemberId, uid);
    return uid;
}

// The way back from memberUid; -1 means that the uid isn't known here.
int SyncStore::memberLocalId(const QString &memberUid)
{
    if (memberUid.isEmpty())
        return -1;
    if (!m_account.isEmpty() && memberUid == QStringLiteral("acct:") + m_account)
        return 0;
    QSqlQuery &query = statement(QStringLiteral("SELECT local_id FROM sync_members WHERE uid = ?"));
    query.addBindValue(memberUid);
    int localId = -1;
    if (exec(query, "member local id") && query.next())
        localId = query.value(0).toInt();
    query.finish();
    return localId;
}

// ---- groups

QSet<QString> SyncStore::moveToGroup(const QString &table, int localId, const QString &groupId)
{
    // Collects the pending keys of the items that were really assigned, so an item passed over
    // below is missing from it.
    QSet<QString> touched;
    const auto assign = [&](const QString &itemTable, int itemId) {
        SyncMapping mapping = loadMappings(itemTable).value(QString::number(itemId));
        // A linked item of another account stays where that account put it.
        if (!mapping.deleted && !mapping.account.isEmpty() && mapping.account != m_account)
            return;
        if (mapping.deleted && !mapping.uid.isEmpty()) {
            // The id was used again by a new item. The deleted one keeps its uid under a
            // placeholder, and the new item gets an identity of its own instead of taking that
            // over.
            moveTombstoneAside(itemTable, mapping, true);
            mapping = SyncMapping();
        }
        if (mapping.uid.isEmpty())
            mapping.uid = newUid();
        mapping.group = groupId;
        // Back to the value a fresh mapping starts with; uid and stamp stay.
        mapping.hash.clear();
        mapping.deleted = false;
        saveMapping(itemTable, itemId, mapping);
        touched.insert(pendingKey(itemTable, itemId));
    };
    assign(table, localId);

    // Only a space links to other items, and those move along with it.
    if (table != QLatin1String("spaces"))
        return touched;
    QSqlQuery &query = statement(QStringLiteral("SELECT blocks FROM spaces WHERE id = ?"));
    query.addBindValue(localId);
    QString blocksText;
    if (exec(query, "space blocks") && query.next())
        blocksText = query.value(0).toString();
    query.finish();
    for (const QJsonValue &item : DatabaseManager::parseJsonArray(blocksText)) {
        const QJsonObject block = item.toObject();
        const QString type = block.value(QLatin1String("type")).toString();
        const QString content = block.value(QLatin1String("content")).toString();
        if (type == QLatin1String("trip")) {
            // A trip block holds the bare id, while the other links hold a prefix followed by the
            // id. Content that is no plain number is passed over.
            if (const auto id = decimalId(content))
                assign(QStringLiteral("trips"), *id);
            continue;
        }
        for (const auto &[prefix, linkTable] : linkPrefixes()) {
            if (!content.startsWith(prefix))
                continue;
            if (const auto id = decimalId(content.mid(prefix.size())))
                assign(linkTable, *id);
            // The first prefix that fits decides, even if no valid id follows it.
            break;
        }
    }
    return touched;
}

void SyncStore::releaseGroup(const QString &groupId, const QString &intoGroupId)
{
    // Another account's items in the same group are that account's to release.
    QSqlQuery &release =
        statement(QStringLiteral("UPDATE sync_records SET grp = ?, hash = '' WHERE grp = ? AND acct = ?"));
    // The rows stay and only change their group; an empty target leaves the items without one.
    release.addBindValue(nonNullText(intoGroupId));
    release.addBindValue(groupId);
    release.addBindValue(nonNullText(m_account));
    exec(release, "release group");
    // Without its cursor, a group that is joined again is pulled from the start.
    QSqlQuery &drop = statement(QStringLiteral("DELETE FROM sync_cursors WHERE grp = ? AND acct = ?"));
    drop.addBindValue(groupId);
    drop.addBindValue(nonNullText(m_account));
    exec(drop, "drop cursor");
}

QSet<QString> SyncStore::heldGroups()
{
    QSet<QString> groups;
    // UNION drops duplicates. Cursors are included so that a group without items, but pulled
    // before, is still reported.
    QSqlQuery &query = statement(QStringLiteral("SELECT grp FROM sync_records WHERE acct = ? AND grp <> '' "
                                                "UNION SELECT grp FROM sync_cursors WHERE acct = ?"));
    query.addBindValue(nonNullText(m_account));
    query.addBindValue(nonNullText(m_account));
    if (exec(query, "held groups")) {
        while (query.next())
            groups.insert(query.value(0).toString());
    }
    query.finish();
    return groups;
}

// ---- cursors and metadata

qint64 SyncStore::cursor(const QString &groupId)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT seq FROM sync_cursors WHERE grp = ? AND acct = ?"));
    query.addBindValue(groupId);
    query.addBindValue(nonNullText(m_account));
    // Stays 0 for a group never pulled, which makes pullPage ask from the beginning.
    qint64 seq = 0;
    if (exec(query, "cursor") && query.next())
        seq = query.value(0).toLongLong();
    query.finish();
    return seq;
}

// Overwrites without comparing; pullPage keeps the value from going backwards.
void SyncStore::setCursor(const QString &groupId, qint64 seq)
{
    QSqlQuery &query =
        statement(QStringLiteral("INSERT OR REPLACE INTO sync_cursors (acct, grp, seq) VALUES (?, ?, ?)"));
    query.addBindValue(nonNullText(m_account));
    query.addBindValue(groupId);
    query.addBindValue(seq);
    exec(query, "set cursor");
}

QString SyncStore::meta(const QString &key)
{
    if (!ready())
        return {};
    QSqlQuery &query = statement(QStringLiteral("SELECT v FROM sync_meta WHERE k = ?"));
    query.addBindValue(key);
    QString value;
    if (exec(query, "meta") && query.next())
        value = query.value(0).toString();
    query.finish();
    return value;
}

void SyncStore::setMeta(const QString &key, const QString &value)
{
    if (!ready())
        return;
    QSqlQuery &query = statement(QStringLiteral("INSERT OR REPLACE INTO sync_meta (k, v) VALUES (?, ?)"));
    query.addBindValue(key);
    query.addBindValue(nonNullText(value));
    exec(query, "set meta");
}

// ---- the clock

qint64 SyncStore::tick(qint64 base)
{
    const qint64 floor = std::max(m_clock, base);
    // Stamps rise by at least one until they reach the ceiling, where they stay.
    const qint64 next = floor >= LargestStamp ? LargestStamp : floor + 1;
    // With the clock at 1000, base 1005 and a wall time of 900 the result is 1006; a wall time of
    // 2000 gives 2000. A wall clock set back thus can't produce an older stamp.
    m_clock = std::max(std::min(Clock::currentMSecsSinceEpoch(), LargestStamp), next);
    m_clockChanged = true;
    return m_clock;
}

// Takes over a larger stamp without adding one; the next tick then goes above it.
void SyncStore::observe(qint64 stamp)
{
    if (stamp > m_clock) {
        m_clock = stamp;
        m_clockChanged = true;
    }
}

// Call it only after a row with storedStamp is written, as the pending save of the clock is
// dropped here.
void SyncStore::settleClock(qint64 storedStamp)
{
    // Opening recovers the clock from the largest stored stamp, so that value needs no separate write.
    if (m_clock == storedStamp)
        m_clockChanged = false;
}

void SyncStore::saveClock()
{
    if (!m_clockChanged)
        return;
    setMeta(ClockKey, QString::number(m_clock));
    m_clockChanged = false;
}

// Batches nest: just the outermost call opens a transaction, and inner pairs only change the
// depth.
void SyncStore::beginBatch()
{
    if (m_batchDepth++ == 0 && ready())
        m_batchTransaction = m_db->database().transaction();
}

void SyncStore::endBatch()
{
    // An end without a beginning is ignored, so the depth can't fall below 0.
    if (m_batchDepth < 1)
        return;
    if (--m_batchDepth > 0)
        return;
    // Saved before the commit, so the clock and the rows stamped with it reach the disk together.
    saveClock();
    // Commits only if the transaction really began; otherwise each statement has already been
    // written by itself.
    if (m_batchTransaction && ready())
        m_db->database().commit();
    m_batchTransaction = false;
}

// ---- resets

void SyncStore::forgetTables(const QSet<QString> &tables)
{
    if (!ready())
        return;
    beginBatch();
    for (const QString &table : syncedTables()) {
        // Names that aren't synced tables have no records to drop here.
        if (!tables.contains(table))
            continue;
        QSqlQuery &forget = statement(QStringLiteral("DELETE FROM sync_records WHERE tbl = ?"));
        forget.addBindValue(table);
        exec(forget, "forget records");
    }
    // Restored member ids may name other people than before, so their uids are made afresh.
    if (tables.contains(QStringLiteral("members"))) {
        QSqlQuery &forget = statement(QStringLiteral("DELETE FROM sync_members"));
        exec(forget, "forget members");
        m_memberUids.clear();
    }
    // A cursor counts the changes of a group across its tables, so even one forgotten table needs
    // each group pulled from the start, for every account.
    QSqlQuery &cursors = statement(QStringLiteral("DELETE FROM sync_cursors"));
    exec(cursors, "reset cursors");
    endBatch();
}
