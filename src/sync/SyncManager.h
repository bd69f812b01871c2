#pragma once

#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "foundation/Manager.h"

class DatabaseManager;
class ProfileManager;
class SettingsManager;

// Group sync: pushes local changes sealed to the server and applies remote ones.
class SyncManager final : public QObject, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum State { Offline = 0, Idle = 1, Syncing = 2, Error = 3, SignedOut = 4 };
    Q_ENUM(State)

    using FlushFunction = std::function<void()>;
    using ReloadFunction = std::function<void(const QSet<QString> &)>;

    explicit SyncManager(QObject *parent);

    void attach(DatabaseManager *database, ProfileManager *profile, SettingsManager *settings, FlushFunction flush,
                ReloadFunction reload);
    void start();
    void acceptPendingInvites();

    void cycle() override;
    [[nodiscard]] const char *name() const override { return "SyncManager"; }

    [[nodiscard]] State state() const { return SignedOut; }

signals:
    void stateChanged();

private:
    DatabaseManager *m_database = nullptr;
    ProfileManager *m_profile = nullptr;
    SettingsManager *m_settings = nullptr;
    FlushFunction m_flush;
    ReloadFunction m_reload;
};
