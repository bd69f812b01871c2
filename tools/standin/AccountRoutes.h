#pragma once

#include <QDeadlineTimer>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>

#include "StandinRouteGroup.h"

class QHttpServerRequest;

// The PocketBase auth collection "users": sign-up, password sign-in, session refresh, password-reset mails, the
// sign-in methods, changes to a user's own record (JSON or a multipart picture) and the public file route.
// Tokens are checked as a real server checks them: 401 only for a missing, unknown or expired token, 400 for
// wrong credentials, a malformed body or invalid fields, 403 for another user's record. Tokens expire after a
// set lifetime (14 days unless changed), and one address has one account whatever its letter case.
class AccountRoutes final : public StandinRouteGroup
{
public:
    struct Provider
    {
        QString name;
        QString displayName;
        // The provider's authorization endpoint; empty for "https://accounts.example/<name>/authorize".
        QString authEndpoint = {};
    };
    // "oauth2": {"enabled", "providers"} of current servers, or the older top-level "authProviders".
    enum class MethodsLayout { Current, Legacy };

    void registerRoutes(QHttpServer &server) override;

    // Adds an account as sign-up would, keeping the e-mail exactly as given; its record id.
    QString addUser(const QString &email, const QString &password, const QString &name = {});
    // Every token issued so far stops working.
    void expireSessions();
    // How long tokens issued from now on are accepted; zero makes each one expire at once.
    void setTokenLifetime(std::chrono::milliseconds lifetime) { m_tokenLifetime = lifetime; }
    // Deletes an account with its sessions and files; false when there is none.
    bool removeUser(const QString &userId);
    // The signed-in user's id for a request's token; empty when the token is missing, unknown or expired.
    [[nodiscard]] QString userForRequest(const QHttpServerRequest &request) const;
    // The account of an address compared without letter case (empty when none), and a new session for an
    // account: provider sign-in, lookups and invitations find people this way.
    [[nodiscard]] QString userIdByAddress(const QString &email) const;
    [[nodiscard]] QJsonObject startSession(const QString &userId);
    [[nodiscard]] QJsonObject recordFor(const QString &userId) const;
    // The PKCE S256 challenge that the sign-in URLs carry for their code verifier.
    [[nodiscard]] static QString codeChallenge(const QString &verifier);

    void setProviders(const QList<Provider> &providers) { m_providers = providers; }
    void setMethodsLayout(MethodsLayout layout) { m_layout = layout; }
    // Records then carry "tokenKey" and "passwordHash", as a careless server configuration could.
    void setRecordsLeakSecrets(bool leak) { m_leakSecrets = leak; }
    // Every change of "join_policy" is then refused (400), as a server whose rules lock the field would.
    void setJoinPolicyLocked(bool locked) { m_joinPolicyLocked = locked; }

    // "METHOD /path" of every request these routes answered, in order.
    [[nodiscard]] QStringList requestLog() const { return m_log; }
    [[nodiscard]] int count(const QString &entry) const { return int(m_log.count(entry)); }
    // The entries of requestLog() whose request carried an "Authorization" header.
    [[nodiscard]] QStringList requestsWithToken() const { return m_logWithToken; }
    // The identities that auth-with-password was asked for, in order.
    [[nodiscard]] QStringList signInIdentities() const { return m_identities; }
    // Addresses of existing accounts that a reset mail went to.
    [[nodiscard]] QStringList resetMails() const { return m_resetMails; }

private:
    struct User
    {
        QString id;
        QString email;
        QString password;
        QString name;
        QString color;
        QString avatar;
        QString joinPolicy;
    };
    struct Session
    {
        QString userId;
        QDeadlineTimer expires;
    };
    struct StoredFile
    {
        QByteArray contentType;
        QByteArray data;
    };

    void signUp(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void signIn(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void refresh(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void requestPasswordReset(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void authMethods(QHttpServerResponder &&responder);
    void updateRecord(const QString &id, const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void serveFile(const QString &collection, const QString &recordId, const QString &fileName,
                   QHttpServerResponder &&responder) const;
    // The error text of a refused picture, or empty when it was stored.
    [[nodiscard]] QString storeAvatar(User &user, const QByteArray &body);

    void note(const QHttpServerRequest &request);
    [[nodiscard]] QJsonObject recordOf(const User &user) const;
    [[nodiscard]] QJsonObject authAnswer(const User &user);
    [[nodiscard]] QJsonArray providerArray() const;
    [[nodiscard]] const User *findById(const QString &id) const;
    [[nodiscard]] const User *findByEmail(const QString &email) const;
    [[nodiscard]] User *findMutable(const QString &id);

    QList<User> m_users;
    QMap<QString, Session> m_tokens;
    std::chrono::milliseconds m_tokenLifetime = std::chrono::hours(24 * 14);
    QMap<QString, StoredFile> m_files; // "<record id>/<file name>"
    QList<Provider> m_providers;
    MethodsLayout m_layout = MethodsLayout::Current;
    bool m_leakSecrets = false;
    bool m_joinPolicyLocked = false;
    QStringList m_log;
    QStringList m_logWithToken;
    QStringList m_identities;
    QStringList m_resetMails;
};
