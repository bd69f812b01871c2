/*
 * Turns ids from stored JSON and undo snapshots into usable item ids, with 0 standing for no id.
 * Single ids pass through storedItemId and then move a counter the caller holds, while a whole
 * stored list is settled by readItemIds, whose result also gives the counter's next value and
 * resolves links.
 */
#include "foundation/ItemIds.h"

#include <QJsonValue>
#include <QSet>
#include <QVariant>

#include <cmath>

namespace {

// Beyond this a double no longer holds every whole number.
constexpr double LargestExactWhole = 9007199254740992.0;

} // namespace

int takeItemId(int &next)
{
    if (!isItemId(next))
        return 0;
    return next++;
}

void reserveItemId(int &next, int id)
{
    if (isItemId(id) && id >= next)
        next = id + 1;
}

int restoredItemId(const QVariant &remembered, int &next, const std::function<bool(int)> &inUse)
{
    const qint64 id = storedItemId(QJsonValue::fromVariant(remembered));
    // The range test comes first, so the cast to int cannot cut a larger number.
    if (!isItemId(id) || inUse(int(id)))
        return takeItemId(next);
    reserveItemId(next, int(id));
    return int(id);
}

qint64 storedItemId(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // NaN differs from itself, so the first test refuses it too.
    if (std::trunc(number) != number || std::abs(number) > LargestExactWhole)
        return 0;
    return qint64(number);
}

int ItemIdReading::linkTo(qint64 stored) const
{
    if (isItemId(stored))
        return int(stored);
    return renumbered.value(stored, 0);
}

ItemIdReading readItemIds(const QList<qint64> &stored, NewIds newIds)
{
    ItemIdReading reading;
    QSet<int> used;
    int highestStored = 0;
    for (const qint64 id : stored) {
        if (isItemId(id)) {
            used.insert(int(id));
            highestStored = std::max(highestStored, int(id));
        }
    }
    // For stored 0, 5, 0 the running count gives 1, 5, 6, while starting from the highest gives 6,
    // 5, 7.
    int highest = newIds == NewIds::AfterHighest ? highestStored : 0;
    int lowestFree = 1;
    reading.ids.reserve(stored.size());
    for (const qint64 id : stored) {
        int given = 0;
        if (isItemId(id)) {
            given = int(id);
        } else if (highest < MaxItemId) {
            given = highest + 1;
        } else {
            while (used.contains(lowestFree))
                ++lowestFree;
            given = lowestFree;
        }
        used.insert(given);
        highest = std::max(highest, given);
        reading.ids.append(given);
        if (!isItemId(id) && id != 0 && !reading.renumbered.contains(id))
            reading.renumbered.insert(id, given);
    }
    // At MaxItemId this is INT_MAX, which takeItemId refuses.
    reading.nextId = highest + 1;
    return reading;
}
