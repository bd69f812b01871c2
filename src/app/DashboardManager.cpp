/*
 * Keeps one cached summary of four sources and works out again only the parts marked in m_stale. A
 * source's signal sets its bit and queues a single pass, while the getters go through current(),
 * which refreshes marked parts at once. Both paths fill the same m_summary, so announceChanges()
 * compares it with the separate m_announced to decide whether to emit.
 */
#include "app/DashboardManager.h"

#include "budget/BudgetManager.h"
#include "foundation/LanguageChange.h"
#include "lists/TodoManager.h"
#include "lists/TripManager.h"
#include "spaces/SpacesManager.h"

DashboardManager::DashboardManager(SpacesManager *spaces, TripManager *trips, TodoManager *todos,
                                   BudgetManager *budget, QObject *parent)
    : QObject(parent)
    , m_spaces(spaces)
    , m_trips(trips)
    , m_todos(todos)
    , m_budget(budget)
{
    // A null source is left unconnected, and refresh() gives its part zeros or empty text.
    const auto follow = [this](auto *source, auto countChanged, auto countsChanged, Source part) {
        if (!source)
            return;
        connect(source, countChanged, this, [this, part] { sourceChanged(part); });
        connect(source, countsChanged, this, [this, part] { sourceChanged(part); });
    };
    follow(spaces, &SpacesManager::countChanged, &SpacesManager::countsChanged, Spaces);
    follow(trips, &TripManager::countChanged, &TripManager::countsChanged, Trips);
    follow(todos, &TodoManager::countChanged, &TodoManager::countsChanged, Todos);
    follow(budget, &BudgetManager::countChanged, &BudgetManager::countsChanged, Budget);
    // The next trip's dates are worded text.
    LanguageChange::follow(this, [this] { recompute(); });
    recompute();
}

DashboardManager::~DashboardManager() = default;

void DashboardManager::recompute()
{
    // A heartbeat or a language change names no source, so all four are read again.
    m_stale = EverySource;
    announceChanges();
}

void DashboardManager::announceChanges()
{
    // Cleared before emitting, so a source changed by a slot of summaryChanged can queue a new
    // pass.
    m_scheduled = false;
    // A getter may already have refreshed m_summary, so only the last announced copy shows whether
    // listeners are behind.
    if (current() == m_announced)
        return;
    m_announced = m_summary;
    emit summaryChanged();
}

const DashboardManager::Summary &DashboardManager::current() const
{
    if (m_stale)
        refresh(m_stale);
    return m_summary;
}

// One edit makes a source signal more than once, and may touch several: one pass serves them all.
void DashboardManager::sourceChanged(Source source)
{
    m_stale |= source;
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A recompute() in between has already announced the change and cleared the flag,
            // which leaves this call nothing to do.
            if (m_scheduled)
                announceChanges();
        },
        Qt::QueuedConnection);
}

void DashboardManager::refresh(unsigned sources) const
{
    // Cleared before the sources are read, so a signal raised during the reading marks its part
    // again.
    m_stale &= ~sources;
    if (sources & Spaces) {
        m_summary.spaceCount = m_spaces ? m_spaces->count() : 0;
        m_spaceTasks = m_spaces ? TaskCounts{m_spaces->openTaskCount(), m_spaces->doneTaskCount(),
                                             m_spaces->overdueTaskCount()}
                                : TaskCounts{};
    }
    if (sources & Todos) {
        m_listTasks = m_todos ? TaskCounts{m_todos->openCount(), m_todos->doneCount(), m_todos->overdueCount()}
                              : TaskCounts{};
    }
    // Either source alone changes the sums, so the other's counts come from its cache: lists going
    // from 3 to 4 open beside 5 in spaces give 9.
    if (sources & (Spaces | Todos)) {
        m_summary.openTasks = m_spaceTasks.open + m_listTasks.open;
        m_summary.doneTasks = m_spaceTasks.done + m_listTasks.done;
        m_summary.overdueTasks = m_spaceTasks.overdue + m_listTasks.overdue;
    }
    if (sources & Budget)
        m_summary.budgetDueSoon = m_budget ? m_budget->dueSoonCount() : 0;
    if (sources & Trips) {
        m_summary.upcomingTrips = m_trips ? m_trips->upcomingCount() : 0;
        m_summary.nextTripTitle = m_trips ? m_trips->nextUpcomingTripTitle() : QString();
        m_summary.nextTripDates = m_trips ? m_trips->nextUpcomingTripDateText() : QString();
    }
}
