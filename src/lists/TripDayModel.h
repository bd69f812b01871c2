#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

#include "lists/TripItineraryModel.h"

// One day's activities of an itinerary, in itinerary order, so the trip timeline makes cards only for the day it
// shows. A card's row here leads back to the activity's row in the itinerary through itineraryRow().
class TripDayModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TripItineraryModel *itinerary READ itinerary WRITE setItinerary NOTIFY itineraryChanged)
    Q_PROPERTY(int day READ day WRITE setDay NOTIFY dayChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit TripDayModel(QObject *parent = nullptr);

    [[nodiscard]] TripItineraryModel *itinerary() const;
    void setItinerary(TripItineraryModel *itinerary);
    [[nodiscard]] int day() const { return m_day; }
    void setDay(int day);
    [[nodiscard]] int count() const { return rowCount(); }

    // The itinerary row of this model's row; -1 outside the rows.
    Q_INVOKABLE [[nodiscard]] int itineraryRow(int row) const;

signals:
    void itineraryChanged();
    void dayChanged();
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_day = 1;
};
