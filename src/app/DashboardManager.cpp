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
    if (spaces) {
        connect(spaces, &SpacesManager::countChanged, this, &DashboardManager::sourceChanged);
        connect(spaces, &SpacesManager::countsChanged, this, &DashboardManager::sourceChanged);
    }
    if (trips) {
        connect(trips, &TripManager::countChanged, this, &DashboardManager::sourceChanged);
        connect(trips, &TripManager::countsChanged, this, &DashboardManager::sourceChanged);
    }
    if (todos) {
        connect(todos, &TodoManager::countChanged, this, &DashboardManager::sourceChanged);
        connect(todos, &TodoManager::countsChanged, this, &DashboardManager::sourceChanged);
    }
    if (budget) {
        connect(budget, &BudgetManager::countChanged, this, &DashboardManager::sourceChanged);
        connect(budget, &BudgetManager::countsChanged, this, &DashboardManager::sourceChanged);
    }
    // The next trip's dates are worded text.
    LanguageChange::follow(this, [this] { recompute(); });
    recompute();
}

DashboardManager::~DashboardManager() = default;

void DashboardManager::recompute()
{
    m_scheduled = false;
    m_summary = computeSummary();
    m_stale = false;
    if (m_summary == m_announced)
        return;
    m_announced = m_summary;
    emit summaryChanged();
}

const DashboardManager::Summary &DashboardManager::current() const
{
    if (m_stale) {
        m_summary = computeSummary();
        m_stale = false;
    }
    return m_summary;
}

// One edit makes a source signal more than once, and may touch several: one pass serves them all.
void DashboardManager::sourceChanged()
{
    m_stale = true;
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_scheduled)
                recompute();
        },
        Qt::QueuedConnection);
}

DashboardManager::Summary DashboardManager::computeSummary() const
{
    Summary summary;
    if (m_spaces) {
        summary.spaceCount = m_spaces->count();
        summary.openTasks += m_spaces->openTaskCount();
        summary.doneTasks += m_spaces->doneTaskCount();
        summary.overdueTasks += m_spaces->overdueTaskCount();
    }
    if (m_todos) {
        summary.openTasks += m_todos->openCount();
        summary.doneTasks += m_todos->doneCount();
        summary.overdueTasks += m_todos->overdueCount();
    }
    if (m_budget)
        summary.budgetDueSoon = m_budget->dueSoonCount();
    if (m_trips) {
        summary.upcomingTrips = m_trips->upcomingCount();
        summary.nextTripTitle = m_trips->nextUpcomingTripTitle();
        summary.nextTripDates = m_trips->nextUpcomingTripDateText();
    }
    return summary;
}
