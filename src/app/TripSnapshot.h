#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class TripItineraryModel;

// The dashboard's featured trip seen from today (the injectable clock): the countdown, the status pill, the
// statistics tile's value, the trip day the user is on, the itinerary item that comes next and how much of the
// trip is planned. Evaluated when asked; nothing moves it on at midnight.
class TripSnapshot final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TripSnapshot(QObject *parent = nullptr);

    // A map with daysUntil, daysLeft, over, pill, tileValue, currentDay, nextItem (an itemAt map or null),
    // nextCaption, nextLine, plannedDays, progressText and progress (0 … 1). A null itinerary is no trip at all.
    Q_INVOKABLE [[nodiscard]] static QVariantMap of(TripItineraryModel *itinerary, const QString &startIso,
                                                    const QString &endIso, int dayCount);

    // Whole days from today to the start, never below 0 (also for no start or an unreadable one).
    Q_INVOKABLE [[nodiscard]] static int daysUntil(const QString &startIso);
    // The overview card's countdown to an upcoming trip's start: "Today" (also for no start or one already
    // reached), "Tomorrow", then days, weeks from 14 days and months from 60, rounded half up.
    Q_INVOKABLE [[nodiscard]] static QString countdownText(const QString &startIso);
    // Today's day of an ongoing trip, its start being day 1; -1 for any other status or without a start.
    Q_INVOKABLE [[nodiscard]] static int currentDay(const QString &status, const QString &startIso);
    // The dates a new trip is offered: today and two days later, as "yyyy-MM-dd".
    Q_INVOKABLE [[nodiscard]] static QString newTripStartIso();
    Q_INVOKABLE [[nodiscard]] static QString newTripEndIso();

    // Whole days from `today` to the ISO date; 0 for an empty or unreadable text.
    [[nodiscard]] static int daysFrom(const QDate &today, const QString &iso);
};
