/*
 * Loading makes bindings read the counts again once the database is ready; cycle goes through
 * flush.
 */
#include "BudgetManager.h"

#include "DatabaseManager.h"

BudgetManager::BudgetManager(QObject *parent)
    : QObject(parent)
{
}

void BudgetManager::load()
{
    if (!m_database || !m_database->ready())
        return;
    emit countChanged();
    emit countsChanged();
}

void BudgetManager::flush()
{
}

void BudgetManager::cycle()
{
    flush();
}
