// Figures across the active budget lists: balances per person, the merged reminders and the merged history.

#include "budget/BudgetManager.h"

#include <QSet>

#include <algorithm>
#include <vector>

#include "foundation/Clock.h"
#include "money/Money.h"

namespace {

// The currencies a list is counted in: those with any non-zero net, else the list's own.
QStringList countedCurrencies(const MemberNets &nets, const BudgetList &list)
{
    // The fallback gives a list without open balances one currency to be counted in, so its
    // members still show up there with zero. The list's own currency is not added to others: a EUR
    // list whose only nets are in USD yields just USD.
    return nets.isEmpty() ? QStringList{list.currency} : nets.keys();
}

} // namespace

// Regroups the entry model's flat rows, so (EUR, 1, 500), (EUR, 2, -500), (USD, 1, 300) become EUR
// {1: 500, 2: -500} and USD {1: 300}. A second row for the same currency and member would replace
// the first, not add to it. `entries` must not be null.
MemberNets memberNetsByCurrency(const BudgetEntryModel *entries)
{
    MemberNets nets;
    const QVariantList rows = entries->netBalancesByCurrency();
    for (const QVariant &value : rows) {
        const QVariantMap row = value.toMap();
        nets[row.value(QStringLiteral("currency")).toString()].insert(row.value(QStringLiteral("memberId")).toInt(),
                                                                      row.value(QStringLiteral("net")).toLongLong());
    }
    return nets;
}

// Sums each person's net per currency over the active lists. With 500 in one EUR list and -200 in
// another, person 1 gets a single EUR row with net 300 and budgetCount 2. Amounts in different
// currencies are never added together.
QVariantList BudgetManager::memberBalances() const
{
    // A list whose net would take a person's sum beyond the 64-bit range is left out of that sum and count.
    QMap<std::pair<int, QString>, CentsSum> sums;
    QMap<std::pair<int, QString>, int> counts;
    for (const BudgetList &list : m_core.rows()) {
        const MemberNets nets = memberNetsByCurrency(list.entries);
        for (const QString &currency : countedCurrencies(nets, list)) {
            const QHash<int, qint64> inCurrency = nets.value(currency);
            // The union of listed members and people with a net: someone who is both counts once,
            // a settled member joins with 0, and a person no longer listed stays visible while a
            // net remains.
            QSet<int> people;
            for (const QVariant &memberId : list.memberIds)
                people.insert(memberId.toInt());
            for (auto it = inCurrency.cbegin(); it != inCurrency.cend(); ++it)
                people.insert(it.key());
            for (const int person : std::as_const(people)) {
                if (person < 0)
                    continue;
                const std::pair<int, QString> key{person, currency};
                if (sums[key].tryAdd(inCurrency.value(person, 0)))
                    counts[key] += 1;
            }
        }
    }
    QVariantList rows;
    // The map's key order makes the rows ascend by member id, then by currency code.
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        rows.append(QVariantMap{{QStringLiteral("memberId"), it.key().first},
                                {QStringLiteral("currency"), it.key().second},
                                {QStringLiteral("net"), qlonglong(*it.value().value())},
                                {QStringLiteral("budgetCount"), counts.value(it.key())}});
    }
    return rows;
}

QVariantList BudgetManager::balancesForMember(int memberId, const QString &currency) const
{
    // Only the filter is normalised, so " eur " finds "EUR"; a blank filter lets all currencies
    // through.
    const QString filter = currency.trimmed().toUpper();
    QVariantList rows;
    for (const BudgetList &list : m_core.rows()) {
        const MemberNets nets = memberNetsByCurrency(list.entries);
        const bool member = list.memberIds.contains(QVariant(memberId));
        for (const QString &code : countedCurrencies(nets, list)) {
            if (!filter.isEmpty() && code != filter)
                continue;
            // A currency that came from the fallback has no nets, so both lookups end in 0. Such a
            // row is kept for a member of the list and dropped for anyone else.
            const qint64 net = nets.value(code).value(memberId, 0);
            if (!member && net == 0)
                continue;
            rows.append(QVariantMap{{QStringLiteral("listTitle"), displayTitle(list)},
                                    {QStringLiteral("net"), qlonglong(net)},
                                    {QStringLiteral("currency"), code},
                                    {QStringLiteral("entries"), QVariant::fromValue(list.entries)}});
        }
    }
    return rows;
}

QVariantList BudgetManager::billReminders(int days) const
{
    const QDate today = Clock::today();
    // The cached reminders hold for one day and one window only. Emptying m_billsFrom is what
    // retires the merged result, since m_bills itself keeps its old content.
    if (today != m_billsDay || days != m_billsDays) {
        m_billsOf.clear();
        m_billsBefore.clear();
        m_billsFrom.clear();
        m_billsDay = today;
        m_billsDays = days;
    }
    QList<const BudgetEntryModel *> from;
    from.reserve(m_core.count());
    for (const BudgetList &list : m_core.rows())
        from.append(list.entries);
    // An edit of a list drops its reminders from m_billsOf: while every list still has its own, nothing changed.
    const bool allKept = std::all_of(from.cbegin(), from.cend(), [this](const BudgetEntryModel *entries) {
        return m_billsOf.contains(entries);
    });
    // Without active lists, `from` equals a just cleared m_billsFrom and allKept is trivially
    // true, so the emptiness test is needed to keep an outdated m_bills from being returned.
    if (from == m_billsFrom && allKept && !from.isEmpty())
        return m_bills;
    bool changed = from != m_billsFrom || from.isEmpty();
    // Same-day reminders stay in list order: each list's are sorted on the day once, as they are made, and the
    // lists merged in their order (a mark paid merges some thousand reminders again).
    qsizetype total = 0;
    for (const BudgetList &list : m_core.rows()) {
        auto own = m_billsOf.find(list.entries);
        if (own == m_billsOf.end()) {
            QList<std::pair<qint64, QVariant>> items =
                list.entries->datedBillReminders(days, today, displayTitle(list));
            std::stable_sort(items.begin(), items.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            // A list with no earlier reminders to compare with counts as changed, even if it has
            // none now.
            const auto before = m_billsBefore.constFind(list.entries);
            if (before == m_billsBefore.cend() || *before != items)
                changed = true;
            own = m_billsOf.insert(list.entries, items);
        }
        total += own->size();
    }
    // The earlier reminders serve one comparison; from here on m_billsOf holds the current state
    // of every active list.
    m_billsBefore.clear();
    m_billsFrom = from;
    if (!changed)
        return m_bills;
    // Each step takes the earliest head of the lists' runs, the first list's on a tie.
    struct Run
    {
        // Both pointers reach into the lists held by m_billsOf, which must therefore stay
        // unmodified until the merge is done.
        const std::pair<qint64, QVariant> *next;
        const std::pair<qint64, QVariant> *end;
    };
    std::vector<Run> runs;
    runs.reserve(size_t(m_core.count()));
    for (const BudgetList &list : m_core.rows()) {
        const QList<std::pair<qint64, QVariant>> &own = *m_billsOf.constFind(list.entries);
        // Leaving out empty runs means each run has a head that can be read.
        if (!own.isEmpty())
            runs.push_back({own.constData(), own.constData() + own.size()});
    }
    QVariantList items;
    items.reserve(total);
    // With days 10 and 12 in the first list and 10 and 11 in the second, the order is 10 (first),
    // 10 (second), 11, 12.
    while (!runs.empty()) {
        auto earliest = runs.begin();
        for (auto run = runs.begin() + 1; run != runs.end(); ++run) {
            if (run->next->first < earliest->next->first)
                earliest = run;
        }
        items.append(earliest->next->second);
        // Erasing keeps the remaining runs in list order, which the tie rule relies on.
        if (++earliest->next == earliest->end)
            runs.erase(earliest);
    }
    m_bills = items;
    return items;
}

void BudgetManager::forgetBillsOf(const BudgetEntryModel *entries)
{
    // After a second edit with no read in between there is nothing left to move, so m_billsBefore
    // keeps the state that m_bills was merged from.
    if (const auto own = m_billsOf.constFind(entries); own != m_billsOf.cend()) {
        m_billsBefore.insert(entries, *own);
        m_billsOf.erase(own);
    }
}

// Null means all active lists; a model that belongs to none of them gives an empty history.
QVariantList BudgetManager::historyFor(BudgetEntryModel *entries) const
{
    return mergedHistory(entries, [](const BudgetEntry &) { return true; });
}

QVariantList BudgetManager::historyWhere(const std::function<bool(const BudgetEntry &)> &take) const
{
    return mergedHistory(nullptr, take);
}

QVariantList BudgetManager::mergedHistory(const BudgetEntryModel *only,
                                          const std::function<bool(const BudgetEntry &)> &take) const
{
    QVariantList items;
    for (const BudgetList &list : m_core.rows()) {
        if (only && list.entries != only)
            continue;
        const QVariantList own = list.entries->historyOf(take);
        if (own.isEmpty())
            continue;
        const QString title = displayTitle(list);
        for (const QVariant &value : own) {
            QVariantMap item = value.toMap();
            item.insert(QStringLiteral("listTitle"), title);
            item.insert(QStringLiteral("entries"), QVariant::fromValue(list.entries));
            items.append(item);
        }
    }
    // Newest first; entries with equal times keep the lists' order, and a row without createdAt
    // reads as 0.
    std::stable_sort(items.begin(), items.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value(QStringLiteral("createdAt")).toLongLong()
               > b.toMap().value(QStringLiteral("createdAt")).toLongLong();
    });
    return items;
}
