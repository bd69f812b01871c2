#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include "PocketBaseClient.h"
#include "foundation/Manager.h"

class DatabaseManager;
class ProfileManager;
class SettingsManager;
class SyncStore;

// Group sync: registers the device, keeps the account's groups and their keys, pushes local changes sealed under
// their group's key, pulls and applies what other devices sent, and offers sharing, invites and the sync texts to
// the interface. GUI thread only; a run is a chain of continuations, each called only on success.
class SyncManager final : public QObject, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(int stateCode READ stateCode NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QDateTime lastSyncedAt READ lastSyncedAt NOTIFY lastSyncedAtChanged)
    Q_PROPERTY(int pendingChanges READ pendingChanges NOTIFY pendingChangesChanged)
    Q_PROPERTY(QVariantMap pendingItems READ pendingItems NOTIFY pendingChangesChanged)
    Q_PROPERTY(int pendingRevision READ pendingRevision NOTIFY pendingChangesChanged)
    Q_PROPERTY(QVariantList conflictLog READ conflictLog NOTIFY conflictLogChanged)
    // Announced with every change of the groups, and after a language switch (their kind words).
    Q_PROPERTY(QVariantList incomingInvites READ incomingInvites NOTIFY invitesChanged)
    Q_PROPERTY(QVariantList outgoingInvites READ outgoingInvites NOTIFY invitesChanged)
    Q_PROPERTY(QVariantList recentJoins READ recentJoins NOTIFY invitesChanged)
    Q_PROPERTY(int revision READ revision NOTIFY groupsChanged)
    Q_PROPERTY(bool applyingRemote READ applyingRemote NOTIFY applyingRemoteChanged)

public:
    enum State { Offline = 0, Idle = 1, Syncing = 2, Error = 3, SignedOut = 4 };
    Q_ENUM(State)

    // One group of the account as the last status answer reported it.
    struct Group
    {
        QString id;
        QString kind;
        QString role;
        QString created;
        QJsonArray members;
        QJsonArray devices;
        QJsonArray keyBoxes;
        QJsonArray missingKeys;
        QJsonArray outgoing;
    };

    using FlushFunction = std::function<void()>;
    using ReloadFunction = std::function<void(const QSet<QString> &)>;
    // True while the system reports no network at all; decides between the offline and the can't-reach text.
    using OfflineProbe = std::function<bool()>;

    explicit SyncManager(QObject *parent);
    ~SyncManager() override;

    void attach(DatabaseManager *database, ProfileManager *profile, SettingsManager *settings, FlushFunction flush,
                ReloadFunction reload);
    void start();
    void cycle() override;
    [[nodiscard]] const char *name() const override { return "SyncManager"; }

    // Replaces the system's network information (which may not load at all) for the offline test.
    void setOfflineProbe(OfflineProbe probe) { m_offlineProbe = std::move(probe); }
    // Keeps this manager's credentials apart from another one's in the same credential store (test runs).
    void setCredentialNamespace(const QString &prefix) { m_credentialNamespace = prefix; }
    // After a restore, reset or erase replaced these tables on this device alone, whoever is signed in, if anyone.
    void forgetTables(const QSet<QString> &tables);

    [[nodiscard]] State state() const { return m_stateCode; }
    [[nodiscard]] QString stateName() const;
    [[nodiscard]] int stateCode() const { return m_stateCode; }
    [[nodiscard]] bool busy() const { return m_stateCode == Syncing || m_shareRequests > 0; }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString lastError() const { return m_lastError; }
    [[nodiscard]] QDateTime lastSyncedAt() const { return m_lastSyncedAt; }
    [[nodiscard]] int pendingChanges() const { return m_pendingChanges; }
    [[nodiscard]] QVariantMap pendingItems() const;
    [[nodiscard]] int pendingRevision() const { return m_pendingRevision; }
    [[nodiscard]] QVariantList conflictLog() const;
    [[nodiscard]] QVariantList incomingInvites() const;
    [[nodiscard]] QVariantList outgoingInvites() const;
    [[nodiscard]] QVariantList recentJoins() const;
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] bool applyingRemote() const { return m_applyingRemote; }
    [[nodiscard]] QString deviceId() const { return m_deviceId; }
    [[nodiscard]] QString personalGroupId() const { return m_personalGroupId; }
    [[nodiscard]] SyncStore *store() const { return m_store.get(); }

    Q_INVOKABLE [[nodiscard]] bool isPending(const QString &table, int localId) const;
    Q_INVOKABLE void syncNow();
    Q_INVOKABLE void retryNow();
    Q_INVOKABLE void clearConflictLog();
    Q_INVOKABLE [[nodiscard]] QVariantMap shareInfo(const QString &table, int localId) const;
    Q_INVOKABLE void share(const QString &table, int localId, const QString &email);
    Q_INVOKABLE void cancelInvite(const QString &inviteId);
    Q_INVOKABLE void respondInvite(const QString &inviteId, bool accept);
    Q_INVOKABLE void acceptPendingInvites();
    Q_INVOKABLE void lookupAccount(const QString &email);
    Q_INVOKABLE void leaveGroup(const QString &groupId);
    Q_INVOKABLE void removeMember(const QString &groupId, const QString &userId);
    // Test mode only: reloads the tables as pulled changes do, with applyingRemote set, without a server.
    Q_INVOKABLE void testApplyRemote(const QStringList &tables);

    [[nodiscard]] static QString kindForTable(const QString &table);
    [[nodiscard]] static QString tableForKind(const QString &kind);
    [[nodiscard]] static QString kindLabel(const QString &kind);
    [[nodiscard]] static QString safetyCode(const Group &group);
    [[nodiscard]] static QDateTime parseServerTime(const QString &text);
    [[nodiscard]] static QString errorText(int status, const QString &serverError, bool offline);

signals:
    void stateChanged();
    void statusTextChanged();
    void lastErrorChanged();
    void lastSyncedAtChanged();
    void pendingChangesChanged();
    void conflictLogChanged();
    void groupsChanged();
    void invitesChanged();
    void shareFinished(bool ok, const QString &message);
    void accountLookupFinished(const QString &email, bool found, const QString &name, const QString &color,
                               const QString &error);
    void synced();
    void applyingRemoteChanged();

private:
    using Next = std::function<void()>;
    using GroupCallback = std::function<void(const QString &groupId, const QString &error)>;

    // One pulled change waiting for the apply step.
    struct Incoming
    {
        QString group;
        QString uid;
        QString device;
        QJsonObject change;
        QDateTime recordedAt;
    };
    struct PullRun;
    struct PushBatch;

    // The run.
    void startSync();
    void finishSync(const QString &error);
    void onSignedInChanged();
    void onAccountSwitched();
    void readLastSynced();
    void endRunOfOtherAccount();
    [[nodiscard]] qint64 totalChanges() const;
    void setState(State state);
    void setLastError(const QString &error);

    // The call layer.
    void call(const QByteArray &method, const QString &path, const QJsonObject &body, PocketBaseClient::Callback done);
    // A call of the run under way: its answer is dropped once the account has switched or signed out since.
    void runCall(const QByteArray &method, const QString &path, const QJsonObject &body,
                 PocketBaseClient::Callback done);
    [[nodiscard]] bool systemOffline();
    // A server id as one path segment; empty when it holds anything outside [A-Za-z0-9_-].
    [[nodiscard]] static QString pathSegment(const QString &id);
    // An id of a user's request as one path segment; empty, and said so in lastError, when pathSegment refuses it.
    [[nodiscard]] QString requestSegment(const QString &id);
    // The id of a group in a status answer, or empty (and logged) when pathSegment refuses it.
    [[nodiscard]] static QString usableGroupId(const QString &id);

    // Credentials.
    [[nodiscard]] QString readCredential(const QString &key) const;
    [[nodiscard]] bool writeCredential(const QString &key, const QString &value) const;
    void removeCredential(const QString &key) const;
    [[nodiscard]] bool saveDeviceSecret();
    [[nodiscard]] bool storeGroupKey(const QString &groupId, const QByteArray &key);

    // Devices, status and keys.
    void registerDevice(Next next);
    void fetchStatus(Next next);
    // `held`: the groups this device held for the account when the status was asked for; those the answer lacks
    // are released.
    void applyStatus(const QJsonObject &answer, const QSet<QString> &held);
    void createGroup(const QString &kind, GroupCallback done);
    void ensureKeys(Next next);
    [[nodiscard]] QByteArray openOwnKeyBox(const Group &group) const;
    [[nodiscard]] QJsonArray sealKeyBoxes(const QString &groupId, const QJsonArray &deviceIds,
                                          const QByteArray &groupKey);
    [[nodiscard]] QByteArray groupKey(const QString &groupId);
    void releaseGroupLocally(const QString &groupId);
    [[nodiscard]] QSet<QString> ownDevicePublicKeys() const;
    // The end of a run that left a group of the account without its key on this device: an error, not idle.
    [[nodiscard]] QString missingKeyError();
    [[nodiscard]] static QString missingKeyText();

    // Push and pull.
    void push(Next next);
    void sendBatches(std::shared_ptr<QList<PushBatch>> batches, int index, Next next);
    void pull(const QStringList &groupIds, Next next);
    void pullPage(std::shared_ptr<PullRun> run, int index);
    void applyPulled(std::shared_ptr<PullRun> run);
    // Reloads the touched tables with applyingRemote set, so no reload is taken for a local edit.
    void reloadAsRemote(const QSet<QString> &tables);
    void refreshPending();

    // Sharing.
    void sendInvite(const QString &groupId, const QString &email);

    DatabaseManager *m_db = nullptr;
    ProfileManager *m_profile = nullptr;
    SettingsManager *m_settings = nullptr;
    std::unique_ptr<SyncStore> m_store;
    FlushFunction m_beforeSync;
    ReloadFunction m_tablesChanged;
    QTimer m_debounceTimer;
    QTimer m_periodicTimer;
    State m_stateCode = SignedOut;
    int m_pendingChanges = 0;
    QSet<QString> m_pendingSet;
    int m_pendingRevision = 0;
    qint64 m_pendingCheckedAt = -1;
    int m_lastFailureStatus = -1;
    qint64 m_conflictRevisionSeen = 0;
    int m_shareRequests = 0;
    bool m_rerunRequested = false;
    QString m_lastError;
    QDateTime m_lastSyncedAt;
    int m_revision = 0;
    int m_cycleCount = 0;
    qint64 m_changesAtLastRun = -1;
    bool m_applyingRemote = false;
    QString m_deviceId;
    QByteArray m_deviceSecret;
    QByteArray m_devicePublicKey;
    bool m_deviceRegistered = false;
    bool m_deviceSecretUnsaved = false;
    QString m_myUserId;
    QString m_personalGroupId;
    QHash<QString, Group> m_groups;
    QJsonArray m_incoming;
    QSet<QString> m_autoAccepted;
    QHash<QString, QByteArray> m_groupKeys;
    // Raised at every sign-out and account switch; a run's answers count only under the generation it began with.
    quint64 m_generation = 0;
    quint64 m_runGeneration = 0;
    // Device keys this process has sealed a group key for, by group, so each new one is logged once.
    QSet<QString> m_sealedFor;
    OfflineProbe m_offlineProbe;
    QString m_credentialNamespace;
};
