/*
 * Turns the ledger's totals into listed balances and suggested payments, and records such payments
 * on request. recalculate() reads the nets from the expense model, settles each currency with the
 * greedy loop and keeps the raw results; relabel() then joins them with names, initials and tints
 * into the lists QML reads. Since the raw results are kept, a changed label reruns only that
 * second half. settleUp() works from freshly read nets and writes rows back to the expense model,
 * whose row signals lead to recalculate() again. recalculate() does nothing until both models are
 * set.
 */
#include "spaces/BalanceCalculator.h"

#include <algorithm>

namespace {

// A rate in millionths that leaves an amount unchanged; settleUp() falls back to it when no row
// supplies a rate.
constexpr qint64 OneToOne = 1000000;

// Magnitudes are unsigned, so that a net of the most negative 64-bit value has one too.
struct Side
{
    quint64 amount;
    int id;
};

// The greedy loop over (member id, net) pairs in ascending id. Working on the pairs rather than on a list
// indexed by id keeps a stray large member id in stored rows from sizing a huge list.
QList<Transfer> settlePairs(const QList<std::pair<int, qint64>> &nets)
{
    QList<Side> creditors;
    QList<Side> debtors;
    for (const auto &[id, net] : nets) {
        // Negating in unsigned arithmetic is defined for the most negative value too, where -net
        // would overflow. Members with a net of 0 join neither side, so they take part in no
        // payment.
        if (net > 0)
            creditors.append({quint64(net), id});
        else if (net < 0)
            debtors.append({0 - quint64(net), id});
    }
    // The id breaks ties, so the order is total and the unstable std::sort cannot change which
    // payments come out.
    const auto largestFirst = [](const Side &a, const Side &b) {
        return a.amount != b.amount ? a.amount > b.amount : a.id < b.id;
    };
    QList<Transfer> transfers;
    // Every pass brings at least one side to zero and removes it, so the loop ends after at most
    // creditors + debtors - 1 payments. Nets of +500, -300 and -200 for members 0, 1 and 2 give 1
    // → 0: 300, then 2 → 0: 200. If the nets do not add up to zero, the rest of the longer side
    // stays unpaid.
    while (!creditors.isEmpty() && !debtors.isEmpty()) {
        // Sorting again is needed because a payment shrinks the heads: creditors of 500 and 400
        // become 200 and 400 after a payment of 300, and the second must now come first.
        std::sort(creditors.begin(), creditors.end(), largestFirst);
        std::sort(debtors.begin(), debtors.end(), largestFirst);
        // These refer into the lists, so both amounts are reduced before either head is removed.
        // Removing the creditor leaves the debtor reference valid, as it points into the other
        // list.
        Side &creditor = creditors.first();
        Side &debtor = debtors.first();
        // A credit is at most the largest 64-bit value, so the payment always fits.
        const quint64 paid = qMin(creditor.amount, debtor.amount);
        transfers.append(Transfer{debtor.id, creditor.id, qint64(paid)});
        creditor.amount -= paid;
        debtor.amount -= paid;
        if (creditor.amount == 0)
            creditors.removeFirst();
        if (debtor.amount == 0)
            debtors.removeFirst();
    }
    return transfers;
}

} // namespace

QList<Transfer> settleGreedy(const QList<qint64> &nets)
{
    QList<std::pair<int, qint64>> pairs;
    // The position in the list is the member id, so members without a balance need a 0 in their
    // place.
    for (qsizetype id = 0; id < nets.size(); ++id)
        pairs.append({int(id), nets.at(id)});
    return settlePairs(pairs);
}

QList<Settlement> settlementsByCurrency(const CurrencyNets &nets, const QString &firstCurrency)
{
    QStringList codes = nets.keys();
    // The first currency sorts before every other code but not before itself, as a strict ordering
    // must. With JPY first, the keys EUR, JPY, USD become JPY, EUR, USD.
    std::stable_sort(codes.begin(), codes.end(), [&firstCurrency](const QString &a, const QString &b) {
        if (a == firstCurrency || b == firstCurrency)
            return a == firstCurrency && b != firstCurrency;
        return a < b;
    });
    QList<Settlement> settlements;
    for (const QString &code : std::as_const(codes)) {
        const QMap<int, qint64> members = nets.value(code);
        QList<std::pair<int, qint64>> pairs;
        // The map runs in ascending id, the order settlePairs() is given its pairs in. Negative
        // ids are left out of the payments.
        for (auto it = members.cbegin(); it != members.cend(); ++it) {
            if (it.key() >= 0)
                pairs.append({it.key(), it.value()});
        }
        for (const Transfer &transfer : settlePairs(pairs))
            settlements.append(Settlement{transfer.from, transfer.to, transfer.amount, code});
    }
    return settlements;
}

BalanceCalculator::BalanceCalculator(QObject *parent)
    : QObject(parent)
{
}

BalanceCalculator::~BalanceCalculator() = default;

void BalanceCalculator::setExpenses(ExpenseModel *expenses)
{
    if (m_expenses == expenses)
        return;
    // The old model must be let go entirely, or its row signals would keep triggering
    // recalculations for a ledger no longer shown.
    if (m_expenses)
        disconnect(m_expenses, nullptr, this, nullptr);
    m_expenses = expenses;
    if (expenses) {
        // The expense model brings its totals up to date before these signals go out, so
        // recalculate() may read them directly inside the slot.
        connect(expenses, &QAbstractItemModel::rowsInserted, this, &BalanceCalculator::recalculate);
        connect(expenses, &QAbstractItemModel::rowsRemoved, this, &BalanceCalculator::recalculate);
        connect(expenses, &QAbstractItemModel::dataChanged, this, &BalanceCalculator::recalculate);
        connect(expenses, &QAbstractItemModel::modelReset, this, &BalanceCalculator::recalculate);
        connect(expenses, &ExpenseModel::baseCurrencyChanged, this, &BalanceCalculator::onBaseCurrencyChanged);
    }
    // currency() reads through the expense model, so another model can mean another currency.
    emit expensesChanged();
    emit currencyChanged();
    recalculate();
}

void BalanceCalculator::setMembers(MemberModel *members)
{
    if (m_members == members)
        return;
    m_members = members;
    if (members) {
        // Which members there are decides whose nets are listed; a rename or a new tint changes labels only.
        connect(members, &MemberModel::countChanged, this, &BalanceCalculator::recalculate, Qt::UniqueConnection);
        connect(members, &MemberModel::revisionChanged, this, &BalanceCalculator::relabel, Qt::UniqueConnection);
    }
    emit membersChanged();
    recalculate();
}

void BalanceCalculator::setPeople(const QVariantList &memberIds)
{
    QList<int> people;
    for (const QVariant &id : memberIds)
        people.append(id.toInt());
    // An unset list equals no list, not even an empty one, so a first empty list still takes
    // effect: from then on only people with a balance in the rows are listed.
    if (m_people == people)
        return;
    m_people = people;
    recalculate();
}

void BalanceCalculator::recalculate()
{
    if (!m_expenses || !m_members)
        return;
    // All three results are replaced before relabel() runs, because it lists them together. The
    // payments come from the unconverted nets per currency, so no exchange rate enters them.
    m_computedNets = computeNets();
    m_computedByCurrency = netsByCurrencyMap();
    m_computedSettlements = settlementsByCurrency(m_computedByCurrency, m_expenses->baseCurrency());
    m_computed = true;
    relabel();
}

void BalanceCalculator::relabel()
{
    // A label change can arrive before the first calculation, when there are no amounts to list
    // yet.
    if (!m_computed || !m_expenses || !m_members)
        return;
    const QMap<int, qint64> &nets = m_computedNets;
    m_nets.clear();
    for (auto it = nets.cbegin(); it != nets.cend(); ++it) {
        const int id = it.key();
        const QString name = m_members->nameOf(id);
        // A person without a name is dropped only when square; an open balance stays listed even
        // if the member list does not know its owner.
        if (name.isEmpty() && it.value() == 0)
            continue;
        m_nets.append(QVariantMap{{QStringLiteral("memberId"), id},
                                  {QStringLiteral("name"), name},
                                  {QStringLiteral("initials"), m_members->initialsOf(id)},
                                  {QStringLiteral("tint"), m_members->colorOf(id)},
                                  {QStringLiteral("net"), qlonglong(it.value())}});
    }

    const CurrencyNets &byCurrency = m_computedByCurrency;
    m_netsByCurrency.clear();
    m_userNetsByCurrency.clear();
    // Goes by currency code and then by member id, the order of the maps; the settlements differ
    // in that they start with the base currency.
    for (auto currency = byCurrency.cbegin(); currency != byCurrency.cend(); ++currency) {
        for (auto member = currency->cbegin(); member != currency->cend(); ++member) {
            m_netsByCurrency.append(QVariantMap{{QStringLiteral("memberId"), member.key()},
                                                {QStringLiteral("name"), m_members->nameOf(member.key())},
                                                {QStringLiteral("initials"), m_members->initialsOf(member.key())},
                                                {QStringLiteral("tint"), m_members->colorOf(member.key())},
                                                {QStringLiteral("currency"), currency.key()},
                                                {QStringLiteral("net"), qlonglong(member.value())}});
        }
        // Member 0 is the user. Zero nets never reach this map, so a currency in which the user is
        // square has no entry here.
        if (currency->contains(0))
            m_userNetsByCurrency.append(QVariantMap{{QStringLiteral("currency"), currency.key()},
                                                    {QStringLiteral("net"), qlonglong(currency->value(0))}});
    }
    // Only currencies with an open balance count, so a second currency in which everyone is square
    // does not set this.
    m_multiCurrency = byCurrency.size() > 1;

    m_settlements.clear();
    for (const Settlement &s : std::as_const(m_computedSettlements)) {
        m_settlements.append(QVariantMap{{QStringLiteral("from"), s.from},
                                         {QStringLiteral("to"), s.to},
                                         {QStringLiteral("fromName"), m_members->nameOf(s.from)},
                                         {QStringLiteral("toName"), m_members->nameOf(s.to)},
                                         {QStringLiteral("fromInitials"), m_members->initialsOf(s.from)},
                                         {QStringLiteral("fromTint"), m_members->colorOf(s.from)},
                                         {QStringLiteral("amount"), qlonglong(s.amount)},
                                         {QStringLiteral("currency"), s.currency}});
    }
    m_userNet = nets.value(0);
    // Sent once, after every list is rebuilt, so that a listener never sees new nets beside old
    // settlements.
    emit changed();
}

qlonglong BalanceCalculator::netBalance(int memberId) const
{
    // Computed from the models at each call, not from the last recalculate(); an unknown member
    // gives 0.
    return computeNets().value(memberId);
}

int BalanceCalculator::settleUp(int memberId)
{
    if (!m_expenses || !m_members)
        return 0;
    const QString base = m_expenses->baseCurrency();
    // A list of its own, because each recorded payment changes the ledger and makes recalculate()
    // replace the stored settlements while this loop is still running.
    const QList<Settlement> payments = settlementsByCurrency(netsByCurrencyMap(), base);
    int recorded = 0;
    for (const Settlement &payment : payments) {
        // Payments the member makes and payments the member receives are both recorded; those
        // between other people stay open.
        if (payment.from != memberId && payment.to != memberId)
            continue;
        // The model may be gone if a recorded payment made someone delete it.
        if (!m_expenses)
            break;
        const QString title = tr("Payment: %1 → %2").arg(m_members->nameOf(payment.from), m_members->nameOf(payment.to));
        qint64 rate = OneToOne;
        // A foreign payment takes the rate of the first listed row in the same currency, and new
        // rows go in at the top of the ledger. Rows without a code count as the base currency.
        if (payment.currency != base) {
            const QList<Expense> &rows = m_expenses->expenses();
            const auto match = std::find_if(rows.cbegin(), rows.cend(), [&](const Expense &row) {
                return (row.currency.isEmpty() ? base : row.currency) == payment.currency && row.rate > 0;
            });
            if (match != rows.cend())
                rate = match->rate;
        }
        // The model may refuse a payment, so only accepted ones are counted.
        if (m_expenses->addSettlement(payment.from, payment.to, payment.amount, title, payment.currency, rate))
            ++recorded;
    }
    return recorded;
}

QMap<int, qint64> BalanceCalculator::computeNets() const
{
    QMap<int, qint64> nets;
    if (!m_members)
        return nets;
    // Everyone listed starts at 0, so that people no row mentions still appear as square.
    for (int id : m_people ? *m_people : m_members->ids())
        nets.insert(id, 0);
    if (!m_expenses)
        return nets;
    // Everyone the rows name counts, whatever the member list holds: a sync or a restore brings people by ids
    // of their own, and the ledger may arrive before the list does. Beside a space's people, only those with a
    // balance: a split leaves a zero share for everyone up to its last id.
    const QMap<int, qint64> rowNets = m_expenses->memberNets();
    // Starting at id 0 skips negative ids. With people 0 and 1 set, a row net of 0 for member 2 is
    // left out, while -500 for member 2 is listed.
    for (auto it = rowNets.lowerBound(0); it != rowNets.cend(); ++it) {
        if (!m_people || it.value() != 0 || nets.contains(it.key()))
            nets.insert(it.key(), it.value());
    }
    return nets;
}

CurrencyNets BalanceCalculator::netsByCurrencyMap() const
{
    CurrencyNets map;
    if (!m_expenses)
        return map;
    const QMap<std::pair<int, QString>, qint64> nets = m_expenses->currencyNets();
    // Turns the keys around: (2, "EUR") with -500 becomes map["EUR"][2] = -500. The [] operator
    // creates the currency's entry, so it is reached only for a net other than zero.
    for (auto it = nets.cbegin(); it != nets.cend(); ++it) {
        if (it.value() != 0)
            map[it.key().second].insert(it.key().first, it.value());
    }
    return map;
}

void BalanceCalculator::onBaseCurrencyChanged()
{
    // The converted nets and the order of the settlements both depend on the base currency, so a
    // new code alone is not enough.
    emit currencyChanged();
    recalculate();
}
