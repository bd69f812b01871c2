#include "StandinServer.h"

#include <QHostAddress>

#include "AccountRoutes.h"
#include "ExchangeRateRoutes.h"
#include "ProviderSignInRoutes.h"
#include "RealtimeRoutes.h"
#include "TelemetryRoutes.h"

StandinServer::StandinServer(QObject *parent)
    : QObject(parent)
{
    m_exchangeRates = addGroup<ExchangeRateRoutes>();
    m_realtime = addGroup<RealtimeRoutes>();
    m_accounts = addGroup<AccountRoutes>();
    m_providerSignIn = addGroup<ProviderSignInRoutes>(*m_accounts, *m_realtime);
    m_telemetry = addGroup<TelemetryRoutes>();
}

StandinServer::~StandinServer() = default;

template<typename Group, typename... Args>
Group *StandinServer::addGroup(Args &&...args)
{
    auto group = std::make_unique<Group>(std::forward<Args>(args)...);
    Group *raw = group.get();
    group->registerRoutes(m_server);
    m_groups.push_back(std::move(group));
    return raw;
}

bool StandinServer::listen(quint16 port)
{
    m_port = m_server.listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QUrl StandinServer::baseUrl() const
{
    if (m_port == 0)
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    return url;
}
