/*
 * Presents budget lists to QML as a QObject and to the program as a Manager. The database is
 * handed in after construction and has to be set before load, which otherwise returns without
 * emitting a signal.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Manager.h"

class DatabaseManager;
class MemberModel;

// The budget lists: owns table "budget_lists" and one entry model per list.
class BudgetManager final : public QObject, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int dueSoonCount READ dueSoonCount NOTIFY countsChanged)

public:
    explicit BudgetManager(QObject *parent);

    void setDatabase(DatabaseManager *database) { m_database = database; }
    void setMembers(MemberModel *members) { m_members = members; }

    void load();
    void flush();
    void cycle() override;
    [[nodiscard]] const char *name() const override { return "budget"; }

    [[nodiscard]] int dueSoonCount() const { return 0; }

signals:
    void countChanged();
    void countsChanged();

private:
    // Not owned: nothing in this class deletes the database or the members.
    DatabaseManager *m_database = nullptr;
    MemberModel *m_members = nullptr;
};
