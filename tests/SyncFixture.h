#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include "foundation/DatabaseManager.h"
#include "sync/SyncStore.h"

// One program database with an open sync store on it, and short ways to run SQL against it.
struct SyncFixture
{
    DatabaseManager db{nullptr};
    SyncStore store{&db};

    SyncFixture()
    {
        // Durability on disk is not under test; without it the suites run in a fraction of the time.
        run(QStringLiteral("PRAGMA synchronous = OFF"));
        store.open();
    }

    bool run(const QString &sql, const QVariantList &bindings = {})
    {
        QSqlQuery query(db.database());
        query.prepare(sql);
        for (const QVariant &binding : bindings)
            query.addBindValue(binding);
        if (query.exec())
            return true;
        qWarning().noquote() << "test SQL failed:" << sql << query.lastError().text();
        return false;
    }

    QVariant value(const QString &sql, const QVariantList &bindings = {})
    {
        QSqlQuery query(db.database());
        query.prepare(sql);
        for (const QVariant &binding : bindings)
            query.addBindValue(binding);
        return query.exec() && query.next() ? query.value(0) : QVariant();
    }

    int count(const QString &sql, const QVariantList &bindings = {}) { return value(sql, bindings).toInt(); }

    bool addTodo(int id, const QString &title, const QString &memberIds = QStringLiteral("[]"),
                 const QString &tasks = QStringLiteral("[]"))
    {
        return run(QStringLiteral("INSERT INTO todo_lists (id, title, member_ids, tasks, position) VALUES (?, ?, ?, ?, ?)"),
                   {id, title, memberIds, tasks, id});
    }

    bool addMember(int id, const QString &name, const QString &initials, const QString &tint)
    {
        return run(QStringLiteral("INSERT INTO members (id, name, initials, tint, position) VALUES (?, ?, ?, ?, ?)"),
                   {id, name, initials, tint, id});
    }

    // Pushes everything pending as if the server took it.
    QList<SyncChange> pushAll(const QString &personalGroupId)
    {
        const QList<SyncChange> changes = store.collectForPush(personalGroupId);
        store.beginBatch();
        for (const SyncChange &change : changes)
            store.markPushed(change);
        store.endBatch();
        return changes;
    }
};

// A change record as the other side opens it: written to compact JSON text and parsed again.
inline QJsonObject overTheWire(const QJsonObject &record)
{
    return QJsonDocument::fromJson(QJsonDocument(record).toJson(QJsonDocument::Compact)).object();
}
