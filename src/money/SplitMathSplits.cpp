/*
 * Splits a budget entry over its members by mode and works out the settle-up payment. The central
 * step is effectiveValues, which fills in the blank members; the value map, the stored params, the
 * sum, the validity test and the placeholder build on it. A blank is a member whose id has no key
 * in splitValues, which differs from a typed 0. Params and sum both go through storedParam, so the
 * validity test judges the numbers as they would be stored.
 */
#include "money/SplitMath.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

#include "money/Money.h"

namespace {

const QString Equal = QStringLiteral("equal");
const QString Percent = QStringLiteral("percent");
const QString Shares = QStringLiteral("shares");
const QString Price = QStringLiteral("price");

QString idKey(const QVariant &memberId)
{
    return QString::number(memberId.toInt());
}

// Each split member's value with the blanks filled in, in the order of `splitIds`; empty in "equal".
QList<qint64> effectiveValues(const QString &mode, qint64 amount, const QVariantList &splitIds,
                              const QVariantMap &splitValues)
{
    if (mode == Equal)
        return {};
    QList<qint64> values;
    values.reserve(splitIds.size());
    CentsSum typed;
    qint64 blanks = 0;
    for (const QVariant &id : splitIds) {
        const auto value = splitValues.constFind(idKey(id));
        if (value == splitValues.constEnd()) {
            // -1 stands for a blank until the second loop; typed values are held at 0 or more
            // below, so they cannot be taken for one.
            values.append(-1);
            ++blanks;
            continue;
        }
        const qint64 number = std::max<qint64>(0, variantToInt64(*value));
        typed += number;
        values.append(number);
    }
    if (blanks == 0)
        return values;

    // A blank share count is 1 whatever the others hold, as base and extra then stay as set here.
    qint64 base = 1;
    qint64 extra = 0;
    if (mode != Shares) {
        // Percents share out what is left of 100, the other modes what is left of the amount. With
        // 1001 cents, 250 typed and two blanks, 751 is left: base 375, extra 1, so the blanks get
        // 376 and 375. Typed values beyond the target leave the blanks 0.
        CentsSum left(mode == Percent ? 100 : std::max<qint64>(0, amount));
        left -= typed;
        const qint64 rest = left > 0 ? left.value().value_or(0) : 0;
        base = rest / blanks;
        extra = rest - base * blanks;
    }
    for (qint64 &value : values) {
        if (value >= 0)
            continue;
        value = base + (extra > 0 ? 1 : 0);
        if (extra > 0)
            --extra;
    }
    return values;
}

// The form in which a value is stored and counted by splitSum: a typed 150 percent counts as 100.
qint64 storedParam(const QString &mode, qint64 value)
{
    if (mode == Equal)
        return 0;
    if (mode == Percent)
        return std::clamp<qint64>(value, 0, 100);
    return std::max<qint64>(0, value);
}

} // namespace

QVariantMap SplitMath::splitEffectiveValues(const QString &mode, qlonglong amount, const QVariantList &splitIds,
                                            const QVariantMap &splitValues)
{
    QVariantMap result;
    const QList<qint64> values = effectiveValues(mode, amount, splitIds, splitValues);
    for (qsizetype i = 0; i < values.size(); ++i)
        result.insert(idKey(splitIds[i]), qlonglong(values[i]));
    return result;
}

QVariantList SplitMath::splitParams(const QString &mode, qlonglong amount, const QVariantList &ids,
                                    const QVariantList &splitIds, const QVariantMap &splitValues)
{
    const QList<qint64> values = effectiveValues(mode, amount, splitIds, splitValues);
    QVariantList params;
    params.reserve(ids.size());
    for (const QVariant &id : ids) {
        // Only the first place of an id in splitIds counts. In "equal" the values are empty, so
        // the search finds nothing and each id gets 0, as does an id outside the split.
        qsizetype at = -1;
        for (qsizetype i = 0; i < values.size() && at < 0; ++i) {
            if (splitIds[i].toInt() == id.toInt())
                at = i;
        }
        params.append(qlonglong(storedParam(mode, at >= 0 ? values[at] : 0)));
    }
    return params;
}

qlonglong SplitMath::splitSum(const QString &mode, qlonglong amount, const QVariantList &splitIds,
                              const QVariantMap &splitValues)
{
    // A sum past 64 bits never matches a target, so it reads as the largest one.
    return Money::checkedSum(effectiveValues(mode, amount, splitIds, splitValues), [&mode](qint64 value) {
               return storedParam(mode, value);
           }).value_or(std::numeric_limits<qint64>::max());
}

bool SplitMath::splitValid(const QString &mode, qlonglong amount, const QVariantList &splitIds,
                           const QVariantMap &splitValues)
{
    if (splitIds.isEmpty())
        return true;
    const qint64 total = splitSum(mode, amount, splitIds, splitValues);
    if (mode == Percent)
        return total == 100;
    if (mode == Shares)
        return total >= 1;
    // The amount must be above 0 as well: with an amount of 0 and blank prices, 0 would equal 0.
    if (mode == Price)
        return amount > 0 && total == amount;
    return true;
}

QVariantMap SplitMath::splitStartValues(const QString &mode, const QVariantList &splitIds)
{
    QVariantMap values;
    const qint64 count = splitIds.size();
    // The count test guards the division. Three members get 34, 33 and 33; above 100 members the
    // base is 0 and the first 100 get 1 each.
    if (mode == Percent && count > 0) {
        const qint64 base = 100 / count;
        qint64 extra = 100 - base * count;
        for (const QVariant &id : splitIds) {
            values.insert(idKey(id), qlonglong(base + (extra > 0 ? 1 : 0)));
            if (extra > 0)
                --extra;
        }
    } else if (mode == Shares) {
        for (const QVariant &id : splitIds)
            values.insert(idKey(id), qlonglong(1));
    }
    return values;
}

// Walks the new member list, so the values of members who left are dropped. A percent newcomer
// gets a written 0 rather than a blank, so 50 and 50 still add up to 100 with nothing shared out
// to the newcomer.
QVariantMap SplitMath::splitKeptValues(const QString &mode, const QVariantList &splitIds,
                                       const QVariantMap &splitValues)
{
    QVariantMap values;
    for (const QVariant &id : splitIds) {
        const QString key = idKey(id);
        if (splitValues.contains(key))
            values.insert(key, splitValues.value(key));
        else if (mode == Shares)
            values.insert(key, qlonglong(1));
        else if (mode == Percent)
            values.insert(key, qlonglong(0));
    }
    return values;
}

QVariantMap SplitMath::splitStoredValues(const QString &mode, const QVariantList &splitIds,
                                         const QVariantList &storedIds, const QVariantList &storedParams)
{
    QVariantMap values;
    CentsSum total;
    for (const QVariant &id : splitIds) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < storedIds.size() && at < 0; ++i) {
            if (storedIds[i].toInt() == id.toInt())
                at = i;
        }
        // Stays in use when the member was not stored or storedParams is too short to reach its
        // place.
        qint64 value = mode == Shares ? 1 : 0;
        if (mode == Equal)
            value = 0;
        else if (at >= 0 && at < storedParams.size())
            value = variantToInt64(storedParams[at]);
        values.insert(idKey(id), qlonglong(value));
        total += value;
    }
    // Two members with no stored percents total 0 and start at 50 each, while prices that total 0
    // go back to blank.
    if (mode != Equal && total <= 0)
        return splitStartValues(mode, splitIds);
    return values;
}

QString SplitMath::splitValueText(const QString &mode, const QVariantMap &splitValues, int memberId)
{
    const auto value = splitValues.constFind(QString::number(memberId));
    if (value == splitValues.constEnd())
        return {};
    const qint64 number = variantToInt64(*value);
    return mode == Price ? centsText(number) : QString::number(number);
}

QString SplitMath::splitPlaceholder(const QString &mode, qlonglong amount, const QVariantList &splitIds,
                                    const QVariantMap &splitValues, int memberId)
{
    if (mode == Equal || splitValues.contains(QString::number(memberId)))
        return {};
    if (mode == Shares)
        return QStringLiteral("1");
    const QList<qint64> values = effectiveValues(mode, amount, splitIds, splitValues);
    qint64 value = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (splitIds[i].toInt() == memberId)
            value = std::max<qint64>(0, values[i]);
    }
    return mode == Price ? centsText(value) : QString::number(value);
}

qlonglong SplitMath::splitValueFromText(const QString &mode, const QString &text)
{
    if (mode == Price)
        return typedCents(text);
    // Plain digits with one optional decimal point or comma; toDouble alone would also take "1e5" and "inf".
    static const QRegularExpression plain(QStringLiteral("^(\\d+[.,]?\\d*|[.,]\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!plain.match(trimmed).hasMatch())
        return 0;
    QString number = trimmed;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    // This rounds halves up for the non-negative numbers the pattern lets through: "12,5" gives
    // 13.
    const double value = std::floor(number.toDouble() + 0.5);
    // Capped while still a double, because a long row of digits could be too large for the cast.
    if (mode == Percent)
        return qlonglong(std::min(value, 100.0));
    return qlonglong(std::min(value, double(MaxShares)));
}

QStringList SplitMath::settleCurrencies(const QVariantList &nets, int userId, int personId)
{
    QStringList codes;
    for (const QVariant &row : nets) {
        const QVariantMap net = row.toMap();
        const int memberId = net.value(QStringLiteral("memberId")).toInt();
        const QString code = net.value(QStringLiteral("currency")).toString();
        // A currency is listed once, at the first row that qualifies, even when both people have a
        // net in it.
        if ((memberId == userId || memberId == personId) && variantToInt64(net.value(QStringLiteral("net"))) != 0
            && !codes.contains(code))
            codes.append(code);
    }
    return codes;
}

QVariantMap SplitMath::settleProposal(qlonglong mine, qlonglong theirs)
{
    // The direction reported when no payment is due; both branches below overwrite it.
    bool youPay = theirs >= 0;
    qint64 amount = 0;
    // A negative net pays and a positive one receives. The smaller size is taken so that neither
    // net passes 0: with -3000 and 2000 the payment is 2000.
    if (mine < 0 && theirs > 0) {
        youPay = true;
        amount = std::min<qint64>(-mine, theirs);
    } else if (mine > 0 && theirs < 0) {
        youPay = false;
        amount = std::min<qint64>(mine, -theirs);
    }
    return {{QStringLiteral("youPay"), youPay}, {QStringLiteral("amount"), qlonglong(amount)}};
}
