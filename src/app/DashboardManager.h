#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "foundation/Manager.h"

class BudgetManager;
class SpacesManager;
class TodoManager;
class TripManager;

// Summary numbers over the spaces, to-do lists, budgets and trips for the interface's badges and reminders;
// recomputed on every heartbeat and whenever a source's counts change, announced only when something changed.
class DashboardManager final : public QObject, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int spaceCount READ spaceCount NOTIFY summaryChanged)
    Q_PROPERTY(int openTasks READ openTasks NOTIFY summaryChanged)
    Q_PROPERTY(int doneTasks READ doneTasks NOTIFY summaryChanged)
    Q_PROPERTY(int overdueTasks READ overdueTasks NOTIFY summaryChanged)
    Q_PROPERTY(int budgetDueSoon READ budgetDueSoon NOTIFY summaryChanged)
    Q_PROPERTY(int upcomingTrips READ upcomingTrips NOTIFY summaryChanged)
    Q_PROPERTY(QString nextTripTitle READ nextTripTitle NOTIFY summaryChanged)
    Q_PROPERTY(QString nextTripDates READ nextTripDates NOTIFY summaryChanged)
    Q_PROPERTY(bool hasUpcomingTrip READ hasUpcomingTrip NOTIFY summaryChanged)

public:
    DashboardManager(SpacesManager *spaces, TripManager *trips, TodoManager *todos, BudgetManager *budget,
                     QObject *parent);
    ~DashboardManager() override;

    void cycle() override { recompute(); }
    [[nodiscard]] const char *name() const override { return "dashboard"; }

    [[nodiscard]] int spaceCount() const { return m_summary.spaceCount; }
    [[nodiscard]] int openTasks() const { return m_summary.openTasks; }
    [[nodiscard]] int doneTasks() const { return m_summary.doneTasks; }
    [[nodiscard]] int overdueTasks() const { return m_summary.overdueTasks; }
    [[nodiscard]] int budgetDueSoon() const { return m_summary.budgetDueSoon; }
    [[nodiscard]] int upcomingTrips() const { return m_summary.upcomingTrips; }
    [[nodiscard]] QString nextTripTitle() const { return m_summary.nextTripTitle; }
    [[nodiscard]] QString nextTripDates() const { return m_summary.nextTripDates; }
    [[nodiscard]] bool hasUpcomingTrip() const { return !m_summary.nextTripTitle.isEmpty(); }

    void recompute();

signals:
    void summaryChanged();

private:
    struct Summary
    {
        int spaceCount = 0;
        int openTasks = 0;
        int doneTasks = 0;
        int overdueTasks = 0;
        int budgetDueSoon = 0;
        int upcomingTrips = 0;
        QString nextTripTitle;
        QString nextTripDates;

        friend bool operator==(const Summary &, const Summary &) = default;
    };

    [[nodiscard]] Summary computeSummary() const;

    QPointer<SpacesManager> m_spaces;
    QPointer<TripManager> m_trips;
    QPointer<TodoManager> m_todos;
    QPointer<BudgetManager> m_budget;
    Summary m_summary;
};
