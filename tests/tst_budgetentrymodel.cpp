/*
 * Exercises the budget entry model from stored JSON and editor input through to splits, balances,
 * settlements, due dates and repeat rules. Entries are added at the top, so row 0 is the newest,
 * while ids grow with each add; some calls take a row and others an id. Amounts are whole cents
 * and rates are millionths, so 1000000 means 1:1. The clock is pinned for each test, because paid
 * dates, due flags, day texts and the order of restored entries depend on it. Many cases sit at
 * the edge of the 64-bit range, where a value must be exact or refused.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "budget/BudgetEntryModel.h"
#include "foundation/Clock.h"
#include "foundation/ItemIds.h"

namespace {

// A Sunday on which clocks in North America jump forward.
const QDate Today(2026, 3, 8);
using TestSupport::Max64;

// Text that is malformed or whose top level is not an array gives an empty array here, so the
// model then loads nothing.
QJsonArray parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

using TestSupport::iso;

// The variants hold 64-bit numbers, so values up to Max64 pass through unrounded.
QVariantList cents(std::initializer_list<qlonglong> values)
{
    QVariantList list;
    for (qlonglong value : values)
        list.append(value);
    return list;
}

QVariantList ints(std::initializer_list<int> values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}

// Has the same two keys as an item of the payers role, so it serves both as input and as the
// expected value.
QVariantMap payer(int memberId, qlonglong amount)
{
    return {{QStringLiteral("memberId"), memberId}, {QStringLiteral("amount"), amount}};
}

// A model watched by the item model tester for its whole life.
struct Watched
{
    // The tester needs a living model. Members are built in the order they are declared and
    // destroyed in reverse, so model has to stay above tester.
    Watched() : tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest) {}
    BudgetEntryModel model;
    QAbstractItemModelTester tester;
};

QVariant role(const BudgetEntryModel &model, int row, int role)
{
    return model.index(row).data(role);
}

// An equal expense in the base currency: `payerId` pays, `members` share. Its id, 0 when refused.
int addExpense(BudgetEntryModel &model, const QString &title, qlonglong amount, int payerId,
               const QVariantList &members, const QString &currency = {}, qlonglong rate = 0)
{
    return model.addEntry(title, amount, payerId, members, QString(), false, QStringLiteral("equal"), {}, QString(), {},
                          currency, rate);
}

// Turned into a list of tuples so that one comparison covers member, currency, amount and also the
// order of the rows.
QList<std::tuple<int, QString, qlonglong>> currencyNets(const BudgetEntryModel &model)
{
    QList<std::tuple<int, QString, qlonglong>> nets;
    for (const QVariant &item : model.netBalancesByCurrency()) {
        const QVariantMap map = item.toMap();
        nets.append({map.value("memberId").toInt(), map.value("currency").toString(), map.value("net").toLongLong()});
    }
    return nets;
}

// The order is kept here too, because the tests also fix which payment is suggested first.
QList<std::tuple<int, int, qlonglong, QString>> suggestions(const BudgetEntryModel &model)
{
    QList<std::tuple<int, int, qlonglong, QString>> result;
    for (const QVariant &item : model.simplifiedSettlements()) {
        const QVariantMap map = item.toMap();
        result.append({map.value("from").toInt(), map.value("to").toInt(), map.value("amount").toLongLong(),
                       map.value("currency").toString()});
    }
    return result;
}

using Nets = QMap<int, qlonglong>;

// Keyed by member, so the order of the rows drops out. A member whose net is 0 keeps a key, which
// lets a test tell a zero balance from a missing one.
Nets netMap(const QVariantList &rows)
{
    Nets nets;
    for (const QVariant &item : rows)
        nets.insert(item.toMap().value("memberId").toInt(), item.toMap().value("net").toLongLong());
    return nets;
}

Nets baseNets(const BudgetEntryModel &model)
{
    return netMap(model.netBalances());
}

} // namespace

class TestBudgetEntryModel final : public QObject
{
    Q_OBJECT

private slots:
    // Ten in the morning on a fixed day: far enough from midnight that advancing the clock by
    // seconds does not change the date.
    void init() { Clock::setNow(QDateTime(Today, QTime(10, 0))); }
    void cleanup()
    {
        // One test switches the default locale to German; both globals are put back here so that
        // it cannot affect the day texts of the next.
        Clock::reset();
        QLocale::setDefault(QLocale::c());
    }

    void splitsAmounts_data()
    {
        QTest::addColumn<qlonglong>("amount");
        QTest::addColumn<int>("members");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QVariantList>("expected");
        const QString equal = QStringLiteral("equal");
        const QString percent = QStringLiteral("percent");
        const QString shares = QStringLiteral("shares");
        const QString price = QStringLiteral("price");
        // 1001 / 3 is 333 with 2 left over, so the first two members get one cent more: 334, 334,
        // 333.
        QTest::addRow("equal, first members take the rest") << 1001LL << 3 << equal << QVariantList() << cents({334, 334, 333});
        // Division truncates toward zero, giving -333 each and a rest of -2. That rest stays out,
        // so the parts add up to -999.
        QTest::addRow("equal, negative rest not handed out") << -1001LL << 3 << equal << QVariantList() << cents({-333, -333, -333});
        QTest::addRow("equal ignores parameters") << 100LL << 2 << equal << cents({90, 10}) << cents({50, 50});
        // Only the exact lower-case words select another mode. "Equal" falls through to the equal
        // split, and the weights 1, 2, 3 are not looked at.
        QTest::addRow("unknown and capitalised words split equally") << 100LL << 3 << QStringLiteral("Equal") << cents({1, 2, 3}) << cents({34, 33, 33});
        QTest::addRow("empty word splits equally") << 10LL << 2 << QString() << QVariantList() << cents({5, 5});
        QTest::addRow("no members") << 100LL << 0 << equal << QVariantList() << QVariantList();
        QTest::addRow("percent adding up") << 1000LL << 3 << percent << cents({33, 33, 34}) << cents({330, 330, 340});
        // 33 percent of 1000 is 330, three times 990. The missing 10 cents are handed out in a
        // single pass of one cent per member, giving 331 each; the other 7 stay unassigned.
        QTest::addRow("percent short, one pass of cents") << 1000LL << 3 << percent << cents({33, 33, 33}) << cents({331, 331, 331});
        // 500 and 600 are 100 too much. The single pass takes one cent from each member and then
        // stops, so the sum is still over at 1098.
        QTest::addRow("percent over") << 1000LL << 2 << percent << cents({50, 60}) << cents({499, 599});
        // The parts come to 101, one cent over. That cent would be taken from the first member,
        // who has 0 and must not go negative, and it is not passed on to the next.
        QTest::addRow("percent over, first member has nothing") << 100LL << 3 << percent << cents({0, 50, 51}) << cents({0, 50, 51});
        // Parameters may come as text or as doubles, as an editor field would supply them.
        QTest::addRow("percent from texts") << 1000LL << 2 << percent << QVariantList{QStringLiteral("25"), 75.0} << cents({250, 750});
        // With a parameter missing the amount cannot be split, and the result is a zero for each
        // member, not a shorter list.
        QTest::addRow("percent, wrong count") << 1000LL << 3 << percent << cents({50, 50}) << cents({0, 0, 0});
        // 100 * 1 / 3 is 33 and 100 * 2 / 3 is 66; the cent left over goes to the first member.
        QTest::addRow("shares") << 100LL << 2 << shares << cents({1, 2}) << cents({34, 66});
        // The two weights of 1 give 50 each, and the leftover cent goes by position, not by
        // weight, so it lands on the member with weight 0.
        QTest::addRow("shares, weight 0 takes a leftover cent") << 101LL << 3 << shares << cents({0, 1, 1}) << cents({1, 50, 50});
        // A negative weight counts as 0. Were -1 added into the total, the divisor would be 1 and
        // the second member would be given 200.
        QTest::addRow("shares, negative weight") << 100LL << 2 << shares << cents({-1, 2}) << cents({0, 100});
        // The weights add up to 0, so there is nothing to divide by.
        QTest::addRow("shares, no weight") << 100LL << 2 << shares << cents({0, 0}) << cents({0, 0});
        QTest::addRow("shares, wrong count") << 100LL << 3 << shares << cents({1, 1}) << cents({0, 0, 0});
        // The last price is not used: that member gets whatever the others leave, 1000 - 300 =
        // 700.
        QTest::addRow("price, last takes the rest") << 1000LL << 2 << price << cents({300, 500}) << cents({300, 700});
        // The same rule downwards: 1000 - 600 leaves 400, although 600 was entered.
        QTest::addRow("price, last gives back") << 1000LL << 2 << price << cents({600, 600}) << cents({600, 400});
        QTest::addRow("price, wrong count") << 1000LL << 3 << price << cents({600, 400}) << cents({0, 0, 0});
        // Products and sums past 64 bits are refused: the split is the zeros of an unsplittable amount.
        QTest::addRow("percent product past 64 bits") << Max64 << 2 << percent << cents({200, -100}) << cents({0, 0});
        QTest::addRow("weights past 64 bits") << 100LL << 2 << shares << cents({Max64, Max64}) << cents({0, 0});
        QTest::addRow("price rest past 64 bits") << Max64 << 2 << price << cents({-Max64, 0}) << cents({0, 0});
        // The amount times 100 passes 64 bits on the way, but the share itself fits and has to
        // come out exact. The 200 percent row above differs in that its share does not fit.
        QTest::addRow("percent of a huge amount still exact") << Max64 << 1 << percent << cents({100}) << cents({Max64});
    }

    void splitsAmounts()
    {
        QFETCH(qlonglong, amount);
        QFETCH(int, members);
        QFETCH(QString, mode);
        QFETCH(QVariantList, params);
        QFETCH(QVariantList, expected);
        QVariantList memberIds;
        for (int i = 0; i < members; ++i)
            memberIds.append(0); // only the number of positions matters
        BudgetEntryModel model;
        QCOMPARE(model.previewSplit(amount, memberIds, mode, params), expected);
    }

    void readsStoredJson_data()
    {
        // Apart from ids, the columns describe the first entry loaded. In rows where no entry
        // survives they are fillers and are not compared.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<qlonglong>("amount");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<qlonglong>("rate");
        QTest::addColumn<QVariantList>("payers");
        QTest::addColumn<bool>("settlement");
        QTest::addColumn<QString>("repeat");
        const QVariantList none;
        // The 5 and the "x" are skipped without using up an id. The missing fields become the base
        // currency, a rate of 1:1 and member 0 as payer of the whole amount.
        QTest::addRow("bare object among non-objects")
            << QByteArray(R"([5,"x",{"title":"Rent","amount":120000}])") << QList<int>{1} << 120000LL
            << "USD" << 1000000LL << QVariantList{payer(0, 120000)} << false << QString();
        // Numbering continues after the highest stored id, so the two entries without one become 8
        // and 9 and cannot clash with 7.
        QTest::addRow("missing ids after the highest")
            << QByteArray(R"([{"id":7,"title":"a","amount":1},{"title":"b","amount":1},{"title":"c","amount":1}])")
            << QList<int>{7, 8, 9} << 1LL << "USD" << 1000000LL << QVariantList{payer(0, 1)} << false << QString();
        // Loading is more lenient than adding: a title of one space is kept here but refused by
        // addEntry(). A payer of -1 means that nobody has paid.
        QTest::addRow("fractional amount truncated, blank title kept")
            << QByteArray(R"([{"title":" ","amount":12.9,"payerId":-1}])") << QList<int>{1} << 12LL << "USD"
            << 1000000LL << none << false << QString();
        // All five are dropped: 9.3e18 lies just above the largest 64-bit number, about 9.22e18,
        // and a number written as text is not read as an amount.
        QTest::addRow("negative, text and huge amounts dropped")
            << QByteArray(R"([{"title":"a","amount":-5},{"title":"b","amount":"12"},{"title":"c","amount":1e300},)"
                          R"({"title":"d","amount":9.3e18},{"title":"","amount":5}])")
            << QList<int>{} << 0LL << QString() << 0LL << none << false << QString();
        // The code is trimmed and put in upper case before it is compared, so " usd " is the base
        // currency, and the stored 1.5 gives way to 1:1.
        QTest::addRow("base currency in other case ignores the rate")
            << QByteArray(R"([{"title":"a","amount":10,"currency":" usd ","rate":1500000}])") << QList<int>{1}
            << 10LL << "USD" << 1000000LL << QVariantList{payer(0, 10)} << false << QString();
        // A rate of 0 would make the entry worth nothing, so it is read as 1:1.
        QTest::addRow("zero rate") << QByteArray(R"([{"title":"a","amount":10,"currency":"GBP","rate":0}])")
                                   << QList<int>{1} << 10LL << "GBP" << 1000000LL << QVariantList{payer(0, 10)}
                                   << false << QString();
        QTest::addRow("rate past 64 bits") << QByteArray(R"([{"title":"a","amount":10,"currency":"GBP","rate":1e30}])")
                                           << QList<int>{1} << 10LL << "GBP" << 1000000LL
                                           << QVariantList{payer(0, 10)} << false << QString();
        // Nine quintillion at a rate of 2 no longer fits. The stored amount and rate are left as
        // they are, so that saving does not lose them.
        QTest::addRow("conversion past 64 bits kept, out of the totals")
            << QByteArray(R"([{"title":"a","amount":9000000000000000000,"currency":"GBP","rate":2000000}])")
            << QList<int>{1} << 9000000000000000000LL << "GBP" << 2000000LL
            << QVariantList{payer(0, 9000000000000000000LL)} << false << QString();
        // With member -1 left out only 500 of 1000 is covered, and member 3's part is scaled up to
        // the whole amount.
        QTest::addRow("payers: negative member skipped, rest rescaled")
            << QByteArray(R"([{"title":"a","amount":1000,"payers":[{"memberId":3,"amount":500},{"memberId":-1,"amount":500}]}])")
            << QList<int>{1} << 1000LL << "USD" << 1000000LL << QVariantList{payer(3, 1000)} << false << QString();
        // Member 0 has 300 + 100 = 400 and member 5 has 300, of 700 together. Scaled to 1000 that
        // is 400 * 1000 / 700 = 571, and the last payer takes the remaining 429. As payers are
        // listed, payerId 4 is not used, and the bare 7 is skipped.
        QTest::addRow("payers: missing member id is member 0, duplicates merged")
            << QByteArray(R"([{"title":"a","amount":1000,"payerId":4,"payers":[{"amount":300},{"memberId":5,"amount":300},{"amount":100},7]}])")
            << QList<int>{1} << 1000LL << "USD" << 1000000LL << QVariantList{payer(0, 571), payer(5, 429)} << false
            << QString();
        // No settlement flag is stored here, so the entry is recognised as a payment from its
        // other fields, and a payment carries no repeat rule.
        QTest::addRow("payment by shape, its rule ignored")
            << QByteArray(R"([{"title":"payment to Bo","amount":50,"done":true,"memberIds":[2],"repeat":"weekly","nextIso":"2026-03-15"}])")
            << QList<int>{1} << 50LL << "USD" << 1000000LL << QVariantList{payer(0, 50)} << true << QString();
        // Without a next date there is nothing to continue from, so the whole rule is given up and
        // not restarted from the paid date.
        QTest::addRow("rule without next date lost")
            << QByteArray(R"([{"title":"a","amount":5,"paidDate":"2026-01-05","repeat":"weekly","nextIso":""}])")
            << QList<int>{1} << 5LL << "USD" << 1000000LL << QVariantList{payer(0, 5)} << false << QString();
        // The repeat word is trimmed and put in lower case, and a step as large as 500 does not
        // cost the entry its rule.
        QTest::addRow("rule read loosely")
            << QByteArray(R"([{"title":"a","amount":5,"paidDate":"2026-01-05","repeat":" Monthly ","repeatEvery":500,"nextIso":"2026-04-05"}])")
            << QList<int>{1} << 5LL << "USD" << 1000000LL << QVariantList{payer(0, 5)} << false << "monthly";
        QTest::addRow("not an array") << QByteArray(R"({"title":"a","amount":5})") << QList<int>{} << 0LL << QString()
                                      << 0LL << none << false << QString();
    }

    void readsStoredJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<int>, ids);
        Watched watched;
        BudgetEntryModel &model = watched.model;
        // Set before loading, because entries without a currency take the base currency and those
        // already in it lose their rate.
        model.setBaseCurrency(QStringLiteral("USD"));
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        model.loadJson(parse(json));
        // One signal for the whole load, however many entries were kept, and also when none were.
        QCOMPARE(counts.count(), 1);
        QList<int> read;
        for (int row = 0; row < model.count(); ++row)
            read.append(role(model, row, BudgetEntryModel::IdRole).toInt());
        QCOMPARE(read, ids);
        if (ids.isEmpty())
            return;
        QTEST(role(model, 0, BudgetEntryModel::AmountRole).toLongLong(), "amount");
        QTEST(role(model, 0, BudgetEntryModel::CurrencyRole).toString(), "currency");
        QTEST(role(model, 0, BudgetEntryModel::RateRole).toLongLong(), "rate");
        QTEST(role(model, 0, BudgetEntryModel::PayersRole).toList(), "payers");
        QTEST(role(model, 0, BudgetEntryModel::SettlementRole).toBool(), "settlement");
        QTEST(role(model, 0, BudgetEntryModel::RepeatRole).toString(), "repeat");
        QCOMPARE(role(model, 0, BudgetEntryModel::SplitModeRole).toString(), QStringLiteral("equal"));
        QCOMPARE(role(model, 0, BudgetEntryModel::CategoryRole).toString(), QStringLiteral("other"));

        // A new entry goes to row 0. Its id has to follow the highest one loaded, which is the
        // last in each of these data rows.
        model.addSettlement(0, 1, 1, QStringLiteral("next"));
        QCOMPARE(role(model, 0, BudgetEntryModel::IdRole).toInt(), ids.last() + 1);
    }

    void refusesNumbersThatAreNotFinite()
    {
        BudgetEntryModel model;
        // JSON text has no way to write infinity or NaN, so the objects are built directly. Such
        // an amount drops the entry; such a rate falls back to 1:1, and a payer list with no
        // usable amount falls back to the default payer, member 0.
        model.loadJson(QJsonArray{
            QJsonObject{{"title", "a"}, {"amount", qInf()}},
            QJsonObject{{"title", "b"}, {"amount", qQNaN()}},
            QJsonObject{{"title", "c"}, {"amount", 10}, {"currency", "GBP"}, {"rate", qQNaN()},
                        {"payers", QJsonArray{QJsonObject{{"memberId", 4}, {"amount", qInf()}}}}},
        });
        QCOMPARE(model.count(), 1);
        QCOMPARE(role(model, 0, BudgetEntryModel::TitleRole).toString(), QStringLiteral("c"));
        QCOMPARE(role(model, 0, BudgetEntryModel::RateRole).toLongLong(), 1000000);
        QCOMPARE(role(model, 0, BudgetEntryModel::PayersRole).toList(), QVariantList{payer(0, 10)});
    }

    void derivesDatesFromTheDueDate()
    {
        BudgetEntryModel model;
        model.loadJson(parse(R"([{"title":"a","amount":5,"date":"2024-03-10","payerId":2},
                                  {"title":"b","amount":5,"createdAt":1700000000000,"paidDate":"x"}])"));
        const QJsonArray stored = model.toJson();
        const QJsonObject first = stored.at(0).toObject();
        // The creation time is local midnight plus 43200 seconds, not noon by the wall clock. In a
        // zone whose clocks jump forward that night the two are an hour apart.
        QCOMPARE(qint64(first.value("createdAt").toDouble()),
                 QDateTime(QDate(2024, 3, 10), QTime(0, 0)).toMSecsSinceEpoch() + 43200 * 1000);
        // Without a paid date or creation time of its own, the entry takes both from its due date,
        // and its creator from the payer.
        QCOMPARE(first.value("paidDate").toString(), QStringLiteral("2024-03-10"));
        QCOMPARE(first.value("createdBy").toInt(), 2);
        // The paid date "x" cannot be read and there is no due date, so the local day of the
        // creation time is used. The due date itself stays empty and is not invented.
        QCOMPARE(stored.at(1).toObject().value("paidDate").toString(),
                 iso(QDateTime::fromMSecsSinceEpoch(1700000000000).date()));
        QCOMPARE(stored.at(1).toObject().value("date").toString(), QString());
    }

    // The rate and the creation time travel as doubles; a value at the top of the 64-bit range must read back as
    // a 64-bit number, or the entry would turn 1:1 on its next save. Payers of an amount at the top keep their
    // exact cents: as doubles, two halves rounded up passed 64 bits together and the reader dropped one.
    void numbersAtTheTopOfTheRangeReadBack()
    {
        BudgetEntryModel model;
        model.setBaseCurrency(QStringLiteral("EUR"));
        model.loadJson(QJsonDocument::fromJson(R"([{"title": "Top", "amount": 2, "currency": "USD",
            "rate": 9223372036854775807, "createdAt": 9223372036854775807},
            {"title": "Halves", "amount": 9223372036854775807,
             "payers": [{"memberId": 1, "amount": 1}, {"memberId": 2, "amount": 1}]}])").array());
        const QJsonArray saved = model.toJson();
        BudgetEntryModel reread;
        reread.setBaseCurrency(QStringLiteral("EUR"));
        // Passing through text makes each number be written and parsed again, which is where the
        // top of the range could be lost.
        reread.loadJson(QJsonDocument::fromJson(QJsonDocument(saved).toJson()).array());
        QCOMPARE(reread.toJson(), saved);
        QVERIFY(role(reread, 0, BudgetEntryModel::RateRole).toDouble() > 9.2e18);
        // Max64 is odd, so two equal payers cannot have the same part: the first gets the
        // truncated half and the last the rest, and together they give exactly Max64.
        QCOMPARE(role(reread, 1, BudgetEntryModel::PayersRole).toList(),
                 QVariantList({payer(1, Max64 / 2), payer(2, Max64 / 2 + 1)}));
    }

    void roundTripsThroughJson()
    {
        BudgetEntryModel model;
        model.setBaseCurrency(QStringLiteral("EUR"));
        // Fills nearly every field at once, with a weight given as text and a currency in lower
        // case, so that any field lost or altered on the way shows up in the comparison.
        model.addEntry(QStringLiteral("Hotel"), 90001, 1, ints({1, 2, 3}), iso(Today.addDays(3)), false,
                       QStringLiteral("shares"), QVariantList{1.0, 2.0, QStringLiteral("3")}, iso(Today.addDays(-2)),
                       QVariantList{payer(1, 50000), payer(2, 40001)}, QStringLiteral("chf"), 1050000,
                       QStringLiteral("monthly"), 2, iso(Today.addYears(1)));
        model.setCategory(0, QStringLiteral("Travel"));
        model.addEntry(QStringLiteral("Taxi"), 2500, -1, ints({0, 1}), QString(), true, QStringLiteral("percent"),
                       cents({40, 60}));
        // With no note given, the title is made from the two member ids, as the check below on the
        // first saved entry shows.
        QVERIFY(model.addSettlement(2, 1, 1200, QString()));

        const QJsonArray first = model.toJson();
        QCOMPARE(first.size(), 3);
        // The count guards against a key being added or dropped unnoticed; this entry is the
        // settlement, which was added last.
        QCOMPARE(first.at(0).toObject().keys().size(), 22);
        QCOMPARE(first.at(0).toObject().value("title").toString(), QString::fromUtf8("Payment: 2 → 1"));
        // The taxi has no repeat rule, yet the step and an empty next date are still written.
        QCOMPARE(first.at(1).toObject().value("repeatEvery").toInt(), 1);
        QCOMPARE(first.at(1).toObject().value("nextIso").toString(), QString());

        BudgetEntryModel reread;
        reread.setBaseCurrency(QStringLiteral("EUR"));
        reread.loadJson(QJsonDocument::fromJson(QJsonDocument(first).toJson()).array());
        QCOMPARE(reread.toJson(), first);
        for (int row = 0; row < model.count(); ++row) {
            // Walks the role numbers from the first to the last, so a role added between the two
            // is compared without touching this loop.
            for (int r = BudgetEntryModel::IdRole; r <= BudgetEntryModel::RecurringFromRole; ++r)
                QCOMPARE(role(reread, row, r), role(model, row, r));
        }
        // Weights 1, 2, 3 of 90001 give 15000, 30000 and 45000. The one cent left goes to the
        // first member, so the parts add up again.
        QCOMPARE(role(reread, 2, BudgetEntryModel::SplitBreakdownRole).toList(), cents({15001, 30000, 45000}));
        QCOMPARE(role(reread, 2, BudgetEntryModel::IsRecurringRole).toBool(), true);
        // Paid on March 6 and repeating every 2 months, which gives May 6.
        QCOMPARE(role(reread, 2, BudgetEntryModel::NextIsoRole).toString(), iso(QDate(2026, 5, 6)));
    }

    void addsAndEditsEntries()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // A refused add returns 0, which is never the id of an entry, and emits nothing.
        QCOMPARE(model.addEntry(QStringLiteral("   "), 100, 0, ints({0}), QString()), 0);
        QCOMPARE(model.addEntry(QStringLiteral("Zero"), 0, 0, ints({0}), QString()), 0);
        QCOMPARE(counts.count(), 0);

        // "3" repeats member 3 and "x" is no number, so 3 and 5 remain. The listed payer replaces
        // payer 0 and is scaled from 100 to 300. EUR is the base currency until another is set, so
        // the rate of 1.1 is ignored.
        QCOMPARE(model.addEntry(QStringLiteral("  Bread  "), 300, 0,
                                QVariantList{3, QStringLiteral("3"), 5, QStringLiteral("x")}, QString(), false,
                                QString(), {}, QString(), QVariantList{payer(4, 100)}, QStringLiteral(" eur "),
                                1100000),
                 1);
        // Milk takes id 2 and row 0, which pushes Bread down to row 1. From here on rows and ids
        // run in opposite directions.
        QCOMPARE(model.addEntry(QStringLiteral("Milk"), 120, 0, ints({0}), QString()), 2);
        QCOMPARE(counts.count(), 2);
        QCOMPARE(role(model, 0, BudgetEntryModel::TitleRole).toString(), QStringLiteral("Milk"));
        QCOMPARE(role(model, 1, BudgetEntryModel::TitleRole).toString(), QStringLiteral("Bread"));
        QCOMPARE(role(model, 1, BudgetEntryModel::IdRole).toInt(), 1);
        QCOMPARE(role(model, 1, BudgetEntryModel::MemberIdsRole).toList(), ints({3, 5}));
        QCOMPARE(role(model, 1, BudgetEntryModel::CurrencyRole).toString(), QStringLiteral("EUR"));
        QCOMPARE(role(model, 1, BudgetEntryModel::RateRole).toLongLong(), 1000000);
        QCOMPARE(role(model, 1, BudgetEntryModel::PayersRole).toList(), QVariantList{payer(4, 300)});
        QCOMPARE(role(model, 1, BudgetEntryModel::PayerIdRole).toInt(), 4);
        QCOMPARE(role(model, 1, BudgetEntryModel::SplitModeRole).toString(), QStringLiteral("equal"));
        QCOMPARE(role(model, 1, BudgetEntryModel::PaidIsoRole).toString(), iso(Today));
        QCOMPARE(role(model, 1, BudgetEntryModel::PaidTextRole).toString(), QStringLiteral("Today"));

        counts.clear();
        // updateEntry() takes a row, and row 1 is Bread. Row 5 does not exist and a blank title is
        // refused, so of the three calls only this one may signal.
        QVERIFY(model.updateEntry(1, QStringLiteral("Rye bread"), 500, 2, ints({2}), QString()));
        QVERIFY(!model.updateEntry(5, QStringLiteral("x"), 500, 2, ints({2}), QString()));
        QVERIFY(!model.updateEntry(1, QStringLiteral(" "), 500, 2, ints({2}), QString()));
        QCOMPARE(counts.count(), 1);
        QCOMPARE(changed.count(), 1);
        // The empty role list tells views to read all roles again.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>());
        QCOMPARE(role(model, 1, BudgetEntryModel::PaidIsoRole).toString(), iso(Today));
        QCOMPARE(role(model, 1, BudgetEntryModel::PayersRole).toList(), QVariantList{payer(2, 500)});
        QCOMPARE(role(model, 1, BudgetEntryModel::HasDateRole).toBool(), false);

        counts.clear();
        changed.clear();
        // Of these six calls only two change anything: the first "Food" and the first setDone().
        // The others repeat a value, give no category or name an unknown id, and must stay silent.
        model.setCategory(0, QString());
        model.setCategory(0, QStringLiteral("Food"));
        model.setCategory(0, QStringLiteral("Food"));
        // setCategory() takes a row but setDone() takes an id, so row 0 above and id 2 here are
        // both Milk.
        model.setDone(2, true);
        model.setDone(2, true);
        model.setDone(99, true);
        QCOMPARE(counts.count(), 2);
        QCOMPARE(role(model, 0, BudgetEntryModel::CategoryRole).toString(), QStringLiteral("Food"));
        QCOMPARE(role(model, 0, BudgetEntryModel::DoneRole).toBool(), true);
        QCOMPARE(model.rowOfId(1), 1);
        QCOMPARE(model.rowOfId(-1), -1);

        QVERIFY(model.addSettlement(1, 0, 50, QStringLiteral("Paid back")));
        counts.clear();
        // A settlement cannot be reopened, since it is a payment already made, so nothing is
        // emitted.
        model.setDone(3, false);
        QCOMPARE(counts.count(), 0);

        QSignalSpy currency(&model, &BudgetEntryModel::baseCurrencyChanged);
        // Trimmed and put in upper case this is a real change from EUR. The second call names the
        // same currency and the third is empty, which keeps USD.
        model.setBaseCurrency(QStringLiteral(" usd "));
        model.setBaseCurrency(QStringLiteral("USD"));
        model.setBaseCurrency(QString());
        QCOMPARE(currency.count(), 1);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(model.baseCurrency(), QStringLiteral("USD"));
    }

    void refusesProductsPast64Bits()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        // Half of the range times a rate of 3 does not fit. An entry with no valid base value is
        // refused when added, while one read from storage is kept.
        model.addEntry(QStringLiteral("Yacht"), Max64 / 2, 0, ints({0}), QString(), false, QString(), {}, QString(),
                       {}, QStringLiteral("GBP"), 3000000);
        QVERIFY(!model.addSettlement(0, 1, Max64 / 2, QString(), QStringLiteral("GBP"), 3000000));
        QCOMPARE(counts.count(), 0);
        QCOMPARE(model.count(), 0);

        // A share that would carry the payers' sum past 64 bits is dropped; the rest is rescaled.
        model.addEntry(QStringLiteral("Boat"), 1000, 0, ints({0, 1}), QString(), false, QString(), {}, QString(),
                       QVariantList{payer(1, Max64 - 10), payer(2, 100)});
        QCOMPARE(role(model, 0, BudgetEntryModel::PayersRole).toList(), QVariantList{payer(1, 1000)});
        // One entry at a time: together they would take the list's total past 64 bits.
        model.removeEntry(0);
        // These two payers add up to exactly Max64, the largest sum allowed, and already match the
        // amount, so they are not rescaled.
        model.addEntry(QStringLiteral("Ship"), Max64, 0, ints({0, 1}), QString(), false, QString(), {}, QString(),
                       QVariantList{payer(1, Max64 - 1), payer(2, 1)});
        QCOMPARE(role(model, 0, BudgetEntryModel::PayersRole).toList(),
                 QVariantList({payer(1, Max64 - 1), payer(2, 1)}));
        model.removeEntry(0);
        // Rescaling multiplies two amounts: exact in 128 bits.
        model.addEntry(QStringLiteral("Fleet"), 4000000000000000000LL, 0, ints({0}), QString(), false, QString(), {},
                       QString(), QVariantList{payer(1, 3000000000000000000LL), payer(2, 500000000000000000LL)});
        // 3 and 0.5 of 3.5 parts of 4000000000000000000: the first share is truncated and the
        // second takes the rest, so no cent is lost.
        QCOMPARE(role(model, 0, BudgetEntryModel::PayersRole).toList(),
                 QVariantList({payer(1, 3428571428571428571LL), payer(2, 571428571428571429LL)}));
    }

    void removesAndRestores()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        addExpense(model, QStringLiteral("Dinner"), 3000, 0, ints({0, 1}));
        // Each entry gets its own creation time, which is what places a restored entry among the
        // others.
        Clock::advance(1000);
        addExpense(model, QStringLiteral("Lunch"), 1000, 1, ints({0, 1}));
        Clock::advance(1000);
        addExpense(model, QStringLiteral("Cab"), 900, 2, ints({1, 2}));
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        // An unknown id or row gives an empty map and no signal, so a caller can test isEmpty() to
        // see whether anything was removed.
        QCOMPARE(model.removeEntryById(42), QVariantMap());
        QCOMPARE(model.removeEntry(-1), QVariantMap());
        QCOMPARE(model.removeEntry(3), QVariantMap());
        QCOMPARE(counts.count(), 0);

        const QVariantMap lunch = model.removeEntry(1);
        // The snapshot has to hold all that restoreEntry() needs. settledIds is empty because the
        // remaining balances are still open without Lunch, so the removal marked nothing as paid.
        QCOMPARE(lunch.size(), 23);
        QCOMPARE(lunch.value("title").toString(), QStringLiteral("Lunch"));
        QCOMPARE(lunch.value("settledIds").toList(), QVariantList());
        QCOMPARE(counts.count(), 1);
        QVERIFY(model.restoreEntry(lunch));
        // Back between Cab and Dinner by its creation time, and with its old id.
        QCOMPARE(model.rowOfId(2), 1);
        QCOMPARE(counts.count(), 2);

        // Undo applied twice must not count the money twice.
        QVERIFY(!model.restoreEntry(lunch));
        QVERIFY(!model.restoreEntry({}));
        // With id 0 the copy can no longer be refused as a duplicate of Lunch, so each refusal
        // below is due to the title or the amount.
        QVariantMap blank = lunch;
        blank.insert("id", 0);
        blank.insert("title", QString());
        QVERIFY(!model.restoreEntry(blank));
        blank.insert("title", QStringLiteral("Lunch"));
        blank.insert("amount", 0);
        QVERIFY(!model.restoreEntry(blank));
        QCOMPARE(counts.count(), 2);
        QCOMPARE(model.count(), 3);

        // Clearing the payments reopens every expense, those marked paid by hand included.
        model.setDone(3, true);
        QVERIFY(model.addSettlement(1, 0, 100, QStringLiteral("One")));
        QVERIFY(model.addSettlement(1, 2, 100, QStringLiteral("Two")));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.clearSettlements();
        // Removing the payments and reopening the expenses is announced as a single reset, not row
        // by row.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.count(), 3);
        QCOMPARE(model.doneCount(), 0);
        counts.clear();
        // With no settlements left the call has nothing to do and must not signal.
        model.clearSettlements();
        QCOMPARE(counts.count(), 0);
    }

    void autoDoneIsUndoneByRestore()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        addExpense(model, QStringLiteral("Dinner"), 3000, 0, ints({0, 1})); // 0 +1500, 1 -1500
        Clock::advance(1000);
        addExpense(model, QStringLiteral("Drinks"), 3000, 1, ints({0, 1})); // squares it
        Clock::advance(1000);
        addExpense(model, QStringLiteral("Extra"), 1000, 0, ints({0, 1})); // 0 +500, 1 -500
        // Extra leaves member 1 owing 500, so none of the expenses counts as paid.
        QCOMPARE(model.doneCount(), 0);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Without Extra the other two cancel out, and the model marks both as done. Their ids go
        // into the snapshot, top row first, so that undo knows which marks came from this removal.
        const QVariantMap extra = model.removeEntryById(3);
        QCOMPARE(extra.value("settledIds").toList(), ints({2, 1}));
        QCOMPARE(model.doneCount(), 2);
        // One change per entry marked, not one for the whole list.
        QCOMPARE(changed.count(), 2);

        // Reopens the two entries named in settledIds, since the balance is open again once Extra
        // is back.
        QVERIFY(model.restoreEntry(extra));
        QCOMPARE(model.rowOfId(3), 0);
        QCOMPARE(model.doneCount(), 0);
        QVERIFY(!model.restoreEntry(extra));
        QCOMPARE(model.count(), 3);

        // Placement by creation time, and a fresh id for a snapshot without one.
        const QVariantMap dinner = model.removeEntryById(1);
        QVERIFY(model.restoreEntry(dinner));
        // The oldest creation time puts Dinner at the bottom, not at the top where a new entry
        // would go.
        QCOMPARE(model.rowOfId(1), 2);
        QVariantMap copy = dinner;
        // Id 0 asks for a new id, and the next free one after 3 is 4. The creation time five
        // seconds ahead makes it the newest, so it is placed at row 0.
        copy.insert("id", 0);
        copy.insert("createdAt", Clock::currentMSecsSinceEpoch() + 5000);
        QVERIFY(model.restoreEntry(copy));
        QCOMPARE(role(model, 0, BudgetEntryModel::IdRole).toInt(), 4);
    }

    void balancesAcrossCurrencies()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        model.setBaseCurrency(QStringLiteral("EUR"));
        addExpense(model, QStringLiteral("Dinner"), 3000, 0, ints({0, 1}));
        // Dinner costs 3000 for two: member 0 paid it all and is owed the 1500 of member 1.
        QCOMPARE(baseNets(model), (QMap<int, qlonglong>{{0, 1500}, {1, -1500}}));
        QCOMPARE(suggestions(model), (QList<std::tuple<int, int, qlonglong, QString>>{{1, 0, 1500, "EUR"}}));

        addExpense(model, QStringLiteral("Museum"), 900, 2, ints({0, 1, 2}), QStringLiteral("USD"), 920000);
        addExpense(model, QStringLiteral("Tea"), 600, 1, ints({1, 2}), QStringLiteral("CHF"), 1050000);
        addExpense(model, QStringLiteral("Fuel"), 2000, 2, ints({0, 2}));
        // Nets are kept per currency and left unconverted. In euros member 0 is owed 1500 from
        // Dinner and owes 1000 for Fuel, which leaves 500. The rows are ordered by member, then by
        // currency code.
        QCOMPARE(currencyNets(model), (QList<std::tuple<int, QString, qlonglong>>{
                                          {0, "EUR", 500}, {0, "USD", -300}, {1, "CHF", 300}, {1, "EUR", -1500},
                                          {1, "USD", -300}, {2, "CHF", -300}, {2, "EUR", 1000}, {2, "USD", 600}}));
        // Each currency is settled on its own, with the base currency first. Member 1 owes 1500
        // euros and pays the largest creditor first: 1000 to member 2, then 500 to member 0.
        QCOMPARE(suggestions(model), (QList<std::tuple<int, int, qlonglong, QString>>{{1, 2, 1000, "EUR"},
                                                                                     {1, 0, 500, "EUR"},
                                                                                     {2, 1, 300, "CHF"},
                                                                                     {0, 2, 300, "USD"},
                                                                                     {1, 2, 300, "USD"}}));
        // USD 900 at 0.92 is 828 in euros, shares 276 each; CHF 600 at 1.05 is 630, shares 315 each.
        QCOMPARE(baseNets(model), (QMap<int, qlonglong>{{0, 500 - 276}, {1, -1500 - 276 + 315}, {2, 1000 + 552 - 315}}));
        QCOMPARE(model.totalAmount(), 3000 + 828 + 630 + 2000);

        // The suggestions are computed once before the loop, so the payments added inside it do
        // not change the list being walked. The rate passed for the euro payments has no effect,
        // as the base currency is always 1:1.
        for (const auto &[from, to, amount, currency] : suggestions(model))
            QVERIFY(model.addSettlement(from, to, amount, QString(), currency, currency == "USD" ? 920000 : 1050000));
        QVERIFY(model.simplifiedSettlements().isEmpty());
        QVERIFY(model.netBalancesByCurrency().isEmpty());
        // The payments bring every net to zero, and the model then marks the four expenses as paid
        // by itself.
        QCOMPARE(model.doneCount(), 4);
        QCOMPARE(model.settlementCount(), 5);
        // Members stay listed in the converted nets when nothing is open any more.
        QCOMPARE(baseNets(model).keys(), QList<int>({0, 1, 2}));
        // Settlements move money between members and are no spending, so the total is as before.
        QCOMPARE(model.totalAmount(), 3000 + 828 + 630 + 2000);
    }

    // A debt in another currency paid back in full at a later rate leaves cents in the converted nets: only
    // members with an unconverted net still owe or are owed.
    void paidBackAtAnotherRateIsSettled()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        model.setBaseCurrency(QStringLiteral("EUR"));
        addExpense(model, QStringLiteral("Hotel"), 10000, 0, ints({0, 1}), QStringLiteral("USD"), 900000);
        QVERIFY(model.addSettlement(1, 0, 5000, QString(), QStringLiteral("USD"), 920000));

        QVERIFY(model.netBalancesByCurrency().isEmpty());
        // The share was 5000 at 0.90, or 4500 euros, and was paid back as 5000 at 0.92, or 4600.
        // The 100 cents between them come from the rates alone and nobody owes them.
        QCOMPARE(baseNets(model), (Nets{{0, -100}, {1, 100}}));
        QCOMPARE(netMap(model.openNetBalances()), (Nets{{0, 0}, {1, 0}}));

        // While a currency is still open, its members keep their converted nets.
        addExpense(model, QStringLiteral("Taxi"), 2000, 1, ints({0, 1}));
        // Taxi adds 1000 each way in euros. As both members now have an open net, the earlier 100
        // is included again: -1000 - 100 = -1100.
        QCOMPARE(netMap(model.openNetBalances()), (Nets{{0, -1100}, {1, 1100}}));
    }

    void refusesBadSettlements_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<qlonglong>("amount");
        // Each row breaks one rule. A payer of -1 is allowed for an expense nobody has paid yet,
        // but a settlement needs two different members.
        QTest::addRow("same member") << 1 << 1 << 100LL;
        QTest::addRow("negative payer") << -1 << 1 << 100LL;
        QTest::addRow("negative receiver") << 1 << -2 << 100LL;
        QTest::addRow("nothing paid") << 1 << 0 << 0LL;
    }

    void refusesBadSettlements()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(qlonglong, amount);
        BudgetEntryModel model;
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        QVERIFY(!model.addSettlement(from, to, amount, QStringLiteral("x")));
        QCOMPARE(counts.count(), 0);
        QCOMPARE(model.count(), 0);
    }

    void creditsAndSharesCloseOnTheBaseAmount()
    {
        BudgetEntryModel model;
        // 1001 at 1.5 is 1501.5, rounded to 1502. Credits and shares are converted separately, and
        // the last member takes the rest, so that each side adds up to 1502: 500 + 500 + 502 paid
        // and 501 + 501 + 500 shared.
        model.addEntry(QStringLiteral("Tickets"), 1001, 0, ints({0, 1, 2}), QString(), false, QString(), {}, QString(),
                       QVariantList{payer(0, 333), payer(1, 333), payer(2, 335)}, QStringLiteral("USD"), 1500000);
        // 10 percent each of 1000, plus the one-cent pass, makes 101 each. When spending is added
        // up the last member takes the rest of the base amount, 899, so that no money is missing
        // from the sum.
        model.addEntry(QStringLiteral("Skewed"), 1000, -1, ints({0, 1}), QString(), false, QStringLiteral("percent"),
                       cents({10, 10}));
        // The argument is a row: row 1 is Tickets, and row 2 lies past the end and gives 0.
        QCOMPARE(model.baseAmount(1), 1502);
        QCOMPARE(model.baseAmount(2), 0);
        // The largest share comes first. Nobody paid Skewed, so the paid amounts come from Tickets
        // alone.
        QCOMPARE(model.memberSpending(),
                 (QVariantList{QVariantMap{{"memberId", 1}, {"share", 501LL + 899}, {"paid", 500LL}},
                               QVariantMap{{"memberId", 0}, {"share", 501LL + 101}, {"paid", 500LL}},
                               QVariantMap{{"memberId", 2}, {"share", 500LL}, {"paid", 502LL}}}));
        // The unconverted nets use the split as it is, so Skewed weighs 101 on each member here
        // and the 899 does not appear.
        QCOMPARE(currencyNets(model), (QList<std::tuple<int, QString, qlonglong>>{{0, "EUR", -101},
                                                                                  {0, "USD", 333 - 334},
                                                                                  {1, "EUR", -101},
                                                                                  {1, "USD", 333 - 334},
                                                                                  {2, "USD", 335 - 333}}));
    }

    void summarisesSpending()
    {
        BudgetEntryModel model;
        // A list that holds only a payment counts as empty and has no first title, although it has
        // a row.
        QVERIFY(model.addSettlement(1, 0, 700, QStringLiteral("Payback")));
        QCOMPARE(model.totalAmount(), 0);
        QCOMPARE(model.expenseCount(), 0);
        QVERIFY(model.isEmpty());
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.firstTitle(), QString());
        QVERIFY(model.categoryTotals().isEmpty());
        QVERIFY(model.memberSpending().isEmpty());

        // setCategory(0) reaches the new expense because an add always lands at row 0.
        const auto add = [&model](const char *title, qlonglong amount, const char *category) {
            addExpense(model, QString::fromUtf8(title), amount, 0, ints({0}));
            model.setCategory(0, QString::fromUtf8(category));
        };
        add("Rice", 1000, "food");
        add("Beans", 500, "food");
        add("Power", 1500, "bills");
        add("Figs", 1500, "Food");
        QVERIFY(model.addSettlement(2, 0, 10, QStringLiteral("Later")));
        // Id 3 is Beans, since the payback took id 1 and Rice id 2; that gives the done amount of
        // 500.
        model.setDone(3, true);
        // The newest entry is a settlement, so the title comes from the first expense below it.
        QCOMPARE(model.firstTitle(), QStringLiteral("Figs"));
        QCOMPARE(model.doneCount(), 1);
        QCOMPARE(model.doneAmount(), 500);
        QCOMPARE(model.expenseCount(), 4);
        QVariantList categories;
        for (const QVariant &item : model.categoryTotals())
            categories.append(item.toMap().value("category"));
        // All three categories total 1500, as "Food" and "food" are not merged. The tie is broken
        // by character code, which puts the capital first.
        QCOMPARE(categories, (QVariantList{"Food", "bills", "food"}));

        // The first entry is recognised as a payment and the second has a blank title, so both are
        // passed over for the first title.
        model.loadJson(parse(R"([{"title":"Payment","amount":5,"done":true,"memberIds":[1]},{"title":" ","amount":5},)"
                             R"({"title":"Second","amount":5}])"));
        QCOMPARE(model.firstTitle(), QStringLiteral("Second"));
    }

    // A stored entry that would take a total one cent past the 64-bit range is kept and written back as it is,
    // but counts in no total or balance; adding it again is refused.
    void totalsNeverWrap_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<Nets>("nets");
        const QByteArray max = QByteArray::number(Max64);
        // Member 0 pays for themselves alone, so the balance stays 0 and only the sum of the
        // amounts goes over.
        QTest::addRow("the list's total")
            << QByteArray(R"([{"id":1,"title":"A","amount":)" + max + R"(,"memberIds":[0]},)"
                          R"({"id":2,"title":"B","amount":1,"memberIds":[0]}])")
            << qlonglong(Max64) << Nets{{0, 0}};
        // Settlements are not in the total, which stays 0. It is the credit of member 0 and the
        // debt of member 1 that have no room for another cent.
        QTest::addRow("a member's balance")
            << QByteArray(R"([{"id":1,"title":"A","amount":)" + max + R"(,"memberIds":[1],"settlement":true},)"
                          R"({"id":2,"title":"B","amount":1,"memberIds":[1],"settlement":true}])")
            << 0LL << Nets{{0, Max64}, {1, -Max64}};
        // The two share no member and the total still has room. What would overflow is the amount
        // falling due by their common date, even though that day is far beyond what counts as due
        // soon now.
        QTest::addRow("the due-soon amount of a later day")
            << QByteArray(R"([{"id":1,"title":"A","amount":)" + max + R"(,"memberIds":[1],"settlement":true,)"
                          R"("date":"2027-01-01"},)"
                          R"({"id":2,"title":"B","amount":1,"payerId":5,"memberIds":[6],"date":"2027-01-01"}])")
            << 0LL << Nets{{0, Max64}, {1, -Max64}};
    }

    void totalsNeverWrap()
    {
        QFETCH(QByteArray, json);
        QFETCH(qlonglong, total);
        QFETCH(Nets, nets);
        Watched watched;
        BudgetEntryModel &model = watched.model;
        // Has to be registered before the load. The test also fails if the warning does not
        // appear, so an entry cannot be left out silently.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^BudgetEntryModel: row 2 of table budget_lists")));
        model.loadJson(parse(json));
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.totalAmount(), total);
        QCOMPARE(model.dueSoonAmount() + model.doneAmount(), 0);
        QCOMPARE(baseNets(model), nets);
        // The entry that counts nowhere still has to be saved with its own amount, or the next
        // save would lose it.
        QCOMPARE(model.toJson().at(1).toObject().value("amount").toInteger(), 1);
        for (const QVariant &item : model.memberSpending())
            QCOMPARE(item.toMap().value("paid").toLongLong(), total);

        // As an undo of its removal would bring it back.
        QVariantMap again = model.entryAt(1);
        // A new id makes sure that the refusal is about the range and not about an id already in
        // the list.
        again.insert(QStringLiteral("id"), 9);
        QVERIFY(!model.restoreEntry(again));
        QCOMPARE(model.count(), 2);
    }

    // An undated settlement at the top of the range that shares no member with an expense takes none of the
    // expense's totals out of range, so both count, in either order.
    void entriesThatFitCount_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qlonglong>("dueSoon");
        const QByteArray settlement = R"({"id":1,"title":"A","amount":)" + QByteArray::number(Max64)
                                      + R"(,"payerId":1,"memberIds":[2],"settlement":true})";
        const auto expense = [](const QDate &date) {
            // The date is left out, not written empty, when the entry has none.
            QJsonObject object{
                {"id", 2}, {"title", "B"}, {"amount", 248000}, {"payerId", 3}, {"memberIds", QJsonArray{4}}};
            if (date.isValid())
                object.insert("date", iso(date));
            return QJsonDocument(object).toJson(QJsonDocument::Compact);
        };
        // The expense is due today, so all of it counts as due soon. The settlement has no date
        // and adds nothing to that sum.
        QTest::addRow("undated settlement before a due expense")
            << "[" + settlement + "," + expense(Today) + "]" << 248000LL;
        QTest::addRow("undated settlement after an expense") << "[" + expense({}) + "," + settlement + "]" << 0LL;
    }

    void entriesThatFitCount()
    {
        QFETCH(QByteArray, json);
        QFETCH(qlonglong, dueSoon);
        // Turns the model's warning about an entry left out into a failure, in contrast to the
        // test before, which requires one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("left out of every total")));
        Watched watched;
        BudgetEntryModel &model = watched.model;
        model.loadJson(parse(json));
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.totalAmount(), 248000);
        QCOMPARE(model.dueSoonAmount(), dueSoon);
        // Member 1 is at the very top of the range and member 2 at its negative, while the expense
        // concerns only members 3 and 4.
        QCOMPARE(baseNets(model), (Nets{{1, Max64}, {2, -Max64}, {3, 248000}, {4, -248000}}));
        QCOMPARE(model.simplifiedSettlements().size(), 2);
    }

    // An add or an edit that would take a total past the 64-bit range is refused like an invalid amount.
    void changesPastRangeAreRefused()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        // 1 and Max64 - 1 add up to exactly Max64, which is still allowed; the next cent is not.
        addExpense(model, QStringLiteral("Small"), 1, 0, ints({1}));
        addExpense(model, QStringLiteral("Large"), Max64 - 1, 0, ints({1}));
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        QCOMPARE(addExpense(model, QStringLiteral("Refused"), 1, 0, ints({1})), 0);
        // Small has moved down to row 1. Raising it from 1 to 2 would make the total Max64 + 1,
        // and on refusal the old amount has to stay in place.
        QVERIFY(!model.updateEntry(1, QStringLiteral("Small"), 2, 0, ints({1}), QString()));
        // Member 0 is owed all of the range already.
        QVERIFY(!model.addSettlement(0, 1, 1, QStringLiteral("Refused")));
        QCOMPARE(counts.count(), 0);
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.totalAmount(), Max64);
    }

    // With the last id taken, an add is refused like one past the range.
    void addWithoutAFreeIdIsRefused()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        // Restoring can bring in a chosen id, here the highest one, and the fields missing from
        // the map take defaults.
        QVERIFY(model.restoreEntry({{QStringLiteral("id"), MaxItemId},
                                    {QStringLiteral("title"), QStringLiteral("Last")},
                                    {QStringLiteral("amount"), 100},
                                    {QStringLiteral("memberIds"), ints({0})}}));
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        QCOMPARE(addExpense(model, QStringLiteral("Refused"), 100, 0, ints({0})), 0);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(model.count(), 1);
    }

    void dueFlagsAndDayTexts_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("dueSoon");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<QString>("text");
        // Overdue entries also count as due soon, so the two flags are not exclusive.
        QTest::addRow("yesterday") << -1 << false << true << true << "Yesterday";
        QTest::addRow("today") << 0 << false << true << false << "Today";
        QTest::addRow("tomorrow") << 1 << false << true << false << "Tomorrow";
        // The seventh day is the last one that counts; the next row, on day 8, is out. From two
        // days away on, a date is shown in place of a word.
        QTest::addRow("in 7 days") << 7 << false << true << false << "Mar 15";
        QTest::addRow("in 8 days") << 8 << false << false << false << "Mar 16";
        // Once paid, an entry is neither due nor overdue, whatever its date.
        QTest::addRow("paid, overdue") << -3 << true << false << false << "Mar 5";
        // The year is shown only when it differs from the current one.
        QTest::addRow("next year") << 300 << false << false << false << "Jan 2, 2027";
    }

    void dueFlagsAndDayTexts()
    {
        QFETCH(int, days);
        QFETCH(bool, done);
        Watched watched;
        BudgetEntryModel &model = watched.model;
        model.addEntry(QStringLiteral("Bill"), 100, 0, ints({0}), iso(Today.addDays(days)), done);
        QTEST(role(model, 0, BudgetEntryModel::IsDueSoonRole).toBool(), "dueSoon");
        QTEST(role(model, 0, BudgetEntryModel::IsOverdueRole).toBool(), "overdue");
        QTEST(role(model, 0, BudgetEntryModel::DateTextRole).toString(), "text");
    }

    void dayTextsFollowTheDate()
    {
        // Dates follow the default locale, while the words such as Tomorrow stay as they are.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Watched watched;
        BudgetEntryModel &model = watched.model;
        model.addEntry(QStringLiteral("Bill"), 100, 0, ints({0}), iso(Today.addDays(1)), false, QString(), {},
                       iso(Today.addDays(-20)));
        QCOMPARE(role(model, 0, BudgetEntryModel::DateTextRole).toString(), QStringLiteral("Tomorrow"));
        QCOMPARE(role(model, 0, BudgetEntryModel::PaidTextRole).toString(), QStringLiteral("16. Feb."));

        // One minute past midnight of the next day, the moment at which Tomorrow has to become
        // Today.
        Clock::setNow(QDateTime(Today.addDays(1), QTime(0, 1)));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        // The stored entries do not change when the day does, so views learn of it only through
        // this call, which announces the roles derived from the date.
        model.refreshDates();
        QCOMPARE(changed.count(), 1);
        const QList<int> roles = changed.first().at(2).value<QList<int>>();
        for (int r : {BudgetEntryModel::IsDueSoonRole, BudgetEntryModel::IsOverdueRole, BudgetEntryModel::DateTextRole,
                      BudgetEntryModel::PaidTextRole, BudgetEntryModel::NextTextRole})
            QVERIFY(roles.contains(r));
        QCOMPARE(counts.count(), 1);
        QCOMPARE(role(model, 0, BudgetEntryModel::DateTextRole).toString(), QStringLiteral("Today"));

        BudgetEntryModel empty;
        QSignalSpy quiet(&empty, &BudgetEntryModel::countsChanged);
        empty.refreshDates();
        // With no rows there is nothing to announce, and an empty range would not be valid for
        // dataChanged.
        QCOMPARE(quiet.count(), 0);
    }

    void repeatRules_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<int>("every");
        QTest::addColumn<QDate>("paid");
        QTest::addColumn<QDate>("after");
        QTest::addColumn<QDate>("next");
        // February has no 31st, so the last day of the month is used, the 29th in 2024.
        QTest::addRow("month end, first") << "monthly" << 1 << QDate(2024, 1, 31) << QDate(2024, 1, 31) << QDate(2024, 2, 29);
        // Each occurrence is counted from the paid date: four months after January 31 is May 31.
        // Stepping on from April 30 would give May 30 and stay on the 30th.
        QTest::addRow("month end does not drift") << "monthly" << 1 << QDate(2024, 1, 31) << QDate(2024, 4, 30) << QDate(2024, 5, 31);
        QTest::addRow("leap day, plain year") << "yearly" << 1 << QDate(2024, 2, 29) << QDate(2024, 3, 1) << QDate(2025, 2, 28);
        // Counted from the paid date again, the fourth year has a February 29, although the years
        // between fall on the 28th.
        QTest::addRow("leap day again") << "yearly" << 1 << QDate(2024, 2, 29) << QDate(2027, 3, 1) << QDate(2028, 2, 29);
        // The result lies strictly after the given day, so the paid date itself is not returned.
        QTest::addRow("every two weeks") << "weekly" << 2 << QDate(2026, 3, 2) << QDate(2026, 3, 2) << QDate(2026, 3, 16);
        QTest::addRow("step 0 counts as 1") << "weekly" << 0 << QDate(2026, 3, 2) << QDate(2026, 3, 2) << QDate(2026, 3, 9);
        // With no day to search from, the first occurrence after the paid date is taken.
        QTest::addRow("invalid after") << "weekly" << 1 << QDate(2026, 3, 2) << QDate() << QDate(2026, 3, 9);
        QTest::addRow("unknown word") << "daily" << 1 << QDate(2026, 3, 2) << QDate(2026, 3, 2) << QDate();
        // About 24,700 weeks lie between the two dates. The search has an end, and an invalid date
        // says that it found nothing.
        QTest::addRow("beyond every occurrence") << "weekly" << 1 << QDate(2026, 3, 2) << QDate(2500, 1, 1) << QDate();
    }

    void repeatRules()
    {
        QFETCH(QString, repeat);
        QFETCH(int, every);
        QFETCH(QDate, paid);
        QFETCH(QDate, after);
        BudgetEntry entry;
        entry.repeat = repeat;
        entry.repeatEvery = every;
        entry.paidDate = paid;
        QTEST(nextOccurrence(entry, after), "next");
    }

    void appliesEditorRepeatRules()
    {
        BudgetEntryModel model;
        BudgetEntry entry;
        entry.paidDate = QDate(2024, 1, 31);
        // The word is put in lower case, a step of 0 becomes 1, and the next date is one month
        // after January 31, cut to the end of February.
        model.applyRepeat(entry, QStringLiteral("Monthly"), 0, QString(), QDate());
        QCOMPARE(entry.repeat, QStringLiteral("monthly"));
        QCOMPARE(entry.repeatEvery, 1);
        QCOMPARE(entry.next, QDate(2024, 2, 29));
        // The step is capped at 365, so 500 is reduced and not refused, and the next date is that
        // many weeks after the paid date.
        model.applyRepeat(entry, QStringLiteral("weekly"), 500, QString(), QDate());
        QCOMPARE(entry.repeatEvery, 365);
        QCOMPARE(entry.next, QDate(2024, 1, 31).addDays(7 * 365));
        // The first weekly date would be February 7, after the last day of February 5. A rule that
        // can never fire is removed whole, with its step and end date.
        model.applyRepeat(entry, QStringLiteral("weekly"), 1, QStringLiteral("2024-02-05"), QDate());
        QVERIFY(entry.repeat.isEmpty());
        QCOMPARE(entry.repeatEvery, 1);
        QVERIFY(!entry.repeatUntil.isValid());
        // A payment happens once, so the same rule that an expense would accept is dropped.
        entry.settlement = true;
        model.applyRepeat(entry, QStringLiteral("weekly"), 1, QString(), QDate());
        QVERIFY(entry.repeat.isEmpty());
    }

    void editsKeepOrRestartTheSchedule()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        const QDate paid(2026, 1, 10);
        model.addEntry(QStringLiteral("Rent"), 1000, 0, ints({0}), QString(), false, QString(), {}, iso(paid), {},
                       QString(), 0, QStringLiteral("monthly"), 1);
        // The next date is a month after the paid date even though that is already past on the
        // pinned day; adding does not skip ahead to today.
        QCOMPARE(role(model, 0, BudgetEntryModel::NextIsoRole).toString(), iso(QDate(2026, 2, 10)));
        // Passes no paid date, so the edits keep January 10 as the start of the schedule. Only the
        // rule varies.
        const auto edit = [&model](const QString &repeat, int every) {
            model.updateEntry(0, QStringLiteral("Rent"), 1000, 0, ints({0}), QString(), QString(), {}, QString(), {},
                              QString(), 0, repeat, every);
        };
        edit(QStringLiteral("monthly"), 1);
        QCOMPARE(role(model, 0, BudgetEntryModel::NextIsoRole).toString(), iso(QDate(2026, 2, 10)));
        // A different step starts the schedule again from the paid date: January 10 plus 2 months
        // is March 10.
        edit(QStringLiteral("monthly"), 2);
        QCOMPARE(role(model, 0, BudgetEntryModel::NextIsoRole).toString(), iso(QDate(2026, 3, 10)));
        // This word leaves the stored rule alone, and the 9 passed with it is ignored.
        edit(QStringLiteral("keep"), 9);
        QCOMPARE(role(model, 0, BudgetEntryModel::RepeatEveryRole).toInt(), 2);
        // An empty word is the way to end a rule, which is why leaving it as it is needs a word of
        // its own.
        edit(QString(), 1);
        QCOMPARE(role(model, 0, BudgetEntryModel::IsRecurringRole).toBool(), false);

        // A generated occurrence never takes a rule of its own.
        model.loadJson(parse(R"([{"id":4,"title":"Rent","amount":5,"paidDate":"2026-02-10","recurringFrom":1}])"));
        edit(QStringLiteral("weekly"), 1);
        QCOMPARE(role(model, 0, BudgetEntryModel::RepeatRole).toString(), QString());
    }

    void editorMapAndRoles()
    {
        Watched watched;
        BudgetEntryModel &model = watched.model;
        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.size(), 33);
        // Both ends of the range are pinned, so a role inserted or moved in the enumeration is
        // noticed along with the count.
        QCOMPARE(names.value(Qt::UserRole + 1), QByteArray("entryId"));
        QCOMPARE(names.value(Qt::UserRole + 33), QByteArray("recurringFrom"));
        QCOMPARE(model.entryAt(0), QVariantMap());
        model.addEntry(QStringLiteral("Map"), 1001, 0, ints({0, 1}), iso(Today), false, QString(), {}, QString(), {},
                       QStringLiteral("USD"), 920000);
        const QVariantMap map = model.entryAt(0);
        // The map for the editor is smaller than the stored object: it leaves out the creation
        // time but adds the converted amount and the base currency.
        QCOMPARE(map.size(), 21);
        // 1001 at 0.92 is 920.92, rounded to 921.
        QCOMPARE(map.value("baseAmount").toLongLong(), 921);
        QCOMPARE(map.value("baseCurrency").toString(), QStringLiteral("EUR"));
        QCOMPARE(map.value("rate").typeId(), QMetaType::Double);
        QVERIFY(!map.contains("createdAt"));
        QCOMPARE(role(model, 0, BudgetEntryModel::BaseAmountRole).toLongLong(), 921);
        // The breakdown is in the entry's own currency, so the parts add up to 1001 and not to
        // 921.
        QCOMPARE(role(model, 0, BudgetEntryModel::SplitBreakdownRole).toList(), cents({501, 500}));
        // Only the model's own roles carry data; for the standard display role it returns an
        // invalid variant.
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole), QVariant());
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestBudgetEntryModel)
#include "tst_budgetentrymodel.moc"
