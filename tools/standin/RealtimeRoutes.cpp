/*
 * Keeps server-sent event streams open and writes events to them. openStream() holds each
 * responder in m_clients so that its connection stays usable after the handler returns;
 * answerSubscribe() then sets the topics of a held client, and sendEvent(), publish() and
 * writeRaw() write to its socket. Lookups skip streams whose socket has closed, so a dead entry
 * does no harm until the queued clean-up removes it. A client has to open its stream first, since
 * the id it subscribes with is made there.
 */
#include "RealtimeRoutes.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>

#include <algorithm>

#include "AccountRoutes.h"
#include "StandinHttp.h"

// Owns the responder of one open stream; the socket is only observed, and its QPointer turns null
// once the socket is deleted.
struct RealtimeRoutes::Client
{
    QString id;
    QHttpServerResponder responder;
    QPointer<QTcpSocket> socket;
    QStringList subscriptions;
};

namespace {

QByteArray eventBytes(const QString &event, const QJsonObject &data)
{
    // A blank line ends an event, and compact JSON stays on one line because line breaks inside
    // strings are escaped. Event "ping" with {"a":1} becomes "event:ping", then "data:{"a":1}",
    // then the blank line.
    return "event:" + event.toUtf8() + "\ndata:" + QJsonDocument(data).toJson(QJsonDocument::Compact) + "\n\n";
}

const QString OAuth2Topic = QStringLiteral("@oauth2");

} // namespace

bool RealtimeRoutes::isOpen(const Client &client)
{
    return client.socket && client.socket->state() == QAbstractSocket::ConnectedState;
}

RealtimeRoutes::RealtimeRoutes(const AccountRoutes &accounts)
    : m_accounts(accounts)
{
}

// Defined here because destroying m_clients needs the complete Client type, which the header only
// declares.
RealtimeRoutes::~RealtimeRoutes() = default;

void RealtimeRoutes::registerRoutes(QHttpServer &server)
{
    server.route(QStringLiteral("/api/realtime"), QHttpServerRequest::Method::Get,
                 [this](const QHttpServerRequest &, QHttpServerResponder &&responder) {
                     openStream(std::move(responder));
                 });
    server.route(QStringLiteral("/api/realtime"), QHttpServerRequest::Method::Post,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     answerSubscribe(request, std::move(responder));
                 });
}

void RealtimeRoutes::openStream(QHttpServerResponder &&responder)
{
    auto client = std::make_unique<Client>(Client{Standin::newId(40), std::move(responder), nullptr, {}});
    // Taken from the stored responder, as the parameter has been moved from by now.
    client->socket = client->responder.socket();
    if (client->socket) {
        // Queued, so the entry is erased from the event loop and not while a caller further up
        // still uses it. With m_context as receiver, the connection ends with this object.
        QObject::connect(client->socket, &QTcpSocket::disconnected, &m_context,
                         [this] { forgetClosedStreams(); }, Qt::QueuedConnection);
    }
    client->responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
    client->responder.writeHeaders({{"Content-Type", "text/event-stream"}, {"Cache-Control", "no-store"}});
    // The first body bytes end the header block; later events go straight to the socket.
    const QByteArray first = m_announce
                                 ? "id:" + client->id.toUtf8() + "\n"
                                       + eventBytes(QStringLiteral("PB_CONNECT"),
                                                    {{QStringLiteral("clientId"), client->id}})
                                 : QByteArrayLiteral(": stream open\n\n");
    client->responder.writeBody(first);
    // Appending keeps m_clients in order of opening, which clientIds() relies on.
    m_clients.push_back(std::move(client));
}

void RealtimeRoutes::answerSubscribe(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // Counts every request, refused ones included.
    ++m_subscribeRequests;
    Standin::RequestBody body(request);
    const QString clientId = body.text(QStringLiteral("clientId"));
    const QJsonArray topics = body.array(QStringLiteral("subscriptions"));
    QStringList subscriptions;
    for (const QJsonValue &topic : topics) {
        // A topic of another type is still appended, as empty text, but the refusal makes accept()
        // stop before the list is used.
        if (!topic.isString())
            body.refuse(QStringLiteral("subscriptions"), QStringLiteral("validation_invalid_type"),
                        QStringLiteral("Every topic must be a text."));
        subscriptions.append(topic.toString());
    }
    if (!body.accept(responder))
        return;
    Client *client = find(clientId);
    if (!client) {
        Standin::writeError(responder, Standin::Status::NotFound, QStringLiteral("Missing or invalid client id."));
        return;
    }
    const QString caller = m_accounts.userForRequest(request);
    // All topics are checked before any is stored, so a 403 leaves the client's earlier topics as
    // they were.
    for (const QString &topic : std::as_const(subscriptions)) {
        if (!mayWatch(topic, caller)) {
            Standin::writeError(responder, Standin::Status::Forbidden,
                                QStringLiteral("You can only watch your own records."));
            return;
        }
    }
    // Replaces the whole list rather than adding to it; an empty list unsubscribes from
    // everything.
    client->subscriptions = subscriptions;
    responder.write(QHttpServerResponder::StatusCode::NoContent);
}

bool RealtimeRoutes::mayWatch(const QString &topic, const QString &caller) const
{
    if (topic == OAuth2Topic)
        return true;
    // A record topic may carry options after "?"; the record itself is what counts.
    const QString record = topic.section(QLatin1Char('?'), 0, 0);
    // For caller "abc", "users/abc?expand=x" passes and "users/abcd" does not. The empty test
    // keeps a request without a user from matching the bare topic "users/".
    return !caller.isEmpty() && record == QStringLiteral("users/") + caller;
}

void RealtimeRoutes::forgetClosedStreams()
{
    std::erase_if(m_clients, [](const auto &client) { return !isOpen(*client); });
}

// The pointer belongs to m_clients and holds until the clean-up erases the entry, so use it at
// once and don't keep it.
RealtimeRoutes::Client *RealtimeRoutes::find(const QString &clientId) const
{
    const auto it = std::find_if(m_clients.cbegin(), m_clients.cend(), [&](const auto &client) {
        return client->id == clientId && isOpen(*client);
    });
    return it == m_clients.cend() ? nullptr : it->get();
}

QStringList RealtimeRoutes::clientIds() const
{
    QStringList ids;
    for (const auto &client : m_clients) {
        if (isOpen(*client))
            ids.append(client->id);
    }
    return ids;
}

QStringList RealtimeRoutes::subscriptions(const QString &clientId) const
{
    const Client *client = find(clientId);
    return client ? client->subscriptions : QStringList();
}

bool RealtimeRoutes::sendEvent(const QString &clientId, const QString &event, const QJsonObject &data)
{
    return writeRaw(clientId, eventBytes(event, data));
}

bool RealtimeRoutes::writeRaw(const QString &clientId, const QByteArray &bytes)
{
    const Client *client = find(clientId);
    if (!client || !client->socket)
        return false;
    // Writes past the responder, straight to the socket, and flushes so the bytes don't wait for
    // the event loop. True means the bytes were handed to the socket, not that the client read
    // them.
    client->socket->write(bytes);
    client->socket->flush();
    return true;
}

int RealtimeRoutes::publish(const QString &topic, const QJsonObject &data)
{
    int reached = 0;
    for (const auto &client : m_clients) {
        // The topic must equal the subscribed text exactly, options after "?" included. A close
        // noticed during a write only queues the clean-up, so m_clients does not change under this
        // loop.
        if (isOpen(*client) && client->subscriptions.contains(topic) && writeRaw(client->id, eventBytes(topic, data)))
            ++reached;
    }
    return reached;
}

void RealtimeRoutes::closeStream(const QString &clientId)
{
    Client *client = find(clientId);
    // Bytes still waiting are sent before the socket closes; its disconnected signal then triggers
    // the clean-up.
    if (client && client->socket)
        client->socket->disconnectFromHost();
}
