/*
 * Answers the form-encoded POST requests a sign-in client sends for tokens and records what a test
 * reads afterwards. The handler parses the form and branches on the grant type: a code exchange is
 * answered on the spot, while a refresh is answered at once or parked with its responder until
 * released. Successful answers of both kinds are built on the same token object. Settings are read
 * when an answer is built, so a change made while a refresh is parked decides its outcome.
 */
#include "OAuthTokenRoutes.h"

#include <QHttpServer>
#include <QJsonDocument>

namespace {

void writeJson(QHttpServerResponder &responder, const QJsonObject &body, QHttpServerResponder::StatusCode status)
{
    responder.write(QJsonDocument(body).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json"), status);
}

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

void OAuthTokenRoutes::registerRoutes(QHttpServer &server)
{
    // Both paths lead to one handler, so counters, settings and the last form are shared between
    // them.
    for (const QString &path : {QStringLiteral("/token"), QStringLiteral("/common/oauth2/v2.0/token")}) {
        server.route(path, QHttpServerRequest::Method::Post,
                     [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                         answer(request, std::move(responder));
                     });
    }
}

QString OAuthTokenRoutes::makeJwt(const QJsonObject &claims)
{
    const QByteArray header = QJsonDocument(QJsonObject{{QStringLiteral("alg"), QStringLiteral("RS256")},
                                                        {QStringLiteral("typ"), QStringLiteral("JWT")}})
                                  .toJson(QJsonDocument::Compact);
    // The third segment is only an encoded word, so a client splitting on dots finds three parts,
    // but checking it as an RS256 signature fails.
    return QString::fromLatin1(base64Url(header) + '.' + base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact))
                               + '.' + base64Url("signature"));
}

void OAuthTokenRoutes::releaseRefreshes()
{
    // The flag falls and the list is emptied before anything is answered, so each parked request
    // is answered once, in order of arrival, and later refreshes are answered directly.
    m_holdRefreshes = false;
    for (auto &[form, responder] : std::exchange(m_heldRefreshes, {}))
        answerRefresh(form, responder);
}

void OAuthTokenRoutes::answerRefresh(const QUrlQuery &form, QHttpServerResponder &responder)
{
    if (m_revoked || form.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded) != m_refreshToken) {
        writeJson(responder,
                  {{QStringLiteral("error"), QStringLiteral("invalid_grant")},
                   {QStringLiteral("error_description"), QStringLiteral("Token has been expired or revoked.")}},
                  QHttpServerResponder::StatusCode::BadRequest);
        return;
    }
    writeJson(responder, tokens(false), QHttpServerResponder::StatusCode::Ok);
}

QJsonObject OAuthTokenRoutes::tokens(bool withRefreshToken)
{
    // Fixed tokens count too: after one answer with a set text, clearing that text makes the next
    // token "access-2".
    ++m_issued;
    const QString accessToken = m_accessToken.isEmpty() ? QStringLiteral("access-%1").arg(m_issued) : m_accessToken;
    QJsonObject answer{{QStringLiteral("access_token"), accessToken},
                       {QStringLiteral("token_type"), QStringLiteral("Bearer")}};
    if (m_expiresIn >= 0)
        answer.insert(QStringLiteral("expires_in"), m_expiresIn);
    if (withRefreshToken && !m_refreshToken.isEmpty())
        answer.insert(QStringLiteral("refresh_token"), m_refreshToken);
    return answer;
}

void OAuthTokenRoutes::answer(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    QString form = QString::fromUtf8(request.body());
    // QUrlQuery leaves '+' alone, so it becomes a space here, before percent-decoding: "a+b%2Bc"
    // turns into "a b%2Bc" and decodes to "a b+c". Replacing after decoding would lose the real
    // plus.
    form.replace(QLatin1Char('+'), QLatin1Char(' '));
    m_lastForm = QUrlQuery(form);
    const QString grant = m_lastForm.queryItemValue(QStringLiteral("grant_type"), QUrl::FullyDecoded);
    const auto refuse = [&responder](const QString &error, const QString &description) {
        writeJson(responder, {{QStringLiteral("error"), error}, {QStringLiteral("error_description"), description}},
                  QHttpServerResponder::StatusCode::BadRequest);
    };

    if (m_lastForm.queryItemValue(QStringLiteral("client_id")).isEmpty()) {
        refuse(QStringLiteral("invalid_client"), QStringLiteral("Missing client id."));
    } else if (grant == QLatin1String("authorization_code")) {
        // Public clients prove the code with the PKCE verifier.
        if (m_lastForm.queryItemValue(QStringLiteral("code")).isEmpty()
            || m_lastForm.queryItemValue(QStringLiteral("code_verifier")).isEmpty()) {
            refuse(QStringLiteral("invalid_request"), QStringLiteral("Missing code or code verifier."));
            return;
        }
        QJsonObject answer = tokens(true);
        answer.insert(QStringLiteral("id_token"), makeJwt(m_claims));
        writeJson(responder, answer, QHttpServerResponder::StatusCode::Ok);
    } else if (grant == QLatin1String("refresh_token")) {
        // Counted on arrival, so a test sees a parked refresh as well as one later refused. The
        // parked entry takes its own copy of the form, because the next request overwrites
        // m_lastForm.
        ++m_refreshCount;
        if (m_holdRefreshes)
            m_heldRefreshes.emplace_back(m_lastForm, std::move(responder));
        else
            answerRefresh(m_lastForm, responder);
    } else {
        refuse(QStringLiteral("unsupported_grant_type"), QStringLiteral("Unknown grant type."));
    }
}
