#include "PocketBaseRealtime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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
    m_buffer.clear();
    closeStream();

    QNetworkRequest request(realtimeUrl(baseUrl));
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("Cache-Control", "no-cache");
    // A quiet stream is normal; it must never be cut for lack of traffic.
    request.setTransferTimeout(0);
    m_stream = m_network->get(request);
    QObject::connect(m_stream, &QNetworkReply::readyRead, this, &PocketBaseRealtime::onStreamReadyRead);
    QObject::connect(m_stream, &QNetworkReply::finished, this, &PocketBaseRealtime::onStreamFinished);
}

void PocketBaseRealtime::disconnect()
{
    clientId.clear();
    m_buffer.clear();
    closeStream();
}

void PocketBaseRealtime::onStreamReadyRead()
{
    if (!m_stream)
        return;
    m_buffer += m_stream->readAll();
    // On the whole buffer, so a CR ending one chunk meets the LF that starts the next.
    m_buffer.replace("\r\n", "\n");

    qsizetype end = 0;
    while ((end = m_buffer.indexOf("\n\n")) >= 0) {
        const QByteArray block = m_buffer.left(end);
        m_buffer.remove(0, end + 2);

        QString event;
        QByteArray data;
        for (const QByteArray &line : block.split('\n')) {
            if (line.startsWith("event:"))
                event = QString::fromUtf8(line.mid(6).trimmed());
            else if (line.startsWith("data:"))
                data += line.mid(5).trimmed();
        }
        if (!event.isEmpty())
            dispatch(event, data);
    }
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
