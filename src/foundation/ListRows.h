#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <utility>

#include "foundation/Clock.h"
#include "foundation/ListStore.h"

// The row moves shared by the list managers (to-do lists, notes, trips, spaces, budget lists) between their
// active list model and their archive; every move marks the store dirty. `Row` has an `int id`, a
// `qint64 updatedAt` and a `QString archivedAt`. A manager names this a friend so that it may announce the moves
// on the manager's model; each manager still emits its own signals, in its own order.
struct ListRows final
{
    // Takes the active row out of the model and appends it to the archive, stamped now.
    template <typename Model, typename Row>
    static void archive(Model &model, ListStore &store, QList<Row> &active, QList<Row> &archived, int row)
    {
        model.beginRemoveRows(QModelIndex(), row, row);
        Row item = active.takeAt(row);
        model.endRemoveRows();
        item.archivedAt = archiveTimestamp();
        archived.append(item);
        store.markDirty();
    }

    // Appends a row taken from the archive to the end of the model as an active row again.
    template <typename Model, typename Row>
    static void restore(Model &model, ListStore &store, QList<Row> &active, Row item)
    {
        item.archivedAt.clear();
        model.beginInsertRows(QModelIndex(), int(active.size()), int(active.size()));
        active.append(item);
        model.endInsertRows();
        store.markDirty();
    }

    // Stamps the row as edited now and tells the views; a row out of range is ignored.
    template <typename Model, typename Row>
    static void touch(Model &model, ListStore &store, QList<Row> &active, int row, const QList<int> &roles = {})
    {
        if (row < 0 || row >= active.size())
            return;
        active[row].updatedAt = Clock::currentMSecsSinceEpoch();
        store.markDirty();
        emit model.dataChanged(model.index(row), model.index(row), roles);
    }
};
