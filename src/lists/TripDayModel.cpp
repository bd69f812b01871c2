/*
 * Narrows an itinerary to one day by comparing each source row's day role with the chosen day.
 * Choosing another day runs that test again, and the count signal follows the proxy's own row
 * signals, so it covers edits in the source as well.
 */
#include "lists/TripDayModel.h"

TripDayModel::TripDayModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TripDayModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TripDayModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TripDayModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &TripDayModel::countChanged);
}

TripItineraryModel *TripDayModel::itinerary() const
{
    return qobject_cast<TripItineraryModel *>(sourceModel());
}

void TripDayModel::setItinerary(TripItineraryModel *itinerary)
{
    if (itinerary == sourceModel())
        return;
    setSourceModel(itinerary);
    emit itineraryChanged();
}

void TripDayModel::setDay(int day)
{
    if (day == m_day)
        return;
    m_day = day;
    // The filter reads m_day, so the new day must be stored before the rows are tested again.
    invalidateFilter();
    emit dayChanged();
}

int TripDayModel::itineraryRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return mapToSource(index(row, 0)).row();
}

bool TripDayModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceModel()->index(sourceRow, 0, sourceParent).data(TripItineraryModel::DayRole).toInt() == m_day;
}
