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
// recomputed on every heartbeat, and a source's part once on the next turn of the event loop after that source's
// counts change (read before then, it is worked out at once); announced only when something changed.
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

    [[nodiscard]] int spaceCount() const { return current().spaceCount; }
    [[nodiscard]] int openTasks() const { return current().openTasks; }
    [[nodiscard]] int doneTasks() const { return current().doneTasks; }
    [[nodiscard]] int overdueTasks() const { return current().overdueTasks; }
    [[nodiscard]] int budgetDueSoon() const { return current().budgetDueSoon; }
    [[nodiscard]] int upcomingTrips() const { return current().upcomingTrips; }
    [[nodiscard]] QString nextTripTitle() const { return current().nextTripTitle; }
    [[nodiscard]] QString nextTripDates() const { return current().nextTripDates; }
    [[nodiscard]] bool hasUpcomingTrip() const { return !current().nextTripTitle.isEmpty(); }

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

    // The sources a summary reads, as flags: a change of one leaves the others' parts as they are.
    enum Source : unsigned { Spaces = 1, Trips = 2, Todos = 4, Budget = 8, EverySource = 15 };
    struct TaskCounts
    {
        int open = 0;
        int done = 0;
        int overdue = 0;
    };

    // Works out the parts that changed and announces the summary if it differs from the last announced.
    void announceChanges();
    // Works the parts of `sources` out again into m_summary.
    void refresh(unsigned sources) const;
    // The summary, its parts worked out again first for the sources that changed since.
    [[nodiscard]] const Summary &current() const;
    // A source's counts changed: its part is worked out again when read, or on the next turn.
    void sourceChanged(Source source);

    QPointer<SpacesManager> m_spaces;
    QPointer<TripManager> m_trips;
    QPointer<TodoManager> m_todos;
    QPointer<BudgetManager> m_budget;
    mutable Summary m_summary;
    // The task counts of the spaces and of the lists, which the summary's add up.
    mutable TaskCounts m_spaceTasks;
    mutable TaskCounts m_listTasks;
    // The sources whose part of m_summary is out of date.
    mutable unsigned m_stale = EverySource;
    // What summaryChanged last announced.
    Summary m_announced;
    bool m_scheduled = false;
};
