/*
 * Checks money handled as whole cents in 64-bit integers: turning cents into text, reading typed
 * text back, looking up currency symbols, and multiplying and dividing without overflow.
 * Formatting, parsing and rate conversion are driven by data tables, one row per rule or limit.
 * The current symbol is shared state inside Money that tests replace, so it is set again before
 * each one. The last test calls the same functions from QML.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <limits>

#include "TestMain.h"
#include "money/Money.h"

class TestMoney final : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and data row, so a symbol changed by one test
    // cannot reach the next.
    void init() { Money::setCurrentSymbol(QStringLiteral("€")); }

    void format_data();
    void format();
    void parse_data();
    void parse();
    void currencyTable();
    void unknownSettingsCurrency();
    void checkedArithmetic_data();
    void checkedArithmetic();
    void truncatingShares();
    void fromQml();
};

void TestMoney::format_data()
{
    QTest::addColumn<qlonglong>("cents");
    QTest::addColumn<QString>("code"); // null: Money::format with the current symbol
    QTest::addColumn<bool>("signedValue");
    QTest::addColumn<QString>("text");

    // Thousands are grouped with commas, and the sign stands ahead of the symbol.
    QTest::addRow("millions") << 123456789LL << QString() << false << QStringLiteral("€1,234,567.89");
    QTest::addRow("negative cents") << -5LL << QString() << false << QStringLiteral("-€0.05");
    QTest::addRow("signed positive") << 100LL << QString() << true << QStringLiteral("+€1.00");
    // Zero takes no plus even when a sign is requested.
    QTest::addRow("signed zero") << 0LL << QString() << true << QStringLiteral("€0.00");
    QTest::addRow("negative thousand") << -100000LL << QString() << false << QStringLiteral("-€1,000.00");
    QTest::addRow("seven cents") << 7LL << QString() << false << QStringLiteral("€0.07");
    // The magnitude of this value is one more than the largest qint64, so negating it in the same
    // type would overflow.
    QTest::addRow("most negative") << std::numeric_limits<qint64>::min() << QString() << false
                                   << QStringLiteral("-€92,233,720,368,547,758.08");
    QTest::addRow("most positive signed") << std::numeric_limits<qint64>::max() << QString() << true
                                          << QStringLiteral("+€92,233,720,368,547,758.07");
    // Codes are matched regardless of case. The blank belongs to the symbol itself: "CHF " is
    // followed directly by the digits.
    QTest::addRow("chf keeps its blank") << 1050LL << QStringLiteral("chf") << false << QStringLiteral("CHF 10.50");
    QTest::addRow("SEK") << 1050LL << QStringLiteral("SEK") << false << QStringLiteral("kr 10.50");
    QTest::addRow("empty code") << 1050LL << QStringLiteral("") << false << QStringLiteral("€10.50");
    // An unknown code serves as its own symbol, upper-cased and followed by a blank.
    QTest::addRow("unknown code") << 1050LL << QStringLiteral("XYZ") << false << QStringLiteral("XYZ 10.50");
    QTest::addRow("lower-case code") << 1050LL << QStringLiteral("usd") << false << QStringLiteral("$10.50");
    QTest::addRow("code not trimmed") << 1050LL << QStringLiteral(" usd") << false << QStringLiteral(" USD 10.50");
    // The marker has to come out as plain text; chained QString::arg() calls could replace it with
    // the amount.
    QTest::addRow("percent in a code") << 1050LL << QStringLiteral("%1x") << false << QStringLiteral("%1X 10.50");
    // Two decimals are used for yen as well: 123456 becomes 1,234.56.
    QTest::addRow("negative in JPY") << -123456LL << QStringLiteral("JPY") << false << QStringLiteral("-¥1,234.56");
}

void TestMoney::format()
{
    QFETCH(qlonglong, cents);
    QFETCH(QString, code);
    QFETCH(bool, signedValue);
    QFETCH(QString, text);
    // Tests for null, not for empty, so that an empty code still goes through formatIn().
    QCOMPARE(code.isNull() ? Money::format(cents, signedValue) : Money::formatIn(cents, code, signedValue), text);
}

void TestMoney::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("cents");

    QTest::addRow("whole") << QStringLiteral("12") << 1200LL;
    QTest::addRow("one decimal") << QStringLiteral("12.5") << 1250LL;
    QTest::addRow("decimal comma") << QStringLiteral("12,50") << 1250LL;
    QTest::addRow("trailing point") << QStringLiteral("12.") << 1200LL;
    QTest::addRow("leading point") << QStringLiteral(".5") << 50LL;
    // A single comma or point is judged by the digits after it. Three make it a thousands mark, so
    // "1,234" is 1234.00; one or two make it a decimal mark, so "12,50" is 12.50.
    QTest::addRow("comma group") << QStringLiteral("1,234") << 123400LL;
    QTest::addRow("point group") << QStringLiteral("1.234") << 123400LL;
    // When both marks occur, the last one is the decimal mark, which lets English and continental
    // notation share one parser.
    QTest::addRow("english") << QStringLiteral("1,234.56") << 123456LL;
    QTest::addRow("continental") << QStringLiteral("1.234,56") << 123456LL;
    QTest::addRow("blank groups") << QStringLiteral("1 234,56") << 123456LL;
    QTest::addRow("no-break blank groups") << QStringLiteral("1\u00A0234,56") << 123456LL;
    // A repeated mark can only be grouping, so this is 12345678.00.
    QTest::addRow("two point groups") << QStringLiteral("12.345.678") << 1234567800LL;
    // The sign may stand on either side of the symbol.
    QTest::addRow("euro then minus") << QStringLiteral("€ -3.10") << -310LL;
    QTest::addRow("minus then euro") << QStringLiteral("-€3.10") << -310LL;
    QTest::addRow("minus blank") << QStringLiteral("- 5") << -500LL;
    QTest::addRow("plus") << QStringLiteral("+5") << 500LL;
    QTest::addRow("code before") << QStringLiteral("USD 12") << 1200LL;
    QTest::addRow("symbol after") << QStringLiteral("12 kr") << 1200LL;
    QTest::addRow("real") << QStringLiteral("R$ 5,00") << 500LL;
    // A leading U+2212 is dropped and the amount stays positive; the ASCII hyphen is what negates.
    QTest::addRow("minus sign skipped") << QStringLiteral("\u22125") << 500LL;
    // Three digits after the comma make a group even with nothing before it, giving 500.00, while
    // ".5" above is fifty cents.
    QTest::addRow("empty first group") << QStringLiteral(",500") << 50000LL;
    QTest::addRow("lower-case code") << QStringLiteral("usd 7") << 700LL;
    // Text that cannot be read gives 0, the same result as a typed zero. Here the middle group has
    // two digits instead of three.
    QTest::addRow("group of two") << QStringLiteral("1,23,456") << 0LL;
    // Four digits fit neither a decimal part nor a group.
    QTest::addRow("many decimals") << QStringLiteral("12.3456") << 0LL;
    QTest::addRow("two points") << QStringLiteral("1.2.3") << 0LL;
    QTest::addRow("empty group") << QStringLiteral("1,,234") << 0LL;
    QTest::addRow("letters") << QStringLiteral("abc") << 0LL;
    QTest::addRow("empty") << QString() << 0LL;
    QTest::addRow("lone point") << QStringLiteral(".") << 0LL;
    QTest::addRow("exponent") << QStringLiteral("1e5") << 0LL;
    QTest::addRow("parentheses") << QStringLiteral("(5)") << 0LL;
    QTest::addRow("trailing hyphen") << QStringLiteral("5-") << 0LL;
    // The largest qint64 read as cents. One cent more, in the next row, gives 0 instead of
    // wrapping to a negative amount.
    QTest::addRow("largest") << QStringLiteral("92233720368547758.07") << std::numeric_limits<qint64>::max();
    QTest::addRow("cents beyond range") << QStringLiteral("92233720368547758.08") << 0LL;
    // The units alone still fit 64 bits; multiplying them by 100 does not.
    QTest::addRow("units beyond range") << QStringLiteral("92233720368547759") << 0LL;
    // Has 24 digits, while a qint64 holds at most 19, so the range is exceeded before cents come
    // into it.
    QTest::addRow("too long") << QStringLiteral("123456789012345678901234") << 0LL;
    // A sign inside the number makes a sum, not an amount; "=" makes a formula wherever it stands.
    QTest::addRow("a sum") << QStringLiteral("2+2") << 0LL;
    QTest::addRow("a product") << QStringLiteral("5 \u00D7 3") << 0LL;
    QTest::addRow("a formula") << QStringLiteral("=10") << 0LL;
    QTest::addRow("minus sign inside") << QStringLiteral("10\u22123") << 0LL;
    QTest::addRow("division sign") << QStringLiteral("10 \u00F7 2") << 0LL;
    QTest::addRow("full-width plus") << QStringLiteral("5\uFF0B3") << 0LL;
    QTest::addRow("heavy plus") << QStringLiteral("5\u27953") << 0LL;
    // Unicode variants of the equals sign count as "=" too, otherwise this would read as 10.00.
    QTest::addRow("full-width formula") << QStringLiteral("\uFF1D10") << 0LL;
    QTest::addRow("superscript formula") << QStringLiteral("\u207C10") << 0LL;
    QTest::addRow("hyphen-minus ahead") << QStringLiteral("-12.50") << -1250LL;
    QTest::addRow("euro and group") << QStringLiteral("\u20AC 1,234.50") << 123450LL;
}

void TestMoney::parse()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, cents);
    QCOMPARE(Money::parse(text), cents);
}

void TestMoney::currencyTable()
{
    // Adding or dropping a currency means changing both counts; the table and the rows must stay
    // the same size.
    QCOMPARE(Money::symbolTable().size(), 61);
    QCOMPARE(Money::symbolRows().size(), 61);
    // Symbols ending in a letter carry a blank to keep them off the digits; GH₵ needs none.
    QCOMPARE(Money::codeToSymbol(QStringLiteral("ZAR")), QStringLiteral("R "));
    QCOMPARE(Money::codeToSymbol(QStringLiteral("GHS")), QStringLiteral("GH\u20B5"));
    QCOMPARE(Money::codeToSymbol(QStringLiteral("bgn")), QStringLiteral("\u043B\u0432 "));
    QCOMPARE(Money::codeToSymbol(QStringLiteral("xyz")), QStringLiteral("XYZ "));
    QCOMPARE(Money::codeToSymbol(QString()), Money::currencySymbol());

    // Longer symbols go first because some begin with shorter ones: matching "R" ahead of "Rs"
    // would leave a stray "s" in front of the amount.
    const QStringList &strip = Money::symbolsLongestFirst();
    // removeDuplicates() edits the list and returns how many entries it dropped, so it works on a
    // copy.
    QCOMPARE(QStringList(strip).removeDuplicates(), 0);
    QVERIFY(std::is_sorted(strip.cbegin(), strip.cend(),
                           [](const QString &a, const QString &b) { return a.size() > b.size(); }));
    // Several currencies can share a symbol, yet each text is listed once and without its trailing
    // blank.
    for (const QString &text : {QStringLiteral("CHF"), QStringLiteral("kr"), QStringLiteral("Rs"), QStringLiteral("R"),
                                QStringLiteral("$"), QStringLiteral("€"), QStringLiteral("¥")})
        QCOMPARE(strip.count(text), 1);
    QVERIFY(!strip.contains(QStringLiteral("kr ")));

    // Passing a null symbol leaves the euro in force, so amounts are not shown without a currency.
    Money::setCurrentSymbol(QString());
    QCOMPARE(Money::currencySymbol(), QStringLiteral("€"));
}

// The settings store sets the symbol of an unknown code to the code and a blank; typed amounts still parse.
void TestMoney::unknownSettingsCurrency()
{
    Money::setCurrentSymbol(Money::codeToSymbol(QStringLiteral("XYZ")));
    QCOMPARE(Money::currencySymbol(), QStringLiteral("XYZ "));
    // XYZ has no symbol of its own in the table, so the code is recognised here as the current
    // symbol, whatever its case and with its blank.
    QCOMPARE(Money::parse(QStringLiteral("xyz 4,20")), 420LL);
    QCOMPARE(Money::format(-420, false), QStringLiteral("-XYZ 4.20"));
}

void TestMoney::checkedArithmetic_data()
{
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    constexpr qint64 Min = std::numeric_limits<qint64>::min();
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<qint64>("rateMicros");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("converted");

    // Rates are in millionths: 1000 × 1,234,567 / 1,000,000 = 1234.567, which rounds to 1235.
    QTest::addRow("rounds up") << qint64(1000) << qint64(1'234'567) << true << qint64(1235);
    QTest::addRow("negative rounds down") << qint64(-1000) << qint64(1'234'567) << true << qint64(-1235);
    // 50 × 1.01 = 50.5, an exact half, goes to 51 and its negative to -51. With 49 the product is
    // 49.49 and stays at 49.
    QTest::addRow("half away from zero") << qint64(50) << qint64(1'010'000) << true << qint64(51);
    QTest::addRow("negative half") << qint64(-50) << qint64(1'010'000) << true << qint64(-51);
    QTest::addRow("below half") << qint64(49) << qint64(1'010'000) << true << qint64(49);
    QTest::addRow("rate 0 counts as one") << qint64(777) << qint64(0) << true << qint64(777);
    QTest::addRow("negative rate counts as one") << qint64(777) << qint64(-1'000'000) << true << qint64(777);
    // Products beyond 64 bits that still convert into range.
    QTest::addRow("large amount, double rate") << Max / 4 << qint64(2'000'000) << true << Max / 4 * 2;
    // Works only if the sign is handled without negating the amount as a qint64.
    QTest::addRow("most negative at one") << Min << qint64(1'000'000) << true << Min;
    QTest::addRow("result beyond range") << Max / 2 << qint64(3'000'000) << false << qint64(0);
    QTest::addRow("negative beyond range") << Min / 2 << qint64(3'000'000) << false << qint64(0);
    // The rate alone is in range, but the result would be twice the largest qint64.
    QTest::addRow("largest rate") << qint64(2'000'000) << Max << false << qint64(0);
}

void TestMoney::checkedArithmetic()
{
    QFETCH(qint64, cents);
    QFETCH(qint64, rateMicros);
    QFETCH(bool, ok);
    QFETCH(qint64, converted);

    const std::optional<qint64> result = Money::convertAtRate(cents, rateMicros);
    // Overflow is reported as an empty optional; the converted column is then not compared.
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, converted);
}

// amount × part / whole as the splits use it: truncation toward zero, refusals instead of wrap-around.
void TestMoney::truncatingShares()
{
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    using R = Money::Rounding;
    QCOMPARE(Money::checkedMulDiv(1000, 1, 3, R::TowardZero), std::optional<qint64>(333));
    // -2000 / 3 is -666.67: truncation drops the fraction and gives -666, while rounding half away
    // from zero gives -667.
    QCOMPARE(Money::checkedMulDiv(-1000, 2, 3, R::TowardZero), std::optional<qint64>(-666));
    QCOMPARE(Money::checkedMulDiv(-1000, 2, 3, R::HalfAwayFromZero), std::optional<qint64>(-667));
    // Max is 4q + 3, so three quarters of it is 3q + 2.25, truncated to 3q + 2. The product passes
    // 64 bits on the way although the result fits.
    QCOMPARE(Money::checkedMulDiv(Max, 3, 4, R::TowardZero), std::optional<qint64>(Max / 4 * 3 + 2));
    // A zero divisor is refused with an empty result instead of being divided by.
    QCOMPARE(Money::checkedMulDiv(10, 1, 0, R::TowardZero), std::nullopt);
    // Max is odd, so halving loses one and doubling gives Max - 1.
    QCOMPARE(Money::checkedMultiply(Max / 2, 2), std::optional<qint64>(Max - 1));
    QCOMPARE(Money::checkedMultiply(Max / 2, 3), std::nullopt);
    // The positive counterpart of the smallest qint64 is Max + 1, which does not exist in the
    // type.
    QCOMPARE(Money::checkedMultiply(std::numeric_limits<qint64>::min(), -1), std::nullopt);
}

// The pages reach the same operations through the singleton.
void TestMoney::fromQml()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // The URL only gives the inline source a name and a base for relative paths; no such file has
    // to exist.
    component.setData(R"(
        import QtQuick
        import Quillhaven
        Item {
            property string formatted: Money.formatIn(-1050, "chf")
            property string signedText: Money.format(100, true)
            property double parsed: Money.parse("1.234,56")
            property string prefix: Money.codeToSymbol("sek").trim() + Money.currencySymbol()
        })", QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("MoneyProbe.qml"))));
    // Declared after the engine and the component, so it is destroyed before them. create()
    // returns null if the source fails to compile, and the next check then prints the reason.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("formatted").toString(), QStringLiteral("-CHF 10.50"));
    QCOMPARE(object->property("signedText").toString(), QStringLiteral("+€1.00"));
    // JavaScript numbers are doubles, which hold whole cents exactly up to 2^53, so the direct
    // comparison is sound here.
    QCOMPARE(object->property("parsed").toDouble(), 123456.0);
    QCOMPARE(object->property("prefix").toString(), QStringLiteral("kr€"));
}

QUILLHAVEN_TEST_MAIN(TestMoney)
#include "tst_money.moc"
