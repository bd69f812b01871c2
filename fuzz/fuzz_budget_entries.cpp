// The entries of a budget list: the entry JSON of the `entries` column read by BudgetEntryModel, written back and
// read again, its sums, balances and settle-up, and the daily copies of recurring entries.
//
// Input: the column's text. The list's base currency is EUR.

#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <limits>

#include "FuzzSupport.h"
#include "budget/BudgetEntryModel.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"

namespace {

constexpr const char *Name = "budget_entries";

constexpr __int128 SafeBound = __int128(1) << 61;

__int128 magnitude(qint64 value)
{
    return value < 0 ? -__int128(value) : __int128(value);
}

std::unique_ptr<BudgetEntryModel> loaded(const QString &text)
{
    auto model = std::make_unique<BudgetEntryModel>(nullptr);
    model->setBaseCurrency(QStringLiteral("EUR"));
    model->loadJson(DatabaseManager::parseJsonArray(text));
    return model;
}

QVariant roleOf(const BudgetEntryModel &model, int row, int role)
{
    return model.data(model.index(row), role);
}

void checkEntries(const BudgetEntryModel &model)
{
    __int128 total = 0;
    __int128 done = 0;
    // Every amount an entry brings to a total, in absolute value: to the list's own totals (a settlement only to
    // the due-soon amount, and only when dated) and to the totals of each member it names. While the bounds of
    // the list and of every member an expense names stay below SafeBound, no total an expense touches can leave
    // 64 bits, so every expense counts; a settlement elsewhere takes none of them out.
    __int128 bound = 0;
    QHash<int, __int128> memberBounds;
    QSet<int> spenders;
    for (int row = 0; row < model.count(); ++row) {
        const int id = roleOf(model, row, BudgetEntryModel::IdRole).toInt();
        FUZZ_CHECK(Name, id >= 1, QStringLiteral("entry %1 has id %2").arg(row).arg(id));
        FUZZ_CHECK(Name, roleOf(model, row, BudgetEntryModel::AmountRole).toLongLong() >= 1,
                   QStringLiteral("entry %1 kept without an amount").arg(id));
        const bool settlement = roleOf(model, row, BudgetEntryModel::SettlementRole).toBool();
        const qint64 base = roleOf(model, row, BudgetEntryModel::BaseAmountRole).toLongLong();
        __int128 weight = magnitude(base) + magnitude(roleOf(model, row, BudgetEntryModel::AmountRole).toLongLong());
        for (const QVariant &paid : roleOf(model, row, BudgetEntryModel::PayerAmountsRole).toList())
            weight += magnitude(paid.toLongLong());
        QVariantList members = roleOf(model, row, BudgetEntryModel::MemberIdsRole).toList();
        members += roleOf(model, row, BudgetEntryModel::PayerIdsRole).toList();
        members.append(roleOf(model, row, BudgetEntryModel::PayerIdRole));
        for (const QVariant &member : std::as_const(members)) {
            memberBounds[member.toInt()] += weight;
            if (!settlement)
                spenders.insert(member.toInt());
        }
        if (!settlement || roleOf(model, row, BudgetEntryModel::HasDateRole).toBool())
            bound += weight;
        if (settlement)
            continue;
        total += base;
        if (roleOf(model, row, BudgetEntryModel::DoneRole).toBool())
            done += base;
    }
    const bool bounded = bound < SafeBound && std::all_of(spenders.cbegin(), spenders.cend(), [&](int member) {
        return memberBounds.value(member) < SafeBound;
    });
    // No sum that wrapped: a total is the exact sum whenever no total can leave 64 bits; otherwise the entries
    // that would take one out count in none, so the totals are parts of the exact sums.
    if (bounded) {
        FUZZ_CHECK(Name, model.totalAmount() == total,
                   QStringLiteral("total %1, the entries add up to %2").arg(model.totalAmount()).arg(qint64(total)));
        FUZZ_CHECK(Name, model.doneAmount() == done,
                   QStringLiteral("done total %1, the entries add up to %2").arg(model.doneAmount()).arg(qint64(done)));
    }
    FUZZ_CHECK(Name, 0 <= model.doneAmount() && model.doneAmount() <= model.totalAmount() && model.totalAmount() <= total,
               QStringLiteral("done total %1, total %2 of entries that add up to %3")
                   .arg(model.doneAmount()).arg(model.totalAmount()).arg(qint64(std::min<__int128>(total, SafeBound))));
}

// Settle-up clears every currency's nets exactly.
void checkSettlements(const BudgetEntryModel &model)
{
    QMap<QString, QMap<int, __int128>> left;
    QMap<QString, __int128> sums;
    for (const QVariant &item : model.netBalancesByCurrency()) {
        const QVariantMap net = item.toMap();
        const QString currency = net.value(QStringLiteral("currency")).toString();
        left[currency][net.value(QStringLiteral("memberId")).toInt()] = net.value(QStringLiteral("net")).toLongLong();
        sums[currency] += net.value(QStringLiteral("net")).toLongLong();
    }
    for (const QVariant &item : model.simplifiedSettlements()) {
        const QVariantMap settlement = item.toMap();
        const QString currency = settlement.value(QStringLiteral("currency")).toString();
        const qint64 amount = settlement.value(QStringLiteral("amount")).toLongLong();
        FUZZ_CHECK(Name, amount > 0, QStringLiteral("a settlement of %1").arg(amount));
        left[currency][settlement.value(QStringLiteral("from")).toInt()] += amount;
        left[currency][settlement.value(QStringLiteral("to")).toInt()] -= amount;
    }
    for (auto currency = left.cbegin(); currency != left.cend(); ++currency) {
        // A currency whose nets do not add up to zero cannot be cleared on both sides.
        if (sums.value(currency.key()) != 0)
            continue;
        for (auto member = currency->cbegin(); member != currency->cend(); ++member)
            FUZZ_CHECK(Name, member.key() < 0 || member.value() == 0,
                       QStringLiteral("member %1 keeps %2 %3 after settle-up")
                           .arg(member.key()).arg(qint64(member.value())).arg(currency.key()));
    }
}

void checkStable(const BudgetEntryModel &model, const char *after)
{
    const QString written = model.toJsonText();
    FUZZ_CHECK(Name, written == DatabaseManager::toJsonText(model.toJson()),
               QStringLiteral("cached text is stale after %1").arg(QLatin1String(after)));
    const std::unique_ptr<BudgetEntryModel> reread = loaded(written);
    FUZZ_CHECK(Name, reread->toJsonText() == written,
               QStringLiteral("%1: written %2, read back as %3").arg(QLatin1String(after), written, reread->toJsonText()));
}

} // namespace

QUILLHAVEN_FUZZ_JSON_INPUT()

QUILLHAVEN_FUZZ_TARGET(budget_entries)
{
    Fuzz::start();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::unique_ptr<BudgetEntryModel> model = loaded(text);
    checkEntries(*model);
    checkStable(*model, "load");
    Fuzz::readEveryRole(*model);
    for (int row = 0; row < std::min(model->count(), 64); ++row)
        (void)model->entryAt(row);
    (void)model->dueSoonCount();
    (void)model->dueSoonAmount();
    (void)model->recurringCount();
    (void)model->netBalances();
    (void)model->categoryTotals();
    (void)model->memberSpending();
    (void)model->history();
    (void)model->billReminders(30, Clock::today());
    checkSettlements(*model);

    model->generateDue(Clock::today());
    checkEntries(*model);
    checkStable(*model, "generating due copies");
    return 0;
}
