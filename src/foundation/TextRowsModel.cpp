/*
 * Brings the rows to a new list in three steps: cut the surplus at the end, overwrite what
 * differs, append the rest. Views thus keep the rows that both lists share.
 */
#include "foundation/TextRowsModel.h"

TextRowsModel::TextRowsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TextRowsModel::setTexts(const QStringList &texts)
{
    if (texts == m_texts)
        return;
    if (texts.size() < m_texts.size()) {
        beginRemoveRows({}, int(texts.size()), int(m_texts.size() - 1));
        m_texts.resize(texts.size());
        endRemoveRows();
    }
    // The changed rows are reported as one span: going from a, b, c, d to a, x, c, y gives 1 and
    // 3, so row 2 is included though unchanged.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype row = 0; row < m_texts.size(); ++row) {
        if (m_texts.at(row) == texts.at(row))
            continue;
        m_texts[row] = texts.at(row);
        first = first < 0 ? row : first;
        last = row;
    }
    if (first >= 0)
        emit dataChanged(index(int(first)), index(int(last)), {TextRole});
    if (texts.size() > m_texts.size()) {
        beginInsertRows({}, int(m_texts.size()), int(texts.size() - 1));
        // The rows before the insertion already equal the new ones, so taking the whole list only
        // adds rows.
        m_texts = texts;
        endInsertRows();
    }
    emit textsChanged();
}

int TextRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant TextRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != TextRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_texts.at(index.row());
}

QHash<int, QByteArray> TextRowsModel::roleNames() const
{
    return {{TextRole, "modelData"}};
}
