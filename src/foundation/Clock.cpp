#include "foundation/Clock.h"

#include <atomic>
#include <limits>

namespace {
// Milliseconds since the epoch of the pinned moment; the minimum value means "not pinned".
constexpr qint64 Unpinned = std::numeric_limits<qint64>::min();
std::atomic<qint64> pinnedMSecs{Unpinned};
// Moves with every change of the pinned moment, so that no thread keeps a day worked out before it.
std::atomic<int> pinGeneration{0};
// How long a day worked out stays trusted: the zone may change under a running program.
constexpr qint64 TrustedMs = 1000;

// The local day of a moment, with the moments it runs between and when it was worked out.
struct KnownDay
{
    QDate date;
    qint64 startMs = 0;
    qint64 endMs = 0;
    qint64 workedOutAt = Unpinned;
    int generation = -1;
};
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
    // Each conversion to local time reads the zone again (with TZ unset, a check of /etc/localtime), and the counts
    // of one pass ask for today once a list: the day is worked out once a second at most.
    thread_local KnownDay known;
    const qint64 msecs = currentMSecsSinceEpoch();
    const int generation = pinGeneration.load();
    if (known.generation == generation && msecs >= known.startMs && msecs < known.endMs
        && msecs >= known.workedOutAt && msecs - known.workedOutAt < TrustedMs)
        return known.date;
    known.date = QDateTime::fromMSecsSinceEpoch(msecs).date();
    known.startMs = QDateTime(known.date, QTime(0, 0)).toMSecsSinceEpoch();
    known.endMs = QDateTime(known.date.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    known.workedOutAt = msecs;
    known.generation = generation;
    return known.date;
}

void setNow(const QDateTime &moment)
{
    pinnedMSecs.store(moment.toMSecsSinceEpoch());
    ++pinGeneration;
}

void advance(qint64 milliseconds)
{
    setNow(now().addMSecs(milliseconds));
}

void reset()
{
    pinnedMSecs.store(Unpinned);
    ++pinGeneration;
}

} // namespace Clock
