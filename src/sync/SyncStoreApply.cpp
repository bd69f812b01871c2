// Applying remote changes under the conflict rule, people first seen in a remote change, and the conflict log.

#include "sync/SyncStore.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QSqlDatabase>

#include <cmath>

#include "account/MemberModel.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/ItemIds.h"

namespace {

// Values of the `winner` column in `sync_conflicts`: they name the side whose version stays in
// place on this device.
const QString Local = QStringLiteral("local");
const QString Remote = QStringLiteral("remote");
const QString LocalEditKept = QStringLiteral("Edited here while a change came in; the local edit was kept.");
const QString RemoteWonTie = QStringLiteral("Same timestamp on two devices; this version lost on a tie-break.");
const QString LocalWonTie = QStringLiteral("Same timestamp on two devices; the other version lost on a tie-break.");
const QString OlderIgnored = QStringLiteral("An older change from another device was ignored.");
const QString UnusableStamp =
    QStringLiteral("A change from another device carried an unusable time stamp and was ignored.");
const QString OutsideGroup =
    QStringLiteral("A change from another account named an item outside its group and was ignored.");
const QString OtherKind = QStringLiteral("A change named an item of another kind and was ignored.");

// The comparison hash of a deletion: above every hexadecimal hash.
const QString DeletionHash = QStringLiteral("~");

// Beyond this size a double no longer holds every whole number, so a stamp read from JSON could
// differ from the one that was sent.
constexpr double LargestWireInteger = 9007199254740992.0; // 2^53
// In milliseconds, the unit of the clock stamps: 86,400,000.
constexpr qint64 OneDay = 24 * 60 * 60 * 1000;
// Limits both the rows logConflict leaves in the table and the rows conflictLog returns.
constexpr int ConflictLogSize = 100;

// Keys of a budget entry that withLocalRepeatKeys carries over from the local row when an incoming
// entry has no "repeat".
const QStringList &repeatKeys()
{
    static const QStringList keys{QStringLiteral("repeat"), QStringLiteral("repeatEvery"),
                                  QStringLiteral("repeatUntil"), QStringLiteral("nextIso"),
                                  QStringLiteral("recurringFrom")};
    return keys;
}

// Numbers are compared by value, so an id held as 5 equals one held as 5.0. Other ids must agree
// in type as well, so the string "5" does not match the number 5.
bool sameEntryId(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble();
    return a == b;
}

// Only a value that is not a string takes the fallback; an empty string is kept as it is.
QString textOr(const QJsonValue &value, const QString &fallback)
{
    return value.isString() ? value.toString() : fallback;
}

} // namespace

// A missing value, null or numeric text such as "12" gives nothing. The range is tested before the
// cast because converting an infinite or oversized double to an integer is undefined. Truncation
// goes towards zero: 12.9 gives 12 and -12.9 gives -12.
std::optional<qint64> SyncStore::wireInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::abs(number) > LargestWireInteger)
        return std::nullopt;
    return qint64(std::trunc(number));
}

// An empty result means that no change was written for the item: it was rejected, lost the
// conflict, was already held, or its row could not be written.
QString SyncStore::applyRemote(const QString &groupId, const QString &uid, const QJsonObject &change,
                               const QString &deviceId, const QDateTime &recordedAt)
{
    const QString written = applyOne(groupId, uid, change, deviceId, recordedAt);
    // Inside a batch the outermost endBatch saves the clock once for all its changes; a change
    // applied on its own has to save it here.
    if (m_batchDepth == 0)
        saveClock();
    return written;
}

// Tombstones are returned as well as live items, so callers must look at `mapping.deleted` before
// they treat the local id as this item's row.
std::optional<SyncStore::Found> SyncStore::findRecord(const QString &table, const QString &uid)
{
    QSqlQuery &query =
        statement(QStringLiteral("SELECT local_id, grp, hash, ts, deleted, acct FROM sync_records "
                                 "WHERE uid = ? AND tbl = ?"));
    query.addBindValue(uid);
    query.addBindValue(table);
    std::optional<Found> found;
    if (exec(query, "find record") && query.next()) {
        found = Found{query.value(0).toInt(),
                      SyncMapping{uid, query.value(1).toString(), query.value(2).toString(),
                                  query.value(3).toLongLong(), query.value(4).toInt() != 0,
                                  query.value(5).toString()}};
    }
    // The statement is cached and shared by every caller with the same SQL text, so its result is
    // closed before the next use. The values are copied into `found` first.
    query.finish();
    return found;
}

bool SyncStore::mappedInOtherTable(const QString &table, const QString &uid)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT 1 FROM sync_records WHERE uid = ? AND tbl <> ?"));
    query.addBindValue(uid);
    query.addBindValue(table);
    const bool mapped = exec(query, "find record") && query.next();
    query.finish();
    return mapped;
}

// With a record time of 1,000,000,000 the limit is 1,086,400,000: a stamp of 1,100,000,000 is
// lowered to that limit, while 999,000,000 passes unchanged. There is no lower limit.
qint64 SyncStore::boundedStamp(qint64 stamp, const QDateTime &recordedAt)
{
    const qint64 base = recordedAt.isValid() ? recordedAt.toMSecsSinceEpoch() : Clock::currentMSecsSinceEpoch();
    return std::min(stamp, base + OneDay);
}

// Decides about one change in a fixed order: reject what cannot be applied, let the clock observe
// the stamp, settle a conflict with the known mapping, then hand over to deleteRemote or
// writeRemote. Both of those rely on the conflict already being decided and overwrite without
// asking again.
QString SyncStore::applyOne(const QString &groupId, const QString &uid, const QJsonObject &change,
                            const QString &deviceId, const QDateTime &recordedAt)
{
    if (!ready() || !m_db->database().isOpen()) {
        qWarning() << "SyncStore: applyRemote on a closed database";
        return {};
    }
    const QString table = change.value(QLatin1String("t")).toString();
    if (!syncedTables().contains(table) || uid.isEmpty())
        return {};
    const bool deleting = change.value(QLatin1String("del")).toBool();
    const std::optional<Found> found = findRecord(table, uid);
    // The conflict log takes -1 for an item this device has no mapping for.
    const int loggedId = found ? found->localId : -1;

    // A uid is unique across the tables; taking it into another table would tear the item's mapping away.
    if (!found && mappedInOtherTable(table, uid)) {
        logConflict(table, loggedId, Local, OtherKind);
        return {};
    }
    const QJsonValue stampValue = change.value(QLatin1String("ts"));
    // A change without "ts" counts as stamp 0, so it loses to any mapping with a positive stamp. A
    // "ts" that is present but unusable, such as null or text, is rejected instead of being read
    // as 0.
    const std::optional<qint64> wireStamp = stampValue.isUndefined() ? 0 : wireInteger(stampValue);
    if (!wireStamp) {
        logConflict(table, loggedId, Local, UnusableStamp);
        return {};
    }
    // Only the account's own devices move items between groups; anyone else could pull a private item into a
    // group they share, or overwrite it from there.
    if (found && found->mapping.group != groupId && !m_ownDevices.contains(deviceId)) {
        logConflict(table, loggedId, Local, OutsideGroup);
        return {};
    }
    // A peer's clock far ahead would drag every later stamp along with it.
    const qint64 stamp = boundedStamp(*wireStamp, recordedAt);
    // Comes after all the rejections, so a refused change never moves the clock. A change that
    // goes on to lose the conflict below has still been observed.
    observe(stamp);

    if (found) {
        SyncMapping mapping = found->mapping;
        if (!mapping.deleted) {
            // An unpushed local edit, or a local deletion (no row), always wins.
            const QString current = currentHash(table, found->localId);
            // The mapping holds the hash last agreed with the server, so a different hash means
            // the row was edited here since. This is tested before the stamps, so even a much
            // newer remote change does not overwrite the edit. The mapping stays as it was, which
            // keeps the difference visible. A mapping whose hash was emptied below also ends here
            // until a new hash is saved.
            if (current.isEmpty() || current != mapping.hash) {
                logConflict(table, found->localId, Local, LocalEditKept);
                return {};
            }
        }
        const QString localHash = mapping.deleted ? DeletionHash : mapping.hash;
        // The remote value is hashed in the same form that writeRemote saves in the mapping,
        // without an empty `archived_at`; otherwise equal values could look different.
        const QString remoteHash = deleting
            ? DeletionHash
            : hashJson(withoutEmptyArchivedAt(table, change.value(QLatin1String("v")).toObject()));
        // On equal stamps the greater hash wins, so two devices reach the same result without
        // talking to each other. With both at stamp 500, the device holding "a1" accepts an
        // incoming "b3", and the device holding "b3" refuses "a1". A deletion compares as "~" and
        // so beats a live value with the same stamp.
        const bool remoteWins = stamp > mapping.ts || (stamp == mapping.ts && remoteHash > localHash);
        if (remoteWins) {
            if (stamp == mapping.ts)
                logConflict(table, found->localId, Remote, RemoteWonTie);
        } else {
            // The same version arrived again, for example a repeated delivery. There is nothing to
            // write and no conflict to log.
            if (stamp == mapping.ts && remoteHash == localHash)
                return {};
            logConflict(table, found->localId, Local, stamp == mapping.ts ? LocalWonTie : OlderIgnored);
            // The local version goes out again with a newer stamp, so the other devices converge on it.
            mapping.hash = mapping.deleted ? QStringLiteral("!") : QString();
            saveMapping(table, found->localId, mapping);
            return {};
        }
    }
    return deleting ? deleteRemote(table, uid, groupId, stamp, found)
                    : writeRemote(table, uid, groupId, stamp, change, found);
}

// Keeps a tombstone even for an item never seen here. If the deletion has stamp 500 and an edit
// with stamp 400 arrives later, the edit finds the tombstone and loses instead of bringing the
// item back. The saved hash is empty, not "!", because the server already has this deletion.
QString SyncStore::deleteRemote(const QString &table, const QString &uid, const QString &groupId, qint64 stamp,
                                const std::optional<Found> &found)
{
    int localId = 0;
    if (found) {
        localId = found->localId;
        // A settled deletion's id may since name a new local item; only a live mapping names this item's row.
        if (!found->mapping.deleted && localId >= 0) {
            QSqlQuery &remove = statement(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(quoted(table)));
            remove.addBindValue(localId);
            exec(remove, "delete row");
        }
    } else {
        // The mapping needs a local id although no row here belongs to this item, so a placeholder
        // stands in.
        localId = placeholderFor(table, uid);
    }
    // An existing mapping keeps its account; a new one is passed on without an account.
    const QString owner = found ? found->mapping.account : QString();
    saveMapping(table, localId, SyncMapping{uid, groupId, QString(), stamp, true, owner});
    settleClock(stamp);
    return table;
}

// Converts the wire value into a local row, inserts or updates it, and saves the mapping last. If
// the row cannot be written the old mapping remains, so the change is not recorded as applied.
QString SyncStore::writeRemote(const QString &table, const QString &uid, const QString &groupId, qint64 stamp,
                               const QJsonObject &change, const std::optional<Found> &found)
{
    const QStringList &columns = columnsOf(table);
    const QJsonObject value = withoutEmptyArchivedAt(table, change.value(QLatin1String("v")).toObject());
    const QJsonObject profiles = change.value(QLatin1String("m")).toObject();
    // `value` stays in wire form for the hash at the end, while `row` gets local ids. The
    // conversion can add people to `members`, even if writing the row fails later.
    QJsonObject row = mapMemberIdsToLocal(value, profiles).toObject();
    // The update below only sets columns named in `row`. Without this entry, an item restored from
    // the archive elsewhere would keep its old `archived_at` here.
    if (hasArchivedAt(table) && !row.contains(QLatin1String("archived_at")))
        row.insert(QStringLiteral("archived_at"), QString(QLatin1String("")));
    if (table == QLatin1String("spaces")) {
        bool changed = false;
        bool unresolved = false;
        row.insert(QStringLiteral("blocks"),
                   rewriteLinks(row.value(QLatin1String("blocks")).toArray(), true, &changed, &unresolved));
        if (unresolved)
            m_extraChangedTables.insert(table);
        // A value without an expenses array is left alone, so an update does not touch the stored
        // expenses.
        if (row.value(QLatin1String("expenses")).isArray())
            row.insert(QStringLiteral("expenses"),
                       sharesFromWire(row.value(QLatin1String("expenses")).toArray(), profiles));
    }

    // A tombstone or a negative placeholder id names no row of this item, so a returning item is
    // inserted under a new id. Reusing the tombstone's id could overwrite a local item that has
    // since taken it.
    const bool insert = !found || found->localId < 0 || found->mapping.deleted;
    const int localId = insert ? newRemoteId(table) : found->localId;
    // No free id is left; the change is dropped before anything is written to the item's table or
    // its mapping.
    if (localId < 0)
        return {};
    if (!insert && table == QLatin1String("budget_lists") && row.value(QLatin1String("entries")).isArray())
        row.insert(QStringLiteral("entries"), withLocalRepeatKeys(localId, row.value(QLatin1String("entries")).toArray()));

    // Keys are matched to the table's own columns exactly; anything else is dropped.
    QStringList names;
    QVariantList values;
    // `names` and `values` grow together, since values are bound by position. QJsonObject iterates
    // in key order, so changes with the same keys give the same SQL text and reuse one prepared
    // statement.
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        // A wire key becomes part of the SQL text only if it equals an existing column name.
        // Local-only columns are skipped, so a remote change cannot set them.
        if (localOnlyColumn(it.key()) || !columns.contains(it.key()))
            continue;
        names.append(quoted(it.key()));
        values.append(columnValue(it.key(), it.value()));
    }

    bool ok = true;
    if (insert) {
        int position = 0;
        // A new item goes to the end of the list: position 0 in an empty table, 5 when the highest
        // position is 4.
        QSqlQuery &next =
            statement(QStringLiteral("SELECT COALESCE(MAX(position), -1) + 1 FROM %1").arg(quoted(table)));
        if (next.exec() && next.next())
            position = next.value(0).toInt();
        next.finish();
        // Two marks more than `names`, for `id` and `position`, which come first in the column
        // list and must be bound first.
        QStringList marks(names.size() + 2, QStringLiteral("?"));
        QSqlQuery &write = statement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(quoted(table),
                                              (QStringList{quoted(QStringLiteral("id")),
                                                           quoted(QStringLiteral("position"))}
                                               + names)
                                                  .join(QLatin1String(", ")),
                                              marks.join(QLatin1String(", "))));
        write.addBindValue(localId);
        write.addBindValue(position);
        for (const QVariant &bound : values)
            write.addBindValue(bound);
        ok = exec(write, "write row");
    } else if (!names.isEmpty()) {
        // For the columns a and b the SET part reads "a" = ?, "b" = ?, so the id is bound last.
        // The update leaves `position` and all columns that did not travel as they are.
        QSqlQuery &write = statement(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                                         .arg(quoted(table), names.join(QLatin1String(" = ?, ")) + QLatin1String(" = ?")));
        for (const QVariant &bound : values)
            write.addBindValue(bound);
        write.addBindValue(localId);
        ok = exec(write, "write row");
    }
    if (!ok)
        return {};
    const QString owner = found ? found->mapping.account : QString();
    // The hash is taken from the wire value, not from `row`, because local ids and rewritten links
    // differ between devices. The next applyOne compares it with currentHash to tell whether the
    // row was edited here.
    saveMapping(table, localId, SyncMapping{uid, groupId, hashJson(value), stamp, false, owner});
    settleClock(stamp);
    return table;
}

// JSON columns are stored as text: an object in compact form, anything else as an array, so null
// becomes an empty array. Other strings are made non-null first because Qt binds a null QString as
// SQL NULL.
QVariant SyncStore::columnValue(const QString &column, const QJsonValue &value)
{
    if (jsonColumns().contains(column)) {
        if (value.isObject())
            return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        return DatabaseManager::toJsonText(value.toArray());
    }
    if (value.isString())
        return nonNullText(value.toString());
    return value.toVariant();
}

// With 7 as the highest row id and 9 as the highest mapped id the result is 10; with neither it is
// 1. Negative placeholder ids do not lower it, because the row part is at least 0.
int SyncStore::newRemoteId(const QString &table)
{
    // Above every mapped local id too, so a new item never lands on the id a tombstone still holds.
    QSqlQuery &query = statement(QStringLiteral("SELECT MAX(COALESCE((SELECT MAX(id) FROM %1), 0), "
                                                "COALESCE((SELECT MAX(local_id) FROM sync_records WHERE tbl = ?), 0)) + 1")
                                     .arg(quoted(table)));
    query.addBindValue(table);
    qint64 next = 1;
    if (query.exec() && query.next())
        next = query.value(0).toLongLong();
    query.finish();
    return idInRange(next,
                     QStringLiteral("SELECT id FROM %1 UNION ALL SELECT local_id FROM sync_records WHERE tbl = ?")
                         .arg(quoted(table)),
                     {table});
}

// The candidates are 1 and the successor of each used id, and the lowest free id is always among
// them. With 1, 2 and 5 in use they are 1, 2, 3 and 6, and 3 is the lowest not taken. Only ids
// below MaxItemId get a successor, so the result stays in range. `usedSql` must name its column
// `id`, because the outer query refers to it by that name.
int SyncStore::idInRange(qint64 next, const QString &usedSql, const QVariantList &bindings)
{
    if (isItemId(next))
        return int(next);
    // A table that reaches the top of the range (a restore may leave it there) takes the lowest free id instead.
    QSqlQuery &lowest = statement(QStringLiteral("SELECT MIN(c) FROM (SELECT 1 AS c UNION ALL SELECT id + 1 FROM (%1) "
                                                 "WHERE id >= 0 AND id < %2) WHERE c NOT IN (%1)")
                                      .arg(usedSql)
                                      .arg(MaxItemId));
    // `usedSql` appears twice in the statement, so its bindings are needed twice, in the same
    // order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QVariant &binding : bindings)
            lowest.addBindValue(binding);
    }
    int id = -1;
    // MIN over no rows still returns one row holding NULL, which is why the value is tested as
    // well; the result then stays -1.
    if (exec(lowest, "free id") && lowest.next() && !lowest.value(0).isNull())
        id = lowest.value(0).toInt();
    lowest.finish();
    return id;
}

// Fills in the repeat settings of entries that arrive without them, so an update from a device
// that does not send them does not erase them here. The list and its order stay those of the
// remote side; entries that exist only locally are not added back.
QJsonArray SyncStore::withLocalRepeatKeys(int localId, QJsonArray remoteEntries)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT entries FROM budget_lists WHERE id = ?"));
    query.addBindValue(localId);
    QString localText;
    if (exec(query, "budget entries") && query.next())
        localText = query.value(0).toString();
    query.finish();
    const QJsonArray localEntries = DatabaseManager::parseJsonArray(localText);

    for (auto it = remoteEntries.begin(); it != remoteEntries.end(); ++it) {
        QJsonObject entry = it->toObject();
        // An entry that carries "repeat", whatever its value, is taken as sent. Elements that are
        // not objects pass through unchanged.
        if (!it->isObject() || entry.contains(QLatin1String("repeat")))
            continue;
        const QJsonValue id = entry.value(QLatin1String("id"));
        for (const QJsonValue &candidate : localEntries) {
            const QJsonObject local = candidate.toObject();
            if (!sameEntryId(local.value(QLatin1String("id")), id))
                continue;
            // For these keys the local value replaces one in the incoming entry; all other keys
            // keep the remote value.
            for (const QString &key : repeatKeys()) {
                if (local.contains(key))
                    entry.insert(key, local.value(key));
            }
            *it = entry;
            // Only the first local entry with this id counts.
            break;
        }
    }
    return remoteEntries;
}

// ---- member ids of a remote value

QJsonValue SyncStore::mapMemberIdsToLocal(const QJsonValue &value, const QJsonObject &profiles)
{
    // Walks the whole value, so member keys are found at any depth, including in objects inside
    // arrays. Everything under other keys keeps its value.
    if (value.isArray()) {
        QJsonArray mapped;
        for (const QJsonValue &element : value.toArray())
            mapped.append(mapMemberIdsToLocal(element, profiles));
        return mapped;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    // Only values are assigned and no key is added or removed, so the iterator stays valid during
    // the loop.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (memberKeys().contains(it.key()))
            it.value() = incomingIds(it.value(), profiles);
        else if (it.value().isArray() || it.value().isObject())
            it.value() = mapMemberIdsToLocal(it.value(), profiles);
    }
    return object;
}

// A string is a member uid and becomes a local number; arrays are converted element by element in
// order. Numbers, null and other values are returned unchanged. A uid for which no member can be
// found or made becomes -1.
QJsonValue SyncStore::incomingIds(const QJsonValue &value, const QJsonObject &profiles)
{
    if (value.isArray()) {
        QJsonArray mapped;
        for (const QJsonValue &element : value.toArray())
            mapped.append(incomingIds(element, profiles));
        return mapped;
    }
    if (value.isString())
        return ensureMember(value.toString(), profiles.value(value.toString()).toObject());
    return value;
}

// A known uid returns at once and its profile is ignored, so a changed name in a later change does
// not alter the member here. For an unknown uid it adds the member row and then the mapping from
// local id to uid.
int SyncStore::ensureMember(const QString &uid, const QJsonObject &profile)
{
    if (uid.isEmpty())
        return -1;
    const int known = memberLocalId(uid);
    if (known >= 0)
        return known;

    // Numbering starts at 1 even in an empty table, because local id 0 belongs to the account
    // holder.
    qint64 nextId = 1;
    int position = 0;
    QSqlQuery &next =
        statement(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1, COALESCE(MAX(position), 0) + 1 FROM members"));
    if (next.exec() && next.next()) {
        nextId = next.value(0).toLongLong();
        position = next.value(1).toInt();
    }
    next.finish();
    const int id = idInRange(nextId, QStringLiteral("SELECT id FROM members"), {});
    if (id < 0)
        return -1;

    // The initials fall back to those of the name chosen here, so a profile without a name gets
    // the initials of "Member".
    const QString name = textOr(profile.value(QLatin1String("name")), QStringLiteral("Member"));
    QSqlQuery &add =
        statement(QStringLiteral("INSERT INTO members (id, name, initials, tint, position) VALUES (?, ?, ?, ?, ?)"));
    add.addBindValue(id);
    add.addBindValue(nonNullText(name));
    add.addBindValue(nonNullText(textOr(profile.value(QLatin1String("initials")), MemberModel::initialsFromName(name))));
    add.addBindValue(nonNullText(textOr(profile.value(QLatin1String("tint")), QStringLiteral("#64748B"))));
    add.addBindValue(position);
    // The row comes first, so a failed insert leaves no uid mapped to a member that does not
    // exist.
    if (!exec(add, "add member"))
        return -1;

    // A mapping left over under this local id is replaced, and the cached uid is updated with it
    // so that both name the same person.
    QSqlQuery &map = statement(QStringLiteral("INSERT OR REPLACE INTO sync_members (local_id, uid) VALUES (?, ?)"));
    map.addBindValue(id);
    map.addBindValue(uid);
    exec(map, "map member");
    m_memberUids.insert(id, uid);
    // applyRemote returns only the table of the item itself, so the new member has to be reported
    // through this set.
    m_extraChangedTables.insert(QStringLiteral("members"));
    return id;
}

// ---- the conflict log

void SyncStore::logConflict(const QString &table, int localId, const QString &winner, const QString &reason)
{
    // The title is stored with the entry, so it can still be shown after the item is renamed or
    // deleted. If the insert fails, neither the revision nor the older entries change.
    if (!ready())
        return;
    QSqlQuery &insert = statement(QStringLiteral("INSERT INTO sync_conflicts (at, tbl, local_id, title, winner, reason) "
                                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(Clock::currentMSecsSinceEpoch());
    insert.addBindValue(nonNullText(table));
    insert.addBindValue(localId);
    insert.addBindValue(nonNullText(titleOf(table, localId)));
    insert.addBindValue(nonNullText(winner));
    insert.addBindValue(nonNullText(reason));
    if (!exec(insert, "log conflict"))
        return;
    ++m_conflictRevision;
    // Keeps the newest entries by id, not by time, so a change of the device clock cannot push out
    // the wrong ones. The 101st entry removes the oldest.
    QSqlQuery &trim = statement(QStringLiteral("DELETE FROM sync_conflicts WHERE id NOT IN "
                                               "(SELECT id FROM sync_conflicts ORDER BY id DESC LIMIT ?)"));
    trim.addBindValue(ConflictLogSize);
    exec(trim, "trim conflicts");
}

QVariantList SyncStore::conflictLog(int limit)
{
    QVariantList entries;
    if (!ready())
        return entries;
    QSqlQuery &query = statement(QStringLiteral("SELECT at, tbl, local_id, title, winner, reason FROM sync_conflicts "
                                                "ORDER BY id DESC LIMIT ?"));
    // A limit of 0 or less still asks for one entry, and 500 is lowered to 100. The newest entry
    // comes first.
    query.addBindValue(std::clamp(limit, 1, ConflictLogSize));
    if (!exec(query, "conflicts"))
        return entries;
    while (query.next()) {
        entries.append(QVariantMap{
            {QStringLiteral("time"), QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::LocalTime)},
            {QStringLiteral("table"), query.value(1).toString()},
            {QStringLiteral("localId"), query.value(2).toInt()},
            {QStringLiteral("title"), query.value(3).toString()},
            {QStringLiteral("winner"), query.value(4).toString()},
            {QStringLiteral("reason"), query.value(5).toString()},
        });
    }
    query.finish();
    return entries;
}

// Gives 0 when the store is not ready or the query fails, the same as for an empty log.
int SyncStore::conflictCount()
{
    if (!ready())
        return 0;
    QSqlQuery &query = statement(QStringLiteral("SELECT COUNT(*) FROM sync_conflicts"));
    int count = 0;
    if (exec(query, "conflict count") && query.next())
        count = query.value(0).toInt();
    query.finish();
    return count;
}

void SyncStore::clearConflicts()
{
    if (!ready())
        return;
    QSqlQuery &clear = statement(QStringLiteral("DELETE FROM sync_conflicts"));
    exec(clear, "clear conflicts");
    // The revision also rises here, so that anyone comparing it notices the log was cleared and
    // not only that entries were added.
    ++m_conflictRevision;
}
