/*
 * Turns amounts held as 64-bit counts of cents into text and back, and does the arithmetic on them
 * that could overflow. Formatting puts a symbol, either the current one or one looked up by
 * currency code, before grouped digits; parsing strips the symbols of the same table again.
 * Products are formed in 128 bits and narrowed by toInt64, which gives no value when the result
 * does not fit. The JSON and variant converters guard the step between double and qint64, where an
 * out-of-range cast would be undefined.
 */
#include "money/Money.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One symbol for the whole process, created on first use. It is returned by reference because
// setCurrentSymbol writes through it.
QString &currentSymbolText()
{
    static QString symbol = QStringLiteral("\u20AC");
    return symbol;
}

// Digits, grouped by "," in threes, whatever the user's locale.
QString groupedUnits(quint64 units)
{
    QString digits = QString::number(units);
    // Works from the right, so a comma already inserted does not shift the next position: 1234567
    // becomes "1234,567" at 4, then "1,234,567" at 1. Stopping at 0 keeps "123" free of a leading
    // comma.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

// Lets parse pass over blanks and signs such as a currency symbol the table lacks. Letters are not
// skipped, so unknown words make the text unreadable.
bool isSkippedInAmount(QChar c)
{
    if (c.isSpace())
        return true;
    switch (c.category()) {
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// "=" and its compatibility forms (full-width, small, superscript, subscript).
bool isEqualsSign(QChar c)
{
    return c == QLatin1Char('=') || c.decomposition() == QLatin1String("=");
}

// Plus, minus, times, division, equals and their look-alikes: every mathematical symbol, and the heavy
// dingbat forms. A hyphen, "*" and "/" are punctuation, which ends a parse anyway.
bool isArithmeticSign(QChar c)
{
    // These dingbats are in the category Symbol_Other, not Symbol_Math. Without the list
    // isSkippedInAmount would pass over them, and a heavy multiplication x between 2 and 3 would
    // read as 23.
    switch (c.unicode()) {
    case 0x2715: // multiplication x
    case 0x2716: // heavy multiplication x
    case 0x2795: // heavy plus
    case 0x2796: // heavy minus
    case 0x2797: // heavy division
        return true;
    default:
        return c.category() == QChar::Symbol_Math;
    }
}

// Doubles in [-2^63, 2^63) convert to qint64 without overflow.
constexpr double Int64Bound = 9223372036854775808.0;

bool doubleFitsInt64(double value)
{
    // The upper test is strict because 2^63 is itself a double but one more than the largest
    // qint64.
    return std::isfinite(value) && value >= -Int64Bound && value < Int64Bound;
}

std::optional<qint64> toInt64(__int128 value)
{
    if (value < std::numeric_limits<qint64>::min() || value > std::numeric_limits<qint64>::max())
        return std::nullopt;
    return static_cast<qint64>(value);
}

} // namespace

qint64 jsonToInt64(const QJsonValue &value)
{
    // An integer that QJsonValue holds as such comes back as LongLong, which keeps values beyond
    // 2^53 that a double would round.
    const QVariant number = value.toVariant();
    if (number.typeId() == QMetaType::LongLong)
        return number.toLongLong();
    // Drops the fraction towards zero, 12.9 to 12. A value that is not a number gives 0.
    const double truncated = std::trunc(value.toDouble());
    return doubleFitsInt64(truncated) ? qint64(truncated) : 0;
}

double int64ToJsonNumber(qint64 value)
{
    // The largest double below 2^63, which is 2^63 - 1024. The largest qint64 would round up to
    // 2^63 as a double, and jsonToInt64 would read that back as 0.
    static const double largest = std::nextafter(Int64Bound, 0.0);
    return std::min(double(value), largest);
}

qint64 variantToInt64(const QVariant &value)
{
    const int type = value.typeId();
    // QVariant rounds a double when converting it to an integer, so the range test looks at the
    // rounded value.
    if ((type == QMetaType::Double || type == QMetaType::Float) && !doubleFitsInt64(std::round(value.toDouble())))
        return 0;
    return value.toLongLong();
}

std::optional<qint64> CentsSum::value() const
{
    return toInt64(m_total);
}

bool CentsSum::tryAdd(qint64 cents)
{
    // Tested before it is stored, so a refused amount leaves the sum as it was.
    if (!toInt64(m_total + cents))
        return false;
    m_total += cents;
    return true;
}

Money::Money(QObject *parent)
    : QObject(parent)
{
}

QString Money::format(qlonglong cents, bool signedValue)
{
    return formatAmount(cents, currentSymbolText(), signedValue);
}

QString Money::formatIn(qlonglong cents, const QString &code, bool signedValue)
{
    return formatAmount(cents, codeToSymbol(code), signedValue);
}

QString Money::currencySymbol()
{
    return currentSymbolText();
}

QString Money::codeToSymbol(const QString &code)
{
    if (code.isEmpty())
        return currentSymbolText();
    const QString upper = code.toUpper();
    const auto found = symbolTable().constFind(upper);
    if (found != symbolTable().constEnd())
        return *found;
    // A code without a row stands for itself: "xyz" gives "XYZ ", as in "XYZ 5.00".
    return upper + QLatin1Char(' ');
}

void Money::setCurrentSymbol(const QString &symbol)
{
    // An empty symbol is ignored and the previous one stays.
    if (!symbol.isEmpty())
        currentSymbolText() = symbol;
}

// The sign goes before the symbol and the cents are padded to two digits: -123456 with "$" gives
// "-$1,234.56", and 5 gives "$0.05". Zero gets no sign even when signedValue is set.
QString Money::formatAmount(qlonglong cents, const QString &symbol, bool signedValue)
{
    // The magnitude is unsigned so that the most negative amount has one too.
    const quint64 magnitude = cents < 0 ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    // One multi-argument pass, so a "%" inside a symbol is never taken for a placeholder.
    const QString body = QStringLiteral("%1%2.%3").arg(symbol, groupedUnits(magnitude / 100),
                                                       QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0')));
    if (cents < 0)
        return QLatin1Char('-') + body;
    if (cents > 0 && signedValue)
        return QLatin1Char('+') + body;
    return body;
}

// Returns cents, and 0 for text it cannot read, so a caller cannot tell that from a real zero. For
// "$1,234.5" the symbol goes first, "1,234" and "5" are split at the point, the fraction is padded
// to "50", and the result is 1234 * 100 + 50 = 123450.
qlonglong Money::parse(const QString &input)
{
    QString text = input.trimmed();
    // Longer symbols must go first: taking "$" out of "C$5" would leave "C5", and the letter would
    // end the parse.
    for (const QString &symbol : symbolsLongestFirst())
        text.remove(symbol, Qt::CaseInsensitive);
    const QString current = currentSymbolText().trimmed();
    // The current symbol can be any text passed to setCurrentSymbol, so it need not be in the
    // table.
    if (!current.isEmpty())
        text.remove(current, Qt::CaseInsensitive);
    text = text.trimmed();

    bool negative = false;
    // Read after the symbols are gone, so "-$5" and "$-5" are both negative. A second hyphen is
    // refused in the loop below.
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }

    // A sign ahead of the number is skipped ("+5"); one inside it makes a sum, not an amount ("2+2"), and
    // "=" makes a formula wherever it stands.
    QString collected;
    bool inNumber = false;
    for (const QChar c : std::as_const(text)) {
        if (isEqualsSign(c) || (inNumber && isArithmeticSign(c)))
            return 0;
        if (c.isDigit())
            inNumber = true;
        if (c.isDigit() || isSeparator(c))
            collected.append(c);
        else if (!isSkippedInAmount(c))
            return 0;
    }
    if (collected.isEmpty())
        return 0;

    // A separator with at most two characters after it is the decimal point; any other is a group separator.
    QString integerPart = collected;
    QString fraction;
    const qsizetype lastSeparator = std::max(collected.lastIndexOf(QLatin1Char(',')), collected.lastIndexOf(QLatin1Char('.')));
    // "12,5" and "12.50" have a fraction, and "5." an empty one; "1,234" has three digits after
    // the comma and stays whole.
    if (lastSeparator >= 0 && collected.size() - lastSeparator - 1 <= 2) {
        integerPart = collected.left(lastSeparator);
        fraction = collected.mid(lastSeparator + 1);
    }

    // Every group after the first has exactly three digits; the first may have any length, also none.
    static const QRegularExpression separators(QStringLiteral("[.,]"));
    const QStringList groups = integerPart.split(separators);
    // split gives at least one element even for empty text, so stepping past the first is valid.
    // "12,34,567" is refused for its group "34".
    if (std::any_of(groups.cbegin() + 1, groups.cend(), [](const QString &group) { return group.size() != 3; }))
        return 0;

    integerPart.remove(QLatin1Char('.'));
    integerPart.remove(QLatin1Char(','));
    // One digit means tens of cents: "5" becomes "50", and no digits become "00".
    fraction = (fraction + QStringLiteral("00")).left(2);

    bool unitsOk = true;
    // An empty text would fail to convert, so ".50" needs its units given as 0.
    const qint64 units = integerPart.isEmpty() ? 0 : integerPart.toLongLong(&unitsOk);
    bool centsOk = false;
    const qint64 fractionCents = fraction.toLongLong(&centsOk);
    if (!unitsOk || !centsOk)
        return 0;
    // An amount beyond the 64-bit range of cents is as unreadable as any other.
    const std::optional<qint64> whole = checkedMultiply(units, 100);
    // Compared by subtraction, since adding the cents first could itself overflow.
    if (!whole || *whole > std::numeric_limits<qint64>::max() - fractionCents)
        return 0;
    const qint64 amount = *whole + fractionCents;
    // The amount is between 0 and 2^63 - 1, so negating it cannot overflow.
    return negative ? -amount : amount;
}

// The one list behind both formatting and parsing. A trailing space is part of the symbol and
// shows in the output: SEK gives "kr 5.00", EUR has none. Symbols repeat ("kr " stands for SEK,
// NOK, DKK and ISK), so a code cannot be found from its symbol.
const QList<std::pair<QString, QString>> &Money::symbolRows()
{
    static const QList<std::pair<QString, QString>> rows{
        {QStringLiteral("EUR"), QStringLiteral("\u20AC")},     {QStringLiteral("USD"), QStringLiteral("$")},
        {QStringLiteral("GBP"), QStringLiteral("\u00A3")},     {QStringLiteral("JPY"), QStringLiteral("\u00A5")},
        {QStringLiteral("INR"), QStringLiteral("\u20B9")},     {QStringLiteral("CHF"), QStringLiteral("CHF ")},
        {QStringLiteral("CAD"), QStringLiteral("C$")},         {QStringLiteral("AUD"), QStringLiteral("A$")},
        {QStringLiteral("NZD"), QStringLiteral("NZ$")},        {QStringLiteral("SEK"), QStringLiteral("kr ")},
        {QStringLiteral("NOK"), QStringLiteral("kr ")},        {QStringLiteral("DKK"), QStringLiteral("kr ")},
        {QStringLiteral("PLN"), QStringLiteral("z\u0142")},    {QStringLiteral("CZK"), QStringLiteral("K\u010D")},
        {QStringLiteral("HUF"), QStringLiteral("Ft ")},        {QStringLiteral("RON"), QStringLiteral("lei ")},
        {QStringLiteral("BGN"), QStringLiteral("\u043B\u0432 ")}, {QStringLiteral("TRY"), QStringLiteral("\u20BA")},
        {QStringLiteral("ZAR"), QStringLiteral("R ")},         {QStringLiteral("BRL"), QStringLiteral("R$")},
        {QStringLiteral("MXN"), QStringLiteral("MX$")},        {QStringLiteral("SGD"), QStringLiteral("S$")},
        {QStringLiteral("HKD"), QStringLiteral("HK$")},        {QStringLiteral("CNY"), QStringLiteral("\u00A5")},
        {QStringLiteral("KRW"), QStringLiteral("\u20A9")},     {QStringLiteral("THB"), QStringLiteral("\u0E3F")},
        {QStringLiteral("ILS"), QStringLiteral("\u20AA")},     {QStringLiteral("AED"), QStringLiteral("AED ")},
        {QStringLiteral("ARS"), QStringLiteral("AR$")},        {QStringLiteral("BDT"), QStringLiteral("\u09F3")},
        {QStringLiteral("BHD"), QStringLiteral("BD ")},        {QStringLiteral("BYN"), QStringLiteral("Br ")},
        {QStringLiteral("CLP"), QStringLiteral("CL$")},        {QStringLiteral("COP"), QStringLiteral("CO$")},
        {QStringLiteral("DZD"), QStringLiteral("DA ")},        {QStringLiteral("EGP"), QStringLiteral("E\u00A3")},
        {QStringLiteral("GEL"), QStringLiteral("\u20BE")},     {QStringLiteral("GHS"), QStringLiteral("GH\u20B5")},
        {QStringLiteral("IDR"), QStringLiteral("Rp ")},        {QStringLiteral("ISK"), QStringLiteral("kr ")},
        {QStringLiteral("JOD"), QStringLiteral("JD ")},        {QStringLiteral("KES"), QStringLiteral("KSh ")},
        {QStringLiteral("KWD"), QStringLiteral("KD ")},        {QStringLiteral("LKR"), QStringLiteral("Rs ")},
        {QStringLiteral("MAD"), QStringLiteral("DH ")},        {QStringLiteral("MYR"), QStringLiteral("RM ")},
        {QStringLiteral("NGN"), QStringLiteral("\u20A6")},     {QStringLiteral("NPR"), QStringLiteral("Rs ")},
        {QStringLiteral("OMR"), QStringLiteral("OMR ")},       {QStringLiteral("PEN"), QStringLiteral("S/ ")},
        {QStringLiteral("PHP"), QStringLiteral("\u20B1")},     {QStringLiteral("PKR"), QStringLiteral("Rs ")},
        {QStringLiteral("QAR"), QStringLiteral("QR ")},        {QStringLiteral("RSD"), QStringLiteral("din ")},
        {QStringLiteral("RUB"), QStringLiteral("\u20BD")},     {QStringLiteral("SAR"), QStringLiteral("SR ")},
        {QStringLiteral("TWD"), QStringLiteral("NT$")},        {QStringLiteral("TZS"), QStringLiteral("TSh ")},
        {QStringLiteral("UAH"), QStringLiteral("\u20B4")},     {QStringLiteral("UYU"), QStringLiteral("$U")},
        {QStringLiteral("VND"), QStringLiteral("\u20AB")},
    };
    return rows;
}

const QHash<QString, QString> &Money::symbolTable()
{
    // Built once, on the first call. It is returned by reference so that the iterators
    // codeToSymbol compares, from two separate calls, belong to the same table.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> byCode;
        for (const auto &[code, symbol] : symbolRows())
            byCode.insert(code, symbol);
        return byCode;
    }();
    return table;
}

const QStringList &Money::symbolsLongestFirst()
{
    static const QStringList list = [] {
        QStringList texts;
        for (const auto &[code, symbol] : symbolRows()) {
            // The code is listed beside the symbol so that "5 USD" can be parsed too, and the
            // symbol is trimmed so that "kr5" matches without its space.
            for (const QString &text : {code, symbol.trimmed()}) {
                if (!texts.contains(text))
                    texts.append(text);
            }
        }
        std::stable_sort(texts.begin(), texts.end(),
                         [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return texts;
    }();
    return list;
}

std::optional<qint64> Money::checkedMultiply(qint64 a, qint64 b)
{
    // One factor is widened before the multiplication; the product of two 64-bit values fits in
    // 128 bits.
    return toInt64(static_cast<__int128>(a) * b);
}

std::optional<qint64> Money::checkedMulDiv(qint64 a, qint64 b, qint64 divisor, Rounding rounding)
{
    if (divisor == 0)
        return std::nullopt;
    const __int128 product = static_cast<__int128>(a) * b;
    // Division cuts towards zero and the remainder takes the sign of the product, so the result is
    // already right for the other rounding.
    __int128 quotient = product / divisor;
    if (rounding == Rounding::HalfAwayFromZero) {
        const __int128 remainder = product % divisor;
        const __int128 twiceRemainder = (remainder < 0 ? -remainder : remainder) * 2;
        // Widened before the negation, as the most negative qint64 has no positive counterpart in
        // 64 bits.
        const __int128 absDivisor = divisor < 0 ? -static_cast<__int128>(divisor) : divisor;
        // Half or more moves the quotient one away from zero: 5 / 2 goes from 2 to 3, and -5 / 2
        // from -2 to -3. The direction comes from the operands because a quotient of 0 has no
        // sign: -1 / 2 must become -1.
        if (twiceRemainder >= absDivisor)
            quotient += (product < 0) != (divisor < 0) ? -1 : 1;
    }
    return toInt64(quotient);
}

std::optional<qint64> Money::convertAtRate(qint64 cents, qint64 rateMicros)
{
    constexpr qint64 OneToOne = 1'000'000;
    // The rate is in millionths, and one below 1 counts as one to one. 999 cents at 1085000 are
    // 1083.915, rounded to 1084.
    return checkedMulDiv(cents, rateMicros < 1 ? OneToOne : rateMicros, OneToOne, Rounding::HalfAwayFromZero);
}
