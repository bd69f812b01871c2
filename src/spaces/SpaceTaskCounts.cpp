/*
 * Adds up the open and done tasks of the lists that a page's checklist blocks show. The three
 * setters store their source and call rewire(), which works out the shown lists, listens to them
 * and calls recount(). Later changes of blocks or lists also go through rewire(), while a change
 * within a shown list needs just recount(). Sources are held weakly, so one that is deleted reads
 * as null.
 */
#include "spaces/SpaceTaskCounts.h"

namespace {

const QString ChecklistBlockType = QStringLiteral("checklist");
const QString TodoLink = QStringLiteral("todo:");

// Connects the model's rows coming and going to `slot`: a block added, removed or reloaded can change which
// lists the page shows, as can a list that arrives or goes. A move changes neither (the lists re-sort at every
// ticked task).
template<typename Slot>
void followRows(QAbstractItemModel *model, SpaceTaskCounts *counts, Slot slot)
{
    QObject::connect(model, &QAbstractItemModel::rowsInserted, counts, slot);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, counts, slot);
    QObject::connect(model, &QAbstractItemModel::modelReset, counts, slot);
}

} // namespace

SpaceTaskCounts::SpaceTaskCounts(QObject *parent)
    : QObject(parent)
{
}

void SpaceTaskCounts::setBlocks(PageBlockModel *blocks)
{
    if (m_blocks == blocks)
        return;
    // Removes all connections from the old model to this object; otherwise its changes would go on
    // calling rewire().
    if (m_blocks)
        disconnect(m_blocks, nullptr, this, nullptr);
    m_blocks = blocks;
    if (blocks) {
        followRows(blocks, this, &SpaceTaskCounts::rewire);
        // A block's content may link another list.
        connect(blocks, &QAbstractItemModel::dataChanged, this, &SpaceTaskCounts::rewire);
    }
    emit blocksChanged();
    rewire();
}

void SpaceTaskCounts::setTasks(TodoTaskModel *tasks)
{
    if (m_tasks == tasks)
        return;
    // Nothing to disconnect here: these tasks are listened to just while shown, and rewire()
    // replaces those connections.
    m_tasks = tasks;
    emit tasksChanged();
    rewire();
}

void SpaceTaskCounts::setLists(TodoManager *lists)
{
    if (m_lists == lists)
        return;
    if (m_lists)
        disconnect(m_lists, nullptr, this, nullptr);
    m_lists = lists;
    // The lists' rows only: a task ticked in a shown list reaches us through that list's own counts.
    if (lists)
        followRows(lists, this, &SpaceTaskCounts::rewire);
    emit listsChanged();
    rewire();
}

QList<TodoTaskModel *> SpaceTaskCounts::shownLists(const PageBlockModel *blocks, TodoTaskModel *ownTasks,
                                                   const TodoManager *lists)
{
    QList<TodoTaskModel *> shown;
    if (!blocks)
        return shown;
    for (int row = 0; row < blocks->count(); ++row) {
        const QModelIndex index = blocks->index(row);
        if (index.data(PageBlockModel::BlockTypeRole).toString() != ChecklistBlockType)
            continue;
        const QString content = index.data(PageBlockModel::ContentRole).toString();
        TodoTaskModel *tasks = ownTasks;
        if (content.startsWith(TodoLink)) {
            bool isNumber = false;
            const int listId = QStringView(content).mid(TodoLink.size()).toInt(&isNumber);
            tasks = isNumber && lists ? lists->tasksForId(listId) : nullptr;
        }
        if (tasks && !shown.contains(tasks))
            shown.append(tasks);
    }
    return shown;
}

void SpaceTaskCounts::rewire()
{
    const QList<TodoTaskModel *> shown = shownLists(m_blocks, m_tasks, m_lists);
    // Weak pointers make a deleted list compare as null, so it differs from every list in `shown`
    // and the connections are renewed.
    QList<QPointer<TodoTaskModel>> guarded(shown.cbegin(), shown.cend());
    if (guarded != m_shown) {
        for (const QMetaObject::Connection &connection : std::as_const(m_shownConnections))
            disconnect(connection);
        m_shownConnections.clear();
        m_shown = guarded;
        for (TodoTaskModel *tasks : shown)
            m_shownConnections.append(connect(tasks, &TodoTaskModel::countsChanged, this, &SpaceTaskCounts::recount));
    }
    // Needed even when the lists are the same, and harmless then, as recount() stays silent
    // without a new figure.
    recount();
}

void SpaceTaskCounts::recount()
{
    int open = 0;
    int done = 0;
    int lists = 0;
    for (const QPointer<TodoTaskModel> &tasks : std::as_const(m_shown)) {
        // A list may be deleted before the next rewire(); until then it adds neither tasks nor to
        // the number of lists.
        if (!tasks)
            continue;
        open += tasks->openCount();
        done += tasks->doneCount();
        ++lists;
    }
    if (open == m_open && done == m_done && lists == m_listCount)
        return;
    m_open = open;
    m_done = done;
    m_listCount = lists;
    emit countsChanged();
}
