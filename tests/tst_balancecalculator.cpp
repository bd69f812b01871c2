/*
 * Checks how ledger rows turn into a net per member and then into suggested payments. The first
 * tests feed plain numbers to the free settling functions; the later ones connect a calculator to
 * member and expense models, change the models and read back what it derived. A positive net means
 * the member is owed money, a negative one that they owe it, and member 0 is the user. Amounts are
 * whole cents, and a share's position in its list is the id of the member who owes it. Results are
 * compared as short strings, so a failure shows the whole list at once. Test folders and a fixed
 * clock are set up once for the whole run.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <limits>
#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "spaces/BalanceCalculator.h"

using Cents = QList<qint64>;
using Transfers = QList<Transfer>;
using Settlements = QList<Settlement>;

namespace {

using TestSupport::variants;

// "from→to amount currency" per suggested payment, in order.
QStringList describe(const QVariantList &settlements)
{
    // Order is part of the result: the suggestions are compared as a sequence, so a change in
    // sorting fails a test even when the amounts still add up. An empty currency leaves a trailing
    // space, as in "0→1 100 ".
    QStringList lines;
    for (const QVariant &item : settlements) {
        const QVariantMap map = item.toMap();
        lines.append(QStringLiteral("%1→%2 %3 %4")
                         .arg(map.value(QStringLiteral("from")).toInt())
                         .arg(map.value(QStringLiteral("to")).toInt())
                         .arg(map.value(QStringLiteral("amount")).toLongLong())
                         .arg(map.value(QStringLiteral("currency")).toString()));
    }
    return lines;
}

// "memberId:net" per row of a net list.
QStringList nets(const QVariantList &rows)
{
    QStringList lines;
    for (const QVariant &item : rows) {
        const QVariantMap map = item.toMap();
        // Serves both kinds of list: rows without a currency give "0:-460", rows that carry one
        // give "USD 0:-500". A missing key reads as an empty string, so no prefix is written.
        const QString currency = map.value(QStringLiteral("currency")).toString();
        lines.append(QStringLiteral("%1%2:%3")
                         .arg(currency.isEmpty() ? QString() : currency + QLatin1Char(' '))
                         .arg(map.value(QStringLiteral("memberId")).toInt())
                         .arg(map.value(QStringLiteral("net")).toLongLong()));
    }
    return lines;
}

// A stored payment from one member to another, as the ledger writes it.
QJsonObject storedPayment(int id, int from, int to, qint64 amount)
{
    // The receiver is stored as the one who owes the whole amount, at the position equal to their
    // id. A payment of 500 to member 2 gives the shares 0, 0, 500, which raises the payer's net by
    // 500 and lowers the receiver's by 500.
    QJsonArray shares;
    for (int i = 0; i < to; ++i)
        shares.append(0);
    shares.append(amount);
    return {{"id", id}, {"title", "Paid"}, {"payerId", from}, {"amount", amount}, {"currency", "EUR"},
            {"mode", "exact"}, {"shares", shares}, {"settlement", true}};
}

// A stored expense paid by one person and owed by others, as {member id, cents} pairs.
QJsonObject storedExpense(int id, int payer, qint64 amount, const QList<std::pair<int, qint64>> &owed)
{
    QJsonArray shares;
    for (const auto &[member, cents] : owed) {
        // Pads with zeros up to the member's own position, because the indexed write below needs
        // an element that already exists. The pair 7 and 1000 gives eight entries with 1000 in the
        // last. The pairs may come in any order, since the array only ever grows.
        while (shares.size() <= member)
            shares.append(0);
        shares[member] = cents;
    }
    return {{"id", id},         {"title", "Row"},     {"payerId", payer},
            {"amount", amount}, {"currency", "EUR"},  {"mode", "exact"},
            {"shares", shares}, {"payers", QJsonArray{QJsonObject{{"memberId", payer}, {"amount", amount}}}}};
}

} // namespace

// Most tests build their own Space, so rows and members never carry over from one test to the
// next. The exception loads its people from a database, to control their ids and order.
class TestBalanceCalculator : public QObject
{
    Q_OBJECT

private:
    // The user and three named members; hidden members and ids beyond them come from the tests.
    struct Space
    {
        std::unique_ptr<MemberModel> members = std::make_unique<MemberModel>();
        std::unique_ptr<ExpenseModel> expenses = std::make_unique<ExpenseModel>(nullptr, false);
        // Declared last so that it is destroyed first, while the two models it was given still
        // exist. Keep it below them.
        BalanceCalculator calc;

        explicit Space(const QString &base)
        {
            // Checks the model's insert, remove and change signals during every test that uses a
            // Space, and reports a broken one as a test failure. The expense model is its parent
            // and deletes it.
            new QAbstractItemModelTester(expenses.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                         expenses.get());
            // Added in this order to a new model, the three get the ids 1, 2 and 3 that the
            // expected strings rely on.
            for (const char *name : {"Maya", "Leo", "Sofia"})
                members->addMember(QString::fromLatin1(name), QString());
            // The base currency and the members are in place before a test attaches a spy, so
            // signals from the setup are not counted.
            expenses->setBaseCurrency(base);
            calc.setExpenses(expenses.get());
            calc.setMembers(members.get());
        }

        // Adds a row with exact shares, listed by member id from 0. With no currency and a rate of
        // 0 the row counts in the base currency. The result must be checked, as a refused row
        // would leave the nets unchanged.
        bool add(qint64 amount, int payer, const Cents &shares, const QString &currency = {}, qint64 rate = 0)
        {
            return expenses->addExpense(QStringLiteral("Row"), QStringLiteral("food"), amount, payer,
                                        QStringLiteral("exact"), variants(shares), {}, {}, currency, rate);
        }
    };

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        // A fixed time keeps rows added by the tests independent of when the run takes place. It
        // is shared by the whole process, so it is released in the cleanup.
        Clock::setNow(QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
    }

    void cleanupTestCase()
    {
        Clock::reset();
    }

    void settleGreedy_data()
    {
        QTest::addColumn<Cents>("nets");
        QTest::addColumn<Transfers>("expected");

        // The position in the list is the member id. The debtor pays the largest credit first: 300
        // to member 1, then the remaining 200 to member 2.
        QTest::addRow("one debtor") << Cents{-500, 300, 200} << Transfers{{0, 1, 300}, {0, 2, 200}};
        QTest::addRow("equal credits: lower id first") << Cents{100, 100, -200} << Transfers{{2, 0, 100}, {2, 1, 100}};
        // After 0 pays 250 to 2, member 0 owes only 50 while member 1 still owes 100, so 1 goes
        // next and pays 100 to 3. Member 0 then pays the last 50. Sorting just once would have let
        // 0 finish before 1 and given a different list.
        QTest::addRow("re-sorted every pass") << Cents{-300, -100, 250, 150}
                                              << Transfers{{0, 2, 250}, {1, 3, 100}, {0, 3, 50}};
        QTest::addRow("all square") << Cents{0, 0, 0} << Transfers{};
        // The credits add up to only 50, so the debtor's other 50 has nobody to go to. Settling
        // ends when either side runs out and does not invent a receiver.
        QTest::addRow("unbalanced remainder is left") << Cents{-100, 30, 20} << Transfers{{0, 1, 30}, {0, 2, 20}};
        QTest::addRow("no debtor") << Cents{100} << Transfers{};
    }

    void settleGreedy()
    {
        QFETCH(Cents, nets);
        QFETCH(Transfers, expected);
        // The leading colons are needed: inside the class the plain name means this test slot,
        // which hides the free function.
        QCOMPARE(::settleGreedy(nets), expected);
    }

    void settlementsByCurrency_data()
    {
        QTest::addColumn<CurrencyNets>("nets");
        QTest::addColumn<QString>("first");
        QTest::addColumn<Settlements>("expected");

        // Given in neither of the orders expected below, so the result shows that the function
        // does the ordering. Each currency is settled on its own, and amounts are never offset
        // across currencies.
        const CurrencyNets three{{"USD", {{0, -100}, {1, 100}}},
                                 {"EUR", {{0, 200}, {2, -200}}},
                                 {"CHF", {{1, -300}, {3, 300}}}};
        QTest::addRow("base first, then by code")
            << three << "EUR" << Settlements{{2, 0, 200, "EUR"}, {1, 3, 300, "CHF"}, {0, 1, 100, "USD"}};
        QTest::addRow("absent base changes nothing")
            << three << "GBP" << Settlements{{1, 3, 300, "CHF"}, {2, 0, 200, "EUR"}, {0, 1, 100, "USD"}};
        // The base has no nets here, so only the order by code applies, and an empty string sorts
        // before "AUD".
        QTest::addRow("empty code sorts first")
            << CurrencyNets{{"", {{0, -5}, {1, 5}}}, {"AUD", {{0, 7}, {1, -7}}}} << "EUR"
            << Settlements{{0, 1, 5, ""}, {1, 0, 7, "AUD"}};
        // Member -1 owes 50 but takes no part, so only 50 of member 2's credit of 100 is matched
        // and the rest stays open.
        QTest::addRow("negative ids are skipped")
            << CurrencyNets{{"EUR", {{-1, -50}, {0, -50}, {2, 100}}}} << "EUR" << Settlements{{0, 2, 50, "EUR"}};
        // Guards against using the id as a list position, which would need two billion entries for
        // two people.
        QTest::addRow("large member id") << CurrencyNets{{"EUR", {{0, -50}, {2000000000, 50}}}} << "EUR"
                                         << Settlements{{0, 2000000000, 50, "EUR"}};
        QTest::addRow("empty") << CurrencyNets{} << "EUR" << Settlements{};
    }

    void settlementsByCurrency()
    {
        QFETCH(CurrencyNets, nets);
        QFETCH(QString, first);
        QFETCH(Settlements, expected);
        QCOMPARE(::settlementsByCurrency(nets, first), expected);
    }

    void netsAndSettleUp()
    {
        Space space(QStringLiteral("EUR"));
        QSignalSpy changed(&space.calc, &BalanceCalculator::changed);
        QVERIFY(space.add(3000, 0, {1000, 1000, 1000}));
        QCOMPARE(changed.count(), 1);
        // The payer is credited with the full 3000 and charged their own share: 3000 - 1000 =
        // 2000. Member 3 has no part in the row but is listed with 0, since no people were set and
        // all known members are shown.
        QCOMPARE(nets(space.calc.nets()), (QStringList{"0:2000", "1:-1000", "2:-1000", "3:0"}));
        QCOMPARE(space.calc.userNet(), 2000);
        QCOMPARE(describe(space.calc.settlements()), (QStringList{"1→0 1000 EUR", "2→0 1000 EUR"}));
        const QVariantMap first = space.calc.settlements().first().toMap();
        QCOMPARE(first.value(QStringLiteral("fromName")).toString(), QStringLiteral("Maya"));
        QCOMPARE(first.value(QStringLiteral("toName")).toString(), QStringLiteral("You"));
        QCOMPARE(first.value(QStringLiteral("fromInitials")).toString(), space.members->initialsOf(1));
        QCOMPARE(first.value(QStringLiteral("fromTint")).value<QColor>(), space.members->colorOf(1));

        // Member 3 is in none of the suggestions, so nothing is recorded and the row count stays
        // at 1.
        QCOMPARE(space.calc.settleUp(3), 0);
        QCOMPARE(space.expenses->count(), 1);
        QCOMPARE(space.calc.settleUp(1), 1);
        QCOMPARE(space.expenses->count(), 2);
        // The newest row comes first, so the payment just recorded is at index 0.
        QCOMPARE(space.expenses->expenseAt(0).value(QStringLiteral("title")).toString(),
                 QStringLiteral("Payment: Maya → You"));
        QCOMPARE(space.calc.netBalance(1), 0);
        QCOMPARE(describe(space.calc.settlements()), QStringList{"2→0 1000 EUR"});
        // A payment moves money between members and is not spending, so the total stays at 3000
        // although a second row now exists.
        QCOMPARE(space.expenses->totalSpend(), 3000);

        // Settling for the user covers the suggestions they take part in, also as the receiver.
        // Here that is the one payment still open, from member 2.
        QCOMPARE(space.calc.settleUp(0), 1);
        QVERIFY(space.calc.settlements().isEmpty());
        // The two lists treat zero differently: the list by currency drops members who are square,
        // while the plain list keeps them with 0.
        QVERIFY(space.calc.netsByCurrency().isEmpty());
        QCOMPARE(nets(space.calc.nets()), (QStringList{"0:0", "1:0", "2:0", "3:0"}));
        // Ids outside the known range, -1 below and 4 above, read as a balance of 0 instead of
        // failing.
        QCOMPARE(space.calc.netBalance(-1), 0);
        QCOMPARE(space.calc.netBalance(4), 0);
    }

    // A space's balances list its own people, also once everyone is square, and anyone its rows name besides;
    // not everyone the user knows.
    void listsTheSpacesPeople()
    {
        Space space(QStringLiteral("EUR"));
        space.calc.setPeople({0, 2});
        // Member 1's share of 0 is no balance: they are not listed.
        QVERIFY(space.add(3000, 0, {1500, 0, 1500}));
        QCOMPARE(nets(space.calc.nets()), (QStringList{"0:1500", "2:-1500"}));
        QCOMPARE(space.calc.settleUp(0), 1);
        QVERIFY(space.calc.netsByCurrency().isEmpty());
        QCOMPARE(nets(space.calc.nets()), (QStringList{"0:0", "2:0"}));

        QSignalSpy changed(&space.calc, &BalanceCalculator::changed);
        // Setting the same people again emits nothing; only a real difference recomputes and
        // notifies. Member 2 can then leave the list because their net is 0.
        space.calc.setPeople({0, 2});
        QCOMPARE(changed.count(), 0);
        space.calc.setPeople({0, 3});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(nets(space.calc.nets()), (QStringList{"0:0", "3:0"}));
        // Someone who left with a balance still shows.
        QVERIFY(space.add(500, 1, {0, 0, 0, 500}));
        QCOMPARE(nets(space.calc.nets()), (QStringList{"0:0", "1:500", "3:-500"}));
    }

    void foreignCurrency()
    {
        Space space(QStringLiteral("EUR"));
        QVERIFY(space.add(1000, 1, {500, 500}, QStringLiteral("USD"), 920000));
        // The rate is in millionths of the base currency: 500 USD cents × 920000 / 1000000 = 460
        // EUR cents. The net in the base is converted, while the lists by currency and the
        // suggested payment stay in USD.
        QCOMPARE(nets(space.calc.nets()), (QStringList{"0:-460", "1:460", "2:0", "3:0"}));
        QCOMPARE(nets(space.calc.netsByCurrency()), (QStringList{"USD 0:-500", "USD 1:500"}));
        QCOMPARE(nets(space.calc.userNetsByCurrency()), QStringList{"USD 0:-500"});
        // One foreign currency alone does not count as several. The flag turns true further down,
        // when EUR and CHF are both open.
        QVERIFY(!space.calc.multiCurrency());
        QCOMPARE(describe(space.calc.settlements()), QStringList{"0→1 500 USD"});

        QCOMPARE(space.calc.settleUp(0), 1);
        const Expense &payment = space.expenses->expenses().first();
        QVERIFY(payment.settlement);
        QCOMPARE(payment.currency, QStringLiteral("USD"));
        // The payment has to carry the rate of the debt. At another rate the USD nets would
        // cancel, but the converted net would not return to 0.
        QCOMPARE(payment.rate, 920000);
        QCOMPARE(space.calc.userNet(), 0);
        QVERIFY(space.calc.settlements().isEmpty());

        QVERIFY(space.add(300, 2, {0, 300}));
        QVERIFY(space.add(700, 3, {700}, QStringLiteral("CHF"), 1050000));
        QVERIFY(space.calc.multiCurrency());
        QCOMPARE(describe(space.calc.settlements()), (QStringList{"1→2 300 EUR", "0→3 700 CHF"}));
    }

    // A hidden member keeps its balance, and so does an id the member list does not know.
    void unknownAndHiddenMembers()
    {
        Space space(QStringLiteral("EUR"));
        QVERIFY(space.members->removeMember(3));
        // Shares are read by position, so member 3 owes 300 and id 6 owes 600. The zeros between
        // them create no balance: ids 4 and 5 are not listed.
        QVERIFY(space.add(900, 0, {0, 0, 0, 300, 0, 0, 600}));
        QCOMPARE(nets(space.calc.nets()), (QStringList{"0:900", "1:0", "2:0", "3:-300", "6:-600"}));
        QCOMPARE(nets(space.calc.netsByCurrency()), (QStringList{"EUR 0:900", "EUR 3:-300", "EUR 6:-600"}));
        const QVariantMap stranger = space.calc.netsByCurrency().last().toMap();
        // The row for an unknown id is kept with an empty name, so its 600 is still visible and
        // can still be settled.
        QCOMPARE(stranger.value(QStringLiteral("name")).toString(), QString());
        QCOMPARE(space.calc.netBalance(6), -600);
        QCOMPARE(describe(space.calc.settlements()), (QStringList{"6→0 600 EUR", "3→0 300 EUR"}));
    }

    // Whatever ids the people have, everyone a row names has a balance once the ledger is read as a sync or a
    // start reads it: people a sync brought may have ids past the list's last one, a list read from its table
    // need not hold its ids in order, and a person may be named by rows alone.
    void everyoneInTheRowsHasABalance_data()
    {
        QTest::addColumn<QStringList>("people"); // "id name" in the list's order
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<QStringList>("expectedNets");
        QTest::addColumn<QStringList>("expectedPayments");

        QTest::addRow("ids in order") << QStringList{"0 You", "1 Maya", "2 Leo"}
                                      << QJsonArray{storedExpense(1, 0, 900, {{1, 300}, {2, 600}})}
                                      << QStringList{"0:900", "1:-300", "2:-600"}
                                      << QStringList{"2→0 600 EUR", "1→0 300 EUR"};
        // The list holds 0, 7, 2 but the nets are expected by rising id. Member 7 owes 1000 and
        // 500, together 1500, and pays the larger credit first.
        QTest::addRow("the list's ids out of order")
            << QStringList{"0 You", "7 Pat", "2 Bo"}
            << QJsonArray{storedExpense(1, 0, 1000, {{7, 1000}}), storedExpense(2, 2, 500, {{7, 500}})}
            << QStringList{"0:1000", "2:500", "7:-1500"} << QStringList{"7→0 1000 EUR", "7→2 500 EUR"};
        QTest::addRow("a payer past the list's last id")
            << QStringList{"0 You", "1 Maya"}
            << QJsonArray{storedExpense(1, 0, 1000, {{1, 1000}}), storedExpense(2, 4, 500, {{1, 500}})}
            << QStringList{"0:1000", "1:-1500", "4:500"} << QStringList{"1→0 1000 EUR", "1→4 500 EUR"};
        // The largest int has no successor, so code that sizes a list as id + 1 would overflow
        // here.
        QTest::addRow("a person named by rows alone, with the largest id")
            << QStringList{"0 You"} << QJsonArray{storedExpense(1, 2147483647, 500, {{0, 500}})}
            << QStringList{"0:-500", "2147483647:500"} << QStringList{"0→2147483647 500 EUR"};
    }

    void everyoneInTheRowsHasABalance()
    {
        QFETCH(QStringList, people);
        QFETCH(QJsonArray, rows);
        QFETCH(QStringList, expectedNets);
        QFETCH(QStringList, expectedPayments);

        // Each data row inserts its own people under fixed ids, so members left by the previous
        // row have to go first.
        TestSupport::clearAppData();
        // Declared before the models so that it outlives them; the member model keeps working
        // through the pointer it is given.
        DatabaseManager db;
        QVERIFY(db.ready());
        QSqlQuery insert(db.database());
        for (qsizetype position = 0; position < people.size(); ++position) {
            insert.prepare(
                QStringLiteral("INSERT INTO members (id, name, initials, tint, position) VALUES (?, ?, '', '', ?)"));
            // The text before the first space is the id and everything after it the name. The loop
            // index is stored as the position, which keeps the order of the test's list apart from
            // the order of the ids.
            insert.addBindValue(people.at(position).section(QLatin1Char(' '), 0, 0).toInt());
            insert.addBindValue(people.at(position).section(QLatin1Char(' '), 1));
            insert.addBindValue(int(position));
            QVERIFY(insert.exec());
        }
        MemberModel members;
        members.setDatabase(&db);
        members.load();
        ExpenseModel expenses(nullptr, false);
        expenses.setBaseCurrency(QStringLiteral("EUR"));
        BalanceCalculator calc;
        // Connected before the rows are loaded, so the nets checked below come from the calculator
        // reacting to the reload and not from a first computation over finished data.
        calc.setExpenses(&expenses);
        calc.setMembers(&members);

        // As the spaces manager fills a ledger, at a start and at every pull.
        QVERIFY(expenses.reloadJson(rows));
        QCOMPARE(nets(calc.nets()), expectedNets);
        QCOMPARE(describe(calc.settlements()), expectedPayments);
        for (const QString &net : expectedNets) {
            const int id = net.section(QLatin1Char(':'), 0, 0).toInt();
            // Looks up each person by id as well, since a lookup could miss someone whom the list
            // shows correctly.
            QCOMPARE(calc.netBalance(id), net.section(QLatin1Char(':'), 1).toLongLong());
        }
    }

    // A payer id from outside (a restored backup, a peer) has no share position a payment could be stored in:
    // settle-up records nothing rather than sizing a list by it.
    void settleUpWithAStrayId_data()
    {
        QTest::addColumn<int>("payer");
        QTest::addColumn<int>("settling");
        QTest::addRow("the user settles with the largest id") << 2147483647 << 0;
        QTest::addRow("the largest id settles") << 2147483647 << 2147483647;
        // One below the largest int: id + 1 still fits an int, so a check for overflow alone would
        // let this through and build a list of over two billion shares. This id must be refused
        // too.
        QTest::addRow("the user settles with the largest member id") << 2147483646 << 0;
    }

    void settleUpWithAStrayId()
    {
        QFETCH(int, payer);
        QFETCH(int, settling);
        Space space(QStringLiteral("EUR"));
        // The row names no currency and so counts in the base. The single share belongs to member
        // 0, who therefore owes the payer 500.
        space.expenses->loadJson(QJsonArray{QJsonObject{
            {"id", 1}, {"title", "Tickets"}, {"payerId", payer}, {"amount", 500}, {"shares", QJsonArray{500}}}});
        // The debt is still suggested; only recording it is refused. The count and the user's net
        // below confirm that nothing changed.
        QCOMPARE(describe(space.calc.settlements()), QStringList{QStringLiteral("0→%1 500 EUR").arg(payer)});
        QCOMPARE(space.calc.settleUp(settling), 0);
        QCOMPARE(space.expenses->count(), 1);
        QCOMPARE(space.calc.userNet(), -500);
    }

    // Nets of the counted rows always fit: a row that would take one past the 64-bit range counts nowhere,
    // and the most negative net is still settled.
    void netsNeverWrap_data()
    {
        constexpr qint64 Max = std::numeric_limits<qint64>::max();
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<bool>("leftOut");
        QTest::addColumn<QStringList>("expectedNets");
        QTest::addColumn<QStringList>("expectedPayments");
        // The first row brings member 0 exactly to the largest value, so one more cent would wrap.
        // The second row is dropped for both of its members, which keeps the nets adding up to
        // zero.
        QTest::addRow("one cent past the largest")
            << QJsonArray{storedPayment(1, 0, 1, Max), storedPayment(2, 0, 1, 1)} << true
            << QStringList{QStringLiteral("0:%1").arg(Max), QStringLiteral("1:-%1").arg(Max), "2:0", "3:0"}
            << QStringList{QStringLiteral("1→0 %1 EUR").arg(Max)};
        // Member 1 owes the largest value plus 1, which is exactly the smallest 64-bit number and
        // still fits. Its positive counterpart does not, so settling cannot simply negate the net.
        // The two payments, the largest value and 1, cover it in full.
        QTest::addRow("the most negative net")
            << QJsonArray{storedPayment(1, 0, 1, Max), storedPayment(2, 2, 1, 1)} << false
            << QStringList{QStringLiteral("0:%1").arg(Max),
                           QStringLiteral("1:%1").arg(std::numeric_limits<qint64>::min()), "2:1", "3:0"}
            << QStringList{QStringLiteral("1→0 %1 EUR").arg(Max), "1→2 1 EUR"};
    }

    void netsNeverWrap()
    {
        QFETCH(QJsonArray, rows);
        QFETCH(bool, leftOut);
        QFETCH(QStringList, expectedNets);
        QFETCH(QStringList, expectedPayments);
        Space space(QStringLiteral("EUR"));
        // Has to be set before the load that logs the warning. It applies only to the case that
        // drops a row, because an expected message that never arrives fails the test as well.
        if (leftOut)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("row 2 of table spaces is left out")));
        space.expenses->loadJson(rows);
        QCOMPARE(nets(space.calc.nets()), expectedNets);
        QCOMPARE(describe(space.calc.settlements()), expectedPayments);
    }

    void recomputesOnSignals()
    {
        // Braces are needed: with parentheses this line would declare a function. The empty base
        // currency is why the suggestion below ends in a space.
        Space space{QString()};
        QSignalSpy changed(&space.calc, &BalanceCalculator::changed);
        QSignalSpy currency(&space.calc, &BalanceCalculator::currencyChanged);
        QVERIFY(space.add(200, 1, {100, 100}));
        QCOMPARE(describe(space.calc.settlements()), QStringList{"0→1 100 "});
        // The removed row is returned as a snapshot, which is enough to put it back. Both the
        // removal and the return recompute the balances.
        const QVariantMap snapshot = space.expenses->takeExpense(0);
        QVERIFY(space.calc.settlements().isEmpty());
        space.expenses->restoreExpense(snapshot);
        QVERIFY(space.expenses->updateExpense(0, QStringLiteral("Row"), QString(), 400, 1, QStringLiteral("exact"),
                                              variants({200, 200})));
        QCOMPARE(space.calc.userNet(), -200);
        space.expenses->loadJson(QJsonArray());
        QCOMPARE(space.calc.userNet(), 0);
        space.members->addMember(QStringLiteral("Ana"), QString()); // count and revision: two passes
        // Adds up every step since the spy was attached: add, take, restore, update and load give
        // 5, and the new member gives 2 more. An extra or a missing recompute anywhere above shows
        // up here.
        QCOMPARE(changed.count(), 7);
        space.expenses->setBaseCurrency(QStringLiteral("JPY"));
        QCOMPARE(currency.count(), 1);
        QCOMPARE(space.calc.currency(), QStringLiteral("JPY"));
        QCOMPARE(changed.count(), 8);

        // A replaced model no longer drives the calculator; the lists keep their last values.
        ExpenseModel other(nullptr, false);
        space.calc.setExpenses(&other);
        QCOMPARE(changed.count(), 9);
        QVERIFY(space.add(200, 1, {100, 100}));
        QCOMPARE(changed.count(), 9);
        // Without a model the currency is cleared, but no change is announced. Recalculating does
        // nothing either, so the count stays at 9, and settling records nothing.
        space.calc.setExpenses(nullptr);
        QCOMPARE(space.calc.currency(), QString());
        space.calc.recalculate();
        QCOMPARE(changed.count(), 9);
        QCOMPARE(space.calc.settleUp(0), 0);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestBalanceCalculator)
#include "tst_balancecalculator.moc"
