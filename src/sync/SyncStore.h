#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

class DatabaseManager;

// What was last agreed with the server about one item: one `sync_records` row without its key.
struct SyncMapping
{
    QString uid;
    QString group;
    QString hash;    // live item: hash of the last pushed or applied value; deleted item: "!" means push again
    qint64 ts = 0;   // clock stamp of the last pushed or applied change
    bool deleted = false;
    QString account{}; // the account it was synced under; empty until an account takes it
};

// One outgoing change as the store hands it to the sync manager.
struct SyncChange
{
    QString table;
    int localId = 0;
    QString uid;
    QString group;
    QString hash;    // the row hash; empty for a deletion
    qint64 ts = 0;
    bool deleted = false;
    QJsonObject record; // the change record {"t", "v", "del", "ts", "m"}, or {"t", "del", "ts"} for a deletion
};

// The SQL side of group sync: the five sync tables beside the data tables, record and member uids, the hybrid
// logical clock, change records with their row hashes, applying remote changes under the conflict rule, and the
// conflict log. Works on the data tables directly through the one database connection; GUI thread only.
class SyncStore final
{
public:
    explicit SyncStore(DatabaseManager *db);
    ~SyncStore();
    SyncStore(const SyncStore &) = delete;
    SyncStore &operator=(const SyncStore &) = delete;

    // Creates the sync tables and indexes when missing and recovers the clock; false without a ready database.
    bool open();
    // The signed-in account (empty while signed out): member 0 is "acct:" + this id. Items synced under another
    // account are left alone while this one is set. Rows never synced until now, and bookkeeping that belongs to
    // no account yet, go to the account that last signed in here, or to this one when there was none.
    void setAccount(const QString &accountId);
    [[nodiscard]] QString account() const { return m_account; }
    // True when the item was synced under an account other than the one set.
    [[nodiscard]] bool ofOtherAccount(const QString &table, int localId);
    // The devices of the signed-in account: only they may move an item from one group into another.
    void setOwnDevices(const QSet<QString> &deviceIds);
    // The synced data tables in the order every walk over them uses.
    [[nodiscard]] static const QStringList &syncedTables();

    // Item mappings, keyed by the local id in decimal.
    [[nodiscard]] QHash<QString, SyncMapping> loadMappings(const QString &table);
    void saveMapping(const QString &table, int localId, const SyncMapping &mapping);
    [[nodiscard]] QString uidOf(const QString &table, int localId);
    [[nodiscard]] int localIdOf(const QString &table, const QString &uid);
    [[nodiscard]] QString groupOf(const QString &table, int localId);
    [[nodiscard]] int firstLocalIdInGroup(const QString &groupId, const QString &table);

    // Member uids: "acct:<account>" for member 0 while signed in, else "m:<uuid>" made once and kept.
    [[nodiscard]] QString memberUid(int localMemberId);
    [[nodiscard]] int memberLocalId(const QString &memberUid);

    // Puts an item (for a space also the items its blocks link to) into a group; returns the pending keys touched.
    QSet<QString> moveToGroup(const QString &table, int localId, const QString &groupId);
    // Every mapping of the group moves into another group and is pushed again; the group's cursor goes.
    void releaseGroup(const QString &groupId, const QString &intoGroupId);
    // The groups this account's items, deletions or cursors name here: those it synced in, whatever the last
    // status answer of this process said.
    [[nodiscard]] QSet<QString> heldGroups();

    [[nodiscard]] qint64 cursor(const QString &groupId);
    void setCursor(const QString &groupId, qint64 seq);
    [[nodiscard]] QString meta(const QString &key);
    void setMeta(const QString &key, const QString &value);

    // Batches nest; the outermost one is one database transaction and saves the clock at its end.
    void beginBatch();
    void endBatch();
    void saveClock();
    [[nodiscard]] qint64 clock() const { return m_clock; }

    // After a restore, reset or erase that replaced `tables` on this device only: forgets every account's mappings
    // of those tables (and the member uids when "members" is among them) without tombstones, and resets every
    // account's cursors, so the next run of any account pulls its items again and pushes the replaced rows as new
    // items.
    void forgetTables(const QSet<QString> &tables);
    [[nodiscard]] qint64 conflictRevision() const { return m_conflictRevision; }

    // Change records and pending detection.
    [[nodiscard]] static QString hashJson(const QJsonObject &value);
    [[nodiscard]] QString currentHash(const QString &table, int localId);
    [[nodiscard]] QList<SyncChange> collectForPush(const QString &personalGroupId);
    void markPushed(const SyncChange &change);
    [[nodiscard]] QSet<QString> pendingKeys(const QString &personalGroupId);
    [[nodiscard]] QString outgoingLink(const QString &type, const QString &content);
    [[nodiscard]] QString incomingLink(const QString &type, const QString &content, bool *unresolved);
    QSet<QString> resolveLinks();
    [[nodiscard]] QString titleOf(const QString &table, int localId);

    // Applying remote changes. `deviceId` names the device that pushed the change and `recordedAt` is when the
    // server recorded it (invalid when the server did not say); returns the table written.
    QString applyRemote(const QString &groupId, const QString &uid, const QJsonObject &change,
                        const QString &deviceId = QString(), const QDateTime &recordedAt = QDateTime());
    // A change's stamp as every device takes it: at most a day past the server's record time of the change, so a
    // peer whose clock ran ahead cannot win every later edit, and every device caps it alike. Without a record
    // time, this device's clock stands in.
    [[nodiscard]] static qint64 boundedStamp(qint64 stamp, const QDateTime &recordedAt);
    int ensureMember(const QString &uid, const QJsonObject &profile);
    void logConflict(const QString &table, int localId, const QString &winner, const QString &reason);
    [[nodiscard]] QVariantList conflictLog(int limit);
    [[nodiscard]] int conflictCount();
    void clearConflicts();

    // A stamp or sequence number from the wire: a finite number within ±2^53, truncated; nothing otherwise.
    [[nodiscard]] static std::optional<qint64> wireInteger(const QJsonValue &value);

    // The prepared statement for this exact SQL text, made once and reused.
    QSqlQuery &statement(const QString &sql);
    // Executes a prepared query; a failure logs "SyncStore:", the tag and the SQL error and gives false.
    static bool exec(QSqlQuery &query, const char *tag);

    // The parts of a row that travel.
    [[nodiscard]] static bool localOnlyColumn(const QString &column);
    [[nodiscard]] static const QStringList &jsonColumns();
    [[nodiscard]] static const QStringList &memberKeys();
    [[nodiscard]] static bool hasArchivedAt(const QString &table);
    [[nodiscard]] static QJsonObject withoutEmptyArchivedAt(const QString &table, QJsonObject value);

private:
    using Row = QHash<QString, QVariant>;

    [[nodiscard]] bool ready() const;
    [[nodiscard]] QSqlQuery freshQuery() const;
    [[nodiscard]] static QString quoted(const QString &identifier);
    [[nodiscard]] static std::optional<int> decimalId(const QString &text);
    [[nodiscard]] static QString newUid();
    [[nodiscard]] static QString pendingKey(const QString &table, int localId);
    // One text column (named by this class, never by input) of an item's mapping; empty without one.
    [[nodiscard]] QString recordText(const QString &column, const QString &table, int localId);
    // Every row of a query; nothing when it fails (logged when a tag is given).
    [[nodiscard]] std::optional<QList<Row>> readRows(const QString &sql, const QVariantList &bindings = {},
                                                     const char *tag = nullptr);
    // The link prefixes of page blocks with the table each names, in the order they are tried.
    [[nodiscard]] static const QList<std::pair<QString, QString>> &linkPrefixes();
    [[nodiscard]] const QStringList &columnsOf(const QString &table);
    [[nodiscard]] int placeholderFor(const QString &table, const QString &uid);
    // A new row that took the local id of a deleted item: the tombstone moves to a placeholder id (saved when
    // `save`), so an unsent deletion is still pushed; returns the placeholder.
    int moveTombstoneAside(const QString &table, const SyncMapping &tombstone, bool save);

    // The hybrid clock.
    qint64 tick(qint64 base);
    void observe(qint64 stamp);
    void settleClock(qint64 storedStamp);

    // Serialising rows.
    [[nodiscard]] QJsonObject rowToJson(const QString &table, const Row &row, QJsonObject *profiles);
    [[nodiscard]] QJsonValue mapMemberIdsToUids(const QJsonValue &value, QJsonObject *profiles);
    [[nodiscard]] QJsonValue outgoingIds(const QJsonValue &value, QJsonObject *profiles);
    [[nodiscard]] QString profiledMemberUid(int localMemberId, QJsonObject *profiles);
    [[nodiscard]] QJsonArray sharesToWire(QJsonArray expenses, QJsonObject *profiles);
    [[nodiscard]] QJsonArray sharesFromWire(QJsonArray expenses, const QJsonObject &profiles);
    [[nodiscard]] QJsonArray rewriteLinks(QJsonArray blocks, bool incoming, bool *changed, bool *unresolved);
    [[nodiscard]] QList<SyncChange> collectChanges(const QString &personalGroupId, bool assign);

    // Writing remote rows.
    struct Found
    {
        int localId = -1;
        SyncMapping mapping;
    };
    [[nodiscard]] QString applyOne(const QString &groupId, const QString &uid, const QJsonObject &change,
                                   const QString &deviceId, const QDateTime &recordedAt);
    // Schema changes of older databases: the account column of the records and per-account cursors.
    [[nodiscard]] bool migrate();
    // Gives bookkeeping of no account, and rows never synced, to `owner`.
    void assignUnowned(const QString &owner);
    [[nodiscard]] std::optional<Found> findRecord(const QString &table, const QString &uid);
    [[nodiscard]] bool mappedInOtherTable(const QString &table, const QString &uid);
    [[nodiscard]] QJsonValue mapMemberIdsToLocal(const QJsonValue &value, const QJsonObject &profiles);
    [[nodiscard]] QJsonValue incomingIds(const QJsonValue &value, const QJsonObject &profiles);
    [[nodiscard]] QJsonArray withLocalRepeatKeys(int localId, QJsonArray remoteEntries);
    [[nodiscard]] QString deleteRemote(const QString &table, const QString &uid, const QString &groupId,
                                       qint64 stamp, const std::optional<Found> &found);
    [[nodiscard]] QString writeRemote(const QString &table, const QString &uid, const QString &groupId,
                                      qint64 stamp, const QJsonObject &change, const std::optional<Found> &found);
    [[nodiscard]] static QVariant columnValue(const QString &column, const QJsonValue &value);
    [[nodiscard]] int newRemoteId(const QString &table);
    // `next` when it lies within the ids the managers read (1 to MaxItemId); otherwise the lowest id that is not in
    // `usedSql` (a query of one column of ids in use, with its bindings); -1 when every id is taken.
    [[nodiscard]] int idInRange(qint64 next, const QString &usedSql, const QVariantList &bindings);

    DatabaseManager *m_db = nullptr;
    QString m_account;
    QSet<QString> m_ownDevices;
    QSet<QString> m_extraChangedTables;
    qint64 m_clock = 0;
    bool m_clockChanged = false;
    int m_batchDepth = 0;
    bool m_batchTransaction = false;
    QHash<QString, QStringList> m_columns;
    QHash<int, QString> m_memberUids;
    struct Statement
    {
        QSqlQuery query;
        bool prepared = false;
    };
    std::unordered_map<QString, std::unique_ptr<Statement>> m_statements;
    qint64 m_conflictRevision = 0;
};
