/*
 * Follows each new record list by handing it to RowUpdate, with one function that reads a record's
 * key and one that compares values. The flagged count is derived from the rows, so it is taken
 * again after a change of rows or of flag field, and is signalled only when the number differs.
 */
#include "foundation/KeyedRowsModel.h"

#include <algorithm>

#include "foundation/RowUpdate.h"

KeyedRowsModel::KeyedRowsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void KeyedRowsModel::setRows(const QVariantList &rows)
{
    const QString field = m_keyField;
    const int before = count();
    // A record without the key field, or a row that is no map, gets an empty key.
    const bool changed = RowUpdate::apply(
        *this, m_rows, rows, [&field](const QVariant &row) { return row.toMap().value(field).toString(); },
        [](const QVariant &a, const QVariant &b) { return a == b; });
    if (!changed)
        return;
    // Counted first, so handlers of rowsChanged already read the new number.
    countFlagged();
    emit rowsChanged();
    if (count() != before)
        emit countChanged();
}

void KeyedRowsModel::setKeyField(const QString &field)
{
    if (m_keyField == field)
        return;
    // Rows held now are not matched again; the new field serves from the next setRows.
    m_keyField = field;
    emit keyFieldChanged();
}

void KeyedRowsModel::setFlagField(const QString &field)
{
    if (m_flagField == field)
        return;
    m_flagField = field;
    emit flagFieldChanged();
    countFlagged();
}

void KeyedRowsModel::countFlagged()
{
    int flagged = 0;
    if (!m_flagField.isEmpty()) {
        flagged = int(std::count_if(m_rows.cbegin(), m_rows.cend(), [this](const QVariant &row) {
            return row.toMap().value(m_flagField).toBool();
        }));
    }
    if (flagged == m_flaggedCount)
        return;
    m_flaggedCount = flagged;
    emit flaggedCountChanged();
}

int KeyedRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KeyedRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != RecordRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_rows.at(index.row());
}

QHash<int, QByteArray> KeyedRowsModel::roleNames() const
{
    return {{RecordRole, "modelData"}};
}
