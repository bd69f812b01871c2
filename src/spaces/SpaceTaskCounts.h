#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "lists/TodoManager.h"
#include "lists/TodoTaskModel.h"
#include "spaces/PageBlockModel.h"

// The tasks a space shows, counted: those of every list its checklist blocks show, each list once. A block
// linked to a to-do list ("todo:<id>") shows that list, or nothing while it has not arrived or has gone; any
// other checklist block shows the space's own tasks. Own tasks that no block shows are not counted.
class SpaceTaskCounts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PageBlockModel *blocks READ blocks WRITE setBlocks NOTIFY blocksChanged)
    Q_PROPERTY(TodoTaskModel *tasks READ tasks WRITE setTasks NOTIFY tasksChanged)
    Q_PROPERTY(TodoManager *lists READ lists WRITE setLists NOTIFY listsChanged)
    Q_PROPERTY(int openCount READ openCount NOTIFY countsChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY countsChanged)
    // How many lists the checklists show: none when the space has no checklist or only ones whose list is missing.
    Q_PROPERTY(int listCount READ listCount NOTIFY countsChanged)

public:
    explicit SpaceTaskCounts(QObject *parent = nullptr);

    [[nodiscard]] PageBlockModel *blocks() const { return m_blocks; }
    void setBlocks(PageBlockModel *blocks);
    [[nodiscard]] TodoTaskModel *tasks() const { return m_tasks; }
    void setTasks(TodoTaskModel *tasks);
    [[nodiscard]] TodoManager *lists() const { return m_lists; }
    void setLists(TodoManager *lists);

    [[nodiscard]] int openCount() const { return m_open; }
    [[nodiscard]] int doneCount() const { return m_done; }
    [[nodiscard]] int listCount() const { return m_listCount; }

    // The task models the checklist blocks of `blocks` show, each once, in the order of the blocks.
    [[nodiscard]] static QList<TodoTaskModel *> shownLists(const PageBlockModel *blocks, TodoTaskModel *ownTasks,
                                                           const TodoManager *lists);

signals:
    void blocksChanged();
    void tasksChanged();
    void listsChanged();
    void countsChanged();

private:
    // Follows the lists the blocks show now, then counts them.
    void rewire();
    void recount();

    QPointer<PageBlockModel> m_blocks;
    QPointer<TodoTaskModel> m_tasks;
    QPointer<TodoManager> m_lists;
    QList<QPointer<TodoTaskModel>> m_shown;
    QList<QMetaObject::Connection> m_shownConnections;
    int m_open = 0;
    int m_done = 0;
    int m_listCount = 0;
};
