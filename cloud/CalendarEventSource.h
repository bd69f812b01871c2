#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One dated item for the calendar sync. The id must stay the same for the same item from one sync to the next.
struct CalendarEvent
{
    QString id;
    QString title;
    QString description;
    QString date; // ISO yyyy-MM-dd; anything else is skipped by the sync
};

// Where the calendar sync takes its events from. Sources store and hand out; the sync decides what it pushes.
class CalendarEventSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The current events in the source's own order.
    [[nodiscard]] virtual QList<CalendarEvent> eventList() const = 0;

signals:
    void changed();
};
