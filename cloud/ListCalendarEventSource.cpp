/*
 * Converts between the variant maps of the events property and the typed list that eventList()
 * returns.
 */
#include "ListCalendarEventSource.h"

#include <QVariantMap>

ListCalendarEventSource::ListCalendarEventSource(QObject *parent)
    : CalendarEventSource(parent)
{
}

QVariantList ListCalendarEventSource::events() const
{
    QVariantList result;
    result.reserve(m_events.size());
    for (const CalendarEvent &event : m_events) {
        result.append(QVariantMap{{QStringLiteral("id"), event.id},
                                  {QStringLiteral("title"), event.title},
                                  {QStringLiteral("description"), event.description},
                                  {QStringLiteral("date"), event.date}});
    }
    return result;
}

void ListCalendarEventSource::setEvents(const QVariantList &events)
{
    QList<CalendarEvent> list;
    list.reserve(events.size());
    for (const QVariant &element : events) {
        // An element that isn't a map gives an empty one, and a missing key an empty string, so it
        // still becomes an event.
        const QVariantMap map = element.toMap();
        list.append({map.value(QStringLiteral("id")).toString(), map.value(QStringLiteral("title")).toString(),
                     map.value(QStringLiteral("description")).toString(),
                     map.value(QStringLiteral("date")).toString()});
    }
    // The new list is in place before changed goes out, so a slot that calls events() reads it.
    m_events = list;
    emit changed();
}
