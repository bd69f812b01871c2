/*
 * Sends JSON and multipart requests and turns each reply into a JsonReply for the caller's
 * handler. Both send functions check the header values, build the request, hand it to the network
 * manager and pass the reply to watchReply, which runs handleReply once it has finished. A refused
 * request calls the handler before the send function returns, a sent one later from the event
 * loop, so callers must be ready for both. If the context object is gone by the time the reply
 * finishes, the handler isn't called.
 */
#include "JsonRequest.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace OrvelkitPrivate {

namespace {

QString trimSlashes(QString text)
{
    while (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

// The comparison is case-sensitive, so methods must come in upper case. A POST with an empty
// object still sends "{}", while a DELETE with one sends no body.
bool carriesBody(const QByteArray &method, const QJsonObject &body)
{
    if (method == "GET" || method == "HEAD")
        return false;
    if (method == "DELETE")
        return !body.isEmpty();
    return true;
}

QString errorText(QNetworkReply *reply, int status, const QJsonObject &json)
{
    QString error;
    // With an HTTP status the server did answer, and its own "message" is the best text. Status 0
    // leaves only the reply's error code to tell a time-out from a failed connection.
    if (status != 0) {
        error = json.value(QStringLiteral("message")).toString();
    } else if (reply->error() == QNetworkReply::OperationCanceledError
               || reply->error() == QNetworkReply::TimeoutError) {
        error = QCoreApplication::translate("Orvelkit", "The server took too long to answer. Try again.");
    } else {
        error = QCoreApplication::translate("Orvelkit",
                                            "Can't reach the server. Check your connection and try again.");
    }
    // Reached when the server answered without a "message" string, for example with an HTML error
    // page.
    if (error.isEmpty())
        error = reply->errorString();
    return error;
}

// Answers the handler at once, without sending, when a header value is unsafe; true when it did.
bool refuseUnsafeHeaders(const HeaderList &headers, const ReplyHandler &handler)
{
    const bool safe = std::all_of(headers.cbegin(), headers.cend(),
                                  [](const auto &header) { return isSafeHeaderValue(header.second); });
    if (safe)
        return false;
    // The value is not logged: it is usually the session token.
    qWarning() << "Orvelkit: refusing to send a header value with control characters";
    JsonReply refused;
    refused.error = unsafeHeaderError();
    handler(refused);
    return true;
}

} // namespace

bool isSafeHeaderValue(const QByteArray &value)
{
    return std::none_of(value.cbegin(), value.cend(), [](char byte) {
        // UTF-8 bytes from 0x80 up are negative where char is signed and would pass for control
        // characters without the cast. "é" (0xC3 0xA9) is accepted, a tab (0x09) is not.
        const auto code = static_cast<unsigned char>(byte);
        return code < 0x20 || code == 0x7F;
    });
}

bool isSafeHeaderValue(const QString &value)
{
    return isSafeHeaderValue(value.toUtf8());
}

QString unsafeHeaderError()
{
    return QCoreApplication::translate("Orvelkit", "The request holds characters that can't be sent.");
}

// Joins the parts with single slashes: a base ending in "/api/", the prefix "/v1/" and the path
// "/items/?page=2" give "/api/v1/items?page=2". The query is cut off at the first '?' so that the
// trimming can't touch slashes inside it.
QUrl buildUrl(const QUrl &base, const QString &prefix, const QString &path)
{
    const qsizetype mark = path.indexOf(QLatin1Char('?'));
    const QString query = mark < 0 ? QString() : path.mid(mark + 1);
    const QString pathProper = mark < 0 ? path : path.left(mark);

    // The base's own query or fragment has to go, or the path would be appended behind it.
    QString text = base.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    for (const QString &piece : {prefix, pathProper}) {
        const QString trimmed = trimSlashes(piece);
        if (!trimmed.isEmpty())
            text += QLatin1Char('/') + trimmed;
    }

    QUrl url(text, QUrl::TolerantMode);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::TolerantMode);
    return url;
}

QNetworkRequest buildRequest(const QUrl &url, const HeaderList &headers, int transferTimeout)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeout);
    // setRawHeader replaces an earlier value of the same name, so a caller's own Accept wins over
    // this one.
    request.setRawHeader("Accept", "application/json");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

void sendJson(QNetworkAccessManager *manager, QObject *context, const QByteArray &method, const QUrl &url,
              const HeaderList &headers, const QJsonObject &body, int transferTimeout, ReplyHandler handler)
{
    if (refuseUnsafeHeaders(headers, handler))
        return;
    QNetworkRequest request = buildRequest(url, headers, transferTimeout);
    QNetworkReply *reply = nullptr;
    if (carriesBody(method, body)) {
        // Set after the caller's headers, so it replaces a Content-Type given there.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        reply = manager->sendCustomRequest(request, method, QJsonDocument(body).toJson(QJsonDocument::Compact));
    } else {
        reply = manager->sendCustomRequest(request, method);
    }
    watchReply(reply, context, std::move(handler));
}

void sendMultipart(QNetworkAccessManager *manager, QObject *context, const QByteArray &method, const QUrl &url,
                   const HeaderList &headers, QHttpMultiPart *multipart, int transferTimeout, ReplyHandler handler)
{
    if (refuseUnsafeHeaders(headers, handler)) {
        delete multipart;
        return;
    }
    QNetworkReply *reply =
        manager->sendCustomRequest(buildRequest(url, headers, transferTimeout), method, multipart);
    // Qt reads the multipart while sending but doesn't take ownership of it. As a child of the
    // reply it lives as long as the upload needs it and goes when handleReply frees the reply.
    multipart->setParent(reply);
    watchReply(reply, context, std::move(handler));
}

void watchReply(QNetworkReply *reply, const QPointer<QObject> &context, ReplyHandler handler)
{
    // The receiver is the reply and not the context, so handleReply still runs, and frees the
    // reply, after the context has been destroyed.
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, context, handler = std::move(handler)] { handleReply(reply, context, handler); });
}

void handleReply(QNetworkReply *reply, const QPointer<QObject> &context, const ReplyHandler &handler)
{
    // This runs inside the reply's own finished signal, so the deletion has to wait for the event
    // loop. Coming first, it covers the early return too.
    reply->deleteLater();
    if (!context)
        return;

    JsonReply result;
    // An aborted reply (time-out) is closed already and has no body to read.
    if (reply->isReadable())
        result.body = reply->readAll();
    const QJsonDocument document = QJsonDocument::fromJson(result.body);
    // An array, HTML or empty body leaves json empty; the raw bytes stay in body.
    if (document.isObject())
        result.json = document.object();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    // Qt reports 4xx and 5xx answers as errors too, so this covers them as well as lost
    // connections.
    if (reply->error() != QNetworkReply::NoError) {
        result.error = errorText(reply, result.status, result.json);
        qInfo().noquote() << "Orvelkit: HTTP" << result.status
                          << reply->request().url().path(QUrl::FullyDecoded)
                          << QString::fromUtf8(result.body.left(300));
    }
    handler(result);
}

} // namespace OrvelkitPrivate
