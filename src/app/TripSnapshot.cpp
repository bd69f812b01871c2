/*
 * Works out how far off a trip's dates are and what comes next in its plan, counting from the day
 * Clock gives as today. daysFrom turns an ISO text into a signed number of days, and the countdown
 * and trip day are built on it. The map that of returns joins these figures with display texts and
 * the itinerary's item and day counts. Nothing is kept between calls, so a result holds only for
 * the day it was asked on.
 */
#include "app/TripSnapshot.h"

#include <QVariant>

#include <algorithm>

#include "foundation/Clock.h"
#include "lists/TripItineraryModel.h"

TripSnapshot::TripSnapshot(QObject *parent) : QObject(parent) {}

// The sign tells the side: with today June 10, June 7 gives -3 and June 12 gives 2. Since 0 stands
// for today as well as for unreadable text, a caller that must tell them apart checks the date
// itself.
int TripSnapshot::daysFrom(const QDate &today, const QString &iso)
{
    const QDate date = QDate::fromString(iso, Qt::ISODate);
    // Calendar days, so a 23- or 25-hour day at a clock change still counts as one.
    return date.isValid() ? int(today.daysTo(date)) : 0;
}

int TripSnapshot::daysUntil(const QString &startIso)
{
    return std::max(0, daysFrom(Clock::today(), startIso));
}

// Weeks are rounded in whole numbers: 17 days give 41 / 14 = 2 weeks, 18 days give 43 / 14 = 3.
QString TripSnapshot::countdownText(const QString &startIso)
{
    const int days = daysUntil(startIso);
    if (days == 0)
        return tr("Today");
    if (days == 1)
        return tr("Tomorrow");
    if (days < 14)
        return tr("In %n days", nullptr, days);
    // Whole weeks and months, halves rounded up: 75 days are 3 months.
    if (days < 60)
        return tr("In %n weeks", nullptr, (2 * days + 7) / 14);
    return tr("In %n months", nullptr, (days + 15) / 30);
}

int TripSnapshot::currentDay(const QString &status, const QString &startIso)
{
    if (status != QLatin1String("ongoing") || startIso.isEmpty())
        return -1;
    // A start two days ago gives -2 from daysFrom and so day 3; the trip's length sets no upper
    // limit here.
    return 1 - daysFrom(Clock::today(), startIso);
}

QString TripSnapshot::newTripStartIso()
{
    return Clock::today().toString(Qt::ISODate);
}

QString TripSnapshot::newTripEndIso()
{
    return Clock::today().addDays(2).toString(Qt::ISODate);
}

QVariantMap TripSnapshot::of(TripItineraryModel *itinerary, const QString &startIso, const QString &endIso,
                             int dayCount)
{
    // Read once, so that all figures agree even if midnight passes during the call.
    const QDate today = Clock::today();
    const bool hasTrip = itinerary != nullptr;
    const int daysUntil = daysFrom(today, startIso);
    const bool endReadable = QDate::fromString(endIso, Qt::ISODate).isValid();
    // Without a readable end the trip counts as ending on its start day.
    const int daysLeft = endReadable ? daysFrom(today, endIso) : daysUntil;
    const bool over = hasTrip && daysUntil < 0 && daysLeft < 0;

    QString pill;
    if (over)
        pill = tr("Past trip");
    else if (daysUntil > 1)
        pill = tr("In %n days", nullptr, daysUntil);
    else if (daysUntil == 1)
        pill = tr("Tomorrow");
    else if (daysUntil == 0)
        pill = tr("Today");
    else
        pill = tr("Ongoing");

    QString tileValue = QStringLiteral("\u2014");
    if (hasTrip)
        tileValue = daysUntil > 1 ? tr("%n days", nullptr, daysUntil) : pill;

    // The start day is day 1; a past trip stays on its last day.
    int currentDay = 1;
    // A start three days ago in a three-day trip gives 4, held at 3. The inner max is needed
    // because std::clamp requires an upper bound no lower than the lower one.
    if (hasTrip && daysUntil <= 0)
        currentDay = std::clamp(1 - daysUntil, 1, std::max(1, dayCount));

    // The first item from the current day on, whatever its time of day; else the last one.
    QVariant nextItem;
    const int items = hasTrip ? itinerary->count() : 0;
    for (int row = 0; row < items && !nextItem.isValid(); ++row) {
        const QVariantMap item = itinerary->itemAt(row);
        if (item.value(QStringLiteral("day")).toInt() >= currentDay)
            nextItem = item;
    }
    if (!nextItem.isValid() && items > 0)
        nextItem = itinerary->itemAt(items - 1);

    QString nextCaption = tr("Itinerary");
    QString nextLine = tr("No activities planned yet");
    if (nextItem.isValid()) {
        const QVariantMap item = nextItem.toMap();
        const QString time = item.value(QStringLiteral("time")).toString();
        const QString title = item.value(QStringLiteral("title")).toString();
        nextCaption = tr("Next up · Day %1").arg(item.value(QStringLiteral("day")).toInt());
        nextLine = time.isEmpty() ? title : tr("%1 · %2").arg(time, title);
    } else {
        // A variant holding nullptr reaches QML as null, where an invalid one would be undefined.
        nextItem = QVariant::fromValue(nullptr);
    }

    const int plannedDays = hasTrip ? itinerary->plannedDayCount() : 0;
    // Planned are the days that hold an activity, as the trip's own tiles count them: an empty day between two
    // planned ones is still to plan.
    const int activeDays = hasTrip ? itinerary->activeDayCount() : 0;
    // The longer count is the divisor: 5 planned days, a dayCount of 4 and 3 active days give 3 /
    // 5 = 0.6.
    const int progressDays = std::max(plannedDays, dayCount);
    const double progress = progressDays > 0 ? double(activeDays) / progressDays : 0.0;
    const QString progressText = progressDays == 1 ? tr("%1 of 1 day").arg(activeDays)
                                                   : tr("%1 of %n days", nullptr, progressDays).arg(activeDays);

    return {
        {QStringLiteral("daysUntil"), daysUntil},
        {QStringLiteral("daysLeft"), daysLeft},
        {QStringLiteral("over"), over},
        {QStringLiteral("pill"), pill},
        {QStringLiteral("tileValue"), tileValue},
        {QStringLiteral("currentDay"), currentDay},
        {QStringLiteral("nextItem"), nextItem},
        {QStringLiteral("nextCaption"), nextCaption},
        {QStringLiteral("nextLine"), nextLine},
        {QStringLiteral("plannedDays"), plannedDays},
        {QStringLiteral("progressText"), progressText},
        {QStringLiteral("progress"), progress},
    };
}
