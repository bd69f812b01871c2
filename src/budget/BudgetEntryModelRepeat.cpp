// Repeat rules of entries: the word, the step, the last date and the next occurrence.

#include "budget/BudgetEntryModel.h"

#include "foundation/IsoDate.h"

#include <limits>

namespace {

// Far enough for any step of any rule; past it a rule has no next date.
constexpr int MaxOccurrences = 19999;

} // namespace

QString normalizedRepeat(const QString &word)
{
    const QString normalized = word.trimmed().toLower();
    if (normalized == QLatin1String("weekly") || normalized == QLatin1String("monthly")
        || normalized == QLatin1String("yearly"))
        return normalized;
    return {};
}

QDate nextOccurrence(const BudgetEntry &entry, const QDate &after)
{
    const qint64 every = qMax(entry.repeatEvery, 1);
    for (qint64 i = 1; i <= MaxOccurrences; ++i) {
        if (!entry.paidDate.isValid())
            return {};
        // Every candidate counts from the paid date, so month ends do not drift to the 28th.
        const qint64 step = i * every;
        QDate candidate;
        if (entry.repeat == QLatin1String("weekly"))
            candidate = entry.paidDate.addDays(7 * step);
        else if (step > std::numeric_limits<int>::max())
            return {};
        else if (entry.repeat == QLatin1String("monthly"))
            candidate = entry.paidDate.addMonths(int(step));
        else if (entry.repeat == QLatin1String("yearly"))
            candidate = entry.paidDate.addYears(int(step));
        // A date past what a stored date can say (year 9999) would be written as no date at all.
        if (isoDateText(candidate).isEmpty())
            return {};
        if (!after.isValid() || candidate > after)
            return candidate;
    }
    return {};
}

void BudgetEntryModel::applyRepeat(BudgetEntry &entry, const QString &repeat, int repeatEvery,
                                   const QString &repeatUntil, const QDate &after) const
{
    entry.repeat = entry.settlement ? QString() : normalizedRepeat(repeat);
    entry.repeatEvery = qBound(1, repeatEvery, 365);
    entry.repeatUntil = isoDate(repeatUntil);
    entry.next = QDate();
    if (entry.repeat.isEmpty()) {
        entry.repeatEvery = 1;
        entry.repeatUntil = QDate();
        return;
    }
    const QDate anchor = after.isValid() && after > entry.paidDate ? after : entry.paidDate;
    const QDate first = nextOccurrence(entry, anchor);
    if (entry.repeatUntil.isValid() && first > entry.repeatUntil) {
        entry.repeat.clear();
        entry.repeatEvery = 1;
        entry.repeatUntil = QDate();
        return;
    }
    entry.next = first;
}
