#include "spaces/BalanceCalculator.h"

#include <algorithm>

namespace {

constexpr qint64 OneToOne = 1000000;

struct Side
{
    qint64 amount;
    int id;
};

// The greedy loop over (member id, net) pairs in ascending id. Working on the pairs rather than on a list
// indexed by id keeps a stray large member id in stored rows from sizing a huge list.
QList<Transfer> settlePairs(const QList<std::pair<int, qint64>> &nets)
{
    QList<Side> creditors;
    QList<Side> debtors;
    for (const auto &[id, net] : nets) {
        if (net > 0)
            creditors.append({net, id});
        else if (net < 0)
            debtors.append({-net, id});
    }
    const auto largestFirst = [](const Side &a, const Side &b) {
        return a.amount != b.amount ? a.amount > b.amount : a.id < b.id;
    };
    QList<Transfer> transfers;
    while (!creditors.isEmpty() && !debtors.isEmpty()) {
        std::sort(creditors.begin(), creditors.end(), largestFirst);
        std::sort(debtors.begin(), debtors.end(), largestFirst);
        Side &creditor = creditors.first();
        Side &debtor = debtors.first();
        const qint64 paid = qMin(creditor.amount, debtor.amount);
        transfers.append(Transfer{debtor.id, creditor.id, paid});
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
    for (qsizetype id = 0; id < nets.size(); ++id)
        pairs.append({int(id), nets.at(id)});
    return settlePairs(pairs);
}

QList<Settlement> settlementsByCurrency(const CurrencyNets &nets, const QString &firstCurrency)
{
    QStringList codes = nets.keys();
    std::stable_sort(codes.begin(), codes.end(), [&firstCurrency](const QString &a, const QString &b) {
        if (a == firstCurrency || b == firstCurrency)
            return a == firstCurrency && b != firstCurrency;
        return a < b;
    });
    QList<Settlement> settlements;
    for (const QString &code : std::as_const(codes)) {
        const QMap<int, qint64> members = nets.value(code);
        QList<std::pair<int, qint64>> pairs;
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
    if (m_expenses)
        disconnect(m_expenses, nullptr, this, nullptr);
    m_expenses = expenses;
    if (expenses) {
        connect(expenses, &QAbstractItemModel::rowsInserted, this, &BalanceCalculator::recalculate);
        connect(expenses, &QAbstractItemModel::rowsRemoved, this, &BalanceCalculator::recalculate);
        connect(expenses, &QAbstractItemModel::dataChanged, this, &BalanceCalculator::recalculate);
        connect(expenses, &QAbstractItemModel::modelReset, this, &BalanceCalculator::recalculate);
        connect(expenses, &ExpenseModel::baseCurrencyChanged, this, &BalanceCalculator::onBaseCurrencyChanged);
    }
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
        connect(members, &MemberModel::countChanged, this, &BalanceCalculator::recalculate, Qt::UniqueConnection);
        connect(members, &MemberModel::revisionChanged, this, &BalanceCalculator::recalculate,
                Qt::UniqueConnection);
    }
    emit membersChanged();
    recalculate();
}

void BalanceCalculator::recalculate()
{
    if (!m_expenses || !m_members)
        return;
    const QList<qint64> nets = computeNets();
    m_nets.clear();
    for (qsizetype id = 0; id < nets.size(); ++id) {
        const QString name = m_members->nameOf(int(id));
        if (name.isEmpty() && nets.at(id) == 0)
            continue;
        m_nets.append(QVariantMap{{QStringLiteral("memberId"), int(id)},
                                  {QStringLiteral("name"), name},
                                  {QStringLiteral("initials"), m_members->initialsOf(int(id))},
                                  {QStringLiteral("tint"), m_members->colorOf(int(id))},
                                  {QStringLiteral("net"), qlonglong(nets.at(id))}});
    }

    const CurrencyNets byCurrency = netsByCurrencyMap();
    m_netsByCurrency.clear();
    m_userNetsByCurrency.clear();
    for (auto currency = byCurrency.cbegin(); currency != byCurrency.cend(); ++currency) {
        for (auto member = currency->cbegin(); member != currency->cend(); ++member) {
            m_netsByCurrency.append(QVariantMap{{QStringLiteral("memberId"), member.key()},
                                                {QStringLiteral("name"), m_members->nameOf(member.key())},
                                                {QStringLiteral("initials"), m_members->initialsOf(member.key())},
                                                {QStringLiteral("tint"), m_members->colorOf(member.key())},
                                                {QStringLiteral("currency"), currency.key()},
                                                {QStringLiteral("net"), qlonglong(member.value())}});
        }
        if (currency->contains(0))
            m_userNetsByCurrency.append(QVariantMap{{QStringLiteral("currency"), currency.key()},
                                                    {QStringLiteral("net"), qlonglong(currency->value(0))}});
    }
    m_multiCurrency = byCurrency.size() > 1;

    m_settlements.clear();
    for (const Settlement &s : settlementsByCurrency(byCurrency, m_expenses->baseCurrency())) {
        m_settlements.append(QVariantMap{{QStringLiteral("from"), s.from},
                                         {QStringLiteral("to"), s.to},
                                         {QStringLiteral("fromName"), m_members->nameOf(s.from)},
                                         {QStringLiteral("toName"), m_members->nameOf(s.to)},
                                         {QStringLiteral("fromInitials"), m_members->initialsOf(s.from)},
                                         {QStringLiteral("fromTint"), m_members->colorOf(s.from)},
                                         {QStringLiteral("amount"), qlonglong(s.amount)},
                                         {QStringLiteral("currency"), s.currency}});
    }
    m_userNet = nets.isEmpty() ? 0 : nets.constFirst();
    emit changed();
}

qlonglong BalanceCalculator::netBalance(int memberId) const
{
    const QList<qint64> nets = computeNets();
    return memberId >= 0 && memberId < nets.size() ? nets.at(memberId) : 0;
}

int BalanceCalculator::settleUp(int memberId)
{
    if (!m_expenses || !m_members)
        return 0;
    const QString base = m_expenses->baseCurrency();
    const QList<Settlement> payments = settlementsByCurrency(netsByCurrencyMap(), base);
    int recorded = 0;
    for (const Settlement &payment : payments) {
        if (payment.from != memberId && payment.to != memberId)
            continue;
        // The model may be gone if a recorded payment made someone delete it.
        if (!m_expenses)
            break;
        const QString title = tr("Payment: %1 → %2").arg(m_members->nameOf(payment.from), m_members->nameOf(payment.to));
        qint64 rate = OneToOne;
        if (payment.currency != base) {
            const QList<Expense> &rows = m_expenses->expenses();
            const auto match = std::find_if(rows.cbegin(), rows.cend(), [&](const Expense &row) {
                return (row.currency.isEmpty() ? base : row.currency) == payment.currency && row.rate > 0;
            });
            if (match != rows.cend())
                rate = match->rate;
        }
        if (m_expenses->addSettlement(payment.from, payment.to, payment.amount, title, payment.currency, rate))
            ++recorded;
    }
    return recorded;
}

QList<qint64> BalanceCalculator::computeNets() const
{
    QList<qint64> nets(m_members ? m_members->idLimit() : 0, 0);
    if (!m_expenses)
        return nets;
    const qsizetype n = nets.size();
    for (const Expense &row : m_expenses->expenses()) {
        for (const Payer &payer : m_expenses->payersInBase(row)) {
            if (payer.memberId >= 0 && payer.memberId < n)
                nets[payer.memberId] += payer.amount;
        }
        const QList<qint64> shares = m_expenses->sharesInBase(row);
        for (qsizetype i = 0; i < qMin(shares.size(), n); ++i)
            nets[i] -= shares.at(i);
    }
    return nets;
}

CurrencyNets BalanceCalculator::netsByCurrencyMap() const
{
    CurrencyNets map;
    if (!m_expenses)
        return map;
    for (const Expense &row : m_expenses->expenses()) {
        QMap<int, qint64> &nets = map[row.currency.isEmpty() ? m_expenses->baseCurrency() : row.currency];
        if (!row.payers.isEmpty()) {
            for (const Payer &payer : row.payers) {
                if (payer.memberId >= 0)
                    nets[payer.memberId] += payer.amount;
            }
        } else if (row.payerId >= 0) {
            nets[row.payerId] += row.amount;
        }
        for (qsizetype i = 0; i < row.shares.size(); ++i) {
            if (row.shares.at(i) != 0)
                nets[int(i)] -= row.shares.at(i);
        }
    }
    for (auto currency = map.begin(); currency != map.end();) {
        currency->removeIf([](QMap<int, qint64>::iterator entry) { return entry.value() == 0; });
        currency = currency->isEmpty() ? map.erase(currency) : std::next(currency);
    }
    return map;
}

void BalanceCalculator::onBaseCurrencyChanged()
{
    emit currencyChanged();
    recalculate();
}
