/*
 * Starts the application on an empty database with the sample switch set and compares spaces,
 * ledgers and dashboard with fixed figures. The clock stands still at SampleNow, since time
 * labels, overdue counts and the next trip depend on it. Each test builds its own AppManager, but
 * the data is cleared once, in initTestCase, so the tests share one database and read what earlier
 * ones stored. An edit must therefore be taken back, and the test that deletes a space has to stay
 * last.
 */
#include <QSqlQuery>
#include <QTest>

#include "TestMain.h"
#include "app/AppManager.h"
#include "foundation/Clock.h"
#include "TestSupport.h"

namespace {

const QDateTime SampleNow(QDate(2026, 11, 20), QTime(10, 0));

// The member from pays the member to. Both are member ids, not positions: the club of members 0, 2
// and 3 has a payment to 3.
struct Payment
{
    int from;
    int to;
    qint64 amount;
};

// Turns the calculator's list of maps into comparable values. A single payment in another currency
// empties the whole result, which then fails against the expected list, as none of those is empty.
QList<Payment> paymentsOf(const BalanceCalculator *calc)
{
    QList<Payment> payments;
    for (const QVariant &item : calc->settlements()) {
        const QVariantMap map = item.toMap();
        if (map.value(QStringLiteral("currency")).toString() != QLatin1String("EUR"))
            return {};
        payments.append({map.value(QStringLiteral("from")).toInt(), map.value(QStringLiteral("to")).toInt(),
                         map.value(QStringLiteral("amount")).toLongLong()});
    }
    return payments;
}

// Gives the shares of the first expense with this title, or an empty list if there is none, which
// fails against the expected shares.
QList<qint64> sharesOf(const ExpenseModel *expenses, const QString &title)
{
    for (const Expense &expense : expenses->expenses()) {
        if (expense.title == title)
            return expense.shares;
    }
    return {};
}

bool operator==(const Payment &a, const Payment &b)
{
    return a.from == b.from && a.to == b.to && a.amount == b.amount;
}

// QCOMPARE prints a payment through this when a comparison fails, for example "3 -> 1: 91280". The
// returned text is heap memory that Qt Test frees.
char *toString(const Payment &p)
{
    return QTest::toString(QStringLiteral("%1 -> %2: %3").arg(p.from).arg(p.to).arg(p.amount));
}

} // namespace

// The sample data end to end: a fresh start with the sample switch on fills three spaces whose ledgers give
// fixed balances, and the dashboard adds them up with the to-do lists, trips and budgets.
class TestSampleSpaces final : public QObject
{
    Q_OBJECT

private slots:
    // The switch and the clock must be set before the first AppManager, which fills the database
    // as it is built. The folders come before the clearing, so that it works on the test's own
    // data.
    void initTestCase()
    {
        TestSupport::useTestFolders();
        TestSupport::clearAppData();
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
        Clock::setNow(SampleNow);
    }

    void cleanupTestCase() { Clock::reset(); }

    void freshStartShowsTheSampleSpaces()
    {
        AppManager app;
        SpacesManager *spaces = app.spaces();
        QCOMPARE(app.property("spaces").value<SpacesManager *>(), spaces);
        QCOMPARE(spaces->count(), 3);
        QCOMPARE(spaces->primaryId(), 1);
        QCOMPARE(spaces->nameOfId(1), QStringLiteral("Japan Trip 2026"));
        QCOMPARE(spaces->iconOfId(2), QStringLiteral("\U0001F3E0"));
        QCOMPARE(spaces->memberIdsOf(3), (QVariantList{0, 2, 3}));
        const QStringList labels{QStringLiteral("Just now"), QStringLiteral("1 h ago"), QStringLiteral("2 h ago")};
        // Row, id and stored position run in step: row 0 has id 1 and position 0.
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(spaces->idAt(row), row + 1);
            QCOMPARE(spaces->currencyOfId(row + 1), QStringLiteral("EUR"));
            QCOMPARE(spaces->accentOfId(row + 1), SpacesManager::paletteAccent(row + 1));
            QCOMPARE(spaces->index(row).data(SpacesManager::UpdatedLabelRole).toString(), labels.at(row));
        }

        // Reads the table itself with no flush before, so the samples must be stored by the time
        // the start is over.
        QSqlQuery query(app.database()->database());
        QVERIFY(query.exec(QStringLiteral("SELECT id, position FROM spaces ORDER BY id")));
        for (int expected = 0; expected < 3; ++expected) {
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), expected + 1);
            QCOMPARE(query.value(1).toInt(), expected);
        }
        QVERIFY(!query.next());

        const QModelIndex japan = spaces->index(0);
        QCOMPARE(japan.data(SpacesManager::BlockCountRole).toInt(), 5);
        QCOMPARE(japan.data(SpacesManager::NoteCountRole).toInt(), 2);
        QCOMPARE(japan.data(SpacesManager::ExpenseCountRole).toInt(), 1);
        QCOMPARE(japan.data(SpacesManager::OpenTaskCountRole).toInt(), 4);
        QCOMPARE(spaces->totalBlocks(), 11);
        // A member who takes no part keeps a place with a 0; the three shares of 4250 make up
        // 12750.
        QCOMPARE(sharesOf(spaces->expensesOf(1), QStringLiteral("Sushi Zanmai dinner")),
                 (QList<qint64>{4250, 4250, 4250, 0}));
        QCOMPARE(sharesOf(spaces->expensesOf(1), QStringLiteral("Konbini snacks")),
                 (QList<qint64>{600, 700, 480, 600}));
        QCOMPARE(spaces->expensesOf(1)->index(0).data(ExpenseModel::TitleRole).toString(),
                 QStringLiteral("Konbini snacks"));
    }

    void ledgersGiveTheirBalances_data()
    {
        QTest::addColumn<int>("spaceId");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<qint64>>("nets");
        QTest::addColumn<QList<Payment>>("payments");
        // The nets add up to zero: 32890 + 143990 = 85600 + 91280. Member 3 pays 91280 to member
        // 1, who is still owed 52710; member 2 pays that, and the remaining 32890 of member 2 goes
        // to member 0.
        QTest::addRow("Japan Trip 2026") << 1 << qint64(411370) << QList<qint64>{32890, 143990, -85600, -91280}
                                         << QList<Payment>{{3, 1, 91280}, {2, 1, 52710}, {2, 0, 32890}};
        // Each space's own people only.
        QTest::addRow("Apartment 4B, odd cent to member 0")
            << 2 << qint64(103259) << QList<qint64>{37369, -37369} << QList<Payment>{{1, 0, 37369}};
        // The nets belong to members 0, 2 and 3 in this order. Member 0 owes 3187, which splits
        // into 1874 for member 3 and 1313 for member 2.
        QTest::addRow("Book Club, member 1 left out")
            << 3 << qint64(9560) << QList<qint64>{-3187, 1313, 1874}
            << QList<Payment>{{0, 3, 1874}, {0, 2, 1313}};
    }

    void ledgersGiveTheirBalances()
    {
        QFETCH(int, spaceId);
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, nets);
        QFETCH(QList<Payment>, payments);
        AppManager app;
        const SpacesManager *spaces = app.spaces();
        QCOMPARE(spaces->expensesOf(spaceId)->totalSpend(), total);
        // The total of the ledger and the one shown in the space's row must agree.
        QCOMPARE(spaces->index(spaces->rowOfId(spaceId)).data(SpacesManager::SpendRole).toLongLong(), total);
        const BalanceCalculator *calc = spaces->calcOf(spaceId);
        QCOMPARE(calc->members(), app.members());
        QCOMPARE(calc->computeNets().values(), nets);
        QCOMPARE(paymentsOf(calc), payments);
    }

    void dashboardCountsTheSamples()
    {
        AppManager app;
        const DashboardManager *dashboard = app.dashboard();
        QCOMPARE(app.property("dashboard").value<DashboardManager *>(), dashboard);
        QCOMPARE(dashboard->spaceCount(), 3);
        // Spaces 11 open, 4 done, 1 overdue; to-do lists 10 open, 5 done, 2 overdue.
        QCOMPARE(dashboard->openTasks(), 21);
        QCOMPARE(dashboard->doneTasks(), 9);
        QCOMPARE(dashboard->overdueTasks(), 3);
        // Open sample budget entries due within a week: 4 of the trip, 2 of the household, 2 of the club.
        QCOMPARE(dashboard->budgetDueSoon(), 8);
        QCOMPARE(dashboard->upcomingTrips(), 2);
        QCOMPARE(dashboard->nextTripTitle(), QStringLiteral("Portugal 2026"));
        // The trip began a day before the fixed now, so a trip under way still counts as the next
        // one.
        QCOMPARE(dashboard->nextTripDates(), QStringLiteral("Nov 19 – Nov 23, 2026"));
        QVERIFY(dashboard->hasUpcomingTrip());

        // A task done in a space shows at once, through the spaces' count signal.
        app.spaces()->tasksOf(2)->toggle(3);
        QCOMPARE(dashboard->overdueTasks(), 2);
        QCOMPARE(dashboard->doneTasks(), 10);
        // Toggling again puts the task back, and the flush stores that state for the next test on
        // the same database.
        app.spaces()->tasksOf(2)->toggle(3);
        app.flushAll();
    }

    void storedSpacesReplaceTheSamples()
    {
        {
            // The row is deleted behind the application's back, so it takes reloadTables to make
            // the change show. The block ends this application before the next one opens the
            // database.
            AppManager app;
            QVERIFY(QSqlQuery(app.database()->database()).exec(QStringLiteral("DELETE FROM spaces WHERE id = 2")));
            app.reloadTables({QStringLiteral("spaces")});
            QCOMPARE(app.spaces()->count(), 2);
            QCOMPARE(app.dashboard()->spaceCount(), 2);
        }
        AppManager app;
        // The samples are not filled in again although the switch is still set. Ids 1 and 3 stay
        // as they are; the gap is not closed.
        QCOMPARE(app.spaces()->count(), 2);
        QCOMPARE(app.spaces()->idAt(0), 1);
        QCOMPARE(app.spaces()->idAt(1), 3);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestSampleSpaces)
#include "tst_samplespaces.moc"
