/*
 * Mirrors one row of the model in plain fields that a view can bind to. A new model, a new row
 * number or a change in the model that touches the row all end in read(), which fills every field
 * and then sends a single textsChanged for the lot.
 */
#include "budget/BudgetHistoryRow.h"

BudgetHistoryRow::BudgetHistoryRow(QObject *parent)
    : QObject(parent)
{
}

void BudgetHistoryRow::setRows(BudgetHistoryRows *rows)
{
    if (rows == m_rows)
        return;
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_rows = rows;
    if (rows) {
        connect(rows, &QAbstractItemModel::dataChanged, this, &BudgetHistoryRow::readIfShown);
        // Rows that come or go before this one move it; the view hands the delegate its new row as well.
        for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(rows, signal, this, &BudgetHistoryRow::read);
        connect(rows, &QAbstractItemModel::modelReset, this, &BudgetHistoryRow::read);
    }
    read();
    emit rowsChanged();
}

void BudgetHistoryRow::setRow(int row)
{
    if (row == m_row)
        return;
    m_row = row;
    read();
    emit rowChanged();
}

void BudgetHistoryRow::readIfShown(const QModelIndex &first, const QModelIndex &last)
{
    // Changes elsewhere in a long history cause no read: with row 7 shown, a change of rows 0 to 5
    // is passed over.
    if (first.row() <= m_row && m_row <= last.row())
        read();
}

void BudgetHistoryRow::read()
{
    // An invalid index answers with empty QVariants, so row -1 or one past the end clears the
    // texts instead of leaving the former row's.
    const QModelIndex at = m_rows && m_row >= 0 && m_row < m_rows->rowCount() ? m_rows->index(m_row) : QModelIndex();
    m_settlement = at.data(BudgetHistoryRows::SettlementRole).toBool();
    m_headline = at.data(BudgetHistoryRows::HeadlineRole).toString();
    m_detail = at.data(BudgetHistoryRows::DetailRole).toString();
    m_amountText = at.data(BudgetHistoryRows::AmountTextRole).toString();
    m_deleteName = at.data(BudgetHistoryRows::DeleteNameRole).toString();
    m_creatorInitials = at.data(BudgetHistoryRows::CreatorInitialsRole).toString();
    m_creatorColor = at.data(BudgetHistoryRows::CreatorColorRole).value<QColor>();
    emit textsChanged();
}
