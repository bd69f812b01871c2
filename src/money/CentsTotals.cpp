#include "money/CentsTotals.h"

#include <limits>

void CentsTotals::add(int figure, int member, const QString &currency, qint64 cents)
{
    m_pending[{figure, member, currency}] += cents;
}

void CentsTotals::subtract(int figure, int member, const QString &currency, qint64 cents)
{
    m_pending[{figure, member, currency}] -= cents;
}

bool CentsTotals::commit()
{
    QList<std::pair<Key, qint64>> updated;
    updated.reserve(m_pending.size());
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        CentsSum sum = it.value();
        sum += m_totals.value(it.key());
        const std::optional<qint64> total = sum.value();
        if (!total) {
            m_pending.clear();
            return false;
        }
        updated.append({it.key(), *total});
    }
    for (const auto &[key, total] : std::as_const(updated))
        m_totals.insert(key, total);
    m_pending.clear();
    return true;
}

qint64 CentsTotals::value(int figure, int member, const QString &currency) const
{
    return m_totals.value({figure, member, currency});
}

QMap<std::pair<int, QString>, qint64> CentsTotals::figure(int figure) const
{
    QMap<std::pair<int, QString>, qint64> totals;
    for (auto it = m_totals.lowerBound({figure, std::numeric_limits<int>::min(), QString()});
         it != m_totals.cend() && std::get<0>(it.key()) == figure; ++it)
        totals.insert({std::get<1>(it.key()), std::get<2>(it.key())}, it.value());
    return totals;
}
