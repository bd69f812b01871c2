#include "StandinServer.h"

#include <QHostAddress>
#include <QHttpServerRouterRule>

#include <utility>

#include "AccountDirectoryRoutes.h"
#include "AccountRoutes.h"
#include "DeviceRoutes.h"
#include "ExchangeRateRoutes.h"
#include "GroupRoutes.h"
#include "InviteRoutes.h"
#include "ProviderSignInRoutes.h"
#include "RealtimeRoutes.h"
#include "StandinHttp.h"
#include "TelemetryRoutes.h"

namespace {

// Tried before every route: a body over the limit is refused whatever the path and method.
class OversizedBodyRule final : public QHttpServerRouterRule
{
public:
    using QHttpServerRouterRule::QHttpServerRouterRule;

protected:
    bool matches(const QHttpServerRequest &request, QRegularExpressionMatch *) const override
    {
        // A body of exactly 16777216 bytes still passes; one byte more is refused.
        return request.body().size() > Standin::MaxBodyBytes;
    }
};

// Tried next: the one request that a test asked to fail.
class FailureRule final : public QHttpServerRouterRule
{
public:
    FailureRule(const QString &pattern, const StandinServer::Failure *failure, RouterHandler handler)
        : QHttpServerRouterRule(pattern, std::move(handler))
        , m_failure(failure)
    {
    }

protected:
    bool matches(const QHttpServerRequest &request, QRegularExpressionMatch *) const override
    {
        // The query is left out of the comparison, so a failure set for "/api/x" also catches
        // "/api/x?page=2".
        return !m_failure->path.isEmpty() && request.url().path() == m_failure->path;
    }

private:
    // Points at the server's own m_failure and is read anew for each request, so a failure set
    // after construction takes effect.
    const StandinServer::Failure *m_failure;
};

} // namespace

StandinServer::StandinServer(QObject *parent)
    : QObject(parent)
{
    // The "/" pattern plays no part, since matches() is overridden and ignores it. An oversized
    // request stops here and leaves a pending failure in place.
    m_server.route<OversizedBodyRule>(QStringLiteral("/"), [](const QHttpServerRequest &, QHttpServerResponder &&responder) {
        Standin::writeError(responder, Standin::Status::PayloadTooLarge, QStringLiteral("The request body is too large."));
    });
    m_server.route<FailureRule>(QStringLiteral("/"), &m_failure,
                                [this](const QHttpServerRequest &, QHttpServerResponder &&responder) {
                                    // Takes the failure and clears it in one step, so the next
                                    // request to that path reaches its route again.
                                    const Failure failure = std::exchange(m_failure, Failure{});
                                    Standin::writeJson(responder, failure.body, Standin::Status(failure.status));
                                });
    m_exchangeRates = addGroup<ExchangeRateRoutes>();
    // Accounts come before realtime, and both before provider sign-in, because the later
    // constructors dereference these pointers.
    m_accounts = addGroup<AccountRoutes>();
    m_realtime = addGroup<RealtimeRoutes>(*m_accounts);
    m_providerSignIn = addGroup<ProviderSignInRoutes>(*m_accounts, *m_realtime);
    addGroup<DeviceRoutes>(*m_accounts, m_program);
    addGroup<GroupRoutes>(*m_accounts, m_program);
    addGroup<InviteRoutes>(*m_accounts, m_program);
    addGroup<AccountDirectoryRoutes>(*m_accounts, m_program);
    m_telemetry = addGroup<TelemetryRoutes>(*m_accounts, m_program);
}

StandinServer::~StandinServer() = default;

template<typename Group, typename... Args>
Group *StandinServer::addGroup(Args &&...args)
{
    auto group = std::make_unique<Group>(std::forward<Args>(args)...);
    // The raw pointer stays valid when m_groups grows, as only the unique_ptr moves, not the
    // group. Registered handlers that captured the group rely on this too.
    Group *raw = group.get();
    group->registerRoutes(m_server);
    m_groups.push_back(std::move(group));
    return raw;
}

void StandinServer::failNextRequest(const QString &path, int status, const QJsonObject &body)
{
    // Holds one failure at a time: a second call replaces a pending one, and an empty path cancels
    // it.
    m_failure = {path, status, body};
}

bool StandinServer::listen(quint16 port)
{
    // Stores the port actually bound, which differs from the argument when that is 0; a result of
    // 0 means failure.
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
