#include "budget/BudgetTexts.h"

#include <algorithm>

#include "budget/BudgetRowTexts.h"

BudgetTexts::BudgetTexts(QObject *parent)
    : QObject(parent)
{
}

QString BudgetTexts::everyText(const QString &repeat, const QVariant &count)
{
    bool isNumber = false;
    const double n = count.toDouble(&isNumber);
    // A huge or unreadable count is no count: NaN fails the test as well.
    return BudgetRowTexts::everyText(repeat, isNumber && n >= 1 ? int(std::min(n, 1e6)) : 1);
}
