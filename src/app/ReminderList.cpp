#include "app/ReminderList.h"

#include "app/ReminderRules.h"
#include "foundation/Clock.h"

ReminderList::ReminderList(QObject *parent)
    : QObject(parent)
{
}

void ReminderList::setSettings(SettingsManager *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    reconnect();
}

void ReminderList::setDashboard(DashboardManager *dashboard)
{
    if (m_dashboard == dashboard)
        return;
    m_dashboard = dashboard;
    reconnect();
}

void ReminderList::setBudget(BudgetManager *budget)
{
    if (m_budget == budget)
        return;
    m_budget = budget;
    reconnect();
}

void ReminderList::setMembers(MemberModel *members)
{
    if (m_members == members)
        return;
    m_members = members;
    reconnect();
}

void ReminderList::setSync(SyncManager *sync)
{
    if (m_sync == sync)
        return;
    m_sync = sync;
    reconnect();
}

void ReminderList::setGuestMode(bool guestMode)
{
    if (m_guestMode == guestMode)
        return;
    m_guestMode = guestMode;
    emit sourcesChanged();
    recompute();
}

// Dates relative to today are only looked at again when one of these sources changes.
void ReminderList::reconnect()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_settings) {
        for (const auto signal : {&SettingsManager::notifyDueSoonChanged, &SettingsManager::billReminderDaysChanged,
                                  &SettingsManager::notifyExpensesChanged, &SettingsManager::notifyTripsChanged,
                                  &SettingsManager::guestFirstStartChanged})
            m_connections.append(connect(m_settings, signal, this, &ReminderList::recompute));
        m_connections.append(
            connect(m_settings, &SettingsManager::readNotificationsChanged, this, &ReminderList::recomputeRows));
    }
    if (m_budget) {
        m_connections.append(connect(m_budget, &BudgetManager::revisionChanged, this, &ReminderList::recompute));
        m_connections.append(connect(m_budget, &BudgetManager::countsChanged, this, &ReminderList::recompute));
    }
    if (m_dashboard)
        m_connections.append(connect(m_dashboard, &DashboardManager::summaryChanged, this, &ReminderList::recompute));
    if (m_sync)
        m_connections.append(connect(m_sync, &SyncManager::groupsChanged, this, &ReminderList::recompute));
    emit sourcesChanged();
    recompute();
}

void ReminderList::classBegin()
{
    m_building = true;
}

void ReminderList::componentComplete()
{
    m_building = false;
    recompute();
}

void ReminderList::recompute()
{
    if (m_building)
        return;
    ReminderInputs in;
    in.now = Clock::now();
    in.guestMode = m_guestMode;
    if (m_settings) {
        in.notifyDueSoon = m_settings->notifyDueSoon();
        in.notifyExpenses = m_settings->notifyExpenses();
        in.notifyTrips = m_settings->notifyTrips();
        in.guestFirstStart = m_settings->guestFirstStart();
    }
    if (m_dashboard) {
        in.overdueTasks = m_dashboard->overdueTasks();
        in.hasUpcomingTrip = m_dashboard->hasUpcomingTrip();
        in.nextTripTitle = m_dashboard->nextTripTitle();
        in.nextTripDates = m_dashboard->nextTripDates();
    }
    const int currentUser = m_members ? m_members->currentUserId() : 0;
    QVariantList others;
    if (m_budget) {
        if (in.notifyDueSoon)
            in.bills = m_budget->billReminders(m_settings ? m_settings->billReminderDays() : 3);
        others = ReminderRules::othersRecent(m_budget->historyFor(), currentUser, in.now.toMSecsSinceEpoch());
    }
    in.recentOthers = others;
    if (m_members) {
        const QPointer<MemberModel> members = m_members;
        in.nameOf = [members](int id) { return members ? members->nameOf(id) : QString(); };
    }
    if (m_sync) {
        in.incomingInvites = m_sync->incomingInvites();
        in.outgoingInvites = m_sync->outgoingInvites();
        in.recentJoins = m_sync->recentJoins();
    }
    const QVariantList built = ReminderRules::build(in);
    if (built != m_reminders || others != m_recentOthers) {
        m_reminders = built;
        m_recentOthers = others;
        emit remindersChanged();
    }
    recomputeRows();
}

void ReminderList::recomputeRows()
{
    const QStringList readKeys = ReminderRules::parseReadKeys(m_settings ? m_settings->readNotifications() : QString());
    const QVariantList rows = ReminderRules::withReadState(m_reminders, readKeys);
    if (rows == m_rows && readKeys == m_readKeys)
        return;
    m_readKeys = readKeys;
    m_rows = rows;
    m_unreadCount = 0;
    for (const QVariant &row : std::as_const(m_rows)) {
        if (row.toMap().value(QStringLiteral("unread")).toBool())
            ++m_unreadCount;
    }
    emit rowsChanged();
}

void ReminderList::storeReadKeys(const QStringList &keys)
{
    if (m_settings)
        m_settings->setReadNotifications(ReminderRules::storedReadKeys(keys, m_reminders));
}

void ReminderList::markRead(const QString &key)
{
    if (m_readKeys.contains(key))
        return;
    storeReadKeys(m_readKeys + QStringList{key});
}

void ReminderList::markAllRead()
{
    QStringList keys;
    for (const QVariant &reminder : std::as_const(m_reminders))
        keys.append(reminder.toMap().value(QStringLiteral("key")).toString());
    storeReadKeys(keys);
}
