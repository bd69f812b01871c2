/*
 * Shows source item n in grid row n / columns and reads the cells from the source on demand,
 * keeping only the row count and the role names. Changes to the source's items or order become
 * changed grid rows, plus rows added or removed at the end. A new source, column count or role
 * list, or a reset of the source, goes through rebuild(). m_rows is what rowCount() reports, so it
 * may change only between the matching begin and end calls.
 */
#include "foundation/GridRowsModel.h"

GridRowsModel::GridRowsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void GridRowsModel::setSourceModel(QAbstractItemModel *source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        connect(m_source, &QAbstractItemModel::dataChanged, this, &GridRowsModel::sourceItemsChanged);
        connect(m_source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int) { sourceOrderChangedFrom(first); });
        connect(m_source, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int) { sourceOrderChangedFrom(first); });
        connect(m_source, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int start, int, const QModelIndex &, int destination) {
                    // The move disturbs nothing before the smaller of the two positions.
                    sourceOrderChangedFrom(std::min(start, destination));
                });
        connect(m_source, &QAbstractItemModel::layoutChanged, this, [this] { sourceOrderChangedFrom(0); });
        connect(m_source, &QAbstractItemModel::modelReset, this, &GridRowsModel::rebuild);
        // The QPointer is already null when destroyed() arrives, so rebuild() finds no source and
        // leaves the model empty.
        connect(m_source, &QObject::destroyed, this, &GridRowsModel::rebuild);
    }
    rebuild();
    emit sourceModelChanged();
}

void GridRowsModel::setColumns(int columns)
{
    // Rows are found by dividing by the column count, so it must never be 0.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    rebuild();
    emit columnsChanged();
}

void GridRowsModel::setRoles(const QStringList &roles)
{
    if (roles == m_roles)
        return;
    m_roles = roles;
    rebuild();
    emit rolesChanged();
}

int GridRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant GridRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != CellsRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || !m_source)
        return {};
    QVariantList cells;
    const int first = index.row() * m_columns;
    // The last row may be short: with 7 items in 3 columns, row 2 holds item 6 alone.
    const int end = std::min(first + m_columns, m_source->rowCount());
    for (int sourceRow = first; sourceRow < end; ++sourceRow)
        cells.append(cellAt(sourceRow));
    return cells;
}

QHash<int, QByteArray> GridRowsModel::roleNames() const
{
    return {{CellsRole, "cells"}};
}

int GridRowsModel::rowsFor(int items) const
{
    // Rounds up: 7 items in 3 columns make 9 / 3 = 3 rows, and no items make none.
    return (items + m_columns - 1) / m_columns;
}

QVariantMap GridRowsModel::cellAt(int sourceRow) const
{
    QVariantMap cell;
    const QModelIndex index = m_source->index(sourceRow, 0);
    for (auto role = m_sourceRoles.cbegin(); role != m_sourceRoles.cend(); ++role)
        cell.insert(QString::fromUtf8(role.value()), m_source->data(index, role.key()));
    return cell;
}

void GridRowsModel::rebuild()
{
    beginResetModel();
    // Role names are read only here, so roles the source gains later stay out of the cells until
    // the next rebuild. A name in m_roles that the source lacks adds nothing.
    m_sourceRoles = m_source ? m_source->roleNames() : QHash<int, QByteArray>();
    if (!m_roles.isEmpty()) {
        m_sourceRoles.removeIf(
            [this](const auto &role) { return !m_roles.contains(QString::fromUtf8(role.value())); });
    }
    m_rows = m_source ? rowsFor(m_source->rowCount()) : 0;
    endResetModel();
}

void GridRowsModel::sourceItemsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // With 3 columns, a change of source rows 4 to 7 touches grid rows 1 and 2.
    const int first = topLeft.row() / m_columns;
    const int last = std::min(bottomRight.row() / m_columns, m_rows - 1);
    if (first <= last)
        emit dataChanged(index(first), index(last), {CellsRole});
}

// Every item from the source row on may sit in another cell now: those rows change, then rows come or go at the
// end. The rows that stay are told first, so a view moves its state into them before the last rows go.
void GridRowsModel::sourceOrderChangedFrom(int sourceRow)
{
    // The source already has its new count while m_rows still holds the old one. With 3 columns
    // and 7 items, removing item 1 leaves 2 rows of the 3: rows 0 and 1 are reported as changed,
    // then row 2 is removed. Appending a seventh item to 6 changes no kept row and only inserts
    // row 2.
    const int rows = rowsFor(m_source->rowCount());
    const int first = sourceRow / m_columns;
    const int lastKept = std::min(rows, m_rows) - 1;
    if (first <= lastKept)
        emit dataChanged(index(first), index(lastKept), {CellsRole});
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}
