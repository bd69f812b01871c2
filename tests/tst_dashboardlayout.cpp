/*
 * Table-driven checks of how DashboardLayout turns stored, comma-separated text into lists of
 * widget ids. hiddenFrom() runs first and its result goes into orderFrom(), which leaves those ids
 * out and adds the ones the stored order misses. movedBy() is tested on its own, starting from the
 * default order.
 */
#include <QTest>

#include "TestMain.h"
#include "app/DashboardLayout.h"

namespace {

// The order here matters: it is the default layout, and it decides where ids missing from a stored
// order are placed.
const QStringList Registry{QStringLiteral("stats"),  QStringLiteral("trip"),     QStringLiteral("budget"),
                           QStringLiteral("todos"),  QStringLiteral("activity"), QStringLiteral("spaces")};

QStringList ids(const char *joined)
{
    // Skipping empty parts makes empty text an empty list rather than a list with one empty id.
    // Blanks are kept, so the rows must be written without them.
    return QString::fromLatin1(joined).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

// Reading the dashboard's two stored settings back into the hidden widgets and the visible order.
class TestDashboardLayout final : public QObject
{
    Q_OBJECT

private slots:
    void load_data()
    {
        QTest::addColumn<QString>("storedOrder");
        QTest::addColumn<QString>("storedHidden");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("order");

        const QString all = Registry.join(QLatin1Char(','));
        QTest::addRow("fresh install") << "" << "" << QStringList() << Registry;
        QTest::addRow("missing ids follow in registry order")
            << "spaces,stats" << "" << QStringList() << ids("spaces,stats,trip,budget,todos,activity");
        // " trip" and "Trip" are not the id "trip", so it is neither placed by the stored order
        // nor hidden. Only stats keeps its stored place; trip then leads the ids that are filled
        // in, and budget is hidden.
        QTest::addRow("blanks and case are not trimmed or folded")
            << "stats, trip,budget" << "Trip,budget" << ids("budget") << ids("stats,trip,todos,activity,spaces");
        QTest::addRow("an id in both stays hidden")
            << "budget,stats" << "budget" << ids("budget") << ids("stats,trip,todos,activity,spaces");
        QTest::addRow("all hidden, nothing stored") << "" << all << Registry << QStringList();
        QTest::addRow("all hidden, an order stored") << "spaces,trip" << all << Registry << QStringList();
        QTest::addRow("hidden keeps the stored order")
            << "" << "spaces,trip" << ids("spaces,trip") << ids("stats,budget,todos,activity");
        QTest::addRow("repeats collapse, the first place kept")
            << "trip,stats,trip,spaces,stats" << "budget,activity,budget"
            << ids("budget,activity") << ids("trip,stats,spaces,todos");
        QTest::addRow("foreign and empty pieces are dropped")
            << ",notes,,todos,calendar," << "weather," << QStringList()
            << ids("todos,stats,trip,budget,activity,spaces");
    }

    void load()
    {
        QFETCH(QString, storedOrder);
        QFETCH(QString, storedHidden);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, order);

        const QStringList readHidden = DashboardLayout::hiddenFrom(storedHidden, Registry);
        QCOMPARE(readHidden, hidden);
        const QStringList readOrder = DashboardLayout::orderFrom(storedOrder, readHidden, Registry);
        QCOMPARE(readOrder, order);
        // Together they hold every widget once.
        QStringList both = readOrder + readHidden;
        // Sorting ignores the order but keeps repeats, so an id that is lost, doubled or in both
        // lists still makes a difference.
        both.sort();
        QStringList everyId = Registry;
        everyId.sort();
        QCOMPARE(both, everyId);
    }

    // The keyboard moves a card one place at a time and stops at the ends.
    void movedBy_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QStringList>("order");

        QTest::addRow("one on") << "trip" << 1 << ids("stats,budget,trip,todos,activity,spaces");
        QTest::addRow("one back") << "trip" << -1 << ids("trip,stats,budget,todos,activity,spaces");
        QTest::addRow("back from the first") << "stats" << -1 << Registry;
        QTest::addRow("on from the last") << "spaces" << 1 << Registry;
        // Budget stands at index 2, and 2 + 9 = 11 is held at the last index, 5; the cards behind
        // it move up.
        QTest::addRow("past the end stops there") << "budget" << 9 << ids("stats,trip,todos,activity,spaces,budget");
        // An id that is not in the list leaves the order as it was.
        QTest::addRow("an id not shown") << "notes" << 1 << Registry;
    }

    void movedBy()
    {
        QFETCH(QString, id);
        QFETCH(int, steps);
        QFETCH(QStringList, order);

        QCOMPARE(DashboardLayout::movedBy(Registry, id, steps), order);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestDashboardLayout)
#include "tst_dashboardlayout.moc"
