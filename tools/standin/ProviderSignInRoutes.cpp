/*
 * Carries a sign-in from the provider's answer to a session. providerRedirect() stores a grant
 * under a fresh code and returns the URL for the browser; redirect() passes the code to the
 * realtime client named by the state; exchange() takes the grant out of m_grants and answers with
 * a session for its address. The client must have subscribed to the sign-in topic before the
 * redirect arrives, and its id has to come back unchanged as the state.
 */
#include "ProviderSignInRoutes.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QUrlQuery>
#include <QUuid>

#include "AccountRoutes.h"
#include "RealtimeRoutes.h"
#include "StandinHttp.h"

namespace {

using Status = QHttpServerResponder::StatusCode;

const QString OAuth2Topic = QStringLiteral("@oauth2");

void writePage(QHttpServerResponder &responder, const QString &text, Status status)
{
    responder.write(QStringLiteral("<!doctype html><title>Sign-in</title><p>%1</p>").arg(text).toUtf8(),
                    QByteArrayLiteral("text/html; charset=utf-8"), status);
}

QString decoded(const QUrlQuery &query, const QString &key)
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

ProviderSignInRoutes::ProviderSignInRoutes(AccountRoutes &accounts, RealtimeRoutes &realtime)
    : m_accounts(accounts)
    , m_realtime(realtime)
{
}

void ProviderSignInRoutes::registerRoutes(QHttpServer &server)
{
    server.route(QStringLiteral("/api/oauth2-redirect"), QHttpServerRequest::Method::Get,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     redirect(request, std::move(responder));
                 });
    server.route(QStringLiteral("/api/collections/users/auth-with-oauth2"), QHttpServerRequest::Method::Post,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     exchange(request, std::move(responder));
                 });
}

QUrl ProviderSignInRoutes::providerRedirect(const QUrl &browserUrl, const QString &email, const QString &name,
                                            const QString &error)
{
    const QUrlQuery asked(browserUrl);
    QUrl target(decoded(asked, QStringLiteral("redirect_uri")));
    QUrlQuery answer;
    // A refusal stores no grant, so there is nothing to exchange afterwards; the state goes back
    // in both cases.
    if (error.isEmpty()) {
        const QString code = QUuid::createUuid().toString(QUuid::Id128);
        // The provider is the first path segment: "/google/authorize" gives "google", as section 0
        // is the empty text before the leading slash. The target is stored before setQuery() below
        // puts the code and state into it, because exchange() compares it with the plain redirect
        // URL the client sends.
        m_grants.insert(code, {browserUrl.path().section(QLatin1Char('/'), 1, 1),
                               decoded(asked, QStringLiteral("code_challenge")), target.toString(), email, name});
        answer.addQueryItem(QStringLiteral("code"), code);
    } else {
        answer.addQueryItem(QStringLiteral("error"), error);
    }
    answer.addQueryItem(QStringLiteral("state"), decoded(asked, QStringLiteral("state")));
    target.setQuery(answer);
    return target;
}

void ProviderSignInRoutes::redirect(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QUrlQuery query(request.url());
    const QString clientId = decoded(query, QStringLiteral("state"));
    // The state is the realtime client id the sign-in went out with; only that client hears the outcome.
    if (clientId.isEmpty() || !m_realtime.subscriptions(clientId).contains(OAuth2Topic)) {
        // An unknown or closed client has an empty topic list, so it ends here just like one that
        // never subscribed.
        writePage(responder, QStringLiteral("This sign-in has expired."), Status::BadRequest);
        return;
    }
    // Both keys are sent either way; the one missing from the query arrives as empty text.
    m_realtime.sendEvent(clientId, OAuth2Topic,
                         {{QStringLiteral("state"), clientId},
                          {QStringLiteral("code"), decoded(query, QStringLiteral("code"))},
                          {QStringLiteral("error"), decoded(query, QStringLiteral("error"))}});
    m_pushed.append(clientId);
    writePage(responder, QStringLiteral("You can close this window."), Status::Ok);
}

void ProviderSignInRoutes::exchange(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // Counted before the body is checked, so refused exchanges are included.
    ++m_exchanges;
    Standin::RequestBody body(request);
    // None of the four fields is required here: a missing one reads as empty text and ends in the
    // same "Failed to authenticate." answer as a wrong one. A wrongly typed field stops at
    // accept(), before the code is used up.
    const QString code = body.text(QStringLiteral("code"), false);
    const QString provider = body.text(QStringLiteral("provider"), false);
    const QString verifier = body.text(QStringLiteral("codeVerifier"), false);
    const QString redirectUrl = body.text(QStringLiteral("redirectURL"), false);
    if (!body.accept(responder))
        return;
    // A code is good for one exchange, right or wrong.
    const Grant grant = m_grants.take(code);
    // take() returns an empty Grant for an unknown or already used code. The empty provider test
    // refuses that even when the request names no provider either.
    if (grant.provider.isEmpty() || grant.provider != provider || grant.challenge != AccountRoutes::codeChallenge(verifier)
        || grant.redirectUri != redirectUrl) {
        Standin::writeError(responder, Status::BadRequest, QStringLiteral("Failed to authenticate."));
        return;
    }
    // One account per address, whatever the letter case the provider reports it in.
    QString userId = m_accounts.userIdByAddress(grant.email);
    // Must be read before addUser() fills userId, or every account would look old.
    const bool isNew = userId.isEmpty();
    if (isNew)
        userId = m_accounts.addUser(grant.email, QUuid::createUuid().toString(QUuid::Id128));
    QJsonObject answer = m_accounts.startSession(userId);
    answer.insert(QStringLiteral("meta"), QJsonObject{{QStringLiteral("email"), grant.email},
                                                      {QStringLiteral("name"), grant.name},
                                                      {QStringLiteral("isNew"), isNew}});
    Standin::writeJson(responder, answer);
}
