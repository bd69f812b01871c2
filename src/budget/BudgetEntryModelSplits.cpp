// Splits of an entry over its members, base-currency amounts, payer credits and base shares.

#include "budget/BudgetEntryModel.h"

#include "money/Money.h"

namespace {

// Parts narrowed back to cents; zeros when any part leaves 64 bits.
QList<qint64> narrowed(const QList<CentsSum> &parts)
{
    // One part that does not fit turns the whole result into zeros, so a caller never gets a mix
    // of real and failed parts. The number of parts stays the same.
    QList<qint64> cents;
    cents.reserve(parts.size());
    for (const CentsSum &part : parts) {
        const std::optional<qint64> value = part.value();
        if (!value)
            return QList<qint64>(parts.size(), 0);
        cents.append(*value);
    }
    return cents;
}

// The first members take the odd cents: 1000 over 3 gives 334, 333, 333. The caller must make sure
// there is at least one member, since the count is the divisor.
QList<qint64> splitEqually(qint64 amount, qsizetype members)
{
    const qint64 share = amount / members;
    const qint64 remainder = amount % members;
    QList<qint64> cents;
    cents.reserve(members);
    for (qsizetype i = 0; i < members; ++i)
        cents.append(i < remainder ? share + 1 : share);
    return cents;
}

// One pass from the first position: each gets a cent while the rest is positive.
void handOutRest(QList<CentsSum> &parts, CentsSum &rest)
{
    for (qsizetype i = 0; i < parts.size() && rest > 0; ++i) {
        parts[i] += 1;
        rest -= 1;
    }
}

// The budgets' split of an amount over k positions (only the number of members matters). Every product and
// sum is taken in 128 bits; a part that leaves 64 bits gives the zeros of an unsplittable amount.
QList<qint64> splitAmount(qint64 amount, const QVariantList &memberIds, const QString &mode,
                          const QVariantList &params)
{
    const qsizetype k = memberIds.size();
    if (k < 1)
        return {};
    const QList<qint64> zeros(k, 0);
    const bool percent = mode == QLatin1String("percent");
    const bool shares = mode == QLatin1String("shares");
    const bool price = mode == QLatin1String("price");
    // A mode other than these three, including an empty one, splits equally and ignores the
    // parameters.
    if (!percent && !shares && !price)
        return splitEqually(amount, k);
    // The parameters belong to the members by position, so a different count cannot be matched and
    // gives zeros.
    if (params.size() != k)
        return zeros;
    QList<qint64> values;
    values.reserve(k);
    for (const QVariant &param : params)
        values.append(variantToInt64(param));

    QList<CentsSum> parts;
    parts.reserve(k);
    CentsSum rest(amount);
    if (price) {
        for (qint64 value : std::as_const(values)) {
            parts.append(CentsSum(value));
            rest -= value;
        }
        // The last member takes whatever the prices leave open: 1000 with prices 300, 300, 300
        // becomes 300, 300, 400.
        parts.last() += rest;
        return narrowed(parts);
    }

    if (percent) {
        for (qint64 value : std::as_const(values)) {
            const std::optional<qint64> part = Money::checkedMulDiv(amount, value, 100, Money::Rounding::TowardZero);
            if (!part)
                return zeros;
            parts.append(CentsSum(*part));
            rest -= *part;
        }
        // Truncation can leave cents over: 101 at 33, 33 and 34 percent gives 33, 33, 34 with a
        // rest of 1, which goes to the first member.
        handOutRest(parts, rest);
        // Takes cents back when the percentages exceed 100: an amount of 100 at 51 and 50 percent
        // starts as 51 and 50 with a rest of -1, and ends as 50 and 50.
        for (qsizetype i = 0; i < parts.size() && rest < 0; ++i) {
            if (parts[i] > 0)
                parts[i] -= 1;
            rest += 1;
        }
        return narrowed(parts);
    }

    // Negative weights count as 0 here and in the loop below; the two must agree, or the parts
    // would not match the sum they are divided by.
    const std::optional<qint64> weights =
        Money::checkedSum(values, [](qint64 value) { return qMax<qint64>(value, 0); });
    // A sum of 0 must stop here because it would be the divisor of each part.
    if (!weights || *weights == 0)
        return zeros;
    for (qint64 value : std::as_const(values)) {
        const std::optional<qint64> part =
            Money::checkedMulDiv(amount, qMax<qint64>(value, 0), *weights, Money::Rounding::TowardZero);
        if (!part)
            return zeros;
        parts.append(CentsSum(*part));
        rest -= *part;
    }
    // For a positive amount each truncated part loses less than a cent, so the rest is smaller
    // than the number of members and one pass uses it up. 1000 with weights 2 and 1 gives 666 and
    // 333, then 667 and 333.
    handOutRest(parts, rest);
    return narrowed(parts);
}

// Converted parts made to add up to `total`: the last part takes the difference. Nothing on overflow.
std::optional<QList<qint64>> closedOn(const QList<qint64> &parts, qint64 total)
{
    if (parts.isEmpty())
        return parts;
    // Starts from the last part plus the total and subtracts all parts, the last included, which
    // leaves the total minus the others. Parts 111, 111, 111 with a total of 334 close as 111,
    // 111, 112.
    CentsSum last(parts.last());
    last += total;
    for (qint64 part : parts)
        last -= part;
    const std::optional<qint64> value = last.value();
    if (!value)
        return std::nullopt;
    QList<qint64> closed = parts;
    closed.last() = *value;
    return closed;
}

} // namespace

// The breakdown is derived, so this has to run again whenever the amount, members, mode or
// parameters change.
void BudgetEntryModel::recomputeSplit(BudgetEntry &entry)
{
    entry.splitBreakdown = splitAmount(entry.amount, entry.memberIds, entry.splitMode, entry.splitParams);
}

// Uses the same splitAmount as recomputeSplit, so a preview shows the cents the entry would get.
// Nothing is converted to the base currency.
QVariantList BudgetEntryModel::previewSplit(qlonglong amount, const QVariantList &memberIds, const QString &splitMode,
                                            const QVariantList &splitParams) const
{
    QVariantList cents;
    for (qint64 part : splitAmount(amount, memberIds, splitMode, splitParams))
        cents.append(qlonglong(part));
    return cents;
}

qlonglong BudgetEntryModel::baseAmount(int row) const
{
    return validRow(row) ? entryBaseAmount(m_entries.at(row)) : 0;
}

// An empty currency counts as the base currency and ignores the rate. An empty result means the
// conversion failed, which is not the same as 0 cents.
std::optional<qint64> BudgetEntryModel::toBase(const BudgetEntry &entry, qint64 cents) const
{
    if (entry.currency.isEmpty() || entry.currency == m_baseCurrency)
        return cents;
    return Money::convertAtRate(cents, entry.rate);
}

qint64 BudgetEntryModel::entryBaseAmount(const BudgetEntry &entry) const
{
    // Entries whose conversion overflows are refused when written, so the fallback is never shown.
    return toBase(entry, entry.amount).value_or(0);
}

namespace {

QList<qint64> payerAmountsOf(const BudgetEntry &entry)
{
    QList<qint64> amounts;
    for (const Payer &payer : entry.payers)
        amounts.append(payer.amount);
    return amounts;
}

} // namespace

QList<Payer> BudgetEntryModel::payerCredits(const BudgetEntry &entry) const
{
    // Without payer records the single payerId is credited with the whole converted amount; a
    // negative payerId means nobody is credited.
    if (entry.payers.isEmpty()) {
        if (entry.payerId < 0)
            return {};
        return {Payer{entry.payerId, entryBaseAmount(entry)}};
    }
    const std::optional<QList<qint64>> amounts = baseParts(entry, payerAmountsOf(entry));
    if (!amounts)
        return {};
    QList<Payer> credits;
    for (qsizetype i = 0; i < entry.payers.size(); ++i)
        credits.append(Payer{entry.payers.at(i).memberId, amounts->at(i)});
    return credits;
}

// The shares follow the positions of splitBreakdown. An empty list can mean that there are no
// shares or that the conversion failed; baseFigures tells the two apart.
QList<qint64> BudgetEntryModel::baseShares(const BudgetEntry &entry) const
{
    return baseParts(entry, entry.splitBreakdown).value_or(QList<qint64>());
}

// Gives amount, credits and shares together or nothing at all, so that an entry can never enter
// the totals with only one side of its figures.
std::optional<BudgetEntryModel::BaseFigures> BudgetEntryModel::baseFigures(const BudgetEntry &entry) const
{
    const std::optional<qint64> amount = toBase(entry, entry.amount);
    const std::optional<QList<qint64>> paid = baseParts(entry, payerAmountsOf(entry));
    std::optional<QList<qint64>> shares = baseParts(entry, entry.splitBreakdown);
    if (!amount || !paid || !shares)
        return std::nullopt;
    BaseFigures figures{*amount, {}, std::move(*shares)};
    // As payerCredits gives them.
    if (entry.payers.isEmpty()) {
        if (entry.payerId >= 0)
            figures.credits = {Payer{entry.payerId, *amount}};
    } else {
        figures.credits.reserve(entry.payers.size());
        for (qsizetype i = 0; i < entry.payers.size(); ++i)
            figures.credits.append(Payer{entry.payers.at(i).memberId, paid->at(i)});
    }
    return figures;
}

// Tests the same three conversions as baseFigures and is true exactly when that returns figures. A
// change to one must be made in the other.
bool BudgetEntryModel::convertible(const BudgetEntry &entry) const
{
    return toBase(entry, entry.amount) && baseParts(entry, payerAmountsOf(entry))
           && baseParts(entry, entry.splitBreakdown);
}

// Converts the parts one by one and closes them on the converted amount. Rounded separately, they
// could miss it by some cents; closed, the credits and the shares of an entry both add up to the
// same base amount, so its net effect over the members is zero.
std::optional<QList<qint64>> BudgetEntryModel::baseParts(const BudgetEntry &entry, const QList<qint64> &parts) const
{
    const std::optional<qint64> total = toBase(entry, entry.amount);
    if (!total)
        return std::nullopt;
    QList<qint64> converted;
    converted.reserve(parts.size());
    for (qint64 part : parts) {
        const std::optional<qint64> value = toBase(entry, part);
        if (!value)
            return std::nullopt;
        converted.append(*value);
    }
    return closedOn(converted, *total);
}
