// The shared expenses of a space: the expense JSON of the `expenses` column read by ExpenseModel, written back and
// read again, the group spend, the rows in the base currency and the balances and settle-up of
// BalanceCalculator over what was read.
//
// Input: the column's text. The space's base currency is EUR, so rows in other currencies are converted.

#include <QJsonObject>

#include <climits>
#include <limits>

#include "FuzzSupport.h"
#include "account/MemberModel.h"
#include "foundation/DatabaseManager.h"
#include "spaces/BalanceCalculator.h"
#include "spaces/ExpenseModel.h"

namespace {

constexpr const char *Name = "expenses";
// Settle-up writes a row whose shares hold one slot per member id up to the receiver: runs with larger ids would
// spend their time filling slots.
constexpr int SettleUpIdLimit = 1000;

constexpr __int128 SafeBound = __int128(1) << 61;

__int128 magnitude(qint64 value)
{
    return value < 0 ? -__int128(value) : __int128(value);
}

// Every amount a row brings to any total, in absolute value; amounts in another currency count converted at the
// row's rate (millionths). While the bounds of all rows add up to less than SafeBound, no total can leave 64 bits.
__int128 amountBound(const ExpenseModel &model, const Expense &row)
{
    const __int128 factor = row.currency == QLatin1String("EUR") ? 1 : 1 + magnitude(row.rate) / 1000000;
    __int128 own = magnitude(row.amount);
    for (const Payer &payer : row.payers)
        own += magnitude(payer.amount);
    for (const qint64 share : row.shares)
        own += magnitude(share);
    return own * factor + magnitude(model.baseAmountOf(row));
}

bool allRowsFit(const ExpenseModel &model)
{
    __int128 bound = 0;
    for (const Expense &row : model.expenses())
        bound += amountBound(model, row);
    return bound < SafeBound;
}

bool fits(__int128 value)
{
    return value >= std::numeric_limits<qint64>::min() && value <= std::numeric_limits<qint64>::max();
}

// Elements the reader must keep: objects with a title or an amount above 0.
int keptElements(const QJsonArray &array)
{
    int kept = 0;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        kept += value.isObject()
            && (!object.value(QLatin1String("title")).toString().isEmpty()
                || jsonToInt64(object.value(QLatin1String("amount"))) > 0);
    }
    return kept;
}

std::unique_ptr<ExpenseModel> loaded(const QString &text)
{
    auto model = std::make_unique<ExpenseModel>(nullptr, false);
    model->setBaseCurrency(QStringLiteral("EUR"));
    model->loadJson(DatabaseManager::parseJsonArray(text));
    return model;
}

void checkRows(const ExpenseModel &model)
{
    __int128 spend = 0;
    __int128 bound = 0;
    bool allCounted = true;
    for (const Expense &row : model.expenses()) {
        FUZZ_CHECK(Name, row.id >= 1 && model.nextId() > row.id,
                   QStringLiteral("row id %1 with next id %2").arg(row.id).arg(model.nextId()));
        const qint64 base = model.baseAmountOf(row);
        bound += amountBound(model, row);
        allCounted = allCounted && row.inTotals;
        if (!row.settlement && row.inTotals)
            spend += base;
        // The parts of a row add up to its amount in the base currency; the balances rely on it.
        const QList<Payer> payers = model.payersInBase(row);
        __int128 paid = 0;
        for (const Payer &payer : payers)
            paid += payer.amount;
        FUZZ_CHECK(Name, payers.isEmpty() || paid == base,
                   QStringLiteral("row %1: payers add up to %2, not %3").arg(row.id).arg(qint64(paid)).arg(base));
        const QList<qint64> shares = model.sharesInBase(row);
        __int128 owed = 0;
        bool anyShare = false;
        for (const qint64 share : row.shares)
            anyShare = anyShare || share != 0;
        for (const qint64 share : shares)
            owed += share;
        FUZZ_CHECK(Name, !anyShare || shares.isEmpty() || owed == base,
                   QStringLiteral("row %1: shares add up to %2, not %3").arg(row.id).arg(qint64(owed)).arg(base));
    }
    // No sum that wrapped: the group spend is the exact sum of the rows that count, and every row counts while no
    // total can leave 64 bits.
    FUZZ_CHECK(Name, bound >= SafeBound || allCounted, QStringLiteral("a row is left out of the totals"));
    FUZZ_CHECK(Name, fits(spend) && model.totalSpend() == spend,
               QStringLiteral("group spend %1, the rows add up to %2").arg(model.totalSpend()).arg(qint64(spend)));
}

// Every currency's settle-up clears its nets exactly.
void checkSettlements(const BalanceCalculator &calculator)
{
    const CurrencyNets nets = calculator.netsByCurrencyMap();
    QMap<QString, QMap<int, __int128>> left;
    for (auto currency = nets.cbegin(); currency != nets.cend(); ++currency) {
        __int128 sum = 0;
        for (auto member = currency->cbegin(); member != currency->cend(); ++member) {
            left[currency.key()][member.key()] = member.value();
            sum += member.value();
        }
        // Rows whose parts do not add up leave a currency unbalanced; greedy settle-up then clears one side.
        if (sum != 0)
            left.remove(currency.key());
    }
    for (const QVariant &item : calculator.settlements()) {
        const QVariantMap settlement = item.toMap();
        const QString currency = settlement.value(QStringLiteral("currency")).toString();
        if (!left.contains(currency))
            continue;
        const qint64 amount = settlement.value(QStringLiteral("amount")).toLongLong();
        FUZZ_CHECK(Name, amount > 0, QStringLiteral("a settlement of %1").arg(amount));
        left[currency][settlement.value(QStringLiteral("from")).toInt()] += amount;
        left[currency][settlement.value(QStringLiteral("to")).toInt()] -= amount;
    }
    for (auto currency = left.cbegin(); currency != left.cend(); ++currency) {
        for (auto member = currency->cbegin(); member != currency->cend(); ++member)
            FUZZ_CHECK(Name, member.key() < 0 || member.value() == 0,
                       QStringLiteral("member %1 keeps %2 %3 after settle-up")
                           .arg(member.key()).arg(qint64(member.value())).arg(currency.key()));
    }
}

bool smallIds(const ExpenseModel &model)
{
    for (const Expense &row : model.expenses()) {
        if (row.payerId >= SettleUpIdLimit || row.shares.size() >= SettleUpIdLimit)
            return false;
        for (const Payer &payer : row.payers) {
            if (payer.memberId >= SettleUpIdLimit)
                return false;
        }
    }
    return true;
}

} // namespace

QUILLHAVEN_FUZZ_JSON_INPUT()

QUILLHAVEN_FUZZ_TARGET(expenses)
{
    Fuzz::start();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::unique_ptr<ExpenseModel> model = loaded(text);
    FUZZ_CHECK(Name, model->count() == keptElements(DatabaseManager::parseJsonArray(text)),
               QStringLiteral("a row was lost at load"));
    checkRows(*model);
    Fuzz::readEveryRole(*model);
    for (int row = 0; row < std::min(model->count(), 64); ++row)
        (void)model->expenseAt(row);

    // What was read, written and read again is the same.
    const QString written = model->toJsonText();
    const std::unique_ptr<ExpenseModel> reread = loaded(written);
    FUZZ_CHECK(Name, reread->toJsonText() == written,
               QStringLiteral("written %1, read back as %2").arg(written, reread->toJsonText()));

    MemberModel members(nullptr);
    for (const char *name : {"Maya", "Leo", "Sofia"})
        members.addMember(QString::fromLatin1(name), QString());
    BalanceCalculator calculator(nullptr);
    calculator.setMembers(&members);
    calculator.setExpenses(model.get());
    (void)calculator.userNet();
    for (int member = -1; member < 5; ++member)
        (void)calculator.netBalance(member);
    checkSettlements(calculator);

    // A ledger filled row by row, as the spaces manager fills one at a start and at a pull, shows the balances
    // of one filled at once.
    ExpenseModel reloaded(nullptr, false);
    reloaded.setBaseCurrency(QStringLiteral("EUR"));
    BalanceCalculator reloadedCalculator(nullptr);
    reloadedCalculator.setMembers(&members);
    reloadedCalculator.setExpenses(&reloaded);
    reloaded.reloadJson(DatabaseManager::parseJsonArray(text));
    FUZZ_CHECK(Name, reloadedCalculator.nets() == calculator.nets()
                         && reloadedCalculator.settlements() == calculator.settlements(),
               QStringLiteral("a reload shows other balances than a load"));

    // An undo round trip of the first row leaves the ledger as it was.
    if (model->count() > 0) {
        const QString before = model->toJsonText();
        const Expense &first = model->expenses().constFirst();
        const int firstId = first.id;
        // Where the amounts could take a total past 64 bits, the row may not come back: the undo is refused like
        // an add that would leave a row out of the totals.
        const bool mayBeRefused = !allRowsFit(*model);
        const QVariantMap snapshot = model->takeExpense(0);
        const bool idFree = std::none_of(model->expenses().cbegin(), model->expenses().cend(),
                                         [firstId](const Expense &row) { return row.id == firstId; });
        const QString without = model->toJsonText();
        model->restoreExpense(snapshot);
        FUZZ_CHECK(Name, !idFree || model->toJsonText() == before || (mayBeRefused && model->toJsonText() == without),
                   QStringLiteral("taking and restoring row 0 changed the ledger to %1").arg(model->toJsonText()));
        checkRows(*model);
    }
    if (smallIds(*model)) {
        calculator.settleUp(0);
        checkRows(*model);
    }
    return 0;
}
