#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Client of the server's realtime route: one long-lived server-sent event stream, the client id announced in
// "PB_CONNECT", and topic subscriptions. It never reconnects by itself.
class PocketBaseRealtime final : public QObject
{
    Q_OBJECT

public:
    // Empty text means success.
    using SubscribeCallback = std::function<void(const QString &)>;

    PocketBaseRealtime(QNetworkAccessManager *network, QObject *parent);
    ~PocketBaseRealtime() override;

    // (Re)opens the stream; an open one is dropped without a disconnected signal.
    void connect();
    // Closes the stream without a disconnected signal.
    void disconnect();
    void subscribe(const QStringList &topics, SubscribeCallback done);

    QUrl baseUrl;
    // Sent as the raw Authorization header of subscribe requests when set.
    QString token;
    // From the last "PB_CONNECT"; empty while not connected.
    QString clientId;

signals:
    void connected(const QString &clientId);
    void message(const QString &topic, const QJsonObject &data);
    void disconnected(const QString &reason);

private slots:
    void onStreamReadyRead();
    void onStreamFinished();

private:
    [[nodiscard]] static QUrl realtimeUrl(const QUrl &base);
    // Parses one chunk of the stream; false when the event under way grew past the limit.
    [[nodiscard]] bool feed(const QByteArray &chunk, const QNetworkReply *stream);
    void takeLine(QByteArray line);
    void resetParser();
    void dispatch(const QString &event, const QByteArray &data);
    void closeStream();

    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_stream;
    // The event under way: its unfinished line, its fields so far and every byte it took from the stream, so
    // each byte is looked at once and one endless event cannot take all memory.
    QByteArray m_line;
    QString m_event;
    QByteArray m_data;
    qint64 m_eventBytes = 0;
    // Set while the channel aborts its own stream, so that end is not reported.
    bool m_closing = false;
};
