#pragma once

#include <QHttpServer>
#include <QJsonObject>
#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

#include "ProgramStore.h"
#include "StandinRouteGroup.h"

class AccountRoutes;
class ExchangeRateRoutes;
class ProviderSignInRoutes;
class RealtimeRoutes;
class TelemetryRoutes;

// The local stand-in for the program's servers: plain HTTP on the loopback interface only. Tests start it
// in-process on port 0 and reach each route group through its accessor to set what it answers. Request bodies
// above Standin::MaxBodyBytes are answered 413 whatever their route.
class StandinServer final : public QObject
{
    Q_OBJECT

public:
    explicit StandinServer(QObject *parent = nullptr);
    ~StandinServer() override;

    // Listens on 127.0.0.1; port 0 picks a free port. False when the port cannot be bound.
    [[nodiscard]] bool listen(quint16 port = 0);
    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>", the address to give the program; empty before listen() succeeded.
    [[nodiscard]] QUrl baseUrl() const;

    [[nodiscard]] ExchangeRateRoutes &exchangeRates() { return *m_exchangeRates; }
    [[nodiscard]] RealtimeRoutes &realtime() { return *m_realtime; }
    [[nodiscard]] AccountRoutes &accounts() { return *m_accounts; }
    [[nodiscard]] ProviderSignInRoutes &providerSignIn() { return *m_providerSignIn; }
    // Devices, groups, changes and invitations behind the routes under "/api/quillhaven/v1".
    [[nodiscard]] ProgramStore &program() { return m_program; }
    [[nodiscard]] TelemetryRoutes &telemetry() { return *m_telemetry; }

    // Test-only: the next request to `path` (as sent, e.g. "/api/quillhaven/v1/account/delete"), whatever its
    // method, is answered with `status` and `body` instead of by its route; the switch then turns itself off.
    void failNextRequest(const QString &path, int status, const QJsonObject &body);

    // One pending failure of failNextRequest(); an empty path means none.
    struct Failure
    {
        QString path;
        int status = 0;
        QJsonObject body;
    };

private:
    template<typename Group, typename... Args>
    Group *addGroup(Args &&...args);

    Failure m_failure;
    ProgramStore m_program;
    QHttpServer m_server;
    // Declared after the server so they go first: held responders must not outlive its sockets.
    std::vector<std::unique_ptr<StandinRouteGroup>> m_groups;
    ExchangeRateRoutes *m_exchangeRates = nullptr;
    RealtimeRoutes *m_realtime = nullptr;
    AccountRoutes *m_accounts = nullptr;
    ProviderSignInRoutes *m_providerSignIn = nullptr;
    TelemetryRoutes *m_telemetry = nullptr;
    quint16 m_port = 0;
};
