#pragma once

#include <QVariantList>

#include "CalendarEventSource.h"

// An event source that holds the list its owner sets, for example from QML.
class ListCalendarEventSource final : public CalendarEventSource
{
    Q_OBJECT
    Q_PROPERTY(QVariantList events READ events WRITE setEvents NOTIFY changed)

public:
    explicit ListCalendarEventSource(QObject *parent = nullptr);

    // One map per event with exactly the keys "id", "title", "description" and "date".
    [[nodiscard]] QVariantList events() const;
    // Every element becomes one event, read from those four keys; emits changed every time.
    void setEvents(const QVariantList &events);

    [[nodiscard]] QList<CalendarEvent> eventList() const override { return m_events; }

private:
    QList<CalendarEvent> m_events;
};
