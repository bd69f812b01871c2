#include "foundation/KeyedRowsModel.h"

#include "foundation/RowUpdate.h"

KeyedRowsModel::KeyedRowsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void KeyedRowsModel::setRows(const QVariantList &rows)
{
    const QString field = m_keyField;
    const int before = count();
    const bool changed = RowUpdate::apply(
        *this, m_rows, rows, [&field](const QVariant &row) { return row.toMap().value(field).toString(); },
        [](const QVariant &a, const QVariant &b) { return a == b; });
    if (changed)
        emit rowsChanged();
    if (count() != before)
        emit countChanged();
}

void KeyedRowsModel::setKeyField(const QString &field)
{
    if (m_keyField == field)
        return;
    m_keyField = field;
    emit keyFieldChanged();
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
