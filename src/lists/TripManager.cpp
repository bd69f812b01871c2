/*
 * Keeps the active trips as rows of a Qt list model and derives from their dates, items and
 * today's date the titles, lengths, statuses and labels shown for them. Callers name a trip by its
 * itinerary model pointer, which stays the same when rows move, while row numbers and Trip
 * pointers do not outlive a change of the list. The trip setters pass through editTrip(), which
 * finds the row, applies the change, touches the trip and re-sorts; edits of the items arrive
 * through a signal connected in makeItinerary(). The first row in the current order is the primary
 * trip, so operations that can change that row compare it before and after. Storage, ids and the
 * archive are handed to m_core, and changes also raise one revision counter.
 */
#include "lists/TripManager.h"

#include <QSqlQuery>

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/IsoDate.h"
#include "foundation/MemberIds.h"
#include "foundation/SampleData.h"

namespace {

// Trip lengths are capped at the itinerary model's own highest day, so dayCountOf() and
// addDayFor() agree with it on the last day.
constexpr int MaxTripDays = TripItineraryModel::MaxDay;

const QString LongDatePattern = QStringLiteral("MMM d, yyyy");
const QString ShortDatePattern = QStringLiteral("MMM d");
const QString DayLabelPattern = QStringLiteral("ddd, MMM d");

// The first and last day of a trip for its status: a missing date stands in for the other one.
QDate firstDay(const Trip &trip)
{
    return trip.start.isValid() ? trip.start : trip.end;
}

QDate lastDay(const Trip &trip)
{
    return trip.end.isValid() ? trip.end : trip.start;
}

// The order follows the column list given to m_core in the constructor, except that "position" has
// no value here. That puts the itinerary at 7 and archived_at at 8, the same numbers readTrip uses
// in load(), so a new field has to be placed alike in all three. The itinerary must not be null.
QVariantList valuesOf(const Trip &trip)
{
    return {trip.id,
            trip.title,
            trip.destination,
            isoDateText(trip.start),
            isoDateText(trip.end),
            DatabaseManager::idListToJson(trip.memberIds),
            trip.updatedAt,
            trip.itinerary->toJsonText(),
            trip.archivedAt};
}

} // namespace

TripManager::TripManager(QObject *parent)
    : QAbstractListModel(parent)
    , m_core(*this, QStringLiteral("trips"),
             {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("destination"),
              QStringLiteral("start_date"), QStringLiteral("end_date"), QStringLiteral("member_ids"),
              QStringLiteral("updated_at"), QStringLiteral("position"), QStringLiteral("itinerary"),
              QStringLiteral("archived_at")},
             {valuesOf, [this](const Trip &a, const Trip &b) { return sortsBefore(sortMode(), a, b); },
              [this](const Trip &trip) { releaseLater(trip.itinerary, this); },
              {QStringLiteral("itinerary")},
              {DisplayTitleRole, DateTextRole}})
{
    // Several kinds of change feed one counter, so that a binding which calls a reader such as
    // titleFor() can also read revision and be evaluated again when the answer may differ. One
    // operation may raise it more than once: addTrip() emits both countChanged and countsChanged.
    // Only a difference in the value means something, not its size.
    connect(this, &QAbstractItemModel::dataChanged, this, &TripManager::bumpRevision);
    connect(this, &QAbstractItemModel::modelReset, this, &TripManager::bumpRevision);
    connect(this, &QAbstractItemModel::rowsMoved, this, &TripManager::bumpRevision);
    connect(this, &TripManager::countChanged, this, &TripManager::bumpRevision);
    connect(this, &TripManager::countsChanged, this, &TripManager::bumpRevision);

    // Stands in as the primary itinerary while there are no active trips, so primaryItinerary()
    // has a model to return. It belongs to no trip, so the setters find no row for it and do
    // nothing.
    m_fallback = new TripItineraryModel(this);
    m_visible = new TextFilterModel(this);
    m_visible->setSourceModel(this);
    // These are role names and must match the strings in roleNames(). Searching the display title
    // rather than the title lets an untitled trip be found by the text it is shown under.
    m_visible->setSearchRoles({QStringLiteral("displayTitle"), QStringLiteral("destination")});
    if (sampleDataEnabled())
        seedSampleTrips();

    // Connected only now, so that building the sample trips is not what marks the table for saving.
    const auto markDirty = [this] { m_core.markDirty(); };
    connect(this, &TripManager::countChanged, this, markDirty);
    connect(this, &TripManager::countsChanged, this, markDirty);
}

int TripManager::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant TripManager::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const Trip &trip = m_core.rows().at(index.row());
    switch (role) {
    case IdRole:
        return trip.id;
    case TitleRole:
        return trip.title;
    case DestinationRole:
        return trip.destination;
    case DisplayTitleRole:
        return displayTitleOf(trip);
    case StartIsoRole:
        return isoDateText(trip.start);
    case EndIsoRole:
        return isoDateText(trip.end);
    case DateTextRole:
        return dateTextOf(trip);
    case DayCountRole:
        return dayCountOf(trip);
    case MemberIdsRole:
        return trip.memberIds;
    case ItemCountRole:
        return trip.itinerary->count();
    // Worked out afresh at each read. The status field of the trip only remembers what cycle()
    // last compared with, and may lag behind after midnight.
    case StatusRole:
        return statusOf(trip);
    case ItineraryRole:
        return QVariant::fromValue(trip.itinerary);
    default:
        return {};
    }
}

QHash<int, QByteArray> TripManager::roleNames() const
{
    return {{IdRole, "tripId"},          {TitleRole, "title"},       {DestinationRole, "destination"},
            {DisplayTitleRole, "displayTitle"}, {StartIsoRole, "startIso"}, {EndIsoRole, "endIso"},
            {DateTextRole, "dateText"},  {DayCountRole, "dayCount"}, {MemberIdsRole, "memberIds"},
            {ItemCountRole, "itemCount"}, {StatusRole, "status"},    {ItineraryRole, "itinerary"}};
}

// Derived values

QString TripManager::displayTitleOf(const Trip &trip)
{
    // Trimming serves only the test for blankness; the text is returned as stored. A blank title
    // gives way to the destination, and a blank destination to the translated placeholder.
    if (!trip.title.trimmed().isEmpty())
        return trip.title;
    if (!trip.destination.trimmed().isEmpty())
        return trip.destination;
    return tr("Untitled trip");
}

int TripManager::dayCountOf(const Trip &trip)
{
    // Both end days count, hence the + 1: June 10 to June 12 is 2 days apart and gives 3. An end
    // before the start counts as one day. The cap is applied while the number is still 64 bits
    // wide, so the conversion to int cannot overflow.
    if (trip.start.isValid() && trip.end.isValid()) {
        if (trip.end < trip.start)
            return 1;
        return int(std::min<qint64>(trip.start.daysTo(trip.end) + 1, MaxTripDays));
    }
    if (trip.start.isValid() || trip.end.isValid())
        return 1;
    // Without dates the plan decides the length: items planned up to day 4 would make it 4, and an
    // empty plan or no itinerary makes it 1. The result is therefore at least 1 in every branch.
    return std::max(trip.itinerary ? trip.itinerary->plannedDayCount() : 0, 1);
}

QString TripManager::dateTextOf(const Trip &trip)
{
    if (!trip.start.isValid() && !trip.end.isValid())
        return QString();
    if (!trip.start.isValid())
        return localeDateText(trip.end, LongDatePattern);
    if (!trip.end.isValid() || trip.start == trip.end)
        return localeDateText(trip.start, LongDatePattern);
    // The start leaves out its year when the end shows the same one: in English, "Jun 10 – Jun 12,
    // 2025", but "Dec 30, 2025 – Jan 2, 2026".
    const QString &startPattern = trip.start.year() == trip.end.year() ? ShortDatePattern : LongDatePattern;
    // Passing both texts to one arg() call fills the two places in a single pass, so nothing
    // inside the first text can be taken for a placeholder.
    return tr("%1 – %2").arg(localeDateText(trip.start, startPattern), localeDateText(trip.end, LongDatePattern));
}

QString TripManager::statusOf(const Trip &trip)
{
    // The first and last day both belong to the trip, so a trip that starts and ends today is
    // "ongoing". With only one date known, that day is the whole trip: "upcoming" before it,
    // "ongoing" on it, "past" after it. The words are fixed keys, compared in upcomingCount() and
    // cycle(), so they are not translated.
    const QDate first = firstDay(trip);
    if (!first.isValid())
        return QStringLiteral("none");
    const QDate today = Clock::today();
    if (today < first)
        return QStringLiteral("upcoming");
    if (today <= lastDay(trip))
        return QStringLiteral("ongoing");
    return QStringLiteral("past");
}

QString TripManager::dayLabel(const Trip *trip, int day)
{
    // Any int may come from the interface; days past the calendar's end read as numbered days.
    const QDate date = trip && trip->start.isValid() ? trip->start.addDays(qint64(day) - 1) : QDate();
    if (date.isValid())
        return localeDateText(date, DayLabelPattern);
    return tr("Day %1").arg(day);
}

// Properties

int TripManager::itemCount() const
{
    int items = 0;
    for (const Trip &trip : m_core.rows())
        items += trip.itinerary->count();
    return items;
}

int TripManager::upcomingCount() const
{
    // A trip under way still counts as upcoming here; undated and past trips do not.
    return int(std::count_if(m_core.rows().cbegin(), m_core.rows().cend(), [](const Trip &trip) {
        const QString status = statusOf(trip);
        return status == QLatin1String("upcoming") || status == QLatin1String("ongoing");
    }));
}

void TripManager::setSortMode(int mode)
{
    // LengthSort is the last of the modes and is passed as the upper bound, so a mode added after
    // it has to be named here too. When m_core reports no change, neither the signal nor the
    // sorting follows.
    if (!m_core.setSortMode(mode, LengthSort))
        return;
    emit sortModeChanged();
    resort();
}

QVariantList TripManager::archivedItems() const
{
    return m_core.archivedItems([](const Trip &trip) {
        // The display title is used so that an archived trip without a title still has a name in
        // the list.
        return QVariantMap{{QStringLiteral("title"), displayTitleOf(trip)}};
    });
}

TripItineraryModel *TripManager::primaryItinerary() const
{
    // The primary trip is whichever one the current sort order puts first, so a new sort mode or a
    // single edit can change it. Code that alters the order or the set of trips has to emit
    // primaryItineraryChanged when that happens.
    return m_core.rows().isEmpty() ? m_fallback : m_core.rows().first().itinerary;
}

int TripManager::primaryDayCount() const
{
    return m_core.rows().isEmpty() ? 1 : dayCountOf(m_core.rows().first());
}

// Finding trips

int TripManager::indexOfTrip(TripItineraryModel *itinerary) const
{
    // A null model names no trip, and callers treat the negative row as "not found".
    if (!itinerary)
        return -1;
    return m_core.rowWhere([itinerary](const Trip &trip) { return trip.itinerary == itinerary; });
}

const Trip *TripManager::findTrip(TripItineraryModel *itinerary) const
{
    const int row = indexOfTrip(itinerary);
    // Points into the row list. Use it at once and do not keep it across an edit, a re-sort or a
    // load, which can move or replace the record.
    return row < 0 ? nullptr : &m_core.rows().at(row);
}

TripItineraryModel *TripManager::itineraryForId(int tripId) const
{
    // Searches the active trips; the id of an archived one gives nullptr.
    const auto found = std::find_if(m_core.rows().cbegin(), m_core.rows().cend(),
                                    [tripId](const Trip &trip) { return trip.id == tripId; });
    return found == m_core.rows().cend() ? nullptr : found->itinerary;
}

const Trip *TripManager::nextUpcomingTrip() const
{
    // Skips trips without dates and trips whose last day has passed, then takes the earliest first
    // day. Trips under way take part: on June 10, one from June 8 to 12 wins over one from June 15
    // to 18. The strict comparison leaves a tie with the trip that stands higher in the current
    // order.
    const QDate today = Clock::today();
    const Trip *next = nullptr;
    for (const Trip &trip : m_core.rows()) {
        const QDate first = firstDay(trip);
        if (!first.isValid() || lastDay(trip) < today)
            continue;
        if (!next || first < firstDay(*next))
            next = &trip;
    }
    return next;
}

// Creating and editing

TripItineraryModel *TripManager::makeItinerary()
{
    // Added, sample and newly loaded trips all get their model here, because this connection is
    // what carries item edits to onItineraryChanged(). A model created elsewhere would change
    // without its trip being touched. The manager is the parent and so owns the model.
    auto *itinerary = new TripItineraryModel(this);
    connect(itinerary, &TripItineraryModel::countsChanged, this,
            [this, itinerary] { onItineraryChanged(itinerary); });
    return itinerary;
}

TripItineraryModel *TripManager::addTrip(const QString &title, const QString &destination, const QString &startIso,
                                         const QString &endIso, const QVariantList &memberIds)
{
    // Checked before anything is created, so a refused trip leaves no stray model behind. The
    // caller receives nullptr.
    if (!m_core.hasFreeId())
        return nullptr;
    TripItineraryModel *itinerary = makeItinerary();
    Trip trip;
    trip.id = m_core.takeId();
    trip.title = title.trimmed();
    trip.destination = destination.trimmed();
    trip.start = parseIsoDate(startIso);
    trip.end = parseIsoDate(endIso);
    trip.memberIds = normalizedMemberIds(memberIds);
    trip.itinerary = itinerary;
    trip.updatedAt = Clock::currentMSecsSinceEpoch();
    m_core.append(trip);
    emit countChanged();
    emit countsChanged();
    // Emitted here without a comparison because resort() returns early for a single row, and so
    // would not announce the first trip taking over from m_fallback. If sorting then brings
    // another trip to the front, resort() emits the signal again.
    emit primaryItineraryChanged();
    resort();
    return itinerary;
}

template <typename Change>
bool TripManager::editTrip(TripItineraryModel *itinerary, Change change, bool lengthChanged)
{
    // The callback gets the record itself, so one that refuses should return false before altering
    // it: nothing is touched or announced in that case.
    const int row = indexOfTrip(itinerary);
    if (row < 0 || !change(m_core.rows()[row]))
        return false;
    // The row number holds only until resort(), which may move the trip, so everything that needs
    // it comes first.
    m_core.touch(row);
    if (lengthChanged)
        emit countsChanged();
    resort();
    return true;
}

void TripManager::setTitleFor(TripItineraryModel *itinerary, const QString &title)
{
    // A blank title is accepted; displayTitleOf() then falls back on the destination. The callback
    // returns true whatever the text, so setting the same title again still touches the trip.
    editTrip(itinerary, [&title](Trip &trip) {
        trip.title = title.trimmed();
        return true;
    });
}

void TripManager::setDestinationFor(TripItineraryModel *itinerary, const QString &destination)
{
    editTrip(itinerary, [&destination](Trip &trip) {
        trip.destination = destination.trimmed();
        return true;
    });
}

void TripManager::setDatesFor(TripItineraryModel *itinerary, const QString &startIso, const QString &endIso)
{
    // Both dates are replaced together, and an invalid one counts as missing. Their order is not
    // checked here: dayCountOf() takes an end before the start as a single day, and addDayFor()
    // straightens it out.
    editTrip(itinerary, [&](Trip &trip) {
        trip.start = parseIsoDate(startIso);
        trip.end = parseIsoDate(endIso);
        return true;
    });
}

bool TripManager::addDayFor(TripItineraryModel *itinerary)
{
    return editTrip(
        itinerary,
        [](Trip &trip) {
            // Each branch adds one day to the length dayCountOf() reports. An end before the start
            // is first pulled up to the start: June 10 to June 5 becomes June 10 alone, then June
            // 10 to 11. A trip already at MaxTripDays is refused, and the caller gets false.
            if (trip.start.isValid() && trip.end.isValid()) {
                if (trip.end < trip.start)
                    trip.end = trip.start;
                if (trip.start.daysTo(trip.end) + 1 >= MaxTripDays)
                    return false;
                trip.end = trip.end.addDays(1);
            } else if (trip.start.isValid()) {
                trip.end = trip.start.addDays(1);
            } else if (trip.end.isValid()) {
                // With only an end date known, the trip grows backwards, so the date that was
                // entered stays: an end on June 10 gives June 9 to 10.
                trip.start = trip.end.addDays(-1);
            } else {
                // An undated trip gets its dates here, starting today. Items planned up to day 3
                // give an end of today + 3, which is 4 days, one more than before; an empty plan
                // gives 2 days. The upper bound is MaxTripDays - 1 because the start day counts as
                // well.
                const QDate today = Clock::today();
                trip.start = today;
                // Items may lie on any day; the trip they make is at most as long as the longest trip.
                trip.end = today.addDays(std::clamp(trip.itinerary->plannedDayCount(), 1, MaxTripDays - 1));
            }
            return true;
        },
        true);
}

bool TripManager::removeDayFor(TripItineraryModel *itinerary)
{
    return editTrip(
        itinerary,
        [](Trip &trip) {
            // A trip keeps at least one day, and without both dates there is no range to shorten.
            // June 10 to 12 becomes June 10 to 11, while June 10 to 10 is refused. Only the end
            // date moves; this method leaves items planned for the dropped day where they are.
            if (!trip.start.isValid() || !trip.end.isValid() || trip.end <= trip.start)
                return false;
            trip.end = trip.end.addDays(-1);
            return true;
        },
        true);
}

void TripManager::setMembersFor(TripItineraryModel *itinerary, const QVariantList &memberIds)
{
    // addMemberFor() and removeMemberFor() also end here, so their lists are normalized in the
    // same way as one set whole.
    editTrip(itinerary, [&memberIds](Trip &trip) {
        trip.memberIds = normalizedMemberIds(memberIds);
        return true;
    });
}

void TripManager::addMemberFor(TripItineraryModel *itinerary, int memberId)
{
    // The new list is made from the trip's present one. A model that belongs to no active trip
    // changes nothing.
    if (const Trip *trip = findTrip(itinerary))
        setMembersFor(itinerary, withMember(trip->memberIds, memberId));
}

void TripManager::removeMemberFor(TripItineraryModel *itinerary, int memberId)
{
    if (const Trip *trip = findTrip(itinerary))
        setMembersFor(itinerary, withoutMember(trip->memberIds, memberId));
}

void TripManager::onItineraryChanged(TripItineraryModel *itinerary)
{
    // A load updating the itineraries is no edit of the trips.
    if (m_core.loading())
        return;
    // The connection from makeItinerary() lasts as long as the model, so a signal can also come
    // from a model that no active trip holds, such as one whose trip is not yet in the list.
    const int row = indexOfTrip(itinerary);
    if (row < 0)
        return;
    m_core.touch(row);
    emit countsChanged();
    if (sortMode() == RecentSort)
        resort();
}

bool TripManager::sortsBefore(int mode, const Trip &a, const Trip &b)
{
    // Each mode decides only when the two trips differ in its key; otherwise the lower id goes
    // first, so trips with equal keys keep a fixed order between sorts. An unknown mode sorts by
    // id alone.
    switch (mode) {
    case RecentSort:
        // The most recently updated trip comes first.
        if (a.updatedAt != b.updatedAt)
            return a.updatedAt > b.updatedAt;
        break;
    case NameSort:
        // Compares the shown titles, so an untitled trip is placed by its destination. Titles that
        // differ only in case count as equal and fall through to the id.
        if (const int order = displayTitleOf(a).compare(displayTitleOf(b), Qt::CaseInsensitive))
            return order < 0;
        break;
    case StartSort:
        // Trips without a start date go last, including those that have only an end date.
        if (a.start.isValid() != b.start.isValid())
            return a.start.isValid();
        if (a.start != b.start)
            return a.start < b.start;
        break;
    case LengthSort:
        // Longest first, by the capped length of dayCountOf(); undated trips take part with their
        // planned days.
        if (const int lengthA = dayCountOf(a), lengthB = dayCountOf(b); lengthA != lengthB)
            return lengthA > lengthB;
        break;
    default:
        break;
    }
    return a.id < b.id;
}

void TripManager::resort()
{
    if (count() < 2)
        return;
    // The model pointer is compared, since the records themselves move. Moves further down leave
    // the primary trip alone and are not announced as a change of it.
    TripItineraryModel *firstBefore = m_core.rows().first().itinerary;
    if (m_core.resort() && m_core.rows().first().itinerary != firstBefore)
        emit primaryItineraryChanged();
}

void TripManager::bumpRevision()
{
    ++m_revision;
    emit revisionChanged();
}

// Archive

bool TripManager::archiveTripFor(TripItineraryModel *itinerary)
{
    const int row = indexOfTrip(itinerary);
    if (row < 0)
        return false;
    // Taken through primaryItinerary() so that archiving the last active trip is noticed too: the
    // value then goes from that trip's model to m_fallback.
    TripItineraryModel *primaryBefore = primaryItinerary();
    m_core.archive(row);
    // Raised ahead of the signals below, so their receivers find a new revision already;
    // countChanged and countsChanged raise it again.
    bumpRevision();
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    if (primaryItinerary() != primaryBefore)
        emit primaryItineraryChanged();
    return true;
}

bool TripManager::restoreTrip(int id)
{
    // With no active trips this is null, which differs from any restored trip's model, so the
    // change from m_fallback to the restored trip is announced.
    TripItineraryModel *firstBefore = m_core.rows().isEmpty() ? nullptr : m_core.rows().first().itinerary;
    if (!m_core.restore(id))
        return false;
    bumpRevision();
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    // Settles the effect of the restore itself before sorting; resort() makes its own comparison
    // and emits again if the order then puts another trip first. After a successful restore there
    // is at least one row to read.
    if (m_core.rows().first().itinerary != firstBefore)
        emit primaryItineraryChanged();
    resort();
    return true;
}

bool TripManager::deleteTripForever(int id)
{
    if (!m_core.deleteForever(id))
        return false;
    // Only the archive has lost an entry, so the counts and the primary trip are not announced.
    emit archiveChanged();
    return true;
}

// Readers

QString TripManager::titleFor(TripItineraryModel *itinerary) const
{
    // The readers from here on answer for active trips. For a null or unknown model they give an
    // empty value, except that dayCountFor() gives 1, idFor() gives -1 and dayLabelFor() gives the
    // numbered label.
    const Trip *trip = findTrip(itinerary);
    return trip ? trip->title : QString();
}

QString TripManager::destinationFor(TripItineraryModel *itinerary) const
{
    const Trip *trip = findTrip(itinerary);
    return trip ? trip->destination : QString();
}

QString TripManager::displayTitleFor(TripItineraryModel *itinerary) const
{
    const Trip *trip = findTrip(itinerary);
    return trip ? displayTitleOf(*trip) : QString();
}

QString TripManager::dateTextFor(TripItineraryModel *itinerary) const
{
    const Trip *trip = findTrip(itinerary);
    return trip ? dateTextOf(*trip) : QString();
}

QString TripManager::startIsoFor(TripItineraryModel *itinerary) const
{
    const Trip *trip = findTrip(itinerary);
    return trip ? isoDateText(trip->start) : QString();
}

QString TripManager::endIsoFor(TripItineraryModel *itinerary) const
{
    const Trip *trip = findTrip(itinerary);
    return trip ? isoDateText(trip->end) : QString();
}

QString TripManager::statusFor(TripItineraryModel *itinerary) const
{
    const Trip *trip = findTrip(itinerary);
    return trip ? statusOf(*trip) : QString();
}

QVariantList TripManager::membersFor(TripItineraryModel *itinerary) const
{
    const Trip *trip = findTrip(itinerary);
    return trip ? trip->memberIds : QVariantList();
}

int TripManager::dayCountFor(TripItineraryModel *itinerary) const
{
    const Trip *trip = findTrip(itinerary);
    return trip ? dayCountOf(*trip) : 1;
}

QString TripManager::dayLabelFor(TripItineraryModel *itinerary, int day) const
{
    return dayLabel(findTrip(itinerary), day);
}

QString TripManager::primaryDayLabel(int day) const
{
    return dayLabel(m_core.rows().isEmpty() ? nullptr : &m_core.rows().first(), day);
}

int TripManager::idFor(TripItineraryModel *itinerary) const
{
    const Trip *trip = findTrip(itinerary);
    return trip ? trip->id : -1;
}

QVariantList TripManager::tripChoices() const
{
    // The choices follow the current sort order, so callers should keep the tripId and not the
    // position; itineraryForId() leads back from the id to the model.
    QVariantList choices;
    for (const Trip &trip : m_core.rows())
        choices.append(QVariantMap{{QStringLiteral("tripId"), trip.id}, {QStringLiteral("title"), displayTitleOf(trip)}});
    return choices;
}

QString TripManager::nextUpcomingTripTitle() const
{
    const Trip *trip = nextUpcomingTrip();
    return trip ? displayTitleOf(*trip) : QString();
}

QString TripManager::nextUpcomingTripDateText() const
{
    const Trip *trip = nextUpcomingTrip();
    return trip ? dateTextOf(*trip) : QString();
}

TripItineraryModel *TripManager::featuredItinerary() const
{
    // Picks the same trip as nextUpcomingTripTitle() and nextUpcomingTripDateText(). When there is
    // none, those two are empty while this falls back on the primary itinerary, so a model can be
    // featured without a title from them.
    const Trip *trip = nextUpcomingTrip();
    return trip ? trip->itinerary : primaryItinerary();
}

// Heartbeat and persistence

void TripManager::cycle()
{
    // A status changes with the date and without any edit, so it is compared with the word last
    // published and announced only when it differs. A trip starting June 10 turns from "upcoming"
    // to "ongoing" in the first cycle on that day. A trip from addTrip() has an empty word at
    // first, so its first cycle announces it.
    for (int row = 0; row < count(); ++row) {
        const QString status = statusOf(m_core.rows().at(row));
        if (status == m_core.rows().at(row).status)
            continue;
        m_core.rows()[row].status = status;
        emit dataChanged(index(row), index(row), {StatusRole});
    }
    flush();
}

void TripManager::flush()
{
    m_core.flush();
}

void TripManager::load()
{
    load(m_core.fetch());
}

void TripManager::load(const ListStore::Fetched &table)
{
    const auto readTrip = [this](const ListStore::Record &row, const Trip *previous, bool &itemsChanged) {
        Trip trip;
        // The numbers are positions in the fetched row and follow the order of valuesOf().
        trip.id = row.value(0).toInt();
        trip.title = row.value(1).toString();
        trip.destination = row.value(2).toString();
        trip.start = parseIsoDate(row.value(3).toString());
        trip.end = parseIsoDate(row.value(4).toString());
        trip.memberIds = DatabaseManager::parseIdList(row.value(5).toString());
        trip.updatedAt = row.value(6).toLongLong();
        // A trip already known keeps its model, so pointers held by the interface stay good across
        // a reload and the change signal is not connected twice. The items are then read into that
        // same model.
        trip.itinerary = previous ? previous->itinerary : makeItinerary();
        itemsChanged = m_core.readItems(*trip.itinerary, row, 7);
        // Filled in at once, so the next cycle() does not announce a status that has not changed
        // since the load.
        trip.status = statusOf(trip);
        trip.archivedAt = row.value(8).toString();
        return trip;
    };
    // An empty database receives the sample trips (or an empty table) at once.
    const auto announce = [this] {
        emit countChanged();
        emit countsChanged();
        emit primaryItineraryChanged();
        emit archiveChanged();
    };
    // Any other result ends here, so old archived trips are purged only after a table was really
    // loaded.
    if (m_core.load(table, readTrip, announce) != ListCore<TripManager, Trip>::LoadResult::Loaded)
        return;
    if (m_core.purgeArchived() > 0)
        emit archiveChanged();
}

// Sample trips

TripItineraryModel *TripManager::addSampleTrip(const QString &title, const QString &destination, int startOffset,
                                               int endOffset, const QVariantList &memberIds)
{
    // The offsets are days from today: -1 and 3 make a five-day trip that began yesterday.
    const QDate today = Clock::today();
    Trip trip;
    trip.id = m_core.takeId();
    trip.title = title;
    trip.destination = destination;
    trip.start = today.addDays(startOffset);
    trip.end = today.addDays(endOffset);
    trip.memberIds = normalizedMemberIds(memberIds);
    trip.itinerary = makeItinerary();
    trip.updatedAt = Clock::currentMSecsSinceEpoch();
    // Appended straight to the rows, without the signals and sorting of addTrip();
    // seedSampleTrips() resets the model once at the end instead.
    m_core.rows().append(trip);
    return trip.itinerary;
}

void TripManager::seedSampleTrips()
{
    const qint64 seededAt = Clock::currentMSecsSinceEpoch();
    // These kind words are data and stay untranslated, unlike the texts in tr().
    const QString flight = QStringLiteral("flight");
    const QString train = QStringLiteral("train");
    const QString hotel = QStringLiteral("hotel");
    const QString activity = QStringLiteral("activity");
    const QString food = QStringLiteral("food");

    // The three samples cover the three dated statuses: this one is ongoing, the next starts in 20
    // days and the last ended 41 days ago. The first argument of addItem() is the day of the trip,
    // so day 1 here is yesterday.
    TripItineraryModel *portugal =
        addSampleTrip(tr("Portugal %1").arg(Clock::today().year()), tr("Lisbon & Porto"), -1, 3, {0, 1, 2, 3});
    portugal->addItem(1, QStringLiteral("10:55"), flight, tr("LHR → LIS · TAP TP1351"),
                      tr("London Heathrow → Lisbon Humberto Delgado"), QStringLiteral("TP7QK2"),
                      tr("Seats 14A–14D. Two checked bags included; online check-in opens 36 h before."));
    portugal->addItem(1, QStringLiteral("15:00"), hotel, tr("Casa do Largo"), tr("Check-in · 3 nights"),
                      QStringLiteral("BK-482913"), tr("Key box by the blue door; code sent on the morning of arrival."));
    portugal->addItem(1, QStringLiteral("19:30"), food, tr("Dinner at Taberna da Rua"), tr("Alfama"), QString(),
                      tr("Table for four booked under Ana. Cash preferred."));
    portugal->addItem(2, QStringLiteral("09:00"), activity, tr("Belém Tower"), tr("Belém waterfront"),
                      QStringLiteral("TKT-2210"), tr("Timed entry; arrive 15 minutes early with ID."));
    portugal->addItem(2, QStringLiteral("13:00"), food, tr("Custard tarts in Belém"), tr("Rua de Belém"),
                      QString(), tr("The queue moves fast; take a dozen for later."));
    portugal->addItem(2, QStringLiteral("17:45"), activity, tr("Tram 28 ride"), tr("From Martim Moniz"),
                      QString(), tr("Board at the first stop to get a seat. Day pass works."));
    portugal->addItem(3, QStringLiteral("08:30"), train, tr("Alfa Pendular to Porto"),
                      tr("Lisboa Santa Apolónia → Porto Campanhã"), QStringLiteral("CP-55817"),
                      tr("Coach 4, seats 21–24. About three hours."));
    portugal->addItem(3, QStringLiteral("12:00"), hotel, tr("Ribeira Guesthouse"), tr("Check-in · 4 nights"),
                      QStringLiteral("BK-771046"), tr("Luggage can be left from 10:00."));
    portugal->addItem(3, QStringLiteral("15:30"), activity, tr("Livraria Lello"), tr("Rua das Carmelitas"),
                      QStringLiteral("LL-90431"), tr("Voucher counts towards a book."));
    portugal->addItem(4, QStringLiteral("10:00"), activity, tr("Port cellar tour"), tr("Vila Nova de Gaia"),
                      QString(), tr("Walk across the upper deck of the Dom Luís I bridge."));

    TripItineraryModel *weekend =
        addSampleTrip(tr("Barcelona Weekend"), tr("Barcelona"), 20, 22, {0, 2});
    weekend->addItem(1, QStringLiteral("18:40"), flight, tr("LGW → BCN · Vueling VY7823"),
                     tr("London Gatwick → Barcelona El Prat"), QStringLiteral("VY4RT8"),
                     tr("Cabin bags only. Aerobús to the centre every 10 minutes."));
    weekend->addItem(1, QStringLiteral("21:30"), hotel, tr("Hotel Casa Gòtica"), tr("Check-in · 2 nights"),
                     QStringLiteral("BK-305518"), tr("Late check-in confirmed by email."));
    weekend->addItem(2, QStringLiteral("10:00"), activity, tr("Walk up Montjuïc"), tr("From Plaça d'Espanya"),
                     QString(), tr("Bring water; the cable car back down takes cards."));
    weekend->addItem(2, QStringLiteral("20:00"), food, tr("Tapas in El Born"), tr("Carrer de Montcada"), QString(),
                     tr("No bookings; put names down early."));

    // The empty title is replaced by the destination in displayTitleOf().
    TripItineraryModel *copenhagen = addSampleTrip(QString(), tr("Copenhagen"), -45, -41, {0, 1, 3});
    copenhagen->addItem(1, QStringLiteral("12:20"), flight, tr("LHR → CPH · SAS SK502"),
                        tr("London Heathrow → Copenhagen Kastrup"), QStringLiteral("SK9LM3"),
                        tr("Metro M2 from the airport to Kongens Nytorv in 15 minutes."));
    copenhagen->addItem(2, QStringLiteral("11:00"), activity, tr("Canal tour from Nyhavn"), tr("Nyhavn quay"),
                        QString(), tr("Open boats; take a jacket."));

    // The additions above re-sorted the trips; put them back in the order they were made, newest first.
    beginResetModel();
    QList<Trip> &trips = m_core.rows();
    std::sort(trips.begin(), trips.end(), [](const Trip &a, const Trip &b) { return a.id < b.id; });
    // Gives each row a stamp one Clock::HourMs older than the row above: seededAt, then one step
    // earlier, then two. With distinct, falling times RecentSort keeps this order.
    for (int row = 0; row < count(); ++row)
        trips[row].updatedAt = seededAt - row * Clock::HourMs;
    endResetModel();
    // Needed here because the constructor connects the signals that mark the table only after
    // seeding.
    m_core.markDirty();
}
