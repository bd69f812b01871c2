/*
 * Runs sendJson, buildUrl and PocketBaseClient against an HTTP server that lives in the test
 * process and shares its event loop. A test that needs an answer builds its own StandIn, sends the
 * request and lets a QTRY_ macro spin the loop until the callback has run; only then does it read
 * what the server recorded or what the callback received. Each function ending in "_data" supplies
 * the rows for the test of the same name, which runs once per row. Calls that must be answered
 * without the network are checked right after they return, so a late answer fails the test.
 */
#include "JsonRequest.h"
#include "PocketBaseClient.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <list>

using OrvelkitPrivate::JsonReply;

namespace {

// What the stand-in saw of the last request.
struct SeenRequest
{
    // Upper case, as answer() converts it, so it compares directly with "GET" or "PATCH".
    QByteArray method;
    QString path;
    QString query;
    QByteArray contentType;
    QByteArray authorization;
    // Tells a missing header from an empty one. It is reset for each request while authorization
    // keeps its earlier value, so authorization only counts when this is true.
    bool hasAuthorization = false;
    QByteArray body;
};

// In-process stand-in: "/status/<n>" answers n with a JSON message, "/html500" an HTML error page, "/empty204"
// nothing, "/hang" never; every other path answers 200 with an empty JSON object.
class StandIn
{
public:
    StandIn()
    {
        // No route is registered, so the missing handler gets each request and answer() can choose
        // the reply by path alone.
        server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            answer(request, std::move(responder));
        });
        // Port 0 lets the system pick a free port, which listen() returns; a fixed number could
        // clash with another program or a parallel test run.
        port = server.listen(QHostAddress::LocalHost, 0);
    }

    // Pastes the path straight after the port, so a non-empty path must start with a slash. With
    // no path the result is the bare base that the client tests pass to PocketBaseClient.
    [[nodiscard]] QUrl url(const QString &path = {}) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
    }

    // Declared before hanging: members are destroyed in reverse order, so the parked responders go
    // before the server they came from.
    QHttpServer server;
    quint16 port = 0;
    SeenRequest seen;
    int requestCount = 0;

private:
    // Fills seen before it writes any reply, so the record is complete by the time the client's
    // callback runs.
    void answer(const QHttpServerRequest &request, QHttpServerResponder &&responder)
    {
        ++requestCount;
        const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
        // The enum's key is spelled like "Patch"; upper-casing it gives the "PATCH" that the tests
        // expect.
        seen.method = QByteArray(methods.valueToKey(int(request.method()))).toUpper();
        seen.path = request.url().path();
        seen.query = request.url().query();
        seen.contentType = request.value("content-type");
        seen.hasAuthorization = false;
        // Walks the headers by hand because a plain lookup would give an empty value both for an
        // absent header and for an empty one. Header names are case-insensitive in HTTP, hence the
        // comparison.
        for (const auto &[name, value] : request.headers()) {
            if (name.compare("authorization", Qt::CaseInsensitive) == 0) {
                seen.hasAuthorization = true;
                seen.authorization = value;
            }
        }
        seen.body = request.body();

        const QString path = seen.path;
        if (path.startsWith(QLatin1String("/status/"))) {
            // "/status/" is 8 characters long, so "/status/404" leaves "404", which becomes both
            // the status code and the message "Status 404.".
            const int status = path.mid(8).toInt();
            responder.write(QJsonDocument(QJsonObject{{"message", QStringLiteral("Status %1.").arg(status)}}),
                            QHttpServerResponder::StatusCode(status));
        } else if (path == QLatin1String("/html500")) {
            responder.write(QByteArrayLiteral("<html><body>Internal error</body></html>"), "text/html",
                            QHttpServerResponder::StatusCode::InternalServerError);
        } else if (path == QLatin1String("/empty204")) {
            responder.write(QHttpServerResponder::StatusCode::NoContent);
        } else if (path == QLatin1String("/hang")) {
            // Moving the responder into the list keeps it alive with nothing written to it, so the
            // request stays open until the client's own time-out ends it.
            hanging.push_back(std::move(responder));
        } else {
            responder.write(QJsonDocument(QJsonObject{{"ok", true}}));
        }
    }

    std::list<QHttpServerResponder> hanging;
};

// Gives a loopback port on which a connection is refused: it binds a free one, then releases it.
// The number has to be read before close(), since a server that isn't listening reports port 0.
// Nothing reserves the port afterwards, so ask for it right before use.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// Has no fields: each test makes its own server, client and network manager, so tests can be
// added, dropped or run singly.
class CloudRequestsTest final : public QObject
{
    Q_OBJECT

private slots:
    void buildUrlJoinsBaseAndPath_data();
    void buildUrlJoinsBaseAndPath();
    void bodyFollowsMethod_data();
    void bodyFollowsMethod();
    void replyMapsToStatusAndError_data();
    void replyMapsToStatusAndError();
    void replyAfterContextIsGoneIsDropped();

    void usableServerNeedsHttpsOffLoopback_data();
    void usableServerNeedsHttpsOffLoopback();
    void withoutServerEveryCallAnswersAtOnce();
    void unreadableUploadNamesTheFile();
    void tokenTravelsAsRawHeader();
    void tokenWithControlCharactersIsNeverSent_data();
    void tokenWithControlCharactersIsNeverSent();
    void unauthorizedOnlyForTheCurrentToken_data();
    void unauthorizedOnlyForTheCurrentToken();
    void baseUrlChangeSignalsOnce();
    void uploadSendsSortedFieldsAndCleanFileName();
    void fileUrlEncodesItsParts();
};

void CloudRequestsTest::buildUrlJoinsBaseAndPath_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::addRow("plain") << "https://pb.example" << "/api/health" << "https://pb.example/api/health";
    // Slashes are trimmed from the end of the base and from both ends of the path, then a single
    // one joins the two.
    QTest::addRow("slashes everywhere") << "https://pb.example///" << "//api/health//"
                                        << "https://pb.example/api/health";
    QTest::addRow("no leading slash") << "https://pb.example" << "api/health" << "https://pb.example/api/health";
    // The base's own path "/pb" is kept, and the slash in front of the question mark is trimmed
    // while the query stays as it was.
    QTest::addRow("base path and query") << "https://pb.example/pb/" << "/api/collections/users/records/?page=2"
                                         << "https://pb.example/pb/api/collections/users/records?page=2";
    // Only the path's query may reach the result; "?x=1" and "#top" belong to the base and are
    // left out.
    QTest::addRow("base query and fragment dropped") << "https://pb.example/pb?x=1#top" << "/api/health"
                                                      << "https://pb.example/pb/api/health";
    // The first question mark splits path from query, so the query here is the whole of "b=1?c=2".
    QTest::addRow("second question mark stays in the query") << "https://pb.example" << "/a?b=1?c=2"
                                                              << "https://pb.example/a?b=1?c=2";
    // With nothing to append, no slash is left behind either.
    QTest::addRow("empty path") << "https://pb.example/" << "" << "https://pb.example";
}

void CloudRequestsTest::buildUrlJoinsBaseAndPath()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(OrvelkitPrivate::buildUrl(QUrl(base), QString(), path).toString(), expected);
}

// The rows fix three rules: GET drops a body even when given members, DELETE sends one only when
// it has members, and POST and PATCH send "{}" for an empty object. An empty expected content type
// stands for a request without that header.
void CloudRequestsTest::bodyFollowsMethod_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<QByteArray>("expectedBody");
    QTest::addColumn<QByteArray>("expectedContentType");

    const QJsonObject some{{"a", 1}, {"b", "x y"}};
    QTest::addRow("GET never sends a body") << QByteArray("GET") << some << QByteArray() << QByteArray();
    QTest::addRow("empty DELETE") << QByteArray("DELETE") << QJsonObject() << QByteArray() << QByteArray();
    // The body is compared byte for byte, so it has to be compact JSON; QJsonObject keeps its keys
    // sorted, which puts "a" before "b".
    QTest::addRow("DELETE with members") << QByteArray("DELETE") << some << QByteArray(R"({"a":1,"b":"x y"})")
                                         << QByteArray("application/json");
    QTest::addRow("empty POST") << QByteArray("POST") << QJsonObject() << QByteArray("{}")
                                << QByteArray("application/json");
    QTest::addRow("empty PATCH") << QByteArray("PATCH") << QJsonObject() << QByteArray("{}")
                                 << QByteArray("application/json");
}

void CloudRequestsTest::bodyFollowsMethod()
{
    QFETCH(QByteArray, method);
    QFETCH(QJsonObject, body);
    QFETCH(QByteArray, expectedBody);
    QFETCH(QByteArray, expectedContentType);

    StandIn standIn;
    QNetworkAccessManager network;
    QObject context;
    int calls = 0;
    // answer() has no branch for "/echo", so the reply is the default 200; what was sent is read
    // from standIn.seen, not from the reply.
    OrvelkitPrivate::sendJson(&network, &context, method, standIn.url(QStringLiteral("/echo")),
                              {{"X-Extra", "1"}}, body, 5000, [&](const JsonReply &) { ++calls; });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(standIn.seen.method, method);
    QCOMPARE(standIn.seen.body, expectedBody);
    QCOMPARE(standIn.seen.contentType, expectedContentType);
}

// Status 0 with an error text means that no HTTP answer came. "refused" is not a path but a marker
// that the test swaps for a URL on a closed port.
void CloudRequestsTest::replyMapsToStatusAndError_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<QString>("expectedError");
    QTest::addColumn<bool>("expectJson");

    QTest::addRow("JSON error message") << "/status/404" << 5000 << 404 << "Status 404." << true;
    QTest::addRow("success") << "/ok" << 5000 << 200 << "" << true;
    QTest::addRow("empty success") << "/empty204" << 5000 << 204 << "" << false;
    // The time-out of 100 ms keeps the row short and well inside the five seconds that
    // QTRY_COMPARE waits by default.
    QTest::addRow("time-out") << "/hang" << 100 << 0 << "The server took too long to answer. Try again." << false;
    QTest::addRow("refused") << "refused" << 5000 << 0
                             << "Can't reach the server. Check your connection and try again." << false;
}

void CloudRequestsTest::replyMapsToStatusAndError()
{
    QFETCH(QString, path);
    QFETCH(int, timeout);
    QFETCH(int, expectedStatus);
    QFETCH(QString, expectedError);
    QFETCH(bool, expectJson);

    StandIn standIn;
    const QUrl url = path == QLatin1String("refused")
                         ? QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort()))
                         : standIn.url(path);
    QNetworkAccessManager network;
    QObject context;
    QList<JsonReply> replies;
    OrvelkitPrivate::sendJson(&network, &context, "GET", url, {}, {}, timeout,
                              [&](const JsonReply &reply) { replies.append(reply); });
    // Replies are collected in a list rather than a single variable, so a callback that ran twice
    // before this check would show as a size of 2.
    QTRY_COMPARE(replies.size(), 1);
    QCOMPARE(replies.first().status, expectedStatus);
    QCOMPARE(replies.first().error, expectedError);
    QCOMPARE(!replies.first().json.isEmpty(), expectJson);
}

// Deletes the context while the request is under way, and expects the callback to be skipped but
// the network reply still to be freed.
void CloudRequestsTest::replyAfterContextIsGoneIsDropped()
{
    StandIn standIn;
    QNetworkAccessManager network;
    // Becomes null by itself when the reply object is deleted, which is how the test sees that the
    // reply was freed.
    QPointer<QNetworkReply> finishedReply;
    bool finished = false;
    // The manager emits finished whether or not the context still exists, so this marks the end of
    // the request independently of the callback under test.
    connect(&network, &QNetworkAccessManager::finished, this, [&](QNetworkReply *reply) {
        finishedReply = reply;
        finished = true;
    });

    auto *context = new QObject;
    int calls = 0;
    OrvelkitPrivate::sendJson(&network, context, "GET", standIn.url(QStringLiteral("/html500")), {}, {}, 5000,
                              [&](const JsonReply &) { ++calls; });
    // No event loop has run since sendJson, so the answer can't have been delivered yet.
    delete context;
    // finishedReply is also null before the signal arrives, so the flag has to be waited for
    // first; otherwise the next check would pass at once and prove nothing.
    QTRY_VERIFY(finished);
    QTRY_VERIFY(finishedReply.isNull());
    QCOMPARE(calls, 0);

    // The same HTML error with its context alive: status, no JSON and the network stack's own text.
    QObject alive;
    QList<JsonReply> replies;
    OrvelkitPrivate::sendJson(&network, &alive, "GET", standIn.url(QStringLiteral("/html500")), {}, {}, 5000,
                              [&](const JsonReply &reply) { replies.append(reply); });
    QTRY_COMPARE(replies.size(), 1);
    QCOMPARE(replies.first().status, 500);
    QVERIFY(replies.first().json.isEmpty());
    QVERIFY(!replies.first().error.isEmpty());
    // The raw body is kept even though it couldn't be read as JSON.
    QVERIFY(replies.first().body.contains("Internal error"));
}

// Plain http passes only for a loopback host or in test mode. The ftp row shows that a loopback
// address doesn't excuse another scheme, and the empty URL is never usable.
void CloudRequestsTest::usableServerNeedsHttpsOffLoopback_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<bool>("usable");

    QTest::addRow("https") << "https://pb.example.com" << false << true;
    QTest::addRow("http elsewhere") << "http://pb.example.com" << false << false;
    QTest::addRow("http elsewhere in test mode") << "http://pb.example.com" << true << true;
    QTest::addRow("http loopback v4") << "http://127.0.0.1:8090" << false << true;
    QTest::addRow("http localhost") << "http://localhost:8090" << false << true;
    QTest::addRow("http loopback v6") << "http://[::1]:8090" << false << true;
    QTest::addRow("other scheme") << "ftp://127.0.0.1" << false << false;
    QTest::addRow("empty") << "" << false << false;
}

void CloudRequestsTest::usableServerNeedsHttpsOffLoopback()
{
    QFETCH(QString, url);
    QFETCH(bool, testMode);
    QFETCH(bool, usable);

    // Test mode is a process-wide switch. The result is stored and the switch turned off before
    // QCOMPARE, because a failing QCOMPARE returns from the function and would leave the mode on
    // for later rows and tests.
    QStandardPaths::setTestModeEnabled(testMode);
    const bool result = PocketBaseClient::isUsableServer(QUrl(url));
    QStandardPaths::setTestModeEnabled(false);
    QCOMPARE(result, usable);
}

void CloudRequestsTest::withoutServerEveryCallAnswersAtOnce()
{
    QTemporaryDir dir;
    // A real, readable file, so the upload below can't fail for want of one and has to report the
    // missing server.
    const QString file = dir.filePath(QStringLiteral("note.txt"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("hello");
    out.close();

    // An empty base and a plain http address off loopback must be answered alike.
    for (const QUrl &base : {QUrl(), QUrl(QStringLiteral("http://pb.example.com"))}) {
        PocketBaseClient client(base);
        QStringList errors;
        QList<int> statuses;
        const PocketBaseClient::Callback record = [&](const QJsonObject &, int status, const QString &error) {
            statuses.append(status);
            errors.append(error);
        };
        client.get(QStringLiteral("/a"), record);
        client.post(QStringLiteral("/a"), {}, record);
        client.patch(QStringLiteral("/a"), {}, record);
        client.send("DELETE", QStringLiteral("/a"), {}, record);
        client.uploadFile("POST", QStringLiteral("/a"), QStringLiteral("f"), file, {}, record);
        // Compared without waiting: all five callbacks must have run before their calls returned,
        // each with status 0 and the same text.
        QCOMPARE(errors, QStringList(5, QStringLiteral("No server is set up.")));
        QCOMPARE(statuses, QList<int>(5, 0));
    }
}

void CloudRequestsTest::unreadableUploadNamesTheFile()
{
    PocketBaseClient client;
    QString error;
    // The error is expected to name the file without its folder, and to be set by the time
    // uploadFile returns, since nothing here waits for it.
    client.uploadFile("POST", QStringLiteral("/a"), QStringLiteral("f"), QStringLiteral("/nowhere/avatar.png"), {},
                      [&](const QJsonObject &, int, const QString &text) { error = text; });
    QCOMPARE(error, QStringLiteral("Couldn't read avatar.png."));
}

void CloudRequestsTest::tokenTravelsAsRawHeader()
{
    StandIn standIn;
    PocketBaseClient client(standIn.url());
    int calls = 0;
    const auto count = [&](const QJsonObject &, int, const QString &) { ++calls; };

    // The method is given in lower case on purpose; it must arrive as "POST". With no token set
    // there must be no Authorization header at all, not an empty one.
    client.send("post", QStringLiteral("/x"), {}, count);
    QTRY_COMPARE(calls, 1);
    QCOMPARE(standIn.seen.method, QByteArray("POST"));
    QVERIFY(!standIn.seen.hasAuthorization);

    // Set on the same client after a first request, so the token has to be picked up per request
    // and not just at construction.
    client.token = QStringLiteral("tok.en-1");
    client.get(QStringLiteral("/x?filter=a"), count);
    QTRY_COMPARE(calls, 2);
    // An exact match: the header holds the token alone, with no scheme such as "Bearer" in front.
    QCOMPARE(standIn.seen.authorization, QByteArray("tok.en-1"));
    QCOMPARE(standIn.seen.query, QStringLiteral("filter=a"));
}

// A line break inside a header value would end it and turn the rest of the token into a header
// line of its own.
void CloudRequestsTest::tokenWithControlCharactersIsNeverSent_data()
{
    QTest::addColumn<QString>("token");
    QTest::addRow("CR LF") << QStringLiteral("tok\r\nX-Injected: yes");
    QTest::addRow("bare LF") << QStringLiteral("tok\nX-Injected: yes");
    // Put together from pieces so that the NUL sits in the middle: "tok", the NUL, "en", six
    // characters in all.
    QTest::addRow("NUL") << QStringLiteral("tok").append(QChar(0)).append(QStringLiteral("en"));
}

void CloudRequestsTest::tokenWithControlCharactersIsNeverSent()
{
    QFETCH(QString, token);
    QTemporaryDir dir;
    // The file can be read, so the upload's refusal must come from the token.
    const QString file = dir.filePath(QStringLiteral("note.txt"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("hello");
    out.close();

    StandIn standIn;
    PocketBaseClient client(standIn.url());
    client.token = token;
    QStringList errors;
    const PocketBaseClient::Callback record = [&](const QJsonObject &, int status, const QString &error) {
        // Joins status and text in one string, so a single list comparison covers both; status 0
        // gives the leading "0 ".
        errors.append(QStringLiteral("%1 %2").arg(status).arg(error));
    };
    client.get(QStringLiteral("/x"), record);
    client.uploadFile("PATCH", QStringLiteral("/x"), QStringLiteral("f"), file, {}, record);
    // Refused before anything goes out, so the answers are there at once.
    QCOMPARE(errors, QStringList(2, QStringLiteral("0 The request holds characters that can't be sent.")));
}

// A 401 counts only when the request carried a token and that token is still the client's when the
// reply is handled. A late 401 for "t1" must not signal once "t2" is in place.
void CloudRequestsTest::unauthorizedOnlyForTheCurrentToken_data()
{
    QTest::addColumn<QString>("sentWith");
    QTest::addColumn<QString>("currentAtReply");
    QTest::addColumn<int>("expectedSignals");

    QTest::addRow("current token") << "t1" << "t1" << 1;
    QTest::addRow("token replaced") << "t1" << "t2" << 0;
    QTest::addRow("token cleared") << "t1" << "" << 0;
    QTest::addRow("no token") << "" << "" << 0;
}

void CloudRequestsTest::unauthorizedOnlyForTheCurrentToken()
{
    QFETCH(QString, sentWith);
    QFETCH(QString, currentAtReply);
    QFETCH(int, expectedSignals);

    StandIn standIn;
    PocketBaseClient client(standIn.url());
    QSignalSpy unauthorized(&client, &PocketBaseClient::unauthorized);
    client.token = sentWith;
    // -1 marks a callback that hasn't run, which sets it apart from a callback that ran and saw no
    // signals.
    int signalsBeforeCallback = -1;
    int status = -1;
    client.get(QStringLiteral("/status/401"), [&](const QJsonObject &, int code, const QString &) {
        // Taken inside the callback to fix the order: the signal has to be emitted before the
        // callback is called.
        signalsBeforeCallback = int(unauthorized.count());
        status = code;
    });
    // get() has sent with the old token, and no event loop has run since, so this changes the
    // token while the request is still open.
    client.token = currentAtReply;
    QTRY_COMPARE(status, 401);
    QCOMPARE(signalsBeforeCallback, expectedSignals);
    QCOMPARE(unauthorized.count(), expectedSignals);
}

void CloudRequestsTest::baseUrlChangeSignalsOnce()
{
    PocketBaseClient client;
    QSignalSpy changed(&client, &PocketBaseClient::baseUrlChanged);
    client.setBaseUrl(QUrl(QStringLiteral("https://pb.example.com")));
    // Setting an equal URL again must be silent; the count of 1 comes from the first call alone.
    client.setBaseUrl(QUrl(QStringLiteral("https://pb.example.com")));
    QCOMPARE(changed.count(), 1);
}

void CloudRequestsTest::uploadSendsSortedFieldsAndCleanFileName()
{
    QTemporaryDir dir;
    // The name holds quotes, a line break and a control character, which would break the quoted
    // filename in the part's header. All of them are to be dropped with nothing put in their
    // place, hence "my bestface.png".
    const QString file = dir.filePath(QStringLiteral("my \"best\"\r\nface\x01.png"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("PNGDATA");
    out.close();

    StandIn standIn;
    PocketBaseClient client(standIn.url());
    client.token = QStringLiteral("tok");
    int status = -1;
    client.uploadFile("patch", QStringLiteral("/api/collections/users/records/u1"), QStringLiteral("avatar"), file,
                      {{QStringLiteral("zeta"), 2}, {QStringLiteral("alpha"), QStringLiteral("één")}},
                      [&](const QJsonObject &, int code, const QString &) { status = code; });
    QTRY_COMPARE(status, 200);

    const QByteArray body = standIn.seen.body;
    QCOMPARE(standIn.seen.method, QByteArray("PATCH"));
    QCOMPARE(standIn.seen.authorization, QByteArray("tok"));
    QVERIFY(standIn.seen.contentType.startsWith("multipart/form-data"));
    const qsizetype alpha = body.indexOf("name=\"alpha\"");
    const qsizetype zeta = body.indexOf("name=\"zeta\"");
    const qsizetype filePart = body.indexOf("name=\"avatar\"; filename=\"my bestface.png\"");
    // indexOf gives -1 for a missing part. Checking alpha against 0 is enough, since zeta and the
    // file part must each lie further on and so must have been found too.
    QVERIFY(alpha >= 0 && zeta > alpha && filePart > zeta);
    QVERIFY(body.contains(QStringLiteral("één").toUtf8()));
    QVERIFY(body.contains("PNGDATA"));
}

void CloudRequestsTest::fileUrlEncodesItsParts()
{
    PocketBaseClient client(QUrl(QStringLiteral("https://pb.example.com/base/")));
    // Without a record id there is no file to point to, so the result is an empty URL.
    QVERIFY(client.fileUrl(QStringLiteral("users"), QString(), QStringLiteral("a.png")).isEmpty());
    // Compared fully encoded, because the default text form may show a space decoded. The space
    // becomes %20, the percent sign %25, and the base's "/base/" path is kept.
    QCOMPARE(client.fileUrl(QStringLiteral("users"), QStringLiteral("r1"), QStringLiteral("my 100%.png"))
                 .toString(QUrl::FullyEncoded),
             QStringLiteral("https://pb.example.com/base/api/files/users/r1/my%20100%25.png"));
}

QUILLHAVEN_TEST_GUILESS_MAIN(CloudRequestsTest)
#include "TestMain.h"
#include "tst_cloudrequests.moc"
