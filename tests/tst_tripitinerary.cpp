/*
 * Checks the trip itinerary: TripItineraryModel, which cleans up what is typed and keeps
 * activities sorted by day, time and id, and TripDayModel, which shows the rows of one day of it.
 * Most tests fill a model from short text specs, make a few calls and compare titles, ids or the
 * whole JSON. Because rows are sorted, an activity's row can change with each call while its id
 * stays, so the tests follow activities by id or title. Removed activities come back through
 * snapshots, and stored data through loadJson.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "foundation/DatabaseManager.h"
#include "lists/TripDayModel.h"
#include "lists/TripItineraryModel.h"

#include <limits>
#include <memory>

namespace {

// A model checked by QAbstractItemModelTester for the whole of one test.
struct CheckedModel
{
    // Must be declared before the tester, which takes its address: members are built in this order
    // and destroyed in reverse, so the tester never outlives the model.
    TripItineraryModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

// Titles in row order; comparing them is how the tests check sorting.
QStringList titles(const TripItineraryModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.data(model.index(row), TripItineraryModel::TitleRole).toString());
    return result;
}

QList<int> ids(const TripItineraryModel &model)
{
    QList<int> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.data(model.index(row), TripItineraryModel::IdRole).toInt());
    return result;
}

// "day time|title" specs, e.g. "1 09:00|Breakfast" or "2 |Walk" for an untimed item.
void addAll(TripItineraryModel &model, const QStringList &specs)
{
    // Each spec is cut at the bar and then at the first space: "1 09:00|Breakfast" gives day 1,
    // time "09:00" and the title. All that follows the first space is the time, so "1  |Blank"
    // passes a single blank, not an empty text. Ids follow the order of the specs, since each is
    // added in turn.
    for (const QString &spec : specs) {
        const QString when = spec.section(QLatin1Char('|'), 0, 0);
        model.addItem(when.section(QLatin1Char(' '), 0, 0).toInt(), when.section(QLatin1Char(' '), 1),
                      QStringLiteral("activity"), spec.section(QLatin1Char('|'), 1));
    }
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data only
// supplies the rows for its namesake.
class TestTripItinerary : public QObject
{
    Q_OBJECT

private slots:
    void normalizedTime_data();
    void normalizedTime();
    void normalizedKind_data();
    void normalizedKind();
    void addNormalisesFields();
    void itineraryOrder_data();
    void itineraryOrder();
    void updateMovesToSortedPlace_data();
    void updateMovesToSortedPlace();
    void refusedCallsChangeNothing();
    void idsFollowTheirRows();
    void oneDaysRows_data();
    void oneDaysRows();
    void oneDayFollowsChanges();
    void removeAndRestore();
    void removeAllOnDayKeepsLaterDays();
    void dayFlagsAndCounts();
    void farDaysAreKept_data();
    void farDaysAreKept();
    void loadSkipsBadElementsAndNumbersIds();
    void jsonRoundTrip();
};

void TestTripItinerary::normalizedTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addRow("hour only, blanks around") << "  9 " << "09:00";
    // A single minute digit is padded in front: 7:5 is five past seven, not 7:50.
    QTest::addRow("single-digit minute") << "7:5" << "07:05";
    QTest::addRow("already normal") << "18:40" << "18:40";
    QTest::addRow("midnight") << "0:00" << "00:00";
    QTest::addRow("last minute") << "23:59" << "23:59";
    // A text that is not an hour from 0 to 23 with an optional minute from 0 to 59 is neither
    // refused nor corrected. This row and those down to "9:" keep it as typed, apart from blanks
    // at the ends.
    QTest::addRow("hour 24") << "24:00" << "24:00";
    QTest::addRow("minute 60") << "9:60" << "9:60";
    QTest::addRow("seconds") << "10:30:00" << "10:30:00";
    QTest::addRow("negative") << "-1" << "-1";
    QTest::addRow("word, trimmed") << " noon " << "noon";
    QTest::addRow("empty hour") << ":30" << ":30";
    QTest::addRow("empty minute") << "9:" << "9:";
    // Blanks alone become an empty text, which is how an untimed activity is stored.
    QTest::addRow("blank") << "   " << "";
    QTest::addRow("empty") << "" << "";
}

void TestTripItinerary::normalizedTime()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(TripItineraryModel::normalizedTime(typed), stored);
}

void TestTripItinerary::normalizedKind_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Only an empty or blank kind gets the default. Other words are kept, in their own case,
    // without a check against known kinds.
    QTest::addRow("empty") << "" << "activity";
    QTest::addRow("blank") << "  " << "activity";
    QTest::addRow("trimmed") << " hotel " << "hotel";
    QTest::addRow("case kept") << "Flight" << "Flight";
    QTest::addRow("unknown word kept") << "cruise" << "cruise";
}

void TestTripItinerary::normalizedKind()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(TripItineraryModel::normalizedKind(typed), stored);
}

void TestTripItinerary::addNormalisesFields()
{
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    QSignalSpy counts(&model, &TripItineraryModel::countsChanged);
    // Each argument needs cleaning: day 0 becomes 1, " 9 " becomes 09:00, the empty kind becomes
    // activity and the title loses its outer blanks.
    model.addItem(0, QStringLiteral(" 9 "), QString(), QStringLiteral("  Museum  "));
    QCOMPARE(counts.count(), 1);
    QCOMPARE(model.count(), 1);
    QCOMPARE(model.data(model.index(0), TripItineraryModel::IdRole).toInt(), 1);
    // itemAt holds only the editable fields. The id is not among them and has to be read through
    // IdRole or idAt.
    QCOMPARE(model.itemAt(0),
             (QVariantMap{{"day", 1}, {"time", "09:00"}, {"kind", "activity"}, {"title", "Museum"},
                          {"subtitle", ""}, {"booking", ""}, {"details", ""}}));
    // A row past the end gives an empty map.
    QVERIFY(model.itemAt(1).isEmpty());
}

void TestTripItinerary::itineraryOrder_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("order");
    QTest::addRow("timed before untimed, by time")
        << QStringList{"1 18:40|Dinner", "1 |Stroll", "1 09:00|Breakfast"}
        << QStringList{"Breakfast", "Dinner", "Stroll"};
    // Ids decide, not titles: B was added first and has the lower one.
    QTest::addRow("untimed by id") << QStringList{"1 |B", "1 |A"} << QStringList{"B", "A"};
    QTest::addRow("days first") << QStringList{"3 08:00|C", "1 |A", "2 23:00|B"} << QStringList{"A", "B", "C"};
    // Day -4 is raised to 1, so A comes before day 2.
    QTest::addRow("day below one is day one") << QStringList{"2 |B", "-4 |A"} << QStringList{"A", "B"};
    // Nine is stored as "09:00", and digits sort before letters, which gives "09:00", "24:00",
    // "morning". Untimed comes last although it has the lowest id.
    QTest::addRow("unreadable time counts as timed, compared as text")
        << QStringList{"1 |Untimed", "1 morning|Word", "1 9|Nine", "1 24:00|Late"}
        << QStringList{"Nine", "Late", "Word", "Untimed"};
    QTest::addRow("blank time is untimed") << QStringList{"1  |Blank", "1 07:00|Early"}
                                           << QStringList{"Early", "Blank"};
    // "10:0" is normalised to "10:00" before comparing, so the times are equal and the lower id
    // goes first.
    QTest::addRow("equal times by id") << QStringList{"1 10:00|First", "1 10:0|Second"}
                                       << QStringList{"First", "Second"};
}

void TestTripItinerary::itineraryOrder()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, order);
    CheckedModel checked;
    addAll(checked.model, added);
    QCOMPARE(titles(checked.model), order);
}

void TestTripItinerary::updateMovesToSortedPlace_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("order");
    // Starting plan: day 1 A 08:00, B 12:00, C 19:00, D untimed; day 3 E 10:00.
    QTest::addRow("later time moves down among timed items") << 0 << 1 << "20:00"
                                                            << QStringList{"B", "C", "A", "D", "E"};
    // A leaves day 1 and lands behind E, since 11:00 is later than 10:00.
    QTest::addRow("other day moves among its items") << 0 << 3 << "11:00" << QStringList{"B", "C", "D", "E", "A"};
    // "7:00" is stored as "07:00" and so sorts before A's "08:00"; compared as typed it would come
    // after.
    QTest::addRow("earlier time moves up") << 2 << 1 << "7:00" << QStringList{"C", "A", "B", "D", "E"};
    // A joins D among the untimed items and stands before it, having the lower id.
    QTest::addRow("untimed moves below timed") << 0 << 1 << "" << QStringList{"B", "C", "A", "D", "E"};
    // 13:00 still lies between A and C, so the row is updated without moving.
    QTest::addRow("same place") << 1 << 1 << "13:00" << QStringList{"A", "B", "C", "D", "E"};
}

void TestTripItinerary::updateMovesToSortedPlace()
{
    QFETCH(int, row);
    QFETCH(int, day);
    QFETCH(QString, time);
    QFETCH(QStringList, order);
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    addAll(model, {"1 08:00|A", "1 12:00|B", "1 19:00|C", "1 |D", "3 10:00|E"});
    // Read before the update, because afterwards the same row may hold another activity.
    const int id = model.data(model.index(row), TripItineraryModel::IdRole).toInt();
    const QString title = model.data(model.index(row), TripItineraryModel::TitleRole).toString();
    QSignalSpy counts(&model, &TripItineraryModel::countsChanged);

    model.updateItem(row, day, time, QStringLiteral("food"), title, QStringLiteral("Sub"));

    // One update sends one signal, whether or not the row moves.
    QCOMPARE(counts.count(), 1);
    QCOMPARE(titles(model), order);
    // Titles in the plan are unique, so the expected order also tells where the activity went.
    const int newRow = int(order.indexOf(title));
    QCOMPARE(model.data(model.index(newRow), TripItineraryModel::IdRole).toInt(), id);
    QCOMPARE(model.itemAt(newRow).value("kind").toString(), QStringLiteral("food"));
    QCOMPARE(model.itemAt(newRow).value("subtitle").toString(), QStringLiteral("Sub"));
}

// An editor holds an activity's id while rows move under it: the id leads back to the activity's row, and an
// activity gone or a row outside the model gives -1.
void TestTripItinerary::idsFollowTheirRows()
{
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    addAll(model, {"1 12:00|Lunch", "2 |Walk"});
    const int walk = model.idAt(1);
    QCOMPARE(model.rowOfId(walk), 1);

    // Breakfast sorts in front of Lunch and pushes Walk from row 1 to row 2, while its id stays
    // the same.
    addAll(model, {"1 08:00|Breakfast"});
    QCOMPARE(model.rowOfId(walk), 2);
    QCOMPARE(model.itemAt(model.rowOfId(walk)).value("title").toString(), QStringLiteral("Walk"));
    QCOMPARE(model.idAt(model.rowOfId(walk)), walk);

    model.removeItem(model.rowOfId(walk));
    QCOMPARE(model.rowOfId(walk), -1);
    QCOMPARE(model.idAt(-1), -1);
    QCOMPARE(model.idAt(model.count()), -1);
    // Numbering starts at 1, so 0 belongs to no activity.
    QCOMPARE(model.rowOfId(0), -1);
}

void TestTripItinerary::oneDaysRows_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("rows");
    // The plan: day 1 Breakfast, Museum; day 2 nothing; day 3 Beach, Dinner.
    QTest::addRow("first day") << 1 << QStringList{"Breakfast", "Museum"} << QList<int>{0, 1};
    QTest::addRow("a day without activities") << 2 << QStringList{} << QList<int>{};
    // Dinner has a time and comes before the untimed Beach. The numbers are rows of the whole
    // itinerary, counted after the two activities of day 1.
    QTest::addRow("a later day: its rows in the itinerary") << 3 << QStringList{"Dinner", "Beach"}
                                                            << QList<int>{2, 3};
    QTest::addRow("past the plan") << 9 << QStringList{} << QList<int>{};
}

void TestTripItinerary::oneDaysRows()
{
    QFETCH(int, day);
    // This variable hides the titles() helper inside the function, so the shown titles are
    // gathered in the loop below.
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, rows);
    TripItineraryModel model;
    // Added out of order. The sorted plan is Breakfast, Museum, Dinner, Beach in rows 0 to 3.
    addAll(model, {"3 |Beach", "1 08:00|Breakfast", "3 19:00|Dinner", "1 |Museum"});
    TripDayModel dayModel;
    // Attached before the itinerary and the day are set, so that it also checks the row changes
    // those calls cause.
    QAbstractItemModelTester tester(&dayModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    dayModel.setItinerary(&model);
    dayModel.setDay(day);

    QStringList shown;
    QList<int> itineraryRows;
    for (int row = 0; row < dayModel.count(); ++row) {
        shown.append(dayModel.index(row, 0).data(TripItineraryModel::TitleRole).toString());
        itineraryRows.append(dayModel.itineraryRow(row));
    }
    QCOMPARE(shown, titles);
    QCOMPARE(itineraryRows, rows);
    // A row past the end of the day has no row in the itinerary either.
    QCOMPARE(dayModel.itineraryRow(dayModel.count()), -1);
}

// Activities added, moved to another day or removed join and leave the day's rows; a released itinerary leaves
// none.
void TestTripItinerary::oneDayFollowsChanges()
{
    // On the heap, so that the itinerary can be destroyed while the day model still shows it.
    auto *model = new TripItineraryModel;
    addAll(*model, {"1 |Walk", "2 |Swim"});
    TripDayModel dayModel;
    QAbstractItemModelTester tester(&dayModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    dayModel.setItinerary(model);
    dayModel.setDay(2);
    QCOMPARE(dayModel.count(), 1);

    addAll(*model, {"2 07:00|Run"});
    QCOMPARE(dayModel.count(), 2);
    // Run is timed and comes before Swim, so the itinerary is Walk, Run, Swim, and the day's first
    // row is itinerary row 1.
    QCOMPARE(dayModel.itineraryRow(0), 1);
    // Walk changes day without the itinerary gaining or losing a row, yet the day model gains one.
    // At 06:00 it comes first.
    model->updateItem(0, 2, QStringLiteral("06:00"), QString(), QStringLiteral("Walk"));
    QCOMPARE(dayModel.count(), 3);
    QCOMPARE(dayModel.index(0, 0).data(TripItineraryModel::TitleRole).toString(), QStringLiteral("Walk"));
    model->removeItem(model->rowOfId(model->idAt(2)));
    QCOMPARE(dayModel.count(), 2);

    // The day model must notice the destruction by itself: it drops its rows and its pointer, so
    // nothing reads the deleted itinerary.
    delete model;
    QCOMPARE(dayModel.count(), 0);
    QCOMPARE(dayModel.itinerary(), nullptr);
}

void TestTripItinerary::refusedCallsChangeNothing()
{
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    addAll(model, {"1 08:00|A", "2 |B"});
    // The whole JSON is kept for comparing, so a change to a field, an id or the order would show.
    const QJsonArray before = model.toJson();
    // Both spies start after the plan is filled, so any signal they see comes from a refused call.
    QSignalSpy counts(&model, &TripItineraryModel::countsChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The refusals in turn: a blank title in an add and in an update, rows before the first and
    // past the last, a snapshot with an empty title, and a day with no activities.
    model.addItem(1, QString(), QString(), QStringLiteral("   "));
    model.updateItem(0, 1, QString(), QString(), QStringLiteral(" "));
    model.updateItem(-1, 1, QString(), QString(), QStringLiteral("X"));
    model.updateItem(model.count(), 1, QString(), QString(), QStringLiteral("X"));
    QVERIFY(model.removeItem(2).isEmpty());
    QVERIFY(model.removeItem(-1).isEmpty());
    model.restoreItem({{"title", ""}, {"id", 9}});
    QCOMPARE(model.removeAllOnDay(5), 0);

    QCOMPARE(counts.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.toJson(), before);
}

void TestTripItinerary::removeAndRestore()
{
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    addAll(model, {"1 08:00|A", "1 12:00|B", "2 |C"});
    // Fills the fields that addAll leaves empty, so the snapshot has something to lose.
    model.updateItem(1, 1, QStringLiteral("12:00"), QStringLiteral("hotel"), QStringLiteral("B"),
                     QStringLiteral("Sub"), QStringLiteral("REF1"), QStringLiteral("Notes"));

    const QVariantMap snapshot = model.removeItem(1);
    // Besides the editable fields a snapshot carries row and id, which let restoreItem bring the
    // activity back under its old id.
    QCOMPARE(snapshot.value("row").toInt(), 1);
    QCOMPARE(snapshot.value("id").toInt(), 2);
    QCOMPARE(snapshot.value("booking").toString(), QStringLiteral("REF1"));
    QCOMPARE(titles(model), (QStringList{"A", "C"}));

    model.restoreItem(snapshot);
    QCOMPARE(titles(model), (QStringList{"A", "B", "C"}));
    QCOMPARE(ids(model), (QList<int>{1, 2, 3}));
    QCOMPARE(model.itemAt(1), (QVariantMap{{"day", 1}, {"time", "12:00"}, {"kind", "hotel"}, {"title", "B"},
                                           {"subtitle", "Sub"}, {"booking", "REF1"}, {"details", "Notes"}}));

    // Restored after other changes: its stored row no longer fits, so it goes to its sorted place.
    const QVariantMap again = model.removeItem(1);
    // These sort before A, so the old row 1 would put B between Early and Earlier. Its sorted
    // place is now row 3.
    addAll(model, {"1 06:00|Early", "1 07:00|Earlier"});
    model.restoreItem(again);
    QCOMPARE(titles(model), (QStringList{"Early", "Earlier", "A", "B", "C"}));
    QCOMPARE(model.data(model.index(3), TripItineraryModel::IdRole).toInt(), 2);

    // A second copy of the same snapshot takes a fresh id.
    model.restoreItem(again);
    // Id 2 is in use again and 1 to 5 are taken, so the copy gets 6. Its time equals the first B's
    // and its id is higher, so it stands right behind it in row 4.
    QCOMPARE(model.count(), 6);
    QCOMPARE(model.data(model.index(4), TripItineraryModel::IdRole).toInt(), 6);
    QCOMPARE(model.data(model.index(4), TripItineraryModel::TitleRole).toString(), QStringLiteral("B"));
    model.addItem(9, QString(), QString(), QStringLiteral("Next"));
    QCOMPARE(model.data(model.index(6), TripItineraryModel::IdRole).toInt(), 7);

    // A snapshot with an id above every other raises the next free id.
    model.restoreItem({{"title", "Far"}, {"id", 40}, {"day", 0}});
    // With 40 in use the next id is 41. After shares day 9 with Next and, untimed with the higher
    // id, is the last row.
    model.addItem(9, QString(), QString(), QStringLiteral("After"));
    QCOMPARE(model.data(model.index(model.count() - 1), TripItineraryModel::IdRole).toInt(), 41);
    // Early, Earlier, A, both Bs, and Far, whose day 0 was raised to 1.
    QCOMPARE(model.countOfDay(1), 6);
}

void TestTripItinerary::removeAllOnDayKeepsLaterDays()
{
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    addAll(model, {"1 |A", "2 09:00|B", "2 |C", "3 |D", "2 10:00|E"});
    QSignalSpy counts(&model, &TripItineraryModel::countsChanged);
    // The return value is the number of activities removed: B, C and E.
    QCOMPARE(model.removeAllOnDay(2), 3);
    // Three rows go, but the signal is sent once for the whole call.
    QCOMPARE(counts.count(), 1);
    QCOMPARE(titles(model), (QStringList{"A", "D"}));
    // The emptied day stays as a gap: D is still on day 3 and does not move up to day 2.
    QCOMPARE(model.itemAt(1).value("day").toInt(), 3);
    // The planned days run up to the last one in use, which is 3, while the active ones are only
    // those with activities, days 1 and 3.
    QCOMPARE(model.plannedDayCount(), 3);
    QCOMPARE(model.activeDayCount(), 2);
    // Index 0 stands for day 1, and the empty day 2 keeps its place with a 0.
    QCOMPARE(model.dayCounts(), (QList<int>{1, 0, 1}));
    QCOMPARE(model.countOfDay(2), 0);
}

void TestTripItinerary::dayFlagsAndCounts()
{
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    // An empty plan still has one entry, for day 1, although its planned day count is 0.
    QCOMPARE(model.dayCounts(), QList<int>{0});
    QCOMPARE(model.plannedDayCount(), 0);
    QCOMPARE(model.activeDayCount(), 0);
    QVERIFY(model.isEmpty());

    addAll(model, {"1 |A", "1 |B", "2 |C", "4 |D"});
    // Pairs the first-of-day and last-of-day marks of a row. An activity alone on its day, like C
    // or D, has both.
    const auto flags = [&model](int row) {
        return qMakePair(model.data(model.index(row), TripItineraryModel::IsFirstRole).toBool(),
                         model.data(model.index(row), TripItineraryModel::IsLastRole).toBool());
    };
    QCOMPARE(flags(0), qMakePair(true, false));
    QCOMPARE(flags(1), qMakePair(false, true));
    QCOMPARE(flags(2), qMakePair(true, true));
    QCOMPARE(flags(3), qMakePair(true, true));
    QCOMPARE(model.dayCounts(), (QList<int>{2, 1, 0, 1}));
    QCOMPARE(model.plannedDayCount(), 4);
    QCOMPARE(model.activeDayCount(), 3);
    // The model gives no plain display text; a view has to ask for the named roles.
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());

    const QHash<int, QByteArray> roles = model.roleNames();
    // Role numbers run on from Qt::UserRole + 1 in exactly this order, so inserting a role in the
    // middle would shift those after it.
    const QList<QByteArray> names{"itemId", "day",     "kind",         "time",       "title",
                                  "subtitle", "booking", "details", "isFirstOfDay", "isLastOfDay"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(roles.value(Qt::UserRole + 1 + i), names.at(i));
}

void TestTripItinerary::farDaysAreKept_data()
{
    QTest::addColumn<int>("day");
    QTest::addRow("the day after the longest trip") << 367;
    QTest::addRow("a hundred thousand") << 100000;
    QTest::addRow("the largest int") << std::numeric_limits<int>::max();
}

// Stored and synced days stay as they are; only the per-day figures stop at the longest trip.
void TestTripItinerary::farDaysAreKept()
{
    QFETCH(int, day);
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    // Far is stored first, but Near is on the earlier day, so after loading Near is row 0 and Far
    // row 1.
    QJsonArray stored{QJsonObject{{"id", 1}, {"day", day}, {"title", "Far"}},
                      QJsonObject{{"id", 2}, {"day", 2}, {"title", "Near"}}};
    model.loadJson(stored);
    // This figure is not cut off: it is the last day itself, even for the largest int.
    QCOMPARE(model.plannedDayCount(), day);
    QCOMPARE(model.countOfDay(day), 1);
    const QList<int> counts = model.dayCounts();
    // The list stops at MaxDay entries; one entry for each day up to the largest int would be far
    // too long to build.
    QCOMPARE(counts.size(), TripItineraryModel::MaxDay);
    QCOMPARE(counts.at(1), 1);
    // Counts the entries equal to 1. Only Near's is, so Far is left out of the list rather than
    // added to its last entry.
    QCOMPARE(counts.count(1), 1);

    TripItineraryModel reloaded;
    // Goes through JSON text and back, to show that a large day survives being stored as a number.
    reloaded.loadJson(QJsonDocument::fromJson(QJsonDocument(model.toJson()).toJson()).array());
    QCOMPARE(reloaded.itemAt(1).value(QStringLiteral("day")).toInt(), day);

    model.addItem(day, QString(), QString(), QStringLiteral("Later"));
    // Row 0 is still Near, because Later was added on the far day behind it.
    model.updateItem(0, day, QString(), QString(), QStringLiteral("Near"));
    model.restoreItem({{"title", "Back"}, {"day", day}});
    // Far, Later, Near and Back: adding, updating and restoring all keep the day as given.
    QCOMPARE(model.countOfDay(day), 4);
    QCOMPARE(model.plannedDayCount(), day);
}

void TestTripItinerary::loadSkipsBadElementsAndNumbersIds()
{
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    // Gives the load something to replace. Neither this title nor its id may affect the result.
    addAll(model, {"1 |Old"});
    // Ids are settled in stored order: A gets 1, B keeps 7, C gets 8, and the last entry keeps 2,
    // which is free. The entry with an empty title and the bare number are skipped.
    const QJsonArray stored = QJsonDocument::fromJson(R"([
        {"title": "A"},
        {"id": 7, "title": "B"},
        {"title": "C"},
        {"id": 3, "title": ""},
        5,
        {"id": 2, "day": 0, "time": " 7:5 ", "kind": " ", "title": " Blank-edged ", "booking": 12}
    ])").array();
    QSignalSpy counts(&model, &TripItineraryModel::countsChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.loadJson(stored);

    QCOMPARE(reset.count(), 1);
    QCOMPARE(counts.count(), 1);
    // The only timed activity comes first, and the rest follow by id: 1, 7, 8.
    QCOMPARE(titles(model), (QStringList{" Blank-edged ", "A", "B", "C"}));
    QCOMPARE(ids(model), (QList<int>{2, 1, 7, 8}));
    // Loading normalises day, time and kind but leaves blanks around a title, unlike addItem. The
    // booking given as a number is read as an empty text.
    QCOMPARE(model.itemAt(0), (QVariantMap{{"day", 1}, {"time", "07:05"}, {"kind", "activity"},
                                           {"title", " Blank-edged "}, {"subtitle", ""}, {"booking", ""},
                                           {"details", ""}}));
    QCOMPARE(model.itemAt(1).value("kind").toString(), QStringLiteral("activity"));
    model.addItem(1, QString(), QString(), QStringLiteral("Next"));
    QCOMPARE(model.data(model.index(4), TripItineraryModel::IdRole).toInt(), 9);

    // An empty load also starts the numbering again, so the next activity gets id 1 and not 10.
    model.loadJson(QJsonArray());
    QCOMPARE(model.count(), 0);
    model.addItem(1, QString(), QString(), QStringLiteral("First"));
    QCOMPARE(ids(model), QList<int>{1});
}

void TestTripItinerary::jsonRoundTrip()
{
    CheckedModel checked;
    TripItineraryModel &model = checked.model;
    QCOMPARE(DatabaseManager::toJsonText(model.toJson()), QStringLiteral("[]"));
    model.addItem(2, QStringLiteral("8:30"), QStringLiteral("train"), QStringLiteral("Train"),
                  QStringLiteral("Platform 4"), QStringLiteral("TK1"), QStringLiteral("Seat 12"));
    model.addItem(1, QString(), QString(), QStringLiteral("Walk"));
    const QString text = DatabaseManager::toJsonText(model.toJson());
    // Activities are written in itinerary order, not by id: Walk has id 2 but is on day 1. The
    // keys are in alphabetical order, as QJsonObject keeps them.
    QCOMPARE(text, QStringLiteral(
        R"([{"booking":"","day":1,"details":"","id":2,"kind":"activity","subtitle":"","time":"","title":"Walk"},)"
        R"({"booking":"TK1","day":2,"details":"Seat 12","id":1,"kind":"train","subtitle":"Platform 4","time":"08:30","title":"Train"}])"));

    CheckedModel copy;
    copy.model.loadJson(DatabaseManager::parseJsonArray(text));
    // Comparing the JSON of both models covers ids and order as well as the fields.
    QCOMPARE(copy.model.toJson(), model.toJson());
}

QUILLHAVEN_TEST_GUILESS_MAIN(TestTripItinerary)
#include "tst_tripitinerary.moc"
