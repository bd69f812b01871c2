#pragma once

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QSet>
#include <QJsonArray>
#include <QVariantList>

#include <functional>
#include <optional>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/ItemIds.h"
#include "foundation/LanguageChange.h"
#include "foundation/ListStore.h"
#include "foundation/RowUpdate.h"

// -1, 0 or 1 as x orders before, with or after y.
template <typename T>
[[nodiscard]] int threeWay(const T &x, const T &y)
{
    return x < y ? -1 : (y < x ? 1 : 0);
}

// What the five list managers (spaces, trips, budget lists, to-do lists, notes) share: the active rows that the
// manager's list model shows and the archived rows beside them, their table (load, save, positions, dirty flag,
// next id), archive, restore, purge, the sort mode and a sort that moves rows, and the remote-apply switch.
// The manager holds one and states only its columns, how a row reads, its sort rule and how a row's item models
// are released. `Row` has an `int id`, a `qint64 updatedAt` and a `QString archivedAt` and compares with ==;
// `Model` is the manager's list model, which names RowUpdate a friend and has an archiveChanged() signal.
//
// A load keeps the rows' item models: a stored row whose id the core holds already is read with that row as its
// `previous`, so the manager updates the row's item models in place instead of making new ones, and the list
// model's rows are updated in place (RowUpdate). Item models whose id is gone are released after their row's
// removal was announced.
template <typename Model, typename Row>
class ListCore final
{
public:
    struct Rules
    {
        // Every column's value but position, in column order.
        std::function<QVariantList(const Row &)> valuesOf;
        // The manager's sort rule (ties broken); none: rows keep their order.
        std::function<bool(const Row &, const Row &)> sortsBefore;
        // Releases a row's item models; none: the rows have none.
        std::function<void(const Row &)> release;
        // The columns that hold a row's items as JSON arrays (parsed as the table is fetched).
        QStringList itemColumns = {};
        // The roles whose texts data() words in the interface language (LanguageChange).
        QList<int> textRoles = {};
    };

    // How a stored row becomes a row: `previous` is the row of that id held now (active or archived), whose item
    // models the manager keeps and updates; `itemsChanged` is set when they changed.
    using ReadRow = std::function<Row(const ListStore::Record &record, const Row *previous, bool &itemsChanged)>;

    enum class LoadResult {
        Unread,     // no ready database or the query failed: the rows stay as they are
        SavedFirst, // the very first load found an empty table and stored the rows held instead
        Loaded,     // the rows are now those of the table
    };

    ListCore(Model &model, QString table, QStringList columns, Rules rules)
        : m_model(model)
        , m_store(std::move(table), std::move(columns), rules.itemColumns)
        , m_rules(std::move(rules))
    {
        // After a language switch the rows' texts are read again, and the archive, whose rows the archive page
        // words too, is announced.
        if (!m_rules.textRoles.isEmpty())
            LanguageChange::followRoles(&m_model, m_rules.textRoles);
        LanguageChange::follow(&m_model, [this] {
            if (!m_archived.isEmpty())
                emit m_model.archiveChanged();
        });
    }

    // Rows

    [[nodiscard]] const QList<Row> &rows() const { return m_active; }
    [[nodiscard]] QList<Row> &rows() { return m_active; }
    [[nodiscard]] const QList<Row> &archived() const { return m_archived; }
    [[nodiscard]] int count() const { return int(m_active.size()); }
    [[nodiscard]] bool validRow(int row) const { return row >= 0 && row < m_active.size(); }

    // The active row with the id, or -1.
    [[nodiscard]] int rowOf(int id) const
    {
        return rowWhere([id](const Row &row) { return row.id == id; });
    }
    // The first active row for which `test` holds, or -1.
    template <typename Test>
    [[nodiscard]] int rowWhere(Test test) const
    {
        for (int row = 0; row < m_active.size(); ++row) {
            if (test(m_active.at(row)))
                return row;
        }
        return -1;
    }
    // The active row with the id, or nothing.
    [[nodiscard]] const Row *find(int id) const
    {
        const int row = rowOf(id);
        return row < 0 ? nullptr : &m_active.at(row);
    }

    // Table

    void setDatabase(DatabaseManager *database) { m_store.setDatabase(database); }
    [[nodiscard]] bool isDirty() const { return m_store.isDirty(); }
    // Marks the rows for the next save (which writes only the rows that differ from the table); nothing while
    // remote changes are applied, since the table holds them, nor while a load installs the stored rows.
    void markDirty()
    {
        if (!m_applyingRemote && !m_loading)
            m_store.markDirty();
    }
    // An add with no id left is refused like any other refused add.
    [[nodiscard]] bool hasFreeId() const { return m_store.hasFreeId(); }
    [[nodiscard]] int takeId() { return m_store.takeId(); }

    // While on, a load is the reload of rows that remote changes wrote: nothing marks the rows dirty and the
    // archive is not purged, so a following save writes nothing.
    void setApplyingRemote(bool on) { m_applyingRemote = on; }
    [[nodiscard]] bool applyingRemote() const { return m_applyingRemote; }
    // True while a load updates rows and item models: their change signals are no edits.
    [[nodiscard]] bool loading() const { return m_loading; }

    // The table as a load reads it: on the manager's connection, or on `db`, which any thread may fetch on with
    // a connection of its own (ListStore::fetch).
    [[nodiscard]] ListStore::Fetched fetch() const { return m_store.fetch(); }
    [[nodiscard]] ListStore::Fetched fetch(const QSqlDatabase &db) const { return m_store.fetch(db); }

    // Installs the fetched table. `announce` runs once the rows are in, before the load ends: what it signals
    // marks nothing dirty.
    LoadResult load(const ListStore::Fetched &table, const ReadRow &readRow, const std::function<void()> &announce = {})
    {
        struct StoredRow
        {
            Row row;
            qint64 storedId;
            bool itemsChanged;
        };
        QList<StoredRow> stored;
        QHash<int, const Row *> held;
        for (const QList<Row> *rows : {&m_active, &m_archived}) {
            for (const Row &row : *rows)
                held.insert(row.id, &row);
        }
        m_loading = true;
        const ListStore::ReadResult result = m_store.install(table, [&](const ListStore::Record &record) {
            // An id out of range is no row held now, whatever int it would be cut to.
            const qint64 storedId = record.id();
            const Row *previous = isItemId(storedId) ? held.value(int(storedId)) : nullptr;
            bool changed = false;
            Row row = readRow(record, previous, changed);
            stored.append({row, storedId, changed});
        });
        if (result != ListStore::ReadResult::Loaded) {
            m_loading = false;
            if (result == ListStore::ReadResult::Unread)
                return LoadResult::Unread;
            save();
            return LoadResult::SavedFirst;
        }

        QList<qint64> storedIds;
        for (const StoredRow &read : std::as_const(stored))
            storedIds.append(read.storedId);
        const ItemIdReading ids = readItemIds(storedIds, NewIds::AfterHighest);
        bool renumbered = false;
        QList<Row> active;
        QList<Row> archived;
        QSet<int> itemsChanged;
        for (qsizetype i = 0; i < stored.size(); ++i) {
            Row &row = stored[i].row;
            row.id = ids.ids.at(i);
            if (row.id != stored.at(i).storedId) {
                qWarning().noquote() << m_store.table() << "row id" << stored.at(i).storedId
                                     << "is out of range; renumbered to" << row.id;
                m_store.reserveId(row.id);
                renumbered = true;
            }
            if (stored.at(i).itemsChanged)
                itemsChanged.insert(row.id);
            (row.archivedAt.isEmpty() ? active : archived).append(row);
        }

        QSet<int> kept;
        for (const QList<Row> *rows : {&active, &archived}) {
            for (const Row &row : *rows)
                kept.insert(row.id);
        }
        const auto releaseGone = [this, &kept](const Row &row) {
            if (!kept.contains(row.id) && m_rules.release)
                m_rules.release(row);
        };
        RowUpdate::apply(
            m_model, m_active, active, [](const Row &row) { return row.id; },
            [&itemsChanged](const Row &a, const Row &b) { return a == b && !itemsChanged.contains(b.id); },
            releaseGone);
        const QList<Row> archivedBefore = std::exchange(m_archived, archived);
        for (const Row &row : archivedBefore)
            releaseGone(row);
        if (announce)
            announce();
        m_loading = false;
        // Rows read as they were stored need no save; a row the load repaired (an unreadable value replaced, an
        // id out of range renumbered) is written back by the next one.
        if (!m_applyingRemote && (renumbered || m_store.differs(m_active, m_archived, m_rules.valuesOf)))
            markDirty();
        return LoadResult::Loaded;
    }

    // Reads the stored JSON column `column` of the row (an item column, parsed by the fetch) into its item model
    // (which has reloadJson and keepStoredText); true when the items changed. The model keeps the stored text as
    // its own until its items change, so an unchanged row is never serialised again, unless the load left items
    // out. A text that is no JSON array loads as no items and is logged once; the model writes it back unchanged
    // until its items change, so an unreadable value is never lost.
    template <typename ItemModel>
    bool readItems(ItemModel &model, const ListStore::Record &record, int column)
    {
        const QString text = record.value(column).toString();
        const std::optional<QJsonArray> items = record.items(column);
        const bool changed = model.reloadJson(items.value_or(QJsonArray()));
        if (items) {
            if (model.rowCount() == items->size())
                model.keepStoredText(text);
            return changed;
        }
        model.keepStoredText(text);
        const QString where = QStringLiteral("%1 %2 of row %3")
                                  .arg(m_store.table(), record.columnName(column), QString::number(record.id()));
        if (!m_unreadableLogged.contains(where)) {
            m_unreadableLogged.insert(where);
            qWarning().noquote() << "unreadable stored value kept as it is:" << where;
        }
        return changed;
    }

    void save() { m_store.save(m_active, m_archived, m_rules.valuesOf); }
    void flush()
    {
        if (m_store.isDirty())
            save();
    }

    // The 30-day purge of the archive, releasing each dropped row; how many went. Nothing while remote changes
    // are applied.
    int purgeArchived(const QDateTime &now = Clock::nowUtc())
    {
        if (m_applyingRemote)
            return 0;
        return m_store.purgeArchived(
            m_archived,
            [this](const Row &row) {
                if (m_rules.release)
                    m_rules.release(row);
            },
            now);
    }

    // Edits

    // Appends an active row with its insert announced.
    Row &append(const Row &row)
    {
        RowUpdate::insert(m_model, m_active, m_active.size(), row);
        markDirty();
        return m_active.last();
    }

    // Moves the active row to the archive, stamped now.
    void archive(int row)
    {
        Row item = RowUpdate::take(m_model, m_active, row);
        item.archivedAt = archiveTimestamp();
        m_archived.append(item);
        markDirty();
    }

    // Appends the archived row with the id to the active rows again; false when no archived row has it.
    bool restore(int id)
    {
        std::optional<Row> taken = takeById(m_archived, id);
        if (!taken)
            return false;
        taken->archivedAt.clear();
        RowUpdate::insert(m_model, m_active, m_active.size(), *taken);
        markDirty();
        return true;
    }

    // Drops the archived row with the id and releases its item models; false when no archived row has it.
    bool deleteForever(int id)
    {
        const std::optional<Row> taken = takeById(m_archived, id);
        if (!taken)
            return false;
        if (m_rules.release)
            m_rules.release(*taken);
        markDirty();
        return true;
    }

    // Stamps the active row as edited now and tells the views; a row out of range is ignored.
    void touch(int row, const QList<int> &roles = {})
    {
        if (!validRow(row))
            return;
        m_active[row].updatedAt = Clock::currentMSecsSinceEpoch();
        markDirty();
        emit m_model.dataChanged(m_model.index(row), m_model.index(row), roles);
    }

    // The archive page's rows, newest archive first (archivedItemsOf).
    template <typename Describe>
    [[nodiscard]] QVariantList archivedItems(Describe describe) const
    {
        return archivedItemsOf(m_archived, describe);
    }

    // Sort

    [[nodiscard]] int sortMode() const { return m_sortMode; }
    // Takes a sort mode in 0..`last` that differs from the current one; true when it did.
    bool setSortMode(int mode, int last) { return takeSortMode(m_sortMode, mode, last); }

    // Puts the active rows in the order of the sort rule by moving rows; true (and dirty) when any moved.
    bool resort()
    {
        if (!m_rules.sortsBefore || m_active.size() < 2)
            return false;
        if (!RowUpdate::sort(m_model, m_active, m_rules.sortsBefore))
            return false;
        markDirty();
        return true;
    }

private:
    Model &m_model;
    ListStore m_store;
    Rules m_rules;
    QList<Row> m_active;
    QList<Row> m_archived;
    int m_sortMode = 0;
    bool m_applyingRemote = false;
    bool m_loading = false;
    // Unreadable stored values already logged ("<table> <column> of row <id>").
    QSet<QString> m_unreadableLogged;
};
