// Where the money of a list went: totals, counts and the breakdowns by category and person. Settlements
// are payments between members, not spending, and count in none of them. The totals are kept over the
// entries that fit them, so that no figure of a list can wrap around.

#include "budget/BudgetEntryModel.h"

#include <algorithm>

qlonglong BudgetEntryModel::totalAmount() const
{
    return m_totals.value(Spend);
}

qlonglong BudgetEntryModel::doneAmount() const
{
    return baseSum([](const BudgetEntry &entry) { return !entry.settlement && entry.done; });
}

qint64 BudgetEntryModel::baseSum(const std::function<bool(const BudgetEntry &)> &take) const
{
    CentsSum sum;
    for (const BudgetEntry &entry : m_entries) {
        if (entry.inTotals && take(entry))
            sum += entryBaseAmount(entry);
    }
    // Base amounts are never negative, so a part of the counted expenses or of the counted dated entries stays
    // within their checked total.
    return sum.value().value_or(0);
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
    QMap<QString, CentsSum> totals;
    for (const BudgetEntry &entry : m_entries) {
        if (!entry.settlement && entry.inTotals)
            totals[entry.category] += entryBaseAmount(entry);
    }
    // The map is in ascending text order already; the stable sort keeps it for equal totals. Each total is a
    // part of the counted entries' checked total, as in baseSum.
    QList<std::pair<QString, qint64>> rows;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        rows.append({it.key(), it.value().value().value_or(0)});
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QVariantList result;
    for (const auto &[category, amount] : std::as_const(rows))
        result.append(QVariantMap{{QStringLiteral("category"), category}, {QStringLiteral("amount"), qlonglong(amount)}});
    return result;
}

QVariantList BudgetEntryModel::memberSpending() const
{
    QMap<int, qint64> paid;
    const auto paidTotals = m_totals.figure(MemberPaid);
    for (auto it = paidTotals.cbegin(); it != paidTotals.cend(); ++it)
        paid.insert(it.key().first, it.value());
    QMap<int, qint64> shares;
    const auto shareTotals = m_totals.figure(MemberShare);
    for (auto it = shareTotals.cbegin(); it != shareTotals.cend(); ++it)
        shares.insert(it.key().first, it.value());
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

bool BudgetEntryModel::addParts(const BudgetEntry &entry, CentsParts &parts) const
{
    const std::optional<BaseFigures> figures = baseFigures(entry);
    if (!figures)
        return false;
    const qint64 base = figures->amount;
    // Only the due-soon amount adds settlements' base amounts, and only of dated ones: an undated settlement of
    // any size must not leave expenses out.
    if (entry.date.isValid())
        parts.add(DatedBaseAmount, 0, QString(), base);
    if (!entry.settlement)
        parts.add(Spend, 0, QString(), base);
    for (const Payer &credit : figures->credits) {
        if (credit.memberId < 0)
            continue;
        parts.add(MemberNet, credit.memberId, QString(), credit.amount);
        if (!entry.settlement)
            parts.add(MemberPaid, credit.memberId, QString(), credit.amount);
    }
    const QList<qint64> &shares = figures->shares;
    for (qsizetype i = 0; i < qMin(entry.memberIds.size(), shares.size()); ++i) {
        const int memberId = entry.memberIds.at(i).toInt();
        parts.subtract(MemberNet, memberId, QString(), shares.at(i));
        if (!entry.settlement)
            parts.add(MemberShare, memberId, QString(), shares.at(i));
    }

    // In its own currency, without conversion.
    const QString code = entry.currency.isEmpty() ? m_baseCurrency : entry.currency;
    if (entry.payers.isEmpty() && entry.payerId >= 0)
        parts.add(CurrencyNet, entry.payerId, code, entry.amount);
    for (const Payer &payer : entry.payers) {
        if (payer.memberId >= 0)
            parts.add(CurrencyNet, payer.memberId, code, payer.amount);
    }
    for (qsizetype i = 0; i < qMin(entry.memberIds.size(), entry.splitBreakdown.size()); ++i) {
        const int memberId = entry.memberIds.at(i).toInt();
        if (memberId >= 0)
            parts.subtract(CurrencyNet, memberId, code, entry.splitBreakdown.at(i));
    }
    return true;
}

bool BudgetEntryModel::fitsTotals(int row, const BudgetEntry &entry, bool inserting) const
{
    return keepsCounting(m_totals, m_entries, row, entry, inserting,
                         [this](const BudgetEntry &e, CentsParts &parts) { return addParts(e, parts); });
}

void BudgetEntryModel::recount()
{
    m_totals = countRows(
        m_entries, [this](const BudgetEntry &e, CentsParts &parts) { return addParts(e, parts); },
        "BudgetEntryModel", "budget_lists");
}

void BudgetEntryModel::countChange(const BudgetEntry *leaving, int comingAt)
{
    ::countChange(
        m_totals, m_entries, leaving, comingAt,
        [this](const BudgetEntry &e, CentsParts &parts) { return addParts(e, parts); }, "BudgetEntryModel",
        "budget_lists");
}
