#include "lists/TodoManager.h"

#include <QSqlQuery>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/SampleData.h"

namespace {

constexpr qint64 HourMs = 3'600'000;

double completionOf(const TodoTaskModel *tasks)
{
    const int total = tasks->count();
    return total == 0 ? 0.0 : double(total - tasks->openCount()) / double(total);
}

// -1, 0 or 1 as x orders before, with or after y.
template <typename T>
int threeWay(const T &x, const T &y)
{
    return x < y ? -1 : (y < x ? 1 : 0);
}

} // namespace

TodoManager::TodoManager(QObject *parent)
    : QAbstractListModel(parent)
    , m_store(QStringLiteral("todo_lists"),
              {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("member_ids"), QStringLiteral("updated_at"),
               QStringLiteral("position"), QStringLiteral("tasks"), QStringLiteral("archived_at")})
{
    connect(this, &QAbstractItemModel::dataChanged, this, &TodoManager::bumpRevision);
    connect(this, &QAbstractItemModel::modelReset, this, &TodoManager::bumpRevision);
    connect(this, &TodoManager::countChanged, this, &TodoManager::bumpRevision);
    connect(this, &TodoManager::countsChanged, this, &TodoManager::bumpRevision);

    m_fallbackTasks = new TodoTaskModel(this);

    if (sampleDataEnabled())
        seedSampleLists();

    connect(this, &TodoManager::countChanged, this, [this] { m_store.markDirty(); });
    connect(this, &TodoManager::countsChanged, this, [this] { m_store.markDirty(); });
}

TodoManager::~TodoManager() = default;

int TodoManager::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TodoManager::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_lists.size())
        return {};
    const TodoList &list = m_lists.at(index.row());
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
    for (const TodoList &list : m_lists)
        sum += list.tasks->openCount();
    return sum;
}

int TodoManager::doneCount() const
{
    int sum = 0;
    for (const TodoList &list : m_lists)
        sum += list.tasks->doneCount();
    return sum;
}

int TodoManager::dueSoonCount() const
{
    int sum = 0;
    for (const TodoList &list : m_lists)
        sum += list.tasks->dueSoonCount();
    return sum;
}

int TodoManager::overdueCount() const
{
    int sum = 0;
    for (const TodoList &list : m_lists)
        sum += list.tasks->overdueCount();
    return sum;
}

void TodoManager::setSortMode(int mode)
{
    if (!takeSortMode(m_sortMode, mode, DueSoonSort))
        return;
    emit sortModeChanged();
    resort();
}

QVariantList TodoManager::archivedItems() const
{
    return archivedItemsOf(m_archived, [](const TodoList &list) {
        return QVariantMap{{QStringLiteral("title"), displayTitle(list)}};
    });
}

TodoTaskModel *TodoManager::primaryTasks() const
{
    return m_lists.isEmpty() ? m_fallbackTasks : m_lists.first().tasks;
}

TodoTaskModel *TodoManager::addList(const QString &title, const QVariantList &memberIds)
{
    TodoTaskModel *tasks = makeTaskModel();
    beginInsertRows(QModelIndex(), count(), count());
    m_lists.append(TodoList{m_store.takeId(), title.trimmed(), normalizedMemberIds(memberIds), tasks,
                            Clock::currentMSecsSinceEpoch(), QString()});
    endInsertRows();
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
    bumpRevision();
    const TodoTaskModel *primaryBefore = primaryTasks();
    ListRows::archive(*this, m_store, m_lists, m_archived, row);
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    if (primaryTasks() != primaryBefore)
        emit primaryTasksChanged();
    return true;
}

bool TodoManager::restoreList(int id)
{
    std::optional<TodoList> taken = takeById(m_archived, id);
    if (!taken)
        return false;
    bumpRevision();
    const TodoTaskModel *primaryBefore = m_lists.isEmpty() ? nullptr : primaryTasks();
    ListRows::restore(*this, m_store, m_lists, std::move(*taken));
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    if (primaryTasks() != primaryBefore)
        emit primaryTasksChanged();
    resort();
    return true;
}

bool TodoManager::deleteListForever(int id)
{
    const std::optional<TodoList> list = takeById(m_archived, id);
    if (!list)
        return false;
    releaseLater(list->tasks, this);
    m_store.markDirty();
    emit archiveChanged();
    return true;
}

int TodoManager::indexOfTodoList(TodoTaskModel *tasks) const
{
    if (!tasks)
        return -1;
    for (int row = 0; row < m_lists.size(); ++row) {
        if (m_lists.at(row).tasks == tasks)
            return row;
    }
    return -1;
}

int TodoManager::idFor(TodoTaskModel *tasks) const
{
    const int row = indexOfTodoList(tasks);
    return row < 0 ? -1 : m_lists.at(row).id;
}

TodoTaskModel *TodoManager::tasksForId(int listId) const
{
    for (const TodoList &list : m_lists) {
        if (list.id == listId)
            return list.tasks;
    }
    return nullptr;
}

QString TodoManager::titleFor(TodoTaskModel *tasks) const
{
    const int row = indexOfTodoList(tasks);
    return row < 0 ? QString() : m_lists.at(row).title;
}

QString TodoManager::displayTitleFor(TodoTaskModel *tasks) const
{
    const int row = indexOfTodoList(tasks);
    return row < 0 ? QString() : displayTitle(m_lists.at(row));
}

QVariantList TodoManager::membersFor(TodoTaskModel *tasks) const
{
    const int row = indexOfTodoList(tasks);
    return row < 0 ? QVariantList() : m_lists.at(row).memberIds;
}

void TodoManager::setTitleFor(TodoTaskModel *tasks, const QString &title)
{
    const int row = indexOfTodoList(tasks);
    if (row < 0)
        return;
    m_lists[row].title = title.trimmed();
    ListRows::touch(*this, m_store, m_lists, row);
    resort();
}

void TodoManager::setMembersFor(TodoTaskModel *tasks, const QVariantList &memberIds)
{
    const int row = indexOfTodoList(tasks);
    if (row < 0)
        return;
    m_lists[row].memberIds = normalizedMemberIds(memberIds);
    ListRows::touch(*this, m_store, m_lists, row);
    resort();
}

void TodoManager::addMemberFor(TodoTaskModel *tasks, int memberId)
{
    const int row = indexOfTodoList(tasks);
    if (row < 0)
        return;
    QVariantList ids = m_lists.at(row).memberIds;
    if (!ids.contains(QVariant(memberId)))
        ids.append(memberId);
    setMembersFor(tasks, ids);
}

void TodoManager::removeMemberFor(TodoTaskModel *tasks, int memberId)
{
    const int row = indexOfTodoList(tasks);
    if (row < 0)
        return;
    QVariantList ids = m_lists.at(row).memberIds;
    ids.removeAll(QVariant(memberId));
    setMembersFor(tasks, ids);
}

void TodoManager::load()
{
    QList<TodoList> active;
    QList<TodoList> archived;
    const ListStore::ReadResult result = m_store.read([&](const QSqlQuery &row) {
        TodoList list{row.value(0).toInt(),
                      row.value(1).toString(),
                      DatabaseManager::parseIdList(row.value(2).toString()),
                      makeTaskModel(),
                      row.value(3).toLongLong(),
                      row.value(5).toString()};
        list.tasks->loadJson(DatabaseManager::parseJsonArray(row.value(4).toString()));
        (list.archivedAt.isEmpty() ? active : archived).append(list);
    });
    if (result == ListStore::ReadResult::Unread)
        return;
    if (result == ListStore::ReadResult::FirstLoadEmpty) {
        save();
        return;
    }

    beginResetModel();
    for (const QList<TodoList> *old : {&m_lists, &m_archived}) {
        for (const TodoList &list : *old)
            releaseLater(list.tasks, this);
    }
    m_lists = active;
    m_archived = archived;
    endResetModel();
    emit countChanged();
    emit countsChanged();
    emit primaryTasksChanged();
    emit archiveChanged();

    if (m_store.purgeArchived(m_archived, [this](const TodoList &list) { releaseLater(list.tasks, this); }) > 0)
        emit archiveChanged();
}

void TodoManager::flush()
{
    if (m_store.isDirty())
        save();
}

void TodoManager::save()
{
    m_store.save(m_lists, m_archived, [](const TodoList &list) {
        return QVariantList{list.id,
                            list.title,
                            DatabaseManager::idListToJson(list.memberIds),
                            list.updatedAt,
                            list.tasks->toJsonText(),
                            list.archivedAt};
    });
}

void TodoManager::cycle()
{
    const QDate today = Clock::today();
    if (today != m_lastDay) {
        m_lastDay = today;
        m_refreshing = true;
        for (const TodoList &list : std::as_const(m_lists))
            list.tasks->refreshDay();
        m_refreshing = false;
        emit countsChanged();
    }
    flush();
}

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

bool TodoManager::sortsBefore(const TodoList &a, const TodoList &b) const
{
    int order = 0;
    switch (m_sortMode) {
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
    if (m_lists.size() < 2)
        return;
    QList<TodoList> sorted = m_lists;
    std::sort(sorted.begin(), sorted.end(), [this](const TodoList &a, const TodoList &b) { return sortsBefore(a, b); });
    const bool same = std::equal(sorted.cbegin(), sorted.cend(), m_lists.cbegin(),
                                 [](const TodoList &a, const TodoList &b) { return a.id == b.id; });
    if (same)
        return;
    const TodoTaskModel *primaryBefore = primaryTasks();
    beginResetModel();
    m_lists = sorted;
    endResetModel();
    m_store.markDirty();
    if (primaryTasks() != primaryBefore)
        emit primaryTasksChanged();
}

void TodoManager::onTasksChanged(TodoTaskModel *tasks)
{
    if (m_refreshing)
        return;
    const int row = indexOfTodoList(tasks);
    if (row < 0)
        return;
    ListRows::touch(*this, m_store, m_lists, row);
    emit countsChanged();
    if (m_sortMode == RecentSort)
        resort();
}

void TodoManager::bumpRevision()
{
    ++m_revision;
    emit revisionChanged();
}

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
    constexpr int NoDue = INT_MIN;
    const QDate today = Clock::today();
    auto addSample = [&](const QString &title, const QVariantList &members, const QList<SampleTask> &tasks) {
        TodoTaskModel *model = makeTaskModel();
        m_lists.append(TodoList{m_store.takeId(), title, members, model, Clock::currentMSecsSinceEpoch(), QString()});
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
    std::sort(m_lists.begin(), m_lists.end(), [](const TodoList &a, const TodoList &b) { return a.id < b.id; });
    const qint64 now = Clock::currentMSecsSinceEpoch();
    for (int row = 0; row < m_lists.size(); ++row)
        m_lists[row].updatedAt = now - row * HourMs;
}
