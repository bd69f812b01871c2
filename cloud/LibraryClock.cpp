/*
 * Gives the pinned time while one is valid and the system time otherwise; an invalid QDateTime
 * means unpinned.
 */
#include "LibraryClock.h"

namespace LibraryClock {

namespace {

QDateTime &pinned()
{
    static QDateTime now;
    return now;
}

} // namespace

QDateTime nowUtc()
{
    if (pinned().isValid())
        return pinned();
    return QDateTime::currentDateTimeUtc();
}

void setNowUtc(const QDateTime &now)
{
    pinned() = now.toUTC();
}

void advance(qint64 ms)
{
    // Without a pinned time this does nothing.
    if (pinned().isValid())
        pinned() = pinned().addMSecs(ms);
}

void reset()
{
    pinned() = QDateTime();
}

} // namespace LibraryClock
