/*
 * Shows the first rows of a source model by translating its change signals into this model's own.
 * `m_count` is the size views have been told and `windowSize()` the size that source and limit now
 * give. An "about to" handler opens a change and stores its range, the matching end handler closes
 * it, and `fitEnd()` then evens out any difference at the end. Changes with no simple translation
 * become resets.
 */
#include "foundation/RowWindowModel.h"

namespace {
constexpr int ResetPending = -2;
}

RowWindowModel::RowWindowModel(QObject *parent) : QAbstractListModel(parent) {}

void RowWindowModel::setSource(QAbstractItemModel *source)
{
    if (source == m_source.data())
        return;
    beginResetModel();
    // Otherwise the former source's signals would go on changing this window.
    if (m_source)
        m_source->disconnect(this);
    m_source = source;
    if (m_source) {
        connect(m_source, &QAbstractItemModel::rowsAboutToBeInserted, this, &RowWindowModel::sourceAboutToInsert);
        connect(m_source, &QAbstractItemModel::rowsInserted, this, &RowWindowModel::sourceInserted);
        connect(m_source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &RowWindowModel::sourceAboutToRemove);
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, &RowWindowModel::sourceRemoved);
        connect(m_source, &QAbstractItemModel::dataChanged, this, &RowWindowModel::sourceDataChanged);
        // Moves and re-sorts are rare in the lists this shows; they start the window afresh.
        connect(m_source, &QAbstractItemModel::modelAboutToBeReset, this, &RowWindowModel::beginReset);
        connect(m_source, &QAbstractItemModel::modelReset, this, &RowWindowModel::endReset);
        connect(m_source, &QAbstractItemModel::layoutAboutToBeChanged, this, &RowWindowModel::beginReset);
        connect(m_source, &QAbstractItemModel::layoutChanged, this, &RowWindowModel::endReset);
        connect(m_source, &QAbstractItemModel::rowsAboutToBeMoved, this, &RowWindowModel::beginReset);
        connect(m_source, &QAbstractItemModel::rowsMoved, this, &RowWindowModel::endReset);
        // The QPointer is already null when `destroyed` is emitted, so no row can be read any more
        // and the window empties.
        connect(m_source, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_count = 0;
            endResetModel();
            emit countChanged();
        });
    }
    // Set inside the reset, so that views find the new size when it ends.
    m_count = windowSize();
    endResetModel();
    emit sourceChanged();
    emit countChanged();
}

void RowWindowModel::setLimit(int limit)
{
    // All negative limits become -1, so going from -1 to -5 counts as no change.
    limit = qMax(-1, limit);
    if (limit == m_limit)
        return;
    m_limit = limit;
    // The rows are adjusted first, so listeners to `limitChanged` find the window at its new size.
    fitEnd();
    emit limitChanged();
}

int RowWindowModel::windowSize() const
{
    const int rows = m_source ? m_source->rowCount() : 0;
    return m_limit < 0 ? rows : qMin(rows, m_limit);
}

int RowWindowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant RowWindowModel::data(const QModelIndex &index, int role) const
{
    // `checkIndex` also refuses rows at or past `m_count`, even where the source has them.
    if (!m_source || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_source->data(m_source->index(index.row(), 0), role);
}

QHash<int, QByteArray> RowWindowModel::roleNames() const
{
    return m_source ? m_source->roleNames() : QAbstractListModel::roleNames();
}

// A source insertion inside the window is announced as that insertion; the rows it pushes past the limit leave
// at the end afterwards. One that starts inside and reaches past the limit has no such simple form: a reset.
void RowWindowModel::sourceAboutToInsert(const QModelIndex &parent, int first, int last)
{
    // Cleared first, so that a change ignored below leaves no old range for `sourceInserted()` to
    // close.
    m_pendingFirst = -1;
    if (parent.isValid() || (m_limit >= 0 && first >= m_limit))
        return;
    // With limit 5, inserting rows 3 to 6 resets, while inserting rows 1 to 2 is passed on as it
    // is.
    if (m_limit >= 0 && last >= m_limit) {
        m_pendingFirst = ResetPending;
        beginResetModel();
        return;
    }
    m_pendingFirst = first;
    m_pendingLast = last;
    beginInsertRows({}, first, last);
}

void RowWindowModel::sourceInserted(const QModelIndex &parent, int, int)
{
    if (parent.isValid())
        return;
    if (m_pendingFirst == ResetPending) {
        m_pendingFirst = -1;
        m_count = windowSize();
        endResetModel();
        emit countChanged();
        return;
    }
    if (m_pendingFirst >= 0) {
        // The count may exceed the limit for a moment: limit 5 and two new rows give 7, then
        // `fitEnd()` removes rows 5 and 6.
        m_count += m_pendingLast - m_pendingFirst + 1;
        m_pendingFirst = -1;
        endInsertRows();
        emit countChanged();
    }
    fitEnd();
}

void RowWindowModel::sourceAboutToRemove(const QModelIndex &parent, int first, int last)
{
    m_pendingFirst = -1;
    if (parent.isValid() || first >= m_count)
        return;
    m_pendingFirst = first;
    // Cut to the window: with 10 rows and limit 5, removing rows 3 to 7 is announced as 3 to 4.
    // `fitEnd()` then inserts two rows at the end for those that moved up.
    m_pendingLast = qMin(last, m_count - 1);
    beginRemoveRows({}, m_pendingFirst, m_pendingLast);
}

void RowWindowModel::sourceRemoved(const QModelIndex &parent, int, int)
{
    if (parent.isValid())
        return;
    if (m_pendingFirst >= 0) {
        m_count -= m_pendingLast - m_pendingFirst + 1;
        m_pendingFirst = -1;
        endRemoveRows();
        emit countChanged();
    }
    fitEnd();
}

void RowWindowModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                       const QList<int> &roles)
{
    if (topLeft.parent().isValid() || topLeft.row() >= m_count)
        return;
    // Only the part within the window is announced, since views know no rows beyond it.
    emit dataChanged(index(topLeft.row()), index(qMin(bottomRight.row(), m_count - 1)), roles);
}

// Correct only when the rows both sizes share are already in step with the source, so the handlers
// close their own change first. Raising the limit from 3 to 10 over 7 source rows inserts rows 3
// to 6.
void RowWindowModel::fitEnd()
{
    const int wanted = windowSize();
    if (wanted > m_count) {
        beginInsertRows({}, m_count, wanted - 1);
        m_count = wanted;
        endInsertRows();
        emit countChanged();
    } else if (wanted < m_count) {
        beginRemoveRows({}, wanted, m_count - 1);
        m_count = wanted;
        endRemoveRows();
        emit countChanged();
    }
}

void RowWindowModel::beginReset()
{
    beginResetModel();
}

void RowWindowModel::endReset()
{
    // Counted only now, when the source has finished its change.
    m_count = windowSize();
    endResetModel();
    emit countChanged();
}
