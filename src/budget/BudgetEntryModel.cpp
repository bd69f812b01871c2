/*
 * Holds a list's budget entries, newest first, and presents them as model roles with amounts,
 * payers, splits, dates and repeat schedules. Adding, updating and restoring build a complete
 * entry, pass its money fields through setMoneyFields and ask fitsTotals before the list is
 * touched, so a refusal changes nothing. Each accepted change goes through countChange and ends
 * with countsChanged. Removal returns a snapshot that restoreEntry can turn back into the entry,
 * including the ids of others that were marked done because of the removal.
 */
#include "budget/BudgetEntryModel.h"

#include "foundation/Clock.h"
#include "foundation/IsoDate.h"
#include "foundation/ItemIds.h"
#include "foundation/LanguageChange.h"
#include "foundation/ListStore.h"
#include "foundation/MemberIds.h"

namespace {

// Stands in for an empty split mode, so that a stored entry has one.
const QString EqualWord = QStringLiteral("equal");
// Stands in for an empty category when one is set or restored.
const QString OtherCategory = QStringLiteral("other");

// Roles that follow the paid flag and the calendar day.
const QList<int> DoneRoles{BudgetEntryModel::DoneRole, BudgetEntryModel::DateTextRole,
                           BudgetEntryModel::IsDueSoonRole, BudgetEntryModel::IsOverdueRole};

// An invalid date gives an empty text. Only the days next to today get a word; other dates show
// the year only when it differs from today's. The caller passes today in, so texts made in one go
// share the same day.
QString relativeDayText(const QDate &date, const QDate &today)
{
    if (!date.isValid())
        return {};
    if (date == today)
        return BudgetEntryModel::tr("Today");
    if (date == today.addDays(1))
        return BudgetEntryModel::tr("Tomorrow");
    if (date == today.addDays(-1))
        return BudgetEntryModel::tr("Yesterday");
    return localeDateText(date, date.year() == today.year() ? QStringLiteral("MMM d") : QStringLiteral("MMM d, yyyy"));
}

// Keeps the order of the payers, as payerAmounts does, so the two lists can be read side by side
// by index.
QVariantList payerIds(const QList<Payer> &payers)
{
    QVariantList ids;
    for (const Payer &payer : payers)
        ids.append(payer.memberId);
    return ids;
}

QVariantList payerAmounts(const QList<Payer> &payers)
{
    QVariantList amounts;
    for (const Payer &payer : payers)
        amounts.append(qlonglong(payer.amount));
    return amounts;
}

QVariantList centsList(const QList<qint64> &cents)
{
    QVariantList list;
    for (qint64 value : cents)
        list.append(qlonglong(value));
    return list;
}

} // namespace

BudgetEntryModel::BudgetEntryModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // These are the roles relativeDayText fills with translated words and localized dates. A new
    // role with translated text belongs in this list too.
    LanguageChange::followRoles(this, {DateTextRole, PaidTextRole, NextTextRole});
}

BudgetEntryModel::~BudgetEntryModel() = default;

int BudgetEntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant BudgetEntryModel::data(const QModelIndex &index, int role) const
{
    // Guards the access below: an invalid index or a row outside the list gives an empty variant.
    if (!index.isValid() || !validRow(index.row()))
        return {};
    const BudgetEntry &entry = m_entries.at(index.row());
    const QDate today = Clock::today();
    // Only an entry that is not done and has a date can be due or overdue.
    const bool open = !entry.done && entry.date.isValid();
    switch (role) {
    case IdRole:
        return entry.id;
    case TitleRole:
        return entry.title;
    case AmountRole:
        return qlonglong(entry.amount);
    case PayerIdRole:
        // The first payer stands for all; the single payerId is used only when there is no payer
        // list.
        return entry.payers.isEmpty() ? entry.payerId : entry.payers.constFirst().memberId;
    case MemberIdsRole:
        return entry.memberIds;
    case SplitCountRole:
        return int(entry.memberIds.size());
    case SplitModeRole:
        return entry.splitMode;
    case SplitParamsRole:
        return entry.splitParams;
    case SplitBreakdownRole:
        return centsList(entry.splitBreakdown);
    case DateTextRole:
        return relativeDayText(entry.date, today);
    case DateIsoRole:
        return isoText(entry.date);
    case HasDateRole:
        return entry.date.isValid();
    case DoneRole:
        return entry.done;
    case SettlementRole:
        return entry.settlement;
    case IsDueSoonRole:
        // There is no lower limit, so an overdue entry is due soon as well. With today the 10th,
        // the 17th is still due soon and the 18th is not; the 9th is both due soon and overdue.
        return open && entry.date <= today.addDays(7);
    case IsOverdueRole:
        return open && entry.date < today;
    case CategoryRole:
        return entry.category;
    case PaidTextRole:
        return relativeDayText(entry.paidDate, today);
    case PaidIsoRole:
        return isoText(entry.paidDate);
    case PayersRole:
        return payersToVariantList(entry.payers);
    case PayerIdsRole:
        return payerIds(entry.payers);
    case PayerAmountsRole:
        return payerAmounts(entry.payers);
    case PayerCountRole:
        return int(entry.payers.size());
    case CurrencyRole:
        return entry.currency;
    case RateRole:
        return qlonglong(entry.rate);
    case BaseAmountRole:
        return qlonglong(entryBaseAmount(entry));
    case RepeatRole:
        return entry.repeat;
    case RepeatEveryRole:
        return entry.repeatEvery;
    case RepeatUntilRole:
        return isoText(entry.repeatUntil);
    case NextIsoRole:
        return isoText(entry.next);
    case NextTextRole:
        return relativeDayText(entry.next, today);
    case IsRecurringRole:
        // Both parts are needed: a repeat rule without a next date does not count as recurring.
        return !entry.repeat.isEmpty() && entry.next.isValid();
    case RecurringFromRole:
        return entry.recurringFrom;
    default:
        return {};
    }
}

QHash<int, QByteArray> BudgetEntryModel::roleNames() const
{
    return {
        {IdRole, "entryId"},
        {TitleRole, "title"},
        {AmountRole, "amount"},
        {PayerIdRole, "payerId"},
        {MemberIdsRole, "memberIds"},
        {SplitCountRole, "splitCount"},
        {SplitModeRole, "splitMode"},
        {SplitParamsRole, "splitParams"},
        {SplitBreakdownRole, "splitBreakdown"},
        {DateTextRole, "dateText"},
        {DateIsoRole, "dateIso"},
        {HasDateRole, "hasDate"},
        {DoneRole, "done"},
        {SettlementRole, "settlement"},
        {IsDueSoonRole, "isDueSoon"},
        {IsOverdueRole, "isOverdue"},
        {CategoryRole, "category"},
        {PaidTextRole, "paidText"},
        {PaidIsoRole, "paidIso"},
        {PayersRole, "payers"},
        {PayerIdsRole, "payerIds"},
        {PayerAmountsRole, "payerAmounts"},
        {PayerCountRole, "payerCount"},
        {CurrencyRole, "currency"},
        {RateRole, "rate"},
        {BaseAmountRole, "baseAmount"},
        {RepeatRole, "repeat"},
        {RepeatEveryRole, "repeatEvery"},
        {RepeatUntilRole, "repeatUntil"},
        {NextIsoRole, "nextIso"},
        {NextTextRole, "nextText"},
        {IsRecurringRole, "isRecurring"},
        {RecurringFromRole, "recurringFrom"},
    };
}

// Trims and upper-cases, so " eur " becomes "EUR"; blank text means the base currency.
QString BudgetEntryModel::currencyCode(const QString &code) const
{
    const QString normalized = code.trimmed().toUpper();
    return normalized.isEmpty() ? m_baseCurrency : normalized;
}

// 1000000 is one to one with the base currency. It is forced for the base currency whatever rate
// was passed, and also used when the rate is below 1. The comparison is exact, so the code must
// have gone through currencyCode first.
qint64 BudgetEntryModel::rateFor(const QString &currency, qint64 rateMicros) const
{
    return currency == m_baseCurrency || rateMicros < 1 ? 1000000 : rateMicros;
}

// entry.amount must be set before the call, since the payers are normalized against it. addEntry,
// updateEntry and restoreEntry share this, so the same input gives the same money fields in each
// of them.
void BudgetEntryModel::setMoneyFields(BudgetEntry &entry, int payerId, const QVariantList &payerShares,
                                      const QVariantList &memberIds, const QString &currency, qint64 rateMicros,
                                      const QString &splitMode, const QVariantList &splitParams) const
{
    entry.currency = currencyCode(currency);
    entry.rate = rateFor(entry.currency, rateMicros);
    entry.payers = normalizedPayers(payerShares, payerId, entry.amount);
    // Kept equal to the first payer, so that readers of either field see the same member.
    entry.payerId = entry.payers.isEmpty() ? payerId : entry.payers.constFirst().memberId;
    entry.memberIds = normalizedMemberIds(memberIds);
    entry.splitMode = splitMode.isEmpty() ? EqualWord : splitMode;
    entry.splitParams = splitParams;
    // Comes last, because it works from the entry alone and needs the amount, members, mode and
    // parameters in place.
    recomputeSplit(entry);
}

QString BudgetEntryModel::isoText(const QDate &date)
{
    return isoDateText(date);
}

QDate BudgetEntryModel::isoDate(const QString &text)
{
    return parseIsoDate(text);
}

void BudgetEntryModel::emitRowChanged(int row, const QList<int> &roles)
{
    emit dataChanged(index(row), index(row), roles);
}

// Returns the new entry's id, or 0 when it was refused: for a blank title, an amount below 1,
// totals it does not fit or no id to give.
int BudgetEntryModel::addEntry(const QString &title, qlonglong amount, int payerId, const QVariantList &memberIds,
                               const QString &dateIso, bool done, const QString &splitMode,
                               const QVariantList &splitParams, const QString &paidIso,
                               const QVariantList &payerShares, const QString &currency, qlonglong rateMicros,
                               const QString &repeat, int repeatEvery, const QString &repeatUntil)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || amount < 1)
        return 0;
    BudgetEntry entry;
    entry.title = trimmed;
    entry.amount = amount;
    setMoneyFields(entry, payerId, payerShares, memberIds, currency, rateMicros, splitMode, splitParams);
    entry.date = isoDate(dateIso);
    const QDate paid = isoDate(paidIso);
    // A missing or unreadable payment date becomes today; updateEntry keeps the old date instead.
    entry.paidDate = paid.isValid() ? paid : Clock::today();
    entry.done = done;
    entry.createdAt = Clock::currentMSecsSinceEpoch();
    applyRepeat(entry, repeat, repeatEvery, repeatUntil, QDate());
    // Checked before an id is taken, so a refused entry does not use one up.
    if (!fitsTotals(0, entry, true))
        return 0;
    entry.id = takeItemId(m_nextId);
    if (entry.id == 0)
        return 0;
    beginInsertRows(QModelIndex(), 0, 0);
    // New entries go to the front, which keeps the list in falling order of createdAt;
    // restoreEntry relies on this order to find a row.
    m_entries.prepend(entry);
    // The first argument is the entry that left, the second the row of the one that came: nullptr
    // and a row for an insert, both for an update, and an entry with -1 for a removal. Called
    // before endInsertRows, so the counting is done when listeners hear of the row.
    countChange(nullptr, 0);
    endInsertRows();
    emit countsChanged();
    return entry.id;
}

bool BudgetEntryModel::updateEntry(int row, const QString &title, qlonglong amount, int payerId,
                                   const QVariantList &memberIds, const QString &dateIso, const QString &splitMode,
                                   const QVariantList &splitParams, const QString &paidIso,
                                   const QVariantList &payerShares, const QString &currency, qlonglong rateMicros,
                                   const QString &repeat, int repeatEvery, const QString &repeatUntil)
{
    const QString trimmed = title.trimmed();
    if (!validRow(row) || trimmed.isEmpty() || amount < 1)
        return false;
    // Edited as a copy, so that the stored entry stays as it was if the totals refuse the new one.
    // Fields not set below, such as the id, createdAt and category, carry over.
    BudgetEntry entry = m_entries.at(row);
    entry.title = trimmed;
    entry.amount = amount;
    setMoneyFields(entry, payerId, payerShares, memberIds, currency, rateMicros, splitMode, splitParams);
    entry.date = isoDate(dateIso);
    const QDate paid = isoDate(paidIso);
    if (paid.isValid())
        entry.paidDate = paid;

    // Only an entry that is neither a settlement nor generated by another one can get a new
    // schedule here, and "keep" leaves the present one alone.
    if (!entry.settlement && entry.recurringFrom == 0 && repeat != QLatin1String("keep")) {
        const QString oldRepeat = entry.repeat;
        const int oldEvery = entry.repeatEvery;
        const QDate oldNext = entry.next;
        // A new schedule starts today at the earliest and after every occurrence already generated.
        QDate after = Clock::today().addDays(-1);
        // Finds the latest payment date among the entries generated from this one. With today June
        // 10 and occurrences paid on June 3 and June 17, after moves from June 9 to June 17.
        for (const BudgetEntry &other : std::as_const(m_entries)) {
            if (other.recurringFrom == entry.id && other.paidDate.isValid() && other.paidDate > after)
                after = other.paidDate;
        }
        applyRepeat(entry, repeat, repeatEvery, repeatUntil, after);
        // With the same rule and interval, the planned next date stays, so that editing a title or
        // an amount does not move the schedule. A date that the payment date has reached is not
        // kept.
        if (!entry.repeat.isEmpty() && entry.repeat == oldRepeat && entry.repeatEvery == oldEvery
            && oldNext.isValid() && oldNext > entry.paidDate)
            entry.next = oldNext;
    } else if (!entry.repeat.isEmpty() && entry.next.isValid() && entry.next <= entry.paidDate) {
        // The schedule itself is kept here, but its next date must lie after the payment date: a
        // next date of June 1 with a payment on June 5 is worked out anew from June 5.
        entry.next = nextOccurrence(entry, entry.paidDate);
    }

    if (!fitsTotals(row, entry, false))
        return false;
    // The old entry is taken out in the same step, since countChange needs both what left and what
    // is now in the row.
    const BudgetEntry leaving = std::exchange(m_entries[row], entry);
    countChange(&leaving, row);
    // No roles are named, which tells views that all of them may have changed.
    emit dataChanged(index(row), index(row));
    emit countsChanged();
    return true;
}

// Shared by entryAt and the snapshot of a removal. restoreEntry reads the same keys, so a renamed
// key must change there as well. The split breakdown is not included because setMoneyFields works
// it out again on restore.
QVariantMap BudgetEntryModel::commonMap(const BudgetEntry &entry)
{
    return {
        {QStringLiteral("id"), entry.id},
        {QStringLiteral("title"), entry.title},
        {QStringLiteral("amount"), qlonglong(entry.amount)},
        {QStringLiteral("currency"), entry.currency},
        {QStringLiteral("rate"), double(entry.rate)},
        {QStringLiteral("payerId"), entry.payerId},
        {QStringLiteral("payers"), payersToVariantList(entry.payers)},
        {QStringLiteral("memberIds"), entry.memberIds},
        {QStringLiteral("dateIso"), isoText(entry.date)},
        {QStringLiteral("paidIso"), isoText(entry.paidDate)},
        {QStringLiteral("done"), entry.done},
        {QStringLiteral("splitMode"), entry.splitMode},
        {QStringLiteral("splitParams"), entry.splitParams},
        {QStringLiteral("category"), entry.category},
        {QStringLiteral("repeat"), entry.repeat},
        {QStringLiteral("repeatEvery"), entry.repeatEvery},
        {QStringLiteral("repeatUntil"), isoText(entry.repeatUntil)},
        {QStringLiteral("nextIso"), isoText(entry.next)},
        {QStringLiteral("recurringFrom"), entry.recurringFrom},
    };
}

QVariantMap BudgetEntryModel::removeEntry(int row)
{
    return validRow(row) ? removeEntryById(m_entries.at(row).id) : QVariantMap();
}

// Returns an empty map for an unknown id, which restoreEntry refuses. Otherwise the map is all
// that remains of the entry, and the caller has to keep it for an undo.
QVariantMap BudgetEntryModel::removeEntryById(int id)
{
    const int row = rowOfId(id);
    if (row < 0)
        return {};
    const BudgetEntry &entry = m_entries.at(row);
    // Copied before the removal, because entry refers into the list and is no longer valid after
    // takeAt.
    QVariantMap snapshot = commonMap(entry);
    snapshot.insert(QStringLiteral("settlement"), entry.settlement);
    snapshot.insert(QStringLiteral("createdAt"), qlonglong(entry.createdAt));
    snapshot.insert(QStringLiteral("createdBy"), entry.createdBy);

    beginRemoveRows(QModelIndex(), row, row);
    const BudgetEntry leaving = m_entries.takeAt(row);
    countChange(&leaving, -1);
    endRemoveRows();

    QList<int> settled;
    // Without the removed entry, others may now count as done. Their ids go into the snapshot, so
    // that restoreEntry can open them again.
    applyAutoDone(&settled);
    QVariantList settledIds;
    for (int settledId : std::as_const(settled))
        settledIds.append(settledId);
    snapshot.insert(QStringLiteral("settledIds"), settledIds);
    emit countsChanged();
    return snapshot;
}

// Puts a removed entry back from its snapshot. False means that nothing was changed: the snapshot
// is empty or lacks a title or a positive amount, the entry is already there, the totals refuse it
// or no id can be given.
bool BudgetEntryModel::restoreEntry(const QVariantMap &snapshot)
{
    if (snapshot.isEmpty())
        return false;
    BudgetEntry entry;
    const QVariant rememberedId = snapshot.value(QStringLiteral("id"));
    entry.title = snapshot.value(QStringLiteral("title")).toString();
    entry.amount = variantToInt64(snapshot.value(QStringLiteral("amount")));
    if (entry.title.isEmpty() || entry.amount < 1)
        return false;
    // Undo applied twice, or the entry came back meanwhile: a second copy would double its money.
    const qint64 storedId = storedItemId(QJsonValue::fromVariant(rememberedId));
    if (isItemId(storedId) && rowOfId(int(storedId)) >= 0)
        return false;
    // The amount is already set above, as setMoneyFields requires. Currency and rate are checked
    // against the base currency of now, which may differ from the one at removal.
    setMoneyFields(entry, snapshot.value(QStringLiteral("payerId")).toInt(),
                   snapshot.value(QStringLiteral("payers")).toList(),
                   snapshot.value(QStringLiteral("memberIds")).toList(),
                   snapshot.value(QStringLiteral("currency")).toString(),
                   variantToInt64(snapshot.value(QStringLiteral("rate"))),
                   snapshot.value(QStringLiteral("splitMode")).toString(),
                   snapshot.value(QStringLiteral("splitParams")).toList());
    entry.date = isoDate(snapshot.value(QStringLiteral("dateIso")).toString());
    entry.paidDate = isoDate(snapshot.value(QStringLiteral("paidIso")).toString());
    entry.done = snapshot.value(QStringLiteral("done")).toBool();
    entry.settlement = snapshot.value(QStringLiteral("settlement")).toBool();
    const QString category = snapshot.value(QStringLiteral("category")).toString();
    entry.category = category.isEmpty() ? OtherCategory : category;
    entry.createdAt = variantToInt64(snapshot.value(QStringLiteral("createdAt")));
    entry.createdBy = snapshot.value(QStringLiteral("createdBy")).toInt();
    entry.recurringFrom = snapshot.value(QStringLiteral("recurringFrom")).toInt();
    entry.repeat = normalizedRepeat(snapshot.value(QStringLiteral("repeat")).toString());
    // A snapshot without this key reads as 0, and an interval has to be at least 1.
    entry.repeatEvery = qMax(1, snapshot.value(QStringLiteral("repeatEvery")).toInt());
    entry.repeatUntil = isoDate(snapshot.value(QStringLiteral("repeatUntil")).toString());
    if (!entry.repeat.isEmpty())
        entry.next = isoDate(snapshot.value(QStringLiteral("nextIso")).toString());
    // Finds the place by creation time. Restoring 150 into 300, 200, 100 stops at row 2; an entry
    // with an equal time ends up below the restored one.
    int row = 0;
    while (row < count() && m_entries.at(row).createdAt > entry.createdAt)
        ++row;
    if (!fitsTotals(row, entry, true))
        return false;
    // Asks for the remembered id, so that links by id, such as recurringFrom in generated entries,
    // can find the entry again.
    entry.id = restoredItemId(rememberedId, m_nextId, [](int) { return false; });
    if (entry.id == 0)
        return false;

    beginInsertRows(QModelIndex(), row, row);
    m_entries.insert(row, entry);
    countChange(nullptr, row);
    endInsertRows();

    // Undoes what the removal marked as done. Entries that have since been removed or opened again
    // are passed over, and so are settlements.
    const QVariantList settledIds = snapshot.value(QStringLiteral("settledIds")).toList();
    for (const QVariant &settledId : settledIds) {
        const int settledRow = rowOfId(settledId.toInt());
        if (settledRow < 0)
            continue;
        BudgetEntry &settled = m_entries[settledRow];
        if (!settled.done || settled.settlement)
            continue;
        settled.done = false;
        emitRowChanged(settledRow, DoneRoles);
    }
    // Runs after the reopening, so it judges the list with the restored entry and the opened ones
    // in place. No ids are collected, as there is no snapshot to put them in.
    applyAutoDone(nullptr);
    emit countsChanged();
    return true;
}

// An invalid row gives an empty map. The base amount and base currency are added only here, since
// they follow from the present base currency and have no place in a snapshot.
QVariantMap BudgetEntryModel::entryAt(int row) const
{
    if (!validRow(row))
        return {};
    const BudgetEntry &entry = m_entries.at(row);
    QVariantMap map = commonMap(entry);
    map.insert(QStringLiteral("baseAmount"), qlonglong(entryBaseAmount(entry)));
    map.insert(QStringLiteral("baseCurrency"), m_baseCurrency);
    return map;
}

void BudgetEntryModel::setDone(int entryId, bool done)
{
    const int row = rowOfId(entryId);
    if (row < 0)
        return;
    BudgetEntry &entry = m_entries[row];
    // The done flag of a settlement cannot be changed here. An unchanged flag returns early too,
    // so no signals go out for nothing.
    if (entry.settlement || entry.done == done)
        return;
    entry.done = done;
    emitRowChanged(row, DoneRoles);
    emit countsChanged();
}

void BudgetEntryModel::setCategory(int row, const QString &category)
{
    if (!validRow(row))
        return;
    // Replaced before the comparison, so clearing a category that is already "other" changes
    // nothing.
    const QString value = category.isEmpty() ? OtherCategory : category;
    if (m_entries.at(row).category == value)
        return;
    m_entries[row].category = value;
    emitRowChanged(row, {CategoryRole});
    emit countsChanged();
}

// Searches from the front and gives -1 when no entry has the id. Rows shift with each insert and
// removal, so a row found here should not be kept across one.
int BudgetEntryModel::rowOfId(int entryId) const
{
    for (int row = 0; row < count(); ++row) {
        if (m_entries.at(row).id == entryId)
            return row;
    }
    return -1;
}

void BudgetEntryModel::setBaseCurrency(const QString &code)
{
    const QString normalized = code.trimmed().toUpper();
    // Blank text is ignored, so the base currency cannot be cleared through this method.
    if (normalized.isEmpty() || normalized == m_baseCurrency)
        return;
    m_baseCurrency = normalized;
    // Conversions depend on the base, so which entries fit the totals may change.
    recount();
    // Both signals follow the recount, so that listeners do not read figures worked out with the
    // old base.
    emit baseCurrencyChanged();
    emit countsChanged();
}

// The entries hold plain dates and data compares them with today on each read, so nothing stored
// changes when the day does; views only need to be told to read again. An empty list returns
// early, as it has no valid index to announce.
void BudgetEntryModel::refreshDates()
{
    if (m_entries.isEmpty())
        return;
    // The day texts name today, tomorrow and yesterday, so they move with the due flags.
    emit dataChanged(index(0), index(count() - 1),
                     {IsDueSoonRole, IsOverdueRole, DateTextRole, PaidTextRole, NextTextRole});
    emit countsChanged();
}
