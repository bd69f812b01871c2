/*
 * Runs sign-in, keeps the one account with its tokens, and hands out access tokens. signInWith
 * enters SigningIn and starts the OAuth flow or Apple's; their signals lead to a completion method
 * or to failSignIn, which act only in that state. A completed sign-in stores the account in
 * QSettings and the refresh token in SecureStore, then enters SignedIn. withAccessToken answers
 * from memory while the token is fresh and otherwise queues the callback behind a single refresh.
 */
#include "LoginManager.h"

#include "LibraryClock.h"
#include "Orvelkit.h"
#include "ProviderEndpoints.h"
#include "SecureStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QVariantMap>

#include <iterator>

namespace {

const QString AppleId = QStringLiteral("apple");

// saveAccount pairs these with its values by index, and its static_assert compares only the
// counts. A change of order has to be made in both places.
const char *const AccountKeys[] = {"Provider", "Subject", "Email", "Username", "DisplayName", "AvatarUrl",
                                   "SignedInAt"};

QString nowText()
{
    return LibraryClock::nowUtc().toString(Qt::ISODate);
}

// Takes settings opened on the account group.
void forgetGuestChoice(QSettings &settings)
{
    settings.remove(QStringLiteral("Guest"));
    settings.remove(QStringLiteral("GuestPromptedAt"));
}

QString localPart(const QString &email)
{
    return email.section(QLatin1Char('@'), 0, 0);
}

bool audienceMatches(const QJsonValue &audience, const QString &clientId)
{
    // A token's audience may be one string or an array of them. A missing one reads as an empty
    // string, which can't match because trustedClaims turns an empty client id away first.
    if (audience.isArray())
        return audience.toArray().contains(clientId);
    return audience.toString() == clientId;
}

// The issuers each provider signs its id tokens with; Microsoft's names the account's tenant.
bool issuerMatches(const QJsonObject &claims, const QString &providerId)
{
    const QString issuer = claims.value(QStringLiteral("iss")).toString();
    if (providerId == QLatin1String("google"))
        return issuer == QLatin1String("https://accounts.google.com") || issuer == QLatin1String("accounts.google.com");
    if (providerId == QLatin1String("microsoft")) {
        const QString tenant = claims.value(QStringLiteral("tid")).toString();
        // Without a tenant the expected issuer would be built around an empty name, so such a
        // token is refused. A "tid" of "abc" expects an issuer ending in "/abc/v2.0".
        return !tenant.isEmpty()
               && issuer == QStringLiteral("https://login.microsoftonline.com/%1/v2.0").arg(tenant);
    }
    if (providerId == AppleId)
        return issuer == QLatin1String("https://appleid.apple.com");
    // An unknown provider matches no issuer, so a new one needs its case here before its sign-in
    // can complete.
    return false;
}

} // namespace

LoginManager::LoginManager(QObject *parent)
    : QObject(parent)
    , m_settingsGroup(QStringLiteral("Orvelkit/Account"))
    , m_credentialKey(QStringLiteral("orvelkit-refresh-token"))
    , m_network(new QNetworkAccessManager(this))
    , m_flow(new OAuthFlow(m_network, this))
    , m_apple(new AppleSignIn(this))
{
    connect(m_flow, &OAuthFlow::finished, this, &LoginManager::completeProviderSignIn);
    connect(m_flow, &OAuthFlow::failed, this, &LoginManager::failSignIn);
    connect(m_apple, &AppleSignIn::finished, this, &LoginManager::completeAppleSignIn);
    connect(m_apple, &AppleSignIn::failed, this, &LoginManager::failSignIn);
}

LoginManager::~LoginManager() = default;

OAuthProvider LoginManager::googleProvider(const QString &clientId)
{
    using ProviderEndpoints::Host;
    OAuthProvider record;
    record.id = QStringLiteral("google");
    record.label = QStringLiteral("Google");
    record.storageLabel = QStringLiteral("Google Drive");
    record.authorizationUrl = ProviderEndpoints::url(Host::GoogleAccounts, QStringLiteral("/o/oauth2/v2/auth"));
    record.tokenUrl = ProviderEndpoints::url(Host::GoogleTokens, QStringLiteral("/token"));
    record.clientId = clientId;
    record.scope = QStringLiteral("openid email profile https://www.googleapis.com/auth/calendar.app.created "
                                  "https://www.googleapis.com/auth/drive.appdata");
    // Google hands out a refresh token only for offline access asked with consent.
    record.extraQuery = {{QStringLiteral("access_type"), QStringLiteral("offline")},
                         {QStringLiteral("prompt"), QStringLiteral("consent")}};
    return record;
}

OAuthProvider LoginManager::microsoftProvider(const QString &clientId)
{
    using ProviderEndpoints::Host;
    OAuthProvider record;
    record.id = QStringLiteral("microsoft");
    record.label = QStringLiteral("Microsoft");
    record.storageLabel = QStringLiteral("OneDrive");
    record.authorizationUrl =
        ProviderEndpoints::url(Host::MicrosoftAccounts, QStringLiteral("/common/oauth2/v2.0/authorize"));
    record.tokenUrl = ProviderEndpoints::url(Host::MicrosoftAccounts, QStringLiteral("/common/oauth2/v2.0/token"));
    record.clientId = clientId;
    // offline_access is what makes Microsoft return a refresh token, and completeProviderSignIn
    // refuses an answer without one.
    record.scope = QStringLiteral("openid email profile offline_access Calendars.ReadWrite Files.ReadWrite.AppFolder");
    return record;
}

void LoginManager::setProviders(const QList<OAuthProvider> &providers)
{
    m_providers = providers;
    emit providersChanged();
}

bool LoginManager::isLoggedIn() const
{
    // Judged by the effective state, so a guest or signed-in user stays logged in while another
    // sign-in attempt runs.
    const LoginState state = effectiveState();
    return state == SignedIn || state == Guest;
}

bool LoginManager::hasCloudStorage() const
{
    // Reads m_state itself, so unlike isLoggedIn this is false during an attempt.
    return m_state == SignedIn && m_account.provider != AppleId;
}

QVariantList LoginManager::providers() const
{
    QVariantList list;
    for (const OAuthProvider &record : m_providers)
        list.append(QVariantMap{{QStringLiteral("id"), record.id}, {QStringLiteral("label"), record.label}});
    return list;
}

LoginManager::LoginState LoginManager::effectiveState() const
{
    return m_state == SigningIn ? m_stateBeforeAttempt : m_state;
}

void LoginManager::setState(LoginState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void LoginManager::setLastError(const QString &text)
{
    if (m_lastError == text)
        return;
    m_lastError = text;
    emit lastErrorChanged();
}

OAuthProvider LoginManager::providerFor(const QString &id) const
{
    // Apple isn't among m_providers and gets a record with just an id and a label. An unknown id
    // gives an empty record, whose empty client id makes signInWith fail.
    if (id == AppleId) {
        OAuthProvider apple;
        apple.id = AppleId;
        apple.label = QStringLiteral("Apple");
        return apple;
    }
    for (const OAuthProvider &record : m_providers) {
        if (record.id == id)
            return record;
    }
    return {};
}

void LoginManager::signInWith(const QString &provider)
{
    // A second call during an attempt is ignored. It would otherwise store SigningIn as the state
    // to return to, and endAttempt could no longer leave it.
    if (m_state == SigningIn)
        return;
    m_stateBeforeAttempt = m_state;
    m_pendingProvider = provider;
    setLastError(QString());
    setState(SigningIn);

    const OAuthProvider record = providerFor(provider);
    if (provider == AppleId) {
        m_apple->start();
    } else if (record.clientId.isEmpty()) {
        failSignIn(tr("Signing in with %1 isn't set up in this version yet.")
                       .arg(record.label.isEmpty() ? provider : record.label));
    } else if (!m_flow->start(record) && m_state == SigningIn) {
        // The state check above skips this when the attempt already ended inside start, for
        // example through the failed signal, so one failure is reported once.
        failSignIn(tr("Couldn't start signing in. Please try again."));
    }
}

// Puts back the state from before the attempt. A signed-in user who tries another provider and
// gives up keeps the account, because the completion methods clear it only after their checks have
// passed.
void LoginManager::endAttempt()
{
    m_flow->stop();
    m_pendingProvider.clear();
    setState(m_stateBeforeAttempt);
}

void LoginManager::failSignIn(const QString &reason)
{
    if (m_state != SigningIn)
        return;
    // The attempt ends before the error is announced, so a slot of signInFailed finds the earlier
    // state and may start a new attempt.
    endAttempt();
    const QString text = reason.isEmpty() ? tr("Signing in didn't work. Please try again.") : reason;
    setLastError(text);
    qInfo().noquote() << "Orvelkit: sign-in failed -" << text;
    emit signInFailed(text);
}

void LoginManager::cancelSignIn()
{
    if (m_state == SigningIn)
        endAttempt();
}

QJsonObject LoginManager::decodeJwtClaims(const QString &token)
{
    // An id token is header.payload.signature, each in base64url, and the claims are the middle
    // part. Any other number of parts, or a payload that isn't a JSON object, gives an empty
    // object.
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return {};
    const QByteArray payload = QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(payload).object();
}

QJsonObject LoginManager::trustedClaims(const QString &token, const QString &providerId, const QString &clientId)
{
    const QJsonObject claims = decodeJwtClaims(token);
    const QJsonValue expiry = claims.value(QStringLiteral("exp"));
    // "exp" counts seconds since the epoch. A missing or non-numeric one counts as expired.
    const bool fresh =
        expiry.isDouble() && expiry.toDouble() > double(LibraryClock::nowUtc().toSecsSinceEpoch());
    if (clientId.isEmpty() || !audienceMatches(claims.value(QStringLiteral("aud")), clientId)
        || !issuerMatches(claims, providerId) || !fresh) {
        if (!claims.isEmpty())
            qInfo().noquote() << "Orvelkit: ignored an id token not issued for this sign-in.";
        // Callers see a refused token just like a missing one: as claims without a subject or an
        // email.
        return {};
    }
    return claims;
}

void LoginManager::completeProviderSignIn(const QJsonObject &tokens)
{
    if (m_state != SigningIn)
        return;
    const OAuthProvider record = providerFor(m_pendingProvider);
    const QJsonObject claims =
        trustedClaims(tokens.value(QStringLiteral("id_token")).toString(), m_pendingProvider, record.clientId);
    auto claim = [&claims](const char *name) { return claims.value(QLatin1String(name)).toString(); };

    // Microsoft's "oid" names the user across apps, while its "sub" differs from app to app.
    // Google's tokens have no "oid" and fall back to "sub".
    const QString subject = claim("oid").isEmpty() ? claim("sub") : claim("oid");
    // Microsoft may leave "email" out; "preferred_username" then holds the sign-in name.
    const QString email = claim("email").isEmpty() ? claim("preferred_username") : claim("email");
    if (subject.isEmpty() || email.isEmpty()) {
        failSignIn(tr("%1 didn't share your account details. Please try again.").arg(record.label));
        return;
    }
    // Without a refresh token the session would end with its first access token. This check comes
    // before clearAccount, so failing here leaves a previous account untouched.
    if (tokens.value(QStringLiteral("refresh_token")).toString().isEmpty()) {
        failSignIn(tr("%1 needs permission to stay signed in. Please try again and allow it.")
                       .arg(Orvelkit::appDisplayName()));
        return;
    }
    // Another provider or subject means another person's tokens, which must go before the new ones
    // arrive. The same account signing in again keeps its stored refresh token.
    if (m_account.provider != m_pendingProvider || m_account.subject != subject)
        clearAccount();

    m_account.provider = m_pendingProvider;
    m_account.subject = subject;
    m_account.email = email.toLower();
    m_account.username = m_account.email;
    m_account.displayName = claim("name").isEmpty() ? localPart(m_account.email) : claim("name");
    m_account.avatarUrl = claim("picture");
    m_account.signedInAt = nowText();
    // The tokens must be in place before finishSignIn emits its signals, since a slot may call
    // withAccessToken right away.
    applyTokens(tokens);
    finishSignIn();
}

void LoginManager::completeAppleSignIn(const AppleSignIn::Result &result)
{
    if (m_state != SigningIn)
        return;
    const QJsonObject claims = trustedClaims(result.identityToken, AppleId, Orvelkit::appId());
    const QString subject = result.userId.isEmpty() ? claims.value(QStringLiteral("sub")).toString() : result.userId;
    // Compared before m_account is changed: the fallbacks below may borrow the stored email and
    // name only from the same Apple user.
    const bool sameAccount = m_account.provider == AppleId && m_account.subject == subject;
    QString email = result.email.isEmpty() ? claims.value(QStringLiteral("email")).toString() : result.email;
    // Apple sends the name and email with the first authorization and may omit them later, so a
    // repeated sign-in reuses the stored ones.
    if (email.isEmpty() && sameAccount)
        email = m_account.email;

    if (subject.isEmpty() || result.authorizationCode.isEmpty()) {
        failSignIn(tr("Apple didn't share your account details. Please try again."));
        return;
    }
    if (email.isEmpty()) {
        // Once the app is removed from the Apple ID, the next sign-in counts as the first again
        // and Apple can share the email. One arg() call fills both %1 markers.
        failSignIn(tr("%1 needs your email address to sign you in. Remove %1 under Settings > Apple ID > Sign in "
                      "with Apple, then try again.")
                       .arg(Orvelkit::appDisplayName()));
        return;
    }
    QString name = result.fullName;
    if (name.isEmpty() && sameAccount)
        name = m_account.displayName;
    if (!sameAccount)
        clearAccount();

    m_account.provider = AppleId;
    m_account.subject = subject;
    m_account.email = email.toLower();
    m_account.username = m_account.email;
    m_account.displayName = name.isEmpty() ? localPart(m_account.email) : name;
    m_account.avatarUrl.clear();
    m_account.signedInAt = nowText();

    // This is a marker built from the subject, not a token a server would accept. withAccessToken
    // turns Apple accounts away before a refresh could send it.
    m_refreshToken = QStringLiteral("apple:") + subject;
    // A failed write only costs the stored copy; the sign-in goes on with the value in memory.
    if (!SecureStore::writeSecret(m_credentialKey, m_refreshToken))
        qWarning().noquote() << "Orvelkit: couldn't save the sign-in securely.";
    m_appleAuthorizationCode = result.authorizationCode;
    // Apple's authorization codes last five minutes, so 290 seconds leaves ten to spare.
    m_appleCodeExpiry = LibraryClock::nowUtc().addSecs(290);
    finishSignIn();
}

void LoginManager::finishSignIn()
{
    saveAccount();
    emit accountChanged();
    // Copied because m_pendingProvider is cleared before the log line needs it.
    const QString provider = m_pendingProvider;
    m_pendingProvider.clear();
    setState(SignedIn);
    qInfo().noquote() << "Orvelkit: signed in with" << provider;
    emit signedIn();
}

void LoginManager::applyTokens(const QJsonObject &tokens)
{
    m_accessToken = tokens.value(QStringLiteral("access_token")).toString();
    const QJsonValue expiresIn = tokens.value(QStringLiteral("expires_in"));
    // Without a numeric "expires_in" the token is taken to last 3600 seconds. With the margin in
    // hasFreshAccessToken it then counts as stale after 3540.
    m_accessTokenExpiry = LibraryClock::nowUtc().addSecs(expiresIn.isDouble() ? qint64(expiresIn.toDouble()) : 3600);
    const QString refreshToken = tokens.value(QStringLiteral("refresh_token")).toString();
    // A refresh answer may carry no refresh token, in which case the old one stays valid and must
    // be kept. An unchanged one isn't written again.
    if (!refreshToken.isEmpty() && refreshToken != m_refreshToken) {
        m_refreshToken = refreshToken;
        if (!SecureStore::writeSecret(m_credentialKey, m_refreshToken))
            qWarning().noquote() << "Orvelkit: couldn't save the sign-in token securely.";
    }
}

void LoginManager::saveAccount()
{
    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    const QString values[] = {m_account.provider,    m_account.subject,   m_account.email,     m_account.username,
                              m_account.displayName, m_account.avatarUrl, m_account.signedInAt};
    static_assert(std::size(values) == std::size(AccountKeys));
    for (std::size_t i = 0; i < std::size(values); ++i)
        settings.setValue(QLatin1String(AccountKeys[i]), values[i]);
    // Otherwise a guest choice made less than three days ago would come back through restingState
    // when this session expires.
    forgetGuestChoice(settings);
}

// Forgets the account in memory, settings and secure store but leaves m_state and the waiting
// token callbacks alone, so each caller has to settle those itself.
void LoginManager::clearAccount()
{
    SecureStore::removeSecret(m_credentialKey);
    m_refreshToken.clear();
    m_accessToken.clear();
    m_accessTokenExpiry = QDateTime();
    m_appleAuthorizationCode.clear();
    m_appleCodeExpiry = QDateTime();
    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    for (const char *key : AccountKeys)
        settings.remove(QLatin1String(key));
    m_account = Account();
    emit accountChanged();
}

LoginManager::LoginState LoginManager::restingState() const
{
    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    const QDateTime prompted =
        QDateTime::fromString(settings.value(QStringLiteral("GuestPromptedAt")).toString(), Qt::ISODate);
    // A guest choice lasts three days: one made on the 1st at 10:00 holds until just before 10:00
    // on the 4th. A missing or unreadable time counts as no choice.
    const bool guest = settings.value(QStringLiteral("Guest")).toBool() && prompted.isValid()
                       && prompted.addDays(3) > LibraryClock::nowUtc();
    return guest ? Guest : SignedOut;
}

// Ends the session without emitting sessionExpired, which the callers do once this has returned
// and the state is final.
void LoginManager::expireSession()
{
    clearAccount();
    setLastError(tr("Your sign-in has expired. Please sign in again."));
    setState(restingState());
}

void LoginManager::continueAsGuest()
{
    // Takes m_state out of SigningIn first, so the test below sees the real state. Someone signed
    // in stays signed in, though the choice is stored.
    cancelSignIn();
    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    settings.setValue(QStringLiteral("Guest"), true);
    settings.setValue(QStringLiteral("GuestPromptedAt"), nowText());
    setLastError(QString());
    if (m_state != SignedIn && m_state != Guest)
        setState(Guest);
}

void LoginManager::signOut()
{
    // Comes before wasSignedIn is read: a signed-in user in the middle of another attempt is back
    // in SignedIn by then, and signedOut is still emitted.
    cancelSignIn();
    const bool wasSignedIn = m_state == SignedIn;
    clearAccount();
    // The reply of a running refresh finds no signed-in account and returns without answering
    // anyone, so the waiting callbacks are served here.
    resolveTokenWaiters(tr("You're signed out."));
    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    forgetGuestChoice(settings);
    setLastError(QString());
    setState(SignedOut);
    if (wasSignedIn)
        emit signedOut();
}

void LoginManager::withAccessToken(TokenCallback done)
{
    if (m_state != SignedIn) {
        done(QString(), tr("Log in to use cloud features."));
        return;
    }
    if (m_account.provider == AppleId) {
        done(QString(), tr("Cloud backup and calendar sync need a Google or Microsoft account."));
        return;
    }
    if (hasFreshAccessToken()) {
        done(m_accessToken, QString());
        return;
    }
    // Callers that arrive during a refresh join the queue and share its reply instead of sending
    // the same refresh token again.
    m_tokenWaiters.append(std::move(done));
    if (!m_refreshInFlight)
        startRefresh();
}

void LoginManager::startRefresh()
{
    m_refreshInFlight = true;
    QNetworkReply *reply = OAuthFlow::refreshTokens(m_network, currentProvider(), m_refreshToken);
    // A reply meant for an account that has since been replaced must not hand its token to the new one; the
    // waiting callbacks are served for the account signed in now.
    const QString account = m_account.provider + QLatin1Char('/') + m_account.subject;
    connect(reply, &QNetworkReply::finished, this, [this, reply, account] {
        if (account == m_account.provider + QLatin1Char('/') + m_account.subject) {
            handleRefreshReply(reply);
            return;
        }
        reply->deleteLater();
        m_refreshInFlight = false;
        if (m_state != SignedIn || m_tokenWaiters.isEmpty())
            return;
        // The new sign-in has usually brought its own token, which the waiting callbacks then get.
        // If that one is stale already, a refresh for the new account starts.
        if (hasFreshAccessToken())
            resolveTokenWaiters(QString());
        else
            startRefresh();
    });
}

bool LoginManager::hasFreshAccessToken() const
{
    // The 60 seconds keep a token from running out on its way to the server: one with 61 seconds
    // left is handed out, one with 60 is renewed.
    return !m_accessToken.isEmpty() && m_accessTokenExpiry > LibraryClock::nowUtc().addSecs(60);
}

void LoginManager::handleRefreshReply(QNetworkReply *reply)
{
    reply->deleteLater();
    m_refreshInFlight = false;
    if (m_state != SignedIn)
        return;
    // Read whatever the outcome, because the provider's error code arrives in the body of a failed
    // reply. Reading drains the reply, so tokenErrorText is given the bytes as well.
    const QByteArray body = reply->isReadable() ? reply->readAll() : QByteArray();
    const QJsonObject json = QJsonDocument::fromJson(body).object();

    // A successful reply without an access token still counts as a failed refresh.
    if (reply->error() == QNetworkReply::NoError
        && !json.value(QStringLiteral("access_token")).toString().isEmpty()) {
        applyTokens(json);
        resolveTokenWaiters(QString());
    } else if (json.value(QStringLiteral("error")).toString() == QLatin1String("invalid_grant")) {
        // "invalid_grant" means that the refresh token is expired or revoked, so trying again
        // can't help and the session ends. Other failures, such as being offline, keep the account
        // and reach only the waiting callbacks.
        qInfo().noquote() << "Orvelkit: the provider ended the sign-in -" << OAuthFlow::tokenErrorText(reply, body);
        expireSession();
        // expireSession has just put its message into m_lastError. It has also left SignedIn, so a
        // callback that asks again is refused instead of starting another refresh.
        resolveTokenWaiters(m_lastError);
        emit sessionExpired();
    } else {
        const QString text = OAuthFlow::tokenErrorText(reply, body);
        qInfo().noquote() << "Orvelkit: couldn't renew the sign-in -" << text;
        resolveTokenWaiters(text);
    }
}

void LoginManager::resolveTokenWaiters(const QString &error)
{
    // The list is emptied before the callbacks run, because one of them may call withAccessToken
    // and append to it during the loop.
    const QList<TokenCallback> waiters = std::exchange(m_tokenWaiters, {});
    for (const TokenCallback &done : waiters) {
        if (error.isEmpty())
            done(m_accessToken, QString());
        else
            done(QString(), error);
    }
}

void LoginManager::refreshSession()
{
    if (m_state != SignedIn)
        return;
    if (m_account.provider != AppleId) {
        // The token itself isn't needed. A stale one triggers a refresh, and that finds out
        // whether the provider has ended the session; a fresh one sends nothing.
        withAccessToken([](const QString &, const QString &) {});
        return;
    }
    const QString subject = m_account.subject;
    const QPointer<LoginManager> self(this);
    m_apple->checkCredential(subject, [self, subject](bool stillValid) {
        // The answer may come after this object is gone or another account has signed in, and news
        // about the former user must not end the current session.
        if (!self || stillValid || self->m_account.subject != subject)
            return;
        qInfo().noquote() << "Orvelkit: Apple ended the sign-in.";
        self->expireSession();
        emit self->sessionExpired();
    });
}
