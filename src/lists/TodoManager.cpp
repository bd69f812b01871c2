/*
 * Keeps the to-do lists as rows of one list model, each row pairing a record with the task model
 * that callers use as its handle. A call from outside turns the handle into a row, changes the
 * record through m_core, then announces the change and sorts again where the order may have moved.
 * Edits inside a task model come back through its countsChanged signal, which touches the list and
 * passes the new totals on. Loading and the refresh at a new day can set off that same signal, so
 * both are kept from counting as edits.
 */
#include "lists/TodoManager.h"

#include <QSqlQuery>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/SampleData.h"

namespace {


// The share of a list's tasks that are done, from 0 to 1, by which ProgressSort orders. An empty
// list counts as 0, which also avoids dividing zero by zero. With 8 tasks, 5 of them open, the
// result is 3 / 8 = 0.375.
double completionOf(const TodoTaskModel *tasks)
{
    const int total = tasks->count();
    return total == 0 ? 0.0 : double(total - tasks->openCount()) / double(total);
}

} // namespace

TodoManager::TodoManager(QObject *parent)
    : QAbstractListModel(parent)
    , m_core(*this, QStringLiteral("todo_lists"),
             {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("member_ids"), QStringLiteral("updated_at"),
              QStringLiteral("position"), QStringLiteral("tasks"), QStringLiteral("archived_at")},
             {[](const TodoList &list) {
                  // The values follow the column names above with "position" left out, and load()
                  // reads a row by the same numbering: updated_at is 3, tasks 4, archived_at 5. A
                  // new column has to be added to the names, to these values and to those indexes
                  // together.
                  return QVariantList{list.id,
                                      list.title,
                                      DatabaseManager::idListToJson(list.memberIds),
                                      list.updatedAt,
                                      list.tasks->toJsonText(),
                                      list.archivedAt};
              },
              [this](const TodoList &a, const TodoList &b) { return sortsBefore(a, b); },
              [this](const TodoList &list) { releaseLater(list.tasks, this); },
              {QStringLiteral("tasks")},
              {DisplayTitleRole}})
{
    // What callers read through the lookup functions can change with any of these signals, a mere
    // move of rows included, since indexOfTodoList() then answers differently.
    connect(this, &QAbstractItemModel::dataChanged, this, &TodoManager::bumpRevision);
    connect(this, &QAbstractItemModel::modelReset, this, &TodoManager::bumpRevision);
    connect(this, &QAbstractItemModel::rowsMoved, this, &TodoManager::bumpRevision);
    connect(this, &TodoManager::countChanged, this, &TodoManager::bumpRevision);
    connect(this, &TodoManager::countsChanged, this, &TodoManager::bumpRevision);

    // Made without makeTaskModel(), so its changes never reach onTasksChanged(): it belongs to no
    // list that could be touched or counted.
    m_fallbackTasks = new TodoTaskModel(this);

    if (sampleDataEnabled())
        seedSampleLists();

    // Connected only after the seeding, so the countsChanged signals that adding sample tasks sets
    // off do not mark the core dirty through these two.
    connect(this, &TodoManager::countChanged, this, [this] { m_core.markDirty(); });
    connect(this, &TodoManager::countsChanged, this, [this] { m_core.markDirty(); });
}

TodoManager::~TodoManager() = default;

// The lists are flat: a valid parent asks for the children of a row, and a row has none.
int TodoManager::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

// The counts are asked of the task model at each call rather than kept in the record, so they
// can't fall behind it. TasksRole hands out the pointer itself, the handle that the other
// functions take.
QVariant TodoManager::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_core.validRow(index.row()))
        return {};
    const TodoList &list = m_core.rows().at(index.row());
    switch (role) {
    case IdRole:
        return list.id;
    case TitleRole:
        return list.title;
    case DisplayTitleRole:
        return displayTitle(list);
    case TaskCountRole:
        return list.tasks->count();
    case OpenCountRole:
        return list.tasks->openCount();
    case DoneCountRole:
        return list.tasks->doneCount();
    case DueSoonCountRole:
        return list.tasks->dueSoonCount();
    case MemberIdsRole:
        return list.memberIds;
    case TasksRole:
        return QVariant::fromValue(list.tasks);
    default:
        return {};
    }
}

QHash<int, QByteArray> TodoManager::roleNames() const
{
    return {
        {IdRole, "listId"},
        {TitleRole, "title"},
        {DisplayTitleRole, "displayTitle"},
        {TaskCountRole, "taskCount"},
        {OpenCountRole, "openCount"},
        {DoneCountRole, "doneCount"},
        {DueSoonCountRole, "dueSoonCount"},
        {MemberIdsRole, "memberIds"},
        {TasksRole, "tasks"},
    };
}

int TodoManager::openCount() const
{
    int sum = 0;
    for (const TodoList &list : m_core.rows())
        sum += list.tasks->openCount();
    return sum;
}

int TodoManager::doneCount() const
{
    int sum = 0;
    for (const TodoList &list : m_core.rows())
        sum += list.tasks->doneCount();
    return sum;
}

int TodoManager::dueSoonCount() const
{
    int sum = 0;
    for (const TodoList &list : m_core.rows())
        sum += list.tasks->dueSoonCount();
    return sum;
}

int TodoManager::overdueCount() const
{
    int sum = 0;
    for (const TodoList &list : m_core.rows())
        sum += list.tasks->overdueCount();
    return sum;
}

// DueSoonSort goes along as the last of the modes; a mode added after it in the enum has to take
// its place here. A refused or unchanged mode ends the call before any signal.
void TodoManager::setSortMode(int mode)
{
    if (!m_core.setSortMode(mode, DueSoonSort))
        return;
    emit sortModeChanged();
    resort();
}

QVariantList TodoManager::archivedItems() const
{
    return m_core.archivedItems([](const TodoList &list) {
        return QVariantMap{{QStringLiteral("title"), displayTitle(list)}};
    });
}

// Gives the first list in the current sort order, so a re-sort can change the answer without a
// list being added or archived. Without lists the fallback model stands in, and callers get no
// null.
TodoTaskModel *TodoManager::primaryTasks() const
{
    return m_core.rows().isEmpty() ? m_fallbackTasks : m_core.rows().first().tasks;
}

// Returns null when no id is free. The new list is appended and announced first and only then
// sorted into place, so its row may differ by the time this returns; the returned model still
// finds it. An empty title is kept as it is, and displayTitle() words a substitute.
TodoTaskModel *TodoManager::addList(const QString &title, const QVariantList &memberIds)
{
    if (!m_core.hasFreeId())
        return nullptr;
    TodoTaskModel *tasks = makeTaskModel();
    m_core.append(TodoList{m_core.takeId(), title.trimmed(), normalizedMemberIds(memberIds), tasks,
                           Clock::currentMSecsSinceEpoch(), QString()});
    emit countChanged();
    emit countsChanged();
    emit primaryTasksChanged();
    resort();
    return tasks;
}

bool TodoManager::archiveListFor(TodoTaskModel *tasks)
{
    const int row = indexOfTodoList(tasks);
    if (row < 0)
        return false;
    // Taken before the row goes, for comparison afterwards. Archiving the first list makes the
    // next one primary, or the fallback model when it was the last; archiving a later row leaves
    // the primary list alone and sends no signal for it.
    const TodoTaskModel *primaryBefore = primaryTasks();
    m_core.archive(row);
    bumpRevision();
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    if (primaryTasks() != primaryBefore)
        emit primaryTasksChanged();
    return true;
}

bool TodoManager::restoreList(int id)
{
    // With no active list the primary model was only the fallback, noted here as null. The
    // restored list's model then differs from it, and the change is announced.
    const TodoTaskModel *primaryBefore = count() == 0 ? nullptr : primaryTasks();
    if (!m_core.restore(id))
        return false;
    bumpRevision();
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    if (primaryTasks() != primaryBefore)
        emit primaryTasksChanged();
    // Sorted only after the signals above; resort() compares the primary list again for itself and
    // announces a further change.
    resort();
    return true;
}

bool TodoManager::deleteListForever(int id)
{
    if (!m_core.deleteForever(id))
        return false;
    emit archiveChanged();
    return true;
}

// Finds the row by pointer, as titles may repeat and rows move. Null and models that no row holds,
// the fallback among them, give -1, on which the getters return an empty value or -1 and the
// setters do nothing.
int TodoManager::indexOfTodoList(TodoTaskModel *tasks) const
{
    if (!tasks)
        return -1;
    return m_core.rowWhere([tasks](const TodoList &list) { return list.tasks == tasks; });
}

int TodoManager::idFor(TodoTaskModel *tasks) const
{
    const int row = indexOfTodoList(tasks);
    return row < 0 ? -1 : m_core.rows().at(row).id;
}

TodoTaskModel *TodoManager::tasksForId(int listId) const
{
    const TodoList *list = m_core.find(listId);
    return list ? list->tasks : nullptr;
}

QString TodoManager::titleFor(TodoTaskModel *tasks) const
{
    const int row = indexOfTodoList(tasks);
    return row < 0 ? QString() : m_core.rows().at(row).title;
}

QString TodoManager::displayTitleFor(TodoTaskModel *tasks) const
{
    const int row = indexOfTodoList(tasks);
    return row < 0 ? QString() : displayTitle(m_core.rows().at(row));
}

QVariantList TodoManager::membersFor(TodoTaskModel *tasks) const
{
    const int row = indexOfTodoList(tasks);
    return row < 0 ? QVariantList() : m_core.rows().at(row).memberIds;
}

// Sorts again in every mode: the title matters to NameSort, and the touch makes the list the
// latest for RecentSort. There is no comparison with the old title, so setting the same one again
// still counts as a change.
void TodoManager::setTitleFor(TodoTaskModel *tasks, const QString &title)
{
    const int row = indexOfTodoList(tasks);
    if (row < 0)
        return;
    m_core.rows()[row].title = title.trimmed();
    m_core.touch(row);
    resort();
}

void TodoManager::setMembersFor(TodoTaskModel *tasks, const QVariantList &memberIds)
{
    const int row = indexOfTodoList(tasks);
    if (row < 0)
        return;
    m_core.rows()[row].memberIds = normalizedMemberIds(memberIds);
    m_core.touch(row);
    resort();
}

// Goes through setMembersFor(), so the new member list is normalized, touched and sorted like one
// set whole.
void TodoManager::addMemberFor(TodoTaskModel *tasks, int memberId)
{
    const int row = indexOfTodoList(tasks);
    if (row >= 0)
        setMembersFor(tasks, withMember(m_core.rows().at(row).memberIds, memberId));
}

void TodoManager::removeMemberFor(TodoTaskModel *tasks, int memberId)
{
    const int row = indexOfTodoList(tasks);
    if (row >= 0)
        setMembersFor(tasks, withoutMember(m_core.rows().at(row).memberIds, memberId));
}

void TodoManager::load()
{
    load(m_core.fetch());
}

void TodoManager::load(const ListStore::Fetched &table)
{
    // A list already known keeps its task model and only has its items read anew, so the pointers
    // that callers hold as handles stay valid over a load. A list seen for the first time gets a
    // model wired to onTasksChanged().
    const auto readList = [this](const ListStore::Record &row, const TodoList *previous, bool &itemsChanged) {
        TodoList list{row.value(0).toInt(),
                      row.value(1).toString(),
                      DatabaseManager::parseIdList(row.value(2).toString()),
                      previous ? previous->tasks : makeTaskModel(),
                      row.value(3).toLongLong(),
                      row.value(5).toString()};
        itemsChanged = m_core.readItems(*list.tasks, row, 4);
        return list;
    };
    const auto announce = [this] {
        emit countChanged();
        emit countsChanged();
        emit primaryTasksChanged();
        emit archiveChanged();
    };
    // Any other result means that no table was taken over, so the archive is not purged either.
    if (m_core.load(table, readList, announce) != ListCore<TodoManager, TodoList>::LoadResult::Loaded)
        return;
    if (m_core.purgeArchived() > 0)
        emit archiveChanged();
}

void TodoManager::flush()
{
    m_core.flush();
}

// m_lastDay starts as a null date, so the first call always refreshes. Later calls do so only once
// the date has changed, as what is due soon or overdue depends on today; the flush runs each time.
void TodoManager::cycle()
{
    const QDate today = Clock::today();
    if (today != m_lastDay) {
        m_lastDay = today;
        // Holds onTasksChanged() back during the loop. Without it a new day would make lists look
        // edited, and under RecentSort the rows could be reordered while the loop walks them. One
        // countsChanged afterwards speaks for all of them.
        m_refreshing = true;
        for (const TodoList &list : std::as_const(m_core.rows()))
            list.tasks->refreshDay();
        m_refreshing = false;
        emit countsChanged();
    }
    flush();
}

// Falls back from the trimmed title to the first task's title, then to a fixed text, so the result
// is not empty. NameSort compares this wording too, so an untitled list is placed by its task.
QString TodoManager::displayTitle(const TodoList &list)
{
    const QString trimmed = list.title.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    const QString first = list.tasks->firstTitle();
    if (!first.isEmpty())
        return first;
    return tr("Untitled list");
}

// Recent and due-soon pass b before a, which puts the larger value first; progress puts the least
// finished first. Lists with 3 of 8, 1 of 4 and 1 of 3 tasks done give 0.375, 0.25 and 0.333, so
// the second leads and the first comes last. Ties go to the lower id, which keeps the order the
// same from one sort to the next.
bool TodoManager::sortsBefore(const TodoList &a, const TodoList &b) const
{
    int order = 0;
    switch (sortMode()) {
    case RecentSort:
        order = threeWay(b.updatedAt, a.updatedAt);
        break;
    case NameSort:
        order = displayTitle(a).compare(displayTitle(b), Qt::CaseInsensitive);
        break;
    case ProgressSort:
        order = threeWay(completionOf(a.tasks), completionOf(b.tasks));
        break;
    case DueSoonSort:
        order = threeWay(b.tasks->dueSoonCount(), a.tasks->dueSoonCount());
        break;
    default:
        break;
    }
    return order != 0 ? order < 0 : a.id < b.id;
}

void TodoManager::resort()
{
    const TodoTaskModel *primaryBefore = primaryTasks();
    if (m_core.resort() && primaryTasks() != primaryBefore)
        emit primaryTasksChanged();
}

// The way back from a task model to its list. Only RecentSort is sorted again here, because the
// touch has just changed the time it orders by.
void TodoManager::onTasksChanged(TodoTaskModel *tasks)
{
    // A load updating the task models is no edit of the lists.
    if (m_refreshing || m_core.loading())
        return;
    const int row = indexOfTodoList(tasks);
    if (row < 0)
        return;
    m_core.touch(row);
    emit countsChanged();
    if (sortMode() == RecentSort)
        resort();
}

void TodoManager::bumpRevision()
{
    ++m_revision;
    emit revisionChanged();
}

// Every list's model has to come from here, or its edits would not touch the list or update the
// totals. The manager is its parent, and the connection ends with whichever of the two goes first.
TodoTaskModel *TodoManager::makeTaskModel()
{
    auto *tasks = new TodoTaskModel(this);
    connect(tasks, &TodoTaskModel::countsChanged, this, [this, tasks] { onTasksChanged(tasks); });
    return tasks;
}

void TodoManager::seedSampleLists()
{
    struct SampleTask
    {
        QString title;
        int assignee;
        int dueInDays; // NoDue: none
        bool done;
    };
    // A value no real offset takes; zero and negative numbers are needed for tasks due today or
    // overdue.
    constexpr int NoDue = INT_MIN;
    const QDate today = Clock::today();
    auto addSample = [&](const QString &title, const QVariantList &members, const QList<SampleTask> &tasks) {
        TodoTaskModel *model = makeTaskModel();
        // The row has to exist before tasks are added, since each addition looks up its list by
        // model. Those additions may also re-sort the rows, so the loop below works on the model
        // and keeps no reference to a row.
        m_core.rows().append(TodoList{m_core.takeId(), title, members, model, Clock::currentMSecsSinceEpoch(), QString()});
        for (const SampleTask &task : tasks) {
            const QString due = task.dueInDays == NoDue ? QString() : today.addDays(task.dueInDays).toString(Qt::ISODate);
            model->addTask(task.title, task.assignee, due);
            if (task.done)
                model->toggle(model->count() - 1);
        }
    };

    addSample(tr("Lisbon trip prep"), {0, 1, 2, 3},
              {{tr("Renew passport"), 1, -30, true},
               {tr("Book flights"), 0, -20, true},
               {tr("Reserve the apartment"), 2, -10, true},
               {tr("Buy travel insurance"), 0, 2, false},
               {tr("Exchange some cash"), 2, 5, false},
               {tr("Plan the day trip to Sintra"), 3, 9, false},
               {tr("Pack chargers and adapters"), 1, NoDue, false},
               {tr("Share the itinerary with everyone"), -1, -1, false}});
    addSample(tr("Flat chores"), {0, 1},
              {{tr("Pay the electricity bill"), 1, -5, true},
               {tr("Take out the recycling"), 0, 1, false},
               {tr("Descale the kettle"), 0, NoDue, false},
               {tr("Water the plants"), 1, -2, false}});
    addSample(QString(), {0, 2, 3},
              {{tr("Finish chapter 12"), 2, 6, false},
               {tr("Pick next month's book"), 0, NoDue, true},
               {tr("Bring snacks for the meeting"), 3, NoDue, false}});

    // The task additions touched and re-sorted the lists; the samples start in their own order and ages.
    QList<TodoList> &lists = m_core.rows();
    // Ids were taken in the order of the calls above, so sorting by id restores it.
    std::sort(lists.begin(), lists.end(), [](const TodoList &a, const TodoList &b) { return a.id < b.id; });
    const qint64 now = Clock::currentMSecsSinceEpoch();
    // Each list is an hour older than the one before: now, one hour ago, two hours ago.
    // RecentSort, newest first, therefore keeps the order just restored.
    for (int row = 0; row < lists.size(); ++row)
        lists[row].updatedAt = now - row * Clock::HourMs;
}
