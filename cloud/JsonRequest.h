#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;

// The request layer under PocketBaseClient: every JSON and multipart call goes through these helpers and ends
// in exactly one JsonReply.
namespace OrvelkitPrivate {

// One finished server call. An empty error means success; status 0 means no HTTP answer arrived.
struct JsonReply
{
    QJsonObject json;
    int status = 0;
    QString error;
    QByteArray body;
};

using ReplyHandler = std::function<void(const JsonReply &)>;
using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// A control character in a header value (CR LF above all) would end the header early and smuggle in
// headers of its own; such a value is never sent.
[[nodiscard]] bool isSafeHeaderValue(const QByteArray &value);
[[nodiscard]] bool isSafeHeaderValue(const QString &value);
// The error text of a request refused for such a header.
[[nodiscard]] QString unsafeHeaderError();

[[nodiscard]] QUrl buildUrl(const QUrl &base, const QString &prefix, const QString &path);
[[nodiscard]] QNetworkRequest buildRequest(const QUrl &url, const HeaderList &headers, int transferTimeout);

// Requests whose extra headers are not all safe are not sent: the handler is called at once with status 0.
void sendJson(QNetworkAccessManager *manager, QObject *context, const QByteArray &method, const QUrl &url,
              const HeaderList &headers, const QJsonObject &body, int transferTimeout, ReplyHandler handler);
// Takes ownership of the multipart; it is freed with the reply, or at once when the request is refused.
void sendMultipart(QNetworkAccessManager *manager, QObject *context, const QByteArray &method, const QUrl &url,
                   const HeaderList &headers, QHttpMultiPart *multipart, int transferTimeout, ReplyHandler handler);

void watchReply(QNetworkReply *reply, const QPointer<QObject> &context, ReplyHandler handler);
void handleReply(QNetworkReply *reply, const QPointer<QObject> &context, const ReplyHandler &handler);

} // namespace OrvelkitPrivate
