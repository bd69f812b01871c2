#include "AccountRoutes.h"
#include "PocketBaseRealtime.h"
#include "RealtimeRoutes.h"
#include "StandinServer.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

class PocketBaseRealtimeTest final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void parsesEventsSplitAcrossChunks();
    void ignoresBlocksWithoutEventOrClientId();
    void subscribeNeedsTheClientId();
    void ownClosingIsNotReported();
    void endOfStreamIsReported();
    void eventPastOneMebibyteDropsTheConnection();
    void tokenWithControlCharactersIsNeverSent();

private:
    void openChannel();

    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<PocketBaseRealtime> m_channel;
};

void PocketBaseRealtimeTest::init()
{
    m_server = std::make_unique<StandinServer>();
    QVERIFY(m_server->listen());
    m_network = std::make_unique<QNetworkAccessManager>();
    m_channel = std::make_unique<PocketBaseRealtime>(m_network.get(), nullptr);
    m_channel->baseUrl = m_server->baseUrl();
}

void PocketBaseRealtimeTest::cleanup()
{
    // The channel goes first, because it works through the network manager it was given as a raw
    // pointer.
    m_channel.reset();
    m_network.reset();
    m_server.reset();
}

void PocketBaseRealtimeTest::openChannel()
{
    // The spy exists before connect() is called, so the signal can't be missed.
    QSignalSpy connected(m_channel.get(), &PocketBaseRealtime::connected);
    m_channel->connect();
    QVERIFY(connected.wait());
    QCOMPARE(connected.first().first().toString(), m_channel->clientId);
    QCOMPARE(m_server->realtime().clientIds(), QStringList{m_channel->clientId});
}

void PocketBaseRealtimeTest::parsesEventsSplitAcrossChunks()
{
    // With announcing off, the test writes PB_CONNECT itself and so chooses the id and where the
    // bytes are cut. The channel then holds abc, while writeRaw() still goes by the server's own
    // id.
    m_server->realtime().setAnnounceClients(false);
    QSignalSpy connected(m_channel.get(), &PocketBaseRealtime::connected);
    QSignalSpy messages(m_channel.get(), &PocketBaseRealtime::message);
    m_channel->connect();
    QTRY_COMPARE(m_server->realtime().clientIds().size(), 1);
    const QString id = m_server->realtime().clientIds().first();

    // The second event's name is cut in two, and a CR LF pair is split between the last two chunks.
    QVERIFY(m_server->realtime().writeRaw(id, "id: 7\r\nevent: PB_CONNECT\r\ndata: {\"clientId\":\"abc\"}\r\n\r\n"
                                              "event: first\r\ndata: {\"n\":1}\r\n\r\nevent: sec"));
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.first().first().toString(), QStringLiteral("abc"));
    QCOMPARE(m_channel->clientId, QStringLiteral("abc"));

    // The two data lines join into one object with a set to 1. If the CR ending one chunk and the
    // LF starting the next counted as two line ends, the event would end too early.
    QVERIFY(m_server->realtime().writeRaw(id, "ond\r\ndata: {\"a\":\r"));
    QVERIFY(m_server->realtime().writeRaw(id, "\ndata: 1}\r\n\r\n"));
    QTRY_COMPARE(messages.count(), 2);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("first"));
    QCOMPARE(messages.at(0).at(1).toJsonObject(), (QJsonObject{{"n", 1}}));
    QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("second"));
    QCOMPARE(messages.at(1).at(1).toJsonObject(), (QJsonObject{{"a", 1}}));
}

void PocketBaseRealtimeTest::ignoresBlocksWithoutEventOrClientId()
{
    openChannel();
    const QString id = m_channel->clientId;
    QSignalSpy connected(m_channel.get(), &PocketBaseRealtime::connected);
    QSignalSpy messages(m_channel.get(), &PocketBaseRealtime::message);

    // Of these four blocks only the last gives a message, with an empty object for its unreadable
    // JSON. Blocks arrive in order, so its message shows that the other three have been dealt
    // with.
    QVERIFY(m_server->realtime().writeRaw(id, "id: 9\ndata: {\"x\":1}\n\n"
                                              ": comment\n\n"
                                              "event: PB_CONNECT\ndata: {\"clientId\":\"\"}\n\n"
                                              "event: broken\ndata: {not json\n\n"));
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("broken"));
    QCOMPARE(messages.first().at(1).toJsonObject(), QJsonObject());
    QCOMPARE(connected.count(), 0);
    // The empty id in PB_CONNECT replaced the one from openChannel(), without a connected signal.
    QVERIFY(m_channel->clientId.isEmpty());
}

void PocketBaseRealtimeTest::subscribeNeedsTheClientId()
{
    // This start value tells a callback that never ran from one reporting success, which is an
    // empty text. Here the callback runs before subscribe() returns.
    QString early = QStringLiteral("not called");
    m_channel->subscribe({QStringLiteral("@oauth2")}, [&](const QString &error) { early = error; });
    QCOMPARE(early, QStringLiteral("Not connected to the server."));
    QCOMPARE(m_server->realtime().subscribeRequests(), 0);

    openChannel();
    // The session token goes along, so the signed-in user's own record may be watched.
    const QString userId = m_server->accounts().addUser(QStringLiteral("a@example.com"), QStringLiteral("password-a"));
    m_channel->token = m_server->accounts().startSession(userId).value(QStringLiteral("token")).toString();
    QStringList results;
    const auto record = [&](const QString &error) { results.append(error); };
    const QStringList topics{QStringLiteral("@oauth2"), QStringLiteral("users/") + userId};
    m_channel->subscribe(topics, record);
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.first(), QString());
    QCOMPARE(m_server->realtime().subscriptions(m_channel->clientId), topics);

    // A wrong but non-empty id passes the channel's own check, so this refusal comes from the
    // server.
    m_channel->clientId = QStringLiteral("unknown");
    m_channel->subscribe({QStringLiteral("@oauth2")}, record);
    QTRY_COMPARE(results.size(), 2);
    QCOMPARE(results.last(), QStringLiteral("HTTP 404"));
}

void PocketBaseRealtimeTest::ownClosingIsNotReported()
{
    QSignalSpy disconnected(m_channel.get(), &PocketBaseRealtime::disconnected);
    openChannel();
    const QString first = m_channel->clientId;
    // Connecting while a stream is open replaces it. The spy was set up before the first stream,
    // so it covers this change as well as the disconnect() below.
    openChannel();
    QVERIFY(m_channel->clientId != first);
    QTRY_COMPARE(m_server->realtime().clientIds().size(), 1);

    m_channel->disconnect();
    QVERIFY(m_channel->clientId.isEmpty());
    QTRY_COMPARE(m_server->realtime().clientIds().size(), 0);
    QCOMPARE(disconnected.count(), 0);
}

void PocketBaseRealtimeTest::endOfStreamIsReported()
{
    openChannel();
    QSignalSpy disconnected(m_channel.get(), &PocketBaseRealtime::disconnected);
    m_server->realtime().closeStream(m_channel->clientId);
    QVERIFY(disconnected.wait());
    QCOMPARE(disconnected.first().first().toString(), QStringLiteral("The server closed the connection."));
    QVERIFY(m_channel->clientId.isEmpty());

    // No server at all: the stream ends with the network stack's text.
    QTcpServer probe;
    // Port 0 lets the system pick a free port. Closing the probe leaves nobody listening there, so
    // the connection attempt fails.
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    m_channel->baseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/pb/").arg(port));
    m_channel->connect();
    QVERIFY(disconnected.wait());
    QVERIFY(!disconnected.last().first().toString().isEmpty());
}

void PocketBaseRealtimeTest::eventPastOneMebibyteDropsTheConnection()
{
    openChannel();
    const QString id = m_channel->clientId;
    QSignalSpy messages(m_channel.get(), &PocketBaseRealtime::message);
    QSignalSpy disconnected(m_channel.get(), &PocketBaseRealtime::disconnected);

    // An event of exactly 1 MiB, blank line included, still arrives.
    const QByteArray head = "event: big\ndata: {\"x\":\"";
    const QByteArray tail = "\"}\n\n";
    // The head has 23 bytes and the tail 4, so the fill is 1048576 - 27 = 1048549 bytes.
    const QByteArray fill(1024 * 1024 - head.size() - tail.size(), 'a');
    QVERIFY(m_server->realtime().writeRaw(id, head + fill + tail));
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(1).toJsonObject().value("x").toString().size(), fill.size());

    // One that never ends is cut once it passes the limit.
    QVERIFY(m_server->realtime().writeRaw(id, "event: flood\ndata: " + QByteArray(1024 * 1024, 'x')));
    QTRY_COMPARE(disconnected.count(), 1);
    QCOMPARE(disconnected.first().first().toString(), QStringLiteral("The server sent an event that is too large."));
    QVERIFY(m_channel->clientId.isEmpty());
    QCOMPARE(messages.count(), 1);
    QTRY_COMPARE(m_server->realtime().clientIds().size(), 0);
}

void PocketBaseRealtimeTest::tokenWithControlCharactersIsNeverSent()
{
    openChannel();
    // Sent as it is, the line break would end the header and start another one. The refusal comes
    // at once and the server sees no request.
    m_channel->token = QStringLiteral("tok\r\nX-Injected: yes");
    QString error = QStringLiteral("not called");
    m_channel->subscribe({QStringLiteral("@oauth2")}, [&](const QString &text) { error = text; });
    QCOMPARE(error, QStringLiteral("The request holds characters that can't be sent."));
    QCOMPARE(m_server->realtime().subscribeRequests(), 0);
}

QUILLHAVEN_TEST_GUILESS_MAIN(PocketBaseRealtimeTest)
#include "TestMain.h"
#include "tst_pocketbaserealtime.moc"
