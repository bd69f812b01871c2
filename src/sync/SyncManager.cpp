/*
 * Runs the account's sync with the server, one run at a time: flush local edits, register the
 * device, fetch the status, settle the keys, push, then pull. attach() has to come before start(),
 * which opens the bookkeeping store and loads or creates the device's id and key pair. After that,
 * runs come from cycle(), which watches the database's change counter, from two timers, from
 * signing in and from syncNow(). A generation number, raised at sign-out and account switch, tells
 * the answers of a live run from those of one that no longer counts.
 */
#include "sync/SyncManager.h"

#include <QNetworkInformation>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

#include "GroupCrypto.h"
#include "SecureStore.h"
#include "account/ProfileManager.h"
#include "account/SettingsManager.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/LanguageChange.h"
#include "sync/SyncStore.h"

namespace {

const QString RoutePrefix = QStringLiteral("/api/quillhaven/v1");
const QString DeviceIdKey = QStringLiteral("quillhaven/device-id");
const QString DeviceSecretKey = QStringLiteral("quillhaven/device-secret");
// Followed by the account id.
const QString LastSyncedMeta = QStringLiteral("lastSyncedAt/");

} // namespace

SyncManager::SyncManager(QObject *parent)
    : QObject(parent)
{
    // Starting a running QTimer begins its 3 seconds again, so several requests close together end
    // in one run.
    m_debounceTimer.setSingleShot(true);
    m_debounceTimer.setInterval(3000);
    m_periodicTimer.setInterval(60000);
    connect(&m_debounceTimer, &QTimer::timeout, this, &SyncManager::startSync);
    connect(&m_periodicTimer, &QTimer::timeout, this, &SyncManager::startSync);
    // Signal to signal: whatever announces the groups need not announce the invitations too.
    connect(this, &SyncManager::groupsChanged, this, &SyncManager::invitesChanged);
    // The status line and the invitations' kind words are worded on each read; a switch is no change of the
    // groups, which would prompt for join requests again.
    LanguageChange::follow(this, [this] {
        emit statusTextChanged();
        emit invitesChanged();
    });
}

SyncManager::~SyncManager() = default;

// Only keeps what it is given. start() hands the database to the store and connects to the
// profile, so both must be set by then; the flush function runs at the beginning of each sync run.
void SyncManager::attach(DatabaseManager *database, ProfileManager *profile, SettingsManager *settings,
                         FlushFunction flush, ReloadFunction reload)
{
    m_db = database;
    m_profile = profile;
    m_settings = settings;
    m_beforeSync = std::move(flush);
    m_tablesChanged = std::move(reload);
}

void SyncManager::start()
{
    m_store = std::make_unique<SyncStore>(m_db);
    if (!m_store->open())
        qWarning() << "SyncManager: sync tables unavailable";

    m_deviceId = readCredential(DeviceIdKey);
    if (m_deviceId.isEmpty()) {
        m_deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!writeCredential(DeviceIdKey, m_deviceId))
            qWarning() << "SyncManager: the device id could not be saved in the credential store";
    }
    // The public key is not stored but derived from the secret. An empty result therefore stands
    // for a secret that is missing or unusable, and a new pair is made.
    m_deviceSecret = GroupCrypto::decodeKey(readCredential(DeviceSecretKey));
    m_devicePublicKey = GroupCrypto::publicKeyFor(m_deviceSecret);
    if (m_devicePublicKey.isEmpty()) {
        const GroupCrypto::KeyPair pair = GroupCrypto::generateKeyPair();
        m_deviceSecret = pair.secret;
        m_devicePublicKey = pair.publicKey;
        m_deviceRegistered = false;
        // A key that is not kept would be replaced at the next start and orphan every key box sealed for it.
        m_deviceSecretUnsaved = !saveDeviceSecret();
    }

    // Without a profile there is no account to sync: no timer starts, and startSync() and cycle()
    // return early.
    if (!m_profile) {
        refreshPending();
        return;
    }
    connect(m_profile, &ProfileManager::accountSwitched, this, &SyncManager::onAccountSwitched);
    connect(m_profile, &ProfileManager::signedInChanged, this, &SyncManager::onSignedInChanged);
    // Must precede readLastSynced(), whose key contains the store's current account.
    if (m_profile->signedIn())
        m_store->setAccount(m_profile->userId());
    readLastSynced();
    refreshPending();
    // A session that was already open when the signals were connected may send none, so the timers
    // start here as well. The first run follows after the debounce interval.
    if (m_profile->signedIn()) {
        m_periodicTimer.start();
        m_debounceTimer.start();
        setState(Idle);
    }
}

// Compares the change counter with its value at the end of the last run. If that was 120 and the
// counter now reads 125, the debounce timer starts; a timer already running is left alone, so
// steady editing can't keep putting the run off.
void SyncManager::cycle()
{
    ++m_cycleCount;
    if (!m_profile || !m_profile->signedIn())
        return;
    if (m_cycleCount % 60 == 0)
        emit statusTextChanged();
    // A run writes to the database itself, which would look like new edits here. finishSync()
    // takes the counter afresh once the run is over.
    if (m_stateCode == Syncing)
        return;
    const qint64 changes = totalChanges();
    if (changes != m_changesAtLastRun && !m_debounceTimer.isActive())
        m_debounceTimer.start();
    if (changes != m_pendingCheckedAt)
        refreshPending();
}

void SyncManager::syncNow()
{
    setLastError(QString());
    startSync();
}

void SyncManager::retryNow()
{
    syncNow();
}

void SyncManager::forgetTables(const QSet<QString> &tables)
{
    // Signed out too: the bookkeeping of every account that used this device must forget the replaced rows, or
    // the next sign-in would send them as deletions and edits of the account's items.
    if (!m_store)
        return;
    m_store->forgetTables(tables);
    refreshPending();
}

// The entry to a run. The steps are asynchronous, each starting the next through its callback,
// with finishSync() at the end; the state stays Syncing in between and keeps a second run out.
void SyncManager::startSync()
{
    if (!m_profile || !m_profile->signedIn() || !m_store)
        return;
    if (m_stateCode == Syncing) {
        // A request during a run is remembered, not dropped: finishSync() starts the debounce
        // timer for it. Several such requests make one further run.
        m_rerunRequested = true;
        return;
    }
    m_store->setAccount(m_profile->userId());
    // Clears the status of an earlier failure, since finishSync() reads 0 here as Offline.
    m_lastFailureStatus = -1;
    // Ties the run to the present generation; runCall() drops its answers once m_generation has
    // moved on.
    m_runGeneration = m_generation;
    setState(Syncing);
    // Writes out edits still held in memory before the push, so that this run can send them.
    if (m_beforeSync)
        m_beforeSync();

    registerDevice([this] {
        fetchStatus([this] {
            ensureKeys([this] {
                push([this] {
                    // Only groups whose key is at hand are pulled. The others don't stop the run,
                    // but missingKeyError() decides whether it ends as a success.
                    QStringList pullable;
                    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
                        if (!groupKey(it.key()).isEmpty())
                            pullable.append(it.key());
                    }
                    pull(pullable, [this] { finishSync(missingKeyError()); });
                });
            });
        });
    });
}

// Ends a run, with an empty error for success. Only success moves the last-synced time, which is
// stored per account. The change counter is taken after a failure too, so cycle() does not retry
// by itself until something changes; the periodic timer does.
void SyncManager::finishSync(const QString &error)
{
    if (error.isEmpty()) {
        m_lastSyncedAt = Clock::now();
        if (m_store)
            m_store->setMeta(LastSyncedMeta + m_store->account(), QString::number(m_lastSyncedAt.toMSecsSinceEpoch()));
        emit lastSyncedAtChanged();
        setLastError(QString());
        emit synced();
    } else {
        setLastError(error);
    }
    m_changesAtLastRun = totalChanges();
    refreshPending();
    if (m_store && m_store->conflictRevision() != m_conflictRevisionSeen) {
        m_conflictRevisionSeen = m_store->conflictRevision();
        emit conflictLogChanged();
    }
    if (error.isEmpty())
        setState(Idle);
    else
        setState(m_lastFailureStatus == 0 ? Offline : Error);
    emit statusTextChanged();
    if (m_rerunRequested) {
        m_rerunRequested = false;
        m_debounceTimer.start();
    }
}

void SyncManager::onSignedInChanged()
{
    if (m_profile->signedIn()) {
        if (m_store)
            m_store->setAccount(m_profile->userId());
        m_periodicTimer.start();
        startSync();
        emit statusTextChanged();
        return;
    }
    // Answers still on their way are now dropped, so finishSync() won't run for them. The state
    // has to leave Syncing here, or startSync() would refuse every later run.
    ++m_generation;
    m_periodicTimer.stop();
    m_rerunRequested = false;
    setState(SignedOut);
    emit statusTextChanged();
}

void SyncManager::readLastSynced()
{
    // A missing entry converts to 0, which gives a null date: this account has not synced yet.
    const qint64 synced = m_store ? m_store->meta(LastSyncedMeta + m_store->account()).toLongLong() : 0;
    m_lastSyncedAt = synced > 0 ? QDateTime::fromMSecsSinceEpoch(synced) : QDateTime();
}

void SyncManager::onAccountSwitched()
{
    // Each account's bookkeeping stays in the store under its id; only what this process holds for the previous
    // account goes. The last error stays, so an ended session still says why.
    ++m_generation;
    // The store must change accounts before readLastSynced() below, which would otherwise show the
    // previous account's time.
    if (m_store)
        m_store->setAccount(m_profile && m_profile->signedIn() ? m_profile->userId() : QString());
    m_groups.clear();
    m_incoming = QJsonArray();
    m_autoAccepted.clear();
    m_personalGroupId.clear();
    m_myUserId.clear();
    m_deviceRegistered = false;
    // The keys stay in the credential store under their group ids; none of them may serve the next account blindly.
    m_groupKeys.clear();
    m_sealedFor.clear();
    readLastSynced();
    emit lastSyncedAtChanged();
    refreshPending();
    ++m_revision;
    emit groupsChanged();
    endRunOfOtherAccount();
    emit statusTextChanged();
}

void SyncManager::endRunOfOtherAccount()
{
    // The run of the previous account is over: its remaining answers are dropped by runCall. While somebody is
    // signed in, the new account gets its own run.
    if (m_stateCode != Syncing)
        return;
    m_rerunRequested = false;
    if (m_profile && m_profile->signedIn()) {
        // Idle comes first, because startSync() would take Syncing for a run in progress and
        // merely note the request.
        setState(Idle);
        m_debounceTimer.start();
    } else {
        setState(SignedOut);
    }
}

// SQLite's total_changes() counts the rows this connection has inserted, updated or deleted since
// it was opened. Callers test for a difference, not an increase, so a counter that began again
// lower still shows as a change. Gives 0 when the database can't be asked.
qint64 SyncManager::totalChanges() const
{
    if (!m_db || !m_db->ready())
        return 0;
    QSqlQuery query(m_db->database());
    if (!query.exec(QStringLiteral("SELECT total_changes()")) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

void SyncManager::setState(State state)
{
    if (m_stateCode == state)
        return;
    m_stateCode = state;
    emit stateChanged();
    emit statusTextChanged();
}

void SyncManager::setLastError(const QString &error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    emit lastErrorChanged();
}

void SyncManager::call(const QByteArray &method, const QString &path, const QJsonObject &body,
                       PocketBaseClient::Callback done)
{
    PocketBaseClient *client = m_profile ? m_profile->client() : nullptr;
    if (!client) {
        // Without a client the callback runs at once, before call() returns.
        done({}, 0, tr("Not signed in"));
        return;
    }
    client->send(method, RoutePrefix + path, body,
                 [this, done = std::move(done)](const QJsonObject &reply, int status, const QString &error) {
                     if (error.isEmpty()) {
                         m_lastFailureStatus = -1;
                         done(reply, status, error);
                         return;
                     }
                     m_lastFailureStatus = status;
                     // The system is asked about its network only when no answer came; any HTTP
                     // status proves the server was reached.
                     const QString text = errorText(status, error, status == 0 && systemOffline());
                     // A 401 has just ended the session, and with it the run that asked: the reason stays shown.
                     if (status == 401)
                         setLastError(text);
                     done(reply, status, text);
                 });
}

// call() for the steps of a run. The generation is captured when sending: a request sent under 4
// is ignored if a switch has made it 5 before the answer arrives, and the chain stops there.
void SyncManager::runCall(const QByteArray &method, const QString &path, const QJsonObject &body,
                          PocketBaseClient::Callback done)
{
    const quint64 generation = m_runGeneration;
    call(method, path, body,
         [this, generation, done = std::move(done)](const QJsonObject &reply, int status, const QString &error) {
             if (generation != m_generation)
                 return;
             done(reply, status, error);
         });
}

bool SyncManager::systemOffline()
{
    // A probe, if set, replaces the system's own answer.
    if (m_offlineProbe)
        return m_offlineProbe();
    // The static makes the backend load once per process. Without a backend, or with reachability
    // unknown, the answer is false, so the message speaks of the server and not of being offline.
    static const bool loaded = QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation *info = loaded ? QNetworkInformation::instance() : nullptr;
    return info && info->reachability() == QNetworkInformation::Reachability::Disconnected;
}

// The fixed wordings come first; the server's own text is used only for the remaining statuses. A
// 503 always reads "error 503", while a 409 shows the server's text, or its number if there is
// none.
QString SyncManager::errorText(int status, const QString &serverError, bool offline)
{
    if (status == 0)
        return offline ? tr("You're offline. Changes will sync when you're back online.")
                       : tr("Can't reach the Quillhaven server. Check your connection and try again.");
    if (status == 401)
        return tr("Your session has expired. Sign in again.");
    if (status == 403)
        return tr("Not allowed (forbidden). You may no longer have access to this item.");
    if (status == 429)
        return tr("Too many requests. Try again in a moment.");
    if (status >= 500)
        return tr("The server had a problem (error %1). Try again later.").arg(status);
    if (!serverError.isEmpty())
        return serverError;
    return tr("The request failed (error %1).").arg(status);
}

// Gives an id as a piece of a request path, or an empty string if it has any character but ASCII
// letters, digits, "_" and "-". "ab_9" comes back unchanged; "a/b" is refused whole, as the slash
// would add a path level.
QString SyncManager::pathSegment(const QString &id)
{
    if (id.isEmpty())
        return {};
    for (const QChar c : id) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                             || c == u'_' || c == u'-';
        if (!allowed)
            return {};
    }
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Reading, writing and removing must put the same namespace before the key, or they would miss
// each other's entries.
QString SyncManager::readCredential(const QString &key) const
{
    return SecureStore::readSecret(m_credentialNamespace + key);
}

bool SyncManager::writeCredential(const QString &key, const QString &value) const
{
    return SecureStore::writeSecret(m_credentialNamespace + key, value);
}

void SyncManager::removeCredential(const QString &key) const
{
    SecureStore::removeSecret(m_credentialNamespace + key);
}

bool SyncManager::saveDeviceSecret()
{
    if (writeCredential(DeviceSecretKey, GroupCrypto::encodeKey(m_deviceSecret)))
        return true;
    qWarning() << "SyncManager: the device key could not be saved in the credential store";
    return false;
}
