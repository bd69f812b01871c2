/*
 * Starts the hub on sample data with the clock held at a fixed time and follows the budget lists
 * into the database and back, comparing the manager's counts with rows counted directly in SQL.
 */
#include <QSqlQuery>
#include <QTest>

#include "TestMain.h"
#include "app/AppManager.h"
#include "foundation/Clock.h"
#include "TestSupport.h"

namespace {

int budgetRows(AppManager &app)
{
    QSqlQuery query(app.database()->database());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM budget_lists"));
    // -1 tells a query that failed from a table with no rows.
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

// The hub creates, loads, ticks, flushes and reloads the budget lists.
class TestHubBudget final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        TestSupport::clearAppData();
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
        // Bills count as due soon relative to this moment, so it is fixed before the hub is built.
        Clock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    }
    void cleanupTestCase() { Clock::reset(); }

    void samplesReachTheTableAndReloadsReadThemBack()
    {
        AppManager app;
        BudgetManager *budget = app.budget();
        QCOMPARE(app.property("budget").value<BudgetManager *>(), budget);
        QCOMPARE(budget->count(), 3);
        QCOMPARE(budgetRows(app), 3);
        // Open bills due within a week, overdue ones included: four on the trip, two at home, two at the club.
        QCOMPARE(budget->dueSoonCount(), 8);
        QCOMPARE(budget->totalAmount(), 405930 + 103259 + 9560);

        budget->addList(QStringLiteral("From the hub"));
        app.flushAll();
        QCOMPARE(budgetRows(app), 4);

        // Deletes the row behind the manager's back. Reloading another table must leave the count
        // at 4; once budget_lists is named, the list is gone and its entries are null.
        QSqlQuery(app.database()->database()).exec(QStringLiteral("DELETE FROM budget_lists WHERE id = 4"));
        app.reloadTables({QStringLiteral("settings")});
        QCOMPARE(budget->count(), 4);
        app.reloadTables({QStringLiteral("budget_lists")});
        QCOMPARE(budget->count(), 3);
        QCOMPARE(budget->entriesForId(4), nullptr);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestHubBudget)
#include "tst_hubbudget.moc"
