#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <vector>

#include "ProgramRouteGroup.h"
#include "StandinHttp.h"

// POST "/telemetry" {"version", "platform", "events": [{"name", "page", "count"}]} takes the program's usage
// counts without a session (204); every field is checked (400 names the refused ones) and the counts are added
// up by "name" or "name:page". Tests see every body and Authorization header, and can make the route fail or
// hold its answers.
class TelemetryRoutes final : public ProgramRouteGroup
{
public:
    enum class Failure {
        None,
        HttpError, // 503 with a JSON message
        Hold,      // the request waits unanswered until releaseHeld()
    };
    static constexpr int MaxEvents = 500;
    // Names never seen before are dropped once this many are counted.
    static constexpr int MaxKeys = 10'000;

    using ProgramRouteGroup::ProgramRouteGroup;

    void registerRoutes(QHttpServer &server) override;

    void setFailure(Failure failure) { m_failure = failure; }
    // Answers the held requests as the route would answer now.
    void releaseHeld();

    [[nodiscard]] int requestCount() const { return static_cast<int>(m_bodies.size()); }
    [[nodiscard]] int heldCount() const { return static_cast<int>(m_held.size()); }
    [[nodiscard]] QList<QJsonObject> bodies() const { return m_bodies; }
    [[nodiscard]] QList<QByteArray> authorizations() const { return m_authorizations; }
    // The counts of every accepted report, added up.
    [[nodiscard]] QHash<QString, qint64> counts() const { return m_counts; }

private:
    struct Report
    {
        Standin::RequestBody body;
        QHash<QString, qint64> counts;
    };
    struct Held
    {
        Report report;
        QHttpServerResponder responder;
    };

    void receive(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void answer(QHttpServerResponder &responder, const Report &report);

    Failure m_failure = Failure::None;
    QList<QJsonObject> m_bodies;
    QList<QByteArray> m_authorizations;
    std::vector<Held> m_held;
    QHash<QString, qint64> m_counts;
};
