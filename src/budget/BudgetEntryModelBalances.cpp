// Who owes whom: nets in the base currency and per currency, settle-up, recorded payments, the auto-done rule.

#include "budget/BudgetEntryModel.h"

#include <QSet>

#include "foundation/Clock.h"
#include "foundation/ItemIds.h"
#include "spaces/BalanceCalculator.h"

#include <algorithm>

// Derives balances, settle-up suggestions and recorded payments from the entry list and the
// running totals in m_totals. Reads of nets start from two figures there: one net per member in
// the base currency, and one per member and currency. The second decides whether anything is still
// owed, so applyAutoDone, openNetBalances and simplifiedSettlements all build on currencyNets. A
// payment is an ordinary entry with its settlement flag set; addSettlement inserts it at the top
// and then lets applyAutoDone close the open entries once the nets are zero. clearSettlements goes
// the other way and reopens what is left.
int BudgetEntryModel::settlementCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const BudgetEntry &entry) { return entry.settlement; }));
}

BudgetEntryModel::MemberCurrencyNets BudgetEntryModel::currencyNets() const
{
    return m_totals.figure(CurrencyNet);
}

// Works on the whole list at once: one nonzero net in any currency keeps each open entry open.
// Returns true only if at least one entry was closed, and settledIds may be null.
bool BudgetEntryModel::applyAutoDone(QList<int> *settledIds)
{
    const auto isOpen = [](const BudgetEntry &entry) { return !entry.done && !entry.settlement; };
    // Tested before the nets, because with nothing open there is nothing to change and the caller
    // must get false.
    if (std::none_of(m_entries.cbegin(), m_entries.cend(), isOpen))
        return false;
    const MemberCurrencyNets nets = currencyNets();
    if (std::any_of(nets.cbegin(), nets.cend(), [](qint64 net) { return net != 0; }))
        return false;
    for (int row = 0; row < count(); ++row) {
        BudgetEntry &entry = m_entries[row];
        if (!isOpen(entry))
            continue;
        entry.done = true;
        if (settledIds)
            settledIds->append(entry.id);
        emitRowChanged(row, {DoneRole, IsDueSoonRole, IsOverdueRole});
    }
    return true;
}

QVariantList BudgetEntryModel::netBalances() const
{
    const auto nets = m_totals.figure(MemberNet);
    QVariantList result;
    for (auto it = nets.cbegin(); it != nets.cend(); ++it)
        result.append(QVariantMap{{QStringLiteral("memberId"), it.key().first},
                                  {QStringLiteral("net"), qlonglong(it.value())}});
    return result;
}

QVariantList BudgetEntryModel::openNetBalances() const
{
    // Entries convert at their stored rates and settlements at the day's, so a debt paid back in full can
    // leave cents in the base figure; only a member with an unconverted net still owes or is owed.
    QSet<int> open;
    // Example: 10.00 lent at a rate of 0.90 and paid back at 0.91 leaves 0.10 in the base
    // currency, while the net in the lent currency is 0. The member is then not in the open set
    // and is shown with 0.
    const MemberCurrencyNets nets = currencyNets();
    for (auto it = nets.cbegin(); it != nets.cend(); ++it) {
        if (it.value() != 0)
            open.insert(it.key().first);
    }
    QVariantList result = netBalances();
    for (QVariant &row : result) {
        QVariantMap map = row.toMap();
        if (!open.contains(map.value(QStringLiteral("memberId")).toInt())) {
            map.insert(QStringLiteral("net"), qlonglong(0));
            // toMap gives a copy, so the changed map has to be written back into the row. The
            // member stays in the list with a net of 0.
            row = map;
        }
    }
    return result;
}

QVariantList BudgetEntryModel::netBalancesByCurrency() const
{
    const MemberCurrencyNets nets = currencyNets();
    QVariantList result;
    for (auto it = nets.cbegin(); it != nets.cend(); ++it) {
        if (it.value() == 0)
            continue;
        result.append(QVariantMap{{QStringLiteral("memberId"), it.key().first},
                                  {QStringLiteral("currency"), it.key().second},
                                  {QStringLiteral("net"), qlonglong(it.value())}});
    }
    return result;
}

QVariantList BudgetEntryModel::simplifiedSettlements() const
{
    const MemberCurrencyNets nets = currencyNets();
    CurrencyNets byCurrency;
    for (auto it = nets.cbegin(); it != nets.cend(); ++it) {
        // Regroups the nets from member and currency to currency first, so that debts are settled
        // within one currency. Members who are even in a currency are left out of its group.
        if (it.value() != 0)
            byCurrency[it.key().second][it.key().first] = it.value();
    }
    QVariantList result;
    for (const Settlement &settlement : settlementsByCurrency(byCurrency, m_baseCurrency)) {
        result.append(QVariantMap{{QStringLiteral("from"), settlement.from},
                                  {QStringLiteral("to"), settlement.to},
                                  {QStringLiteral("amount"), qlonglong(settlement.amount)},
                                  {QStringLiteral("currency"), settlement.currency}});
    }
    return result;
}

bool BudgetEntryModel::addSettlement(int fromId, int toId, qlonglong amount, const QString &title,
                                     const QString &currency, qlonglong rateMicros)
{
    // Refuses unset members, a payment to oneself and amounts below one cent before anything is
    // built.
    if (fromId < 0 || toId < 0 || fromId == toId || amount < 1)
        return false;
    BudgetEntry entry;
    entry.title = title.isEmpty() ? tr("Payment: %1 → %2").arg(QString::number(fromId), QString::number(toId)) : title;
    entry.amount = amount;
    entry.currency = currencyCode(currency);
    entry.rate = rateFor(entry.currency, rateMicros);
    entry.payerId = fromId;
    // The payment is an entry that fromId paid in full and whose whole share falls on toId. The
    // breakdown set below is what an equal split over one member gives, so reading the entry back
    // from JSON yields the same parts.
    entry.payers = {Payer{fromId, amount}};
    entry.memberIds = {toId};
    entry.splitMode = QStringLiteral("equal");
    entry.splitBreakdown = {amount};
    entry.paidDate = Clock::today();
    entry.done = true;
    entry.settlement = true;
    entry.createdAt = Clock::currentMSecsSinceEpoch();
    // Checked before an id is taken, so a payment that does not fit the totals leaves both the
    // list and the id counter alone.
    if (!fitsTotals(0, entry, true))
        return false;
    entry.id = takeItemId(m_nextId);
    if (entry.id == 0)
        return false;
    beginInsertRows(QModelIndex(), 0, 0);
    m_entries.prepend(entry);
    countChange(nullptr, 0);
    endInsertRows();
    // Has to follow endInsertRows, since it emits row changes and these must not fall inside an
    // open insertion.
    applyAutoDone(nullptr);
    emit countsChanged();
    return true;
}

void BudgetEntryModel::clearSettlements()
{
    if (settlementCount() == 0)
        return;
    beginResetModel();
    // Runs from the end so that removing a row does not shift rows still to be visited. Remaining
    // entries are all reopened, whether applyAutoDone closed them or they were done for another
    // reason.
    for (qsizetype row = m_entries.size() - 1; row >= 0; --row) {
        if (m_entries.at(row).settlement)
            m_entries.removeAt(row);
        else
            m_entries[row].done = false;
    }
    recount();
    endResetModel();
    emit countsChanged();
}
