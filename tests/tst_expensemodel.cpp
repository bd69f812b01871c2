#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "foundation/Clock.h"
#include "spaces/ExpenseModel.h"

using Cents = QList<qint64>;

namespace {

using TestSupport::Max64;

using TestSupport::variants;

Cents centsOf(const QVariantList &list)
{
    Cents values;
    for (const QVariant &value : list)
        values.append(value.toLongLong());
    return values;
}

QVariantList payerMaps(const QList<Payer> &payers)
{
    QVariantList list;
    for (const Payer &payer : payers)
        list.append(QVariantMap{{QStringLiteral("memberId"), payer.memberId},
                                {QStringLiteral("amount"), qlonglong(payer.amount)}});
    return list;
}

QVariant role(const ExpenseModel &model, int row, ExpenseModel::Role role)
{
    return model.data(model.index(row), role);
}

// A stored row as the model writes it, paid by member 0.
QJsonObject storedRow(int id, qint64 amount, const Cents &shares, const QString &currency, bool settlement)
{
    QJsonArray owed;
    for (qint64 share : shares)
        owed.append(share);
    return {{"id", id},           {"title", "Row"},     {"category", "food"},       {"payerId", 0},
            {"amount", amount},   {"currency", currency}, {"rate", 500000.0},       {"mode", "exact"},
            {"shares", owed},     {"payers", QJsonArray()}, {"date", "2026-11-01"}, {"settlement", settlement}};
}

} // namespace

class TestExpenseModel : public QObject
{
    Q_OBJECT

private:
    // A model in base "EUR" without sample rows, watched by the item-model tester for its whole life.
    static std::unique_ptr<ExpenseModel> newModel()
    {
        auto model = std::make_unique<ExpenseModel>(nullptr, false);
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     model.get());
        model->setBaseCurrency(QStringLiteral("EUR"));
        return model;
    }

    static bool addEqual(ExpenseModel &model, const QString &title, qint64 amount, int payer, int members)
    {
        const Cents shares = ExpenseModel::splitAmount(amount, QStringLiteral("equal"), Cents(members, 1));
        return model.addExpense(title, QStringLiteral("food"), amount, payer, QStringLiteral("equal"),
                                variants(shares));
    }

private slots:
    void initTestCase()
    {
        Clock::setNow(QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
    }

    void cleanupTestCase()
    {
        Clock::reset();
    }

    void splitAmount_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Cents>("params");
        QTest::addColumn<Cents>("expected");

        QTest::addRow("equal thirds") << qint64(1000) << "equal" << Cents{1, 1, 1} << Cents{334, 333, 333};
        QTest::addRow("larger remainder beats lower id") << qint64(10) << "shares" << Cents{3, 3, 1} << Cents{4, 4, 2};
        QTest::addRow("equal ignores weights") << qint64(100) << "equal" << Cents{2, 1} << Cents{50, 50};
        QTest::addRow("mode word is case-sensitive") << qint64(100) << "Equal" << Cents{2, 1} << Cents{67, 33};
        QTest::addRow("excluded member") << qint64(12750) << "equal" << Cents{1, 1, 1, 0} << Cents{4250, 4250, 4250, 0};
        QTest::addRow("exact keeps positives") << qint64(500) << "exact" << Cents{200, -5, 300} << Cents{200, 0, 300};
        QTest::addRow("exact is not forced to the amount") << qint64(500) << "exact" << Cents{100} << Cents{100};
        QTest::addRow("zero amount") << qint64(0) << "equal" << Cents{1, 1} << Cents{0, 0};
        QTest::addRow("negative amount") << qint64(-100) << "shares" << Cents{1, 1} << Cents{0, 0};
        QTest::addRow("no positive parameter") << qint64(100) << "shares" << Cents{0, -2} << Cents{0, 0};
        QTest::addRow("no members") << qint64(100) << "equal" << Cents{} << Cents{};
        // amount × weight leaves 64 bits; the split is still exact.
        QTest::addRow("largest amount") << Max64 << "shares" << Cents{3, 1}
                                        << Cents{6917529027641081855, 2305843009213693952};
        QTest::addRow("weights past 64 bits") << qint64(100) << "shares" << Cents{Max64, 1} << Cents{0, 0};
    }

    void splitAmount()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, mode);
        QFETCH(Cents, params);
        QFETCH(Cents, expected);

        QCOMPARE(ExpenseModel::splitAmount(amount, mode, params), expected);
        auto model = newModel();
        QCOMPARE(centsOf(model->previewSplit(amount, mode, variants(params))), expected);
    }

    void baseAmounts_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<Cents>("shares");
        QTest::addColumn<QList<Payer>>("payers");
        QTest::addColumn<qint64>("baseAmount");
        QTest::addColumn<Cents>("baseShares");
        QTest::addColumn<QList<Payer>>("basePayers");

        const QList<Payer> none;
        QTest::addRow("base currency") << qint64(1000) << "" << qint64(920000) << Cents{400, 600} << none
                                       << qint64(1000) << Cents{400, 600} << QList<Payer>{{0, 1000}};
        QTest::addRow("half rounds up") << qint64(50) << "USD" << qint64(1010000) << Cents{50} << none
                                        << qint64(51) << Cents{51} << QList<Payer>{{0, 51}};
        QTest::addRow("rounds half away") << qint64(1000) << "USD" << qint64(1234567) << Cents{1000} << none
                                          << qint64(1235) << Cents{1235} << QList<Payer>{{0, 1235}};
        QTest::addRow("even shares") << qint64(1000) << "USD" << qint64(920000) << Cents{500, 500} << none
                                     << qint64(920) << Cents{460, 460} << QList<Payer>{{0, 920}};
        QTest::addRow("last share absorbs") << qint64(1000) << "USD" << qint64(915000) << Cents{500, 500} << none
                                            << qint64(915) << Cents{458, 457} << QList<Payer>{{0, 915}};
        QTest::addRow("last non-zero share absorbs")
            << qint64(1000) << "USD" << qint64(915000) << Cents{500, 500, 0} << none << qint64(915)
            << Cents{458, 457, 0} << QList<Payer>{{0, 915}};
        QTest::addRow("last payer absorbs")
            << qint64(1000) << "USD" << qint64(1500000) << Cents{1000} << QList<Payer>{{2, 1}, {0, 999}}
            << qint64(1500) << Cents{1500} << QList<Payer>{{2, 2}, {0, 1498}};
        // amount × rate leaves 64 bits while the result fits.
        QTest::addRow("large amount at half rate")
            << qint64(9000000000000000000) << "USD" << qint64(500000) << Cents{9000000000000000000} << none
            << qint64(4500000000000000000) << Cents{4500000000000000000}
            << QList<Payer>{{0, 4500000000000000000}};
    }

    void baseAmounts()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, currency);
        QFETCH(qint64, rate);
        QFETCH(Cents, shares);
        QFETCH(QList<Payer>, payers);
        QFETCH(qint64, baseAmount);
        QFETCH(Cents, baseShares);
        QFETCH(QList<Payer>, basePayers);

        auto model = newModel();
        QVERIFY(model->addExpense(QStringLiteral("Row"), QStringLiteral("food"), amount, 0, QStringLiteral("exact"),
                                  variants(shares), payerMaps(payers), {}, currency, rate));
        const Expense &row = model->expenses().first();
        QCOMPARE(model->baseAmount(0), baseAmount);
        QCOMPARE(role(*model, 0, ExpenseModel::BaseAmountRole).toLongLong(), baseAmount);
        QCOMPARE(model->totalSpend(), baseAmount);
        QCOMPARE(model->sharesInBase(row), baseShares);
        QCOMPARE(model->payersInBase(row), basePayers);
    }

    void rowRoles()
    {
        auto model = newModel();
        QLocale::setDefault(QLocale(QLocale::German));
        QVERIFY(model->addExpense(QStringLiteral("Dinner"), QStringLiteral("food"), 1000, 1, QStringLiteral("exact"),
                                  variants({400, 600}), payerMaps({{2, 300}, {0, 400}, {2, 300}}),
                                  QStringLiteral("2026-11-15"), QStringLiteral(" usd "), 1234567));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(role(*model, 0, ExpenseModel::DateTextRole).toString(), QStringLiteral("Nov 15"));
        QCOMPARE(role(*model, 0, ExpenseModel::PayerIdRole).toInt(), 2);
        QCOMPARE(role(*model, 0, ExpenseModel::PayerIdsRole).toList(), (QVariantList{2, 0}));
        QCOMPARE(role(*model, 0, ExpenseModel::CurrencyRole).toString(), QStringLiteral("USD"));
        QCOMPARE(role(*model, 0, ExpenseModel::RateRole).toDouble(), 1234567.0);
        // Member 0 paid 400 and owes 400: share 494 (493.83), delta 0.
        QCOMPARE(role(*model, 0, ExpenseModel::UserShareRole).toLongLong(), 494);
        QCOMPARE(role(*model, 0, ExpenseModel::UserDeltaRole).toLongLong(), 0);

        QVERIFY(model->addExpense(QStringLiteral("Taxi"), QStringLiteral("transport"), 1000, 1,
                                  QStringLiteral("exact"), variants({400, 600}), {}, QStringLiteral("15.11.2026"),
                                  QStringLiteral("eur"), 5));
        QCOMPARE(role(*model, 0, ExpenseModel::UserDeltaRole).toLongLong(), -400);
        QCOMPARE(role(*model, 0, ExpenseModel::PayerIdsRole).toList(), QVariantList{1});
        QCOMPARE(role(*model, 0, ExpenseModel::RateRole).toDouble(), 1000000.0);
        QCOMPARE(model->expenseAt(0).value(QStringLiteral("date")).toString(), QStringLiteral("2026-12-01"));
        QCOMPARE(model->expenseAt(0).value(QStringLiteral("currency")).toString(), QStringLiteral("EUR"));
        QVERIFY(!role(*model, 2, ExpenseModel::TitleRole).isValid());
        QVERIFY(model->expenseAt(2).isEmpty());
    }

    // Every refused insert leaves rows, total and the next id as they were.
    void refusedInsertKeepsNextId_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<Cents>("shares");
        QTest::addColumn<QList<Payer>>("payers");
        QTest::addColumn<int>("payerId");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<qint64>("rate");

        QTest::addRow("shares one short") << qint64(1000) << Cents{500, 499} << QList<Payer>() << 0 << "" << qint64(0);
        QTest::addRow("zero amount") << qint64(0) << Cents{0} << QList<Payer>() << 0 << "" << qint64(0);
        QTest::addRow("no shares") << qint64(1000) << Cents{} << QList<Payer>() << 0 << "" << qint64(0);
        QTest::addRow("negative payer") << qint64(1000) << Cents{1000} << QList<Payer>() << -1 << "" << qint64(0);
        QTest::addRow("payers short") << qint64(1000) << Cents{1000} << QList<Payer>{{0, 600}, {1, 300}} << 0 << ""
                                      << qint64(0);
        QTest::addRow("payer below zero") << qint64(1000) << Cents{1000} << QList<Payer>{{0, 1100}, {1, -100}} << 0
                                          << "" << qint64(0);
        // These sums wrap around to the amount in 64-bit arithmetic.
        QTest::addRow("shares past 64 bits") << qint64(1) << Cents{Max64, Max64, 3} << QList<Payer>() << 0 << ""
                                             << qint64(0);
        QTest::addRow("payers past 64 bits") << qint64(1) << Cents{1} << QList<Payer>{{0, Max64}, {1, Max64}, {2, 3}}
                                             << 0 << "" << qint64(0);
        QTest::addRow("conversion past 64 bits") << Max64 << Cents{Max64} << QList<Payer>() << 0 << "USD"
                                                 << qint64(2000000);
    }

    void refusedInsertKeepsNextId()
    {
        QFETCH(qint64, amount);
        QFETCH(Cents, shares);
        QFETCH(QList<Payer>, payers);
        QFETCH(int, payerId);
        QFETCH(QString, currency);
        QFETCH(qint64, rate);

        auto model = newModel();
        QVERIFY(addEqual(*model, QStringLiteral("First"), 900, 0, 3));
        QSignalSpy totals(model.get(), &ExpenseModel::totalsChanged);
        QVERIFY(!model->addExpense(QStringLiteral("Refused"), QStringLiteral("food"), amount, payerId,
                                   QStringLiteral("exact"), variants(shares), payerMaps(payers), {}, currency, rate));
        QVERIFY(!model->addSettlement(1, 1, 500, QStringLiteral("Refused")));
        QVERIFY(!model->addSettlement(0, 1, Max64, QStringLiteral("Refused"), QStringLiteral("USD"), 2000000));
        QCOMPARE(totals.count(), 0);
        QCOMPARE(model->count(), 1);
        QCOMPARE(model->totalSpend(), 900);
        QVERIFY(addEqual(*model, QStringLiteral("Second"), 300, 1, 3));
        QCOMPARE(role(*model, 0, ExpenseModel::ExpenseIdRole).toInt(), 2);
    }

    void editsKeepTotalsAndIds()
    {
        auto model = newModel();
        QVERIFY(addEqual(*model, QStringLiteral("A"), 3000, 0, 3));
        QVERIFY(model->addExpense(QStringLiteral("B"), QStringLiteral("hotel"), 1000, 1, QStringLiteral("exact"),
                                  variants({500, 500}), {}, {}, QStringLiteral("USD"), 920000));
        QVERIFY(model->addSettlement(0, 3, 500, QStringLiteral("Pay")));
        QCOMPARE(model->totalSpend(), 3920);
        const Expense &settlement = model->expenses().first();
        QCOMPARE(settlement.shares, (Cents{0, 0, 0, 500}));
        QCOMPARE(settlement.category, QStringLiteral("settle"));
        QCOMPARE(settlement.mode, QStringLiteral("exact"));
        QVERIFY(settlement.payers.isEmpty());

        // Rows: 0 settlement (id 3), 1 USD (id 2), 2 EUR (id 1).
        QSignalSpy counts(model.get(), &ExpenseModel::countChanged);
        QVERIFY(model->updateExpense(1, QStringLiteral("  B2 "), QStringLiteral("hotel"), 2000, 1,
                                     QStringLiteral("exact"), variants({1000, 1000}), {}, QStringLiteral("bad"),
                                     QStringLiteral("USD"), 915000));
        QCOMPARE(counts.count(), 1);
        QCOMPARE(model->totalSpend(), 3000 + 1830);
        QCOMPARE(model->expenseAt(1).value(QStringLiteral("title")).toString(), QStringLiteral("B2"));
        QVERIFY(!model->updateExpense(1, QStringLiteral("  "), QString(), 2000, 1, QStringLiteral("exact"),
                                      variants({2000})));

        const QVariantMap snapshot = model->takeExpense(2);
        QCOMPARE(snapshot.value(QStringLiteral("row")).toInt(), 2);
        QCOMPARE(model->totalSpend(), 1830);
        QVERIFY(model->removeExpense(0)); // the settlement: the total stays
        QCOMPARE(model->totalSpend(), 1830);
        model->restoreExpense(snapshot); // appended: row 2 is past the end now
        QCOMPARE(model->count(), 2);
        QCOMPARE(role(*model, 1, ExpenseModel::ExpenseIdRole).toInt(), 1);
        QCOMPARE(model->totalSpend(), 4830);

        // A restored id that is taken meanwhile gets a fresh one, and the next id moves past it.
        const QVariantMap again = model->takeExpense(1);
        QVERIFY(addEqual(*model, QStringLiteral("C"), 100, 0, 1)); // id 4
        QVariantMap clash = again;
        clash.insert(QStringLiteral("id"), 4);
        model->restoreExpense(clash);
        QCOMPARE(role(*model, 1, ExpenseModel::ExpenseIdRole).toInt(), 5);
        QCOMPARE(model->nextId(), 6);
        clash.insert(QStringLiteral("id"), 40);
        clash.insert(QStringLiteral("row"), -3);
        model->restoreExpense(clash);
        QCOMPARE(role(*model, 0, ExpenseModel::ExpenseIdRole).toInt(), 40);
        QCOMPARE(model->nextId(), 41);
        QVERIFY(model->takeExpense(9).isEmpty());
    }

    // Rows move as expenses are added above and removed; ids stay with their expense.
    void idsFollowTheirRows()
    {
        auto model = newModel();
        QCOMPARE(model->idAt(0), -1);
        QCOMPARE(model->rowOfId(1), -1);
        for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
            QVERIFY(addEqual(*model, title, 900, 0, 3));
        // Newest first: C (id 3), B (id 2), A (id 1).
        QCOMPARE(model->idAt(0), 3);
        QCOMPARE(model->idAt(2), 1);
        QCOMPARE(model->idAt(3), -1);
        QCOMPARE(model->idAt(-1), -1);
        QCOMPARE(model->rowOfId(1), 2);
        QVERIFY(addEqual(*model, QStringLiteral("D"), 900, 0, 3));
        QCOMPARE(model->rowOfId(1), 3);
        QVERIFY(model->removeExpense(model->rowOfId(2)));
        QCOMPARE(model->rowOfId(2), -1);
        QCOMPARE(model->rowOfId(1), 2);
        QCOMPARE(model->idAt(model->rowOfId(4)), 4);
        QCOMPARE(model->rowOfId(-1), -1);
    }

    // The totals kept row by row through adds, edits, removals and undo are those a recount of the stored rows
    // gives, down to which members and currencies have a total at all.
    void rowByRowTotalsMatchARecount()
    {
        auto model = newModel();
        const auto verifyRecounted = [&model] {
            auto fresh = newModel();
            fresh->loadJson(model->toJson());
            QCOMPARE(model->totalSpend(), fresh->totalSpend());
            QCOMPARE(model->memberNets(), fresh->memberNets());
            QCOMPARE(model->currencyNets(), fresh->currencyNets());
        };
        QVERIFY(addEqual(*model, QStringLiteral("A"), 3000, 0, 3));
        verifyRecounted();
        QVERIFY(model->addExpense(QStringLiteral("B"), QStringLiteral("hotel"), 1001, 1, QStringLiteral("exact"),
                                  variants({500, 501}), payerMaps({{1, 600}, {2, 401}}), {}, QStringLiteral("USD"),
                                  920000));
        verifyRecounted();
        // Member 5 appears only in this payment.
        QVERIFY(model->addSettlement(0, 5, 500, QStringLiteral("Pay")));
        verifyRecounted();
        QVERIFY(model->memberNets().contains(5));
        QVERIFY(model->updateExpense(1, QStringLiteral("B"), QStringLiteral("hotel"), 2000, 2, QStringLiteral("exact"),
                                     variants({1000, 1000}), {}, {}, QStringLiteral("GBP"), 1170000));
        verifyRecounted();
        QVERIFY(model->removeExpense(0));
        verifyRecounted();
        QVERIFY(!model->memberNets().contains(5));
        QVERIFY(!model->currencyNets().contains({5, QStringLiteral("EUR")}));
        const QVariantMap snapshot = model->takeExpense(1);
        verifyRecounted();
        QCOMPARE(model->totalSpend(), 2340);
        model->restoreExpense(snapshot);
        verifyRecounted();
        QCOMPARE(model->totalSpend(), 5340);
    }

    // A reload announces its rows with the totals of the rows it ends with already in place: the balances
    // recompute inside each row signal, at a start as at a pull.
    void reloadCountsBeforeItsRowsGoOut_data()
    {
        QTest::addColumn<QJsonArray>("before");
        QTest::addColumn<QJsonArray>("after");

        const QJsonObject first = storedRow(1, 1000, {0, 1000}, "EUR", false);
        const QJsonObject second = storedRow(2, 500, {0, 0, 500}, "EUR", false);
        const QJsonObject foreign = storedRow(3, 800, {0, 800}, "USD", false);
        QJsonObject edited = second;
        edited.insert("amount", 700);
        edited.insert("shares", QJsonArray{0, 700});
        QTest::addRow("into an empty ledger") << QJsonArray() << QJsonArray{second, first, foreign};
        QTest::addRow("a row added") << QJsonArray{first} << QJsonArray{second, first};
        QTest::addRow("a row changed") << QJsonArray{second, first} << QJsonArray{edited, first};
        QTest::addRow("a row removed") << QJsonArray{second, first, foreign} << QJsonArray{first, foreign};
        QTest::addRow("rows moved and one changed") << QJsonArray{second, first} << QJsonArray{first, edited};
        QTest::addRow("every row gone") << QJsonArray{second, first} << QJsonArray();
    }

    void reloadCountsBeforeItsRowsGoOut()
    {
        QFETCH(QJsonArray, before);
        QFETCH(QJsonArray, after);
        auto model = newModel();
        model->loadJson(before);
        auto expected = newModel();
        expected->loadJson(after);

        // Row signals that went out, and those among them that came before the totals of the reloaded rows.
        int announced = 0;
        int early = 0;
        const auto countSignal = [&] {
            ++announced;
            early += model->totalSpend() != expected->totalSpend() || model->memberNets() != expected->memberNets()
                     || model->currencyNets() != expected->currencyNets();
        };
        connect(model.get(), &QAbstractItemModel::rowsInserted, this, countSignal);
        connect(model.get(), &QAbstractItemModel::rowsRemoved, this, countSignal);
        connect(model.get(), &QAbstractItemModel::rowsMoved, this, countSignal);
        connect(model.get(), &QAbstractItemModel::dataChanged, this, countSignal);
        QVERIFY(model->reloadJson(after));
        QVERIFY(announced > 0);
        QCOMPARE(early, 0);
        QCOMPARE(model->toJson(), expected->toJson());
        QVERIFY(!model->reloadJson(after));
    }

    void baseCurrencyChange()
    {
        ExpenseModel model(nullptr, false);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(addEqual(model, QStringLiteral("A"), 1000, 0, 2));
        QVERIFY(model.addExpense(QStringLiteral("B"), QString(), 1000, 0, QStringLiteral("exact"), variants({1000}),
                                 {}, {}, QStringLiteral("USD"), 920000));
        QSignalSpy base(&model, &ExpenseModel::baseCurrencyChanged);
        QSignalSpy changed(&model, &ExpenseModel::dataChanged);
        model.setBaseCurrency(QStringLiteral(" chf "));
        QCOMPARE(model.baseCurrency(), QStringLiteral("CHF"));
        QCOMPARE(model.expenses().at(1).currency, QStringLiteral("CHF"));
        QCOMPARE(model.totalSpend(), 1920);
        QCOMPARE(base.count(), 1);
        QCOMPARE(changed.count(), 1);
        model.setBaseCurrency(QStringLiteral("CHF"));
        model.setBaseCurrency(QStringLiteral("  "));
        QCOMPARE(base.count(), 1);
    }

    void jsonRoundTrip()
    {
        auto model = newModel();
        QVERIFY(model->addExpense(QStringLiteral("Shared"), QStringLiteral("food"), 1000, 0, QStringLiteral("shares"),
                                  variants({600, 400}), payerMaps({{1, 250}, {0, 750}}),
                                  QStringLiteral("2026-11-15"), QStringLiteral("USD"), 915000));
        QVERIFY(model->addSettlement(1, 0, 300, QStringLiteral("Paid back"), QStringLiteral("GBP"), 1170000));
        QVERIFY(addEqual(*model, QStringLiteral("Large"), 9000000000000000001, 2, 3));
        const QJsonArray saved = model->toJson();

        auto reloaded = newModel();
        QSignalSpy reset(reloaded.get(), &QAbstractItemModel::modelReset);
        reloaded->loadJson(QJsonDocument::fromJson(QJsonDocument(saved).toJson(QJsonDocument::Compact)).array());
        QCOMPARE(reset.count(), 1);
        QCOMPARE(reloaded->toJson(), saved);
        QCOMPARE(reloaded->totalSpend(), model->totalSpend());
        QCOMPARE(reloaded->nextId(), 4);
        QCOMPARE(reloaded->expenses().at(2).payers, (QList<Payer>{{1, 250}, {0, 750}}));
        QCOMPARE(reloaded->expenses().at(0).shares, model->expenses().at(0).shares);
    }

    // The rate travels as a double; a value at the top of the 64-bit range must read back as a 64-bit number, or
    // the row would turn 1:1 on the next save. Payers of an amount at the top keep their exact centsOf: as doubles,
    // two halves rounded up passed 64 bits together and the reader dropped one.
    void numbersAtTheTopOfTheRangeReadBack()
    {
        auto model = newModel();
        model->loadJson(QJsonDocument::fromJson(R"([{"title": "Top", "amount": 2, "currency": "USD",
            "rate": 9223372036854775807, "payers": [{"memberId": 1, "amount": 9223372036854775807}]},
            {"title": "Halves", "amount": 9223372036854775807, "payers": [{"memberId": 1, "amount": 4611686018427387903},
                                                                        {"memberId": 2, "amount": 4611686018427387904}]}])")
                            .array());
        const QJsonArray saved = model->toJson();
        auto reloaded = newModel();
        reloaded->loadJson(QJsonDocument::fromJson(QJsonDocument(saved).toJson()).array());
        QCOMPARE(reloaded->toJson(), saved);
        QVERIFY(reloaded->expenses().at(0).rate > 9223372036854774000);
        QCOMPARE(reloaded->expenses().at(0).payers.size(), 1);
        constexpr qint64 Half = std::numeric_limits<qint64>::max() / 2;
        QCOMPARE(reloaded->expenses().at(1).payers, (QList<Payer>{{1, Half}, {2, Half + 1}}));
    }

    void tolerantReader()
    {
        const QByteArray text = R"([
            {"title": "", "amount": 0},
            {"title": "No id", "amount": 250.9, "rate": 0, "shares": [100, "x", 150.7],
             "payers": [{"memberId": -1, "amount": 100}, {"memberId": 2, "amount": 0}, {"amount": 5},
                        {"memberId": 1, "amount": 250}], "date": "someday"},
            {"id": 7, "title": "Seven", "amount": 1e30, "currency": " usd", "settlement": true},
            5
        ])";
        auto model = newModel();
        model->loadJson(QJsonDocument::fromJson(text).array());
        QCOMPARE(model->count(), 2);
        const Expense &first = model->expenses().at(0);
        QCOMPARE(first.id, 1);
        QCOMPARE(first.amount, 250);
        QCOMPARE(first.rate, 1000000);
        QCOMPARE(first.shares, (Cents{100, 0, 150}));
        QCOMPARE(first.payers, (QList<Payer>{{1, 250}}));
        QVERIFY(!first.date.isValid());
        QCOMPARE(role(*model, 0, ExpenseModel::DateTextRole).toString(), QString());
        const Expense &second = model->expenses().at(1);
        QCOMPARE(second.id, 7);
        QCOMPARE(second.amount, 0); // out of range reads 0
        QCOMPARE(second.currency, QStringLiteral(" usd"));
        QCOMPARE(model->nextId(), 8);
        QCOMPARE(model->totalSpend(), 250);
    }

    // A stored row whose conversion leaves 64 bits stays as it is but counts nothing in base.
    void storedRowOutOfRange()
    {
        auto model = newModel();
        Expense row;
        row.id = 3;
        row.title = QStringLiteral("Huge");
        row.amount = Max64;
        row.currency = QStringLiteral("USD");
        row.rate = 3000000;
        row.shares = {Max64};
        model->loadJson(QJsonArray{QJsonObject{{"id", 3}, {"title", "Huge"}, {"amount", Max64}, {"currency", "USD"},
                                               {"rate", 3000000.0}, {"shares", QJsonArray{Max64}}}});
        QCOMPARE(model->count(), 1);
        QCOMPARE(model->totalSpend(), 0);
        QCOMPARE(model->baseAmountOf(row), 0);
        QVERIFY(model->sharesInBase(row).isEmpty());
        QVERIFY(model->payersInBase(row).isEmpty());
        QCOMPARE(model->toJson().at(0).toObject().value("amount").toInteger(), Max64);
    }

    // A stored row that would take a total one cent past the 64-bit range is kept and written back as it is,
    // but counts in no total; putting it back in by undo is refused.
    void storedRowsPastRangeAreLeftOut_data()
    {
        QTest::addColumn<QJsonArray>("stored");
        QTest::addColumn<qint64>("spend");
        QTest::addColumn<qint64>("baseNet");
        QTest::addColumn<qint64>("currencyNet");

        QTest::addRow("group spend") << QJsonArray{storedRow(1, Max64, {Max64}, "EUR", false),
                                                   storedRow(2, 1, {1}, "EUR", false)}
                                     << Max64 << qint64(0) << qint64(0);
        QTest::addRow("a member's net") << QJsonArray{storedRow(1, Max64, {0, Max64}, "EUR", true),
                                                      storedRow(2, 1, {0, 1}, "EUR", true)}
                                        << qint64(0) << Max64 << Max64;
        // At rate 0.5 the base net has room; the net in the row's own currency has none.
        QTest::addRow("a member's net in its currency") << QJsonArray{storedRow(1, Max64, {0, Max64}, "USD", true),
                                                                      storedRow(2, 1, {0, 1}, "USD", true)}
                                                        << qint64(0) << Max64 / 2 + 1 << Max64;
    }

    void storedRowsPastRangeAreLeftOut()
    {
        QFETCH(QJsonArray, stored);
        QFETCH(qint64, spend);
        QFETCH(qint64, baseNet);
        QFETCH(qint64, currencyNet);

        auto model = newModel();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ExpenseModel: row 2 of table spaces")));
        model->loadJson(stored);
        QCOMPARE(model->count(), 2);
        QCOMPARE(model->totalSpend(), spend);
        QCOMPARE(model->memberNets().value(0), baseNet);
        const QString currency = stored.at(0).toObject().value("currency").toString();
        QCOMPARE(model->currencyNets().value({0, currency}), currencyNet);
        QCOMPARE(model->toJson(), stored);

        QVariantMap again = stored.at(1).toObject().toVariantMap();
        again.insert(QStringLiteral("id"), 9);
        model->restoreExpense(again);
        QCOMPARE(model->count(), 2);
    }

    // An add or an edit that would take a total past the 64-bit range is refused like an invalid amount.
    void changesPastRangeAreRefused()
    {
        auto model = newModel();
        QVERIFY(addEqual(*model, QStringLiteral("Small"), 1, 0, 1));
        QVERIFY(addEqual(*model, QStringLiteral("Large"), Max64 - 1, 0, 1));
        QSignalSpy totals(model.get(), &ExpenseModel::totalsChanged);
        QVERIFY(!addEqual(*model, QStringLiteral("Refused"), 1, 1, 1));
        QVERIFY(!model->updateExpense(1, QStringLiteral("Small"), QStringLiteral("food"), 2, 0,
                                      QStringLiteral("exact"), variants({2})));
        QVERIFY(model->addSettlement(1, 0, Max64, QStringLiteral("Paid")));
        QVERIFY(!model->addSettlement(1, 0, 1, QStringLiteral("Refused")));
        QCOMPARE(totals.count(), 1);
        QCOMPARE(model->count(), 3);
        QCOMPARE(model->totalSpend(), Max64);
        QCOMPARE(model->memberNets().value(1), Max64);
    }

    void sampleRows()
    {
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
        ExpenseModel model;
        ExpenseModel unseeded(nullptr, false);
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(unseeded.count(), 0);
        QCOMPARE(model.count(), 8);
        QCOMPARE(model.nextId(), 9);
        QCOMPARE(model.totalSpend(), 411370);
        QCOMPARE(role(model, 0, ExpenseModel::TitleRole).toString(), QStringLiteral("Konbini snacks"));
        QCOMPARE(model.expenses().at(1).shares, (Cents{4250, 4250, 4250, 0}));
        QCOMPARE(model.expenses().at(7).id, 8);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestExpenseModel)
#include "tst_expensemodel.moc"
