#include "app/DashboardManager.h"

#include "budget/BudgetManager.h"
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
        connect(spaces, &SpacesManager::countChanged, this, &DashboardManager::recompute);
        connect(spaces, &SpacesManager::countsChanged, this, &DashboardManager::recompute);
    }
    if (trips) {
        connect(trips, &TripManager::countChanged, this, &DashboardManager::recompute);
        connect(trips, &TripManager::countsChanged, this, &DashboardManager::recompute);
    }
    if (todos) {
        connect(todos, &TodoManager::countChanged, this, &DashboardManager::recompute);
        connect(todos, &TodoManager::countsChanged, this, &DashboardManager::recompute);
    }
    if (budget) {
        connect(budget, &BudgetManager::countChanged, this, &DashboardManager::recompute);
        connect(budget, &BudgetManager::countsChanged, this, &DashboardManager::recompute);
    }
    recompute();
}

DashboardManager::~DashboardManager() = default;

void DashboardManager::recompute()
{
    Summary summary = computeSummary();
    if (summary == m_summary)
        return;
    m_summary = std::move(summary);
    emit summaryChanged();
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
