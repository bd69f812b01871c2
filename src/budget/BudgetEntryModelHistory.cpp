// The activity history of a budget list and the creation data of sample entries.

#include "budget/BudgetEntryModel.h"

#include <QLocale>

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/ListStore.h"

namespace {


} // namespace

// Lists entries as a history, newest first, with a readable time for each, and gives sample
// entries plausible creation times. history passes a filter that takes everything to historyOf,
// which sorts, converts and calls whenText per entry. The caller of whenText supplies today, so
// one listing uses the same day for all its rows even if midnight passes. backdateEntries writes
// the createdAt values that this order and these texts depend on.
QString BudgetEntryModel::whenText(qint64 createdAt, const QDate &today)
{
    // An entry without a creation time gets an empty text rather than a date in 1970.
    if (createdAt <= 0)
        return {};
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(createdAt);
    const QString time = QLocale().toString(when.time(), QLocale::ShortFormat);
    const QDate date = when.date();
    if (date == today)
        return tr("Today, %1").arg(time);
    if (date == today.addDays(-1))
        return tr("Yesterday, %1").arg(time);
    // The year appears only when it differs from today's: on 2 January an entry of 28 December
    // carries its year.
    const QString dateText =
        localeDateText(date, date.year() == today.year() ? QStringLiteral("MMM d") : QStringLiteral("MMM d, yyyy"));
    return tr("%1, %2").arg(dateText, time);
}

QVariantList BudgetEntryModel::history() const
{
    return historyOf([](const BudgetEntry &) { return true; });
}

QVariantList BudgetEntryModel::historyOf(const std::function<bool(const BudgetEntry &)> &take) const
{
    // Holds pointers into m_entries to avoid copying entries, so the list must not change until
    // the items are built; the filter must not touch it either.
    QList<const BudgetEntry *> ordered;
    for (const BudgetEntry &entry : m_entries) {
        if (take(entry))
            ordered.append(&entry);
    }
    // The stable sort keeps list order for entries created in the same millisecond.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const BudgetEntry *a, const BudgetEntry *b) { return a->createdAt > b->createdAt; });

    const QDate today = Clock::today();
    QVariantList items;
    items.reserve(ordered.size());
    for (const BudgetEntry *entry : std::as_const(ordered)) {
        items.append(QVariantMap{
            {QStringLiteral("entryId"), entry->id},
            {QStringLiteral("title"), entry->title},
            {QStringLiteral("amount"), qlonglong(entry->amount)},
            {QStringLiteral("currency"), entry->currency},
            {QStringLiteral("baseAmount"), qlonglong(entryBaseAmount(*entry))},
            {QStringLiteral("baseCurrency"), m_baseCurrency},
            {QStringLiteral("payerId"), entry->payerId},
            {QStringLiteral("payers"), payersToVariantList(entry->payers)},
            {QStringLiteral("memberIds"), entry->memberIds},
            {QStringLiteral("settlement"), entry->settlement},
            {QStringLiteral("createdAt"), qlonglong(entry->createdAt)},
            {QStringLiteral("createdBy"), entry->createdBy},
            {QStringLiteral("whenText"), whenText(entry->createdAt, today)},
        });
    }
    return items;
}

void BudgetEntryModel::backdateEntries()
{
    qint64 cap = Clock::currentMSecsSinceEpoch();
    const qint64 start = cap;
    for (BudgetEntry &entry : m_entries) {
        entry.createdBy = entry.payerId >= 0 ? entry.payerId : 0;
        // Some time between 09:00 and 17:59 on the due day, the same for the same id.
        const qint64 made = entry.date.isValid()
                                ? entry.date.startOfDay().toMSecsSinceEpoch() + 9 * 60 * Clock::MinuteMs
                                      + qint64(entry.id) * 47 % 540 * Clock::MinuteMs
                                : start;
        // Id 12 gives 12 * 47 % 540 = 24, so 09:24 on the due day. The cap keeps times out of the
        // future and drops by a minute per row: row 3 is at least three minutes old, and without a
        // due date exactly three.
        entry.createdAt = std::min(made, cap);
        entry.paidDate = QDateTime::fromMSecsSinceEpoch(entry.createdAt).date();
        cap -= Clock::MinuteMs;
    }
    // An empty list has no last row, so there would be no valid index to report.
    if (!m_entries.isEmpty())
        emit dataChanged(index(0), index(int(m_entries.size()) - 1));
}
