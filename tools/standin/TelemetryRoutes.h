#pragma once

#include <QByteArray>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QList>

#include <vector>

#include "StandinRouteGroup.h"

// The usage-count route: POST "/api/quillhaven/v1/telemetry" with a JSON object. It records every body and the
// Authorization header each request carried (empty when none), and answers 204, or fails as a test asks.
class TelemetryRoutes final : public StandinRouteGroup
{
public:
    enum class Failure {
        None,
        HttpError, // 503 with a JSON message
        Hold,      // the request waits unanswered until releaseHeld()
    };

    void registerRoutes(QHttpServer &server) override;

    void setFailure(Failure failure) { m_failure = failure; }
    // Answers the held requests as the route would answer now.
    void releaseHeld();

    [[nodiscard]] int requestCount() const { return static_cast<int>(m_bodies.size()); }
    [[nodiscard]] int heldCount() const { return static_cast<int>(m_held.size()); }
    [[nodiscard]] QList<QJsonObject> bodies() const { return m_bodies; }
    [[nodiscard]] QList<QByteArray> authorizations() const { return m_authorizations; }

private:
    void answer(QHttpServerResponder &responder, bool validBody) const;

    Failure m_failure = Failure::None;
    QList<QJsonObject> m_bodies;
    QList<QByteArray> m_authorizations;
    std::vector<std::pair<bool, QHttpServerResponder>> m_held;
};
