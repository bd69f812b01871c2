/*
 * Checks what TripSnapshot derives from a trip's dates, day count and itinerary while Clock is
 * held at a fixed moment. The trip tables mostly give dates as offsets from today and itineraries
 * as short strings. The test bodies turn these into ISO dates and a TripItineraryModel with the
 * two helpers below, then compare single values with the row's columns. The clock is shared state:
 * it is pinned before and released after each row, and tests that need another moment pin it again
 * themselves.
 */
#include <QTest>

#include <optional>

#include "TestMain.h"
#include "app/TripSnapshot.h"
#include "foundation/Clock.h"
#include "lists/TripItineraryModel.h"

namespace {

// Three days before the clocks change in St John's (the second run's zone), so a trip can span the change.
const QDateTime Noon(QDate(2026, 3, 5), QTime(12, 0));

// Counts from the pinned Clock, so it belongs in test bodies: Qt Test runs the _data functions
// before init(), when nothing is pinned yet. With today at 2026-03-05, -2 gives "2026-03-03"; no
// value gives a null string, which stands for a missing date.
QString inDays(std::optional<int> days)
{
    return days ? Clock::today().addDays(*days).toString(Qt::ISODate) : QString();
}

// Items written "day time title", the time "-" for an untimed item.
void addItems(TripItineraryModel &model, const QStringList &items)
{
    // Each item needs at least a day and a time, since parts.at(1) is read unconditionally. "5
    // 08:00 Fly home" becomes day 5, time 08:00, and the words from the third on are joined again
    // to "Fly home".
    for (const QString &item : items) {
        const QStringList parts = item.split(QLatin1Char(' '));
        const QString time = parts.at(1) == QLatin1String("-") ? QString() : parts.at(1);
        model.addItem(parts.at(0).toInt(), time, QStringLiteral("activity"), parts.mid(2).join(QLatin1Char(' ')));
    }
}

} // namespace

// Lets QVariant carry the optional, which addColumn and QFETCH need. The Days alias in the tables
// and the spelled-out type in QFETCH are the same type, so they match.
Q_DECLARE_METATYPE(std::optional<int>)

// The featured trip against a pinned today: countdown, pill, the statistics tile, the day the user is on, what
// comes next and how much is planned.
class TestTripSnapshot final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row, so a row that moved the clock can't affect the next one.
    void init() { Clock::setNow(Noon); }
    void cleanup() { Clock::reset(); }

    void snapshot_data()
    {
        using Days = std::optional<int>;
        QTest::addColumn<Days>("start");
        QTest::addColumn<Days>("end");
        // Passed to TripSnapshot as its own argument, apart from the two dates, so rows can make
        // it differ from the days the items use.
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<bool>("over");
        QTest::addColumn<int>("currentDay");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        // Days holding at least one item, out of the larger of dayCount and the last planned day.
        // Two items on one day count once.
        QTest::addColumn<QString>("progress");

        const QStringList museum{QStringLiteral("1 09:30 Museum visit")};
        QTest::addRow("in five days")
            << Days(5) << Days(9) << 5 << museum << "In 5 days" << "5 days" << false << 1 << "Next up · Day 1"
            << "09:30 · Museum visit" << "1 of 5 days";
        QTest::addRow("tomorrow")
            << Days(1) << Days(5) << 5 << museum << "Tomorrow" << "Tomorrow" << false << 1 << "Next up · Day 1"
            << "09:30 · Museum visit" << "1 of 5 days";
        QTest::addRow("starting today")
            << Days(0) << Days(4) << 5 << QStringList() << "Today" << "Today" << false << 1 << "Itinerary"
            << "No activities planned yet" << "0 of 5 days";
        // The start two days ago makes today day 3. Days 3 and 4 are empty, so the search moves on
        // to day 5 and skips the earlier items.
        QTest::addRow("ongoing, on day 3: the next day with items")
            << Days(-2) << Days(2) << 5 << QStringList{"1 - Check in", "2 10:00 Walk", "5 08:00 Fly home"}
            << "Ongoing" << "Ongoing" << false << 3 << "Next up · Day 5" << "08:00 · Fly home" << "3 of 5 days";
        // Beach has no time and is added first, yet the timed Breakfast of the same day is
        // expected as next.
        QTest::addRow("ongoing, the current day's first item all day")
            << Days(-2) << Days(2) << 5 << QStringList{"3 - Beach", "3 07:00 Breakfast"} << "Ongoing" << "Ongoing"
            << false << 3 << "Next up · Day 3" << "07:00 · Breakfast" << "1 of 5 days";
        // The current day stops at dayCount, 5, though the trip began ten days ago. Nothing is
        // planned from day 5 on, so the last item of all, on day 2, is shown.
        QTest::addRow("past, on its last day: the last item")
            << Days(-10) << Days(-6) << 5 << QStringList{"1 - Arrive", "2 - Hike"} << "Past trip" << "Past trip"
            << true << 5 << "Next up · Day 2" << "Hike" << "2 of 5 days";
        // A missing end follows the start, so a start three days ago is already over. A total of
        // one also switches the text to the singular "day".
        QTest::addRow("start only, in the past")
            << Days(-3) << Days() << 1 << QStringList() << "Past trip" << "Past trip" << true << 1 << "Itinerary"
            << "No activities planned yet" << "0 of 1 day";
        // A missing start counts as today, which gives "Today" even though the end is three days
        // off.
        QTest::addRow("end only") << Days() << Days(3) << 1 << QStringList() << "Today" << "Today" << false << 1
                                  << "Itinerary" << "No activities planned yet" << "0 of 1 day";
        // The item on day 6 stretches the total from 4 to 6, and it is still found as the next
        // one.
        QTest::addRow("items past the last day")
            << Days(3) << Days(6) << 4 << QStringList{"6 - Extra day"} << "In 3 days" << "3 days" << false << 1
            << "Next up · Day 6" << "Extra day" << "1 of 6 days";
        QTest::addRow("no items") << Days(3) << Days(6) << 4 << QStringList() << "In 3 days" << "3 days" << false << 1
                                  << "Itinerary" << "No activities planned yet" << "0 of 4 days";
        QTest::addRow("no dates") << Days() << Days() << 1 << QStringList() << "Today" << "Today" << false << 1
                                  << "Itinerary" << "No activities planned yet" << "0 of 1 day";
    }

    void snapshot()
    {
        QFETCH(std::optional<int>, start);
        QFETCH(std::optional<int>, end);
        QFETCH(int, dayCount);
        QFETCH(QStringList, items);

        TripItineraryModel itinerary;
        addItems(itinerary, items);
        const QVariantMap snap = TripSnapshot::of(&itinerary, inDays(start), inDays(end), dayCount);
        // QTEST compares with the named column of the current row, so the second argument must
        // match an addColumn name.
        QTEST(snap.value("pill").toString(), "pill");
        QTEST(snap.value("tileValue").toString(), "tile");
        QTEST(snap.value("over").toBool(), "over");
        QTEST(snap.value("currentDay").toInt(), "currentDay");
        QTEST(snap.value("nextCaption").toString(), "caption");
        QTEST(snap.value("nextLine").toString(), "line");
        QTEST(snap.value("progressText").toString(), "progress");
        // With at least one item there is always a next item, even for a past trip; only an empty
        // itinerary leaves it null.
        QCOMPARE(snap.value("nextItem").isNull(), items.isEmpty());
    }

    void progressBar_data()
    {
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<double>("progress");
        QTest::addRow("half") << 4 << QStringList{"1 - Arrive", "2 - Walk"} << 0.5;
        QTest::addRow("empty days between count as unplanned") << 4 << QStringList{"1 - Arrive", "4 - Fly"} << 0.5;
        // The last planned day, 6, replaces the 4 as divisor, with two days planned: 2 / 6.
        QTest::addRow("days past the end count") << 4 << QStringList{"1 - Arrive", "6 - Extra"} << 2.0 / 6;
        // With a dayCount of 0 the planned day 1 becomes the divisor, giving 1 / 1 instead of a
        // division by zero.
        QTest::addRow("no days: the planned day is the trip, as its text says") << 0 << QStringList{"1 - Walk"} << 1.0;
    }

    void progressBar()
    {
        QFETCH(int, dayCount);
        QFETCH(QStringList, items);
        TripItineraryModel itinerary;
        addItems(itinerary, items);
        // The dates span four days in each row, so the differing results come from dayCount and
        // the items. The last row would give 0.25 if the dates set the total.
        QTEST(TripSnapshot::of(&itinerary, inDays(1), inDays(4), dayCount).value("progress").toDouble(), "progress");
    }

    // Without a trip: no countdown, a dash on the tile, day 1 and nothing next, whatever dates come along.
    void noTrip()
    {
        // These dates and the count of 2 would make a real trip over and on day 2, so the values
        // below show that the null itinerary takes precedence.
        const QVariantMap snap = TripSnapshot::of(nullptr, inDays(-9), inDays(-8), 2);
        QCOMPARE(snap.value("tileValue").toString(), QStringLiteral("\u2014"));
        QCOMPARE(snap.value("over").toBool(), false);
        QCOMPARE(snap.value("currentDay").toInt(), 1);
        QVERIFY(snap.value("nextItem").isNull());
        QCOMPARE(snap.value("plannedDays").toInt(), 0);
    }

    // The overview card's countdown: days, then weeks from 14 days, months from 60, halves rounded up; a start
    // reached or missing reads "Today".
    void countdown_data()
    {
        using Days = std::optional<int>;
        QTest::addColumn<Days>("start");
        QTest::addColumn<QString>("text");
        QTest::addRow("tomorrow") << Days(1) << "Tomorrow";
        QTest::addRow("13 days") << Days(13) << "In 13 days";
        QTest::addRow("14 days") << Days(14) << "In 2 weeks";
        // 59 / 7 is about 8.4, which rounds down to 8; one day more switches to months.
        QTest::addRow("59 days") << Days(59) << "In 8 weeks";
        QTest::addRow("60 days") << Days(60) << "In 2 months";
        // 75 days are 2.5 months of 30 days, and the half goes up to 3.
        QTest::addRow("75 days, half a month up") << Days(75) << "In 3 months";
        QTest::addRow("today") << Days(0) << "Today";
        QTest::addRow("start already passed") << Days(-2) << "Today";
        QTest::addRow("no start") << Days() << "Today";
    }

    void countdown()
    {
        QFETCH(std::optional<int>, start);
        QTEST(TripSnapshot::countdownText(inDays(start)), "text");
    }

    // Today's day of an ongoing trip counts calendar days, so a start before the clocks change (in the offset
    // run's zone) still gives whole days.
    void currentDay_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("day");
        const QDateTime afterChange(QDate(2026, 3, 9), QTime(0, 30));
        QTest::addRow("start day") << "ongoing" << "2026-03-05" << Noon << 1;
        // From 7 to 9 March is two calendar days, so day 3. Where an hour is skipped on 8 March
        // only 47.5 hours have passed since the start's midnight, and whole 24-hour periods would
        // give one day too few.
        QTest::addRow("across the clock change") << "ongoing" << "2026-03-07" << afterChange << 3;
        QTest::addRow("late evening across it") << "ongoing" << "2026-03-06"
                                                << QDateTime(QDate(2026, 3, 10), QTime(23, 50)) << 5;
        QTest::addRow("upcoming") << "upcoming" << "2026-03-07" << Noon << -1;
        // The status decides before the dates do: counted from 1 March, today would be day 5, but
        // a trip that isn't ongoing gives -1, the value for no current day.
        QTest::addRow("past") << "past" << "2026-03-01" << Noon << -1;
        QTest::addRow("no start") << "ongoing" << "" << Noon << -1;
    }

    void currentDay()
    {
        QFETCH(QString, status);
        QFETCH(QString, start);
        QFETCH(QDateTime, now);
        // Replaces the noon set by init(); cleanup() releases it again.
        Clock::setNow(now);
        QTEST(TripSnapshot::currentDay(status, start), "day");
    }

    // A new trip starts today and ends two days later. 27 February 2026 plus two crosses the month
    // end to 1 March. At 23:50 the local date must be used: in a zone behind UTC, such as St
    // John's, the UTC date is already the 28th.
    void newTripDates()
    {
        Clock::setNow(QDateTime(QDate(2026, 2, 27), QTime(23, 50)));
        QCOMPARE(TripSnapshot::newTripStartIso(), QStringLiteral("2026-02-27"));
        QCOMPARE(TripSnapshot::newTripEndIso(), QStringLiteral("2026-03-01"));
    }

    // Unreadable dates count as today; an unreadable end follows the start.
    void unreadableDates_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("daysUntil");
        QTest::addColumn<int>("daysLeft");
        // The start falls back to today and the empty end follows it, so both counts are 0.
        QTest::addRow("bad start") << "next week" << "" << 0 << 0;
        // 31 February doesn't exist, so the end takes the start's date and both counts are 3.
        QTest::addRow("bad end") << "2026-03-08" << "2026-02-31" << 3 << 3;
        // Both counts run from today, 5 March: 2 days to the start and 4 to the end, not shortened
        // by the skipped hour.
        QTest::addRow("across the clock change") << "2026-03-07" << "2026-03-09" << 2 << 4;
    }

    void unreadableDates()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        TripItineraryModel itinerary;
        const QVariantMap snap = TripSnapshot::of(&itinerary, start, end, 1);
        QTEST(snap.value("daysUntil").toInt(), "daysUntil");
        QTEST(snap.value("daysLeft").toInt(), "daysLeft");
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc file has to be included after it.
QUILLHAVEN_TEST_GUILESS_MAIN(TestTripSnapshot)
#include "tst_tripsnapshot.moc"
