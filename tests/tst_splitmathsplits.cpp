/*
 * Checks how SplitMath divides an entry among members in the modes price, percent, shares and
 * equal, and how it proposes a payment between two people. Rows pair plain id lists with typed
 * values; idList and valueMap convert them for the call, and typedOf and numbersOf convert the
 * answers back for comparison. The split tests follow a field's life: the values a mode starts
 * with, those kept when members change, those restored from storage, those read from text and
 * those worked out for blanks. The tests keep no state between them.
 */
#include <QtTest>

#include "SplitMathArguments.h"
#include "TestMain.h"
#include "money/SplitMath.h"

using Numbers = QList<qint64>;

using namespace SplitMathArguments;

namespace {

// Keys arrive as text and values as whatever number type the QVariant holds; both are brought to
// one type so that maps can be compared by value.
Typed typedOf(const QVariantMap &map)
{
    Typed typed;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        typed.insert(it.key().toInt(), it.value().toLongLong());
    return typed;
}

// Drops the QVariant wrapping but keeps the order, which matters because the results are aligned
// with a list of ids.
Numbers numbersOf(const QVariantList &list)
{
    Numbers numbers;
    for (const QVariant &value : list)
        numbers.append(value.toLongLong());
    return numbers;
}

} // namespace

// How a budget entry's editor splits an amount by percent, shares or price while some fields are blank, what it
// reads from typed values, and the payment settle-up proposes.
class TestSplitMathSplits final : public QObject
{
    Q_OBJECT

private slots:
    void blanks_data();
    void blanks();
    void startValues_data();
    void startValues();
    void keptAndStored();
    void typedValues_data();
    void typedValues();
    void settleProposal_data();
    void settleProposal();
    void settleCurrencies();
};

// A blank means something different in each mode: in price it shares what is left of the amount,
// in percent what is left of 100, in shares it counts as 1, and in equal the values play no part.
// valid tells whether the result can be used as a split, which for price and percent needs the sum
// to meet the amount or 100.
void TestSplitMathSplits::blanks_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<Ids>("splitIds");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<Numbers>("params"); // in the order of splitIds
    QTest::addColumn<QStringList>("placeholders");
    QTest::addColumn<bool>("valid");

    QTest::addRow("price: three blanks, the cent to the first")
        << "price" << qint64(1000) << Ids{2, 0, 1} << Typed{} << Numbers{334, 333, 333}
        << QStringList{"3.34", "3.33", "3.33"} << true;
    QTest::addRow("price: 4.00 typed, the rest halved")
        << "price" << qint64(1000) << Ids{0, 1, 2} << Typed{{0, 400}} << Numbers{400, 300, 300}
        << QStringList{"", "3.00", "3.00"} << true;
    // 1000 - 1200 is held at 0 for the blanks, so the sum is 1200 instead of 1000 and the split is
    // not valid.
    QTest::addRow("price: 12.00 typed leaves nothing")
        << "price" << qint64(1000) << Ids{0, 1, 2} << Typed{{0, 1200}} << Numbers{1200, 0, 0}
        << QStringList{"", "0.00", "0.00"} << false;
    QTest::addRow("price: no amount") << "price" << qint64(0) << Ids{0, 1} << Typed{} << Numbers{0, 0}
                                      << QStringList{"0.00", "0.00"} << false;
    // 50 + 60 is already 110, so the blank gets 0 and not -10, and the sum misses 100.
    QTest::addRow("percent: 50 and 60, the blank at 0")
        << "percent" << qint64(1000) << Ids{0, 1, 2} << Typed{{0, 50}, {1, 60}} << Numbers{50, 60, 0}
        << QStringList{"", "", "0"} << false;
    QTest::addRow("percent: one typed, the rest halved")
        << "percent" << qint64(1000) << Ids{0, 1, 2} << Typed{{0, 50}} << Numbers{50, 25, 25}
        << QStringList{"", "25", "25"} << true;
    // 250 is cut to 100 before the sum is taken, which is why a single member with that value
    // still makes a valid split.
    QTest::addRow("percent: a stored value past 100 is held at 100")
        << "percent" << qint64(1000) << Ids{0} << Typed{{0, 250}} << Numbers{100} << QStringList{""} << true;
    // The typed 0 stands as a value, so 100 is halved between the two blanks and not divided by
    // three.
    QTest::addRow("percent: a typed 0 takes no part")
        << "percent" << qint64(1000) << Ids{0, 1, 2} << Typed{{1, 0}} << Numbers{50, 0, 50}
        << QStringList{"50", "", "50"} << true;
    QTest::addRow("shares: a blank counts one")
        << "shares" << qint64(1000) << Ids{0, 1} << Typed{{0, 3}} << Numbers{3, 1} << QStringList{"", "1"} << true;
    // With all weights at 0 there is nothing to divide the amount by.
    QTest::addRow("shares: all at 0") << "shares" << qint64(1000) << Ids{0, 1} << Typed{{0, 0}, {1, 0}}
                                      << Numbers{0, 0} << QStringList{"", ""} << false;
    QTest::addRow("equal: values ignored") << "equal" << qint64(1000) << Ids{0, 1} << Typed{{0, 7}}
                                           << Numbers{0, 0} << QStringList{"", ""} << true;
    // An empty split is valid although its percentages add up to 0, not 100.
    QTest::addRow("nobody is valid") << "percent" << qint64(1000) << Ids{} << Typed{} << Numbers{}
                                     << QStringList{} << true;
}

void TestSplitMathSplits::blanks()
{
    QFETCH(QString, mode);
    QFETCH(qint64, amount);
    QFETCH(Ids, splitIds);
    QFETCH(Typed, typed);
    QFETCH(Numbers, params);
    QFETCH(QStringList, placeholders);
    QFETCH(bool, valid);

    const QVariantList ids = idList(splitIds);
    const QVariantMap values = valueMap(typed);
    // The first list sets the order of the answer, the second names who is in the split and in
    // which order odd cents are handed out. Here both are the same.
    QCOMPARE(numbersOf(SplitMath::splitParams(mode, amount, ids, ids, values)), params);
    // Aligned with any order asked for, and 0 for one who is not in the split.
    Ids asked = splitIds;
    // Odd cents must stay with the same person whatever order is asked for. For ids 2, 0, 1 with
    // 334, 333, 333, asking for 1, 0, 2, 99 has to give 333, 333, 334, 0. The id 99 must stay out
    // of every row's splitIds.
    std::reverse(asked.begin(), asked.end());
    asked.append(99);
    Numbers reversed = params;
    std::reverse(reversed.begin(), reversed.end());
    reversed.append(0);
    QCOMPARE(numbersOf(SplitMath::splitParams(mode, amount, idList(asked), ids, values)), reversed);

    qint64 total = 0;
    for (qsizetype i = 0; i < splitIds.size(); ++i) {
        QCOMPARE(SplitMath::splitPlaceholder(mode, amount, ids, values, splitIds[i]), placeholders[i]);
        total += params[i];
    }
    // The sum covers typed values and worked-out blanks alike, also where it misses the amount.
    QCOMPARE(SplitMath::splitSum(mode, amount, ids, values), total);
    QCOMPARE(SplitMath::splitValid(mode, amount, ids, values), valid);
}

// Percentages start as whole numbers that add up to exactly 100, the remainder going to the first
// members: 100 / 6 is 16 with 4 over, so four members get 17 and two get 16. Price starts with no
// entries, since blanks there follow the amount by themselves.
void TestSplitMathSplits::startValues_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Ids>("splitIds");
    QTest::addColumn<Typed>("values");

    QTest::addRow("percent, three") << "percent" << Ids{2, 0, 1} << Typed{{2, 34}, {0, 33}, {1, 33}};
    QTest::addRow("percent, six") << "percent" << Ids{0, 1, 2, 3, 4, 5}
                                  << Typed{{0, 17}, {1, 17}, {2, 17}, {3, 17}, {4, 16}, {5, 16}};
    QTest::addRow("percent, nobody") << "percent" << Ids{} << Typed{};
    QTest::addRow("shares") << "shares" << Ids{0, 1} << Typed{{0, 1}, {1, 1}};
    QTest::addRow("price starts blank") << "price" << Ids{0, 1} << Typed{};
    QTest::addRow("equal has none") << "equal" << Ids{0, 1} << Typed{};
}

void TestSplitMathSplits::startValues()
{
    QFETCH(QString, mode);
    QFETCH(Ids, splitIds);
    QFETCH(Typed, values);
    QCOMPARE(typedOf(SplitMath::splitStartValues(mode, idList(splitIds))), values);
}

void TestSplitMathSplits::keptAndStored()
{
    // A newcomer joins at 0 percent, so the typed total stays; one who left takes their value along.
    QCOMPARE(typedOf(SplitMath::splitKeptValues("percent", idList({0, 2}), valueMap({{0, 60}, {1, 40}}))),
             (Typed{{0, 60}, {2, 0}}));
    // In shares a newcomer joins with 1, the weight a blank would have.
    QCOMPARE(typedOf(SplitMath::splitKeptValues("shares", idList({0, 2}), valueMap({{0, 3}}))),
             (Typed{{0, 3}, {2, 1}}));
    // In price a newcomer gets no entry at all, so the field is blank and takes part in what is
    // left.
    QCOMPARE(typedOf(SplitMath::splitKeptValues("price", idList({0, 2}), valueMap({{0, 500}}))),
             (Typed{{0, 500}}));

    // Stored params follow each member's place among the stored members, not the split order.
    const QVariantList stored{qlonglong(20), qlonglong(80)};
    // 20 belongs to member 0 and 80 to member 2. Matching by position in the split order 2, 0
    // would swap them.
    QCOMPARE(typedOf(SplitMath::splitStoredValues("percent", idList({2, 0}), idList({0, 2}), stored)),
             (Typed{{0, 20}, {2, 80}}));
    // Member 1 was not stored and joins like any newcomer, with 1 share.
    QCOMPARE(typedOf(SplitMath::splitStoredValues("shares", idList({0, 1}), idList({0}), {qlonglong(4)})),
             (Typed{{0, 4}, {1, 1}}));
    // Params that add up to nothing start the mode afresh.
    QCOMPARE(typedOf(SplitMath::splitStoredValues("percent", idList({0, 1, 2}), idList({0, 1, 2}), {})),
             (Typed{{0, 34}, {1, 33}, {2, 33}}));
    // Two stored zeros add up to nothing, so price goes back to blank fields instead of showing
    // two typed zeros.
    QCOMPARE(typedOf(SplitMath::splitStoredValues("price", idList({0, 1}), idList({0, 1}), {0, 0})), Typed{});
    // Equal yields an explicit 0 for each member here, while splitStartValues gives it an empty
    // map.
    QCOMPARE(typedOf(SplitMath::splitStoredValues("equal", idList({0, 1}), idList({0, 1}), {})),
             (Typed{{0, 0}, {1, 0}}));
}

// Percent and shares are read as whole numbers rounded half up, price as cents. Text that is no
// plain number reads as 0, and so does a negative one.
void TestSplitMathSplits::typedValues_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");

    QTest::addRow("comma, half up") << "percent" << "12,6" << qint64(13);
    QTest::addRow("33,6") << "percent" << "33,6" << qint64(34);
    QTest::addRow("exactly a half") << "percent" << "12.5" << qint64(13);
    QTest::addRow("blanks around") << "percent" << " 40 " << qint64(40);
    QTest::addRow("past 100") << "percent" << "150" << qint64(100);
    QTest::addRow("negative") << "percent" << "-5" << qint64(0);
    QTest::addRow("letters") << "percent" << "abc" << qint64(0);
    // Exponent notation is refused, not read as 100000.
    QTest::addRow("exponent") << "shares" << "1e5" << qint64(0);
    QTest::addRow("infinity") << "shares" << "Infinity" << qint64(0);
    QTest::addRow("a lone point") << "shares" << "." << qint64(0);
    QTest::addRow("point first") << "shares" << ".6" << qint64(1);
    // Twenty digits do not fit 64 bits, yet the result is the cap and not the 0 of unreadable
    // text.
    QTest::addRow("shares capped") << "shares" << "99999999999999999999" << SplitMath::MaxShares;
    // 12,5 means 12.50 and so 1250 cents; in percent the same text would round to 13.
    QTest::addRow("price in cents") << "price" << "12,5" << qint64(1250);
    QTest::addRow("price with a trailing point") << "price" << "12." << qint64(1200);
    QTest::addRow("negative price") << "price" << "-3" << qint64(0);
}

void TestSplitMathSplits::typedValues()
{
    QFETCH(QString, mode);
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(SplitMath::splitValueFromText(mode, text), value);
    // What a field shows again once it loses the focus.
    QCOMPARE(SplitMath::splitValueText(mode, valueMap({{4, value}}), 4),
             mode == "price" ? SplitMath::centsText(value) : QString::number(value));
}

// Nets are in cents, and below 0 means the person owes. When one owes and the other is owed, the
// amount is the smaller of the two: -3000 against 5000 gives 3000. Otherwise it is 0. In these
// rows youPay is true exactly when theirs is not below 0, also where the amount is 0, so it must
// be read together with the amount.
void TestSplitMathSplits::settleProposal_data()
{
    QTest::addColumn<qint64>("mine");
    QTest::addColumn<qint64>("theirs");
    QTest::addColumn<bool>("youPay");
    QTest::addColumn<qint64>("amount");

    QTest::addRow("you owe, they are owed more") << qint64(-3000) << qint64(5000) << true << qint64(3000);
    QTest::addRow("you are owed, they owe less") << qint64(2000) << qint64(-1500) << false << qint64(1500);
    QTest::addRow("both owe") << qint64(-1000) << qint64(-500) << false << qint64(0);
    QTest::addRow("both are owed") << qint64(1000) << qint64(500) << true << qint64(0);
    QTest::addRow("they are settled") << qint64(-1000) << qint64(0) << true << qint64(0);
}

void TestSplitMathSplits::settleProposal()
{
    QFETCH(qint64, mine);
    QFETCH(qint64, theirs);
    QFETCH(bool, youPay);
    QFETCH(qint64, amount);
    const QVariantMap proposal = SplitMath::settleProposal(mine, theirs);
    QCOMPARE(proposal.value("youPay").toBool(), youPay);
    QCOMPARE(proposal.value("amount").toLongLong(), amount);
}

void TestSplitMathSplits::settleCurrencies()
{
    // Builds one entry of the list: a member's balance in one currency, in cents.
    const auto net = [](int memberId, const QString &code, qlonglong cents) {
        return QVariantMap{{"memberId", memberId}, {"currency", code}, {"net", cents}};
    };
    const QVariantList nets{net(0, "USD", -500), net(0, "EUR", 0), net(1, "EUR", 300), net(1, "USD", 200),
                            net(2, "GBP", 900)};
    // A currency counts once either of the two has a balance other than 0 in it. EUR gets in
    // through member 1's 300 although member 0 stands at 0, USD is named once although both have
    // it, and GBP belongs to member 2 alone.
    QCOMPARE(SplitMath::settleCurrencies(nets, 0, 1), (QStringList{"USD", "EUR"}));
    // Member 3 has no entries, so member 0's balances decide, and the EUR balance of 0 drops out.
    QCOMPARE(SplitMath::settleCurrencies(nets, 0, 3), QStringList{"USD"});
    QCOMPARE(SplitMath::settleCurrencies({}, 0, 1), QStringList{});
}

QUILLHAVEN_TEST_MAIN(TestSplitMathSplits)
#include "tst_splitmathsplits.moc"
