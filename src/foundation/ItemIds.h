#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

#include <climits>
#include <functional>

class QJsonValue;
class QVariant;

// Ids of stored rows and of the items inside them run from 1 to MaxItemId. Counters step past the highest id,
// so the last int stays free and no step overflows.
constexpr int MaxItemId = INT_MAX - 1;

[[nodiscard]] constexpr bool isItemId(qint64 id)
{
    return id >= 1 && id <= MaxItemId;
}

// Hands out `next` and moves past it; 0 (no id) when none is left, and `next` stays.
[[nodiscard]] int takeItemId(int &next);

// Moves `next` past `id`, an id in use.
void reserveItemId(int &next, int id);

// The id of an item brought back from an undo snapshot: the remembered one when it is in range and not `inUse`,
// otherwise a new one from `next`; 0 when no id is left. `next` moves past the id.
[[nodiscard]] int restoredItemId(const QVariant &remembered, int &next, const std::function<bool(int)> &inUse);

// A stored JSON id as a whole number; 0 when it is none (missing, fractional or far out of range).
[[nodiscard]] qint64 storedItemId(const QJsonValue &value);

// Stored ids made usable, in the order given: ids in range stay (repeats too), every other one gets a new id.
// `renumbered` maps each out-of-range id but 0 (no id) to the id its first holder got, so links that name it can
// follow; `nextId` is the id after the highest.
struct ItemIdReading
{
    QList<int> ids;
    QHash<qint64, int> renumbered;
    int nextId = 1;

    // The id a stored link now names: itself when in range, its holder's new id, or 0 when it names nothing.
    [[nodiscard]] int linkTo(qint64 stored) const;
};
enum class NewIds {
    AfterRunningHighest, // the highest id so far plus 1, as the item lists number items without an id
    AfterHighest,        // after every stored id, for tables whose ids must stay unique
};
// When the highest id is the last one, a new id is the lowest one not held.
[[nodiscard]] ItemIdReading readItemIds(const QList<qint64> &stored,
                                        NewIds newIds = NewIds::AfterRunningHighest);

// Gives the items read, one per stored id in the same order, their usable ids; the reading, for the next id and
// the links.
template <typename Item>
ItemIdReading giveStoredIds(QList<Item> &items, const QList<qint64> &stored)
{
    ItemIdReading reading = readItemIds(stored);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i].id = reading.ids.at(i);
    return reading;
}
