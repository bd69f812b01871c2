/*
 * Exercises TripManager through Qt Test, covering date text, status, search, sorting, day edits,
 * members, archiving and storage. Tests build their managers inside CheckedTrips, so a model
 * tester watches the manager's signals while trips are changed, and results are read both from the
 * per-trip getters and from the model roles. The clock is pinned to 2026-03-10 before a test runs
 * and moves on only when the test moves it, which keeps expected dates, stamps and orders exact.
 * Storage tests pass one DatabaseManager to successive managers, so what one saves the next must
 * load.
 */
#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include "TestMain.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "TestSupport.h"
#include "lists/TripManager.h"

namespace {

using TestSupport::DayMs;

// A trip manager checked by QAbstractItemModelTester for the whole of one test.
struct CheckedTrips
{
    // The members are built before this body runs, so the tester is already attached when the
    // database is set. The default null suits tests that store nothing.
    explicit CheckedTrips(DatabaseManager *database = nullptr)
    {
        trips.setDatabase(database);
    }
    // Must stay declared before the tester, which takes its address: members are built in order
    // and destroyed in reverse, so the tester never outlives the model it watches.
    TripManager trips{nullptr};
    QAbstractItemModelTester tester{&trips, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

// Ids come back in row order, so one comparison checks both which trips are active and how they
// are sorted.
QList<int> tripIds(const TripManager &trips)
{
    QList<int> ids;
    for (int row = 0; row < trips.rowCount(); ++row)
        ids.append(trips.data(trips.index(row), TripManager::IdRole).toInt());
    return ids;
}

// The row is looked up on each call, so a reading stays correct after a change has moved the trip
// to another row.
QVariant roleOf(const TripManager &trips, TripItineraryModel *itinerary, int role)
{
    return trips.data(trips.index(trips.indexOfTrip(itinerary)), role);
}

// Every role but the itinerary object, for comparing trips across managers.
QVariantList rowValues(const TripManager &trips, int row)
{
    // The loop relies on the role values being consecutive from IdRole up to ItineraryRole. The
    // itinerary is left out because it is an object pointer, which differs between two managers
    // holding equal trips. A role numbered after ItineraryRole would not be compared.
    QVariantList values;
    for (int role = TripManager::IdRole; role < TripManager::ItineraryRole; ++role)
        values.append(trips.data(trips.index(row), role));
    return values;
}

// One item on the given day is enough to stretch the plan: an undated trip with an item on day 4
// counts 4 days. Zero leaves the plan empty.
void planUpToDay(TripItineraryModel *itinerary, int day)
{
    if (day > 0)
        itinerary->addItem(day, QString(), QString(), QStringLiteral("Plan"));
}

// Deferred deletions normally wait for the event loop, which does not run in the middle of a test.
// Sending the events here, for all receivers, carries them out before the next check.
void deleteLaterNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A failed query gives -1, so it cannot be mistaken for an empty table.
int storedTripCount(DatabaseManager &db)
{
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM trips"));
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

// Qt Test finds the private slots by name: a slot ending in _data supplies the rows for the test
// it is named after, and init and cleanup run around every row, not just around every function.
class TestTripManager final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once ahead of the first init, so the test folders are in place before any data is
    // cleared.
    void initTestCase() { TestSupport::useTestFolders(); }
    // Starting without stored data matters because many tests rely on the first trip getting id 1.
    void init()
    {
        TestSupport::clearAppData();
        // Late in the evening, local time: far from UTC's date in the offset-zone run.
        Clock::setNow(QDateTime(QDate(2026, 3, 10), QTime(23, 45)));
    }
    // Runs even after a failed check has left the test early, so neither the pinned clock nor the
    // sample data variable leaks into the next test.
    void cleanup()
    {
        Clock::reset();
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
    }

    void dateTextAndLength_data();
    void dateTextAndLength();
    void status_data();
    void status();
    void dayLabels();
    void dayLabelsRollOver_data();
    void dayLabelsRollOver();
    void searchFilter_data();
    void searchFilter();
    void searchFollowsRenames();
    void nextTrip();
    void sortModes_data();
    void sortModes();
    void activityChangeResortsOnlyRecent();
    void addAndRemoveDay_data();
    void addAndRemoveDay();
    void members();
    void heartbeatPublishesStatusChanges();
    void archiveAndRestore();
    void purgeKeepsExactlyThirtyDays();
    void saveAndLoadRoundTrip();
    void sampleTripsWrittenOnFirstLoad();
};

void TestTripManager::dateTextAndLength_data()
{
    // The start and end go to addTrip as ISO text, and plannedDays is the day handed to
    // planUpToDay, with 0 for an empty plan.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("plannedDays");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<int>("dayCount");
    // Both ends count, so Mar 4 to Mar 8 is 8 - 4 + 1 = 5 days. The year is written once when the
    // two dates share it.
    QTest::addRow("same year") << "2026-03-04" << "2026-03-08" << 0 << "Mar 4 – Mar 8, 2026" << 5;
    QTest::addRow("across years") << "2026-12-30" << "2027-01-02" << 0 << "Dec 30, 2026 – Jan 2, 2027" << 4;
    // One date makes the trip one day long even though its plan reaches day 6. The plan sets the
    // length when neither date can be used.
    QTest::addRow("start only") << "2026-03-04" << "" << 6 << "Mar 4, 2026" << 1;
    QTest::addRow("equal dates") << "2026-03-04" << "2026-03-04" << 0 << "Mar 4, 2026" << 1;
    QTest::addRow("end only") << "" << "2026-03-08" << 0 << "Mar 8, 2026" << 1;
    // A reversed range keeps both dates in the text, in the order given, but its length falls back
    // to 1.
    QTest::addRow("end before start") << "2026-03-08" << "2026-03-04" << 0 << "Mar 8 – Mar 4, 2026" << 1;
    QTest::addRow("no dates, plan to day 4") << "" << "" << 4 << "" << 4;
    QTest::addRow("no dates, no plan") << "" << "" << 0 << "" << 1;
    // Feb 4, 2027 is 365 + 34 = 399 days after the start, so the range holds 400 days and is cut
    // to 366. The text still shows the real end.
    QTest::addRow("400 days capped") << "2026-01-01" << "2027-02-04" << 0 << "Jan 1, 2026 – Feb 4, 2027" << 366;
    // Exactly at the cap: 365 days apart, plus the first day, gives 366.
    QTest::addRow("366 days") << "2026-01-01" << "2027-01-01" << 0 << "Jan 1, 2026 – Jan 1, 2027" << 366;
    // The first date lacks its leading zeros and the second does not exist in the calendar. Both
    // count as missing, so the text is empty and the plan to day 2 sets the length.
    QTest::addRow("unreadable dates") << "2026-3-4" << "2026-02-30" << 2 << "" << 2;
}

// The same values are read through the getter, the model role and, for the length, the primary
// trip, which is this one because it is the sole trip.
void TestTripManager::dateTextAndLength()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, plannedDays);
    QFETCH(QString, dateText);
    QFETCH(int, dayCount);
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    TripItineraryModel *trip = trips.addTrip(QStringLiteral("T"), QString(), start, end);
    planUpToDay(trip, plannedDays);

    QCOMPARE(trips.dateTextFor(trip), dateText);
    QCOMPARE(roleOf(trips, trip, TripManager::DateTextRole).toString(), dateText);
    QCOMPARE(trips.dayCountFor(trip), dayCount);
    QCOMPARE(roleOf(trips, trip, TripManager::DayCountRole).toInt(), dayCount);
    QCOMPARE(trips.primaryDayCount(), dayCount);
}

void TestTripManager::status_data()
{
    // Today is 2026-03-10 (local).
    QTest::addColumn<QString>("start");
    // Both ends belong to the trip, so it is ongoing on its first and last day. The pinned time of
    // 23:45 matters here: in a zone behind UTC the UTC date is already Mar 11, and using it would
    // turn "ends today" into past.
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("status");
    QTest::addRow("ends today") << "2026-03-05" << "2026-03-10" << "ongoing";
    QTest::addRow("starts today") << "2026-03-10" << "2026-03-12" << "ongoing";
    QTest::addRow("ended yesterday") << "2026-03-05" << "2026-03-09" << "past";
    QTest::addRow("starts tomorrow") << "2026-03-11" << "2026-03-12" << "upcoming";
    // A single date acts as both start and end: a lone start today is ongoing, and a lone end on
    // Mar 20 is still upcoming rather than already under way.
    QTest::addRow("only start, today") << "2026-03-10" << "" << "ongoing";
    QTest::addRow("only start, tomorrow") << "2026-03-11" << "" << "upcoming";
    QTest::addRow("only end, past") << "" << "2026-03-09" << "past";
    QTest::addRow("only end, future") << "" << "2026-03-20" << "upcoming";
    QTest::addRow("no dates") << "" << "" << "none";
}

void TestTripManager::status()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, status);
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    TripItineraryModel *trip = trips.addTrip(QStringLiteral("T"), QString(), start, end);
    QCOMPARE(trips.statusFor(trip), status);
    QCOMPARE(roleOf(trips, trip, TripManager::StatusRole).toString(), status);
    // An ongoing trip counts as upcoming too, both in the count and as the next trip. Past and
    // undated trips give a count of 0 and an empty title.
    const bool counts = status == QLatin1String("upcoming") || status == QLatin1String("ongoing");
    QCOMPARE(trips.upcomingCount(), counts ? 1 : 0);
    QCOMPARE(trips.nextUpcomingTripTitle(), counts ? QStringLiteral("T") : QString());
}

void TestTripManager::dayLabels()
{
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    // With no trips added yet the primary plan has no start date, so the label is the plain day
    // number.
    QCOMPARE(trips.primaryDayLabel(2), QStringLiteral("Day 2"));
    TripItineraryModel *dated = trips.addTrip(QStringLiteral("A"), QString(), QStringLiteral("2026-03-04"),
                                              QStringLiteral("2026-03-08"));
    QCOMPARE(trips.dayLabelFor(dated, 1), QStringLiteral("Wed, Mar 4"));
    QCOMPARE(trips.dayLabelFor(dated, 2), QStringLiteral("Thu, Mar 5"));
    // Labels are not limited to the trip's length: the trip has 5 days, yet day 9 is still dated
    // as Mar 4 plus 8 days.
    QCOMPARE(trips.primaryDayLabel(9), QStringLiteral("Thu, Mar 12"));
    // Days are counted from the start date, so a trip with just an end date gets numbered labels,
    // as does a null trip.
    TripItineraryModel *undated = trips.addTrip(QStringLiteral("B"), QString(), QString(), QStringLiteral("2026-03-08"));
    QCOMPARE(trips.dayLabelFor(undated, 3), QStringLiteral("Day 3"));
    QCOMPARE(trips.dayLabelFor(nullptr, 1), QStringLiteral("Day 1"));
}

void TestTripManager::dayLabelsRollOver_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("label");
    // Day 1 is the start itself, so day 3 is two days later: Dec 30, 2024 plus 2 is Jan 1, 2025.
    QTest::addRow("into a new year") << "2024-12-30" << 3 << "Wed, Jan 1";
    // 2024 is a leap year, so day 2 after Feb 28 is Feb 29 and day 3 is Mar 1.
    QTest::addRow("leap day") << "2024-02-28" << 2 << "Thu, Feb 29";
    QTest::addRow("past the leap day") << "2024-02-28" << 3 << "Fri, Mar 1";
}

void TestTripManager::dayLabelsRollOver()
{
    QFETCH(QString, start);
    QFETCH(int, day);
    CheckedTrips checked;
    TripItineraryModel *trip = checked.trips.addTrip(QStringLiteral("A"), QString(), start, start);
    QTEST(checked.trips.dayLabelFor(trip, day), "label");
}

void TestTripManager::searchFilter_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found");
    // The trips: "Lisbon weekend" to Portugal, an untitled one to Kyoto, one with neither.
    QTest::addRow("no search") << "" << QStringList{"Lisbon weekend", "Kyoto", "Untitled trip"};
    QTest::addRow("title, any case, ends trimmed") << "  LISBON " << QStringList{"Lisbon weekend"};
    // The destination is searched even when a title hides it from view, so "portu" finds the
    // Lisbon trip through Portugal.
    QTest::addRow("destination of a named trip") << "portu" << QStringList{"Lisbon weekend"};
    QTest::addRow("destination as the display title") << "kyo" << QStringList{"Kyoto"};
    QTest::addRow("the stand-in title is searched as shown") << "untitled" << QStringList{"Untitled trip"};
    QTest::addRow("nothing") << "Oslo" << QStringList{};
}

void TestTripManager::searchFilter()
{
    QFETCH(QString, query);
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    // All three trips are made at the same clock time, so sorting by start gives the rows a clear
    // order: April, May, then the undated one.
    trips.setSortMode(TripManager::StartSort);
    trips.addTrip(QStringLiteral("Lisbon weekend"), QStringLiteral("Portugal"), QStringLiteral("2026-04-01"),
                  QString());
    trips.addTrip(QString(), QStringLiteral("Kyoto"), QStringLiteral("2026-05-01"), QString());
    // A title of spaces counts as empty, and without a destination to fall back on the trip is
    // shown as "Untitled trip".
    trips.addTrip(QStringLiteral("  "), QString(), QString(), QString());
    // The visible list is a model of its own, which the tester in CheckedTrips does not watch.
    // Attaching this one before the query is set checks the row changes the search causes.
    QAbstractItemModelTester tester(trips.visible(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    trips.visible()->setQuery(query);

    QStringList found;
    for (int row = 0; row < trips.visible()->rowCount(); ++row)
        found.append(trips.visible()->index(row, 0).data(TripManager::DisplayTitleRole).toString());
    QTEST(found, "found");
    QCOMPARE(trips.visible()->count(), found.size());
}

// A trip renamed into or out of the search, or added while it runs, joins or leaves the rows at once.
void TestTripManager::searchFollowsRenames()
{
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    TripItineraryModel *trip = trips.addTrip(QStringLiteral("Rome"), QString(), QString(), QString());
    trips.visible()->setQuery(QStringLiteral("porto"));
    QCOMPARE(trips.visible()->count(), 0);

    // The title stays "Rome", so the match comes from the destination alone.
    trips.setDestinationFor(trip, QStringLiteral("Porto"));
    QCOMPARE(trips.visible()->count(), 1);
    TripItineraryModel *again = trips.addTrip(QStringLiteral("Porto again"), QString(), QString(), QString());
    QCOMPARE(trips.visible()->count(), 2);
    // Clearing the destination drops the Rome trip, while "Porto again" still matches by its title
    // and stays.
    trips.setDestinationFor(trip, QString());
    QCOMPARE(trips.visible()->count(), 1);
    trips.archiveTripFor(again);
    QCOMPARE(trips.visible()->count(), 0);
}

void TestTripManager::nextTrip()
{
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    // Name order puts "B later" above "C later" although C was added first. Both start on Apr 1,
    // so the expected B shows that a tie on the start goes to the upper row.
    trips.setSortMode(TripManager::NameSort);
    trips.addTrip(QStringLiteral("A past"), QString(), QStringLiteral("2026-02-01"), QStringLiteral("2026-02-03"));
    trips.addTrip(QStringLiteral("C later"), QString(), QStringLiteral("2026-04-01"), QStringLiteral("2026-04-02"));
    TripItineraryModel *nearerTop = trips.addTrip(QStringLiteral("B later"), QStringLiteral("Rome"),
                                                  QStringLiteral("2026-04-01"), QStringLiteral("2026-04-05"));
    trips.addTrip(QStringLiteral("D undated"), QString(), QString(), QString());
    QCOMPARE(trips.nextUpcomingTripTitle(), QStringLiteral("B later"));
    QCOMPARE(trips.nextUpcomingTripDateText(), QStringLiteral("Apr 1 – Apr 5, 2026"));
    QCOMPARE(trips.featuredItinerary(), nearerTop);
    QCOMPARE(trips.upcomingCount(), 2);

    // A trip under way comes before one that has yet to start, so this one wins over "F tomorrow".
    // The count becomes 4: B, C, E and F.
    TripItineraryModel *ongoing = trips.addTrip(QStringLiteral("E ongoing"), QString(), QStringLiteral("2026-03-03"),
                                                QStringLiteral("2026-03-12"));
    trips.addTrip(QStringLiteral("F tomorrow"), QString(), QStringLiteral("2026-03-11"), QString());
    QCOMPARE(trips.nextUpcomingTripTitle(), QStringLiteral("E ongoing"));
    QCOMPARE(trips.featuredItinerary(), ongoing);
    QCOMPARE(trips.upcomingCount(), 4);

    // Without any trips the next title and date text are empty, but the featured itinerary falls
    // back to the primary one, which is never null here.
    CheckedTrips none;
    QCOMPARE(none.trips.nextUpcomingTripTitle(), QString());
    QCOMPARE(none.trips.nextUpcomingTripDateText(), QString());
    QCOMPARE(none.trips.featuredItinerary(), none.trips.primaryItinerary());
    QVERIFY(none.trips.primaryItinerary() != nullptr);
}

void TestTripManager::sortModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("order");
    // 1 alpha 3 days from Mar 10; 2 Bravo undated; 3 (destination charlie) end only; 4 delta 10 days from Feb 1;
    // 5 bravo 11 days from Mar 10. Made one second apart, then 2 edited last.
    QTest::addRow("recent") << int(TripManager::RecentSort) << QList<int>{2, 5, 4, 3, 1};
    // Ignoring case makes "Bravo" (2) and "bravo" (5) equal, so the lower id goes first. Trip 3
    // has no title and sorts by its destination, charlie.
    QTest::addRow("name, case ignored, ties by id") << int(TripManager::NameSort) << QList<int>{1, 2, 5, 3, 4};
    // Trip 3 has just an end date and counts as undated here, so it joins trip 2 at the bottom.
    // Trips 1 and 5 share Mar 10 and are split by id.
    QTest::addRow("start, undated last by id") << int(TripManager::StartSort) << QList<int>{4, 1, 5, 2, 3};
    // The lengths are 11, 10 and 3 days for trips 5, 4 and 1, then one day each for trips 2 and 3,
    // which the id splits.
    QTest::addRow("length, longest first") << int(TripManager::LengthSort) << QList<int>{5, 4, 1, 2, 3};
}

void TestTripManager::sortModes()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, order);
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    // The clock moves before each trip is made, so no two share a time stamp and the recent order
    // has no ties. Ids follow the order of the calls, from 1 to 5.
    const auto add = [&trips](const QString &title, const QString &destination, const QString &start,
                              const QString &end) {
        Clock::advance(1000);
        return trips.addTrip(title, destination, start, end);
    };
    add(QStringLiteral("alpha"), QString(), QStringLiteral("2026-03-10"), QStringLiteral("2026-03-12"));
    TripItineraryModel *bravo = add(QStringLiteral("Bravo"), QString(), QString(), QString());
    add(QString(), QStringLiteral("charlie"), QString(), QStringLiteral("2026-03-01"));
    add(QStringLiteral("delta"), QString(), QStringLiteral("2026-02-01"), QStringLiteral("2026-02-10"));
    add(QStringLiteral("bravo"), QString(), QStringLiteral("2026-03-10"), QStringLiteral("2026-03-20"));
    Clock::advance(1000);
    // The title is trimmed back to what it already was, yet the edit still renews the trip's time
    // stamp: the recent order expects trip 2 on top.
    trips.setTitleFor(bravo, QStringLiteral("  Bravo "));
    QCOMPARE(trips.titleFor(bravo), QStringLiteral("Bravo"));

    QSignalSpy modeChanged(&trips, &TripManager::sortModeChanged);
    trips.setSortMode(mode);
    // A new manager already sorts by recent, so choosing that mode again emits nothing.
    QCOMPARE(modeChanged.count(), mode == TripManager::RecentSort ? 0 : 1);
    QCOMPARE(tripIds(trips), order);
    // The primary trip is whichever one stands in the top row of the current order.
    QCOMPARE(trips.primaryItinerary(), trips.itineraryForId(order.first()));

    // Numbers outside the modes are ignored: the mode stays as it was and no signal follows.
    trips.setSortMode(4);
    trips.setSortMode(-1);
    QCOMPARE(trips.sortMode(), mode);
    QCOMPARE(modeChanged.count(), mode == TripManager::RecentSort ? 0 : 1);
}

void TestTripManager::activityChangeResortsOnlyRecent()
{
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    TripItineraryModel *older = trips.addTrip(QStringLiteral("A"), QString(), QString(), QString());
    Clock::advance(1000);
    trips.addTrip(QStringLiteral("B"), QString(), QString(), QString());
    QCOMPARE(tripIds(trips), (QList<int>{2, 1}));

    Clock::advance(1000);
    QSignalSpy counts(&trips, &TripManager::countsChanged);
    // Adding an item renews the time stamp of its trip, so trip 1 moves above trip 2 in the recent
    // order, with a single countsChanged.
    older->addItem(1, QStringLiteral("9"), QString(), QStringLiteral("Museum"));
    QCOMPARE(counts.count(), 1);
    QCOMPARE(tripIds(trips), (QList<int>{1, 2}));
    QCOMPARE(trips.itemCount(), 1);
    QCOMPARE(roleOf(trips, older, TripManager::ItemCountRole).toInt(), 1);

    trips.setSortMode(TripManager::NameSort);
    TripItineraryModel *b = trips.itineraryForId(2);
    Clock::advance(1000);
    // Under name order the edit moves no row, but the time stamp is renewed all the same.
    // Switching back to recent then puts trip 2 on top.
    b->addItem(1, QString(), QString(), QStringLiteral("Walk"));
    QCOMPARE(tripIds(trips), (QList<int>{1, 2}));
    trips.setSortMode(TripManager::RecentSort);
    QCOMPARE(tripIds(trips), (QList<int>{2, 1}));
}

void TestTripManager::addAndRemoveDay_data()
{
    // Today is 2026-03-10.
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("plannedDays");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("newStart");
    QTest::addColumn<QString>("newEnd");
    // Jan 1 to Dec 31 is 365 days, so one more still fits the limit of 366. The next row starts at
    // the limit, is refused and keeps its dates.
    QTest::addRow("add to 365 days") << true << "2026-01-01" << "2026-12-31" << 0 << true << "2026-01-01"
                                     << "2027-01-01";
    QTest::addRow("add to 366 days") << true << "2026-01-01" << "2027-01-01" << 0 << false << "2026-01-01"
                                     << "2027-01-01";
    // An undated trip gets today as its start and keeps its planned length plus the new day: 3 + 1
    // = 4 days, Mar 10 to Mar 13.
    QTest::addRow("add, no dates, plan to day 3") << true << "" << "" << 3 << true << "2026-03-10" << "2026-03-13";
    QTest::addRow("add, no dates, no plan") << true << "" << "" << 0 << true << "2026-03-10" << "2026-03-11";
    QTest::addRow("add, start only") << true << "2026-03-04" << "" << 0 << true << "2026-03-04" << "2026-03-05";
    // With only an end date the day is added in front, so the known end stays and the start
    // becomes the day before.
    QTest::addRow("add, end only") << true << "" << "2026-03-04" << 0 << true << "2026-03-03" << "2026-03-04";
    // A reversed range counts as one day, so adding a day drops the old end and puts the new one a
    // day after the start.
    QTest::addRow("add, end before start") << true << "2026-03-08" << "2026-03-01" << 0 << true << "2026-03-08"
                                           << "2026-03-09";
    QTest::addRow("remove") << false << "2026-03-04" << "2026-03-08" << 0 << true << "2026-03-04" << "2026-03-07";
    // A trip cannot shrink below one day. A missing or reversed end counts as one day as well, so
    // removal is refused there and the dates stay untouched.
    QTest::addRow("remove, equal dates") << false << "2026-03-04" << "2026-03-04" << 0 << false << "2026-03-04"
                                         << "2026-03-04";
    QTest::addRow("remove, no end") << false << "2026-03-04" << "" << 0 << false << "2026-03-04" << "";
    QTest::addRow("remove, end before start") << false << "2026-03-08" << "2026-03-04" << 0 << false
                                              << "2026-03-08" << "2026-03-04";
}

void TestTripManager::addAndRemoveDay()
{
    QFETCH(bool, add);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, plannedDays);
    QFETCH(bool, result);
    QFETCH(QString, newStart);
    QFETCH(QString, newEnd);
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    TripItineraryModel *trip = trips.addTrip(QStringLiteral("T"), QString(), start, end);
    planUpToDay(trip, plannedDays);
    // Read after the plan is filled in, since the plan sets the length of an undated trip. The
    // spies also come after the setup, so they count the day edit alone.
    const int daysBefore = trips.dayCountFor(trip);
    QSignalSpy counts(&trips, &TripManager::countsChanged);
    QSignalSpy changed(&trips, &QAbstractItemModel::dataChanged);

    QCOMPARE(add ? trips.addDayFor(trip) : trips.removeDayFor(trip), result);

    QCOMPARE(trips.startIsoFor(trip), newStart);
    QCOMPARE(trips.endIsoFor(trip), newEnd);
    // A successful edit announces itself once on each signal, even when it sets both dates. A
    // refused one is silent.
    QCOMPARE(counts.count(), result ? 1 : 0);
    QCOMPARE(changed.count(), result ? 1 : 0);
    if (result)
        QCOMPARE(trips.dayCountFor(trip), daysBefore + (add ? 1 : -1));
    QVERIFY(!(add ? trips.addDayFor(nullptr) : trips.removeDayFor(nullptr)));
}

void TestTripManager::members()
{
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    // Text that reads as a number is accepted, so "2", 2 and 2.0 are one member, kept at its first
    // place. "x" is no number and is dropped, which leaves 2 and 1.
    TripItineraryModel *trip = trips.addTrip(QStringLiteral("T"), QString(), QString(), QString(),
                                             {QStringLiteral("2"), 2, QStringLiteral("x"), 1, 2.0});
    QCOMPARE(trips.membersFor(trip), (QVariantList{2, 1}));
    QCOMPARE(roleOf(trips, trip, TripManager::MemberIdsRole).toList(), (QVariantList{2, 1}));

    QSignalSpy changed(&trips, &QAbstractItemModel::dataChanged);
    trips.addMemberFor(trip, 2);
    QCOMPARE(changed.count(), 1); // touched even though nothing changed
    QCOMPARE(trips.membersFor(trip), (QVariantList{2, 1}));
    // Zero is a valid member id, not a sign for "none", and new members go to the end.
    trips.addMemberFor(trip, 0);
    QCOMPARE(trips.membersFor(trip), (QVariantList{2, 1, 0}));
    trips.removeMemberFor(trip, 2);
    QCOMPARE(trips.membersFor(trip), (QVariantList{1, 0}));
    trips.setMembersFor(trip, {});
    QCOMPARE(trips.membersFor(trip), QVariantList());
    QCOMPARE(trips.membersFor(nullptr), QVariantList());
}

void TestTripManager::heartbeatPublishesStatusChanges()
{
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    trips.addTrip(QStringLiteral("Far"), QString(), QStringLiteral("2026-05-01"), QString());
    trips.addTrip(QStringLiteral("Soon"), QString(), QStringLiteral("2026-03-11"), QStringLiteral("2026-03-11"));
    QSignalSpy changed(&trips, &QAbstractItemModel::dataChanged);

    trips.cycle(); // new trips publish their status once
    QCOMPARE(changed.count(), 2);
    // The third signal argument lists the changed roles. Only the status is named, so views need
    // not refresh the rest of the row.
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TripManager::StatusRole});
    changed.clear();
    // The published status is remembered, so a heartbeat without a change emits nothing.
    trips.cycle();
    QCOMPARE(changed.count(), 0);

    Clock::advance(DayMs); // past midnight: the trip of the 11th is now ongoing
    trips.cycle();
    // "Far" starts in May and is still upcoming, so the single signal belongs to "Soon".
    QCOMPARE(changed.count(), 1);
    const QModelIndex index = changed.at(0).at(0).toModelIndex();
    QCOMPARE(index.data(TripManager::TitleRole).toString(), QStringLiteral("Soon"));
    QCOMPARE(index.data(TripManager::StatusRole).toString(), QStringLiteral("ongoing"));
}

void TestTripManager::archiveAndRestore()
{
    CheckedTrips checked;
    TripManager &trips = checked.trips;
    TripItineraryModel *first = trips.addTrip(QStringLiteral("First"), QString(), QString(), QString());
    Clock::advance(1000);
    TripItineraryModel *second = trips.addTrip(QString(), QStringLiteral("Oslo"), QString(), QString());
    QCOMPARE(trips.primaryItinerary(), second);
    // Taken while the trip is active, because idFor gives -1 once it is archived.
    const int secondId = trips.idFor(second);

    QSignalSpy primary(&trips, &TripManager::primaryItineraryChanged);
    QSignalSpy archive(&trips, &TripManager::archiveChanged);
    QSignalSpy countSpy(&trips, &TripManager::countChanged);
    Clock::advance(5000);
    QVERIFY(trips.archiveTripFor(second));
    QCOMPARE(trips.count(), 1);
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(archive.count(), 1);
    QCOMPARE(primary.count(), 1);
    QCOMPARE(trips.primaryItinerary(), first);
    // The clock has not moved since the archiving, so the same UTC text can be built here. The
    // entry's title is the display title, which is the destination for this untitled trip.
    const QString archivedAt = Clock::nowUtc().toString(Qt::ISODate);
    QVERIFY(archivedAt.endsWith(QLatin1Char('Z')));
    QCOMPARE(trips.archivedItems(),
             (QVariantList{QVariantMap{{"id", secondId}, {"title", "Oslo"}, {"archivedAt", archivedAt}}}));
    // While archived, the trip is treated as unknown: it cannot be archived again, has no id,
    // counts one day and ignores a new title.
    QVERIFY(!trips.archiveTripFor(second));
    QVERIFY(trips.itineraryForId(secondId) == nullptr);
    QCOMPARE(trips.idFor(second), -1);
    QCOMPARE(trips.dayCountFor(second), 1);
    trips.setTitleFor(second, QStringLiteral("ignored"));
    // The itinerary object itself lives on and still takes items. This one is counted once the
    // trip has been restored.
    second->addItem(1, QString(), QString(), QStringLiteral("Planned while archived"));
    QCOMPARE(trips.tripChoices(), (QVariantList{QVariantMap{{"tripId", 1}, {"title", "First"}}}));

    // Archiving the last active trip leaves the fallback plan as the primary one.
    Clock::advance(1000);
    QVERIFY(trips.archiveTripFor(first));
    QCOMPARE(primary.count(), 2);
    QVERIFY(trips.primaryItinerary() != nullptr);
    QVERIFY(trips.primaryItinerary() != first && trips.primaryItinerary() != second);
    QCOMPARE(trips.primaryDayCount(), 1);
    // The latest archived trip is listed first, so trip 1 now stands ahead of the Oslo trip.
    QCOMPARE(trips.archivedItems().first().toMap().value("id").toInt(), 1);

    QVERIFY(trips.restoreTrip(secondId));
    QVERIFY(!trips.restoreTrip(secondId));
    // Restoring brings back the same object, so pointers held from before the archiving remain
    // usable.
    QCOMPARE(trips.itineraryForId(secondId), second);
    QCOMPARE(trips.titleFor(second), QString());
    QCOMPARE(roleOf(trips, second, TripManager::ItemCountRole).toInt(), 1);
    QCOMPARE(trips.primaryItinerary(), second);
    QCOMPARE(primary.count(), 3);

    // Restored with its old time stamp, it takes its sorted place below a newer trip.
    Clock::advance(1000);
    trips.addTrip(QStringLiteral("Third"), QString(), QString(), QString());
    QVERIFY(trips.restoreTrip(1));
    QCOMPARE(tripIds(trips), (QList<int>{3, 2, 1}));

    QVERIFY(trips.archiveTripFor(first));
    // The guarded pointer turns null when the itinerary is destroyed, which proves that the object
    // goes away and not just its entry in the archive.
    QPointer<TripItineraryModel> deleted(first);
    QVERIFY(trips.deleteTripForever(1));
    QVERIFY(!trips.deleteTripForever(1));
    QVERIFY(!trips.deleteTripForever(3)); // active trips cannot be deleted this way
    deleteLaterNow();
    QVERIFY(deleted.isNull());
    QVERIFY(trips.archivedItems().isEmpty());
}

void TestTripManager::purgeKeepsExactlyThirtyDays()
{
    // Declared before the managers that use it, so it is destroyed after them.
    DatabaseManager db;
    QVERIFY(db.ready());
    // Kept in UTC, so the 30 days are exact multiples of 24 hours whatever the local zone does.
    const QDateTime archivedAt = QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC);
    {
        CheckedTrips checked(&db);
        TripManager &trips = checked.trips;
        trips.load();
        TripItineraryModel *older = trips.addTrip(QStringLiteral("Older"), QString(), QString(), QString());
        TripItineraryModel *newer = trips.addTrip(QStringLiteral("Newer"), QString(), QString(), QString());
        trips.addTrip(QStringLiteral("Active"), QString(), QString(), QString());
        Clock::setNow(archivedAt);
        QVERIFY(trips.archiveTripFor(older));
        Clock::advance(1000);
        QVERIFY(trips.archiveTripFor(newer));
        // Writes the trips and their archive times to the table, which is where the next manager
        // reads them from.
        trips.flush();
        QVERIFY(!trips.isDirty());
    }

    // "Older" is 30 days and one second old, "Newer" exactly 30 days.
    Clock::setNow(archivedAt.addDays(30).addSecs(1));
    {
        CheckedTrips checked(&db);
        TripManager &trips = checked.trips;
        QSignalSpy archive(&trips, &TripManager::archiveChanged);
        trips.load();
        QCOMPARE(archive.count(), 2);
        const QVariantList items = trips.archivedItems();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().toMap().value("title").toString(), QStringLiteral("Newer"));
        // The purge happens in memory during the load and leaves the manager dirty. The flush then
        // removes the row, taking the table from three trips to two.
        QVERIFY(trips.isDirty());
        trips.flush();
    }
    QCOMPARE(storedTripCount(db), 2);

    // Later loads purge again, and "Newer" goes once it is more than 30 days old.
    Clock::advance(1000);
    // The clock is now 30 days and 2 seconds past the first archiving. "Newer" was archived one
    // second after that, so it is 30 days and one second old and is purged, leaving the active
    // trip.
    CheckedTrips checked(&db);
    checked.trips.load();
    QVERIFY(checked.trips.archivedItems().isEmpty());
    QCOMPARE(checked.trips.count(), 1);
}

void TestTripManager::saveAndLoadRoundTrip()
{
    DatabaseManager db;
    QVERIFY(db.ready());
    QList<QVariantList> rows;
    QList<QJsonArray> plans;
    QVariantList archived;
    {
        CheckedTrips checked(&db);
        TripManager &trips = checked.trips;
        trips.load();
        // Loading an empty table adds nothing here, because the sample data variable is not set.
        QCOMPARE(storedTripCount(db), 0);
        TripItineraryModel *lisbon = trips.addTrip(QStringLiteral(" Lisbon "), QStringLiteral("Portugal"),
                                                   QStringLiteral("2026-03-04"), QStringLiteral("2026-03-08"),
                                                   {0, 3});
        lisbon->addItem(2, QStringLiteral("8:30"), QStringLiteral("train"), QStringLiteral("Train"),
                        QStringLiteral("Platform 4"), QStringLiteral("CP1"), QStringLiteral("Coach 4"));
        lisbon->addItem(1, QString(), QString(), QStringLiteral("Walk"));
        Clock::advance(1000);
        trips.addTrip(QString(), QString(), QString(), QStringLiteral("2026-06-01"));
        Clock::advance(1000);
        TripItineraryModel *gone = trips.addTrip(QStringLiteral("Gone"), QString(), QString(), QString(), {1});
        gone->addItem(1, QString(), QStringLiteral("food"), QStringLiteral("Lunch"));
        Clock::advance(1000);
        QVERIFY(trips.archiveTripFor(gone));
        trips.setSortMode(TripManager::NameSort); // order in memory: Lisbon, Untitled trip

        // The values and plans are copied out now, since this manager is gone by the time the
        // loaded trips are compared.
        for (int row = 0; row < trips.count(); ++row) {
            rows.append(rowValues(trips, row));
            plans.append(trips.data(trips.index(row), TripManager::ItineraryRole)
                             .value<TripItineraryModel *>()->toJson());
        }
        archived = trips.archivedItems();
        QVERIFY(trips.isDirty());
        trips.cycle(); // the heartbeat saves
        QVERIFY(!trips.isDirty());
        // The archived trip is stored in the same table as the two active ones.
        QCOMPARE(storedTripCount(db), 3);
    }

    // This manager starts in recent order, which would put the untitled trip first because it was
    // made a second later. Finding Lisbon on top shows that the load keeps the stored positions.
    CheckedTrips checked(&db);
    TripManager &trips = checked.trips;
    QSignalSpy countSpy(&trips, &TripManager::countChanged);
    trips.load();
    // The load announces its trips with one signal, not one per row.
    QCOMPARE(countSpy.count(), 1);
    QVERIFY(!trips.isDirty()); // rows read as they were stored need no save
    QCOMPARE(trips.count(), rows.size());
    for (int row = 0; row < trips.count(); ++row) {
        QCOMPARE(rowValues(trips, row), rows.at(row)); // the stored order, not re-sorted
        QCOMPARE(trips.data(trips.index(row), TripManager::ItineraryRole).value<TripItineraryModel *>()->toJson(),
                 plans.at(row));
    }
    QCOMPARE(trips.archivedItems(), archived);
    QVERIFY(trips.restoreTrip(3));
    TripItineraryModel *added = trips.addTrip(QStringLiteral("Next"), QString(), QString(), QString());
    // Ids continue after the highest stored one, and the archived trip's 3 counts, so the new trip
    // gets 4 and cannot clash with a restored trip.
    QCOMPARE(trips.idFor(added), 4);

    // A later load of an empty table (after a restore from elsewhere) empties the manager.
    QSqlQuery(db.database()).exec(QStringLiteral("DELETE FROM trips"));
    // Watches the itinerary to show that a load which drops a trip also destroys its object, once
    // the deferred deletion has run.
    QPointer<TripItineraryModel> old(added);
    countSpy.clear();
    trips.load();
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(trips.count(), 0);
    QVERIFY(trips.archivedItems().isEmpty());
    deleteLaterNow();
    QVERIFY(old.isNull());
}

void TestTripManager::sampleTripsWrittenOnFirstLoad()
{
    // Set before the manager is made, because the sample trips already exist before load is
    // called. The cleanup removes the variable again.
    qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
    DatabaseManager db;
    CheckedTrips checked(&db);
    TripManager &trips = checked.trips;
    // The samples start out unsaved. Loading from the empty table keeps them and writes them out,
    // which clears the dirty state.
    QVERIFY(trips.isDirty());
    QCOMPARE(tripIds(trips), (QList<int>{1, 2, 3}));
    trips.load();
    QVERIFY(!trips.isDirty());
    QCOMPARE(storedTripCount(db), 3);

    const QStringList statuses{trips.statusFor(trips.itineraryForId(1)), trips.statusFor(trips.itineraryForId(2)),
                               trips.statusFor(trips.itineraryForId(3))};
    QCOMPARE(statuses, (QStringList{"ongoing", "upcoming", "past"}));
    const QList<int> lengths{trips.dayCountFor(trips.itineraryForId(1)), trips.dayCountFor(trips.itineraryForId(2)),
                             trips.dayCountFor(trips.itineraryForId(3))};
    QCOMPARE(lengths, (QList<int>{5, 3, 5}));
    QCOMPARE(trips.itemCount(), 10 + 4 + 2);
    // The third sample has no title, so its display title falls back to the destination.
    TripItineraryModel *untitled = trips.itineraryForId(3);
    QCOMPARE(trips.titleFor(untitled), QString());
    QCOMPARE(trips.displayTitleFor(untitled), trips.destinationFor(untitled));
    QCOMPARE(trips.membersFor(trips.itineraryForId(2)), (QVariantList{0, 2}));
    // The first sample is ongoing and therefore comes before the upcoming second one. Those two
    // make up the count, and the past trip is left out.
    QCOMPARE(trips.nextUpcomingTripTitle(), trips.displayTitleFor(trips.itineraryForId(1)));
    QCOMPARE(trips.upcomingCount(), 2);
    // Newest first: the first sample one hour newer than the second, two hours newer than the third.
    const qint64 now = Clock::currentMSecsSinceEpoch();
    // Reads the stored stamps in row order and turns them into ages in milliseconds. The pinned
    // clock makes the ages exact: 0, then one hour (3'600'000), then two.
    QSqlQuery query(db.database());
    QVERIFY(query.exec(QStringLiteral("SELECT updated_at FROM trips ORDER BY position")));
    QList<qint64> stamps;
    while (query.next())
        stamps.append(now - query.value(0).toLongLong());
    QCOMPARE(stamps, (QList<qint64>{0, 3'600'000, 7'200'000}));
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file
// rather than a header.
QUILLHAVEN_TEST_GUILESS_MAIN(TestTripManager)
#include "tst_tripmanager.moc"
