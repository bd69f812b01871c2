#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "foundation/JsonTextCache.h"

// One task of a to-do list or of a space.
struct TodoTask
{
    int id = 0;
    QString title;
    bool done = false;
    int assigneeId = -1;
    QDate due; // null: no due date

    friend bool operator==(const TodoTask &, const TodoTask &) = default;
};

// The ordered tasks of one to-do list or one space, with counters and the edits the interface makes. The owner
// stores them as the task JSON of its `tasks` column (toJson / loadJson).
class TodoTaskModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countsChanged)
    Q_PROPERTY(int openCount READ openCount NOTIFY countsChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY countsChanged)
    Q_PROPERTY(int dueSoonCount READ dueSoonCount NOTIFY countsChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY countsChanged)
    Q_PROPERTY(QString firstTitle READ firstTitle NOTIFY countsChanged)
    Q_PROPERTY(QVariantList openTasks READ openTasks NOTIFY countsChanged)

public:
    enum Roles {
        TaskIdRole = Qt::UserRole + 1,
        TitleRole,
        DoneRole,
        AssigneeIdRole,
        DueTextRole,
        DueDateRole,
        HasDueRole,
        IsDueSoonRole,
        IsOverdueRole,
    };
    Q_ENUM(Roles)

    explicit TodoTaskModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_tasks.size()); }
    [[nodiscard]] int openCount() const;
    [[nodiscard]] int doneCount() const { return count() - openCount(); }
    [[nodiscard]] int dueSoonCount() const;
    [[nodiscard]] int overdueCount() const;
    [[nodiscard]] bool isEmpty() const { return m_tasks.isEmpty(); }
    [[nodiscard]] QString firstTitle() const;
    [[nodiscard]] QVariantList openTasks() const;

    Q_INVOKABLE void addTask(const QString &title, int assigneeId = -1, const QString &dueIso = QString());
    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void cycleAssignee(int row, int memberCount);
    Q_INVOKABLE void setDue(int row, const QString &dueIso);
    Q_INVOKABLE void setAssignee(int row, int assigneeId);
    Q_INVOKABLE void setTitle(int row, const QString &title);
    Q_INVOKABLE QVariantMap removeTask(int row);
    Q_INVOKABLE void restoreTask(const QVariantMap &snapshot);
    Q_INVOKABLE QVariantList clearCompleted();
    Q_INVOKABLE void restoreTasks(const QVariantList &snapshots);
    // The first `count` entries of openTasks, made without the others (every one below 0).
    Q_INVOKABLE [[nodiscard]] QVariantList firstOpenTasks(int count) const;
    Q_INVOKABLE [[nodiscard]] QString titleAt(int row) const;
    Q_INVOKABLE [[nodiscard]] QString dueIsoAt(int row) const;
    Q_INVOKABLE [[nodiscard]] int assigneeAt(int row) const;
    // A task's id and back: editors keep the id, since a reload or an undo can move the task to another row.
    Q_INVOKABLE [[nodiscard]] int idAt(int row) const;
    Q_INVOKABLE [[nodiscard]] int rowOfId(int taskId) const;

    // For the owners: the stored task JSON, and the day refresh of the date-dependent roles.
    void loadJson(const QJsonArray &tasks);
    // The rows of `tasks` in place of the current ones, row by row (no reset), read as loadJson() reads them;
    // true when any row changed.
    bool reloadJson(const QJsonArray &tasks);
    [[nodiscard]] QJsonArray toJson() const;
    // The stored text of toJson(); only the items changed since the last call are serialised again.
    [[nodiscard]] QString toJsonText() const;
    // Stored text that could not be read, written back unchanged until the items change.
    void keepStoredText(const QString &text) { m_jsonText.keep(text); }
    void refreshDay();

    // "Today", "Tomorrow", "Yesterday" or the date in the system locale; "" for no date.
    [[nodiscard]] static QString dueTextFor(const QDate &due);

signals:
    void countsChanged();

private:
    // The tasks stored in `tasks`, with ids given to those without; `nextId` becomes the next free id.
    [[nodiscard]] static QList<TodoTask> tasksFromJson(const QJsonArray &tasks, int &nextId);
    [[nodiscard]] bool validRow(int row) const { return row >= 0 && row < m_tasks.size(); }
    [[nodiscard]] bool containsId(int id) const;
    [[nodiscard]] static QVariantMap snapshotOf(const TodoTask &task, int row);
    void rowChanged(int row, const QList<int> &roles);

    QList<TodoTask> m_tasks;
    int m_nextId = 1;
    [[nodiscard]] static QJsonObject taskToJson(const TodoTask &task);

    JsonTextCache m_jsonText{this, [this](int row) { return QJsonValue(taskToJson(m_tasks.at(row))); },
                             {DueTextRole, IsDueSoonRole, IsOverdueRole}};

    friend struct RowUpdate;
};
