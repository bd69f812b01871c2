/*
 * Collects what the managers know into one ReminderInputs, lets ReminderRules turn it into
 * reminders, and publishes these with their read state as a row model. A source's signal starts a
 * short timer, whose timeout runs recompute; that ends in recomputeRows, which joins the reminders
 * with the stored read keys. Marking something read only writes the setting, and the setting's own
 * signal brings the new state back into the rows. While QML builds the object, passes are held
 * back until componentComplete.
 */
#include "app/ReminderList.h"

#include "app/ReminderRules.h"
#include "foundation/Clock.h"
#include "foundation/LanguageChange.h"

ReminderList::ReminderList(QObject *parent)
    : QObject(parent)
    , m_rowModel(this)
{
    // Must be the field name that ReminderRules::withReadState writes into each row, because
    // unreadCount is the model's count of flagged rows.
    m_rowModel.setFlagField(QStringLiteral("unread"));
    m_passTimer.setSingleShot(true);
    m_passTimer.setInterval(PassDelayMs);
    connect(&m_passTimer, &QTimer::timeout, this, &ReminderList::recompute);
    // Every row is worded here; one pass a moment later, after the sources have worded theirs.
    LanguageChange::follow(this, [this] {
        // The kept bill rows hold finished text. The budget's records do not change with the
        // language, so without this reset the next pass would reuse the old wording.
        m_billRows.reset();
        scheduleRecompute();
    });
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

// A plain flag has no signals to follow, so the connections stay as they are and only a pass is
// needed.
void ReminderList::setGuestMode(bool guestMode)
{
    if (m_guestMode == guestMode)
        return;
    m_guestMode = guestMode;
    emit sourcesChanged();
    recompute();
}

// Dates relative to today are only looked at again when one of these sources changes. Setting a source works
// the list out at once; a source's signals ask for a pass a moment later.
void ReminderList::reconnect()
{
    // Each setter comes through here, so all connections are dropped and made afresh. Otherwise a
    // replaced source would go on asking for passes, and the unchanged ones would be connected
    // twice.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_settings) {
        for (const auto signal : {&SettingsManager::notifyDueSoonChanged, &SettingsManager::billReminderDaysChanged,
                                  &SettingsManager::notifyExpensesChanged, &SettingsManager::notifyTripsChanged,
                                  &SettingsManager::guestFirstStartChanged})
            m_connections.append(connect(m_settings, signal, this, &ReminderList::scheduleRecompute));
        // The read state does not decide which reminders exist, so this skips the delay and the
        // full pass and only works the rows out again.
        m_connections.append(
            connect(m_settings, &SettingsManager::readNotificationsChanged, this, &ReminderList::recomputeRows));
    }
    if (m_budget) {
        m_connections.append(
            connect(m_budget, &BudgetManager::revisionChanged, this, &ReminderList::scheduleRecompute));
        m_connections.append(connect(m_budget, &BudgetManager::countsChanged, this, &ReminderList::scheduleRecompute));
    }
    if (m_dashboard)
        m_connections.append(connect(m_dashboard, &DashboardManager::summaryChanged, this, [this] {
            // Most of the summary (open and done tasks, counts) is no reminder's business.
            if (dashboardFacts() != m_dashboardFacts)
                scheduleRecompute();
        }));
    if (m_sync)
        m_connections.append(connect(m_sync, &SyncManager::groupsChanged, this, &ReminderList::scheduleRecompute));
    emit sourcesChanged();
    recompute();
}

// While this flag is set, both recompute and scheduleRecompute do nothing. An object made in C++
// without these two calls works its list out at each setter instead.
void ReminderList::classBegin()
{
    m_building = true;
}

void ReminderList::componentComplete()
{
    m_building = false;
    recompute();
}

// A running timer is left alone, not restarted, so steady signals cannot put the pass off:
// requests at 0, 20 and 40 ms give one pass about 50 ms after the first.
void ReminderList::scheduleRecompute()
{
    if (!m_building && !m_passTimer.isActive())
        m_passTimer.start();
}

void ReminderList::recompute()
{
    if (m_building)
        return;
    // A pass made at once since the request (a source set) has already seen the change.
    m_passTimer.stop();
    ++m_passCount;
    ReminderInputs in;
    // Read once, so that the window for others' expenses and the one for declined invitations end
    // at the same instant.
    in.now = Clock::now();
    in.guestMode = m_guestMode;
    if (m_settings) {
        in.notifyDueSoon = m_settings->notifyDueSoon();
        in.notifyExpenses = m_settings->notifyExpenses();
        in.notifyTrips = m_settings->notifyTrips();
        in.guestFirstStart = m_settings->guestFirstStart();
    }
    // Kept for the summaryChanged handler, which compares the dashboard against what the last pass
    // saw.
    m_dashboardFacts = dashboardFacts();
    in.overdueTasks = m_dashboardFacts.overdueTasks;
    in.hasUpcomingTrip = !m_dashboardFacts.nextTripTitle.isEmpty();
    in.nextTripTitle = m_dashboardFacts.nextTripTitle;
    in.nextTripDates = m_dashboardFacts.nextTripDates;
    const int currentUser = m_members ? m_members->currentUserId() : 0;
    // Stays empty without a budget, so taking the budget away also clears recentOthersExpenses.
    QVariantList others;
    if (m_budget) {
        if (in.notifyDueSoon) {
            in.bills = m_budget->billReminders(m_settings ? m_settings->billReminderDays() : 3);
            // The manager hands out the same records until a list or the day changes: a task ticked or a note
            // written leaves the bills' reminders (a key naming every overdue bill) as they were.
            if (!m_billRows || !in.bills.isSharedWith(m_billsSeen)) {
                // Holding this copy keeps its storage alive, so a later list cannot land at the
                // same address and be taken for the same records.
                m_billsSeen = in.bills;
                m_billRows = ReminderRules::billReminders(in.bills);
            }
            in.billRows = m_billRows;
        }
        // Only the few entries of the window become records, not the whole history.
        const qint64 nowMs = in.now.toMSecsSinceEpoch();
        others = m_budget->historyWhere([currentUser, nowMs](const BudgetEntry &entry) {
            return ReminderRules::isOthersRecent(entry.settlement, entry.createdBy, entry.createdAt, currentUser, nowMs);
        });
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
    // The expenses are compared as well, since the reminders can stay equal while an entry
    // changes: with two recent entries the reminder shows only their count, so a new amount is
    // seen only here.
    if (built != m_reminders || others != m_recentOthers) {
        m_reminders = built;
        m_recentOthers = others;
        emit remindersChanged();
    }
    recomputeRows();
}

ReminderList::DashboardFacts ReminderList::dashboardFacts() const
{
    if (!m_dashboard)
        return {};
    return {m_dashboard->overdueTasks(), m_dashboard->nextTripTitle(), m_dashboard->nextTripDates()};
}

// Both are compared because a stored key without a showing reminder can come or go with no change
// to the rows, and readReminderKeys is announced by the same signal.
void ReminderList::recomputeRows()
{
    const QStringList readKeys = ReminderRules::parseReadKeys(m_settings ? m_settings->readNotifications() : QString());
    const QVariantList rows = ReminderRules::withReadState(m_reminders, readKeys);
    if (rows == m_rowModel.rows() && readKeys == m_readKeys)
        return;
    m_readKeys = readKeys;
    m_rowModel.setRows(rows);
    emit rowsChanged();
}

// Leaves m_readKeys alone: it follows once the setting signals and recomputeRows reads it back.
// Without settings nothing is stored.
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

// Replaces the stored keys instead of adding to them. Nothing is lost, since keys of reminders no
// longer showing would be dropped on writing anyway.
void ReminderList::markAllRead()
{
    QStringList keys;
    for (const QVariant &reminder : std::as_const(m_reminders))
        keys.append(reminder.toMap().value(QStringLiteral("key")).toString());
    storeReadKeys(keys);
}
