// The cloud reply layer: what OrvelkitPrivate makes of a server's answer (any status, any network error, any body),
// reached the way every call of the library is made, through sendJson and watchReply; and the request URLs and
// header checks that go with it.
//
// Input: 2 bytes of HTTP status, 1 byte choosing a network error, 1 byte choosing the method, a path (up to a NUL),
// a header value (up to a NUL), then the body of the answer.

#include <QCoreApplication>
#include <QJsonObject>

#include "FakeNetwork.h"
#include "FuzzSupport.h"
#include "JsonRequest.h"

namespace {

constexpr const char *Name = "replies";

using namespace OrvelkitPrivate;

// A byte of the input picks an entry by its remainder, so reordering or adding entries changes
// what existing inputs test. NoError is the one success; the rest are failures whose expected text
// depends on the status as well.
const QNetworkReply::NetworkError Errors[] = {
    QNetworkReply::NoError,
    QNetworkReply::ConnectionRefusedError,
    QNetworkReply::OperationCanceledError,
    QNetworkReply::TimeoutError,
    QNetworkReply::HostNotFoundError,
    QNetworkReply::ContentNotFoundError,
    QNetworkReply::AuthenticationRequiredError,
    QNetworkReply::InternalServerError,
    QNetworkReply::ProtocolInvalidOperationError,
    QNetworkReply::UnknownContentError,
};

const QByteArray Methods[] = {"GET", "POST", "PATCH", "DELETE", "HEAD", "PUT"};

// Builds the same request URL from differently written paths and bases and requires equal results.
void checkUrl(const QString &path)
{
    const QUrl base(QStringLiteral("http://127.0.0.1:8090/pb/"));
    const QUrl url = buildUrl(base, QString(), path);
    // Slashes around the path proper make no difference.
    const qsizetype mark = path.indexOf(QLatin1Char('?'));
    // The cut is at the first question mark, and the query keeps that mark, so the extra slashes
    // surround the path alone. For "a/b?x=1" the rebuilt text is "//a/b/?x=1"; a slash added after
    // the query would be part of its value instead.
    const QString proper = mark < 0 ? path : path.left(mark);
    const QString query = mark < 0 ? QString() : path.mid(mark);
    FUZZ_CHECK(Name, buildUrl(base, QString(), QStringLiteral("//") + proper + QStringLiteral("/") + query) == url,
               QStringLiteral("slashes around %1 change its URL").arg(path));
    FUZZ_CHECK(Name, buildUrl(QUrl(QStringLiteral("http://127.0.0.1:8090/pb//?q#f")), QString(), path) == url,
               QStringLiteral("the base's trailing slashes, query or fragment change the URL of %1").arg(path));
}

} // namespace

QUILLHAVEN_FUZZ_TARGET(replies)
{
    Fuzz::start();
    Fuzz::Input input(data, size);
    // The order of these reads is the input format. The remainder keeps the status within 0 to 599
    // (65535 gives 135), and 0 plays an exchange that got no HTTP answer.
    const int status = input.take<quint16>() % 600;
    // Drawn independently of the status, so a 200 with an error and a 500 without one both occur.
    // With ten entries, byte 255 picks index 5, ContentNotFoundError.
    const QNetworkReply::NetworkError error = Errors[input.take<quint8>() % std::size(Errors)];
    const QByteArray method = Methods[input.take<quint8>() % std::size(Methods)];
    const QString path = QString::fromUtf8(input.takeLine(512));
    const QByteArray header = input.takeLine(512);
    const QByteArray body = input.rest();

    checkUrl(path);

    Fuzz::PushedNetwork network;
    QObject context;
    int calls = 0;
    JsonReply reply;
    const HeaderList headers{{"Authorization", header}};
    // The header value also goes into the JSON body, so one input exercises both places.
    sendJson(&network, &context, method, buildUrl(QUrl(QStringLiteral("http://127.0.0.1:8090")), QString(), path),
             headers, QJsonObject{{QStringLiteral("k"), QString::fromUtf8(header)}}, 20000,
             [&](const JsonReply &answer) {
                 ++calls;
                 reply = answer;
             });

    if (!isSafeHeaderValue(header)) {
        // Never sent: one answer at once, without a status.
        FUZZ_CHECK(Name, network.requests() == 0, QStringLiteral("a request with an unsafe header went out"));
        // The refusal has to arrive before sendJson returns, since no events are processed between
        // the call and this check.
        FUZZ_CHECK(Name, calls == 1 && reply.status == 0 && reply.error == unsafeHeaderError(),
                   QStringLiteral("an unsafe header was answered with %1 \"%2\"").arg(reply.status).arg(reply.error));
        return 0;
    }
    FUZZ_CHECK(Name, network.requests() == 1 && network.lastReply(), QStringLiteral("no request went out"));
    Fuzz::PushedReply *pushed = network.lastReply();
    // The body goes in before the reply finishes, so all of it is there to read when the handler
    // runs.
    pushed->push(body);
    pushed->finish(error, status);
    // No event loop runs here, so objects released with deleteLater would pile up from input to
    // input. The count of calls is checked after this, which also catches a handler run a second
    // time by the deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FUZZ_CHECK(Name, calls == 1, QStringLiteral("the handler ran %1 times").arg(calls));
    FUZZ_CHECK(Name, reply.body == body, QStringLiteral("the body changed on its way"));
    FUZZ_CHECK(Name, reply.status == status, QStringLiteral("status %1 reported as %2").arg(status).arg(reply.status));
    // A body that is an array, such as [1], or no JSON at all must give an empty object, while
    // reply.body still holds the raw bytes.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    FUZZ_CHECK(Name, reply.json == (document.isObject() ? document.object() : QJsonObject()),
               QStringLiteral("the body's object is not the reply's json"));

    // Success is decided by the network error alone: a status of 500 with NoError must still carry
    // no error text.
    if (error == QNetworkReply::NoError) {
        FUZZ_CHECK(Name, reply.error.isEmpty(), QStringLiteral("a success carries the error \"%1\"").arg(reply.error));
        return 0;
    }
    FUZZ_CHECK(Name, !reply.error.isEmpty(), QStringLiteral("a failure without an error text"));
    // With a status, the server's own message wins: ContentNotFoundError (203) with
    // {"message":"gone"} reads "gone". An absent, empty or non-string message falls back to
    // "network error 203".
    if (status != 0) {
        const QString message = reply.json.value(QStringLiteral("message")).toString();
        FUZZ_CHECK(Name, reply.error == (message.isEmpty() ? QStringLiteral("network error %1").arg(int(error)) : message),
                   QStringLiteral("HTTP %1 failure reads \"%2\"").arg(status).arg(reply.error));
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        // Qt reports a request that outlives its transfer timeout as OperationCanceledError, so
        // both codes share this text. Without a status, a message in the body is not used.
        FUZZ_CHECK(Name, reply.error == QStringLiteral("The server took too long to answer. Try again."),
                   QStringLiteral("a time-out reads \"%1\"").arg(reply.error));
    } else {
        FUZZ_CHECK(Name, reply.error == QStringLiteral("Can't reach the server. Check your connection and try again."),
                   QStringLiteral("no answer reads \"%1\"").arg(reply.error));
    }
    return 0;
}
