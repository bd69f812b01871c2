/*
 * Checks two text helpers of SplitMath, equalShareText and percentText, against tables of literal
 * strings. Each _data slot fills the rows that the slot of the same name then compares one by one.
 * The rows sit at rounding edges, at totals that allow no percentage and at the top of the 64-bit
 * range.
 */
#include <QtTest>

#include "TestMain.h"
#include "money/SplitMath.h"

// The figures the budget views print beside an entry and a bar: what each person pays of an equal split and a
// value's share of a total, both rounded half up in whole cents and whole percents.
class TestSplitMathShares final : public QObject
{
    Q_OBJECT

private slots:
    void equalShare_data()
    {
        QTest::addColumn<qlonglong>("amount");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addRow("a third rounds down") << 1000LL << 3 << "EUR" << "€3.33";
        // 5 / 2 is 2.5 cents and becomes 3.
        QTest::addRow("a half cent rounds up") << 5LL << 2 << "EUR" << "€0.03";
        QTest::addRow("an odd cent of a big amount") << 1001LL << 2 << "EUR" << "€5.01";
        QTest::addRow("two thirds round up") << 200LL << 3 << "USD" << "$0.67";
        // -2.5 cents becomes -2, the neighbour towards positive infinity; rounding away from zero
        // would print -€0.03.
        QTest::addRow("halves go towards positive infinity") << -5LL << 2 << "EUR" << "-€0.02";
        // Adding to or doubling the amount before the division would overflow here.
        QTest::addRow("the largest amount does not wrap") << std::numeric_limits<qlonglong>::max() << 1 << "EUR"
                                                           << "€92,233,720,368,547,758.07";
    }

    void equalShare()
    {
        QFETCH(qlonglong, amount);
        QFETCH(int, count);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(SplitMath::equalShareText(amount, count, code), text);
    }

    void percent_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<QString>("text");
        QTest::addRow("below a half") << 1LL << 300LL << "0%";
        QTest::addRow("a half rounds up") << 1LL << 200LL << "1%";
        QTest::addRow("a third") << 100LL << 300LL << "33%";
        QTest::addRow("the whole") << 300LL << 300LL << "100%";
        // With a total of 0 or less the text is empty, so nothing is divided by zero.
        QTest::addRow("no total") << 100LL << 0LL << "";
        QTest::addRow("a negative total") << 100LL << -300LL << "";
        // The value times 100 does not fit 64 bits. The quotient lies a hair under one half and
        // rounds to 50.
        QTest::addRow("values past 64 bits once scaled") << std::numeric_limits<qlonglong>::max() / 2
                                                         << std::numeric_limits<qlonglong>::max() << "50%";
    }

    void percent()
    {
        QFETCH(qlonglong, value);
        QFETCH(qlonglong, total);
        QFETCH(QString, text);
        QCOMPARE(SplitMath::percentText(value, total), text);
    }
};

QUILLHAVEN_TEST_MAIN(TestSplitMathShares)
#include "tst_splitmathshares.moc"
