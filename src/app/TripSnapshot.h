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

    // Whole days from `today` to the ISO date; 0 for an empty or unreadable text.
    [[nodiscard]] static int daysFrom(const QDate &today, const QString &iso);
};
