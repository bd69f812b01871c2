/*
 * Relays one process-wide signal to whatever connected to it, and for models turns it into a
 * dataChanged over the rows.
 */
#include "foundation/LanguageChange.h"

LanguageChange &LanguageChange::instance()
{
    static LanguageChange change;
    return change;
}

void LanguageChange::announce()
{
    emit instance().announced();
}

void LanguageChange::followRoles(QAbstractItemModel *model, const QList<int> &roles)
{
    follow(model, [model, roles] { announceRows(model, roles); });
}

void LanguageChange::announceRows(QAbstractItemModel *model, const QList<int> &roles)
{
    // Without rows, the last index would be asked for row -1.
    const int rows = model->rowCount();
    if (rows > 0)
        emit model->dataChanged(model->index(0, 0), model->index(rows - 1, 0), roles);
}
