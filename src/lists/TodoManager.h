/*
 * Offers the to-do lists to the interface as a model with one row per list, and as functions that
 * name a list by its task model. Sorting moves rows, so a row number holds only until the next
 * change, while the task model's pointer stays with its list. ListCore keeps the rows and does the
 * storing; the manager adds titles, task totals, sort orders and the signals that tell bindings to
 * read again.
 */
#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "foundation/ListCore.h"
#include "foundation/Manager.h"
#include "foundation/MemberIds.h"
#include "lists/TodoTaskModel.h"

class DatabaseManager;

// One to-do list; the task model is owned by the manager and shared by copies of the record.
struct TodoList
{
    int id = 0;
    // As entered but trimmed, and possibly empty; displayTitle() gives the wording to show.
    QString title;
    QVariantList memberIds;
    TodoTaskModel *tasks = nullptr;
    // Milliseconds since the epoch; RecentSort orders by it.
    qint64 updatedAt = 0;
    // Empty for a newly added list.
    QString archivedAt;

    // Compares the task models by pointer: an edited task leaves two copies of a record equal,
    // while equal tasks in two separate models do not.
    friend bool operator==(const TodoList &, const TodoList &) = default;
};

// The user's to-do lists: the active ones as a sorted list model, the archived ones beside them, table
// "todo_lists", and the task models that the interface uses as the lists' handles.
class TodoManager final : public QAbstractListModel, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(int openCount READ openCount NOTIFY countsChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY countsChanged)
    Q_PROPERTY(int dueSoonCount READ dueSoonCount NOTIFY countsChanged)
    Q_PROPERTY(int sortMode READ sortMode WRITE setSortMode NOTIFY sortModeChanged)
    Q_PROPERTY(QVariantList archivedItems READ archivedItems NOTIFY archiveChanged)
    Q_PROPERTY(TodoTaskModel *primaryTasks READ primaryTasks NOTIFY primaryTasksChanged)

public:
    // The sort mode property carries these as plain integers, so the numbers matter to callers.
    // DueSoonSort must stay the last, as setSortMode() hands it over as the limit.
    enum SortMode { RecentSort = 0, NameSort = 1, ProgressSort = 2, DueSoonSort = 3 };
    Q_ENUM(SortMode)

    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        DisplayTitleRole,
        TaskCountRole,
        OpenCountRole,
        DoneCountRole,
        DueSoonCountRole,
        MemberIdsRole,
        TasksRole,
    };
    Q_ENUM(Roles)

    explicit TodoManager(QObject *parent);
    ~TodoManager() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void cycle() override;
    [[nodiscard]] const char *name() const override { return "todos"; }

    void setDatabase(DatabaseManager *database) { m_core.setDatabase(database); }
    void load();
    // The table as load() reads it, read on `db` (a connection of the calling thread's own; see ListStore::fetch),
    // and the load of a table fetched so.
    [[nodiscard]] ListStore::Fetched fetch(const QSqlDatabase &db) const { return m_core.fetch(db); }
    void load(const ListStore::Fetched &table);
    void flush();
    [[nodiscard]] bool isDirty() const { return m_core.isDirty(); }
    // While on, loads take rows that remote changes wrote and mark nothing for saving.
    void setApplyingRemote(bool on) { m_core.setApplyingRemote(on); }

    [[nodiscard]] int count() const { return m_core.count(); }
    // Only ever rises, and one operation may raise it several times, so compare it for change and
    // don't count edits by it. A binding that reads it is evaluated again when an invokable such
    // as titleFor() may answer differently.
    [[nodiscard]] int revision() const { return m_revision; }
    // The totals cover the active lists and are summed afresh at each call.
    [[nodiscard]] int openCount() const;
    [[nodiscard]] int doneCount() const;
    [[nodiscard]] int dueSoonCount() const;
    [[nodiscard]] int overdueCount() const;
    [[nodiscard]] int sortMode() const { return m_core.sortMode(); }
    void setSortMode(int mode);
    [[nodiscard]] QVariantList archivedItems() const;
    [[nodiscard]] TodoTaskModel *primaryTasks() const;

    // The returned model has the manager as its parent, so QML does not take ownership of it and
    // callers must not delete it.
    Q_INVOKABLE TodoTaskModel *addList(const QString &title = QString(), const QVariantList &memberIds = {});
    Q_INVOKABLE bool archiveListFor(TodoTaskModel *tasks);
    Q_INVOKABLE bool restoreList(int id);
    Q_INVOKABLE bool deleteListForever(int id);
    Q_INVOKABLE [[nodiscard]] int indexOfTodoList(TodoTaskModel *tasks) const;
    Q_INVOKABLE [[nodiscard]] int idFor(TodoTaskModel *tasks) const;
    Q_INVOKABLE [[nodiscard]] TodoTaskModel *tasksForId(int listId) const;
    Q_INVOKABLE [[nodiscard]] QString titleFor(TodoTaskModel *tasks) const;
    Q_INVOKABLE [[nodiscard]] QString displayTitleFor(TodoTaskModel *tasks) const;
    Q_INVOKABLE [[nodiscard]] QVariantList membersFor(TodoTaskModel *tasks) const;
    Q_INVOKABLE void setTitleFor(TodoTaskModel *tasks, const QString &title);
    Q_INVOKABLE void setMembersFor(TodoTaskModel *tasks, const QVariantList &memberIds);
    Q_INVOKABLE void addMemberFor(TodoTaskModel *tasks, int memberId);
    Q_INVOKABLE void removeMemberFor(TodoTaskModel *tasks, int memberId);

signals:
    void revisionChanged();
    // Concerns the number of lists, whereas countsChanged concerns the tasks in them. Both also
    // raise the revision and mark the core dirty, so emitting either does more than notify.
    void countChanged();
    void countsChanged();
    void sortModeChanged();
    void primaryTasksChanged();
    void archiveChanged();

private:
    [[nodiscard]] static QString displayTitle(const TodoList &list);
    [[nodiscard]] bool sortsBefore(const TodoList &a, const TodoList &b) const;
    void resort();
    void onTasksChanged(TodoTaskModel *tasks);
    void bumpRevision();
    void seedSampleLists();
    [[nodiscard]] TodoTaskModel *makeTaskModel();

    // QAbstractItemModel keeps beginInsertRows() and its kin protected; friendship lets this
    // struct call them on the manager.
    friend struct RowUpdate;

    ListCore<TodoManager, TodoList> m_core;
    int m_revision = 0;
    // True only while cycle() refreshes the task models for a new day.
    bool m_refreshing = false;
    // Created once in the constructor and never a row of the model.
    TodoTaskModel *m_fallbackTasks = nullptr;
    QDate m_lastDay;
};
