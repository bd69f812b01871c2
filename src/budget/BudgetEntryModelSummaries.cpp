// Where the money of a list went: totals, counts and the breakdowns by category and person. Settlements
// are payments between members, not spending, and count in none of them.

#include "budget/BudgetEntryModel.h"

#include <algorithm>

qlonglong BudgetEntryModel::totalAmount() const
{
    qint64 total = 0;
    for (const BudgetEntry &entry : m_entries) {
        if (!entry.settlement)
            total += entryBaseAmount(entry);
    }
    return total;
}

qlonglong BudgetEntryModel::doneAmount() const
{
    qint64 total = 0;
    for (const BudgetEntry &entry : m_entries) {
        if (!entry.settlement && entry.done)
            total += entryBaseAmount(entry);
    }
    return total;
}

int BudgetEntryModel::doneCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const BudgetEntry &entry) { return !entry.settlement && entry.done; }));
}

QString BudgetEntryModel::firstTitle() const
{
    for (const BudgetEntry &entry : m_entries) {
        if (!entry.settlement && !entry.title.trimmed().isEmpty())
            return entry.title;
    }
    return {};
}

QVariantList BudgetEntryModel::categoryTotals() const
{
    QMap<QString, qint64> totals;
    for (const BudgetEntry &entry : m_entries) {
        if (!entry.settlement)
            totals[entry.category] += entryBaseAmount(entry);
    }
    // The map is in ascending text order already; the stable sort keeps it for equal totals.
    QList<std::pair<QString, qint64>> rows;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        rows.append({it.key(), it.value()});
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QVariantList result;
    for (const auto &[category, amount] : std::as_const(rows))
        result.append(QVariantMap{{QStringLiteral("category"), category}, {QStringLiteral("amount"), qlonglong(amount)}});
    return result;
}

QVariantList BudgetEntryModel::memberSpending() const
{
    QMap<int, qint64> paid;
    addPaidTotals(paid, false);
    QMap<int, qint64> shares;
    for (const BudgetEntry &entry : m_entries) {
        if (entry.settlement)
            continue;
        const QList<qint64> parts = baseShares(entry);
        const qsizetype positions = qMin(entry.memberIds.size(), parts.size());
        for (qsizetype i = 0; i < positions; ++i)
            shares[entry.memberIds.at(i).toInt()] += parts.at(i);
    }
    QList<int> members = shares.keys();
    for (auto it = paid.cbegin(); it != paid.cend(); ++it) {
        if (!shares.contains(it.key()))
            members.append(it.key());
    }
    std::sort(members.begin(), members.end(), [&shares](int a, int b) {
        const qint64 shareA = shares.value(a);
        const qint64 shareB = shares.value(b);
        return shareA != shareB ? shareA > shareB : a < b;
    });
    QVariantList result;
    for (int memberId : std::as_const(members)) {
        result.append(QVariantMap{{QStringLiteral("memberId"), memberId},
                                  {QStringLiteral("share"), qlonglong(shares.value(memberId))},
                                  {QStringLiteral("paid"), qlonglong(paid.value(memberId))}});
    }
    return result;
}
