/*
 * Pins the arithmetic SplitMath does for a payment: how an amount in whole cents is spread over
 * its payers, how exchange rates are read, rounded and printed in millionths, and how cents turn
 * into text and back. A slot ending in _data fills a table, and the slot of the same name fetches
 * one row and compares. Rows hold plain lists, which idList and valueMap turn into the QVariant
 * forms SplitMath takes. The last test repeats a few of these calls from QML, where ids and values
 * start out as JavaScript arrays and objects. The tests share no state, so they can run alone or
 * in any order.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

#include "SplitMathArguments.h"
#include "TestMain.h"
#include "money/SplitMath.h"

using Cents = QList<qint64>;

using namespace SplitMathArguments;

namespace {

} // namespace

// Qt Test finds the tests through the private slots and pairs a table with its test by name alone,
// so the two slots of a pair have to be renamed together.
class TestSplitMath final : public QObject
{
    Q_OBJECT

private slots:
    void payers_data();
    void payers();
    void typedRates_data();
    void typedRates();
    void lookedUpRates_data();
    void lookedUpRates();
    void rateText_data();
    void rateText();
    void baseTotal_data();
    void baseTotal();
    void amountTexts();
    void fromQml();
};

// A placeholder is empty for a payer who typed something and otherwise shows what the blank field
// would pay. shareIds lists those who end up paying more than 0, in the order they were chosen.
void TestSplitMath::payers_data()
{
    // Qt Test checks the type of each value against its column at run time. A bare 1000 is an int
    // and would not fit this column, hence the qint64(...) around the numbers.
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<Ids>("payerIds");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<Cents>("effective"); // in the order of payerIds
    QTest::addColumn<QStringList>("placeholders");
    QTest::addColumn<Ids>("shareIds");

    // 1000 / 3 is 333 with 1 cent over. The cent goes to id 2 because it stands first in the list;
    // the lowest id has no priority.
    QTest::addRow("blanks: the cent to the first chosen")
        << qint64(1000) << Ids{2, 0, 1} << Typed{} << Cents{334, 333, 333}
        << QStringList{"3.34", "3.33", "3.33"} << Ids{2, 0, 1};
    // 1000 - 1200 leaves -200, which is held at 0, so the blanks pay nothing rather than -100
    // each. The sum is then 1200, more than the amount.
    QTest::addRow("typed past the total leaves nothing")
        << qint64(1000) << Ids{2, 0, 1} << Typed{{2, 1200}} << Cents{1200, 0, 0}
        << QStringList{"", "0.00", "0.00"} << Ids{2};
    QTest::addRow("typed 4.00, the rest to two blanks")
        << qint64(1000) << Ids{0, 2, 1} << Typed{{0, 400}} << Cents{400, 300, 300}
        << QStringList{"", "3.00", "3.00"} << Ids{0, 2, 1};
    QTest::addRow("what is left, shared out")
        << qint64(1000) << Ids{2, 0, 1} << Typed{{2, 500}} << Cents{500, 250, 250}
        << QStringList{"", "2.50", "2.50"} << Ids{2, 0, 1};
    // A typed 0 is not a blank: id 0 takes no part in sharing the rest, so id 1 pays the whole
    // 1000 and is the one share.
    QTest::addRow("a typed 0 pays nothing")
        << qint64(1000) << Ids{0, 1} << Typed{{0, 0}} << Cents{0, 1000} << QStringList{"", "10.00"} << Ids{1};
    // Both fields are filled, so no blank is there to take the missing 600 and the sum stays at
    // 400.
    QTest::addRow("negative typed counts 0")
        << qint64(1000) << Ids{0, 1} << Typed{{0, -300}, {1, 400}} << Cents{0, 400} << QStringList{"", ""} << Ids{1};
    // Id 0 has a value but is not among the payers. If its 500 counted, id 1 would be left with
    // 400 instead of 900.
    QTest::addRow("deselected payer's amount is ignored")
        << qint64(900) << Ids{1} << Typed{{0, 500}} << Cents{900} << QStringList{"9.00"} << Ids{1};
    QTest::addRow("amount 0") << qint64(0) << Ids{0, 1} << Typed{} << Cents{0, 0} << QStringList{"0.00", "0.00"}
                              << Ids{};
    QTest::addRow("nobody") << qint64(1000) << Ids{} << Typed{} << Cents{} << QStringList{} << Ids{};
}

void TestSplitMath::payers()
{
    QFETCH(qint64, amount);
    QFETCH(Ids, payerIds);
    QFETCH(Typed, typed);
    QFETCH(Cents, effective);
    QFETCH(QStringList, placeholders);
    QFETCH(Ids, shareIds);

    const QVariantList ids = idList(payerIds);
    const QVariantMap values = valueMap(typed);
    const QVariantMap paid = SplitMath::payerEffectiveValues(amount, ids, values);
    // A missing key would read as 0 below, so the size check is what tells a payer with no entry
    // from one who pays 0.
    QCOMPARE(paid.size(), payerIds.size());
    qint64 total = 0;
    for (qsizetype i = 0; i < payerIds.size(); ++i) {
        QCOMPARE(paid.value(QString::number(payerIds[i])).toLongLong(), effective[i]);
        QCOMPARE(SplitMath::payerPlaceholder(amount, ids, values, payerIds[i]), placeholders[i]);
        // The total is built from the table, so payerSum is not measured against another SplitMath
        // result.
        total += effective[i];
    }
    QCOMPARE(SplitMath::payerSum(amount, ids, values), total);

    // Unlike the map above, this list leaves out payers at 0, so its size can be smaller than the
    // number of payers.
    const QVariantList shares = SplitMath::payerShares(amount, ids, values);
    QCOMPARE(shares.size(), shareIds.size());
    for (qsizetype i = 0; i < shares.size(); ++i) {
        const QVariantMap share = shares[i].toMap();
        QCOMPARE(share.value(QStringLiteral("memberId")).toInt(), shareIds[i]);
        // effective follows payerIds, not shareIds, so the share's id is first looked up there. An
        // id in shareIds must therefore also be in the row's payerIds.
        QCOMPARE(share.value(QStringLiteral("amount")).toLongLong(), effective[payerIds.indexOf(shareIds[i])]);
    }
}

void TestSplitMath::typedRates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("micros");

    // Text that gives no usable rate returns the fallback passed in. This has to equal the literal
    // in typedRates(), and no readable row may yield the same number, or the two outcomes could
    // not be told apart.
    constexpr qint64 Kept = 1'234'500;
    QTest::addRow("decimal comma") << QStringLiteral("0,9259") << qint64(925'900);
    QTest::addRow("comma, whole") << QStringLiteral("1,25") << qint64(1'250'000);
    QTest::addRow("point, blanks") << QStringLiteral(" 1.5 ") << qint64(1'500'000);
    // 0.0000346 is 34.6 millionths, which rounds to 35.
    QTest::addRow("rounded to a micro") << QStringLiteral("0.0000346") << qint64(35);
    QTest::addRow("largest") << QStringLiteral("1000000") << SplitMath::MaxRateMicros;
    QTest::addRow("zero") << QStringLiteral("0") << Kept;
    QTest::addRow("word") << QStringLiteral("abc") << Kept;
    QTest::addRow("empty") << QString() << Kept;
    // This is a tenth of a millionth and rounds to 0, so the fallback is kept just as for a typed
    // 0.
    QTest::addRow("below a micro") << QStringLiteral("1e-7") << Kept;
    QTest::addRow("huge exponent") << QStringLiteral("1e30") << Kept;
    QTest::addRow("infinite") << QStringLiteral("1e999") << Kept;
    // One millionth past the largest rate is refused, not cut back to the largest.
    QTest::addRow("past the largest") << QStringLiteral("1000000.000001") << Kept;
    QTest::addRow("negative") << QStringLiteral("-2") << Kept;
    QTest::addRow("two separators") << QStringLiteral("1,5,3") << Kept;
    QTest::addRow("not a number") << QStringLiteral("nan") << Kept;
}

void TestSplitMath::typedRates()
{
    QFETCH(QString, text);
    QFETCH(qint64, micros);
    QCOMPARE(SplitMath::rateFromText(text, 1'234'500), micros);
}

void TestSplitMath::lookedUpRates_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<qint64>("micros");

    // Has to equal the fallback that lookedUpRates() passes.
    constexpr qint64 Kept = 777;
    QTest::addRow("known") << 0.92591234 << qint64(925'912);
    QTest::addRow("USD on EUR") << 0.8 << qint64(800'000);
    QTest::addRow("unknown (-1)") << -1.0 << Kept;
    QTest::addRow("zero") << 0.0 << Kept;
    // NaN compares false with everything, so a plain test for a rate at or below 0 does not catch
    // it.
    QTest::addRow("not a number") << std::nan("") << Kept;
    QTest::addRow("infinite") << std::numeric_limits<double>::infinity() << Kept;
    QTest::addRow("too large") << 2e6 << Kept;
    // 0.4 millionths is above 0 before rounding and 0 after it, so the rounded value counts.
    QTest::addRow("rounds to 0") << 4e-7 << Kept;
}

void TestSplitMath::lookedUpRates()
{
    QFETCH(double, rate);
    QFETCH(qint64, micros);
    QCOMPARE(SplitMath::rateFromLookup(rate, 777), micros);
}

// From 10'000 millionths up the text has four decimals, below that six. With four, 9'999 would
// print as 0.0100 and 34 as 0.0000.
void TestSplitMath::rateText_data()
{
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<QString>("text");

    QTest::addRow("one") << qint64(1'000'000) << QStringLiteral("1.0000");
    QTest::addRow("four decimals") << qint64(925'900) << QStringLiteral("0.9259");
    QTest::addRow("fifth decimal rounds up") << qint64(1'234'567) << QStringLiteral("1.2346");
    QTest::addRow("a half rounds up, not to even") << qint64(1'234'550) << QStringLiteral("1.2346");
    QTest::addRow("USD on EUR") << qint64(800'000) << QStringLiteral("0.8000");
    QTest::addRow("fifth decimal rounds down") << qint64(12'345) << QStringLiteral("0.0123");
    QTest::addRow("a hundredth") << qint64(10'000) << QStringLiteral("0.0100");
    QTest::addRow("below a hundredth") << qint64(9'999) << QStringLiteral("0.009999");
    QTest::addRow("tiny rate keeps its digits") << qint64(34) << QStringLiteral("0.000034");
    QTest::addRow("largest") << SplitMath::MaxRateMicros << QStringLiteral("1000000.0000");
}

void TestSplitMath::rateText()
{
    QFETCH(qint64, micros);
    QFETCH(QString, text);
    QCOMPARE(SplitMath::rateText(micros), text);
}

// The total is amount * micros / 1'000'000, rounded half up: 1000 * 925'900 gives 925.9 and so
// 926, and 50 * 1'010'000 gives 50.5 and so 51. In the row of largest values the result fits 64
// bits, but the product before the division is about 10^21 and does not.
void TestSplitMath::baseTotal_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<qint64>("total");

    QTest::addRow("rounded to the cent") << qint64(1000) << qint64(925'900) << qint64(926);
    QTest::addRow("half up") << qint64(50) << qint64(1'010'000) << qint64(51);
    QTest::addRow("USD on EUR") << qint64(1000) << qint64(800'000) << qint64(800);
    QTest::addRow("one to one") << qint64(1234) << qint64(1'000'000) << qint64(1234);
    // The largest amount the field takes at the largest rate still fits in 64 bits.
    QTest::addRow("largest at largest") << qint64(999'999'999) << SplitMath::MaxRateMicros
                                        << qint64(999'999'999'000'000);
    // A result that does not fit comes back as 0, never as a wrapped number.
    QTest::addRow("past 64 bits") << std::numeric_limits<qint64>::max() << qint64(2'000'000) << qint64(0);
}

void TestSplitMath::baseTotal()
{
    QFETCH(qint64, amount);
    QFETCH(qint64, micros);
    QFETCH(qint64, total);
    QCOMPARE(SplitMath::baseTotal(amount, micros), total);
}

void TestSplitMath::amountTexts()
{
    QCOMPARE(SplitMath::centsText(1234), QStringLiteral("12.34"));
    QCOMPARE(SplitMath::centsText(5), QStringLiteral("0.05"));
    QCOMPARE(SplitMath::centsText(-300), QStringLiteral("-3.00"));
    QCOMPARE(SplitMath::centsText(123456789), QStringLiteral("1234567.89"));
    // A separator with nothing behind it occurs while someone is still typing and must read as
    // whole units, not as an error.
    QCOMPARE(SplitMath::typedCents(QStringLiteral("12,")), 1200);
    QCOMPARE(SplitMath::typedCents(QStringLiteral("12.")), 1200);
    QCOMPARE(SplitMath::typedCents(QStringLiteral("-3")), 0);
    QCOMPARE(SplitMath::typedCents(QStringLiteral("abc")), 0);
    QCOMPARE(SplitMath::payerAmountText(valueMap({{3, 500}}), 3), QStringLiteral("5.00"));
    // A member without an entry gets empty text, which differs from the "0.00" of a typed 0.
    QCOMPARE(SplitMath::payerAmountText(valueMap({{3, 500}}), 4), QString());
    // The list mixes qlonglong, double and int because numbers from JavaScript can arrive as any
    // of them: 300 + 250 - 50 is 500.
    QCOMPARE(SplitMath::sum({qlonglong(300), 250.0, -50}), 500);
    // One past the largest 64-bit value gives 0, as in baseTotal.
    QCOMPARE(SplitMath::sum({std::numeric_limits<qlonglong>::max(), 1}), 0);
}

// The sheet hands over JavaScript arrays and objects keyed by member id.
void TestSplitMath::fromQml()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // The text is compiled from memory, so the file named by the URL need not exist; the URL
    // labels error messages and is the base for relative ones. With 500 typed for member 2, the
    // other 500 is halved between 0 and 1, which gives the 250 and the "2.50" expected below.
    component.setData(R"(
        import QtQuick
        import Quillhaven
        Item {
            readonly property var values: ({ "2": 500 })
            property var paid: SplitMath.payerEffectiveValues(1000, [2, 0, 1], values)
            property string hint: SplitMath.payerPlaceholder(1000, [2, 0, 1], values, 1)
            property string rate: SplitMath.rateText(SplitMath.rateFromText("0,9259", 1000000))
        })", QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("SplitMathProbe.qml"))));
    // The caller owns what create() returns. The pointer is declared after the engine, so the
    // object is destroyed first.
    std::unique_ptr<QObject> object(component.create());
    // create() returns null when the text does not compile or an import is not found; stopping
    // here prints the reason and keeps the lines below from using a null pointer.
    QVERIFY2(object, qPrintable(component.errorString()));
    const QVariantMap paid = object->property("paid").toMap();
    QCOMPARE(paid.value(QStringLiteral("0")).toLongLong(), 250);
    QCOMPARE(paid.value(QStringLiteral("2")).toLongLong(), 500);
    QCOMPARE(object->property("hint").toString(), QStringLiteral("2.50"));
    QCOMPARE(object->property("rate").toString(), QStringLiteral("0.9259"));
}

QUILLHAVEN_TEST_MAIN(TestSplitMath)
#include "tst_splitmath.moc"
