#pragma once

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>

#include <utility>
#include <vector>

#include "StandinRouteGroup.h"

// The token endpoints of the Google and Microsoft sign-in services: "/token" and "/common/oauth2/v2.0/token".
// A code exchange answers the id token claims a test sets; a refresh answers a new access token, or
// "invalid_grant" once the refresh token is revoked or unknown.
class OAuthTokenRoutes final : public StandinRouteGroup
{
public:
    void registerRoutes(QHttpServer &server) override;

    // An unsigned JWT carrying the claims, as the providers' id tokens look to a client that does not verify.
    [[nodiscard]] static QString makeJwt(const QJsonObject &claims);

    void setIdTokenClaims(const QJsonObject &claims) { m_claims = claims; }
    // The refresh token a code exchange hands out; empty leaves it out of the answer.
    void setIssuedRefreshToken(const QString &token) { m_refreshToken = token; }
    // Seconds, or -1 to leave "expires_in" out.
    void setExpiresIn(int seconds) { m_expiresIn = seconds; }
    void setRevoked(bool revoked) { m_revoked = revoked; }
    // Every access token handed out from now on is this text, as a hostile service could answer; empty numbers
    // them ("access-1", "access-2", ...).
    void setIssuedAccessToken(const QString &token) { m_accessToken = token; }
    // Refresh requests wait unanswered until released, so a test can act while one is in flight.
    void setHoldRefreshes(bool hold) { m_holdRefreshes = hold; }
    void releaseRefreshes();

    [[nodiscard]] int refreshCount() const { return m_refreshCount; }
    [[nodiscard]] QUrlQuery lastForm() const { return m_lastForm; }

private:
    void answer(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void answerRefresh(const QUrlQuery &form, QHttpServerResponder &responder);
    [[nodiscard]] QJsonObject tokens(bool withRefreshToken);

    QJsonObject m_claims;
    QString m_refreshToken = QStringLiteral("refresh-1");
    QString m_accessToken;
    int m_expiresIn = 3600;
    bool m_revoked = false;
    int m_issued = 0;
    int m_refreshCount = 0;
    QUrlQuery m_lastForm;
    bool m_holdRefreshes = false;
    std::vector<std::pair<QUrlQuery, QHttpServerResponder>> m_heldRefreshes;
};
