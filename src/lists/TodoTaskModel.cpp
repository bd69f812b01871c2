/*
 * Keeps an ordered list of tasks and offers it to views as a Qt list model, with edits addressed
 * by row. An edit checks its input, changes m_tasks and signals the views, ending in
 * countsChanged, which drives the counters, firstTitle and openTasks. Removals return snapshot
 * maps from which the restore methods rebuild the tasks. Loading and reloading both read JSON
 * through tasksFromJson(), which also sets m_nextId, the counter that adding and restoring draw
 * on. The due texts and flags are worked out from today's date on reading, so refreshDay() has to
 * run when the day changes.
 */
#include "lists/TodoTaskModel.h"

#include <QJsonObject>

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/IsoDate.h"
#include "foundation/ItemIds.h"
#include "foundation/LanguageChange.h"
#include "foundation/ListStore.h"
#include "foundation/RowUpdate.h"

namespace {

constexpr int TaskDueSoonDays = 7;

// A null QDate sorts before every valid one, so without the isValid() test each undated open task
// would be overdue. A task due today is not yet overdue.
bool isOverdue(const TodoTask &task, const QDate &today)
{
    return !task.done && task.due.isValid() && task.due < today;
}

// There is no lower bound, so an overdue task is due soon as well. With today the 10th, due dates
// up to and including the 17th count and the 18th does not.
bool isDueSoon(const TodoTask &task, const QDate &today)
{
    return !task.done && task.due.isValid() && task.due <= today.addDays(TaskDueSoonDays);
}

// The roles that follow today; no stored field changes with them.
const QList<int> DateRoles{TodoTaskModel::DueTextRole, TodoTaskModel::IsDueSoonRole, TodoTaskModel::IsOverdueRole};

} // namespace

TodoTaskModel::TodoTaskModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // A language change leaves the stored tasks as they are but alters the words and date format
    // from dueTextFor(), so this is the one role to follow it.
    LanguageChange::followRoles(this, {DueTextRole});
}

int TodoTaskModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a task row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : count();
}

QVariant TodoTaskModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return {};
    const TodoTask &task = m_tasks.at(index.row());
    switch (role) {
    case TaskIdRole:
        return task.id;
    case TitleRole:
        return task.title;
    case DoneRole:
        return task.done;
    case AssigneeIdRole:
        return task.assigneeId;
    case DueTextRole:
        // A done task shows no due text, yet DueDateRole and HasDueRole still report its date, so
        // it comes back when the task is reopened.
        return task.done ? QString() : dueTextFor(task.due);
    case DueDateRole:
        return task.due;
    case HasDueRole:
        return task.due.isValid();
    case IsDueSoonRole:
        return isDueSoon(task, Clock::today());
    case IsOverdueRole:
        return isOverdue(task, Clock::today());
    default:
        return {};
    }
}

QHash<int, QByteArray> TodoTaskModel::roleNames() const
{
    return {
        {TaskIdRole, "taskId"},
        {TitleRole, "title"},
        {DoneRole, "done"},
        {AssigneeIdRole, "assigneeId"},
        {DueTextRole, "dueText"},
        {DueDateRole, "dueDate"},
        {HasDueRole, "hasDue"},
        {IsDueSoonRole, "isDueSoon"},
        {IsOverdueRole, "isOverdue"},
    };
}

int TodoTaskModel::openCount() const
{
    return int(std::count_if(m_tasks.cbegin(), m_tasks.cend(), [](const TodoTask &task) { return !task.done; }));
}

int TodoTaskModel::dueSoonCount() const
{
    // Read once, so that the whole count is made against the same day.
    const QDate today = Clock::today();
    return int(std::count_if(m_tasks.cbegin(), m_tasks.cend(),
                             [&today](const TodoTask &task) { return isDueSoon(task, today); }));
}

int TodoTaskModel::overdueCount() const
{
    const QDate today = Clock::today();
    return int(std::count_if(m_tasks.cbegin(), m_tasks.cend(),
                             [&today](const TodoTask &task) { return isOverdue(task, today); }));
}

// Trimming serves only to pass over blank titles; the title is returned as stored. Titles of
// spaces can exist because tasksFromJson() rejects only empty ones.
QString TodoTaskModel::firstTitle() const
{
    for (const TodoTask &task : m_tasks) {
        const QString trimmed = task.title.trimmed();
        if (!trimmed.isEmpty())
            return task.title;
    }
    return {};
}

QVariantList TodoTaskModel::openTasks() const
{
    return firstOpenTasks(-1);
}

// "row" is the task's row in the model, not its place in the result: for done, open, open and a
// count of 1, the single entry carries row 1. A count of 0 gives an empty list.
QVariantList TodoTaskModel::firstOpenTasks(int count) const
{
    const QDate today = Clock::today();
    QVariantList result;
    for (int row = 0; row < m_tasks.size() && (count < 0 || result.size() < count); ++row) {
        const TodoTask &task = m_tasks.at(row);
        if (task.done)
            continue;
        result.append(QVariantMap{{QStringLiteral("row"), row},
                                  {QStringLiteral("taskId"), task.id},
                                  {QStringLiteral("title"), task.title},
                                  {QStringLiteral("assigneeId"), task.assigneeId},
                                  {QStringLiteral("hasDue"), task.due.isValid()},
                                  {QStringLiteral("dueText"), dueTextFor(task.due)},
                                  {QStringLiteral("isOverdue"), isOverdue(task, today)},
                                  {QStringLiteral("isDueSoon"), isDueSoon(task, today)}});
    }
    return result;
}

void TodoTaskModel::addTask(const QString &title, int assigneeId, const QString &dueIso)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return;
    // Asked for after the title check, so a blank title uses up no id. An id of 0 means none was
    // given, and the task is not added.
    const int id = takeItemId(m_nextId);
    if (id == 0)
        return;
    // Qt needs the new row announced before the list grows; count() here is still the old size,
    // which is the index of the appended row.
    beginInsertRows(QModelIndex(), count(), count());
    m_tasks.append(TodoTask{id, trimmed, false, assigneeId, parseIsoDate(dueIso)});
    endInsertRows();
    emit countsChanged();
}

void TodoTaskModel::toggle(int row)
{
    if (!validRow(row))
        return;
    m_tasks[row].done = !m_tasks[row].done;
    // The due text and both flags depend on done, so they are announced with it. The due date and
    // hasDue do not.
    rowChanged(row, {DoneRole, DueTextRole, IsDueSoonRole, IsOverdueRole});
}

// Steps through no one (-1) and the members by index: with three members, -1, 0, 1, 2 and back to
// -1. An index left over from a longer member list, such as 7, also goes to -1.
void TodoTaskModel::cycleAssignee(int row, int memberCount)
{
    if (!validRow(row) || memberCount < 1)
        return;
    int &assignee = m_tasks[row].assigneeId;
    // Compared before the step: a stored or synced assignee may be the largest int.
    assignee = assignee >= memberCount - 1 ? -1 : assignee + 1;
    rowChanged(row, {AssigneeIdRole});
}

void TodoTaskModel::setDue(int row, const QString &dueIso)
{
    if (!validRow(row))
        return;
    // A text that yields no valid date leaves the task undated, which is how a due date is
    // cleared.
    m_tasks[row].due = parseIsoDate(dueIso);
    rowChanged(row, {DueTextRole, DueDateRole, HasDueRole, IsDueSoonRole, IsOverdueRole});
}

void TodoTaskModel::setAssignee(int row, int assigneeId)
{
    if (!validRow(row) || m_tasks.at(row).assigneeId == assigneeId)
        return;
    m_tasks[row].assigneeId = assigneeId;
    rowChanged(row, {AssigneeIdRole});
}

void TodoTaskModel::setTitle(int row, const QString &title)
{
    // Compared after trimming, so "Milk " over "Milk" is no change and signals nothing. A blank
    // title keeps the old one.
    const QString trimmed = title.trimmed();
    if (!validRow(row) || trimmed.isEmpty() || trimmed == m_tasks.at(row).title)
        return;
    m_tasks[row].title = trimmed;
    rowChanged(row, {TitleRole});
}

QVariantMap TodoTaskModel::removeTask(int row)
{
    if (!validRow(row))
        return {};
    // Taken before the removal, while the task and its row still exist; restoreTask() needs both.
    const QVariantMap snapshot = snapshotOf(m_tasks.at(row), row);
    beginRemoveRows(QModelIndex(), row, row);
    m_tasks.removeAt(row);
    endRemoveRows();
    emit countsChanged();
    return snapshot;
}

void TodoTaskModel::restoreTask(const QVariantMap &snapshot)
{
    const QString title = snapshot.value(QStringLiteral("title")).toString();
    if (title.isEmpty())
        return;
    // The saved id may have been taken since the removal, so the ids in use are checked through
    // containsId(). A result of 0 drops the restore.
    const int id = restoredItemId(snapshot.value(QStringLiteral("id")), m_nextId,
                                  [this](int taken) { return containsId(taken); });
    if (id == 0)
        return;
    // The assignee defaults to -1 explicitly, since a missing value would otherwise read as 0,
    // which is the first member.
    const TodoTask task{id, title, snapshot.value(QStringLiteral("done")).toBool(),
                        snapshot.value(QStringLiteral("assignee"), -1).toInt(),
                        parseIsoDate(snapshot.value(QStringLiteral("due")).toString())};
    // The list may have shrunk since the snapshot: row 5 in a list of three becomes 3, the end. A
    // missing row reads as 0, the top.
    const int row = std::clamp(snapshot.value(QStringLiteral("row")).toInt(), 0, count());
    beginInsertRows(QModelIndex(), row, row);
    m_tasks.insert(row, task);
    endInsertRows();
    emit countsChanged();
}

// The snapshots are collected in a first pass, before anything is removed, so their rows refer to
// the full list and rise from first to last. Without a done task there is no reset and no signal.
QVariantList TodoTaskModel::clearCompleted()
{
    QVariantList snapshots;
    for (int row = 0; row < m_tasks.size(); ++row) {
        if (m_tasks.at(row).done)
            snapshots.append(snapshotOf(m_tasks.at(row), row));
    }
    if (snapshots.isEmpty())
        return snapshots;
    beginResetModel();
    // Runs from the end, so a removal shifts only rows already visited.
    for (qsizetype row = m_tasks.size() - 1; row >= 0; --row) {
        if (m_tasks.at(row).done)
            m_tasks.removeAt(row);
    }
    endResetModel();
    emit countsChanged();
    return snapshots;
}

// Snapshots must come in rising row order, as clearCompleted() returns them. With A and B cleared
// from A, B, C, restoring A at 0 and then B at 1 gives A, B, C; the other way round, B lands after
// C and the result is A, C, B.
void TodoTaskModel::restoreTasks(const QVariantList &snapshots)
{
    for (const QVariant &snapshot : snapshots)
        restoreTask(snapshot.toMap());
}

QString TodoTaskModel::titleAt(int row) const
{
    return validRow(row) ? m_tasks.at(row).title : QString();
}

QString TodoTaskModel::dueIsoAt(int row) const
{
    return validRow(row) ? isoDateText(m_tasks.at(row).due) : QString();
}

// An unknown row and an unassigned task both give -1.
int TodoTaskModel::assigneeAt(int row) const
{
    return validRow(row) ? m_tasks.at(row).assigneeId : -1;
}

int TodoTaskModel::idAt(int row) const
{
    return validRow(row) ? m_tasks.at(row).id : -1;
}

// Returns -1 once the task is gone, so a caller holding an id must check before using the row.
int TodoTaskModel::rowOfId(int taskId) const
{
    const auto found = std::find_if(m_tasks.cbegin(), m_tasks.cend(),
                                    [taskId](const TodoTask &task) { return task.id == taskId; });
    return found == m_tasks.cend() ? -1 : int(found - m_tasks.cbegin());
}

void TodoTaskModel::loadJson(const QJsonArray &tasks)
{
    beginResetModel();
    m_tasks = tasksFromJson(tasks, m_nextId);
    endResetModel();
    emit countsChanged();
}

bool TodoTaskModel::reloadJson(const QJsonArray &tasks)
{
    // m_nextId is set by the reading itself, even when no row turns out to differ and false is
    // returned.
    const bool changed = RowUpdate::applyById(*this, m_tasks, tasksFromJson(tasks, m_nextId));
    if (changed)
        emit countsChanged();
    return changed;
}

QList<TodoTask> TodoTaskModel::tasksFromJson(const QJsonArray &tasks, int &nextId)
{
    QList<TodoTask> read;
    QList<qint64> storedIds;
    for (const QJsonValue &value : tasks) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        TodoTask task{0, object.value(QLatin1String("title")).toString(),
                      object.value(QLatin1String("done")).toBool(false),
                      object.value(QLatin1String("assignee")).toInt(-1),
                      parseIsoDate(object.value(QLatin1String("due")).toString())};
        if (task.title.isEmpty())
            continue;
        // read and storedIds run in parallel, entry for entry. Entries that are skipped must be
        // skipped before either append, or the ids would go to the wrong tasks.
        storedIds.append(storedItemId(object.value(QLatin1String("id"))));
        read.append(task);
    }
    // Ids are settled after all entries are read, because a task without one must not get an id
    // stored further down.
    nextId = giveStoredIds(read, storedIds).nextId;
    return read;
}

QJsonArray TodoTaskModel::toJson() const
{
    QJsonArray array;
    for (const TodoTask &task : m_tasks)
        array.append(taskToJson(task));
    return array;
}

// The keys must match those tasksFromJson() reads. The text cache behind toJsonText() builds its
// items here too, so a new key reaches both outputs.
QJsonObject TodoTaskModel::taskToJson(const TodoTask &task)
{
    return QJsonObject{{QLatin1String("assignee"), task.assigneeId},
                       {QLatin1String("done"), task.done},
                       {QLatin1String("due"), isoDateText(task.due)},
                       {QLatin1String("id"), task.id},
                       {QLatin1String("title"), task.title}};
}

QString TodoTaskModel::toJsonText() const
{
    return m_jsonText.text();
}

void TodoTaskModel::refreshDay()
{
    // With no rows, count() - 1 would be -1 and the range below would have no valid index.
    if (m_tasks.isEmpty())
        return;
    emit dataChanged(index(0), index(count() - 1), DateRoles);
    emit countsChanged();
}

// The near days are tested before the year: on 31 December, 1 January reads "Tomorrow", while on
// 30 December it is shown with its year.
QString TodoTaskModel::dueTextFor(const QDate &due)
{
    if (!due.isValid())
        return {};
    const QDate today = Clock::today();
    if (due == today)
        return tr("Today");
    if (due == today.addDays(1))
        return tr("Tomorrow");
    if (due == today.addDays(-1))
        return tr("Yesterday");
    return localeDateText(due, due.year() == today.year() ? QStringLiteral("MMM d") : QStringLiteral("MMM d, yyyy"));
}

bool TodoTaskModel::containsId(int id) const
{
    return std::any_of(m_tasks.cbegin(), m_tasks.cend(), [id](const TodoTask &task) { return task.id == id; });
}

// Holds the stored fields plus the row, under the keys restoreTask() reads. The date travels as
// ISO text and is parsed again there.
QVariantMap TodoTaskModel::snapshotOf(const TodoTask &task, int row)
{
    return {
        {QStringLiteral("row"), row},
        {QStringLiteral("id"), task.id},
        {QStringLiteral("title"), task.title},
        {QStringLiteral("done"), task.done},
        {QStringLiteral("assignee"), task.assigneeId},
        {QStringLiteral("due"), isoDateText(task.due)},
    };
}

// Call it after m_tasks has changed, since views read the new values on the signal. countsChanged
// goes out for any role because openTasks also carries titles, assignees and due dates.
void TodoTaskModel::rowChanged(int row, const QList<int> &roles)
{
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, roles);
    emit countsChanged();
}
