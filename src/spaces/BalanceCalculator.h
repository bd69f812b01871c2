#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "account/MemberModel.h"
#include "spaces/ExpenseModel.h"

// One suggested payment in one currency. The budgets' settle-up uses the same record.
struct Settlement
{
    int from = 0;
    int to = 0;
    qint64 amount = 0;
    QString currency;

    friend bool operator==(const Settlement &, const Settlement &) = default;
};

// One payment of the greedy settle-up within a single currency.
struct Transfer
{
    int from = 0;
    int to = 0;
    qint64 amount = 0;

    friend bool operator==(const Transfer &, const Transfer &) = default;
};

// Net cents per currency code and member id; above 0 the member is owed, below 0 the member owes.
using CurrencyNets = QMap<QString, QMap<int, qint64>>;

// Greedy settle-up of member-indexed nets: the largest debtor pays the largest creditor, ties to the lower id.
[[nodiscard]] QList<Transfer> settleGreedy(const QList<qint64> &nets);

// Greedy settle-up of every currency, `firstCurrency` first and the others by code.
[[nodiscard]] QList<Settlement> settlementsByCurrency(const CurrencyNets &nets, const QString &firstCurrency);

// Balances of one space's ledger: nets per member and per currency, and the payments that clear them.
class BalanceCalculator : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ExpenseModel *expenses READ expenses WRITE setExpenses NOTIFY expensesChanged)
    Q_PROPERTY(MemberModel *members READ members WRITE setMembers NOTIFY membersChanged)
    Q_PROPERTY(QVariantList nets READ nets NOTIFY changed)
    Q_PROPERTY(QVariantList settlements READ settlements NOTIFY changed)
    Q_PROPERTY(qlonglong userNet READ userNet NOTIFY changed)
    Q_PROPERTY(QVariantList userNetsByCurrency READ userNetsByCurrency NOTIFY changed)
    Q_PROPERTY(bool multiCurrency READ multiCurrency NOTIFY changed)
    Q_PROPERTY(QVariantList netsByCurrency READ netsByCurrency NOTIFY changed)
    Q_PROPERTY(QString currency READ currency NOTIFY currencyChanged)

public:
    explicit BalanceCalculator(QObject *parent = nullptr);
    ~BalanceCalculator() override;

    [[nodiscard]] ExpenseModel *expenses() const { return m_expenses; }
    void setExpenses(ExpenseModel *expenses);
    [[nodiscard]] MemberModel *members() const { return m_members; }
    void setMembers(MemberModel *members);
    // The people whose balances are listed, square or not: a space's members. Until set, everyone in the member
    // list.
    [[nodiscard]] QList<int> people() const { return m_people.value_or(QList<int>()); }
    void setPeople(const QVariantList &memberIds);

    [[nodiscard]] QVariantList nets() const { return m_nets; }
    [[nodiscard]] QVariantList settlements() const { return m_settlements; }
    [[nodiscard]] qlonglong userNet() const { return m_userNet; }
    [[nodiscard]] QVariantList userNetsByCurrency() const { return m_userNetsByCurrency; }
    [[nodiscard]] bool multiCurrency() const { return m_multiCurrency; }
    [[nodiscard]] QVariantList netsByCurrency() const { return m_netsByCurrency; }
    [[nodiscard]] QString currency() const { return m_expenses ? m_expenses->baseCurrency() : QString(); }

    Q_INVOKABLE void recalculate();
    Q_INVOKABLE [[nodiscard]] qlonglong netBalance(int memberId) const;
    Q_INVOKABLE int settleUp(int memberId);

    // Nets in the base currency by member id: the people (unset: every member of the list, hidden ones
    // included), and everyone else a row names.
    [[nodiscard]] QMap<int, qint64> computeNets() const;
    // Nets of every row in its own currency, without conversion; zero entries left out.
    [[nodiscard]] CurrencyNets netsByCurrencyMap() const;

signals:
    void changed();
    void expensesChanged();
    void membersChanged();
    void currencyChanged();

private:
    void onBaseCurrencyChanged();
    // Rebuilds the listed nets and settlements from the last computed amounts with the members' current names,
    // initials and tints.
    void relabel();

    QPointer<ExpenseModel> m_expenses;
    QPointer<MemberModel> m_members;
    std::optional<QList<int>> m_people;
    QVariantList m_nets;
    QVariantList m_netsByCurrency;
    QVariantList m_settlements;
    QVariantList m_userNetsByCurrency;
    // The amounts of the last recalculate().
    QMap<int, qint64> m_computedNets;
    CurrencyNets m_computedByCurrency;
    QList<Settlement> m_computedSettlements;
    bool m_computed = false;
    qlonglong m_userNet = 0;
    bool m_multiCurrency = false;
};
