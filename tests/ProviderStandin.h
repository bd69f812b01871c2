/*
 * Listens on a free local port and points the four provider hosts at it, so sign-in and calendar
 * requests are answered inside the test process. Constructing the object redirects process-wide
 * state, the host origins and the http and https URL handlers, and destroying it undoes this, so
 * it must outlive the login managers' use of it. A test passes its login manager to configure
 * before signIn, which reads the authorization URL caught by openBrowser and sends the redirect
 * back itself.
 */
#pragma once

#include "CalendarServiceRoutes.h"
#include "LibraryClock.h"
#include "LoginManager.h"
#include "OAuthTokenRoutes.h"
#include "ProviderEndpoints.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QHttpServer>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

// The sign-in and calendar services of Google and Microsoft on 127.0.0.1, with the system browser replaced by a
// recorder.
class ProviderStandin final : public QObject
{
    Q_OBJECT

public:
    static inline const QString ClientId = QStringLiteral("quillhaven-test-client");
    static inline const QString Tenant = QStringLiteral("9188040d-6c67-4c5b-b112-36a304b66dad");

    ProviderStandin()
    {
        tokens.registerRoutes(m_server);
        calendars.registerRoutes(m_server);
        // Port 0 lets the system choose a free port; the number returned goes into the base URL
        // shared by all four hosts.
        const quint16 port = m_server.listen(QHostAddress::LocalHost, 0);
        const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(port));
        for (const auto host : {ProviderEndpoints::Host::GoogleTokens, ProviderEndpoints::Host::GoogleApis,
                                ProviderEndpoints::Host::MicrosoftAccounts, ProviderEndpoints::Host::MicrosoftGraph})
            ProviderEndpoints::setTestOrigin(host, base);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openBrowser");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openBrowser");
    }

    ~ProviderStandin() override
    {
        // Both schemes' handlers point at this object, so they are removed before it goes.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        for (const auto host : {ProviderEndpoints::Host::GoogleTokens, ProviderEndpoints::Host::GoogleApis,
                                ProviderEndpoints::Host::MicrosoftAccounts, ProviderEndpoints::Host::MicrosoftGraph})
            ProviderEndpoints::setTestOrigin(host, QUrl());
    }

    // Id token claims as the provider would sign them for this client, valid for an hour from the library's now.
    [[nodiscard]] static QJsonObject claims(const QString &provider, const QString &subject, const QString &email)
    {
        // The audience is the same client id that configure gives both providers.
        QJsonObject claims{{QStringLiteral("aud"), ClientId},
                           {QStringLiteral("sub"), subject},
                           {QStringLiteral("exp"), LibraryClock::nowUtc().toSecsSinceEpoch() + 3600}};
        // Any provider other than "google" gets the Microsoft shape: the tenant stands in both iss
        // and tid, and the address goes under preferred_username.
        if (provider == QLatin1String("google")) {
            claims.insert(QStringLiteral("iss"), QStringLiteral("https://accounts.google.com"));
            claims.insert(QStringLiteral("email"), email);
        } else {
            claims.insert(QStringLiteral("iss"),
                          QStringLiteral("https://login.microsoftonline.com/%1/v2.0").arg(Tenant));
            claims.insert(QStringLiteral("tid"), Tenant);
            claims.insert(QStringLiteral("preferred_username"), email);
        }
        return claims;
    }

    static void configure(LoginManager &login)
    {
        login.setProviders({LoginManager::googleProvider(ClientId), LoginManager::microsoftProvider(ClientId)});
    }

    // Runs a whole browser sign-in: the login manager opens the (recorded) browser, the test plays the
    // provider's redirect to its loopback listener, and the code is exchanged at the token stand-in.
    [[nodiscard]] bool signIn(LoginManager &login, const QString &provider)
    {
        // Cleared so that the URL of an earlier sign-in cannot pass for this one's.
        lastBrowserUrl.clear();
        login.signInWith(provider);
        const QUrlQuery query(lastBrowserUrl);
        // No event loop runs between the call and this check, so the URL must have been recorded
        // by the time signInWith returns.
        if (login.state() != LoginManager::SigningIn || !query.hasQueryItem(QStringLiteral("redirect_uri")))
            return false;
        QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded) + QStringLiteral("/"));
        // Sent back unchanged, as OAuth requires, so the login manager can match the redirect to
        // its request.
        const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        redirect.setQuery({{QStringLiteral("code"), QStringLiteral("code-1")}, {QStringLiteral("state"), state}});
        QSignalSpy changed(&login, &LoginManager::stateChanged);
        QNetworkReply *page = m_browser.get(QNetworkRequest(redirect));
        connect(page, &QNetworkReply::finished, page, &QObject::deleteLater);
        // Each state change restarts the 5 second wait; the loop ends when the state leaves
        // SigningIn or a wait runs out.
        while (login.state() == LoginManager::SigningIn && changed.wait(5000)) {
        }
        return login.state() == LoginManager::SignedIn;
    }

    OAuthTokenRoutes tokens;
    CalendarServiceRoutes calendars;
    QUrl lastBrowserUrl;

public slots:
    // QDesktopServices finds this by name, so it must stay an invokable slot that takes a QUrl.
    void openBrowser(const QUrl &url) { lastBrowserUrl = url; }

private:
    QNetworkAccessManager m_browser;
    // Last, so it goes first: its handlers point at the route groups.
    QHttpServer m_server;
};
