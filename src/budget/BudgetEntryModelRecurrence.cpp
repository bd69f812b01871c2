// Recurring entries: the daily copies of their due occurrences, stopping a rule, bill reminders and the
// due-soon counters.

#include "budget/BudgetEntryModel.h"

#include "foundation/Clock.h"
#include "foundation/ItemIds.h"

namespace {

// A template that has fallen far behind catches up over several days rather than in one long call.
constexpr int MaxPassesPerTemplate = 24;
// The window includes its last day: on the 1st, an entry due on the 8th still counts.
constexpr int DueSoonDays = 7;

// Both parts are needed: the word says how to step, and the next date says when the rule is due.
bool isRecurring(const BudgetEntry &entry)
{
    return !entry.repeat.isEmpty() && entry.next.isValid();
}

// Resets the four rule fields together, so that no old interval or date outlives the rule. It
// leaves recurringFrom alone, so a copy keeps its link to the template.
void clearRule(BudgetEntry &entry)
{
    entry.repeat.clear();
    entry.repeatEvery = 1;
    entry.repeatUntil = QDate();
    entry.next = QDate();
}

// There is no lower bound, so an overdue entry also counts as due until it is done.
bool dueWithin(const BudgetEntry &entry, const QDate &horizon)
{
    return !entry.done && entry.date.isValid() && entry.date <= horizon;
}

} // namespace

int BudgetEntryModel::recurringCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(), isRecurring));
}

int BudgetEntryModel::dueSoonCount() const
{
    const QDate horizon = Clock::today().addDays(DueSoonDays);
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(), [&horizon](const BudgetEntry &entry) {
        return !entry.settlement && dueWithin(entry, horizon);
    }));
}

qlonglong BudgetEntryModel::dueSoonAmount() const
{
    const QDate horizon = Clock::today().addDays(DueSoonDays);
    return baseSum([&horizon](const BudgetEntry &entry) { return dueWithin(entry, horizon); });
}

int BudgetEntryModel::generateDue()
{
    return generateDue(Clock::today());
}

// Makes the missing copies for each recurring entry and moves its next date past today, one
// occurrence per pass. The result counts the copies made; it can be 0 although rules have moved
// on, for example when the copies were already present.
int BudgetEntryModel::generateDue(const QDate &today)
{
    // Ids are collected first because new copies go in at row 0 and shift the others. The copies
    // carry no rule, so they need not be visited.
    QList<int> templateIds;
    for (const BudgetEntry &entry : std::as_const(m_entries)) {
        if (isRecurring(entry))
            templateIds.append(entry.id);
    }
    if (templateIds.isEmpty())
        return 0;

    int created = 0;
    bool processed = false;
    for (const int templateId : std::as_const(templateIds)) {
        // One pass handles one occurrence. A weekly template with 30 dates due gets through at
        // most 24 in this call and continues from its next date in a later one.
        for (int pass = 0; pass < MaxPassesPerTemplate; ++pass) {
            const int row = rowOfId(templateId);
            if (row < 0)
                break;
            // Taken by value, since the prepend below can move the entries in memory and would
            // leave a reference dangling.
            const BudgetEntry source = m_entries.at(row);
            // An invalid today counts every next date as later.
            if (source.repeat.isEmpty() || !source.next.isValid() || !today.isValid() || source.next > today)
                break;
            const QDate occurrence = source.next;
            const QDate after = nextOccurrence(source, occurrence);

            const bool withinRule = !source.repeatUntil.isValid() || occurrence <= source.repeatUntil;
            // A copy already present (made here earlier or brought by sync) is not made twice.
            const bool present = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const BudgetEntry &entry) {
                return entry.recurringFrom == templateId && entry.paidDate == occurrence;
            });
            if (withinRule && !present) {
                BudgetEntry copy = source;
                clearRule(copy);
                copy.recurringFrom = templateId;
                copy.paidDate = occurrence;
                // Keeps the distance between paid date and due date: a template paid on 1 March
                // and due on 10 March gives the occurrence of 1 April a due date of 10 April. If
                // either date is missing, the copy has no due date.
                copy.date = source.paidDate.isValid() && source.date.isValid()
                                ? occurrence.addDays(source.paidDate.daysTo(source.date))
                                : QDate();
                copy.done = false;
                copy.settlement = false;
                copy.createdAt = Clock::currentMSecsSinceEpoch();
                // A copy that would take a total out of range is not made; the rule stays due, so the copy
                // comes once the list has room for it.
                if (!fitsTotals(0, copy, true))
                    break;
                copy.id = takeItemId(m_nextId);
                // Leaves before the template is advanced, so the occurrence stays due, as with a
                // copy that does not fit.
                if (copy.id == 0)
                    break;
                beginInsertRows(QModelIndex(), 0, 0);
                m_entries.prepend(copy);
                countChange(nullptr, 0);
                endInsertRows();
                ++created;
            }

            // Looked up again because the insertion has moved the template down by one row.
            const int templateRow = rowOfId(templateId);
            if (templateRow >= 0) {
                BudgetEntry &entry = m_entries[templateRow];
                // Reached also when the copy was present or lay beyond the last date; without this
                // step the next pass would meet the same occurrence. The rule ends when no further
                // date exists or the next one passes repeatUntil.
                if (!after.isValid() || (entry.repeatUntil.isValid() && after > entry.repeatUntil))
                    clearRule(entry);
                else
                    entry.next = after;
                emitRowChanged(templateRow, {});
            }
            processed = true;
        }
    }
    // Sent once after all templates, also when only rules changed and no copy was made.
    if (processed)
        emit countsChanged();
    return created;
}

// Ends the rule on this one entry and leaves the copies already made as they are. An unknown id,
// or an entry with neither a rule nor a next date, changes nothing and sends no signal.
void BudgetEntryModel::stopRepeating(int entryId)
{
    const int row = rowOfId(entryId);
    if (row < 0)
        return;
    BudgetEntry &entry = m_entries[row];
    if (entry.repeat.isEmpty() && !entry.next.isValid())
        return;
    clearRule(entry);
    emitRowChanged(row, {});
    emit countsChanged();
}

QVariantList BudgetEntryModel::billReminders(int days) const
{
    return billReminders(days, Clock::today());
}

// Walks the entries in list order and hands each reminder to visit with its date, so both public
// forms share the same rules. One entry can give two reminders: its own due date and the next
// renewal of its rule.
template<typename Visit>
void BudgetEntryModel::forEachBillReminder(int days, const QDate &today, Visit &&visit) const
{
    // The horizon day is included: with 3 days on the 10th, entries due up to the 13th are
    // reported. With 0 or fewer days only overdue entries remain.
    const QDate horizon = today.addDays(qMax(days, 0));
    const auto record = [](const QString &kind, const BudgetEntry &entry, const QDate &date) {
        return QVariantMap{{QStringLiteral("kind"), kind},
                           {QStringLiteral("title"), entry.title},
                           {QStringLiteral("iso"), isoText(date)},
                           {QStringLiteral("entryId"), entry.id}};
    };
    for (const BudgetEntry &entry : m_entries) {
        if (entry.settlement)
            continue;
        if (!entry.done && entry.date.isValid()) {
            if (entry.date < today)
                visit(record(QStringLiteral("overdue"), entry, entry.date), entry.date);
            else if (days <= 0)
                continue;
            else if (entry.date <= horizon)
                visit(record(QStringLiteral("due"), entry, entry.date), entry.date);
        }
        // Does not look at done, so a paid template still announces its renewal. A next date
        // before today gives no reminder here.
        if (days > 0 && isRecurring(entry) && today <= entry.next && entry.next <= horizon)
            visit(record(QStringLiteral("renews"), entry, entry.next), entry.next);
    }
}

QVariantList BudgetEntryModel::billReminders(int days, const QDate &today) const
{
    QVariantList items;
    forEachBillReminder(days, today, [&items](QVariantMap &&item, const QDate &) { items.append(item); });
    return items;
}

// Pairs each reminder with its Julian day number, where consecutive dates differ by 1, so items
// can be ordered by date without reading the text. The list itself is in entry order, not sorted.
QList<std::pair<qint64, QVariant>> BudgetEntryModel::datedBillReminders(int days, const QDate &today,
                                                                        const QString &listTitle) const
{
    QList<std::pair<qint64, QVariant>> items;
    forEachBillReminder(days, today, [&](QVariantMap &&item, const QDate &date) {
        item.insert(QStringLiteral("listTitle"), listTitle);
        items.append({date.toJulianDay(), item});
    });
    return items;
}
