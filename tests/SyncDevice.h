/*
 * Builds the managers in dependency order, database, settings, profile, then sync, and starts the
 * sync once everything is attached. Several devices can live in one test process, kept apart by
 * their names. The sync's callbacks capture this object, so a device must stay at the address
 * where it was built.
 */
#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>

#include <memory>

#include "GroupCrypto.h"
#include "SecureStore.h"
#include "account/ProfileManager.h"
#include "account/SettingsManager.h"
#include "foundation/DatabaseManager.h"
#include "sync/SyncManager.h"

inline const QString SyncTestPassword = QStringLiteral("password-1");

// One copy of the program as the sync sees it: its own database, credentials, settings, session and manager.
struct SyncDevice
{
    explicit SyncDevice(const QString &name)
    {
        // The database lives in the application data folder, so each device takes its own application name.
        QCoreApplication::setApplicationName(QStringLiteral("sync-device-") + name);
        db = std::make_unique<DatabaseManager>();
        settings = std::make_unique<SettingsManager>(nullptr);
        settings->setDatabase(db.get());
        settings->load();
        profile = std::make_unique<ProfileManager>(nullptr);
        profile->attach(settings.get(), nullptr);
        sync = std::make_unique<SyncManager>(nullptr);
        // Keeps the devices' secrets apart in the shared store; publicKey builds its lookup from
        // the same prefix.
        sync->setCredentialNamespace(name + QLatin1Char('/'));
        sync->setOfflineProbe([this] { return offline; });
        sync->attach(db.get(), profile.get(), settings.get(), [] {},
                     [this](const QSet<QString> &tables) {
                         reloads.append(tables);
                         remoteDuringReload = sync->applyingRemote();
                     });
        sync->start();
    }

    bool signIn(const QUrl &server, const QString &email)
    {
        // Set first, so that the sign-in goes to this server.
        profile->setServerUrl(server.toString());
        profile->signIn(email, SyncTestPassword);
        return QTest::qWaitFor([this] { return profile->signedIn(); }, 5000);
    }

    // Runs once now and waits for its end.
    bool runOnce()
    {
        QSignalSpy ended(sync.get(), &SyncManager::stateChanged);
        sync->syncNow();
        // True means only that the state left Syncing within 10 seconds; a run that ended in an
        // error counts too.
        return QTest::qWaitFor([this] { return sync->state() != SyncManager::Syncing; }, 10000);
    }

    int count(const QString &sql)
    {
        QSqlQuery query(db->database());
        // -1 marks failed SQL or no row, which keeps it distinct from a real count of 0.
        return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
    }

    bool exec(const QString &sql)
    {
        QSqlQuery query(db->database());
        return query.exec(sql);
    }

    QByteArray publicKey(const QString &name) const
    {
        // The name must be the one the device was built with: "a" reads
        // "a/quillhaven/device-secret".
        return GroupCrypto::publicKeyFor(
            GroupCrypto::decodeKey(SecureStore::readSecret(name + QStringLiteral("/quillhaven/device-secret"))));
    }

    // Members are destroyed in reverse, so the sync goes before the managers it points to.
    std::unique_ptr<DatabaseManager> db;
    std::unique_ptr<SettingsManager> settings;
    std::unique_ptr<ProfileManager> profile;
    std::unique_ptr<SyncManager> sync;
    QList<QSet<QString>> reloads;
    // Holds the value from the latest reload only, while reloads keeps one entry per call.
    bool remoteDuringReload = false;
    // The probe reads this at each call, so a test can switch it at any time.
    bool offline = false;
};
