// The stored entry JSON (tolerant reader, full writer) and the payer records.

#include "budget/BudgetEntryModel.h"

#include <QDateTime>
#include <QJsonValue>

#include <algorithm>

#include "foundation/ItemIds.h"
#include "foundation/RowUpdate.h"
#include "money/Money.h"

// Reads entries from stored JSON, writes them back, and brings payer records into one consistent
// form. loadJson and reloadJson both go through entriesFromJson, which reads objects one by one
// with entryFromJson, drops those without a title or a positive amount, and then settles ids and
// links. loadJson resets the model, while reloadJson updates rows by id and recounts only when
// something changed. The split breakdown is never written; it is recomputed on reading from the
// amount, members, mode and parameters.
QList<Payer> normalizedPayers(const QVariantList &shares, int payerId, qint64 amount)
{
    QList<Payer> read;
    read.reserve(shares.size());
    for (const QVariant &share : shares) {
        const QVariantMap map = share.toMap();
        bool ok = false;
        const int memberId = map.value(QStringLiteral("memberId")).toInt(&ok);
        // A member id that is not a number becomes -1, which the overload below refuses; a plain
        // conversion would give 0, a valid member id.
        read.append(Payer{ok ? memberId : -1, variantToInt64(map.value(QStringLiteral("amount")))});
    }
    return normalizedPayers(read, payerId, amount);
}

// Merges shares of the same member, drops invalid ones and scales the remaining ones so that they
// add up to the amount. With no usable share the single payerId pays everything, or nobody does if
// payerId is negative or the amount is below 1.
QList<Payer> normalizedPayers(const QList<Payer> &shares, int payerId, qint64 amount)
{
    QList<Payer> payers;
    CentsSum sum;
    for (const Payer &share : shares) {
        const int memberId = share.memberId;
        const qint64 cents = share.amount;
        // A share that would carry the sum past 64 bits is refused like an invalid one.
        if (memberId < 0 || cents < 1 || !sum.tryAdd(cents))
            continue;
        const auto same = std::find_if(payers.begin(), payers.end(),
                                       [memberId](const Payer &payer) { return payer.memberId == memberId; });
        if (same != payers.end())
            same->amount += cents;
        else
            payers.append(Payer{memberId, cents});
    }
    if (payers.isEmpty()) {
        if (payerId >= 0 && amount >= 1)
            return {Payer{payerId, amount}};
        return {};
    }
    // tryAdd keeps the sum within 64 bits.
    const qint64 paid = *sum.value();
    // Shares 1, 1, 1 for an amount of 100 have a sum of 3: each becomes 33, the rest is 1, and the
    // last payer ends at 34. With an amount of 0 or less the shares stay as given.
    if (paid != amount && amount > 0) {
        CentsSum rest(amount);
        for (Payer &payer : payers) {
            // Never above the amount, since each payer is at most the sum.
            payer.amount = Money::checkedMulDiv(amount, payer.amount, paid, Money::Rounding::TowardZero).value_or(0);
            rest -= payer.amount;
        }
        // The truncated parts add up to at most the amount, so the rest is a few cents.
        payers.last().amount += rest.value().value_or(0);
    }
    // Scaling can bring a small share down to 0. Shares 1 and 1 for an amount of 1 become 0 and 1,
    // and the first payer is dropped.
    payers.removeIf([](const Payer &payer) { return payer.amount < 1; });
    return payers;
}

QVariantList payersToVariantList(const QList<Payer> &payers)
{
    QVariantList list;
    for (const Payer &payer : payers)
        list.append(QVariantMap{{QStringLiteral("memberId"), payer.memberId},
                                {QStringLiteral("amount"), qlonglong(payer.amount)}});
    return list;
}

// The order of the steps matters, as later fields fall back on earlier ones: payers on payerId and
// amount, createdAt on date, paidDate on createdAt, and createdBy on the final payerId.
BudgetEntry BudgetEntryModel::entryFromJson(const QJsonObject &object) const
{
    BudgetEntry entry;
    entry.id = object.value(QLatin1String("id")).toInt();
    entry.title = object.value(QLatin1String("title")).toString();
    // Numbers that are not finite or leave 64 bits read 0: such an amount drops the entry, such a rate is 1:1.
    entry.amount = jsonToInt64(object.value(QLatin1String("amount")));
    entry.currency = currencyCode(object.value(QLatin1String("currency")).toString());
    entry.rate = rateFor(entry.currency, jsonToInt64(object.value(QLatin1String("rate"))));
    entry.payerId = object.value(QLatin1String("payerId")).toInt();

    QList<Payer> shares;
    const QJsonArray payers = object.value(QLatin1String("payers")).toArray();
    shares.reserve(payers.size());
    for (const QJsonValue &item : payers) {
        const QJsonObject payer = item.toObject();
        shares.append(Payer{payer.value(QLatin1String("memberId")).toInt(),
                            jsonToInt64(payer.value(QLatin1String("amount")))});
    }
    entry.payers = normalizedPayers(shares, entry.payerId, entry.amount);
    // Keeps payerId equal to the first payer, even where the stored payerId says otherwise.
    if (!entry.payers.isEmpty())
        entry.payerId = entry.payers.constFirst().memberId;

    const QJsonArray members = object.value(QLatin1String("memberIds")).toArray();
    for (const QJsonValue &member : members)
        entry.memberIds.append(member.toInt());

    entry.date = isoDate(object.value(QLatin1String("date")).toString());
    entry.done = object.value(QLatin1String("done")).toBool();
    entry.settlement = object.value(QLatin1String("settlement")).toBool();
    // Older stores recorded payments only by their shape.
    if (!entry.settlement && entry.done && entry.memberIds.size() == 1
        && entry.title.startsWith(QLatin1String("Payment"), Qt::CaseInsensitive))
        entry.settlement = true;

    const QString mode = object.value(QLatin1String("splitMode")).toString();
    entry.splitMode = mode.isEmpty() ? QStringLiteral("equal") : mode;
    const QJsonArray params = object.value(QLatin1String("splitParams")).toArray();
    // Numbers are kept as doubles whatever their size, other values as the variant they convert
    // to.
    for (const QJsonValue &param : params)
        entry.splitParams.append(param.isDouble() ? QVariant(param.toDouble()) : param.toVariant());
    // Needs amount, members, mode and parameters, so it must stay below the lines that read them.
    recomputeSplit(entry);

    entry.createdAt = jsonToInt64(object.value(QLatin1String("createdAt")));
    // A missing creation time becomes twelve hours after the start of the due day: 43200 seconds
    // times 1000 milliseconds.
    if (entry.createdAt < 1 && entry.date.isValid())
        entry.createdAt = entry.date.startOfDay().toMSecsSinceEpoch() + 43200 * 1000;
    entry.paidDate = isoDate(object.value(QLatin1String("paidDate")).toString());
    if (!entry.paidDate.isValid() && entry.createdAt > 0)
        entry.paidDate = QDateTime::fromMSecsSinceEpoch(entry.createdAt).date();

    const QString category = object.value(QLatin1String("category")).toString();
    entry.category = category.isEmpty() ? QStringLiteral("other") : category;
    entry.createdBy = object.value(QLatin1String("createdBy")).toInt(entry.payerId >= 0 ? entry.payerId : 0);
    entry.recurringFrom = object.value(QLatin1String("recurringFrom")).toInt();

    // A settlement never repeats, so a stored rule on one is ignored.
    if (!entry.settlement)
        entry.repeat = normalizedRepeat(object.value(QLatin1String("repeat")).toString());
    if (!entry.repeat.isEmpty()) {
        entry.repeatEvery = qMax(1, object.value(QLatin1String("repeatEvery")).toInt(1));
        entry.repeatUntil = isoDate(object.value(QLatin1String("repeatUntil")).toString());
        entry.next = isoDate(object.value(QLatin1String("nextIso")).toString());
        // A rule without a next date could never come due, so the entry is read as one that does
        // not repeat.
        if (!entry.next.isValid())
            entry.repeat.clear();
    }
    return entry;
}

void BudgetEntryModel::loadJson(const QJsonArray &entries)
{
    beginResetModel();
    m_entries = entriesFromJson(entries, m_nextId);
    recount();
    endResetModel();
    emit countsChanged();
}

// Returns whether the stored entries differed from the rows. m_nextId is taken from the reading
// even when the answer is false.
bool BudgetEntryModel::reloadJson(const QJsonArray &entries)
{
    const bool changed = RowUpdate::applyById(*this, m_entries, entriesFromJson(entries, m_nextId));
    if (!changed)
        return false;
    recount();
    emit countsChanged();
    return true;
}

QList<BudgetEntry> BudgetEntryModel::entriesFromJson(const QJsonArray &entries, int &nextId) const
{
    // The three lists run in parallel: position i is the same entry in each. A skipped object must
    // therefore be skipped in all of them, which is why the appends stand together after the last
    // test.
    QList<BudgetEntry> read;
    QList<qint64> storedIds;
    QList<qint64> storedSources;
    for (const QJsonValue &value : entries) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        BudgetEntry entry = entryFromJson(object);
        // An entry whose amounts do not fit the totals is kept and saved as it is; recount leaves it out.
        if (entry.title.isEmpty() || entry.amount < 1)
            continue;
        read.append(entry);
        storedIds.append(storedItemId(object.value(QLatin1String("id"))));
        storedSources.append(storedItemId(object.value(QLatin1String("recurringFrom"))));
    }
    // Links can be resolved only after the whole list has its ids, since a copy may stand before
    // its template. This replaces the recurringFrom that entryFromJson read.
    const ItemIdReading ids = giveStoredIds(read, storedIds);
    // A copy follows its template to the template's new id.
    for (qsizetype i = 0; i < read.size(); ++i)
        read[i].recurringFrom = ids.linkTo(storedSources.at(i));
    nextId = ids.nextId;
    return read;
}

QJsonObject BudgetEntryModel::entryToJson(const BudgetEntry &entry)
{
    QJsonArray payers;
    for (const Payer &payer : entry.payers)
        // Exact, not a double: payers rounded up together could pass 64 bits, and the reader would drop one.
        payers.append(QJsonObject{{QLatin1String("memberId"), payer.memberId}, {QLatin1String("amount"), payer.amount}});
    QJsonArray members;
    for (const QVariant &member : entry.memberIds)
        members.append(member.toInt());
    QJsonArray params;
    for (const QVariant &param : entry.splitParams)
        params.append(QJsonValue::fromVariant(param));
    // An entry without a rule is written with an interval of 1 and empty dates, so leftovers of a
    // former rule do not reach the store.
    const bool repeats = !entry.repeat.isEmpty();
    return QJsonObject{
        {QLatin1String("id"), entry.id},
        {QLatin1String("title"), entry.title},
        {QLatin1String("amount"), entry.amount},
        {QLatin1String("currency"), entry.currency},
        {QLatin1String("rate"), int64ToJsonNumber(entry.rate)},
        {QLatin1String("payerId"), entry.payerId},
        {QLatin1String("payers"), payers},
        {QLatin1String("memberIds"), members},
        {QLatin1String("date"), isoText(entry.date)},
        {QLatin1String("paidDate"), isoText(entry.paidDate)},
        {QLatin1String("done"), entry.done},
        {QLatin1String("settlement"), entry.settlement},
        {QLatin1String("splitMode"), entry.splitMode},
        {QLatin1String("splitParams"), params},
        {QLatin1String("createdAt"), int64ToJsonNumber(entry.createdAt)},
        {QLatin1String("createdBy"), entry.createdBy},
        {QLatin1String("category"), entry.category},
        {QLatin1String("repeat"), entry.repeat},
        {QLatin1String("repeatEvery"), repeats ? entry.repeatEvery : 1},
        {QLatin1String("repeatUntil"), repeats ? isoText(entry.repeatUntil) : QString()},
        {QLatin1String("nextIso"), repeats ? isoText(entry.next) : QString()},
        {QLatin1String("recurringFrom"), entry.recurringFrom},
    };
}

QJsonArray BudgetEntryModel::toJson() const
{
    QJsonArray array;
    for (const BudgetEntry &entry : m_entries)
        array.append(entryToJson(entry));
    return array;
}

QString BudgetEntryModel::toJsonText() const
{
    return m_jsonText.text();
}
