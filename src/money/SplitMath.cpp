/*
 * Works out what each payer puts towards an expense, and turns cents, exchange rates and shares
 * into numbers and text. The payer totals, lists and placeholders are all built on effectiveParts,
 * which fills the blank fields, so they agree with each other. A rate typed as text is parsed and
 * then passes the same range check as a looked-up one. Nothing is stored between calls.
 */
#include "money/SplitMath.h"

#include <cmath>
#include <limits>

#include "money/Money.h"

namespace {

// One payer's part of the amount; -1 cents marks a blank field, but only while effectiveParts is
// still at work.
struct PayerPart
{
    int memberId = 0;
    qint64 cents = 0;
};

// The key of a member in payerValues is the plain decimal id: 7 is found under "7", not under
// "07".
QString idKey(int memberId)
{
    return QString::number(memberId);
}

// The first pass notes typed amounts and counts the blanks, the second shares the rest over those
// blanks in the order of payerIds. For 1000 cents with 300 typed and three blanks, 700 is left:
// base 233, extra 1, so the blanks get 234, 233 and 233.
QList<PayerPart> effectiveParts(qint64 amount, const QVariantList &payerIds, const QVariantMap &payerValues)
{
    QList<PayerPart> parts;
    CentsSum typed;
    qint64 blanks = 0;
    for (const QVariant &id : payerIds) {
        const int memberId = id.toInt();
        const auto value = payerValues.constFind(idKey(memberId));
        if (value == payerValues.constEnd()) {
            parts.append({memberId, -1});
            ++blanks;
            continue;
        }
        // Typed amounts are held at 0 or more, so that -1 can only mean a blank.
        const qint64 cents = std::max<qint64>(0, variantToInt64(*value));
        typed += cents;
        parts.append({memberId, cents});
    }
    if (blanks == 0)
        return parts;

    CentsSum left(amount);
    left -= typed;
    // When the typed amounts reach or pass the amount, the blanks pay 0, never a negative part.
    const qint64 rest = left > 0 ? left.value().value_or(0) : 0;
    const qint64 base = rest / blanks;
    qint64 extra = rest - base * blanks;
    for (PayerPart &part : parts) {
        if (part.cents >= 0)
            continue;
        part.cents = base + (extra > 0 ? 1 : 0);
        if (extra > 0)
            --extra;
    }
    return parts;
}

} // namespace

SplitMath::SplitMath(QObject *parent)
    : QObject(parent)
{
}

qlonglong SplitMath::typedCents(const QString &text)
{
    return std::max<qlonglong>(0, Money::parse(text));
}

qlonglong SplitMath::sum(const QVariantList &values)
{
    // Unlike payerSum, a total outside 64 bits reads as 0 here.
    return Money::checkedSum(values, [](const QVariant &value) { return variantToInt64(value); }).value_or(0);
}

QString SplitMath::centsText(qlonglong cents)
{
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in signed
    // form. -5 gives magnitude 5 and the text "-0.05".
    const quint64 magnitude = cents < 0 ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString(), QString::number(magnitude / 100),
             QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0')));
}

QVariantMap SplitMath::payerEffectiveValues(qlonglong amount, const QVariantList &payerIds,
                                            const QVariantMap &payerValues)
{
    QVariantMap values;
    for (const PayerPart &part : effectiveParts(amount, payerIds, payerValues))
        values.insert(idKey(part.memberId), qlonglong(part.cents));
    return values;
}

qlonglong SplitMath::payerSum(qlonglong amount, const QVariantList &payerIds, const QVariantMap &payerValues)
{
    // A sum past 64 bits can never equal an amount, so it reads as the largest one.
    return Money::checkedSum(effectiveParts(amount, payerIds, payerValues), [](const PayerPart &part) {
               return part.cents;
           }).value_or(std::numeric_limits<qint64>::max());
}

QVariantList SplitMath::payerShares(qlonglong amount, const QVariantList &payerIds, const QVariantMap &payerValues)
{
    QVariantList shares;
    for (const PayerPart &part : effectiveParts(amount, payerIds, payerValues)) {
        if (part.cents > 0)
            shares.append(QVariantMap{{QStringLiteral("memberId"), part.memberId},
                                      {QStringLiteral("amount"), qlonglong(part.cents)}});
    }
    return shares;
}

QString SplitMath::payerAmountText(const QVariantMap &payerValues, int memberId)
{
    const auto value = payerValues.constFind(idKey(memberId));
    return value == payerValues.constEnd() ? QString() : centsText(variantToInt64(*value));
}

QString SplitMath::payerPlaceholder(qlonglong amount, const QVariantList &payerIds, const QVariantMap &payerValues,
                                    int memberId)
{
    if (payerValues.contains(idKey(memberId)))
        return {};
    for (const PayerPart &part : effectiveParts(amount, payerIds, payerValues)) {
        if (part.memberId == memberId)
            return centsText(part.cents);
    }
    return centsText(0);
}

qlonglong SplitMath::rateFromText(const QString &text, qlonglong current)
{
    QString number = text.trimmed();
    const qsizetype comma = number.indexOf(QLatin1Char(','));
    // Only the first comma is replaced, so "1,234,5" becomes "1.234,5", fails to parse and leaves
    // current in place.
    if (comma >= 0)
        number[comma] = QLatin1Char('.');
    bool ok = false;
    const double rate = number.toDouble(&ok);
    return ok ? rateFromLookup(rate, current) : current;
}

qlonglong SplitMath::rateFromLookup(double rate, qlonglong current)
{
    if (!std::isfinite(rate))
        return current;
    // Compared as a double before the cast: a huge rate must not overflow on its way to an integer.
    const double micros = std::round(rate * 1'000'000.0);
    // Tested after rounding: 0.0000004 becomes 0 micros and is refused, while 1.0825 becomes
    // 1,082,500 and is taken.
    if (micros < double(MinRateMicros) || micros > double(MaxRateMicros))
        return current;
    return static_cast<qlonglong>(micros);
}

QString SplitMath::rateText(qlonglong micros)
{
    const quint64 magnitude = micros < 0 ? 0 - static_cast<quint64>(micros) : static_cast<quint64>(micros);
    const QString sign = micros < 0 ? QStringLiteral("-") : QString();
    // Below 10,000 micros (0.01) all six decimals are shown: 9,999 reads "0.009999".
    if (magnitude < 10'000)
        return QStringLiteral("%1%2.%3").arg(sign, QStringLiteral("0"),
                                             QStringLiteral("%1").arg(magnitude, 6, 10, QLatin1Char('0')));
    // Four decimals, the fifth and sixth rounded half up.
    const quint64 tenThousandths = (magnitude + 50) / 100;
    return QStringLiteral("%1%2.%3").arg(sign, QString::number(tenThousandths / 10'000),
                                         QStringLiteral("%1").arg(tenThousandths % 10'000, 4, 10, QLatin1Char('0')));
}

qlonglong SplitMath::baseTotal(qlonglong amount, qlonglong rateMicros)
{
    return Money::convertAtRate(amount, rateMicros).value_or(0);
}

namespace {

// numerator / denominator rounded half up, for a denominator above 0.
qint64 halfUpQuotient(__int128 numerator, __int128 denominator)
{
    // Half up is floor(n / d + 1/2), written as (2n + d) / 2d to stay in integers. For -7 / 3 that
    // is -11 / 6, which division truncates to -1 and the step below lowers to -2.
    const __int128 doubled = 2 * numerator + denominator;
    const __int128 divisor = 2 * denominator;
    __int128 quotient = doubled / divisor;
    if (doubled % divisor != 0 && doubled < 0)
        --quotient; // floor, not truncation
    return static_cast<qint64>(quotient);
}

} // namespace

QString SplitMath::equalShareText(qlonglong amount, int count, const QString &code)
{
    if (count < 1)
        return Money::formatIn(amount, code);
    return Money::formatIn(halfUpQuotient(amount, count), code);
}

QString SplitMath::percentText(qlonglong value, qlonglong total)
{
    // Also keeps the denominator above 0, as halfUpQuotient requires.
    if (total <= 0)
        return {};
    return QStringLiteral("%1%").arg(halfUpQuotient(__int128(value) * 100, total));
}
