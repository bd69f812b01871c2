/*
 * Answers two requests of a signed-in user: finding an account by its e-mail address and deleting
 * the user's own account. Both handlers first turn the request's token into a user id and stop
 * when it is empty. The account data stays in the shared account routes, while the store is told
 * separately to forget a deleted account.
 */
#include "AccountDirectoryRoutes.h"

#include <QUrlQuery>

#include "AccountRoutes.h"
#include "StandinHttp.h"

void AccountDirectoryRoutes::registerRoutes(QHttpServer &server)
{
    add(server, QStringLiteral("/accounts/lookup"), Method::Get, &AccountDirectoryRoutes::lookup);
    add(server, QStringLiteral("/account/delete"), Method::Post, &AccountDirectoryRoutes::deleteAccount);
}

void AccountDirectoryRoutes::lookup(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    if (caller(request, responder).isEmpty())
        return;
    const QString email = request.query().queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded).trimmed();
    if (!Standin::looksLikeEmail(email)) {
        Standin::writeError(responder, Standin::Status::BadRequest, QStringLiteral("Invalid query parameters."),
                            {{QStringLiteral("email"), Standin::fieldError(QStringLiteral("validation_is_email"),
                                                                           QStringLiteral("Must be a valid email address."))}});
        return;
    }
    // For an unknown address the id is empty and recordFor() gives an empty object, so the answer
    // is still a success, with found false and an empty name and color.
    const QString userId = m_accounts.userIdByAddress(email);
    const QJsonObject record = m_accounts.recordFor(userId);
    Standin::writeJson(responder, {{QStringLiteral("found"), !userId.isEmpty()},
                                   {QStringLiteral("name"), record.value(QStringLiteral("name")).toString()},
                                   {QStringLiteral("color"), record.value(QStringLiteral("color")).toString()}});
}

void AccountDirectoryRoutes::deleteAccount(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    Standin::RequestBody body(request);
    if (!body.accept(responder))
        return;
    // removeUser() also drops the user's tokens, so the one that made this request no longer works
    // afterwards.
    m_store.forgetAccount(userId);
    m_accounts.removeUser(userId);
    responder.write(Standin::Status::NoContent);
}
