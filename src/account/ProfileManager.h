#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class MemberModel;
class PocketBaseAuth;
class PocketBaseClient;
class SettingsManager;

// The interface's door to the account on the sync server: sign-up, password and provider sign-in, sign-out,
// password reset, the profile (mirrored into member 0), the join policy kept on the account record, proving
// ownership again for a new PIN, account deletion and the account record for the data export. It owns the
// account session, whose client also carries every request of the sync manager.
class ProfileManager final : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY profileChanged)
    Q_PROPERTY(QString email READ email NOTIFY profileChanged)
    Q_PROPERTY(QString name READ name NOTIFY profileChanged)
    Q_PROPERTY(QString color READ color NOTIFY profileChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY profileChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QVariantList oauthProviders READ oauthProviders NOTIFY oauthProvidersChanged)
    Q_PROPERTY(QString serverUrl READ serverUrl WRITE setServerUrl NOTIFY serverUrlChanged)
    Q_PROPERTY(bool appleSignInAvailable READ appleSignInAvailable CONSTANT)
    Q_PROPERTY(QString oauthRedirectUri READ oauthRedirectUri NOTIFY serverUrlChanged)
    Q_PROPERTY(QString joinPolicy READ joinPolicy NOTIFY joinPolicyChanged)

public:
    explicit ProfileManager(QObject *parent);

    void attach(SettingsManager *settings, MemberModel *members);
    // Applies the server address and restores the saved session; called once by the hub after attach().
    void load();

    // The address the program was built with (an https address, or empty for none); in test mode only
    // QUILLHAVEN_SERVER_URL counts.
    [[nodiscard]] static QString defaultServerUrl();
    // Https, or plain http towards this machine in test mode: any other address would carry the token in clear.
    [[nodiscard]] static bool isAcceptableServer(const QString &url);

    [[nodiscard]] bool signedIn() const;
    [[nodiscard]] bool busy() const;
    [[nodiscard]] QString userId() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString color() const;
    [[nodiscard]] QString avatarUrl() const;
    [[nodiscard]] QString lastError() const;
    [[nodiscard]] QVariantList oauthProviders() const;
    [[nodiscard]] QString serverUrl() const { return m_serverUrl; }
    void setServerUrl(const QString &url);
    [[nodiscard]] static bool appleSignInAvailable();
    [[nodiscard]] QString oauthRedirectUri() const;
    [[nodiscard]] QString joinPolicy() const;
    // The client every request to the server goes through, with the session's token.
    [[nodiscard]] PocketBaseClient *client() const { return m_client; }

    Q_INVOKABLE void signUp(const QString &email, const QString &password, const QString &name);
    Q_INVOKABLE void signIn(const QString &email, const QString &password);
    Q_INVOKABLE void signInWithProvider(const QString &provider);
    Q_INVOKABLE void cancelSignIn();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void requestPasswordReset(const QString &email);
    Q_INVOKABLE void verifyPassword(const QString &password);
    Q_INVOKABLE void reauthenticateWithProvider(const QString &provider);
    Q_INVOKABLE void deleteAccount();
    Q_INVOKABLE [[nodiscard]] QString profileJson() const;
    Q_INVOKABLE void updateProfile(const QString &name, const QString &color);
    Q_INVOKABLE void setJoinPolicy(const QString &policy);

signals:
    void signedInChanged();
    void busyChanged();
    void profileChanged();
    void lastErrorChanged();
    void oauthProvidersChanged();
    void serverUrlChanged();
    void accountSwitched();
    void joinPolicyChanged();
    void reauthSucceeded();
    void reauthFailed(const QString &message);
    void accountDeleted();
    void accountDeleteFailed(const QString &message);

private:
    [[nodiscard]] bool sessionActive() const;
    [[nodiscard]] QString recordJoinPolicy() const;
    [[nodiscard]] QString localJoinPolicy() const;
    void onAuthProfileChanged();
    void onAuthSignedInChanged();
    void onProofSucceeded();
    void onProofFailed(const QString &reason);
    void endProof();
    void applyBaseUrl();
    void mirrorAccountToMember();
    void syncJoinPolicy();
    void pushJoinPolicy(const QString &policy);

    SettingsManager *m_settings = nullptr;
    MemberModel *m_members = nullptr;
    PocketBaseClient *m_client = nullptr;
    PocketBaseAuth *m_auth = nullptr;
    // A second session that only proves ownership: its sign-ins never touch the saved session, and its client
    // carries no token when it checks a password.
    PocketBaseAuth *m_proof = nullptr;
    QString m_serverUrl;
    QString m_knownUserId;
    // The policy last sent to the account record, until a record shows a valid one: never sent twice in a row,
    // even when it failed. Pushes go one at a time and the latest choice waits for the one in flight, so an older
    // answer never undoes a newer choice.
    QString m_pushedJoinPolicy;
    QString m_queuedJoinPolicy;
    bool m_joinPolicyInFlight = false;
    // The server did not take the last push: the record's own value stands again.
    bool m_joinPolicyFailed = false;
    // The record's policy as last synced, so a refreshed record tells whether joinPolicy changed.
    QString m_seenJoinPolicy;
    // Bumped at sign-out: an answer for the session before it changes nothing.
    int m_joinPolicySession = 0;
    bool m_reauthenticating = false;
    QString m_reauthUserId;
};
