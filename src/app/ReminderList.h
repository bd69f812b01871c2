#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "account/MemberModel.h"
#include "account/SettingsManager.h"
#include "app/DashboardManager.h"
#include "budget/BudgetManager.h"
#include "foundation/KeyedRowsModel.h"
#include "sync/SyncManager.h"

// The window's reminders, derived from the managers it is given and kept current by their change signals (no
// polling), with the read state kept in the setting "readNotifications". One edit makes several sources signal;
// the list works itself out once, a moment later, however many signalled.
class ReminderList : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(SettingsManager *settings READ settings WRITE setSettings NOTIFY sourcesChanged)
    Q_PROPERTY(DashboardManager *dashboard READ dashboard WRITE setDashboard NOTIFY sourcesChanged)
    Q_PROPERTY(BudgetManager *budget READ budget WRITE setBudget NOTIFY sourcesChanged)
    Q_PROPERTY(MemberModel *members READ members WRITE setMembers NOTIFY sourcesChanged)
    Q_PROPERTY(SyncManager *sync READ sync WRITE setSync NOTIFY sourcesChanged)
    Q_PROPERTY(bool guestMode READ guestMode WRITE setGuestMode NOTIFY sourcesChanged)
    Q_PROPERTY(QVariantList recentOthersExpenses READ recentOthersExpenses NOTIFY remindersChanged)
    Q_PROPERTY(QVariantList reminders READ reminders NOTIFY remindersChanged)
    Q_PROPERTY(QStringList readReminderKeys READ readReminderKeys NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY rowsChanged)
    // The rows as a model for the notification lists, handed over in C++: as a JavaScript array, 171 rows cost
    // more than working them out.
    Q_PROPERTY(KeyedRowsModel *rowModel READ rowModel CONSTANT)

public:
    explicit ReminderList(QObject *parent = nullptr);

    [[nodiscard]] SettingsManager *settings() const { return m_settings; }
    [[nodiscard]] DashboardManager *dashboard() const { return m_dashboard; }
    [[nodiscard]] BudgetManager *budget() const { return m_budget; }
    [[nodiscard]] MemberModel *members() const { return m_members; }
    [[nodiscard]] SyncManager *sync() const { return m_sync; }
    [[nodiscard]] bool guestMode() const { return m_guestMode; }
    void setSettings(SettingsManager *settings);
    void setDashboard(DashboardManager *dashboard);
    void setBudget(BudgetManager *budget);
    void setMembers(MemberModel *members);
    void setSync(SyncManager *sync);
    void setGuestMode(bool guestMode);

    [[nodiscard]] QVariantList recentOthersExpenses() const { return m_recentOthers; }
    [[nodiscard]] QVariantList reminders() const { return m_reminders; }
    [[nodiscard]] QStringList readReminderKeys() const { return m_readKeys; }
    [[nodiscard]] QVariantList rows() const { return m_rowModel.rows(); }
    [[nodiscard]] int unreadCount() const { return m_rowModel.flaggedCount(); }
    [[nodiscard]] KeyedRowsModel *rowModel() { return &m_rowModel; }

    // Stores the given keys that belong to reminders showing now; stale keys drop out with every write.
    Q_INVOKABLE void storeReadKeys(const QStringList &keys);
    Q_INVOKABLE void markRead(const QString &key);
    Q_INVOKABLE void markAllRead();

    // Created from QML, the list is worked out once all its sources are set, not once per source.
    void classBegin() override;
    void componentComplete() override;

    // How often the list has worked itself out, for tests that count the passes an edit costs.
    [[nodiscard]] int passCount() const { return m_passCount; }

signals:
    void sourcesChanged();
    void remindersChanged();
    void rowsChanged();

private:
    // What the reminders take from the dashboard's summary.
    struct DashboardFacts
    {
        int overdueTasks = 0;
        QString nextTripTitle;
        QString nextTripDates;

        friend bool operator==(const DashboardFacts &, const DashboardFacts &) = default;
    };
    [[nodiscard]] DashboardFacts dashboardFacts() const;

    void reconnect();
    // Asks for a pass a moment later, once however often it is asked: the edit that asked is drawn first, and
    // a run of edits (bills marked one after another) makes one pass.
    void scheduleRecompute();
    void recompute();
    void recomputeRows();

    QPointer<SettingsManager> m_settings;
    QPointer<DashboardManager> m_dashboard;
    QPointer<BudgetManager> m_budget;
    QPointer<MemberModel> m_members;
    QPointer<SyncManager> m_sync;
    bool m_guestMode = false;
    bool m_building = false;
    // Long enough for the edit's frame to come first, short enough to be the same moment to a person.
    static constexpr int PassDelayMs = 50;
    QTimer m_passTimer;
    int m_passCount = 0;
    DashboardFacts m_dashboardFacts;
    QList<QMetaObject::Connection> m_connections;
    QVariantList m_recentOthers;
    // The bill records of the last pass and their reminders, kept while the budget manager hands out the same.
    QVariantList m_billsSeen;
    std::optional<QVariantList> m_billRows;
    QVariantList m_reminders;
    QStringList m_readKeys;
    KeyedRowsModel m_rowModel;
};
