// Change records: serialising rows into their device-independent value, row hashes, pending detection and the
// link forms of page blocks.

#include "sync/SyncStore.h"

#include <QCryptographicHash>
#include <QJsonDocument>

#include <cmath>

#include "foundation/DatabaseManager.h"

namespace {

// Turns table rows into JSON values free of local ids and finds what has to be sent by comparing
// each value's hash with the one kept in the row's mapping. collectChanges drives this through
// rowToJson, which swaps member ids, expense shares and page links for uids, and markPushed later
// stores the hash that makes a row count as sent. currentHash uses the same conversion, so its
// result can be compared with the stored hashes. sharesFromWire and resolveLinks go the other way,
// from uids back to local ids. Mappings, the clock and m_extraChangedTables are the state shared
// between calls.
const QString Spaces = QStringLiteral("spaces");
const QString ArchivedAt = QStringLiteral("archived_at");
const QString RecordPrefix = QStringLiteral("rec:");
const QString SharesKey = QStringLiteral("shares");

// A JSON number naming a local member: a non-negative integer in int range.
std::optional<int> memberIdOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast, because converting a double outside int range is
    // undefined. 3 gives 3, while 2.5, -1 and the string "3" give no id.
    if (number < 0 || number > 2147483647.0 || std::floor(number) != number)
        return std::nullopt;
    return int(number);
}

bool isZero(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == 0;
}

} // namespace

// Columns left out of the value and so out of the hash: changing a row's position alone does not
// make it pending.
bool SyncStore::localOnlyColumn(const QString &column)
{
    return column == QLatin1String("id") || column == QLatin1String("position");
}

// Columns whose text rowToJson parses into real JSON, so that member ids and links inside them can
// be reached.
const QStringList &SyncStore::jsonColumns()
{
    static const QStringList columns{QStringLiteral("member_ids"), QStringLiteral("blocks"), QStringLiteral("tasks"),
                                     QStringLiteral("expenses"),   QStringLiteral("itinerary"),
                                     QStringLiteral("entries")};
    return columns;
}

// Keys whose values are read as member ids at any depth. The list holds a column name as well as
// keys nested in the JSON columns; a number under any other key is left alone.
const QStringList &SyncStore::memberKeys()
{
    static const QStringList keys{QStringLiteral("member_ids"), QStringLiteral("memberIds"),
                                  QStringLiteral("payerId"),    QStringLiteral("memberId"),
                                  QStringLiteral("createdBy"),  QStringLiteral("assignee")};
    return keys;
}

bool SyncStore::hasArchivedAt(const QString &table)
{
    return syncedTables().contains(table);
}

// Dropping the empty string makes a row with an empty archived_at give the same value, and so the
// same hash, as one without the key. Non-empty and non-string values stay.
QJsonObject SyncStore::withoutEmptyArchivedAt(const QString &table, QJsonObject value)
{
    if (hasArchivedAt(table)) {
        const auto found = value.constFind(ArchivedAt);
        if (found != value.constEnd() && found->isString() && found->toString().isEmpty())
            value.remove(ArchivedAt);
    }
    return value;
}

const QList<std::pair<QString, QString>> &SyncStore::linkPrefixes()
{
    static const QList<std::pair<QString, QString>> prefixes{
        {QStringLiteral("todo:"), QStringLiteral("todo_lists")},
        {QStringLiteral("budget:"), QStringLiteral("budget_lists")},
        {QStringLiteral("note:"), QStringLiteral("notes")},
    };
    return prefixes;
}

// QJsonObject keeps its keys sorted, so equal content gives equal text and an equal hash whatever
// the order of insertion. The result is 40 hex digits.
QString SyncStore::hashJson(const QJsonObject &value)
{
    const QByteArray text = QJsonDocument(value).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}

// ---- serialising

QJsonObject SyncStore::rowToJson(const QString &table, const Row &row, QJsonObject *profiles)
{
    QJsonObject value;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (localOnlyColumn(it.key()))
            continue;
        // Text that does not parse, empty text included, becomes an empty array, so it hashes the
        // same as "[]".
        if (jsonColumns().contains(it.key())) {
            const QJsonDocument document = QJsonDocument::fromJson(it.value().toString().toUtf8());
            if (document.isObject())
                value.insert(it.key(), document.object());
            else
                value.insert(it.key(), document.isArray() ? document.array() : QJsonArray());
        } else {
            value.insert(it.key(), QJsonValue::fromVariant(it.value()));
        }
    }
    // This has to follow the parsing above: the mapping walks arrays and objects and would pass
    // over ids still held in text.
    value = mapMemberIdsToUids(withoutEmptyArchivedAt(table, value), profiles).toObject();

    if (table == Spaces) {
        bool changed = false;
        // Both flags are there for the signature: the blocks are stored whether or not a link
        // changed, and the outgoing direction never sets unresolved.
        bool unresolved = false;
        value.insert(QStringLiteral("blocks"),
                     rewriteLinks(value.value(QLatin1String("blocks")).toArray(), false, &changed, &unresolved));
        // Shares carry member ids as list positions, not under a member key, so the mapping above
        // cannot see them.
        if (value.value(QLatin1String("expenses")).isArray())
            value.insert(QStringLiteral("expenses"),
                         sharesToWire(value.value(QLatin1String("expenses")).toArray(), profiles));
    }
    return value;
}

// Walks the value recursively and hands what sits under a member key to outgoingIds. {"payerId":
// 2, "amount": 2} changes in payerId but keeps its amount. Each uid met also gets its profile
// added to profiles, which must not be null.
QJsonValue SyncStore::mapMemberIdsToUids(const QJsonValue &value, QJsonObject *profiles)
{
    if (value.isArray()) {
        QJsonArray mapped;
        for (const QJsonValue &element : value.toArray())
            mapped.append(mapMemberIdsToUids(element, profiles));
        return mapped;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (memberKeys().contains(it.key()))
            it.value() = outgoingIds(it.value(), profiles);
        else if (it.value().isArray() || it.value().isObject())
            it.value() = mapMemberIdsToUids(it.value(), profiles);
    }
    return object;
}

// Takes a single id or a list of them. Values that are not valid ids, such as strings, pass
// through unchanged, so [1, "x"] becomes the uid of member 1 followed by "x".
QJsonValue SyncStore::outgoingIds(const QJsonValue &value, QJsonObject *profiles)
{
    if (value.isArray()) {
        QJsonArray mapped;
        for (const QJsonValue &element : value.toArray())
            mapped.append(outgoingIds(element, profiles));
        return mapped;
    }
    if (const auto id = memberIdOf(value))
        return profiledMemberUid(*id, profiles);
    return value;
}

QString SyncStore::profiledMemberUid(int localMemberId, QJsonObject *profiles)
{
    const QString uid = memberUid(localMemberId);
    // A profile is read once per uid for each profiles object, however often the member occurs in
    // the row.
    if (uid.isEmpty() || profiles->contains(uid))
        return uid;
    QSqlQuery &query = statement(QStringLiteral("SELECT name, initials, tint FROM members WHERE id = ?"));
    query.addBindValue(localMemberId);
    if (exec(query, "member profile") && query.next()) {
        profiles->insert(uid, QJsonObject{{QStringLiteral("name"), query.value(0).toString()},
                                          {QStringLiteral("initials"), query.value(1).toString()},
                                          {QStringLiteral("tint"), query.value(2).toString()}});
    }
    // Ends the select, so that the statement, which is held by reference, does not stay active
    // after the one row needed.
    query.finish();
    return uid;
}

// An expense's shares are a list indexed by local member id, and local ids differ between devices: on the wire
// they become an object keyed by member uid. Zero shares are left out, as a missing position reads zero.
QJsonArray SyncStore::sharesToWire(QJsonArray expenses, QJsonObject *profiles)
{
    for (auto it = expenses.begin(); it != expenses.end(); ++it) {
        QJsonObject expense = it->toObject();
        if (!it->isObject() || !expense.value(SharesKey).isArray())
            continue;
        const QJsonArray shares = expense.value(SharesKey).toArray();
        QJsonObject byMember;
        // The position is the member id: [0, 12.5, 0, 7] becomes 12.5 under the uid of member 1
        // and 7 under that of member 3. An expense whose shares are not an array was skipped
        // above.
        for (qsizetype i = 0; i < shares.size(); ++i) {
            if (!isZero(shares.at(i)))
                byMember.insert(profiledMemberUid(int(i), profiles), shares.at(i));
        }
        expense.insert(SharesKey, byMember);
        *it = expense;
    }
    return expenses;
}

// Rebuilds the list indexed by local member id. It can come out shorter than the sender's, as
// trailing zeros are not restored; that does not alter the hash, since sharesToWire drops zeros
// anyway.
QJsonArray SyncStore::sharesFromWire(QJsonArray expenses, const QJsonObject &profiles)
{
    for (auto it = expenses.begin(); it != expenses.end(); ++it) {
        QJsonObject expense = it->toObject();
        if (!it->isObject() || !expense.value(SharesKey).isObject())
            continue;
        const QJsonObject byMember = expense.value(SharesKey).toObject();
        QJsonArray shares;
        for (auto share = byMember.constBegin(); share != byMember.constEnd(); ++share) {
            const int id = ensureMember(share.key(), profiles.value(share.key()).toObject());
            if (id < 0)
                continue;
            // replace needs an existing position, so the list is first padded with zeros. For id 3
            // and share 7, an empty list grows to four entries and ends as [0, 0, 0, 7].
            while (shares.size() <= id)
                shares.append(0);
            shares.replace(id, share.value());
        }
        expense.insert(SharesKey, shares);
        *it = expense;
    }
    return expenses;
}

// ---- links in page blocks

QString SyncStore::outgoingLink(const QString &type, const QString &content)
{
    if (type == QLatin1String("trip")) {
        const auto id = decimalId(content);
        const QString uid = id ? uidOf(QStringLiteral("trips"), *id) : QString();
        return uid.isEmpty() ? content : RecordPrefix + uid;
    }
    for (const auto &[prefix, table] : linkPrefixes()) {
        // A prefixed link already in record form is left alone, so converting it twice is
        // harmless.
        if (!content.startsWith(prefix) || content.mid(prefix.size()).startsWith(RecordPrefix))
            continue;
        const auto id = decimalId(content.mid(prefix.size()));
        const QString uid = id ? uidOf(table, *id) : QString();
        return uid.isEmpty() ? content : prefix + RecordPrefix + uid;
    }
    return content;
}

// The reverse of outgoingLink. When the target has no local id yet, the link keeps its record
// form, so that resolveLinks can try it again. unresolved is set but never cleared here, so the
// caller must start it at false.
QString SyncStore::incomingLink(const QString &type, const QString &content, bool *unresolved)
{
    if (type == QLatin1String("trip") && content.startsWith(RecordPrefix)) {
        const int id = localIdOf(QStringLiteral("trips"), content.mid(RecordPrefix.size()));
        if (id >= 0)
            return QString::number(id);
        *unresolved = true;
        return content;
    }
    for (const auto &[prefix, table] : linkPrefixes()) {
        if (!content.startsWith(prefix + RecordPrefix))
            continue;
        const int id = localIdOf(table, content.mid(prefix.size() + RecordPrefix.size()));
        if (id >= 0)
            return prefix + QString::number(id);
        *unresolved = true;
        return content;
    }
    return content;
}

// Runs the content of each block through one of the two link conversions. changed and unresolved
// can only turn true, so one pair of flags can cover a whole list. Blocks that are not objects or
// have no text content stay as they are.
QJsonArray SyncStore::rewriteLinks(QJsonArray blocks, bool incoming, bool *changed, bool *unresolved)
{
    for (auto it = blocks.begin(); it != blocks.end(); ++it) {
        if (!it->isObject())
            continue;
        QJsonObject block = it->toObject();
        const QJsonValue content = block.value(QLatin1String("content"));
        if (!content.isString())
            continue;
        const QString type = block.value(QLatin1String("type")).toString();
        const QString rewritten = incoming ? incomingLink(type, content.toString(), unresolved)
                                           : outgoingLink(type, content.toString());
        if (rewritten == content.toString())
            continue;
        // toObject gave a copy, so the edited block has to be written back into the array.
        block.insert(QStringLiteral("content"), rewritten);
        *it = block;
        *changed = true;
    }
    return blocks;
}

QSet<QString> SyncStore::resolveLinks()
{
    const QSet<QString> changedTables = m_extraChangedTables;
    if (changedTables.contains(Spaces)) {
        QList<std::pair<int, QString>> rewritten;
        // A failed read counts as no rows, and links that still find no target keep their record
        // form.
        for (const Row &row : readRows(QStringLiteral("SELECT id, blocks FROM spaces")).value_or(QList<Row>())) {
            bool changed = false;
            bool unresolved = false;
            const QJsonArray blocks = rewriteLinks(DatabaseManager::parseJsonArray(row.value("blocks").toString()),
                                                   true, &changed, &unresolved);
            if (changed)
                rewritten.append({row.value("id").toInt(), DatabaseManager::toJsonText(blocks)});
        }
        for (const auto &[id, blocks] : rewritten) {
            QSqlQuery &update = statement(QStringLiteral("UPDATE spaces SET blocks = ? WHERE id = ?"));
            update.addBindValue(blocks);
            update.addBindValue(id);
            exec(update, "resolve links");
        }
    }
    m_extraChangedTables.clear();
    return changedTables;
}

// ---- hashes and pending rows

QString SyncStore::currentHash(const QString &table, int localId)
{
    // The name goes into the SQL as text, since a table cannot be bound, so it must be one of the
    // synced tables.
    if (!syncedTables().contains(table))
        return {};
    const auto rows =
        readRows(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(quoted(table)), {localId}, "current row");
    if (!rows || rows->isEmpty())
        return {};
    // Profiles are collected but stay out of the hash, so renaming a member does not by itself
    // make the rows naming them pending.
    QJsonObject profiles;
    return hashJson(rowToJson(table, rows->constFirst(), &profiles));
}

// Lists new and edited rows, then deletions, table by table. With assign set, new uids, groups and
// clock values are stored as well; without it, stamps are 0, the mappings are not saved here, and
// a uid made for a new row is lost afterwards.
QList<SyncChange> SyncStore::collectChanges(const QString &personalGroupId, bool assign)
{
    // Another account's items are neither sent nor deleted here: they wait for that account.
    const auto ofOther = [this](const SyncMapping &mapping) {
        // A mapping without an account counts as belonging to the current one.
        return !mapping.account.isEmpty() && mapping.account != m_account;
    };
    QList<SyncChange> changes;
    for (const QString &table : syncedTables()) {
        QHash<QString, SyncMapping> mappings = loadMappings(table);
        const auto rows = readRows(QStringLiteral("SELECT * FROM %1").arg(quoted(table)));
        // After a failed read the table's deletions must be skipped too: with no ids in seen, its
        // live mappings would all look deleted.
        if (!rows)
            continue;
        QSet<int> seen;
        for (const Row &row : *rows) {
            const int id = row.value(QStringLiteral("id")).toInt();
            // Noted before any skip, so that an unchanged row or another account's row is not
            // taken for a deletion below.
            seen.insert(id);
            QJsonObject profiles;
            const QJsonObject value = rowToJson(table, row, &profiles);
            const QString hash = hashJson(value);
            SyncMapping mapping = mappings.value(QString::number(id));
            // Deleted mappings pass this test even if they belong to another account, because the
            // row now under that id is a new item.
            if ((!mapping.deleted && ofOther(mapping)) || (!mapping.uid.isEmpty() && !mapping.deleted && mapping.hash == hash))
                continue;

            // A new row took the id of a deleted item: it is a new item, and the deletion still goes out.
            if (mapping.deleted && !mapping.uid.isEmpty()) {
                const int placeholder = moveTombstoneAside(table, mapping, assign);
                // Put back under its new key so that the deletion loop below finds it, while the
                // cleared mapping makes the row get a uid of its own.
                mappings.insert(QString::number(placeholder), mapping);
                mapping = SyncMapping();
            }
            if (mapping.uid.isEmpty()) {
                mapping.uid = newUid();
                mapping.group = personalGroupId;
                // Saving now keeps the uid for later runs even if the push fails. The row's hash
                // is not stored yet, so the row stays pending until markPushed.
                if (assign) {
                    mapping.ts = tick(0);
                    saveMapping(table, id, mapping);
                }
            }
            if (mapping.group.isEmpty()) {
                mapping.group = personalGroupId;
                if (assign)
                    saveMapping(table, id, mapping);
            }
            // Without a personal group, a row that has no group of its own is not reported.
            if (mapping.group.isEmpty())
                continue;
            const qint64 stamp = assign ? tick(mapping.ts) : 0;
            const QJsonObject record{{QStringLiteral("t"), table},
                                     {QStringLiteral("v"), value},
                                     {QStringLiteral("del"), false},
                                     {QStringLiteral("ts"), double(stamp)},
                                     {QStringLiteral("m"), profiles}};
            changes.append(SyncChange{table, id, mapping.uid, mapping.group, hash, stamp, false, record});
        }

        for (auto it = mappings.cbegin(); it != mappings.cend(); ++it) {
            const int id = it.key().toInt();
            const SyncMapping &mapping = it.value();
            // What remains are mappings without a row. One already marked deleted is reported
            // again only while its hash is "!"; markPushed stores a deletion with an empty hash,
            // which ends the repeats.
            if (seen.contains(id) || (mapping.deleted && mapping.hash != QLatin1String("!"))
                || mapping.group.isEmpty() || ofOther(mapping))
                continue;
            const qint64 stamp = assign ? tick(mapping.ts) : 0;
            const QJsonObject record{{QStringLiteral("t"), table},
                                     {QStringLiteral("del"), true},
                                     {QStringLiteral("ts"), double(stamp)}};
            changes.append(SyncChange{table, id, mapping.uid, mapping.group, QString(), stamp, true, record});
        }
    }
    // Saved once, after the last tick of the run.
    if (assign)
        saveClock();
    return changes;
}

QList<SyncChange> SyncStore::collectForPush(const QString &personalGroupId)
{
    return collectChanges(personalGroupId, true);
}

// Runs the same detection as a push, so the keys include deletions, but without storing stamps or
// the clock.
QSet<QString> SyncStore::pendingKeys(const QString &personalGroupId)
{
    QSet<QString> keys;
    for (const SyncChange &change : collectChanges(personalGroupId, false))
        keys.insert(pendingKey(change.table, change.localId));
    return keys;
}

// Stores the hash taken when the change was collected instead of computing a new one, so an edit
// made in the meantime still differs and is found by the next run. The item is also tied to the
// current account.
void SyncStore::markPushed(const SyncChange &change)
{
    saveMapping(change.table, change.localId,
                SyncMapping{change.uid, change.group, change.hash, change.ts, change.deleted, m_account});
}

QString SyncStore::titleOf(const QString &table, int localId)
{
    if (localId < 0 || !syncedTables().contains(table))
        return {};
    const auto rows = readRows(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(quoted(table)), {localId});
    if (!rows || rows->isEmpty())
        return {};
    // Tables name their title column differently: the first of these that exists and is not empty
    // wins. A column the row lacks gives an invalid variant and is passed over.
    for (const char *column : {"name", "title", "destination"}) {
        const QVariant value = rows->constFirst().value(QString::fromLatin1(column));
        if (value.isValid() && !value.toString().isEmpty())
            return value.toString();
    }
    return {};
}
