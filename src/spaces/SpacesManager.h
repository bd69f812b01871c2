#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "account/MemberModel.h"
#include "foundation/ListCore.h"
#include "foundation/Manager.h"
#include "foundation/TextFilterModel.h"
#include "lists/TodoTaskModel.h"
#include "spaces/BalanceCalculator.h"
#include "spaces/ExpenseModel.h"
#include "spaces/PageBlockModel.h"
#include "spaces/SpaceTaskCounts.h"

class DatabaseManager;

// One shared page; copies share the four models, which the manager owns.
struct Space
{
    int id = 0;
    QString name;
    QString icon;
    QColor accent;
    QString description;
    QVariantList memberIds;
    QString currency;
    PageBlockModel *blocks = nullptr;
    TodoTaskModel *tasks = nullptr;
    ExpenseModel *expenses = nullptr;
    BalanceCalculator *calc = nullptr;
    // The tasks the page's checklists show, which the open-task count counts.
    SpaceTaskCounts *shownTasks = nullptr;
    qint64 updatedAt = 0;
    QString updatedLabel; // as last published by the heartbeat; not stored
    QString archivedAt;

    friend bool operator==(const Space &, const Space &) = default;
};

// The user's spaces: the active ones as a list model, the archived ones beside them, table "spaces", and each
// space's page, tasks, ledger and balances.
class SpacesManager final : public QAbstractListModel, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int totalBlocks READ totalBlocks NOTIFY countsChanged)
    Q_PROPERTY(int sortMode READ sortMode WRITE setSortMode NOTIFY sortModeChanged)
    Q_PROPERTY(QVariantList archivedItems READ archivedItems NOTIFY archiveChanged)
    Q_PROPERTY(MemberModel *members READ members WRITE setMembers NOTIFY membersChanged)
    Q_PROPERTY(int primaryId READ primaryId NOTIFY primaryIdChanged)
    // Follows a rename of the primary space as well, which changes neither its id nor its models.
    Q_PROPERTY(QString primaryName READ primaryName NOTIFY primaryNameChanged)
    Q_PROPERTY(ExpenseModel *primaryExpenses READ primaryExpenses NOTIFY primaryChanged)
    Q_PROPERTY(BalanceCalculator *primaryCalc READ primaryCalc NOTIFY primaryChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(QVariantList searchResults READ searchResults NOTIFY searchResultsChanged)
    // The spaces page's own search over names and descriptions; the sidebar's search is searchQuery.
    Q_PROPERTY(TextFilterModel *visible READ visible CONSTANT)

public:
    enum SortMode { RecentSort = 0, NameSort = 1, BlocksSort = 2, MembersSort = 3 };
    Q_ENUM(SortMode)

    enum Roles {
        SpaceIdRole = Qt::UserRole + 1,
        NameRole,
        IconRole,
        AccentRole,
        DescriptionRole,
        MemberIdsRole,
        BlockCountRole,
        NoteCountRole,
        ChecklistCountRole,
        TripCountRole,
        ExpenseCountRole,
        OpenTaskCountRole,
        SpendRole,
        UpdatedLabelRole,
        BlocksRole,
        TasksRole,
        ExpensesRole,
        CalcRole,
        CurrencyRole,
    };

    explicit SpacesManager(QObject *parent);
    ~SpacesManager() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void cycle() override;
    [[nodiscard]] const char *name() const override { return "spaces"; }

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
    [[nodiscard]] int totalBlocks() const;
    [[nodiscard]] int sortMode() const { return m_core.sortMode(); }
    void setSortMode(int mode);
    [[nodiscard]] QVariantList archivedItems() const;
    [[nodiscard]] MemberModel *members() const { return m_members; }
    void setMembers(MemberModel *members);
    // The to-do lists that checklist blocks link, for the open tasks a space shows.
    void setTodos(TodoManager *todos);
    [[nodiscard]] int primaryId() const { return m_primaryId; }
    [[nodiscard]] QString primaryName() const { return nameOfId(m_primaryId); }
    [[nodiscard]] ExpenseModel *primaryExpenses() const { return expensesOf(m_primaryId); }
    [[nodiscard]] BalanceCalculator *primaryCalc() const { return calcOf(m_primaryId); }
    [[nodiscard]] QString searchQuery() const { return m_searchQuery; }
    void setSearchQuery(const QString &query);
    [[nodiscard]] QVariantList searchResults() const;
    [[nodiscard]] TextFilterModel *visible() const { return m_visible; }

    // Task sums over the active spaces, for the dashboard.
    [[nodiscard]] int openTaskCount() const;
    [[nodiscard]] int doneTaskCount() const;
    [[nodiscard]] int overdueTaskCount() const;

    Q_INVOKABLE [[nodiscard]] int idAt(int row) const;
    Q_INVOKABLE [[nodiscard]] int rowOfId(int id) const;
    Q_INVOKABLE [[nodiscard]] QString nameOfId(int id) const;
    Q_INVOKABLE [[nodiscard]] QString iconOfId(int id) const;
    Q_INVOKABLE [[nodiscard]] QString descriptionOfId(int id) const;
    Q_INVOKABLE [[nodiscard]] QString currencyOfId(int id) const;
    Q_INVOKABLE [[nodiscard]] QColor accentOfId(int id) const;
    Q_INVOKABLE [[nodiscard]] QVariantList memberIdsOf(int id) const;
    Q_INVOKABLE [[nodiscard]] PageBlockModel *blocksOf(int id) const;
    Q_INVOKABLE [[nodiscard]] TodoTaskModel *tasksOf(int id) const;
    Q_INVOKABLE [[nodiscard]] ExpenseModel *expensesOf(int id) const;
    Q_INVOKABLE [[nodiscard]] BalanceCalculator *calcOf(int id) const;

    Q_INVOKABLE int addSpace(const QString &name, const QString &icon, const QString &description,
                             const QVariantList &memberIds, const QString &currency = QString());
    Q_INVOKABLE bool archiveSpace(int id);
    Q_INVOKABLE bool restoreSpace(int id);
    Q_INVOKABLE bool deleteSpaceForever(int id);
    Q_INVOKABLE void updateSpace(int id, const QString &name, const QString &icon, const QString &description,
                                 const QVariantList &memberIds);
    Q_INVOKABLE void setMembersOf(int id, const QVariantList &memberIds);
    Q_INVOKABLE [[nodiscard]] QVariantList spacesLinking(const QString &type, const QString &content) const;
    Q_INVOKABLE bool linkToSpace(int spaceId, const QString &type, const QString &title, const QString &content);
    // Removes every block of that link from the space; gives their snapshots, in the order they were removed.
    Q_INVOKABLE QVariantList unlinkFromSpace(int spaceId, const QString &type, const QString &content);
    // Undoes an unlink: the blocks back in their places, or false and no change when the space has gone or shows
    // one of the links again.
    Q_INVOKABLE bool restoreLinks(int spaceId, const QVariantList &snapshots);
    Q_INVOKABLE void refreshSort();

    // The accent a space of this id gets from the palette.
    [[nodiscard]] static QColor paletteAccent(int id);
    // The trimmed name, or "Untitled space".
    [[nodiscard]] static QString displayName(const Space &space);
    // "Just now", "%1 min ago" … or the date, for an edit at `updatedAtMs`.
    [[nodiscard]] static QString updatedLabelFor(qint64 updatedAtMs);
    // Blocks of one type word on a page.
    [[nodiscard]] static int blockCountOfType(const PageBlockModel *blocks, const QString &type);

signals:
    void countChanged();
    void countsChanged();
    void sortModeChanged();
    void membersChanged();
    void primaryIdChanged();
    void primaryNameChanged();
    void primaryChanged();
    void archiveChanged();
    void searchQueryChanged();
    void searchResultsChanged();

private:
    [[nodiscard]] const Space *findSpace(int id) const;
    [[nodiscard]] bool sortsBefore(const Space &a, const Space &b) const;
    Space &makeSpace(const QString &name, const QString &icon, const QString &description,
                     const QVariantList &memberIds, qint64 updatedAt, const QString &currency);
    void createModels(Space &space);
    void wireSpace(const Space &space);
    void releaseSpace(const Space &space);
    void setPrimaryId(int id);
    void touch(int id);
    void resort();
    // Announces each space whose "… ago" label differs from the one it announced last.
    void refreshLabels();
    void seedSampleSpaces();

    friend struct RowUpdate;

    ListCore<SpacesManager, Space> m_core;
    MemberModel *m_members = nullptr;
    TodoManager *m_todos = nullptr;
    int m_primaryId = -1;
    QString m_searchQuery;
    TextFilterModel *m_visible = nullptr;
};
