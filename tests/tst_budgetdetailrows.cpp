#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "budget/BudgetDetailRows.h"
#include "budget/BudgetEntryModel.h"
#include "foundation/Clock.h"

namespace {

using Shown = QList<std::pair<QString, QString>>;

// The rows as (section, title), top to bottom, checking on the way that each names its entry's row.
Shown shown(const BudgetDetailRows &rows, const BudgetEntryModel &entries)
{
    Shown result;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex index = rows.index(row);
        const int entryRow = rows.data(index, BudgetDetailRows::EntryRowRole).toInt();
        const QString title = rows.data(index, BudgetEntryModel::TitleRole).toString();
        if (entries.data(entries.index(entryRow), BudgetEntryModel::TitleRole).toString() != title)
            return {{QStringLiteral("wrong entry row"), title}};
        result.append({rows.data(index, BudgetDetailRows::SectionRole).toString(), title});
    }
    return result;
}

void addExpense(BudgetEntryModel &entries, const QString &title, const QString &repeat = {})
{
    entries.addEntry(title, 1200, 0, {0, 1}, QString(), false, QStringLiteral("equal"), {}, QString(), {}, QString(),
                     0, repeat, 1, QString());
}

} // namespace

// The detail's rows follow the entries one change at a time: the views over them keep their delegates.
class TestBudgetDetailRows final : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setNow(QDateTime(QDate(2026, 3, 8), QTime(10, 0))); }
    void cleanup() { Clock::reset(); }

    void followsTheEntriesRowByRow()
    {
        BudgetEntryModel entries;
        addExpense(entries, QStringLiteral("Rent"), QStringLiteral("monthly"));
        addExpense(entries, QStringLiteral("Dinner"));
        QVERIFY(entries.addSettlement(1, 0, 600, QStringLiteral("Payment")));

        BudgetDetailRows rows;
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setSource(&entries);
        QCOMPARE(shown(rows, entries), (Shown{{"upcoming", "Rent"}, {"expense", "Dinner"}, {"expense", "Rent"}}));

        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        rows.setSettledOpen(true);
        QCOMPARE(shown(rows, entries), (Shown{{"upcoming", "Rent"}, {"expense", "Dinner"}, {"expense", "Rent"},
                                              {"settlement", "Payment"}}));

        // A new entry comes in at the entry model's top: the rows below name their shifted entry rows.
        addExpense(entries, QStringLiteral("Gym"), QStringLiteral("weekly"));
        QCOMPARE(shown(rows, entries), (Shown{{"upcoming", "Gym"}, {"upcoming", "Rent"}, {"expense", "Gym"},
                                              {"expense", "Dinner"}, {"expense", "Rent"}, {"settlement", "Payment"}}));

        entries.stopRepeating(1);
        QCOMPARE(shown(rows, entries), (Shown{{"upcoming", "Gym"}, {"expense", "Gym"}, {"expense", "Dinner"},
                                              {"expense", "Rent"}, {"settlement", "Payment"}}));

        // A paid flag changes a row, not the sections.
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        entries.setDone(2, true);
        QCOMPARE(removed.count(), 0);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(rows.data(rows.index(2), BudgetEntryModel::DoneRole).toBool(), true);

        const int gym = entries.data(entries.index(0), BudgetEntryModel::IdRole).toInt();
        QVERIFY(!entries.removeEntryById(gym).isEmpty());
        QCOMPARE(shown(rows, entries), (Shown{{"expense", "Dinner"}, {"expense", "Rent"}, {"settlement", "Payment"}}));

        rows.setSettledOpen(false);
        QCOMPARE(shown(rows, entries), (Shown{{"expense", "Dinner"}, {"expense", "Rent"}}));
        QCOMPARE(resets.count(), 0);
        QVERIFY(inserted.count() >= 3);
    }

    void settlementsClosedStayOut()
    {
        BudgetEntryModel entries;
        BudgetDetailRows rows;
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setSource(&entries);
        addExpense(entries, QStringLiteral("Dinner"));
        QVERIFY(entries.addSettlement(1, 0, 600, QStringLiteral("Payment")));
        QCOMPARE(shown(rows, entries), (Shown{{"expense", "Dinner"}}));

        // Clearing the settlements resets the entry model, and the rows with it.
        rows.setSettledOpen(true);
        QCOMPARE(rows.rowCount(), 2);
        entries.clearSettlements();
        QCOMPARE(shown(rows, entries), (Shown{{"expense", "Dinner"}}));
    }

    void forgetsAListThatGoes()
    {
        auto entries = std::make_unique<BudgetEntryModel>();
        addExpense(*entries, QStringLiteral("Dinner"));
        BudgetDetailRows rows;
        rows.setSource(entries.get());
        QCOMPARE(rows.rowCount(), 1);
        entries.reset();
        QCOMPARE(rows.rowCount(), 0);
        QCOMPARE(rows.source(), nullptr);
    }
};

QTEST_MAIN(TestBudgetDetailRows)
#include "tst_budgetdetailrows.moc"
