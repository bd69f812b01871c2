/*
 * Holds a trip's plan as one sorted list and keeps it sorted through edits. Values from callers,
 * snapshots and JSON pass through makeItem(), which settles day, kind and time before
 * comesBefore() compares them. Edits wrap their change to the list in the model's begin and end
 * calls, then refresh() announces the new data and counts. A removed item leaves as a map that
 * restoreItem() can put back, and stored JSON replaces the list either by a reset or row by row.
 */
#include "lists/TripItineraryModel.h"

#include <QJsonObject>
#include <QMap>

#include <algorithm>

#include "foundation/ItemIds.h"
#include "foundation/RowUpdate.h"

namespace {

// Days count from 1, so 0 and negative days land on day 1. There is no upper limit here: a day
// beyond MaxDay is stored as it is.
int normalizedDay(int day)
{
    return std::max(day, 1);
}

// Only kind and time are trimmed on the way in; title, subtitle, booking and details are stored as
// given, so addItem() and updateItem() trim those themselves.
ItineraryItem makeItem(int id, int day, const QString &time, const QString &kind, const QString &title,
                       const QString &subtitle, const QString &booking, const QString &details)
{
    return ItineraryItem{id,
                         normalizedDay(day),
                         TripItineraryModel::normalizedKind(kind),
                         TripItineraryModel::normalizedTime(time),
                         title,
                         subtitle,
                         booking,
                         details};
}

} // namespace

TripItineraryModel::TripItineraryModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int TripItineraryModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no rows below its items, so a valid parent gets 0.
    return parent.isValid() ? 0 : count();
}

QVariant TripItineraryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return {};
    const int row = index.row();
    const ItineraryItem &item = m_items.at(row);
    switch (role) {
    case IdRole:
        return item.id;
    case DayRole:
        return item.day;
    case KindRole:
        return item.kind;
    case TimeRole:
        return item.time;
    case TitleRole:
        return item.title;
    case SubtitleRole:
        return item.subtitle;
    case BookingRole:
        return item.booking;
    case DetailsRole:
        return item.details;
    case IsFirstRole:
        // Both day flags look only at the neighbouring row, which works because a day's items
        // stand together. For days 1, 1, 3 this one gives true, false, true and the next gives
        // false, true, true.
        return row == 0 || m_items.at(row - 1).day != item.day;
    case IsLastRole:
        return row == count() - 1 || m_items.at(row + 1).day != item.day;
    default:
        return {};
    }
}

QHash<int, QByteArray> TripItineraryModel::roleNames() const
{
    return {{IdRole, "itemId"},        {DayRole, "day"},         {KindRole, "kind"},
            {TimeRole, "time"},        {TitleRole, "title"},     {SubtitleRole, "subtitle"},
            {BookingRole, "booking"},  {DetailsRole, "details"}, {IsFirstRole, "isFirstOfDay"},
            {IsLastRole, "isLastOfDay"}};
}

int TripItineraryModel::plannedDayCount() const
{
    // Stays 0 for an empty plan, as stored days start at 1.
    int highest = 0;
    for (const ItineraryItem &item : m_items)
        highest = std::max(highest, item.day);
    return highest;
}

int TripItineraryModel::activeDayCount() const
{
    // The items are in itinerary order, so each day's items stand together.
    int days = 0;
    int previous = 0;
    for (const ItineraryItem &item : m_items) {
        // The first item counts whatever its day; after it only a change of day does. Days 1, 1, 3
        // give 2, while plannedDayCount() gives 3.
        if (days == 0 || item.day != previous)
            ++days;
        previous = item.day;
    }
    return days;
}

QList<int> TripItineraryModel::dayCounts() const
{
    QMap<int, int> perDay;
    for (const ItineraryItem &item : m_items)
        ++perDay[item.day];
    QList<int> counts;
    // The clamp lifts an empty plan's 0 to 1, so the list has at least one entry. Items on days 1,
    // 1 and 3 give 2, 0, 1; items beyond MaxDay are left out.
    const int days = std::clamp(plannedDayCount(), 1, MaxDay);
    counts.reserve(days);
    for (int day = 1; day <= days; ++day)
        counts.append(perDay.value(day));
    return counts;
}

QString TripItineraryModel::normalizedKind(const QString &kind)
{
    const QString trimmed = kind.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("activity") : trimmed;
}

QString TripItineraryModel::normalizedTime(const QString &time)
{
    const QString trimmed = time.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QStringList pieces = trimmed.split(QLatin1Char(':'));
    // Text with two or more colons, such as "9:30:00", is not read as a time and stays as typed.
    if (pieces.size() > 2)
        return trimmed;
    bool ok = false;
    const int hour = pieces.at(0).toInt(&ok, 10);
    if (!ok || hour < 0 || hour > 23)
        return trimmed;
    // A bare hour stands for the full hour: "9" becomes "09:00".
    int minute = 0;
    if (pieces.size() == 2) {
        minute = pieces.at(1).toInt(&ok, 10);
        if (!ok || minute < 0 || minute > 59)
            return trimmed;
    }
    // Two digits for each number make text order the same as time order: "9:05" becomes "09:05"
    // and sorts before "10:00", which comesBefore() relies on.
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

bool TripItineraryModel::comesBefore(const ItineraryItem &a, const ItineraryItem &b)
{
    if (a.day != b.day)
        return a.day < b.day;
    const bool aTimed = !a.time.isEmpty();
    const bool bTimed = !b.time.isEmpty();
    // Just one of the two has a time here, and that one goes first.
    if (aTimed != bTimed)
        return aTimed;
    // Times compare as text, so a time kept as typed, such as "noon", sorts after the "HH:mm"
    // ones.
    if (a.time != b.time)
        return a.time < b.time;
    // Ids settle ties, so activities at the same time on the same day keep a fixed order.
    return a.id < b.id;
}

int TripItineraryModel::insertionRow(const ItineraryItem &item) const
{
    // Finds the first item that must follow the new one; without such an item the result is
    // count(), which appends. A new 10:00 on day 2 among day 1, day 2 at 09:00 and day 3 gets row
    // 2.
    const auto after = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [&item](const ItineraryItem &other) { return comesBefore(item, other); });
    return int(after - m_items.cbegin());
}

bool TripItineraryModel::hasId(int id) const
{
    return rowOfId(id) >= 0;
}

void TripItineraryModel::insertAt(int row, const ItineraryItem &item)
{
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
    refresh();
}

// Every change repaints all rows, so the neighbours' first/last-of-day flags follow.
void TripItineraryModel::refresh()
{
    // An empty list has no first or last index to report, but its counts are still announced. The
    // empty role list tells views that any role may have changed.
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(count() - 1), {});
    emit countsChanged();
}

void TripItineraryModel::addItem(int day, const QString &time, const QString &kind, const QString &title,
                                 const QString &subtitle, const QString &booking, const QString &details)
{
    if (title.trimmed().isEmpty())
        return;
    // The id is taken only once the title has passed, and an id of 0 ends the call with nothing
    // inserted.
    const int id = takeItemId(m_nextId);
    if (id == 0)
        return;
    const ItineraryItem item = makeItem(id, day, time, kind, title.trimmed(), subtitle.trimmed(),
                                        booking.trimmed(), details.trimmed());
    insertAt(insertionRow(item), item);
}

void TripItineraryModel::updateItem(int row, int day, const QString &time, const QString &kind, const QString &title,
                                    const QString &subtitle, const QString &booking, const QString &details)
{
    if (!validRow(row) || title.trimmed().isEmpty())
        return;
    ItineraryItem &item = m_items[row];
    // `item` refers into the list, so its old id is read before the assignment overwrites it. The
    // activity keeps its id through the edit.
    item = makeItem(item.id, day, time, kind, title.trimmed(), subtitle.trimmed(), booking.trimmed(),
                    details.trimmed());

    // Counts the other items that stay above the edited one. Skipping its own row makes newRow the
    // index it has after the move, which is what QList::move() takes.
    int newRow = 0;
    for (int other = 0; other < count(); ++other) {
        if (other == row)
            continue;
        if (comesBefore(m_items.at(row), m_items.at(other)))
            break;
        ++newRow;
    }
    if (newRow != row) {
        // beginMoveRows() wants the row to insert before, counted while the item is still in its
        // old place. Moving row 1 to row 3 therefore passes 4, while moving row 3 to row 1 passes
        // 1.
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), newRow > row ? newRow + 1 : newRow);
        m_items.move(row, newRow);
        endMoveRows();
    }
    refresh();
}

QVariantMap TripItineraryModel::removeItem(int row)
{
    if (!validRow(row))
        return {};
    const ItineraryItem &item = m_items.at(row);
    // The values are copied before the removal, because `item` refers into the list and is no
    // longer valid afterwards.
    const QVariantMap snapshot{{QStringLiteral("row"), row},
                               {QStringLiteral("id"), item.id},
                               {QStringLiteral("day"), item.day},
                               {QStringLiteral("kind"), item.kind},
                               {QStringLiteral("time"), item.time},
                               {QStringLiteral("title"), item.title},
                               {QStringLiteral("subtitle"), item.subtitle},
                               {QStringLiteral("booking"), item.booking},
                               {QStringLiteral("details"), item.details}};
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    endRemoveRows();
    refresh();
    return snapshot;
}

void TripItineraryModel::restoreItem(const QVariantMap &snapshot)
{
    const QString title = snapshot.value(QStringLiteral("title")).toString();
    if (title.isEmpty())
        return;
    // The snapshot's id is offered together with a test for ids already in the list; a result of 0
    // leaves the plan unchanged.
    const int id = restoredItemId(snapshot.value(QStringLiteral("id")), m_nextId,
                                  [this](int taken) { return hasId(taken); });
    if (id == 0)
        return;

    const ItineraryItem item = makeItem(id, snapshot.value(QStringLiteral("day"), 1).toInt(),
                                        snapshot.value(QStringLiteral("time")).toString(),
                                        snapshot.value(QStringLiteral("kind")).toString(), title,
                                        snapshot.value(QStringLiteral("subtitle")).toString(),
                                        snapshot.value(QStringLiteral("booking")).toString(),
                                        snapshot.value(QStringLiteral("details")).toString());

    // The remembered row is only a shortcut: it must still be the item's sorted place.
    int row = std::clamp(snapshot.value(QStringLiteral("row"), -1).toInt(), 0, count());
    // A row at either end has only one neighbour to check. The clamp above lets count() through as
    // the place after the last item and turns a missing row into 0. If the list has changed so
    // that either side no longer fits, insertionRow() finds the place afresh.
    const bool fitsAbove = row == 0 || !comesBefore(item, m_items.at(row - 1));
    const bool fitsBelow = row == count() || !comesBefore(m_items.at(row), item);
    if (!fitsAbove || !fitsBelow)
        row = insertionRow(item);
    insertAt(row, item);
}

int TripItineraryModel::removeAllOnDay(int day)
{
    int removed = 0;
    // Going from the last row upwards, a removal shifts only rows already visited, so no row is
    // skipped. Each removal is announced by itself, but the counts follow once, after the loop.
    for (int row = count() - 1; row >= 0; --row) {
        if (m_items.at(row).day != day)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_items.removeAt(row);
        endRemoveRows();
        ++removed;
    }
    if (removed > 0)
        refresh();
    return removed;
}

int TripItineraryModel::countOfDay(int day) const
{
    return int(std::count_if(m_items.cbegin(), m_items.cend(),
                             [day](const ItineraryItem &item) { return item.day == day; }));
}

QVariantMap TripItineraryModel::itemAt(int row) const
{
    if (!validRow(row))
        return {};
    const ItineraryItem &item = m_items.at(row);
    // The map holds no id or row; idAt() gives the id for the same row.
    return {{QStringLiteral("day"), item.day},         {QStringLiteral("time"), item.time},
            {QStringLiteral("kind"), item.kind},       {QStringLiteral("title"), item.title},
            {QStringLiteral("subtitle"), item.subtitle}, {QStringLiteral("booking"), item.booking},
            {QStringLiteral("details"), item.details}};
}

int TripItineraryModel::idAt(int row) const
{
    return validRow(row) ? m_items.at(row).id : -1;
}

int TripItineraryModel::rowOfId(int id) const
{
    const auto found =
        std::find_if(m_items.cbegin(), m_items.cend(), [id](const ItineraryItem &item) { return item.id == id; });
    return found == m_items.cend() ? -1 : int(found - m_items.cbegin());
}

void TripItineraryModel::loadJson(const QJsonArray &array)
{
    beginResetModel();
    // Sets m_nextId along with the items, so new activities continue from the loaded ids. The
    // counts are announced after the reset has ended, when readers see the new rows.
    m_items = itemsFromJson(array, m_nextId);
    endResetModel();
    emit countsChanged();
}

bool TripItineraryModel::reloadJson(const QJsonArray &array)
{
    // The array is read before the rows are compared, so m_nextId is renewed even when no row
    // changes and false is returned.
    const bool changed = RowUpdate::applyById(*this, m_items, itemsFromJson(array, m_nextId));
    if (changed)
        emit countsChanged();
    return changed;
}

QList<ItineraryItem> TripItineraryModel::itemsFromJson(const QJsonArray &array, int &nextId)
{
    QList<ItineraryItem> items;
    QList<qint64> storedIds;
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        const QString title = object.value(QStringLiteral("title")).toString();
        if (title.isEmpty())
            continue;
        // Skipped entries add to neither list, so each stored id has the same index as its item.
        // The items carry id 0 until giveStoredIds() has run.
        storedIds.append(storedItemId(object.value(QStringLiteral("id"))));
        items.append(makeItem(0, object.value(QStringLiteral("day")).toInt(1),
                                object.value(QStringLiteral("time")).toString(),
                                object.value(QStringLiteral("kind")).toString(), title,
                                object.value(QStringLiteral("subtitle")).toString(),
                                object.value(QStringLiteral("booking")).toString(),
                                object.value(QStringLiteral("details")).toString()));
    }
    nextId = giveStoredIds(items, storedIds).nextId;
    // Sorting waits for the ids: comesBefore() needs them for ties, and reordering earlier would
    // break the match between items and storedIds.
    std::stable_sort(items.begin(), items.end(), comesBefore);
    return items;
}

QJsonArray TripItineraryModel::toJson() const
{
    QJsonArray array;
    for (const ItineraryItem &item : m_items)
        array.append(itemToJson(item));
    return array;
}

QJsonObject TripItineraryModel::itemToJson(const ItineraryItem &item)
{
    // The keys must match those itemsFromJson() reads. A missing day would load as 1, and an item
    // without a title would be dropped.
    return QJsonObject{{QStringLiteral("id"), item.id},
                       {QStringLiteral("day"), item.day},
                       {QStringLiteral("kind"), item.kind},
                       {QStringLiteral("time"), item.time},
                       {QStringLiteral("title"), item.title},
                       {QStringLiteral("subtitle"), item.subtitle},
                       {QStringLiteral("booking"), item.booking},
                       {QStringLiteral("details"), item.details}};
}

QString TripItineraryModel::toJsonText() const
{
    // The cache asks for one row at a time through itemToJson(), so its text and toJson() share
    // one item format.
    return m_jsonText.text();
}
