#include "TelemetryRoutes.h"

#include <QHttpServer>
#include <QJsonDocument>
#include <QJsonParseError>

#include <utility>

namespace {

void writeMessage(QHttpServerResponder &responder, const QString &message, QHttpServerResponder::StatusCode status)
{
    responder.write(QJsonDocument(QJsonObject{{QStringLiteral("message"), message}}).toJson(QJsonDocument::Compact),
                    QByteArrayLiteral("application/json"), status);
}

} // namespace

void TelemetryRoutes::registerRoutes(QHttpServer &server)
{
    server.route(QStringLiteral("/api/quillhaven/v1/telemetry"), QHttpServerRequest::Method::Post,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     QJsonParseError error{};
                     const QJsonDocument body = QJsonDocument::fromJson(request.body(), &error);
                     const bool validBody = error.error == QJsonParseError::NoError && body.isObject();
                     m_bodies.append(body.object());
                     m_authorizations.append(request.value("Authorization"));
                     if (m_failure == Failure::Hold) {
                         m_held.emplace_back(validBody, std::move(responder));
                         return;
                     }
                     answer(responder, validBody);
                 });
}

void TelemetryRoutes::releaseHeld()
{
    for (auto &[validBody, responder] : std::exchange(m_held, {}))
        answer(responder, validBody);
}

void TelemetryRoutes::answer(QHttpServerResponder &responder, bool validBody) const
{
    if (m_failure == Failure::HttpError) {
        writeMessage(responder, QStringLiteral("service unavailable"), QHttpServerResponder::StatusCode::ServiceUnavailable);
        return;
    }
    if (!validBody) {
        writeMessage(responder, QStringLiteral("expected a JSON object"), QHttpServerResponder::StatusCode::BadRequest);
        return;
    }
    responder.write(QHttpServerResponder::StatusCode::NoContent);
}
