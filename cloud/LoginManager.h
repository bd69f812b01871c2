#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

#include "AppleSignIn.h"
#include "OAuthFlow.h"

class QNetworkAccessManager;

// Signs the user in directly with Google or Microsoft (or natively with Apple), remembers the account, offers a
// guest mode and hands fresh access tokens to the library's cloud features.
class LoginManager final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isLoggedIn READ isLoggedIn NOTIFY stateChanged)
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY stateChanged)
    Q_PROPERTY(bool isGuest READ isGuest NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString pendingProvider READ pendingProvider NOTIFY stateChanged)
    Q_PROPERTY(QString accountId READ accountId NOTIFY accountChanged)
    Q_PROPERTY(QString email READ email NOTIFY accountChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY accountChanged)
    Q_PROPERTY(QString username READ username NOTIFY accountChanged)
    Q_PROPERTY(QString provider READ provider NOTIFY accountChanged)
    Q_PROPERTY(QString providerLabel READ providerLabel NOTIFY accountChanged)
    Q_PROPERTY(QString storageLabel READ storageLabel NOTIFY accountChanged)
    Q_PROPERTY(bool hasCloudStorage READ hasCloudStorage NOTIFY accountChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY accountChanged)
    Q_PROPERTY(QVariantList providers READ providers NOTIFY providersChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    enum LoginState { SignedOut = 0, SigningIn = 1, SignedIn = 2, Guest = 3 };
    Q_ENUM(LoginState)

    struct Account
    {
        QString provider;
        QString subject;
        QString email;
        QString username;
        QString displayName;
        QString avatarUrl;
        QString signedInAt;
    };

    using TokenCallback = std::function<void(const QString &token, const QString &error)>;

    explicit LoginManager(QObject *parent = nullptr);
    ~LoginManager() override;

    // Public clients: the records carry a client id and PKCE does the rest; no client secret is set here.
    [[nodiscard]] static OAuthProvider googleProvider(const QString &clientId);
    [[nodiscard]] static OAuthProvider microsoftProvider(const QString &clientId);
    void setProviders(const QList<OAuthProvider> &providers);

    [[nodiscard]] int state() const { return m_state; }
    [[nodiscard]] bool isLoggedIn() const;
    [[nodiscard]] bool hasAccount() const { return m_state == SignedIn; }
    [[nodiscard]] bool isGuest() const { return effectiveState() == Guest; }
    [[nodiscard]] bool busy() const { return m_state == SigningIn; }
    [[nodiscard]] QString pendingProvider() const { return m_pendingProvider; }
    [[nodiscard]] QString accountId() const { return m_account.subject; }
    [[nodiscard]] QString email() const { return m_account.email; }
    [[nodiscard]] QString displayName() const { return m_account.displayName; }
    [[nodiscard]] QString username() const { return m_account.username; }
    [[nodiscard]] QString provider() const { return m_account.provider; }
    [[nodiscard]] QString providerLabel() const { return currentProvider().label; }
    [[nodiscard]] QString storageLabel() const { return currentProvider().storageLabel; }
    [[nodiscard]] bool hasCloudStorage() const;
    [[nodiscard]] QString avatarUrl() const { return m_account.avatarUrl; }
    [[nodiscard]] QVariantList providers() const;
    [[nodiscard]] QString lastError() const { return m_lastError; }

    Q_INVOKABLE void signInWith(const QString &provider);
    Q_INVOKABLE void cancelSignIn();
    Q_INVOKABLE void continueAsGuest();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void refreshSession();

    // Calls done exactly once: with a token and no error, or with no token and a user text.
    void withAccessToken(TokenCallback done);

    [[nodiscard]] OAuthProvider providerFor(const QString &id) const;
    [[nodiscard]] OAuthProvider currentProvider() const { return providerFor(m_account.provider); }

    // The claims of a JWT's payload, unverified; empty when it is not a three-part token with a JSON payload.
    [[nodiscard]] static QJsonObject decodeJwtClaims(const QString &token);
    // The claims only when the token was issued by the provider's issuer, for this client, and is not expired.
    [[nodiscard]] static QJsonObject trustedClaims(const QString &token, const QString &providerId,
                                                   const QString &clientId);

signals:
    void stateChanged();
    void providersChanged();
    void accountChanged();
    void lastErrorChanged();
    void signedIn();
    void signInFailed(const QString &reason);
    void signedOut();
    void sessionExpired();

private:
    [[nodiscard]] LoginState effectiveState() const;
    void setState(LoginState state);
    void setLastError(const QString &text);
    void failSignIn(const QString &reason);
    void endAttempt();
    void completeProviderSignIn(const QJsonObject &tokens);
    void completeAppleSignIn(const AppleSignIn::Result &result);
    void finishSignIn();
    void applyTokens(const QJsonObject &tokens);
    void saveAccount();
    void clearAccount();
    void expireSession();
    [[nodiscard]] LoginState restingState() const;
    // Valid for more than another minute.
    [[nodiscard]] bool hasFreshAccessToken() const;
    void startRefresh();
    void handleRefreshReply(QNetworkReply *reply);
    void resolveTokenWaiters(const QString &error);

    QList<OAuthProvider> m_providers;
    const QString m_settingsGroup;
    const QString m_credentialKey;
    QNetworkAccessManager *m_network;
    OAuthFlow *m_flow;
    AppleSignIn *m_apple;
    QString m_appleAuthorizationCode;
    QDateTime m_appleCodeExpiry;
    LoginState m_state = SignedOut;
    Account m_account;
    QString m_lastError;
    QString m_refreshToken;
    QString m_accessToken;
    QDateTime m_accessTokenExpiry;
    bool m_refreshInFlight = false;
    QList<TokenCallback> m_tokenWaiters;
    LoginState m_stateBeforeAttempt = SignedOut;
    QString m_pendingProvider;
};
