#pragma once

#include <QHttpServerResponder>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "StandinRouteGroup.h"

class AccountRoutes;
class QHttpServerRequest;
class RealtimeRoutes;

// Provider sign-in as the server runs it: the provider sends the browser to "/api/oauth2-redirect", which pushes
// the code to the waiting client's realtime stream under "@oauth2"; the client then trades the code with
// "auth-with-oauth2". The provider itself is played by the test through providerRedirect().
class ProviderSignInRoutes final : public StandinRouteGroup
{
public:
    ProviderSignInRoutes(AccountRoutes &accounts, RealtimeRoutes &realtime);

    void registerRoutes(QHttpServer &server) override;

    // What the provider answers to the browser URL it was sent: the redirect with a new code for the account
    // of this address (made on first use, without a name), or with the error when one is given.
    [[nodiscard]] QUrl providerRedirect(const QUrl &browserUrl, const QString &email, const QString &name,
                                        const QString &error = {});
    // Clients that a redirect reached through their stream, in order.
    [[nodiscard]] QStringList pushedClients() const { return m_pushed; }
    [[nodiscard]] int exchanges() const { return m_exchanges; }

private:
    struct Grant
    {
        QString provider;
        QString challenge;
        QString redirectUri;
        QString email;
        QString name;
    };

    void redirect(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void exchange(const QHttpServerRequest &request, QHttpServerResponder &&responder);

    AccountRoutes &m_accounts;
    RealtimeRoutes &m_realtime;
    QMap<QString, Grant> m_grants; // code -> what the provider approved
    QStringList m_pushed;
    int m_exchanges = 0;
};
