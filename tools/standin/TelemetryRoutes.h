#pragma once

#include <QHash>
#include <QString>

#include "ProgramRouteGroup.h"

// POST "/telemetry" {"version", "platform", "events": [{"name", "page", "count"}]} takes the program's usage
// counts without a session (204); every field is checked and the counts are added up by "name" or "name:page".
class TelemetryRoutes final : public ProgramRouteGroup
{
public:
    static constexpr int MaxEvents = 500;
    // Names never seen before are dropped once this many are counted.
    static constexpr int MaxKeys = 10'000;

    using ProgramRouteGroup::ProgramRouteGroup;

    void registerRoutes(QHttpServer &server) override;

    [[nodiscard]] QHash<QString, qint64> counts() const { return m_counts; }
    [[nodiscard]] int reports() const { return m_reports; }

private:
    void report(const QHttpServerRequest &request, QHttpServerResponder &&responder);

    QHash<QString, qint64> m_counts;
    int m_reports = 0;
};
