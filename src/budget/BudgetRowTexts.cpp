/*
 * Turns one row of the entry model into the finished strings that a list row displays.
 * BudgetRowTexts::of reads the row's roles, collects the detail pieces in the order payer, split
 * and state, and joins them with a middle dot; amount, share, next date and schedule are filled in
 * separately. splitText and everyText choose the wording and depend only on their arguments. The
 * detail string is markup, so each piece is escaped before it is joined.
 */
#include "budget/BudgetRowTexts.h"

#include "budget/BudgetEntryModel.h"
#include "money/Money.h"
#include "money/SplitMath.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// A colour as QML writes it, so the markup reads the same as the theme's value.
QString colorText(const QColor &color)
{
    // name() leaves out the alpha channel, so a translucent colour needs the longer form: red at
    // alpha 128 is written "#80ff0000".
    return color.alpha() == 255 ? color.name() : color.name(QColor::HexArgb);
}

} // namespace

BudgetRowTexts BudgetRowTexts::of(const BudgetEntryModel &entries, int row, const QString &payerName,
                                  bool payerIsUser, const QColor &negative)
{
    const QModelIndex index = entries.index(row);
    const auto value = [&](int role) { return entries.data(index, role); };
    const QString paid = value(BudgetEntryModel::PaidTextRole).toString();
    const QString dateText = value(BudgetEntryModel::DateTextRole).toString();
    const QString nextText = value(BudgetEntryModel::NextTextRole).toString();
    const QString currency = value(BudgetEntryModel::CurrencyRole).toString();
    const QString splitMode = value(BudgetEntryModel::SplitModeRole).toString();
    const qint64 amount = value(BudgetEntryModel::AmountRole).toLongLong();
    const int splitCount = value(BudgetEntryModel::SplitCountRole).toInt();
    const int every = value(BudgetEntryModel::RepeatEveryRole).toInt();
    const QString rhythm = everyText(value(BudgetEntryModel::RepeatRole).toString(), every);

    QStringList pieces;
    // payerIsUser only counts when there is a name; with an empty one the row reads "No payer".
    // Escaping runs on the whole phrase, so it covers the name as well.
    if (!payerName.isEmpty() && payerIsUser) {
        pieces.append((paid.isEmpty() ? tr("Paid by you") : tr("Paid by you \u00B7 %1").arg(paid)).toHtmlEscaped());
    } else if (!payerName.isEmpty()) {
        pieces.append((paid.isEmpty() ? tr("Paid by %1").arg(payerName)
                                      : tr("Paid by %1 \u00B7 %2").arg(payerName, paid))
                          .toHtmlEscaped());
    } else {
        pieces.append(tr("No payer").toHtmlEscaped());
    }
    if (splitCount > 0)
        pieces.append(splitText(splitCount, splitMode).toHtmlEscaped());
    // A settlement shows no state. For other entries done comes before overdue, so a late entry
    // that is done reads "settled", and without a date nothing is added.
    if (!value(BudgetEntryModel::SettlementRole).toBool()) {
        const bool hasDate = value(BudgetEntryModel::HasDateRole).toBool();
        if (value(BudgetEntryModel::DoneRole).toBool())
            pieces.append(tr("settled").toHtmlEscaped());
        else if (hasDate && value(BudgetEntryModel::IsOverdueRole).toBool())
            pieces.append(QStringLiteral("<font color=\"%1\">%2</font>")
                              .arg(colorText(negative), tr("overdue \u00B7 %1").arg(dateText).toHtmlEscaped()));
        else if (hasDate)
            pieces.append(tr("due %1").arg(dateText).toHtmlEscaped());
    }

    BudgetRowTexts texts;
    texts.detail = pieces.join(QStringLiteral(" \u00B7 "));
    texts.amount = Money::formatIn(amount, currency);
    if (splitCount > 1 && splitMode == QLatin1String("equal"))
        texts.each = tr("%1 each").arg(SplitMath::equalShareText(amount, splitCount, currency));
    if (value(BudgetEntryModel::IsRecurringRole).toBool())
        texts.repeat = every > 1 ? tr("Next: %1 \u00B7 %2").arg(nextText, rhythm) : tr("Next: %1").arg(nextText);
    // Filled for entries that do not recur as well. An interval of 1 leaves the rhythm out and
    // shows the next date alone.
    texts.schedule = every > 1 ? QCoreApplication::translate("BudgetListDetail", "%1 \u00B7 %2").arg(nextText, rhythm)
                               : nextText;
    return texts;
}

QString BudgetRowTexts::splitText(int count, const QString &mode)
{
    // The count is tested before the mode, so one person at "percent" still reads "not split". A
    // mode not listed here is worded by the number of people.
    if (count == 1)
        return tr("not split");
    if (mode == QLatin1String("percent"))
        return tr("split by %");
    if (mode == QLatin1String("shares"))
        return tr("split by shares");
    if (mode == QLatin1String("price"))
        return tr("split by price");
    return tr("split %n ways", nullptr, count);
}

QString BudgetRowTexts::everyText(const QString &repeat, int count)
{
    // Counts below 1 are read as 1: "weekly" with 0 gives "Every week", "monthly" with 3 gives
    // "Every 3 months".
    const int n = std::max(1, count);
    if (repeat == QLatin1String("weekly"))
        return n == 1 ? tr("Every week") : tr("Every %n weeks", nullptr, n);
    if (repeat == QLatin1String("monthly"))
        return n == 1 ? tr("Every month") : tr("Every %n months", nullptr, n);
    if (repeat == QLatin1String("yearly"))
        return n == 1 ? tr("Every year") : tr("Every %n years", nullptr, n);
    return {};
}
