#include "PocketBaseRealtime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

#include "JsonRequest.h"

namespace {

// The server's events are small JSON objects; a stream whose event grows past this is dropped.
constexpr qint64 MaxEventBytes = 1024 * 1024;
// The stream is read in pieces of this size, so the limit is noticed before much more is held.
constexpr qint64 ReadChunkBytes = 64 * 1024;

} // namespace

PocketBaseRealtime::PocketBaseRealtime(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
}

PocketBaseRealtime::~PocketBaseRealtime()
{
    m_closing = true;
    if (m_stream)
        m_stream->abort();
}

QUrl PocketBaseRealtime::realtimeUrl(const QUrl &base)
{
    QUrl url = base;
    QString path = base.path(QUrl::FullyDecoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/api/realtime"), QUrl::DecodedMode);
    return url;
}

void PocketBaseRealtime::closeStream()
{
    if (!m_stream)
        return;
    m_closing = true;
    QNetworkReply *reply = m_stream;
    m_stream = nullptr;
    QObject::disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    m_closing = false;
}

void PocketBaseRealtime::connect()
{
    clientId.clear();
    resetParser();
    closeStream();

    QNetworkRequest request(realtimeUrl(baseUrl));
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("Cache-Control", "no-cache");
    // A quiet stream is normal; it must never be cut for lack of traffic.
    request.setTransferTimeout(0);
    m_stream = m_network->get(request);
    // Holds back the server instead of buffering whatever it sends before the parser sees it.
    m_stream->setReadBufferSize(ReadChunkBytes);
    QObject::connect(m_stream, &QNetworkReply::readyRead, this, &PocketBaseRealtime::onStreamReadyRead);
    QObject::connect(m_stream, &QNetworkReply::finished, this, &PocketBaseRealtime::onStreamFinished);
}

void PocketBaseRealtime::disconnect()
{
    clientId.clear();
    resetParser();
    closeStream();
}

void PocketBaseRealtime::onStreamReadyRead()
{
    QNetworkReply *const stream = m_stream;
    while (stream && m_stream == stream && stream->bytesAvailable() > 0) {
        // Room for what has arrived, at most a chunk: read(ReadChunkBytes) made room for a whole chunk, rounded up
        // to twice that, for every piece however small.
        QByteArray chunk(qMin(stream->bytesAvailable(), ReadChunkBytes), Qt::Uninitialized);
        const qint64 count = stream->read(chunk.data(), chunk.size());
        if (count <= 0)
            return;
        chunk.truncate(count);
        if (feed(chunk, stream))
            continue;
        qWarning() << "Orvelkit: the realtime stream sent an event larger than 1 MiB; dropping the connection.";
        closeStream();
        clientId.clear();
        resetParser();
        emit disconnected(tr("The server sent an event that is too large."));
        return;
    }
}

bool PocketBaseRealtime::feed(const QByteArray &chunk, const QNetworkReply *stream)
{
    qsizetype start = 0;
    // A handler of an event may close or replace the stream: the rest of the chunk is not for the new one.
    while (start < chunk.size() && m_stream == stream) {
        const qsizetype end = chunk.indexOf('\n', start);
        const qsizetype stop = end < 0 ? chunk.size() : end + 1;
        m_eventBytes += stop - start;
        if (m_eventBytes > MaxEventBytes)
            return false;
        m_line.append(QByteArrayView(chunk).sliced(start, (end < 0 ? stop : end) - start));
        start = stop;
        if (end >= 0)
            takeLine(std::exchange(m_line, {}));
    }
    return true;
}

void PocketBaseRealtime::takeLine(QByteArray line)
{
    // CR LF ends a line like LF; the CR may have come in the chunk before.
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty()) {
        // A blank line ends the event; a block without a name is dropped.
        const QString event = std::exchange(m_event, {});
        const QByteArray data = std::exchange(m_data, {});
        m_eventBytes = 0;
        if (!event.isEmpty())
            dispatch(event, data);
    } else if (line.startsWith("event:")) {
        m_event = QString::fromUtf8(line.mid(6).trimmed());
    } else if (line.startsWith("data:")) {
        m_data += line.mid(5).trimmed();
    }
}

void PocketBaseRealtime::resetParser()
{
    m_line.clear();
    m_event.clear();
    m_data.clear();
    m_eventBytes = 0;
}

void PocketBaseRealtime::dispatch(const QString &event, const QByteArray &data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
    if (event == QLatin1String("PB_CONNECT")) {
        clientId = object.value(QStringLiteral("clientId")).toString();
        if (!clientId.isEmpty())
            emit connected(clientId);
        return;
    }
    emit message(event, object);
}

void PocketBaseRealtime::onStreamFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QString reason = reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                    : tr("The server closed the connection.");
    reply->deleteLater();
    if (reply != m_stream)
        return;
    m_stream = nullptr;
    clientId.clear();
    if (!m_closing)
        emit disconnected(reason);
}

void PocketBaseRealtime::subscribe(const QStringList &topics, SubscribeCallback done)
{
    if (clientId.isEmpty()) {
        done(tr("Not connected to the server."));
        return;
    }
    if (!OrvelkitPrivate::isSafeHeaderValue(token)) {
        done(OrvelkitPrivate::unsafeHeaderError());
        return;
    }
    QNetworkRequest request(realtimeUrl(baseUrl));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", token.toUtf8());
    request.setTransferTimeout(20000);
    const QJsonObject body{{QStringLiteral("clientId"), clientId},
                           {QStringLiteral("subscriptions"), QJsonArray::fromStringList(topics)}};
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError && status == 0)
            done(reply->errorString());
        else if (status < 300)
            done(QString());
        else
            done(tr("HTTP %1").arg(status));
    });
}
