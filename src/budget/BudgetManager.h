#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "budget/BudgetEntryModel.h"
#include "foundation/ListCore.h"
#include "foundation/Manager.h"
#include "foundation/TextFilterModel.h"

class DatabaseManager;
class MemberModel;

// One budget list; the entry model is owned by the manager and shared by copies of the record.
struct BudgetList
{
    int id = 0;
    QString title;
    QString currency;
    QVariantList memberIds;
    BudgetEntryModel *entries = nullptr;
    qint64 updatedAt = 0;
    QString archivedAt;

    friend bool operator==(const BudgetList &, const BudgetList &) = default;
};

// Non-zero nets of one list: currency code (ascending) to member id to cents of that currency.
using MemberNets = QMap<QString, QHash<int, qint64>>;
[[nodiscard]] MemberNets memberNetsByCurrency(const BudgetEntryModel *entries);

// The budget lists: the active ones as a sorted list model, the archived ones beside them, table "budget_lists",
// and the entry models that the interface uses as the lists' handles. Also the figures across lists, the merged
// reminders and history, the CSV export and the shareable summary.
class BudgetManager final : public QAbstractListModel, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(qlonglong totalAmount READ totalAmount NOTIFY countsChanged)
    Q_PROPERTY(qlonglong doneAmount READ doneAmount NOTIFY countsChanged)
    Q_PROPERTY(QString defaultCurrency READ defaultCurrency NOTIFY defaultCurrencyChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY countsChanged)
    Q_PROPERTY(int dueSoonCount READ dueSoonCount NOTIFY countsChanged)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY countsChanged)
    Q_PROPERTY(int sortMode READ sortMode WRITE setSortMode NOTIFY sortModeChanged)
    Q_PROPERTY(QVariantList archivedItems READ archivedItems NOTIFY archiveChanged)
    Q_PROPERTY(BudgetEntryModel *primaryEntries READ primaryEntries NOTIFY primaryEntriesChanged)
    Q_PROPERTY(QVariantList memberBalances READ memberBalances NOTIFY countsChanged)
    // The active lists whose display title holds the overview's search, in the lists' order.
    Q_PROPERTY(TextFilterModel *visible READ visible CONSTANT)

public:
    enum SortMode { RecentSort = 0, NameSort = 1, AmountSort = 2, DueSoonSort = 3 };
    Q_ENUM(SortMode)

    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        DisplayTitleRole,
        EntryCountRole,
        TotalAmountRole,
        DoneAmountRole,
        DoneCountRole,
        DueSoonCountRole,
        MemberIdsRole,
        EntriesRole,
        CurrencyRole,
    };
    Q_ENUM(Roles)

    explicit BudgetManager(QObject *parent);
    ~BudgetManager() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void cycle() override;
    [[nodiscard]] const char *name() const override { return "budget"; }

    void setDatabase(DatabaseManager *database) { m_core.setDatabase(database); }
    void setMembers(MemberModel *members) { m_members = members; }
    // The day whose refresh (date roles, due repeat rules) the lists have had; the next heartbeat on another
    // day refreshes them and announces it with dayProcessed.
    void setLastProcessedDay(const QDate &day) { m_lastDay = day; }
    void load();
    // The table as load() reads it, read on `db` (a connection of the calling thread's own; see ListStore::fetch),
    // and the load of a table fetched so.
    [[nodiscard]] ListStore::Fetched fetch(const QSqlDatabase &db) const { return m_core.fetch(db); }
    void load(const ListStore::Fetched &table);
    void save();
    void flush();
    // Drops the lists archived more than 30 days before `now`; returns how many went.
    int purgeArchived(const QDateTime &now);
    [[nodiscard]] bool isDirty() const { return m_core.isDirty(); }
    // While on, loads take rows that remote changes wrote and mark nothing for saving.
    void setApplyingRemote(bool on) { m_core.setApplyingRemote(on); }

    [[nodiscard]] int count() const { return m_core.count(); }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] qlonglong totalAmount() const;
    [[nodiscard]] qlonglong doneAmount() const;
    [[nodiscard]] QString defaultCurrency() const { return m_defaultCurrency; }
    [[nodiscard]] int doneCount() const;
    [[nodiscard]] int dueSoonCount() const;
    [[nodiscard]] int entryCount() const;
    [[nodiscard]] int sortMode() const { return m_core.sortMode(); }
    void setSortMode(int mode);
    [[nodiscard]] QVariantList archivedItems() const;
    [[nodiscard]] BudgetEntryModel *primaryEntries() const;
    [[nodiscard]] QVariantList memberBalances() const;
    [[nodiscard]] TextFilterModel *visible() const { return m_visible; }

    Q_INVOKABLE BudgetEntryModel *addList(const QString &title = QString(), const QVariantList &memberIds = {},
                                          const QString &currency = QString());
    Q_INVOKABLE bool archiveListFor(BudgetEntryModel *entries);
    Q_INVOKABLE bool restoreList(int id);
    Q_INVOKABLE bool deleteListForever(int id);
    Q_INVOKABLE [[nodiscard]] int indexOfBudgetList(BudgetEntryModel *entries) const;
    Q_INVOKABLE [[nodiscard]] int idFor(BudgetEntryModel *entries) const;
    Q_INVOKABLE [[nodiscard]] BudgetEntryModel *entriesForId(int listId) const;
    Q_INVOKABLE void setTitleFor(BudgetEntryModel *entries, const QString &title);
    Q_INVOKABLE [[nodiscard]] QString titleFor(BudgetEntryModel *entries) const;
    Q_INVOKABLE [[nodiscard]] QString displayTitleFor(BudgetEntryModel *entries) const;
    Q_INVOKABLE [[nodiscard]] QString currencyFor(BudgetEntryModel *entries) const;
    Q_INVOKABLE void setMembersFor(BudgetEntryModel *entries, const QVariantList &memberIds);
    Q_INVOKABLE void addMemberFor(BudgetEntryModel *entries, int memberId);
    Q_INVOKABLE void removeMemberFor(BudgetEntryModel *entries, int memberId);
    Q_INVOKABLE [[nodiscard]] QVariantList membersFor(BudgetEntryModel *entries) const;
    Q_INVOKABLE [[nodiscard]] QVariantList historyFor(BudgetEntryModel *entries) const;
    Q_INVOKABLE [[nodiscard]] QVariantList historyFor() const { return historyFor(nullptr); }
    // The merged history of the active lists' entries that `take` accepts, as historyFor() gives it.
    [[nodiscard]] QVariantList historyWhere(const std::function<bool(const BudgetEntry &)> &take) const;
    Q_INVOKABLE [[nodiscard]] QVariantList billReminders(int days) const;
    Q_INVOKABLE [[nodiscard]] QVariantList balancesForMember(int memberId, const QString &currency) const;
    Q_INVOKABLE [[nodiscard]] QVariantList balancesForMember(int memberId) const
    {
        return balancesForMember(memberId, QString());
    }
    Q_INVOKABLE [[nodiscard]] QString summaryText(BudgetEntryModel *entries) const;
    Q_INVOKABLE [[nodiscard]] bool copySummary(BudgetEntryModel *entries) const;
    Q_INVOKABLE [[nodiscard]] QString exportCsv(BudgetEntryModel *entries) const;

signals:
    void revisionChanged();
    void countChanged();
    void countsChanged();
    void sortModeChanged();
    void primaryEntriesChanged();
    void archiveChanged();
    void defaultCurrencyChanged();
    void dayProcessed(const QDate &day);

private:
    [[nodiscard]] static QString displayTitle(const BudgetList &list);
    [[nodiscard]] bool inDefaultCurrency(const BudgetList &list) const;
    [[nodiscard]] const BudgetList *activeList(const BudgetEntryModel *entries) const;
    // The history of the accepted entries of one active list (or of all for null), merged newest first.
    [[nodiscard]] QVariantList mergedHistory(const BudgetEntryModel *only,
                                             const std::function<bool(const BudgetEntry &)> &take) const;
    [[nodiscard]] bool sortsBefore(const BudgetList &a, const BudgetList &b) const;
    void resort();
    void onEntriesChanged(BudgetEntryModel *entries);
    void bumpRevision();
    [[nodiscard]] BudgetEntryModel *makeEntryModel();
    [[nodiscard]] QString memberName(int memberId) const;

    // Sample lists of the sample-data switch.
    void seedSampleData();
    BudgetEntryModel *addSampleList(const QString &title, const QVariantList &memberIds, qint64 updatedAt);
    static void applyCategoryPrefixes(BudgetEntryModel *entries, const QList<std::pair<QString, QString>> &table);

    friend struct RowUpdate;

    ListCore<BudgetManager, BudgetList> m_core;
    // Each list's bill reminders with its title, for the day and window they were made for: an edit of one list
    // makes only that list's again.
    mutable QHash<const BudgetEntryModel *, QList<std::pair<qint64, QVariant>>> m_billsOf; // by day (Julian)
    mutable QDate m_billsDay;
    mutable int m_billsDays = -1;
    // A list's reminders before its last edit: an edit that leaves them as they were (most marks paid) keeps them.
    mutable QHash<const BudgetEntryModel *, QList<std::pair<qint64, QVariant>>> m_billsBefore;
    // The merged reminders and the lists they were merged from, in order; handed out again while no list's
    // reminders changed, so that readers can tell them unchanged by `isSharedWith`.
    mutable QVariantList m_bills;
    mutable QList<const BudgetEntryModel *> m_billsFrom;
    void forgetBillsOf(const BudgetEntryModel *entries);
    int m_revision = 0;
    bool m_refreshingDates = false;
    BudgetEntryModel *m_fallbackEntries = nullptr;
    TextFilterModel *m_visible = nullptr;
    MemberModel *m_members = nullptr;
    const QString m_defaultCurrency = QStringLiteral("EUR");
    QDate m_lastDay;
};
