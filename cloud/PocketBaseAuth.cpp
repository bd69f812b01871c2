/*
 * Holds one user's PocketBase session: the token lives in the client, the user record here, and
 * both are saved for the next start. Password, provider and Apple sign-ins begin with
 * beginAttempt(), which raises m_attempt; their replies carry the number they started with and are
 * dropped once it differs. A good answer passes acceptAuthResponse() before the state becomes
 * SignedIn, and a bad one ends in failSignIn(), which restores the earlier state. Provider codes
 * from the loopback flow, the realtime channel and Apple all meet in onOAuthCode(). Renewal and
 * profile calls run outside attempts and check the user id instead.
 */
#include "PocketBaseAuth.h"

#include "AppleSignIn.h"
#include "JsonRequest.h"
#include "PocketBaseClient.h"
#include "PocketBaseRealtime.h"
#include "SecureStore.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSettings>
#include <QUrlQuery>

namespace {

// Server fields that must never be kept with the session or written to the settings file.
QJsonObject withoutSecrets(QJsonObject record)
{
    // Works on a copy, so restoreSession() can compare the result with what was saved and see
    // whether anything was removed.
    for (const char *key : {"tokenKey", "password", "passwordHash"})
        record.remove(QLatin1String(key));
    return record;
}

// The token travels as a raw header: one with control characters could inject headers of its own.
bool isUsableToken(const QString &token)
{
    return !token.isEmpty() && OrvelkitPrivate::isSafeHeaderValue(token);
}

// The token goes to SecureStore and the record to QSettings, under the same prefix. Changing
// either suffix would make sessions that are already saved unreadable.
QString tokenKey(const QString &prefix)
{
    return prefix + QStringLiteral("/token");
}

QString recordKey(const QString &prefix)
{
    return prefix + QStringLiteral("/record");
}

// Stands in for a missing display name: "google" becomes "Google", and an empty name stays empty.
QString capitalised(const QString &name)
{
    return name.left(1).toUpper() + name.mid(1);
}

// The authorization URL comes from the server: only https (or http to this machine) goes to the browser.
bool isBrowserSafe(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https")
           || (scheme == QLatin1String("http") && PocketBaseClient::isLoopbackHost(url.host()));
}

const QString OAuth2Topic = QStringLiteral("@oauth2");

} // namespace

// Without a client this object makes one and owns it as its child. A client passed in is not
// reparented here, so it may outlive this object, which is why the reply callbacks hold a
// QPointer.
PocketBaseAuth::PocketBaseAuth(PocketBaseClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client ? client : new PocketBaseClient(QUrl(), this))
    , m_network(new QNetworkAccessManager(this))
    , m_flow(new OAuthFlow(m_network, this))
    , m_realtime(new PocketBaseRealtime(m_network, this))
{
    m_signInTimer.setSingleShot(true);
    // Five minutes for the realtime route only; the loopback route is limited by the timer inside
    // OAuthFlow.
    m_signInTimer.setInterval(300000);
    connect(m_client, &PocketBaseClient::unauthorized, this, &PocketBaseAuth::onUnauthorized);
    connect(m_client, &PocketBaseClient::baseUrlChanged, this, &PocketBaseAuth::baseUrlChanged);
    connect(m_flow, &OAuthFlow::codeReceived, this, &PocketBaseAuth::onOAuthCode);
    // Both failure paths may report late, which does no harm because failSignIn() acts only while
    // the state is SigningIn.
    connect(m_flow, &OAuthFlow::failed, this, &PocketBaseAuth::failSignIn);
    connect(&m_signInTimer, &QTimer::timeout, this, &PocketBaseAuth::onSignInTimeout);
    connect(m_realtime, &PocketBaseRealtime::connected, this, &PocketBaseAuth::onRealtimeConnected);
    connect(m_realtime, &PocketBaseRealtime::message, this, &PocketBaseAuth::onRealtimeMessage);
    connect(m_realtime, &PocketBaseRealtime::disconnected, this, &PocketBaseAuth::onRealtimeDisconnected);
}

PocketBaseAuth::PocketBaseAuth(QObject *parent)
    : PocketBaseAuth(nullptr, parent)
{
}

PocketBaseAuth::~PocketBaseAuth() = default;

QUrl PocketBaseAuth::baseUrl() const
{
    return m_client->baseUrl();
}

void PocketBaseAuth::setBaseUrl(const QUrl &url)
{
    m_client->setBaseUrl(url);
}

// Empty when there is no record. Replies are matched to the account by this id.
QString PocketBaseAuth::userId() const
{
    return m_record.value(QStringLiteral("id")).toString();
}

QString PocketBaseAuth::email() const
{
    return m_record.value(QStringLiteral("email")).toString();
}

QString PocketBaseAuth::name() const
{
    return m_record.value(QStringLiteral("name")).toString();
}

QString PocketBaseAuth::color() const
{
    return m_record.value(QStringLiteral("color")).toString();
}

// The collection is encoded but the action is not, since recordPath() passes one with a slash in
// it. Both are filled in by one arg() call, so percent signs in the encoded name are not taken for
// place markers.
QString PocketBaseAuth::collectionPath(const QString &action) const
{
    return QStringLiteral("/api/collections/%1/%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_collection)), action);
}

QString PocketBaseAuth::recordPath(const QString &userId) const
{
    return collectionPath(QStringLiteral("records/") + QString::fromLatin1(QUrl::toPercentEncoding(userId)));
}

// Adds the server's messages per field to the general error. An error "Failed" with a message
// "Invalid" for the field email gives "Failed", a line break and "email: Invalid". Without such
// messages the error is returned unchanged.
QString PocketBaseAuth::errorMessage(const QJsonObject &reply, const QString &error)
{
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    QStringList lines;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        const QString message = it.value().toObject().value(QStringLiteral("message")).toString();
        if (!message.isEmpty())
            lines.append(it.key() + QStringLiteral(": ") + message);
    }
    if (lines.isEmpty())
        return error;
    if (!error.isEmpty())
        lines.prepend(error);
    return lines.join(QLatin1Char('\n'));
}

void PocketBaseAuth::setState(int state)
{
    if (state == m_state)
        return;
    // signedInChanged follows only when SignedIn is entered or left: SignedOut to SigningIn emits
    // stateChanged alone, SigningIn to SignedIn emits both.
    const bool wasSignedIn = m_state == SignedIn;
    m_state = state;
    emit stateChanged();
    if (wasSignedIn != (state == SignedIn))
        emit signedInChanged();
}

void PocketBaseAuth::setLastError(const QString &text)
{
    if (text == m_lastError)
        return;
    m_lastError = text;
    emit lastErrorChanged();
}

// Counts overlapping background requests. stateChanged is emitted for the first to start and the
// last to end, though m_state itself stays the same. Each call needs exactly one endRequest().
void PocketBaseAuth::beginRequest()
{
    if (++m_pendingRequests == 1)
        emit stateChanged();
}

void PocketBaseAuth::endRequest()
{
    if (m_pendingRequests > 0 && --m_pendingRequests == 0)
        emit stateChanged();
}

void PocketBaseAuth::beginAttempt()
{
    // Raising the number makes the replies of earlier attempts stale.
    ++m_attempt;
    // When one attempt replaces another, the state from before the first is kept. Someone signed
    // in who starts two attempts and then cancels is SignedIn again and not stuck in SigningIn.
    if (m_state != SigningIn)
        m_stateBeforeAttempt = m_state;
    // A browser that finishes an earlier provider attempt late must not sign in during this one.
    dropProviderAttempt();
    setLastError(QString());
    setState(SigningIn);
}

// Ends the waiting but keeps m_oauthProvider and m_codeVerifier, which onOAuthCode() still needs
// after the realtime message has come. dropProviderAttempt() clears those too.
void PocketBaseAuth::stopRealtimeAttempt()
{
    m_pendingAuthUrl.clear();
    m_pendingAttempt = -1;
    m_signInTimer.stop();
    m_realtime->disconnect();
}

void PocketBaseAuth::dropProviderAttempt()
{
    m_flow->stop();
    stopRealtimeAttempt();
    m_codeVerifier.clear();
    m_oauthProvider.clear();
    m_providerDisplayName.clear();
}

// Returns to the state from before the attempt. Token and record change only when an answer is
// accepted, so an account that was signed in before simply stays.
void PocketBaseAuth::cancel()
{
    if (m_state != SigningIn)
        return;
    ++m_attempt;
    dropProviderAttempt();
    setState(m_stateBeforeAttempt);
}

void PocketBaseAuth::failSignIn(const QString &reason)
{
    if (m_state != SigningIn)
        return;
    // cancel() comes first, so receivers of lastErrorChanged and signInFailed already see the
    // restored state and can start again. Since it leaves SigningIn, a second failure of the same
    // attempt is ignored and the first reason stands.
    cancel();
    setLastError(reason.isEmpty() ? tr("Signing in didn't work. Please try again.") : reason);
    qInfo() << "Orvelkit: sign-in failed -" << m_lastError;
    emit signInFailed(m_lastError);
}

// Checks everything before it changes anything, so false leaves the current session as it was.
// expectedUserId, when given, refuses a session for another user. The state is not set here;
// callers that sign in do so after true.
bool PocketBaseAuth::acceptAuthResponse(const QJsonObject &answer, const QString &expectedUserId)
{
    const QString token = answer.value(QStringLiteral("token")).toString();
    const QJsonObject user = answer.value(QStringLiteral("record")).toObject();
    const QString id = user.value(QStringLiteral("id")).toString();
    if (!isUsableToken(token) || id.isEmpty() || (!expectedUserId.isEmpty() && id != expectedUserId))
        return false;
    // Compared before the assignment, so tokenChanged is emitted only for a different token.
    const bool tokenDiffers = m_client->token != token;
    m_client->token = token;
    m_record = withoutSecrets(user);
    emit profileChanged();
    saveSession();
    if (tokenDiffers)
        emit tokenChanged();
    return true;
}

void PocketBaseAuth::signIn(const QString &email, const QString &password)
{
    // Refused before beginAttempt(), so a running attempt and its state are not disturbed.
    if (email.trimmed().isEmpty() || password.isEmpty()) {
        setLastError(tr("Enter your email and password."));
        emit signInFailed(m_lastError);
        return;
    }
    beginAttempt();
    // The lower-cased address is tried first and the typed one is kept for a second try. Spaces
    // around the address are cut, while the password is sent exactly as entered.
    const QString typed = email.trimmed();
    const QString normalised = typed.toLower();
    sendPasswordSignIn(m_attempt, normalised, typed, normalised, password);
}

// Tries one spelling of the address and calls itself at most once more. For "Ann@x" the first
// identity is "ann@x"; after a 400 the second is "Ann@x", which no longer equals normalised, so
// another 400 ends the attempt. The number is passed along unchanged, so cancel() stops the second
// try as well.
void PocketBaseAuth::sendPasswordSignIn(int attemptNumber, const QString &identity, const QString &typed,
                                        const QString &normalised, const QString &password)
{
    const QJsonObject body{{QStringLiteral("identity"), identity}, {QStringLiteral("password"), password}};
    QPointer<PocketBaseAuth> self(this);
    m_client->post(collectionPath(QStringLiteral("auth-with-password")), body,
                   [self, attemptNumber, identity, typed, normalised, password](const QJsonObject &reply, int status,
                                                                                const QString &error) {
                       // This object may be gone, or the user may have cancelled or started
                       // another attempt, before the reply arrives.
                       if (!self || self->m_attempt != attemptNumber)
                           return;
                       if (error.isEmpty()) {
                           if (self->acceptAuthResponse(reply)) {
                               self->setState(SignedIn);
                               emit self->signInSucceeded();
                           } else {
                               self->failSignIn(tr("The server didn't start a session. Please try again."));
                           }
                       } else if (status == 400 && identity == normalised && typed != normalised) {
                           // Accounts made before addresses were lower-cased may still match as typed.
                           self->sendPasswordSignIn(attemptNumber, typed, typed, normalised, password);
                       } else if (status == 400) {
                           self->failSignIn(tr("The email or password is wrong."));
                       } else {
                           self->failSignIn(errorMessage(reply, error));
                       }
                   });
}

void PocketBaseAuth::signUp(const QString &email, const QString &password, const QString &name)
{
    if (email.trimmed().isEmpty() || password.isEmpty()) {
        setLastError(tr("Enter your email and password."));
        emit signInFailed(m_lastError);
        return;
    }
    beginAttempt();
    const int attemptNumber = m_attempt;
    const QJsonObject body{{QStringLiteral("email"), email.trimmed().toLower()},
                           {QStringLiteral("password"), password},
                           {QStringLiteral("passwordConfirm"), password},
                           {QStringLiteral("name"), name.trimmed()}};
    QPointer<PocketBaseAuth> self(this);
    m_client->post(collectionPath(QStringLiteral("records")), body,
                   [self, attemptNumber, email, password](const QJsonObject &reply, int, const QString &error) {
                       if (!self || self->m_attempt != attemptNumber)
                           return;
                       // Creating the record gives no session, so an ordinary sign-in follows. It
                       // begins an attempt of its own, and the state to return to stays the one
                       // from before the sign-up.
                       if (error.isEmpty())
                           self->signIn(email, password);
                       else
                           self->failSignIn(errorMessage(reply, error));
                   });
}

// Renews token and record without leaving SignedIn. If the network fails, the session goes on with
// the old token.
void PocketBaseAuth::refresh()
{
    if (m_state != SignedIn)
        return;
    const QString id = userId();
    beginRequest();
    QPointer<PocketBaseAuth> self(this);
    m_client->post(collectionPath(QStringLiteral("auth-refresh")), QJsonObject(),
                   [self, id](const QJsonObject &reply, int status, const QString &error) {
                       if (!self)
                           return;
                       // Counted down before the checks below, so a reply that is then dropped
                       // doesn't leave the request counter raised.
                       self->endRequest();
                       // The user may have signed out or changed accounts meanwhile. An answer for
                       // the old account must not replace the new session.
                       if (self->m_state != SignedIn || self->userId() != id)
                           return;
                       if (error.isEmpty()) {
                           if (!self->acceptAuthResponse(reply, id))
                               qWarning() << "Orvelkit: auth-refresh answered without a session.";
                       } else if (status != 401) {
                           // 401 has already ended the session through the client's unauthorized().
                           qInfo() << "Orvelkit: couldn't renew the PocketBase session -" << error;
                       }
                   });
}

void PocketBaseAuth::requestPasswordReset(const QString &email)
{
    if (email.trimmed().isEmpty()) {
        setLastError(tr("Enter your email address."));
        emit requestFailed(m_lastError);
        return;
    }
    // Runs beside the session as a counted request and not as an attempt, so neither m_state nor a
    // running sign-in changes.
    beginRequest();
    QPointer<PocketBaseAuth> self(this);
    m_client->post(collectionPath(QStringLiteral("request-password-reset")),
                   {{QStringLiteral("email"), email.trimmed().toLower()}},
                   [self](const QJsonObject &reply, int, const QString &error) {
                       if (!self)
                           return;
                       self->endRequest();
                       if (error.isEmpty()) {
                           self->setLastError(QString());
                           emit self->passwordResetRequested();
                       } else {
                           self->setLastError(errorMessage(reply, error));
                           emit self->requestFailed(self->m_lastError);
                       }
                   });
}

// A failed write is only logged: the session continues in memory, but the next start may not be
// able to restore it.
void PocketBaseAuth::saveSession()
{
    if (!SecureStore::writeSecret(tokenKey(m_storagePrefix), m_client->token))
        qWarning() << "Orvelkit: couldn't save the PocketBase session securely.";
    QSettings().setValue(recordKey(m_storagePrefix), QJsonDocument(m_record).toJson(QJsonDocument::Compact));
}

// Clears the saved and the live copy but not m_state, so callers set SignedOut right afterwards.
void PocketBaseAuth::clearSession()
{
    SecureStore::removeSecret(tokenKey(m_storagePrefix));
    QSettings().remove(recordKey(m_storagePrefix));
    const bool hadToken = !m_client->token.isEmpty();
    m_client->token.clear();
    m_record = QJsonObject();
    emit profileChanged();
    if (hadToken)
        emit tokenChanged();
}

void PocketBaseAuth::restoreSession()
{
    const QString token = SecureStore::readSecret(tokenKey(m_storagePrefix));
    const QJsonDocument document =
        QJsonDocument::fromJson(QSettings().value(recordKey(m_storagePrefix)).toByteArray());
    const QJsonObject saved = document.isObject() ? document.object() : QJsonObject();
    const QJsonObject record = withoutSecrets(saved);

    // Both halves are required, a usable token and a record with an id. If just one was saved, the
    // branch below wipes the rest; if neither was, nothing happens.
    if (isUsableToken(token) && !record.value(QStringLiteral("id")).toString().isEmpty()) {
        m_client->token = token;
        m_record = record;
        // A record saved by an older build may still hold server secrets: write it back without them.
        if (record != saved)
            QSettings().setValue(recordKey(m_storagePrefix), QJsonDocument(record).toJson(QJsonDocument::Compact));
        emit profileChanged();
        emit tokenChanged();
        // The user counts as signed in at once from the saved data. refresh() then asks the server
        // and does nothing unless the state is already SignedIn, so this order matters. A 401 ends
        // the session through onUnauthorized().
        setState(SignedIn);
        refresh();
    } else if (!token.isEmpty() || !saved.isEmpty()) {
        qInfo() << "Orvelkit: the saved PocketBase session is incomplete; signing in again is needed.";
        clearSession();
    }
    loadAuthMethods();
}

void PocketBaseAuth::signOut()
{
    // Cancelling first brings back the earlier state, so "was" tells whether an account was signed
    // in beneath the attempt. Only then is signedOut emitted.
    if (m_state == SigningIn)
        cancel();
    const int was = m_state;
    // Keeps a reply still under way from signing the user in again.
    ++m_attempt;
    clearSession();
    setLastError(QString());
    setState(SignedOut);
    if (was == SignedIn)
        emit signedOut();
}

// Outside SignedIn there is no session to end, and a refused sign-in is reported by its own reply.
void PocketBaseAuth::onUnauthorized()
{
    if (m_state != SignedIn)
        return;
    qInfo() << "Orvelkit: the server no longer accepts the session; signing out.";
    ++m_attempt;
    clearSession();
    // Set before the state changes, so a receiver of stateChanged already finds the reason.
    setLastError(tr("Your session has expired. Please sign in again."));
    setState(SignedOut);
    emit signedOut();
}

// Accepts two answer shapes: a top-level "authProviders" list, or an "oauth2" object, which wins
// when present. A missing "enabled" counts as enabled, while any value but true gives no
// providers.
QJsonArray PocketBaseAuth::providerArray(const QJsonObject &answer)
{
    if (!answer.contains(QStringLiteral("oauth2")))
        return answer.value(QStringLiteral("authProviders")).toArray();
    const QJsonObject oauth2 = answer.value(QStringLiteral("oauth2")).toObject();
    const QJsonValue enabled = oauth2.value(QStringLiteral("enabled"));
    if (!enabled.isUndefined() && enabled != QJsonValue(true))
        return {};
    return oauth2.value(QStringLiteral("providers")).toArray();
}

// Fills the list of providers to offer. An error keeps the list already known, entries without a
// name are skipped, and the signal is emitted only when the list differs.
void PocketBaseAuth::loadAuthMethods()
{
    QPointer<PocketBaseAuth> self(this);
    m_client->get(collectionPath(QStringLiteral("auth-methods")),
                  [self](const QJsonObject &reply, int, const QString &error) {
                      if (!self || !error.isEmpty())
                          return;
                      QVariantList providers;
                      for (const QJsonValue &value : providerArray(reply)) {
                          const QJsonObject provider = value.toObject();
                          const QString name = provider.value(QStringLiteral("name")).toString();
                          QString label = provider.value(QStringLiteral("displayName")).toString();
                          if (name.isEmpty())
                              continue;
                          if (label.isEmpty())
                              label = capitalised(name);
                          providers.append(QVariantMap{{QStringLiteral("name"), name},
                                                       {QStringLiteral("displayName"), label}});
                      }
                      if (providers != self->m_providers) {
                          self->m_providers = providers;
                          emit self->oauthProvidersChanged();
                      }
                  });
}

// Provider sign-in: the server runs the whole exchange and hands the code over its realtime channel.

QString PocketBaseAuth::oauthRedirectUri() const
{
    // Built on the server's base path, without its trailing slashes: "/pb/" gives
    // "/pb/api/oauth2-redirect". The realtime route uses this value both in the browser URL and in
    // the code exchange, and the two must agree.
    QUrl url = m_client->baseUrl();
    QString path = url.path(QUrl::FullyDecoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/api/oauth2-redirect"), QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

// The mode is read when the auth-methods answer arrives and not when the sign-in starts, so set it
// beforehand.
void PocketBaseAuth::setOAuthMode(int mode)
{
    m_oauthMode = mode;
}

void PocketBaseAuth::signInWithOAuth2(const QString &providerName)
{
    beginAttempt();
    const int attemptNumber = m_attempt;
    QPointer<PocketBaseAuth> self(this);
    // Asked anew for each sign-in, because the answer brings the authorization URL, state and code
    // verifier to use; m_providers keeps only names and labels.
    m_client->get(collectionPath(QStringLiteral("auth-methods")),
                  [self, attemptNumber, providerName](const QJsonObject &reply, int, const QString &error) {
                      if (self && self->m_attempt == attemptNumber)
                          self->onAuthMethodsForSignIn(attemptNumber, providerName, reply, error);
                  });
}

void PocketBaseAuth::onAuthMethodsForSignIn(int attemptNumber, const QString &providerName, const QJsonObject &answer,
                                            const QString &error)
{
    if (!error.isEmpty()) {
        failSignIn(error);
        return;
    }
    QJsonObject provider;
    for (const QJsonValue &value : providerArray(answer)) {
        if (value.toObject().value(QStringLiteral("name")).toString() == providerName) {
            provider = value.toObject();
            break;
        }
    }
    // The URL is accepted under either spelling of its key. A provider that isn't listed leaves it
    // empty and fails in the check below.
    QString urlText = provider.value(QStringLiteral("authURL")).toString();
    if (urlText.isEmpty())
        urlText = provider.value(QStringLiteral("authUrl")).toString();
    const QUrl url(urlText, QUrl::TolerantMode);
    if (provider.isEmpty() || !url.isValid() || url.isEmpty() || !isBrowserSafe(url)) {
        failSignIn(tr("Signing in with %1 isn't set up on the server.").arg(capitalised(providerName)));
        return;
    }
    // A non-empty m_oauthProvider marks a provider sign-in under way; onOAuthCode() and
    // onRealtimeMessage() do nothing without it.
    m_oauthProvider = providerName;
    m_codeVerifier = provider.value(QStringLiteral("codeVerifier")).toString();

    // On this route the URL is held back until the realtime channel is connected and subscribed.
    // The pending values are set before connect(), so onRealtimeConnected() finds them.
    if (m_oauthMode == ServerRealtime) {
        m_pendingAuthUrl = url;
        m_pendingAttempt = attemptNumber;
        m_realtime->baseUrl = m_client->baseUrl();
        m_realtime->connect();
        m_signInTimer.start();
        return;
    }
    const bool started =
        m_flow->startWithUrl(url, m_redirectOptions, provider.value(QStringLiteral("state")).toString());
    // When the flow failed through its signal, the attempt has already ended with its own text.
    if (!started && m_state == SigningIn)
        failSignIn(tr("Couldn't start signing in. Please try again."));
}

void PocketBaseAuth::onRealtimeConnected(const QString &clientId)
{
    // The channel may connect again later. By then the URL has been used and cleared, or it
    // belongs to an attempt that is over.
    if (m_pendingAuthUrl.isEmpty() || m_pendingAttempt != m_attempt)
        return;
    const int attemptNumber = m_pendingAttempt;
    QPointer<PocketBaseAuth> self(this);
    // The browser opens only after the subscription is confirmed, otherwise the code could be sent
    // while nobody listens.
    m_realtime->subscribe({OAuth2Topic}, [self, attemptNumber, clientId](const QString &error) {
        if (!self || self->m_attempt != attemptNumber || self->m_pendingAuthUrl.isEmpty())
            return;
        if (!error.isEmpty()) {
            self->failSignIn(tr("Couldn't reach the server for signing in: %1").arg(error));
            return;
        }
        QUrl url = self->m_pendingAuthUrl;
        QUrlQuery query(url);
        // The server's own values are replaced. The realtime client id serves as the state, so the
        // message that comes back can be matched to this connection.
        query.removeAllQueryItems(QStringLiteral("state"));
        query.removeAllQueryItems(QStringLiteral("redirect_uri"));
        query.addQueryItem(QStringLiteral("state"), clientId);
        // Encoded by hand because QUrlQuery would leave characters such as ':' and '/' as they
        // are.
        query.addQueryItem(QStringLiteral("redirect_uri"),
                           QString::fromLatin1(QUrl::toPercentEncoding(self->oauthRedirectUri())));
        url.setQuery(query);
        // A later reconnect must not open a second browser.
        self->m_pendingAuthUrl.clear();
        if (!QDesktopServices::openUrl(url))
            self->failSignIn(tr("Couldn't open the browser to sign in."));
    });
}

void PocketBaseAuth::onRealtimeMessage(const QString &topic, const QJsonObject &data)
{
    // Messages on other topics, or with a state that isn't this connection's client id, are
    // ignored and the attempt goes on waiting.
    if (topic != OAuth2Topic || m_state != SigningIn || m_oauthProvider.isEmpty()
        || data.value(QStringLiteral("state")).toString() != m_realtime->clientId)
        return;
    const QString code = data.value(QStringLiteral("code")).toString();
    const QString error = data.value(QStringLiteral("error")).toString();
    stopRealtimeAttempt();
    // An answer with neither a code nor an error counts as cancelled, just like "access_denied".
    if (code.isEmpty() && (error.isEmpty() || error == QLatin1String("access_denied")))
        failSignIn(tr("Signing in was cancelled."));
    else if (code.isEmpty())
        failSignIn(tr("The provider didn't sign you in (%1).").arg(error));
    else
        onOAuthCode(code, oauthRedirectUri());
}

void PocketBaseAuth::onRealtimeDisconnected(const QString &reason)
{
    // Password sign-ins and the loopback route don't depend on the channel, so losing it ends only
    // a realtime attempt.
    if (m_state == SigningIn && !m_oauthProvider.isEmpty() && m_oauthMode == ServerRealtime)
        failSignIn(tr("Lost the connection to the server while signing in (%1).").arg(reason));
}

void PocketBaseAuth::onSignInTimeout()
{
    failSignIn(tr("Signing in took too long. Please try again."));
}

// The common last step of all provider sign-ins. redirectUri must be the one the provider was
// given; the Apple route had no redirect and passes an empty one.
void PocketBaseAuth::onOAuthCode(const QString &code, const QString &redirectUri)
{
    if (m_state != SigningIn || m_oauthProvider.isEmpty())
        return;
    const int attemptNumber = m_attempt;
    // The redirect is sent under both spellings, so a server that reads either one finds it.
    const QJsonObject body{{QStringLiteral("provider"), m_oauthProvider},
                           {QStringLiteral("code"), code},
                           {QStringLiteral("codeVerifier"), m_codeVerifier},
                           {QStringLiteral("redirectURL"), redirectUri},
                           {QStringLiteral("redirectUrl"), redirectUri}};
    // The body already holds a copy, and the verifier is good for this one exchange only.
    m_codeVerifier.clear();
    QPointer<PocketBaseAuth> self(this);
    m_client->post(collectionPath(QStringLiteral("auth-with-oauth2")), body,
                   [self, attemptNumber](const QJsonObject &reply, int, const QString &error) {
                       if (!self || self->m_attempt != attemptNumber)
                           return;
                       self->m_oauthProvider.clear();
                       if (!error.isEmpty()) {
                           self->failSignIn(errorMessage(reply, error));
                           return;
                       }
                       if (!self->acceptAuthResponse(reply)) {
                           self->failSignIn(tr("The server didn't start a session. Please try again."));
                           return;
                       }
                       // Set before updateProfile() below, which refuses to work unless the state
                       // is SignedIn.
                       self->setState(SignedIn);
                       const QJsonObject meta = reply.value(QStringLiteral("meta")).toObject();
                       // The name reported with the answer comes first, then the one Apple handed
                       // to the app. It is used only if the record has no name yet.
                       QString name = meta.value(QStringLiteral("name")).toString();
                       if (name.isEmpty())
                           name = self->m_providerDisplayName;
                       self->m_providerDisplayName.clear();
                       // Accounts made through a provider start without a name: keep the one it reported.
                       if (self->name().isEmpty() && !name.isEmpty())
                           self->updateProfile(name, self->color());
                       // Emitted without waiting for the profile update started above, so the name
                       // may still be empty at this point.
                       emit self->signInSucceeded();
                   });
}

void PocketBaseAuth::handleRedirect(const QUrl &url)
{
    m_flow->handleRedirect(url);
}

void PocketBaseAuth::signInWithAppleNative()
{
    if (!AppleSignIn::isAvailable()) {
        setLastError(tr("Sign in with Apple is available on iPhone and iPad."));
        emit signInFailed(m_lastError);
        return;
    }
    beginAttempt();
    const int attemptNumber = m_attempt;
    if (!m_apple)
        m_apple = new AppleSignIn(this);
    // m_apple is reused, so the connections of the last attempt are removed. Otherwise each result
    // would arrive several times, some with an old attempt number.
    QObject::disconnect(m_apple, nullptr, this, nullptr);
    connect(m_apple, &AppleSignIn::failed, this, &PocketBaseAuth::failSignIn);
    connect(m_apple, &AppleSignIn::finished, this, [this, attemptNumber](const AppleSignIn::Result &result) {
        onAppleResult(attemptNumber, result.authorizationCode, result.fullName);
    });
    m_apple->start();
}

void PocketBaseAuth::onAppleResult(int attemptNumber, const QString &authorizationCode, const QString &fullName)
{
    if (m_attempt != attemptNumber || m_state != SigningIn)
        return;
    if (authorizationCode.isEmpty()) {
        failSignIn(tr("Apple didn't confirm the sign-in. Please try again."));
        return;
    }
    // Joins the path of the browser sign-ins from here. No browser was involved, so there is no
    // code verifier, and the name is kept for onOAuthCode().
    m_oauthProvider = QStringLiteral("apple");
    m_codeVerifier.clear();
    m_providerDisplayName = fullName;
    onOAuthCode(authorizationCode, QString());
}

// Profile and picture of the signed-in account.

QString PocketBaseAuth::avatarUrl() const
{
    const QJsonValue avatar = m_record.value(QStringLiteral("avatar"));
    // The field may hold one file name or a list, of which the first is taken. An empty list gives
    // an empty name and so no URL.
    const QString file = avatar.isArray() ? avatar.toArray().at(0).toString() : avatar.toString();
    if (file.isEmpty())
        return {};
    // The collection is looked for in the record by id, then by name; the configured one is the
    // last resort.
    QString collection = m_record.value(QStringLiteral("collectionId")).toString();
    if (collection.isEmpty())
        collection = m_record.value(QStringLiteral("collectionName")).toString();
    if (collection.isEmpty())
        collection = m_collection;
    return m_client->fileUrl(collection, userId(), file).toString();
}

// Sends both fields each time, so a caller that changes one must pass the present value of the
// other, as onOAuthCode() does with the color.
void PocketBaseAuth::updateProfile(const QString &name, const QString &color)
{
    if (m_state != SignedIn) {
        setLastError(tr("Sign in to change your profile."));
        emit requestFailed(m_lastError);
        return;
    }
    const QString id = userId();
    beginRequest();
    m_client->patch(recordPath(id), {{QStringLiteral("name"), name.trimmed()}, {QStringLiteral("color"), color}},
                    profileReply(id));
}

void PocketBaseAuth::uploadAvatar(const QString &localFilePath)
{
    if (m_state != SignedIn) {
        setLastError(tr("Sign in to change your profile."));
        emit requestFailed(m_lastError);
        return;
    }
    const QUrl url(localFilePath, QUrl::TolerantMode);
    // Takes a file URL as well as a plain path; anything that isn't a local file URL is used as it
    // stands.
    const QString path = url.isLocalFile() ? url.toLocalFile() : localFilePath;
    const QString id = userId();
    beginRequest();
    m_client->uploadFile(QByteArrayLiteral("PATCH"), recordPath(id), QStringLiteral("avatar"), path, {},
                         profileReply(id));
}

// Makes the reply handler shared by updateProfile() and uploadAvatar(). Each of them calls
// beginRequest() first, and the handler balances it before any check can return. A reply is
// dropped when the user is no longer signed in as userId.
std::function<void(const QJsonObject &, int, const QString &)> PocketBaseAuth::profileReply(const QString &userId)
{
    QPointer<PocketBaseAuth> self(this);
    return [self, userId](const QJsonObject &reply, int, const QString &error) {
        if (!self)
            return;
        self->endRequest();
        if (self->m_state != SignedIn || self->userId() != userId)
            return;
        if (!error.isEmpty()) {
            self->setLastError(errorMessage(reply, error));
            emit self->requestFailed(self->m_lastError);
            return;
        }
        // The answer replaces the whole record: one for another account would change who is signed in.
        if (reply.value(QStringLiteral("id")).toString() != userId) {
            qWarning() << "Orvelkit: the profile answer was for another account; it is ignored.";
            self->setLastError(tr("The server answered for another account. Please try again."));
            emit self->requestFailed(self->m_lastError);
            return;
        }
        // Only the record changes here; saveSession() writes it again together with the unchanged
        // token. The old error is cleared before profileSaved, so receivers see none.
        self->m_record = withoutSecrets(reply);
        emit self->profileChanged();
        self->saveSession();
        self->setLastError(QString());
        emit self->profileSaved();
    };
}
