#include "lists/TaskSectionsModel.h"

TaskSectionsModel::TaskSectionsModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TaskSectionsModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TaskSectionsModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TaskSectionsModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &TaskSectionsModel::countChanged);
}

void TaskSectionsModel::setShowDone(bool show)
{
    if (show == m_showDone)
        return;
    m_showDone = show;
    invalidateFilter();
    emit showDoneChanged();
}

void TaskSectionsModel::setDoneOnly(bool doneOnly)
{
    if (doneOnly == m_doneOnly)
        return;
    m_doneOnly = doneOnly;
    invalidateFilter();
    emit doneOnlyChanged();
}

// The role is found by name, so any task model with a "done" role will do. A binding that hands over the same
// model again (on any change of the lists) must not reset the rows.
void TaskSectionsModel::setSourceModel(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    m_doneRole = source ? source->roleNames().key(QByteArrayLiteral("done"), -1) : -1;
    QSortFilterProxyModel::setSourceModel(source);
    sort(0);
}

bool TaskSectionsModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const bool done = isDone(sourceModel()->index(sourceRow, 0, sourceParent));
    return m_doneOnly ? done : m_showDone || !done;
}

// The source row breaks ties, so a task unticked goes back among the open ones where it stood, not to an end.
bool TaskSectionsModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftDone = isDone(left);
    const bool rightDone = isDone(right);
    if (leftDone != rightDone)
        return rightDone;
    return left.row() < right.row();
}

bool TaskSectionsModel::isDone(const QModelIndex &sourceIndex) const
{
    return m_doneRole >= 0 && sourceIndex.data(m_doneRole).toBool();
}
