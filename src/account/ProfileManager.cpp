/*
 * Drives two PocketBaseAuth sessions that share one server address. m_auth holds the account in
 * use: its changes are passed on as signals, its name and colour are copied to member 0, and its
 * join policy is kept in step with the device's setting. m_proof signs in a second time just to
 * show that the person owns that account, and endProof drops it afterwards. A policy choice is
 * tracked from the push until the record confirms it, and signing out resets that tracking. attach
 * lends the settings and members that this work reads and updates.
 */
#include "account/ProfileManager.h"

#include <QColor>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

#include "AppleSignIn.h"
#include "Orvelkit.h"
#include "PocketBaseAuth.h"
#include "PocketBaseClient.h"
#include "SecureStore.h"
#include "account/MemberModel.h"
#include "account/SettingsManager.h"
#include "foundation/ServiceAddress.h"

namespace {

// The two policies as the users record spells them; any other text in that field counts as no
// policy.
const QString Auto = QStringLiteral("auto");
const QString Review = QStringLiteral("review");
const QString JoinPolicyField = QStringLiteral("join_policy");

bool isJoinPolicy(const QString &value)
{
    return value == Auto || value == Review;
}

// Lets addresses that differ only in trailing slashes compare equal in setServerUrl. A text of
// slashes alone becomes empty, which there means the default server.
QString withoutTrailingSlashes(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

} // namespace

ProfileManager::ProfileManager(QObject *parent)
    : QObject(parent)
{
    Orvelkit::setAppDisplayName(QStringLiteral("Quillhaven"));
    Orvelkit::setAppId(QStringLiteral("com.quillhaven.app"));
    // A test run gets its own secure store name and storage prefix, which keeps its sessions apart
    // from those of a normal run.
    const bool testMode = QStandardPaths::isTestModeEnabled();
    if (testMode)
        SecureStore::setServiceName(QStringLiteral("QuillhavenTest-") + QCoreApplication::organizationName());
    const QString prefix = testMode ? QStringLiteral("QuillhavenTest/PocketBase") : QStringLiteral("Quillhaven/PocketBase");

    m_auth = new PocketBaseAuth(this);
    m_auth->setStoragePrefix(prefix);
    m_auth->setOAuthMode(PocketBaseAuth::ServerRealtime);
    // Borrowed from m_auth, not created here.
    m_client = m_auth->client();

    connect(m_auth, &PocketBaseAuth::signedInChanged, this, &ProfileManager::onAuthSignedInChanged);
    connect(m_auth, &PocketBaseAuth::stateChanged, this, &ProfileManager::busyChanged);
    connect(m_auth, &PocketBaseAuth::profileChanged, this, &ProfileManager::onAuthProfileChanged);
    // Forgets everything that belongs to the account that is gone, so the next one starts without
    // a leftover policy push or a half-finished identity check.
    connect(m_auth, &PocketBaseAuth::signedOut, this, [this] {
        m_knownUserId.clear();
        m_pushedJoinPolicy.clear();
        m_queuedJoinPolicy.clear();
        m_joinPolicyInFlight = false;
        m_joinPolicyFailed = false;
        m_seenJoinPolicy.clear();
        // The answer to a push sent before the sign-out carries the old number and is dropped.
        // Otherwise it could clear the in-flight flag of a push made for the next account.
        ++m_joinPolicySession;
        if (m_reauthenticating) {
            endProof();
            emit reauthFailed(tr("Not signed in."));
        }
        emit accountSwitched();
    });
    connect(m_auth, &PocketBaseAuth::lastErrorChanged, this, &ProfileManager::lastErrorChanged);
    connect(m_auth, &PocketBaseAuth::oauthProvidersChanged, this, &ProfileManager::oauthProvidersChanged);

    // The separate prefix keeps what this session stores away from the session in use. Its profile
    // signals are not connected, so a proof cannot change the account shown.
    m_proof = new PocketBaseAuth(this);
    m_proof->setStoragePrefix(prefix + QStringLiteral("Proof"));
    m_proof->setOAuthMode(PocketBaseAuth::ServerRealtime);
    connect(m_proof, &PocketBaseAuth::stateChanged, this, &ProfileManager::busyChanged);
    connect(m_proof, &PocketBaseAuth::signInSucceeded, this, &ProfileManager::onProofSucceeded);
    connect(m_proof, &PocketBaseAuth::signInFailed, this, &ProfileManager::onProofFailed);
}

// Both objects are borrowed, and either may be null: without settings the local join policy is
// "review", without members no account is mirrored.
void ProfileManager::attach(SettingsManager *settings, MemberModel *members)
{
    m_settings = settings;
    m_members = members;
}

// Empty means that no server is used, whether none is configured or the configured one is refused.
QString ProfileManager::defaultServerUrl()
{
    const QString address = serviceAddress("QUILLHAVEN_SERVER_URL", QStringLiteral(QUILLHAVEN_BUILT_IN_SERVER));
    if (address.isEmpty() || isAcceptableServer(address))
        return address;
    qWarning() << "ProfileManager: the configured server address is neither https nor this machine; no server is used";
    return {};
}

// Https passes with any host the client accepts; plain http passes only in a test run and only to
// a loopback host.
bool ProfileManager::isAcceptableServer(const QString &url)
{
    // Strict mode rejects malformed text, where the default mode would try to repair it.
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty() || !PocketBaseClient::isUsableServer(parsed))
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == QLatin1String("https")
           || (scheme == QLatin1String("http") && isTestRun() && PocketBaseClient::isLoopbackHost(parsed.host()));
}

void ProfileManager::load()
{
    m_serverUrl = defaultServerUrl();
    // The sessions need their address before the stored session is restored.
    applyBaseUrl();
    m_auth->restoreSession();
    // With the restored id remembered, a later profile change of the same account is not taken for
    // a switch.
    m_knownUserId = m_auth->userId();
    emit serverUrlChanged();
}

// Both sessions must point to the same server, or a proof would be checked against other accounts
// than the one in use.
void ProfileManager::applyBaseUrl()
{
    const QUrl url = m_serverUrl.isEmpty() ? QUrl() : QUrl(m_serverUrl);
    m_auth->setBaseUrl(url);
    m_proof->setBaseUrl(url);
}

// An empty address selects the default. A refused or unchanged address returns early, which leaves
// the session signed in.
void ProfileManager::setServerUrl(const QString &url)
{
    QString address = withoutTrailingSlashes(url.trimmed());
    if (address.isEmpty()) {
        address = defaultServerUrl();
    } else if (!isAcceptableServer(address)) {
        qWarning() << "ProfileManager: refusing a server address that is neither https nor this machine in a test run";
        return;
    }
    if (address == m_serverUrl)
        return;
    // Signs out while the old address is still set, because the session belongs to that server.
    if (sessionActive())
        m_auth->signOut();
    m_serverUrl = address;
    // The default is stored as an empty string, which this method reads as the default again.
    if (m_settings)
        m_settings->setCloudServerUrl(address == defaultServerUrl() ? QString() : address);
    applyBaseUrl();
    // Sign-in methods are a matter of the server, so they are asked for again after the change.
    m_auth->loadAuthMethods();
    emit serverUrlChanged();
}

bool ProfileManager::sessionActive() const
{
    return m_auth->state() == PocketBaseAuth::SignedIn;
}

bool ProfileManager::signedIn() const
{
    return sessionActive();
}

bool ProfileManager::busy() const
{
    // Either session counts, which is why the constructor connects both stateChanged signals to
    // busyChanged.
    return m_auth->busy() || m_proof->busy();
}

QString ProfileManager::userId() const
{
    return m_auth->userId();
}

QString ProfileManager::email() const
{
    return m_auth->email();
}

QString ProfileManager::name() const
{
    return m_auth->name();
}

QString ProfileManager::color() const
{
    return m_auth->color();
}

QString ProfileManager::avatarUrl() const
{
    return m_auth->avatarUrl();
}

QString ProfileManager::lastError() const
{
    return m_auth->lastError();
}

QVariantList ProfileManager::oauthProviders() const
{
    return m_auth->oauthProviders();
}

bool ProfileManager::appleSignInAvailable()
{
    return AppleSignIn::isAvailable();
}

QString ProfileManager::oauthRedirectUri() const
{
    return m_auth->oauthRedirectUri();
}

void ProfileManager::onAuthSignedInChanged()
{
    // Member 0 and the join policy are dealt with before signedInChanged goes out, so its
    // listeners find them up to date.
    if (sessionActive()) {
        mirrorAccountToMember();
        syncJoinPolicy();
    }
    emit signedInChanged();
}

void ProfileManager::onAuthProfileChanged()
{
    // A switch is one account id replacing another; the first account after start or sign-out is none.
    const QString id = m_auth->userId();
    // With A known, an incoming B is remembered and announced as a switch; with none known, A is
    // just remembered. An empty id leaves the known one for the signedOut handler to clear.
    if (!id.isEmpty() && id != m_knownUserId) {
        const bool hadAccount = !m_knownUserId.isEmpty();
        m_knownUserId = id;
        if (hadAccount)
            emit accountSwitched();
    }
    emit profileChanged();
    mirrorAccountToMember();
    syncJoinPolicy();
}

void ProfileManager::signUp(const QString &email, const QString &password, const QString &name)
{
    m_auth->signUp(email.trimmed().toLower(), password, name.trimmed());
}

// Only the address is trimmed, since blanks at the ends of a password are part of it.
void ProfileManager::signIn(const QString &email, const QString &password)
{
    m_auth->signIn(email.trimmed(), password);
}

void ProfileManager::signInWithProvider(const QString &provider)
{
    // Without native support, "apple" takes the same OAuth2 path as the other providers.
    if (provider == QLatin1String("apple") && AppleSignIn::isAvailable())
        m_auth->signInWithAppleNative();
    else
        m_auth->signInWithOAuth2(provider);
}

void ProfileManager::cancelSignIn()
{
    // endProof clears the flag first, so a failure that the proving session reports afterwards is
    // ignored by onProofFailed and the user hears of the cancellation once.
    if (m_reauthenticating) {
        endProof();
        emit reauthFailed(tr("Signing in was cancelled."));
    }
    m_auth->cancel();
}

void ProfileManager::signOut()
{
    m_auth->signOut();
}

void ProfileManager::requestPasswordReset(const QString &email)
{
    m_auth->requestPasswordReset(email.trimmed().toLower());
}

// Checks the password by signing in with it and looking at the reply alone. It does not set
// m_reauthenticating, so cancelSignIn does not report it as cancelled.
void ProfileManager::verifyPassword(const QString &password)
{
    if (!sessionActive() || password.isEmpty()) {
        emit reauthFailed(tr("Enter your password."));
        return;
    }
    // Sent through the proving session's client, which holds no token: the answer can neither replace the
    // session in use nor, as a 401, end it.
    QPointer<ProfileManager> self(this);
    m_proof->client()->post(QStringLiteral("/api/collections/users/auth-with-password"),
                            {{QStringLiteral("identity"), m_auth->email()}, {QStringLiteral("password"), password}},
                            [self](const QJsonObject &reply, int status, const QString &error) {
                                // The reply may come after the manager has been destroyed; the
                                // QPointer is null by then.
                                if (!self)
                                    return;
                                // A success code is not enough without a token: a 200 with some
                                // other body falls through to the last branch and fails.
                                if (status >= 200 && status < 300
                                    && !reply.value(QStringLiteral("token")).toString().isEmpty())
                                    emit self->reauthSucceeded();
                                else if (status == 0)
                                    emit self->reauthFailed(
                                        tr("Couldn't reach the server. Check your connection and try again."));
                                else if (status == 400 || status == 401 || status == 403)
                                    emit self->reauthFailed(tr("That password isn't right."));
                                else
                                    emit self->reauthFailed(error.isEmpty() ? tr("Couldn't verify the password.")
                                                                            : error);
                            });
}

// Starts a second sign-in whose outcome arrives in onProofSucceeded or onProofFailed. One check
// runs at a time, and a second request fails without disturbing the first.
void ProfileManager::reauthenticateWithProvider(const QString &provider)
{
    if (!sessionActive() || m_reauthenticating) {
        emit reauthFailed(tr("Not signed in."));
        return;
    }
    // Set before the sign-in starts, because both outcome handlers disregard results that come
    // while it is false.
    m_reauthenticating = true;
    // Remembered so that a change of account during the check is noticed when the proof arrives.
    m_reauthUserId = m_auth->userId();
    if (provider == QLatin1String("apple") && AppleSignIn::isAvailable())
        m_proof->signInWithAppleNative();
    else
        m_proof->signInWithOAuth2(provider);
}

void ProfileManager::onProofSucceeded()
{
    // Read before endProof, which clears the flag and the expected id and signs the proving
    // session out.
    const bool wanted = m_reauthenticating;
    const QString proven = m_proof->userId();
    const QString expected = m_reauthUserId;
    endProof();
    // A success that arrives after a cancel is not reported, yet endProof has already ended the
    // session it opened.
    if (!wanted)
        return;
    // The proven id must match both the account at the start and the account now. Started as A and
    // proven as B fails, and so does proven as A when C has been signed in since.
    if (!sessionActive())
        emit reauthFailed(tr("Not signed in."));
    else if (proven == expected && proven == m_auth->userId())
        emit reauthSucceeded();
    else
        emit reauthFailed(tr("That is a different account. Sign in with the account that is on this device."));
}

void ProfileManager::onProofFailed(const QString &reason)
{
    // A cancelled check has already been reported as failed.
    if (!m_reauthenticating)
        return;
    endProof();
    emit reauthFailed(reason);
}

void ProfileManager::endProof()
{
    // Reset before the sign-out below, so that whatever it triggers finds no check running.
    m_reauthenticating = false;
    m_reauthUserId.clear();
    // The proving session is dropped at once, so its token never outlives the check.
    if (m_proof->state() != PocketBaseAuth::SignedOut)
        m_proof->signOut();
}

// The local session ends only after the server confirms the deletion; on a failure the user stays
// signed in.
void ProfileManager::deleteAccount()
{
    if (!sessionActive()) {
        emit accountDeleteFailed(tr("Not signed in."));
        return;
    }
    QPointer<ProfileManager> self(this);
    const QString account = m_auth->userId();
    m_client->post(QStringLiteral("/api/quillhaven/v1/account/delete"), QJsonObject(),
                   [self, account](const QJsonObject &, int status, const QString &error) {
                       if (!self)
                           return;
                       if (status >= 200 && status < 300) {
                           // Only the deleted account's session ends, should another have been signed in since.
                           if (self->m_auth->userId() == account)
                               self->m_auth->signOut();
                           emit self->accountDeleted();
                       } else if (status == 0) {
                           emit self->accountDeleteFailed(tr("Couldn't reach the server. Your account was not deleted."));
                       } else {
                           emit self->accountDeleteFailed(error.isEmpty() ? tr("The account could not be deleted.")
                                                                          : error);
                       }
                   });
}

QString ProfileManager::profileJson() const
{
    if (!sessionActive())
        return {};
    // Works on a copy, so the fields removed here stay in the session's record. Removing a field
    // that is absent does nothing.
    QJsonObject record = m_auth->record();
    for (const char *secret : {"tokenKey", "password", "passwordHash"})
        record.remove(QLatin1String(secret));
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Indented));
}

void ProfileManager::updateProfile(const QString &name, const QString &color)
{
    m_auth->updateProfile(name.trimmed(), color);
}

QString ProfileManager::recordJoinPolicy() const
{
    // A missing field or one that is not a string gives an empty string, which isJoinPolicy
    // rejects.
    return m_auth->record().value(JoinPolicyField).toString();
}

QString ProfileManager::localJoinPolicy() const
{
    return m_settings ? m_settings->joinPolicy() : Review;
}

// With "auto" on the record and "review" on the device, a signed-in user sees "auto" and a
// signed-out one "review".
QString ProfileManager::joinPolicy() const
{
    // Only what the record confirms counts: a choice on its way to the server shows once it is there.
    const QString onRecord = recordJoinPolicy();
    return sessionActive() && isJoinPolicy(onRecord) ? onRecord : localJoinPolicy();
}

void ProfileManager::setJoinPolicy(const QString &policy)
{
    // Whatever is not exactly "auto" becomes "review", so no third value reaches the settings or
    // the server.
    const QString normalised = policy == Auto ? Auto : Review;
    if (m_settings)
        m_settings->setJoinPolicy(normalised);
    // Compared with what the server will hold once the pushes under way land, not with the record as last read.
    const QString expected = m_pushedJoinPolicy.isEmpty() ? recordJoinPolicy() : m_pushedJoinPolicy;
    // With nothing pushed, the record is the yardstick: choosing "auto" when it already says
    // "auto" sends nothing.
    if (sessionActive() && (m_joinPolicyInFlight || expected != normalised))
        pushJoinPolicy(normalised);
    emit joinPolicyChanged();
}

// Runs at sign-in and on profile changes. A valid policy on the record overwrites the device's
// setting unless a newer choice is still on its way; a record without one receives the device's.
void ProfileManager::syncJoinPolicy()
{
    if (!sessionActive())
        return;
    const QString onRecord = recordJoinPolicy();
    // What joinPolicy read before this record came.
    const QString shown = isJoinPolicy(m_seenJoinPolicy) ? m_seenJoinPolicy : localJoinPolicy();
    // Kept for the next run, when the session's record will already hold the newer value.
    m_seenJoinPolicy = onRecord;
    // A record read before this device's last choice landed must not overwrite the choice.
    const bool choiceOnItsWay = m_joinPolicyInFlight
                                || (!m_pushedJoinPolicy.isEmpty() && !m_joinPolicyFailed && onRecord != m_pushedJoinPolicy);
    bool stored = false;
    if (!isJoinPolicy(onRecord)) {
        // The record has no valid policy yet: it gets the device's, sent once whatever the answer.
        if (localJoinPolicy() != m_pushedJoinPolicy)
            pushJoinPolicy(localJoinPolicy());
    } else if (!choiceOnItsWay) {
        // The record has caught up with the push, or the push failed, or there was none, so the
        // server's value wins. After a failed push of "review", a record with "auto" sets the
        // device back to "auto".
        m_pushedJoinPolicy.clear();
        m_joinPolicyFailed = false;
        stored = m_settings && m_settings->joinPolicy() != onRecord;
        if (stored)
            m_settings->setJoinPolicy(onRecord);
    }
    // A changed setting is announced even if joinPolicy gives the same answer as before.
    if (stored || joinPolicy() != shown)
        emit joinPolicyChanged();
}

// Sends one change at a time, so that two requests cannot reach the server in the wrong order; a
// choice made meanwhile waits for the answer.
void ProfileManager::pushJoinPolicy(const QString &policy)
{
    const QString account = m_auth->userId();
    // Signing out clears the record before the session state, so a profile change can come without an account.
    if (!sessionActive() || !m_client || account.isEmpty())
        return;
    // Noted even if the policy is merely queued, since setJoinPolicy compares with the value the
    // server will end up with.
    m_pushedJoinPolicy = policy;
    m_joinPolicyFailed = false;
    if (m_joinPolicyInFlight) {
        // Only the latest choice waits. With "auto" in flight, choosing "review" and then "auto"
        // leaves "auto" queued, which equals what was sent, so no second request follows.
        m_queuedJoinPolicy = policy;
        return;
    }
    m_joinPolicyInFlight = true;
    QPointer<ProfileManager> self(this);
    // Encoding keeps the id within one path segment, and its result is plain ASCII, so the Latin-1
    // conversion loses nothing.
    m_client->patch(QStringLiteral("/api/collections/users/records/")
                        + QString::fromLatin1(QUrl::toPercentEncoding(account)),
                    {{JoinPolicyField, policy}},
                    [self, account, policy, session = m_joinPolicySession](const QJsonObject &, int status,
                                                                           const QString &error) {
                        if (!self || self->m_joinPolicySession != session)
                            return;
                        // Must be cleared before the queued policy is pushed, or pushJoinPolicy
                        // would just queue it again.
                        self->m_joinPolicyInFlight = false;
                        const QString queued = std::exchange(self->m_queuedJoinPolicy, QString());
                        // A newer choice makes this answer irrelevant, even a failure, so it is
                        // sent without looking at the status.
                        if (!queued.isEmpty() && queued != policy) {
                            self->pushJoinPolicy(queued);
                            return;
                        }
                        if (status == 0 || !error.isEmpty()) {
                            if (!error.isEmpty())
                                qWarning() << "ProfileManager: join policy not saved:" << error;
                            // Kept as sent: the next profile change must not send it again.
                            self->m_joinPolicyFailed = true;
                            return;
                        }
                        // joinPolicy reads the record, so the new value shows once the record has
                        // been fetched again. Another account signed in since has no use for this.
                        if (self->sessionActive() && self->m_auth->userId() == account)
                            self->m_auth->refresh();
                    });
}

// Copies one way, from the account to member 0. An account without a name changes nothing, so the
// member keeps its own.
void ProfileManager::mirrorAccountToMember()
{
    if (!m_members || !sessionActive())
        return;
    // The member list keeps names simplified; comparing the same form avoids rewriting an unchanged member.
    const QString name = m_auth->name().simplified();
    if (name.isEmpty())
        return;
    const QColor current = m_members->colorOf(0);
    // A missing or unreadable account colour keeps the member's present tint.
    QColor color(m_auth->color().trimmed());
    if (!color.isValid())
        color = current;
    // updateMember raises the revision and saves on each call, so an unchanged profile must stop
    // here.
    if (m_members->nameOf(0) == name && current == color)
        return;
    m_members->updateMember(0, name, color.name(QColor::HexRgb));
}
