// Money texts and money arithmetic: Money::parse of any text, the text form of any amount in every currency, and
// the checked 128-bit products behind every conversion and split.
//
// Input: 8 bytes of cents, 8 bytes of a rate in micros, 8 bytes of a divisor, one byte choosing a currency code,
// one byte of flags, then the text to parse (UTF-8).

#include <QRegularExpression>

#include <limits>

#include "FuzzSupport.h"
#include "money/Money.h"

namespace {

constexpr const char *Name = "money";
constexpr qint64 Smallest = std::numeric_limits<qint64>::min();

bool fits(__int128 value)
{
    return value >= std::numeric_limits<qint64>::min() && value <= std::numeric_limits<qint64>::max();
}

QString decimal(__int128 value)
{
    const bool negative = value < 0;
    unsigned __int128 magnitude = negative ? 0 - static_cast<unsigned __int128>(value) : value;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    return negative ? QLatin1Char('-') + digits : digits;
}

// The code of the currency table at `index`, an empty code (the current symbol), or the code in lower case.
QString codeFor(quint8 index)
{
    const auto &rows = Money::symbolRows();
    if (index == 255)
        return QString();
    const QString code = rows.at(index % rows.size()).first;
    return index >= rows.size() ? code.toLower() : code;
}

void checkParse(const QString &text)
{
    const qlonglong cents = Money::parse(text);
    if (cents == 0)
        return;
    static const QRegularExpression digit(QStringLiteral("\\d"));
    FUZZ_CHECK(Name, text.contains(digit), QStringLiteral("parse(%1) = %2 without a digit").arg(text).arg(cents));
    FUZZ_CHECK(Name, cents > 0 || text.contains(QLatin1Char('-')),
               QStringLiteral("parse(%1) = %2: negative without a minus sign").arg(text).arg(cents));
    // What was read, written and read again is the same amount.
    const QString written = Money::format(cents);
    FUZZ_CHECK(Name, Money::parse(written) == cents,
               QStringLiteral("parse(%1) = %2, but its text %3 reads %4")
                   .arg(text).arg(cents).arg(written).arg(Money::parse(written)));
}

void checkFormat(qint64 cents, const QString &code, bool signedValue)
{
    const QString text = Money::formatIn(cents, code, signedValue);
    const QString symbol = Money::codeToSymbol(code);
    static const QRegularExpression number(QStringLiteral("^\\d{1,3}(,\\d{3})*\\.\\d\\d$"));
    const qsizetype signLength = cents < 0 || (cents > 0 && signedValue) ? 1 : 0;
    FUZZ_CHECK(Name, text.mid(signLength).startsWith(symbol) && number.match(text.mid(signLength + symbol.size())).hasMatch(),
               QStringLiteral("formatIn(%1, %2) = %3").arg(cents).arg(code, text));
    // The most negative amount has no positive counterpart in 64 bits; every other amount reads back.
    if (cents != Smallest)
        FUZZ_CHECK(Name, Money::parse(text) == cents,
                   QStringLiteral("formatIn(%1, %2) = %3 reads %4").arg(cents).arg(code, text).arg(Money::parse(text)));
}

void checkConversion(qint64 cents, qint64 rate)
{
    // Half away from zero, worked out on magnitudes.
    const __int128 effective = rate < 1 ? 1000000 : rate;
    const __int128 product = static_cast<__int128>(cents) * effective;
    const __int128 magnitude = (product < 0 ? -product : product);
    const __int128 rounded = (magnitude + 500000) / 1000000;
    const __int128 expected = product < 0 ? -rounded : rounded;
    const std::optional<qint64> converted = Money::convertAtRate(cents, rate);
    FUZZ_CHECK(Name, converted.has_value() == fits(expected) && (!converted || *converted == expected),
               QStringLiteral("convertAtRate(%1, %2) = %3, expected %4")
                   .arg(cents).arg(rate).arg(converted ? QString::number(*converted) : QStringLiteral("none"),
                                             decimal(expected)));
}

void checkMulDiv(qint64 a, qint64 b, qint64 divisor)
{
    const std::optional<qint64> quotient = Money::checkedMulDiv(a, b, divisor, Money::Rounding::TowardZero);
    if (divisor == 0) {
        FUZZ_CHECK(Name, !quotient, QStringLiteral("checkedMulDiv by 0 gave a value"));
        return;
    }
    const __int128 product = static_cast<__int128>(a) * b;
    const __int128 expected = product / divisor;
    FUZZ_CHECK(Name, quotient.has_value() == fits(expected) && (!quotient || *quotient == expected),
               QStringLiteral("checkedMulDiv(%1, %2, %3) = %4, expected %5")
                   .arg(a).arg(b).arg(divisor)
                   .arg(quotient ? QString::number(*quotient) : QStringLiteral("none"), decimal(expected)));
    const std::optional<qint64> product64 = Money::checkedMultiply(a, b);
    FUZZ_CHECK(Name, product64.has_value() == fits(product) && (!product64 || *product64 == product),
               QStringLiteral("checkedMultiply(%1, %2)").arg(a).arg(b));
}

} // namespace

QUILLHAVEN_FUZZ_TARGET(money)
{
    Fuzz::start();
    Fuzz::Input input(data, size);
    const qint64 cents = input.take<qint64>();
    const qint64 rate = input.take<qint64>();
    const qint64 divisor = input.take<qint64>();
    const quint8 codeIndex = input.take<quint8>();
    const bool signedValue = input.takeBool();
    const QString text = QString::fromUtf8(input.rest());

    checkParse(text);
    checkFormat(cents, codeFor(codeIndex), signedValue);
    checkConversion(cents, rate);
    checkMulDiv(cents, rate, divisor);
    return 0;
}
