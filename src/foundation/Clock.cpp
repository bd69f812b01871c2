#include "foundation/Clock.h"

#include <atomic>
#include <limits>

namespace {
// Milliseconds since the epoch of the pinned moment; the minimum value means "not pinned".
constexpr qint64 Unpinned = std::numeric_limits<qint64>::min();
std::atomic<qint64> pinnedMSecs{Unpinned};
}

namespace Clock {

qint64 currentMSecsSinceEpoch()
{
    const qint64 pinned = pinnedMSecs.load();
    return pinned == Unpinned ? QDateTime::currentMSecsSinceEpoch() : pinned;
}

QDateTime now()
{
    return QDateTime::fromMSecsSinceEpoch(currentMSecsSinceEpoch());
}

QDateTime nowUtc()
{
    return QDateTime::fromMSecsSinceEpoch(currentMSecsSinceEpoch(), Qt::UTC);
}

QDate today()
{
    return now().date();
}

void setNow(const QDateTime &moment)
{
    pinnedMSecs.store(moment.toMSecsSinceEpoch());
}

void advance(qint64 milliseconds)
{
    setNow(now().addMSecs(milliseconds));
}

void reset()
{
    pinnedMSecs.store(Unpinned);
}

} // namespace Clock
