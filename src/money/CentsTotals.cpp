/*
 * Keeps sums of cents keyed by figure, member and currency, and changes them by one row at a time.
 * A row's parts are first netted per key in CentsParts; CentsTotals then applies them through
 * take, which adds a row, or exchange, which swaps one row's parts for another's. Both make their
 * range checks before the first write to the map, so a refusal changes nothing. The two are tied
 * by the magnitudes: take may let one outgrow 64 bits and counts that in m_unbounded, after which
 * exchange refuses.
 */
#include "money/CentsTotals.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 Largest = std::numeric_limits<qint64>::max();

} // namespace

void CentsParts::add(int figure, int member, const QString &currency, qint64 cents)
{
    sumOf(figure, member, currency) += cents;
}

void CentsParts::subtract(int figure, int member, const QString &currency, qint64 cents)
{
    sumOf(figure, member, currency) -= cents;
}

// Appends a zero sum for a new key, so each key is listed once. CentsTotals::take relies on that:
// it works out a new value from the stored total alone, and a second entry would overwrite the
// first. The reference points into the list and holds until the next append.
CentsSum &CentsParts::sumOf(int figure, int member, const QString &currency)
{
    for (auto &[key, sum] : m_sums) {
        if (std::get<0>(key) == figure && std::get<1>(key) == member && std::get<2>(key) == currency)
            return sum;
    }
    m_sums.append({Key{figure, member, currency}, CentsSum()});
    return m_sums.last().second;
}

bool CentsTotals::take(const CentsParts &parts)
{
    // Where each total is (or none yet) and its value with the row.
    struct Update
    {
        QMap<Key, Total>::iterator total;
        bool kept;
        qint64 value;
    };
    QVarLengthArray<Update, 32> updates;
    for (const auto &[key, sum] : parts.m_sums) {
        const auto total = m_totals.find(key);
        const bool kept = total != m_totals.end();
        // Added in 128 bits, so a stored 2^63 - 1 plus 1 gives an empty value() instead of
        // wrapping.
        CentsSum next = sum;
        if (kept)
            next += total->value;
        const std::optional<qint64> value = next.value();
        if (!value)
            return false;
        updates.append({total, kept, *value});
    }
    for (qsizetype i = 0; i < updates.size(); ++i) {
        const Update &update = updates.at(i);
        const auto &[key, sum] = parts.m_sums.at(i);
        Total &total = update.kept ? *update.total : *m_totals.insert(key, Total());
        total.value = update.value;
        addMagnitude(total, sum.magnitude());
        ++total.rows;
    }
    return true;
}

bool CentsTotals::exchange(const CentsParts &leaving, const CentsParts &coming)
{
    // Once a row is left out, a change elsewhere could make room for it, which only a recount
    // finds.
    if (m_leftOut > 0 || m_unbounded > 0)
        return false;
    // Every total the change touches, with its magnitude afterwards.
    QMap<Key, CentsSum> magnitudes;
    for (const auto &[key, sum] : leaving.m_sums) {
        const auto total = m_totals.constFind(key);
        // The leaving row counts, so each of its totals is kept.
        if (total == m_totals.cend())
            return false;
        CentsSum magnitude = total->magnitude;
        magnitude -= sum.magnitude();
        magnitudes.insert(key, magnitude);
    }
    for (const auto &[key, sum] : coming.m_sums) {
        // The leaving part is already off here: 500 replaced by 700 raises the magnitude by 200.
        auto magnitude = magnitudes.find(key);
        if (magnitude == magnitudes.end()) {
            const auto total = m_totals.constFind(key);
            magnitude = magnitudes.insert(key, total == m_totals.cend() ? CentsSum() : total->magnitude);
        }
        *magnitude += sum.magnitude();
    }
    if (std::any_of(magnitudes.cbegin(), magnitudes.cend(), [](const CentsSum &sum) { return sum > Largest; }))
        return false;

    // Each total stays within its magnitude, which fits, so the sums below are exact.
    const auto shift = [](qint64 value, const CentsSum &by) { return *(CentsSum(value) += by).value(); };
    for (const auto &[key, sum] : coming.m_sums) {
        Total &total = m_totals[key];
        total.value = shift(total.value, sum);
        total.magnitude += sum.magnitude();
        ++total.rows;
    }
    for (const auto &[key, sum] : leaving.m_sums) {
        const auto total = m_totals.find(key);
        CentsSum negated;
        negated -= sum;
        total->value = shift(total->value, negated);
        total->magnitude -= sum.magnitude();
        if (--total->rows == 0)
            m_totals.erase(total);
    }
    return true;
}

void CentsTotals::addMagnitude(Total &total, const CentsSum &magnitude)
{
    // Counts just the step across the limit, so a total already beyond it is not counted twice.
    const bool wasBounded = total.magnitude <= Largest;
    total.magnitude += magnitude;
    if (wasBounded && total.magnitude > Largest)
        ++m_unbounded;
}

qint64 CentsTotals::value(int figure, int member, const QString &currency) const
{
    return m_totals.value({figure, member, currency}).value;
}

QMap<std::pair<int, QString>, qint64> CentsTotals::figure(int figure) const
{
    QMap<std::pair<int, QString>, qint64> totals;
    // Keys sort by figure, then member, then currency, so one figure's totals lie side by side,
    // starting at the smallest member and an empty currency.
    for (auto it = m_totals.lowerBound({figure, std::numeric_limits<int>::min(), QString()});
         it != m_totals.cend() && std::get<0>(it.key()) == figure; ++it)
        totals.insert({std::get<1>(it.key()), std::get<2>(it.key())}, it.value().value);
    return totals;
}
