#pragma once

#include <QFuture>
#include <QSqlDatabase>
#include <QtConcurrent/QtConcurrentRun>

#include <array>

#include "foundation/DatabaseManager.h"
#include "foundation/ListStore.h"

// Loads list managers' tables without one waiting for another's read: each table is read, and its item columns
// parsed, on a worker thread over a read-only connection of its own to the database file, while the calling
// thread hands each table to its manager, in the order given, as soon as its read is done. A manager has
// `fetch(const QSqlDatabase &) const` (which reads only the manager's table and columns), `load(fetched)` and
// `load()`. A table its worker could not read loads the ordinary way, on the managers' own connection, so a
// table that cannot be read fails and is reported just as in a load one after another.
namespace ParallelLoad {

template <typename Manager>
[[nodiscard]] QFuture<ListStore::Fetched> readOnWorker(const DatabaseManager &database, const Manager &manager)
{
    return QtConcurrent::run([&database, &manager] {
        ListStore::Fetched table;
        database.readOnOwnConnection([&](const QSqlDatabase &db) { table = manager.fetch(db); });
        return table;
    });
}

template <typename Manager>
void install(QFuture<ListStore::Fetched> &read, Manager &manager)
{
    const ListStore::Fetched table = read.takeResult();
    if (table.read)
        manager.load(table);
    else
        manager.load();
}

template <typename... Managers>
void load(const DatabaseManager &database, Managers &...managers)
{
    if (!database.ready()) {
        (managers.load(), ...);
        return;
    }
    std::array reads{readOnWorker(database, managers)...};
    std::size_t next = 0;
    (install(reads[next++], managers), ...);
}

} // namespace ParallelLoad
