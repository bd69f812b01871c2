#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

#include <functional>

#include "OAuthFlow.h"

class AppleSignIn;
class PocketBaseClient;
class PocketBaseRealtime;
class QNetworkAccessManager;

// The account session against the server's "users" collection: sign-up, password and provider sign-in, the saved
// session (token in the credential store, user record in the settings store), its renewal, password-reset mails,
// profile and picture changes, sign-out, and the end of a session the server no longer accepts. Stale replies
// are dropped by an attempt counter (sign-in) or by checking that the same user is still signed in.
class PocketBaseAuth final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY profileChanged)
    Q_PROPERTY(QString email READ email NOTIFY profileChanged)
    Q_PROPERTY(QString name READ name NOTIFY profileChanged)
    Q_PROPERTY(QString color READ color NOTIFY profileChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY profileChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QVariantList oauthProviders READ oauthProviders NOTIFY oauthProvidersChanged)
    Q_PROPERTY(QUrl baseUrl READ baseUrl WRITE setBaseUrl NOTIFY baseUrlChanged)

public:
    enum State { SignedOut = 0, SigningIn = 1, SignedIn = 2 };
    Q_ENUM(State)
    enum OAuthMode { ServerRealtime = 0, LoopbackFlow = 1 };
    Q_ENUM(OAuthMode)

    // A client given here stays with its owner; without one the auth makes its own.
    PocketBaseAuth(PocketBaseClient *client, QObject *parent);
    explicit PocketBaseAuth(QObject *parent = nullptr);
    ~PocketBaseAuth() override;

    // Loads the saved session; a complete one signs in at once and is renewed. Then asks for the sign-in methods.
    void restoreSession();
    [[nodiscard]] QUrl baseUrl() const;
    void setBaseUrl(const QUrl &url);
    // Prefix of the saved session's keys: "<prefix>/token" (credential store) and "<prefix>/record" (settings).
    void setStoragePrefix(const QString &prefix) { m_storagePrefix = prefix; }
    // ServerRealtime, or LoopbackFlow (any other value) for the loopback listener.
    void setOAuthMode(int mode);
    [[nodiscard]] PocketBaseClient *client() const { return m_client; }
    [[nodiscard]] QJsonObject record() const { return m_record; }
    // The redirect page of the server that its providers must accept.
    [[nodiscard]] QString oauthRedirectUri() const;

    [[nodiscard]] int state() const { return m_state; }
    [[nodiscard]] bool signedIn() const { return m_state == SignedIn; }
    [[nodiscard]] bool busy() const { return m_state == SigningIn || m_pendingRequests > 0; }
    [[nodiscard]] QString userId() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString color() const;
    [[nodiscard]] QString avatarUrl() const;
    [[nodiscard]] QString lastError() const { return m_lastError; }
    [[nodiscard]] QVariantList oauthProviders() const { return m_providers; }

    Q_INVOKABLE void signUp(const QString &email, const QString &password, const QString &name);
    Q_INVOKABLE void signIn(const QString &email, const QString &password);
    Q_INVOKABLE void signInWithOAuth2(const QString &providerName);
    Q_INVOKABLE void signInWithAppleNative();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadAuthMethods();
    Q_INVOKABLE void requestPasswordReset(const QString &email);
    Q_INVOKABLE void updateProfile(const QString &name, const QString &color);
    // A plain path or a "file:" URL.
    Q_INVOKABLE void uploadAvatar(const QString &localFilePath);

public slots:
    // A redirect that came back through a registered URL scheme (loopback mode).
    void handleRedirect(const QUrl &url);

signals:
    void stateChanged();
    void signedInChanged();
    void profileChanged();
    void lastErrorChanged();
    void oauthProvidersChanged();
    void baseUrlChanged();
    void tokenChanged();
    void signInSucceeded();
    void signInFailed(const QString &reason);
    void signedOut();
    void passwordResetRequested();
    void profileSaved();
    void requestFailed(const QString &reason);

private:
    [[nodiscard]] QString collectionPath(const QString &action) const;
    [[nodiscard]] QString recordPath(const QString &userId) const;
    [[nodiscard]] static QString errorMessage(const QJsonObject &reply, const QString &error);
    [[nodiscard]] static QJsonArray providerArray(const QJsonObject &answer);

    void setState(int state);
    void setLastError(const QString &text);
    void beginRequest();
    void endRequest();
    void beginAttempt();
    void dropProviderAttempt();
    void stopRealtimeAttempt();
    void failSignIn(const QString &reason);
    void sendPasswordSignIn(int attemptNumber, const QString &identity, const QString &typed,
                            const QString &normalised, const QString &password);
    // A renewal passes the signed-in id: an answer for any other account is refused.
    [[nodiscard]] bool acceptAuthResponse(const QJsonObject &answer, const QString &expectedUserId = {});
    void saveSession();
    void clearSession();
    void onUnauthorized();
    void onAuthMethodsForSignIn(int attemptNumber, const QString &providerName, const QJsonObject &answer,
                                const QString &error);
    void onRealtimeConnected(const QString &clientId);
    void onRealtimeMessage(const QString &topic, const QJsonObject &data);
    void onRealtimeDisconnected(const QString &reason);
    void onSignInTimeout();
    void onOAuthCode(const QString &code, const QString &redirectUri);
    void onAppleResult(int attemptNumber, const QString &authorizationCode, const QString &fullName);
    [[nodiscard]] std::function<void(const QJsonObject &, int, const QString &)> profileReply(const QString &userId);

    PocketBaseClient *m_client;
    QNetworkAccessManager *m_network;
    OAuthFlow *m_flow;
    OAuthRedirectOptions m_redirectOptions;
    int m_oauthMode = ServerRealtime;
    PocketBaseRealtime *m_realtime;
    AppleSignIn *m_apple = nullptr;
    QTimer m_signInTimer;
    QUrl m_pendingAuthUrl;
    int m_pendingAttempt = -1;
    QString m_providerDisplayName;
    QString m_collection = QStringLiteral("users");
    QString m_storagePrefix = QStringLiteral("PocketBase");
    int m_state = SignedOut;
    int m_stateBeforeAttempt = SignedOut;
    int m_pendingRequests = 0;
    QJsonObject m_record;
    QString m_lastError;
    QVariantList m_providers;
    QString m_oauthProvider;
    QString m_codeVerifier;
    int m_attempt = 0;
};
