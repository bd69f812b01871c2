#pragma once

#include <QByteArray>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "StandinRouteGroup.h"

class AccountRoutes;
class QTcpSocket;

// The realtime route: GET "/api/realtime" opens a server-sent event stream that starts with "PB_CONNECT" and
// the client's id; POST "/api/realtime" {"clientId", "subscriptions"} sets that client's topics (404 for an
// unknown client). Only "@oauth2" and the caller's own user record ("users/<id>", signed in as that user) may
// be watched; any other topic refuses the whole request with 403. A stream is forgotten once it closes. Tests
// push events and raw bytes through the hooks below.
class RealtimeRoutes final : public StandinRouteGroup
{
public:
    explicit RealtimeRoutes(const AccountRoutes &accounts);
    ~RealtimeRoutes() override;

    void registerRoutes(QHttpServer &server) override;

    // Open streams, oldest first.
    [[nodiscard]] QStringList clientIds() const;
    [[nodiscard]] QStringList subscriptions(const QString &clientId) const;
    [[nodiscard]] int subscribeRequests() const { return m_subscribeRequests; }
    // Streams still held, closed ones that were not yet forgotten included.
    [[nodiscard]] int heldStreams() const { return int(m_clients.size()); }

    // Off: streams open without the "PB_CONNECT" event, so a test can write its own bytes.
    void setAnnounceClients(bool announce) { m_announce = announce; }
    bool sendEvent(const QString &clientId, const QString &event, const QJsonObject &data);
    bool writeRaw(const QString &clientId, const QByteArray &bytes);
    // Sends the event to every client subscribed to the topic; the number of clients reached.
    int publish(const QString &topic, const QJsonObject &data);
    // Ends a stream from the server's side.
    void closeStream(const QString &clientId);

private:
    struct Client;

    void openStream(QHttpServerResponder &&responder);
    void answerSubscribe(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    [[nodiscard]] Client *find(const QString &clientId) const;
    [[nodiscard]] static bool isOpen(const Client &client);
    [[nodiscard]] bool mayWatch(const QString &topic, const QString &caller) const;
    void forgetClosedStreams();

    const AccountRoutes &m_accounts;
    // Carries the queued clean-up after a stream closed; it must not run inside a write that noticed the close.
    QObject m_context;
    std::vector<std::unique_ptr<Client>> m_clients;
    bool m_announce = true;
    int m_subscribeRequests = 0;
};
