#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

#include "foundation/ItemIds.h"

class DatabaseManager;
class QLocale;
class QObject;

// The table side of a list manager (to-do lists, notes, trips, spaces, budget lists): one table with a
// `position` column, active rows first and archived rows after them, read back in position order. The store
// remembers every row's stored values (as read or last written), so a save writes only what differs: an upsert
// of each changed row, a `position` update of each row that only moved, a delete of each row gone, all in one
// transaction. It also keeps the manager's dirty flag, its loaded-once flag and its next free id. The table has
// an "id" column (its primary key); rows are the manager's own records with an `int id` and a `QString
// archivedAt` (empty for an active row).
class ListStore final
{
public:
    // `columns` lists the table's columns in insert order, "position" among them; the load reads every other
    // column, in the same order. `itemColumns` hold JSON arrays of items, which a fetch parses as it reads.
    ListStore(QString table, QStringList columns, const QStringList &itemColumns = {});

    void setDatabase(DatabaseManager *database) { m_database = database; }
    [[nodiscard]] DatabaseManager *database() const { return m_database; }
    [[nodiscard]] const QString &table() const { return m_table; }

    [[nodiscard]] bool isDirty() const { return m_dirty; }
    void markDirty() { m_dirty = true; }

    [[nodiscard]] int nextId() const { return m_nextId; }
    // Hands out the next free id and moves past it; 0 when no id is left.
    [[nodiscard]] int takeId() { return takeItemId(m_nextId); }
    // An id is left for the next row.
    [[nodiscard]] bool hasFreeId() const { return isItemId(m_nextId); }
    // Moves the next id past `id`, one now in use.
    void reserveId(int id) { reserveItemId(m_nextId, id); }

    enum class ReadResult {
        Unread,         // no ready database or the query failed: the manager keeps what it holds
        FirstLoadEmpty, // the very first load found no rows: the manager saves what it holds instead
        Loaded,         // the manager installs the rows it was handed (possibly none); the next id is set
    };

    // One stored row as a fetch read it: every column but position (in column order), its position, and the
    // JSON arrays of the item columns, parsed.
    struct FetchedRow
    {
        QVariantList values;
        int position = 0;
        // By item column; nothing where the text is no JSON array.
        QList<std::optional<QJsonArray>> items;
    };
    // A table as a fetch read it, in position order; `read` is false when the query failed.
    struct Fetched
    {
        QList<FetchedRow> rows;
        bool read = false;
    };

    // A fetched row as a manager reads it.
    class Record
    {
    public:
        Record(const ListStore &store, const FetchedRow &row)
            : m_store(store)
            , m_row(row)
        {
        }
        // The value of a column by its index among the read columns; invalid past the last.
        [[nodiscard]] QVariant value(int column) const { return m_row.values.value(column); }
        [[nodiscard]] qint64 id() const { return m_row.values.value(m_store.m_idIndex).toLongLong(); }
        [[nodiscard]] QString columnName(int column) const { return m_store.m_selected.value(column); }
        // The JSON array a column holds (an item column's parsed by the fetch); nothing when its text is none.
        [[nodiscard]] std::optional<QJsonArray> items(int column) const;

    private:
        const ListStore &m_store;
        const FetchedRow &m_row;
    };

    // Runs "SELECT <columns but position> FROM <table> ORDER BY position, id" on `db` and parses the item
    // columns. Reads nothing of the store but its table and columns, so any thread may run it on a connection
    // of its own while the store's owner works on.
    [[nodiscard]] Fetched fetch(const QSqlDatabase &db) const;
    // The fetch on the manager's own connection; nothing read without a ready database.
    [[nodiscard]] Fetched fetch() const;
    // Takes a fetched table as the one stored and hands each row to `readRow`, in order. The next id follows
    // the highest id in range; rows with other ids are for the caller to renumber.
    ReadResult install(const Fetched &table, const std::function<void(const Record &)> &readRow);

    // Brings the table to every active row, then every archived row, `position` counting over both, writing only
    // the rows that differ from what the table holds. `valuesOf(row)` gives the values of every column but
    // position, in column order; null texts are stored as ''. A save without a ready database (logged once until
    // a save succeeds), a transaction that cannot begin, a failed statement ("save failed:" and a rollback) or a
    // failed commit leaves the store dirty for the next heartbeat, and what it remembers of the table unchanged.
    template <typename Row, typename ValuesOf>
    void save(const QList<Row> &active, const QList<Row> &archived, ValuesOf valuesOf)
    {
        writeRows(planWrites(active.size() + archived.size(), valuesAt(active, archived, valuesOf)));
    }

    // A save would write something: a row differs from the table (a load that repaired a stored value), or the
    // store knows nothing of the table yet.
    template <typename Row, typename ValuesOf>
    [[nodiscard]] bool differs(const QList<Row> &active, const QList<Row> &archived, ValuesOf valuesOf) const
    {
        return !planWrites(active.size() + archived.size(), valuesAt(active, archived, valuesOf)).empty();
    }

    // The 30-day purge run at the end of a load: drops every archived row whose archive time lies more than
    // 30 days before now (walking from the last row), calls `release(row)` for each, and marks the store dirty
    // when any went. Returns how many rows went.
    template <typename Row, typename Release>
    int purgeArchived(QList<Row> &archived, Release release)
    {
        return purgeArchived(archived, release, currentUtc());
    }
    template <typename Row, typename Release>
    int purgeArchived(QList<Row> &archived, Release release, const QDateTime &now)
    {
        int removed = 0;
        for (qsizetype i = archived.size() - 1; i >= 0; --i) {
            if (!archiveExpired(archived.at(i).archivedAt, now))
                continue;
            Row row = archived.takeAt(i);
            release(row);
            ++removed;
        }
        if (removed > 0)
            markDirty();
        return removed;
    }

    // An archive time lies more than 30 days before `now`; a text that is no date-time never expires.
    [[nodiscard]] static bool archiveExpired(const QString &archivedAt, const QDateTime &now);

private:
    // A row as the table holds it: its position and every other column's value, in column order.
    struct StoredRow
    {
        int position = 0;
        QVariantList values;
    };

    // What a save writes: upserts of changed rows and position updates of moved ones, and the ids to delete.
    struct Write
    {
        qint64 id;
        int position;
        QVariantList values; // empty: only the position changed
    };
    struct Plan
    {
        QList<Write> writes;
        QList<qint64> gone;
        bool replaceAll = false; // the table is emptied first
        [[nodiscard]] bool empty() const { return writes.isEmpty() && gone.isEmpty() && !replaceAll; }
    };
    using ValuesAt = std::function<QVariantList(qsizetype)>;

    template <typename Row, typename ValuesOf>
    static ValuesAt valuesAt(const QList<Row> &active, const QList<Row> &archived, ValuesOf valuesOf)
    {
        return [&active, &archived, valuesOf](qsizetype i) {
            return i < active.size() ? valuesOf(active.at(i)) : valuesOf(archived.at(i - active.size()));
        };
    }

    [[nodiscard]] static QDateTime currentUtc();
    [[nodiscard]] static bool sameValues(const QVariantList &a, const QVariantList &b);
    [[nodiscard]] Plan planWrites(qsizetype count, const ValuesAt &valuesAt) const;
    void writeRows(const Plan &plan);

    QString m_table;
    QStringList m_columns;
    // The selected columns (every column but position) and where "id" is among them.
    QStringList m_selected;
    qsizetype m_idIndex = 0;
    // The item columns' indexes among the selected ones.
    QList<int> m_itemIndexes;
    // The table's rows by id, as read or last written; until a read or a save succeeds the store knows nothing
    // of the table, and its first save replaces every row.
    QHash<qint64, StoredRow> m_stored;
    bool m_known = false;
    DatabaseManager *m_database = nullptr;
    bool m_dirty = false;
    bool m_loadedOnce = false;
    bool m_unavailableLogged = false;
    int m_nextId = 1;
};

// The time of archiving as stored: the current UTC time as ISO 8601 to the second with "Z".
[[nodiscard]] QString archiveTimestamp();

// Positions of the archived rows, newest archive time first (plain text order, which is time order for the
// stored form); rows with the same time keep their list order.
template <typename Row>
[[nodiscard]] QList<qsizetype> newestArchivedFirst(const QList<Row> &archived)
{
    QList<qsizetype> order(archived.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&archived](qsizetype a, qsizetype b) {
        return archived.at(a).archivedAt > archived.at(b).archivedAt;
    });
    return order;
}

// The archive page's rows, newest archive first: each row's id and archive time with what `describe` adds.
template<typename Row, typename Describe>
[[nodiscard]] QVariantList archivedItemsOf(const QList<Row> &archived, Describe describe)
{
    QVariantList items;
    for (const qsizetype i : newestArchivedFirst(archived)) {
        const Row &row = archived.at(i);
        QVariantMap item = describe(row);
        item.insert(QStringLiteral("id"), row.id);
        item.insert(QStringLiteral("archivedAt"), row.archivedAt);
        items.append(item);
    }
    return items;
}

// Takes the row with the id out of the list; nothing when no row has it.
template<typename Row>
[[nodiscard]] std::optional<Row> takeById(QList<Row> &rows, int id)
{
    const auto found = std::find_if(rows.cbegin(), rows.cend(), [id](const Row &row) { return row.id == id; });
    if (found == rows.cend())
        return std::nullopt;
    return rows.takeAt(found - rows.cbegin());
}

// A sort mode chosen from the interface: takes `mode` into `current` when it lies in 0..`last` and differs;
// true when it did.
[[nodiscard]] inline bool takeSortMode(int &current, int mode, int last)
{
    if (mode < 0 || mode > last || mode == current)
        return false;
    current = mode;
    return true;
}

// A per-item model leaving its manager: cut its connections to the manager and delete it once control is back
// in the event loop, so that QML still holding it does not crash.
void releaseLater(QObject *model, const QObject *manager);

// A short date pattern in English order ("MMM d", "MMM d, yyyy" or "ddd, MMM d") put in the order of `locale`:
// where its short dates put the day first, the day goes before the month, joined as its long dates join them
// ("d. MMM" in German, "d 'de' MMM" in Spanish, "d MMM" in French). Other patterns stay as they are.
[[nodiscard]] QString localeDatePattern(const QLocale &locale, const QString &pattern);

// A date in the system locale's month and weekday names and order, from a pattern in English order such as
// "MMM d" (localeDatePattern); QDate::toString(pattern) would always give English names.
[[nodiscard]] QString localeDateText(const QDate &date, const QString &pattern);

// Which relative "updated" text an age in milliseconds falls under; each manager words it in its own
// translation context. `amount` is the whole number of units for Minutes, Hours and Days.
struct RelativeAge
{
    enum Unit { JustNow, Minutes, Hours, Yesterday, Days, Date };
    Unit unit = JustNow;
    qint64 amount = 0;
};
[[nodiscard]] RelativeAge relativeAge(qint64 ageMs);

// "Just now", "%1 min ago", "%1 h ago", "Yesterday", "%1 days ago" or the date ("MMM d") for an edit at
// `updatedAtMs`: the "updated" text of the list managers' rows.
[[nodiscard]] QString relativeUpdatedText(qint64 updatedAtMs);
