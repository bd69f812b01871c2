/*
 * Holds a ledger of shared expenses as list rows, and beside them running totals: the group spend,
 * each member's net in the base currency and each member's net per currency. Added and edited rows
 * are checked first, for payers and shares that add up to the amount and for totals that still
 * fit, and only then do the rows change. The totals follow before the closing row signal goes out,
 * because listeners read them in their slots. baseView() converts and rounds a row, and addParts()
 * turns the result into contributions to the totals. Amounts are whole cents and rates are
 * millionths.
 */
#include "spaces/ExpenseModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QtNumeric>

#include <algorithm>
#include <cmath>

#include "foundation/Clock.h"
#include "foundation/IsoDate.h"
#include "foundation/ItemIds.h"
#include "foundation/RowUpdate.h"
#include "foundation/SampleData.h"
#include "money/CentsTotals.h"
#include "money/Money.h"

namespace {

// A rate in millionths that leaves amounts unchanged. Rows in the base currency get it whatever
// rate was passed in.
constexpr qint64 SameCurrencyRate = 1000000;

// Shares are stored as one position per member id. Ids are handed out one after another, so a real ledger
// stays far below this; a larger id comes from outside (a crafted backup, a faulty peer), and a payment to it
// cannot be recorded as a stored share list.
constexpr int MaxSharePositions = 1 << 16;

// The totals a ledger keeps: the group spend, each member's net in the base currency, and each member's net
// per currency.
enum Figure { Spend, MemberNet, CurrencyNet };

Expense expenseFromJson(const QJsonObject &object)
{
    // Missing or mistyped fields become empty or zero instead of failing the read; the callers
    // then drop a row that has neither a title nor an amount.
    Expense expense;
    // Provisional: expensesFromJson() and restoreExpense() settle the final id, since a stored one
    // may be unusable or taken.
    expense.id = object.value(QLatin1String("id")).toInt();
    expense.title = object.value(QLatin1String("title")).toString();
    expense.category = object.value(QLatin1String("category")).toString();
    expense.payerId = object.value(QLatin1String("payerId")).toInt();
    expense.amount = jsonToInt64(object.value(QLatin1String("amount")));
    expense.currency = object.value(QLatin1String("currency")).toString();
    expense.rate = jsonToInt64(object.value(QLatin1String("rate")));
    // A rate of zero or below would wipe out or turn round the converted amounts.
    if (expense.rate < 1)
        expense.rate = SameCurrencyRate;
    expense.mode = object.value(QLatin1String("mode")).toString();
    const QJsonValue shares = object.value(QLatin1String("shares"));
    if (shares.isArray()) {
        for (const QJsonValue &share : shares.toArray())
            expense.shares.append(jsonToInt64(share));
    }
    const QJsonValue payers = object.value(QLatin1String("payers"));
    if (payers.isArray()) {
        for (const QJsonValue &item : payers.toArray()) {
            const QJsonObject payer = item.toObject();
            // The default of -1 makes an entry without a member id fail the check below; a default
            // of 0 would credit the user, who is member 0.
            const Payer entry{payer.value(QLatin1String("memberId")).toInt(-1),
                              jsonToInt64(payer.value(QLatin1String("amount")))};
            if (entry.memberId >= 0 && entry.amount > 0)
                expense.payers.append(entry);
        }
    }
    expense.date = parseIsoDate(object.value(QLatin1String("date")).toString());
    expense.settlement = object.value(QLatin1String("settlement")).toBool();
    return expense;
}

// Writes the keys expenseFromJson() reads. The same object also serves as the snapshot of
// takeExpense(), so a new field has to be added to both functions or it is lost on storing and on
// restoring.
QJsonObject expenseToJson(const Expense &expense)
{
    QJsonArray shares;
    for (qint64 share : expense.shares)
        shares.append(share);
    QJsonArray payers;
    for (const Payer &payer : expense.payers)
        // Exact, not a double: payers rounded up together could pass 64 bits, and the reader would drop one.
        payers.append(QJsonObject{{QLatin1String("memberId"), payer.memberId}, {QLatin1String("amount"), payer.amount}});
    return QJsonObject{
        {QLatin1String("id"), expense.id},
        {QLatin1String("title"), expense.title},
        {QLatin1String("category"), expense.category},
        {QLatin1String("payerId"), expense.payerId},
        {QLatin1String("amount"), expense.amount},
        {QLatin1String("currency"), expense.currency},
        {QLatin1String("rate"), int64ToJsonNumber(expense.rate)},
        {QLatin1String("mode"), expense.mode},
        {QLatin1String("shares"), shares},
        {QLatin1String("payers"), payers},
        {QLatin1String("date"), isoDateText(expense.date)},
        {QLatin1String("settlement"), expense.settlement},
    };
}

// The member-indexed share cents handed over by the interface.
QList<qint64> centsFromVariants(const QVariantList &values)
{
    QList<qint64> cents;
    cents.reserve(values.size());
    for (const QVariant &value : values)
        cents.append(variantToInt64(value));
    return cents;
}

} // namespace

ExpenseModel::ExpenseModel(QObject *parent, bool seed)
    : QAbstractListModel(parent)
{
    // Samples need both the caller's wish and the global switch; otherwise the ledger starts
    // empty.
    if (!seed || !sampleDataEnabled())
        return;
    const QString equal = QStringLiteral("equal");
    // One weight per member, ids 0 to 3; in equal mode a weight above 0 means taking part. An
    // expense of 5440 is thus split into 1360 each, while {1, 1, 1, 0} gives 4250 each for 12750
    // and nothing for member 3.
    const QList<qint64> everyone{1, 1, 1, 1};
    appendSample(QStringLiteral("Konbini snacks"), QStringLiteral("food"), 3, 2380, QStringLiteral("exact"),
                 {600, 700, 480, 600}, QDate(2026, 11, 15));
    appendSample(QStringLiteral("Sushi Zanmai dinner"), QStringLiteral("food"), 2, 12750, equal, {1, 1, 1, 0},
                 QDate(2026, 11, 14));
    appendSample(QStringLiteral("Ichiran Ramen"), QStringLiteral("food"), 2, 5440, equal, everyone,
                 QDate(2026, 11, 14));
    appendSample(QStringLiteral("Suica cards"), QStringLiteral("transport"), 3, 6000, equal, everyone,
                 QDate(2026, 11, 14));
    appendSample(QStringLiteral("Shinkansen Tokyo → Kyoto"), QStringLiteral("transport"), 0, 31200, equal,
                 everyone, QDate(2026, 10, 28));
    appendSample(QStringLiteral("teamLab Planets tickets"), QStringLiteral("activity"), 0, 9600, equal, everyone,
                 QDate(2026, 10, 20));
    appendSample(QStringLiteral("Hotel Gracery Shinjuku"), QStringLiteral("hotel"), 0, 96000, equal, everyone,
                 QDate(2026, 9, 9));
    appendSample(QStringLiteral("Flights Milan → Tokyo"), QStringLiteral("flight"), 1, 248000, equal, everyone,
                 QDate(2026, 8, 2));
    // appendSample() does not touch the totals, so they are counted once for all samples.
    recount();
}

ExpenseModel::~ExpenseModel() = default;

qlonglong ExpenseModel::totalSpend() const
{
    return m_totals.value(Spend);
}

QMap<int, qint64> ExpenseModel::memberNets() const
{
    QMap<int, qint64> nets;
    // The keys pair a member id with a text, and addParts() leaves the text empty for this figure,
    // so dropping it merges nothing.
    const auto totals = m_totals.figure(MemberNet);
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        nets.insert(it.key().first, it.value());
    return nets;
}

QMap<std::pair<int, QString>, qint64> ExpenseModel::currencyNets() const
{
    return m_totals.figure(CurrencyNet);
}

int ExpenseModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ExpenseModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !validRow(index.row()))
        return {};
    const Expense &e = m_rows.at(index.row());
    switch (role) {
    case ExpenseIdRole:
        return e.id;
    case TitleRole:
        return e.title;
    case CategoryRole:
        return e.category;
    case PayerIdRole:
        return e.payerId;
    // A row without a payer list, such as a settlement, names its one payer in payerId. A member
    // entered twice as payer is listed once.
    case PayerIdsRole: {
        QVariantList ids;
        if (e.payers.isEmpty())
            ids.append(e.payerId);
        for (const Payer &payer : e.payers) {
            if (!ids.contains(payer.memberId))
                ids.append(payer.memberId);
        }
        return ids;
    }
    case AmountRole:
        return qlonglong(e.amount);
    case DateTextRole:
        // Always English month names, whatever the interface language.
        return e.date.isValid() ? QLocale(QLocale::English, QLocale::UnitedStates).toString(e.date, u"MMM d")
                                : QString();
    case SplitModeRole:
        return e.mode;
    case UserShareRole:
        // Position 0 is the user's share; a row without shares, or one whose conversion fails,
        // shows 0.
        return qlonglong(Money::convertAtRate(e.shares.value(0), e.rate).value_or(0));
    // What the user paid minus the user's own share: 3000 paid with a share of 1000 gives 2000,
    // and a payment received gives its negative amount. The difference is taken before the
    // conversion so that it is rounded only once. A result outside 64 bits shows as 0.
    case UserDeltaRole: {
        const auto userPaid = [](const Payer &p) { return p.memberId == 0 ? p.amount : 0; };
        const std::optional<qint64> paid = e.payers.isEmpty() ? std::optional<qint64>(e.payerId == 0 ? e.amount : 0)
                                                              : Money::checkedSum(e.payers, userPaid);
        qint64 delta = 0;
        if (!paid || qSubOverflow(*paid, e.shares.value(0), &delta))
            return qlonglong(0);
        return qlonglong(Money::convertAtRate(delta, e.rate).value_or(0));
    }
    case IsSettlementRole:
        return e.settlement;
    case CurrencyRole:
        return e.currency.isEmpty() ? m_baseCurrency : e.currency;
    case RateRole:
        return double(e.rate);
    case BaseAmountRole:
        return qlonglong(baseAmountOf(e));
    default:
        return {};
    }
}

QHash<int, QByteArray> ExpenseModel::roleNames() const
{
    return {
        {ExpenseIdRole, "expenseId"},   {TitleRole, "title"},         {CategoryRole, "category"},
        {PayerIdRole, "payerId"},       {PayerIdsRole, "payerIds"},   {AmountRole, "amount"},
        {DateTextRole, "dateText"},     {SplitModeRole, "splitMode"}, {UserShareRole, "userShare"},
        {UserDeltaRole, "userDelta"},   {IsSettlementRole, "isSettlement"},
        {CurrencyRole, "currency"},     {RateRole, "rate"},           {BaseAmountRole, "baseAmount"},
    };
}

qlonglong ExpenseModel::baseAmount(int row) const
{
    return validRow(row) ? baseAmountOf(m_rows.at(row)) : 0;
}

QVariantList ExpenseModel::previewSplit(qlonglong amount, const QString &mode, const QVariantList &params) const
{
    // Returns one entry per position of the parameters, the same layout addExpense() and
    // updateExpense() take as share cents.
    QVariantList result;
    for (qint64 cents : splitAmount(amount, mode, centsFromVariants(params)))
        result.append(qlonglong(cents));
    return result;
}

bool ExpenseModel::addExpense(const QString &title, const QString &category, qlonglong amount, int payerId,
                              const QString &mode, const QVariantList &shareCents, const QVariantList &payerShares,
                              const QString &paidIso, const QString &currency, qlonglong rateMicros)
{
    return insertExpense(title, category, amount, payerId, mode, centsFromVariants(shareCents),
                         parseIsoDate(paidIso), payerShares, currency, rateMicros);
}

bool ExpenseModel::insertExpense(const QString &title, const QString &category, qint64 amount, int payerId,
                                 const QString &mode, const QList<qint64> &shareCents, const QDate &date,
                                 const QVariantList &payerShares, const QString &currency, qint64 rateMicros)
{
    if (amount < 1 || shareCents.isEmpty())
        return false;
    const std::optional<QList<Payer>> payers = parsePayers(payerShares, payerId, amount);
    // A sum that overflows has no value and so differs from the amount too, which refuses the row.
    if (!payers || Money::checkedSum(shareCents) != amount)
        return false;
    Expense expense;
    expense.title = title;
    expense.category = category;
    expense.payers = *payers;
    // On success parsePayers() returns at least one payer, so there is a first one. payerId
    // repeats it for the readers that want a single payer.
    expense.payerId = payers->constFirst().memberId;
    expense.amount = amount;
    expense.currency = normalizedCurrency(currency);
    expense.rate = effectiveRate(expense.currency, rateMicros);
    expense.mode = mode;
    expense.shares = shareCents;
    expense.date = date.isValid() ? date : Clock::today();
    // Checked before an id is taken, so that a refused expense uses none up.
    if (!fitsTotals(0, expense, true))
        return false;
    expense.id = takeItemId(m_nextId);
    if (expense.id == 0)
        return false;
    // New rows go in at the top of the list.
    insertRow(0, expense);
    return true;
}

bool ExpenseModel::addSettlement(int fromId, int toId, qlonglong amount, const QString &title,
                                 const QString &currency, qlonglong rateMicros)
{
    // The receiver's id is bounded because the share list below gets toId + 1 entries. The payer
    // has no position there and needs no upper limit.
    if (amount < 1 || fromId < 0 || toId < 0 || fromId == toId || toId >= MaxSharePositions)
        return false;
    Expense expense;
    expense.title = title;
    expense.category = QStringLiteral("settle");
    expense.payerId = fromId;
    expense.amount = amount;
    expense.currency = normalizedCurrency(currency);
    expense.rate = effectiveRate(expense.currency, rateMicros);
    expense.mode = QStringLiteral("exact");
    // Only the receiver owes in a payment; the payer is credited through payerId, with no position of its own.
    expense.shares = QList<qint64>(toId + 1, 0);
    // When member 1 pays member 0 an amount of 300, the shares are {300}: the net of member 1
    // rises by 300 and that of member 0 falls by 300, which moves a debtor and a creditor towards
    // zero. The payers list stays empty, so readers must fall back on payerId and amount.
    expense.shares[toId] = amount;
    expense.date = Clock::today();
    // The flag keeps the payment out of the group spend, while the nets still count it.
    expense.settlement = true;
    if (!fitsTotals(0, expense, true))
        return false;
    expense.id = takeItemId(m_nextId);
    if (expense.id == 0)
        return false;
    insertRow(0, expense);
    return true;
}

bool ExpenseModel::updateExpense(int row, const QString &title, const QString &category, qlonglong amount,
                                 int payerId, const QString &mode, const QVariantList &shareCents,
                                 const QVariantList &payerShares, const QString &paidIso, const QString &currency,
                                 qlonglong rateMicros)
{
    // Unlike a new expense, an edited one must have a title that is more than spaces.
    if (!validRow(row) || amount <= 0 || shareCents.isEmpty() || title.trimmed().isEmpty())
        return false;
    const std::optional<QList<Payer>> payers = parsePayers(payerShares, payerId, amount);
    const QList<qint64> shares = centsFromVariants(shareCents);
    if (!payers || Money::checkedSum(shares) != amount)
        return false;
    // Starting from the stored row keeps what the parameters do not carry: its id, the settlement
    // flag and, if the given date does not parse, its date.
    Expense updated = m_rows.at(row);
    updated.title = title.trimmed();
    updated.category = category;
    updated.payers = *payers;
    updated.payerId = payers->constFirst().memberId;
    updated.amount = amount;
    updated.currency = normalizedCurrency(currency);
    updated.rate = effectiveRate(updated.currency, rateMicros);
    updated.mode = mode;
    updated.shares = shares;
    const QDate paid = parseIsoDate(paidIso);
    if (paid.isValid())
        updated.date = paid;
    // The last argument says that the row replaces the one at this position, so the old
    // contribution is not held against it.
    if (!fitsTotals(row, updated, false))
        return false;
    // The old row is handed over as a copy and the new one by its position, so the list has to
    // hold the new row before the totals are adjusted. Both happen before dataChanged, in whose
    // slot the balances read the totals.
    const Expense leaving = std::exchange(m_rows[row], updated);
    countChange(&leaving, row);
    emit dataChanged(index(row), index(row));
    emit countChanged();
    emit totalsChanged();
    return true;
}

bool ExpenseModel::removeExpense(int row)
{
    if (!validRow(row))
        return false;
    beginRemoveRows({}, row, row);
    // The removed row is kept for countChange(), which has to take its contribution out of the
    // totals.
    const Expense leaving = m_rows.takeAt(row);
    // The balances listen to the row signals, so the totals are ready before they go out.
    countChange(&leaving, -1);
    endRemoveRows();
    emit countChanged();
    emit totalsChanged();
    return true;
}

QVariantMap ExpenseModel::takeExpense(int row)
{
    if (!validRow(row))
        return {};
    QVariantMap snapshot = expenseToJson(m_rows.at(row)).toVariantMap();
    // The position goes into the snapshot beside the stored fields, so that restoreExpense() can
    // put the row back where it was.
    snapshot.insert(QStringLiteral("row"), row);
    removeExpense(row);
    return snapshot;
}

void ExpenseModel::restoreExpense(const QVariantMap &snapshot)
{
    if (snapshot.isEmpty())
        return;
    Expense expense = expenseFromJson(QJsonObject::fromVariantMap(snapshot));
    // The list may have shrunk since the row was taken: a remembered row 7 goes in at 3 when only
    // three rows are left.
    const int position = qBound(0, snapshot.value(QStringLiteral("row")).toInt(), count());
    if ((expense.title.isEmpty() && expense.amount <= 0) || !fitsTotals(position, expense, true))
        return;
    // The id in the snapshot is compared with the rows present now, as one of them may carry it by
    // this time. An id of 0 means that none could be given, and the row is not restored.
    expense.id = restoredItemId(snapshot.value(QStringLiteral("id")), m_nextId, [this](int id) {
        return std::any_of(m_rows.cbegin(), m_rows.cend(), [id](const Expense &row) { return row.id == id; });
    });
    if (expense.id == 0)
        return;
    insertRow(position, expense);
}

QVariantMap ExpenseModel::expenseAt(int row) const
{
    if (!validRow(row))
        return {};
    const Expense &e = m_rows.at(row);
    // Stays empty for rows that carry only payerId, such as settlements, so a caller has to look
    // at both.
    QVariantList payers;
    for (const Payer &payer : e.payers)
        payers.append(QVariantMap{{QStringLiteral("memberId"), payer.memberId},
                                  {QStringLiteral("amount"), qlonglong(payer.amount)}});
    QVariantList shares;
    for (qint64 share : e.shares)
        shares.append(qlonglong(share));
    return {
        {QStringLiteral("title"), e.title},
        {QStringLiteral("category"), e.category},
        {QStringLiteral("amount"), qlonglong(e.amount)},
        {QStringLiteral("currency"), e.currency.isEmpty() ? m_baseCurrency : e.currency},
        {QStringLiteral("rate"), double(e.rate)},
        {QStringLiteral("payerId"), e.payerId},
        {QStringLiteral("payers"), payers},
        {QStringLiteral("mode"), e.mode},
        {QStringLiteral("shares"), shares},
        {QStringLiteral("date"), isoDateText(e.date)},
        {QStringLiteral("settlement"), e.settlement},
    };
}

int ExpenseModel::idAt(int row) const
{
    return validRow(row) ? m_rows.at(row).id : -1;
}

int ExpenseModel::rowOfId(int expenseId) const
{
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [expenseId](const Expense &expense) { return expense.id == expenseId; });
    return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
}

void ExpenseModel::loadJson(const QJsonArray &array)
{
    // Replaces everything in one reset. The totals are counted before the reset ends, because
    // modelReset makes the balances read them.
    beginResetModel();
    m_rows = expensesFromJson(array, m_nextId);
    recount();
    endResetModel();
    emit countChanged();
    emit totalsChanged();
}

bool ExpenseModel::reloadJson(const QJsonArray &array)
{
    QList<Expense> rows = expensesFromJson(array, m_nextId);
    // An unchanged ledger sends no signals, so nothing that listens is rebuilt for it. The next id
    // has been set from the array even then.
    if (rows == m_rows)
        return false;
    // The balances recompute inside the row signals, so the totals of the rows read are in place before the
    // first goes out. Counting them also marks which count, as the rows they replace are marked.
    m_totals = totalsOf(rows);
    if (!RowUpdate::applyById(*this, m_rows, rows))
        return false;
    emit countChanged();
    emit totalsChanged();
    return true;
}

QList<Expense> ExpenseModel::expensesFromJson(const QJsonArray &array, int &nextId) const
{
    // The two lists run in parallel, entry for entry, as giveStoredIds() takes them together. A
    // skipped value must therefore be left out of both.
    QList<Expense> rows;
    QList<qint64> storedIds;
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        Expense expense = expenseFromJson(object);
        // A title without an amount is kept, and so is an amount without a title; only a row with
        // neither is dropped.
        if (expense.title.isEmpty() && expense.amount <= 0)
            continue;
        rows.append(expense);
        storedIds.append(storedItemId(object.value(QLatin1String("id"))));
    }
    nextId = giveStoredIds(rows, storedIds).nextId;
    return rows;
}

QJsonArray ExpenseModel::toJson() const
{
    QJsonArray array;
    for (const Expense &expense : m_rows)
        array.append(expenseToJson(expense));
    return array;
}

QString ExpenseModel::toJsonText() const
{
    return m_jsonText.text();
}

QJsonValue ExpenseModel::rowJson(int row) const
{
    // The caller must pass an existing row, as the position is not checked here.
    return expenseToJson(m_rows.at(row));
}

void ExpenseModel::setBaseCurrency(const QString &code)
{
    const QString base = code.trimmed().toUpper();
    if (base.isEmpty() || base == m_baseCurrency)
        return;
    m_baseCurrency = base;
    for (Expense &expense : m_rows) {
        // A row without a code takes on the new base explicitly, so at a later change of base it
        // no longer counts as having none.
        if (expense.currency.isEmpty() || expense.currency == base) {
            expense.currency = base;
            expense.rate = SameCurrencyRate;
        }
    }
    // Converted amounts and the currency keys depend on the base, so no total can be carried over.
    // Counting comes before the signals, which lead straight to new balances.
    recount();
    // An empty list has no last row to name in the signal.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(count() - 1));
    emit baseCurrencyChanged();
    emit totalsChanged();
}

QList<qint64> ExpenseModel::splitAmount(qint64 amount, const QString &mode, const QList<qint64> &params)
{
    // One entry per parameter; positions that take no part keep their 0, so the result can be
    // indexed by member id.
    QList<qint64> result(params.size(), 0);
    // Here the parameters are the cents themselves, with negative ones read as 0. The amount is
    // not compared with them; insertExpense() and updateExpense() refuse shares that do not add up
    // to it.
    if (mode == QLatin1String("exact")) {
        for (qsizetype i = 0; i < params.size(); ++i)
            result[i] = qMax<qint64>(params.at(i), 0);
        return result;
    }
    const bool equal = mode == QLatin1String("equal");
    QList<qint64> weights;
    weights.reserve(params.size());
    // Equal mode counts every positive parameter as 1; in the other modes the parameter itself is
    // the weight. Zero and negative ones take no part.
    for (qint64 param : params)
        weights.append(param > 0 ? (equal ? 1 : param) : 0);
    // Weights whose sum leaves the 64-bit range cannot be split.
    const std::optional<qint64> total = Money::checkedSum(weights);
    if (!total || *total == 0 || amount <= 0)
        return result;

    struct Part
    {
        qsizetype position;
        quint64 remainder;
    };
    // Each part first gets its share rounded down, and the cents left over go to the largest
    // remainders. For 100 with weights 1, 2 and 3 the quotients are 16, 33 and 50 with remainders
    // 4, 2 and 0; the one cent left goes to the first, giving 17, 33 and 50.
    QList<Part> parts;
    qint64 leftover = amount;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        const qint64 weight = weights.at(i);
        if (weight == 0)
            continue;
        // The quotient is at most the amount, so only the product needs 128 bits.
        const qint64 quotient = *Money::checkedMulDiv(amount, weight, *total, Money::Rounding::TowardZero);
        result[i] = quotient;
        leftover -= quotient;
        // The true remainder lies below the total, so arithmetic modulo 2^64 gives it exactly.
        const quint64 remainder = quint64(amount) * quint64(weight) - quint64(quotient) * quint64(*total);
        parts.append({i, remainder});
    }
    // The sort must be stable: among equal remainders the lower position comes first, so 1000
    // split three ways always gives 334, 333 and 333.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part &a, const Part &b) { return a.remainder > b.remainder; });
    // The remainders add up to leftover times the total and each is below the total, so fewer
    // cents are left than there are parts, and no part gets more than one.
    for (qint64 k = 0; k < leftover; ++k)
        result[parts.at(k % parts.size()).position] += 1;
    return result;
}

std::optional<QList<Payer>> ExpenseModel::parsePayers(const QVariantList &payerShares, int payerId, qint64 amount)
{
    // Without a list, payerId pays the whole amount and becomes the only entry. No value means
    // that the input is refused, so a returned list is never empty.
    if (payerShares.isEmpty()) {
        if (payerId < 0 || amount < 1)
            return std::nullopt;
        return QList<Payer>{Payer{payerId, amount}};
    }
    QList<Payer> payers;
    for (const QVariant &item : payerShares) {
        const QVariantMap map = item.toMap();
        const Payer payer{map.value(QStringLiteral("memberId")).toInt(),
                          variantToInt64(map.value(QStringLiteral("amount")))};
        // One bad entry refuses the whole list; an amount of zero is accepted.
        if (payer.memberId < 0 || payer.amount < 0)
            return std::nullopt;
        payers.append(payer);
    }
    // The payers must cover the amount exactly, and a sum outside 64 bits never equals it.
    if (Money::checkedSum(payers, [](const Payer &p) { return p.amount; }) != amount)
        return std::nullopt;
    return payers;
}

qint64 ExpenseModel::baseAmountOf(const Expense &expense) const
{
    // Goes through the full view, so a row whose payers or shares cannot be converted shows 0 even
    // if its amount alone could be.
    const std::optional<BaseView> view = baseView(expense);
    return view ? view->amount : 0;
}

QList<Payer> ExpenseModel::payersInBase(const Expense &expense) const
{
    const std::optional<BaseView> view = baseView(expense);
    return view ? view->payers : QList<Payer>();
}

QList<qint64> ExpenseModel::sharesInBase(const Expense &expense) const
{
    const std::optional<BaseView> view = baseView(expense);
    return view ? view->shares : QList<qint64>();
}

bool ExpenseModel::inBaseCurrency(const Expense &expense) const
{
    // A row without a code follows whatever the base currency is.
    return expense.currency.isEmpty() || expense.currency == m_baseCurrency;
}

std::optional<qint64> ExpenseModel::toBase(const Expense &expense, qint64 cents) const
{
    // In the base currency the stored rate is ignored, so a leftover rate on such a row has no
    // effect.
    return inBaseCurrency(expense) ? std::optional<qint64>(cents) : Money::convertAtRate(cents, expense.rate);
}

std::optional<ExpenseModel::BaseView> ExpenseModel::baseView(const Expense &expense) const
{
    // The row as it counts in the base currency: amount, payers and shares, each closed so that
    // its parts match the converted amount. If any piece does not fit, there is no view at all,
    // and addParts() leaves the row out instead of counting half of it.
    BaseView view;
    const std::optional<qint64> amount = toBase(expense, expense.amount);
    if (!amount)
        return std::nullopt;
    view.amount = *amount;

    // The last entry with something to absorb takes the rounding difference, so the parts add up.
    const auto absorb = [&view](qint64 &last, qint64 sum) {
        // Works out last + amount - sum and checks the result once at the end. If converted parts
        // come to 1501 for an amount of 1500, a last part of 501 becomes 500. When the result does
        // not fit, the part stays as it was and the row gets no view.
        CentsSum closed;
        closed += last;
        closed += view.amount;
        closed -= sum;
        const std::optional<qint64> value = closed.value();
        if (value)
            last = *value;
        return value.has_value();
    };

    // In the base currency the parts are the row's own, shared rather than copied; a part is only written
    // (and the list copied) when the parts do not already add up.
    const bool base = inBaseCurrency(expense);
    if (!expense.payers.isEmpty()) {
        if (base) {
            view.payers = expense.payers;
        } else {
            view.payers.reserve(expense.payers.size());
            for (const Payer &payer : expense.payers) {
                const std::optional<qint64> converted = toBase(expense, payer.amount);
                if (!converted)
                    return std::nullopt;
                view.payers.append(Payer{payer.memberId, *converted});
            }
        }
        const std::optional<qint64> sum = Money::checkedSum(view.payers, [](const Payer &p) { return p.amount; });
        if (!sum || (*sum != view.amount && !absorb(view.payers.last().amount, *sum)))
            return std::nullopt;
    } else if (expense.payerId >= 0) {
        // A single payer takes the converted amount as it is, so there is no rounding difference
        // to spread.
        view.payers.append(Payer{expense.payerId, view.amount});
    }

    // The rounding difference must go to someone who shares in the expense, not to a member whose
    // position is 0. This is judged by the original share, so a small one that converts to 0 can
    // still absorb it.
    qsizetype lastNonZero = -1;
    if (base) {
        view.shares = expense.shares;
        for (qsizetype i = 0; i < expense.shares.size(); ++i) {
            if (expense.shares.at(i) != 0)
                lastNonZero = i;
        }
    } else {
        view.shares.reserve(expense.shares.size());
        for (qsizetype i = 0; i < expense.shares.size(); ++i) {
            const std::optional<qint64> converted = toBase(expense, expense.shares.at(i));
            if (!converted)
                return std::nullopt;
            view.shares.append(*converted);
            if (expense.shares.at(i) != 0)
                lastNonZero = i;
        }
    }
    const std::optional<qint64> sum = Money::checkedSum(view.shares);
    // With no share other than zero there is nobody to absorb a difference, and the view is
    // accepted without the shares matching the amount.
    if (!sum || (lastNonZero >= 0 && *sum != view.amount && !absorb(view.shares[lastNonZero], *sum)))
        return std::nullopt;
    return view;
}

bool ExpenseModel::addParts(const Expense &expense, CentsParts &parts) const
{
    const std::optional<BaseView> view = baseView(expense);
    // Nothing has been added at this point, so a refused row leaves the parts untouched.
    if (!view)
        return false;
    // A settlement only moves money between members and is no spending of the group.
    if (!expense.settlement)
        parts.add(Spend, 0, QString(), view->amount);
    // Payers are credited and shares debited. When member 0 pays 3000 split equally among three,
    // the nets are +2000, -1000 and -1000.
    for (const Payer &payer : view->payers)
        parts.add(MemberNet, payer.memberId, QString(), payer.amount);
    for (qsizetype i = 0; i < view->shares.size(); ++i)
        parts.subtract(MemberNet, int(i), QString(), view->shares.at(i));

    // In its own currency, without conversion or rounding adjustments.
    const QString code = expense.currency.isEmpty() ? m_baseCurrency : expense.currency;
    if (!expense.payers.isEmpty()) {
        for (const Payer &payer : expense.payers) {
            if (payer.memberId >= 0)
                parts.add(CurrencyNet, payer.memberId, code, payer.amount);
        }
    } else if (expense.payerId >= 0) {
        parts.add(CurrencyNet, expense.payerId, code, expense.amount);
    }
    // Zero shares are skipped, so in this figure a split gives no entry to members who take no
    // part in it.
    for (qsizetype i = 0; i < expense.shares.size(); ++i) {
        if (expense.shares.at(i) != 0)
            parts.subtract(CurrencyNet, int(i), code, expense.shares.at(i));
    }
    return true;
}

bool ExpenseModel::fitsTotals(int row, const Expense &expense, bool inserting) const
{
    // Asked while the rows and totals are still unchanged, so that a row can be refused with
    // nothing to undo. `inserting` tells a new row from one that replaces the row at the same
    // position.
    return keepsCounting(m_totals, m_rows, row, expense, inserting,
                         [this](const Expense &e, CentsParts &parts) { return addParts(e, parts); });
}

CentsTotals ExpenseModel::totalsOf(QList<Expense> &rows) const
{
    // The rows are passed writable because counting also marks in them which ones count.
    return countRows(
        rows, [this](const Expense &e, CentsParts &parts) { return addParts(e, parts); }, "ExpenseModel", "spaces");
}

void ExpenseModel::recount()
{
    m_totals = totalsOf(m_rows);
}

// Adjusts the totals for one change instead of counting all rows again. Call it after the list has
// changed: `leaving` is the row that went, or null for an insertion, and `comingAt` is the
// position of the row that came, or -1 for a removal. The leading :: is needed because this method
// hides the free function of the same name.
void ExpenseModel::countChange(const Expense *leaving, int comingAt)
{
    ::countChange(
        m_totals, m_rows, leaving, comingAt,
        [this](const Expense &e, CentsParts &parts) { return addParts(e, parts); }, "ExpenseModel", "spaces");
}

QString ExpenseModel::normalizedCurrency(const QString &currency) const
{
    // " eur " becomes "EUR", so that the same currency cannot end up under two keys in the totals.
    const QString code = currency.trimmed().toUpper();
    return code.isEmpty() ? m_baseCurrency : code;
}

qint64 ExpenseModel::effectiveRate(const QString &currency, qint64 rateMicros) const
{
    // The base currency always gets the one-to-one rate, and so does a foreign currency given
    // without a usable one.
    return currency.isEmpty() || currency == m_baseCurrency || rateMicros <= 0 ? SameCurrencyRate : rateMicros;
}

void ExpenseModel::insertRow(int row, const Expense &expense)
{
    // The caller has already checked the totals and set the id. Counting belongs between the
    // insertion and endInsertRows(), since the balances read the totals as soon as rowsInserted
    // goes out.
    beginInsertRows({}, row, row);
    m_rows.insert(row, expense);
    countChange(nullptr, row);
    endInsertRows();
    emit countChanged();
    emit totalsChanged();
}

void ExpenseModel::appendSample(const QString &title, const QString &category, int payerId, qint64 amount,
                                const QString &mode, const QList<qint64> &params, const QDate &date)
{
    // For the constructor only: it sends no signals and leaves the totals alone. Rows are
    // appended, so the samples have to be given newest first to match a ledger that grows at the
    // top.
    Expense expense;
    expense.id = takeItemId(m_nextId);
    expense.title = title;
    expense.category = category;
    expense.payerId = payerId;
    expense.amount = amount;
    expense.currency = m_baseCurrency;
    expense.mode = mode;
    expense.shares = splitAmount(amount, mode, params);
    expense.date = date;
    m_rows.append(expense);
}
