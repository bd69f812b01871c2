/*
 * Sends JSON and multipart requests to one configurable server and hands each outcome to a
 * callback as body, status and error text. The verb helpers all go through send(), which, like
 * uploadFile(), turns away an unusable address, copies the current token and wraps the callback so
 * that a 401 is examined first. A request refused here calls back with status 0 before the call
 * returns, so callers must be ready for that.
 */
#include "PocketBaseClient.h"

#include "JsonRequest.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QStandardPaths>

using OrvelkitPrivate::JsonReply;

namespace {

// The file name goes into a quoted multipart header: quotes and control characters would break out of it.
QString headerSafeFileName(const QString &localFilePath)
{
    QString name = QFileInfo(localFilePath).fileName();
    // Characters are dropped, not escaped: a"b.png is sent as ab.png.
    name.removeIf([](QChar ch) { return ch == QLatin1Char('"') || ch.category() == QChar::Other_Control; });
    return name;
}

// The token goes as it is, without a scheme word in front.
OrvelkitPrivate::HeaderList authHeaders(const QString &token)
{
    OrvelkitPrivate::HeaderList headers;
    if (!token.isEmpty())
        headers.append({QByteArrayLiteral("Authorization"), token.toUtf8()});
    return headers;
}

} // namespace

PocketBaseClient::PocketBaseClient(const QUrl &baseUrl, QObject *parent)
    : QObject(parent)
    , m_baseUrl(baseUrl)
    , m_network(new QNetworkAccessManager(this))
{
}

PocketBaseClient::~PocketBaseClient() = default;

void PocketBaseClient::setBaseUrl(const QUrl &url)
{
    if (url == m_baseUrl)
        return;
    m_baseUrl = url;
    // A refused address is still stored and announced; the block itself comes with each request,
    // in refuseWithoutServer().
    if (!url.isEmpty() && url.isValid() && !isUsableServer(url))
        qWarning().noquote() << "Orvelkit: refusing server address without https:" << url.host();
    emit baseUrlChanged();
}

bool PocketBaseClient::isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool PocketBaseClient::isUsableServer(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http")
           && (isLoopbackHost(url.host()) || QStandardPaths::isTestModeEnabled());
}

// True means the callback has already run and the caller must just return. Call it before moving
// the callback away.
bool PocketBaseClient::refuseWithoutServer(const Callback &done) const
{
    if (isUsableServer(m_baseUrl))
        return false;
    if (done)
        done(QJsonObject(), 0, tr("No server is set up."));
    return true;
}

std::function<void(const JsonReply &)> PocketBaseClient::replyHandler(const QString &requestToken, Callback done)
{
    return [this, requestToken, done = std::move(done)](const JsonReply &reply) {
        checkUnauthorized(requestToken, reply.status);
        if (done)
            done(reply.json, reply.status, reply.error);
    };
}

void PocketBaseClient::send(const QByteArray &method, const QString &path, const QJsonObject &body, Callback done)
{
    if (refuseWithoutServer(done))
        return;
    const QString requestToken = token;
    OrvelkitPrivate::sendJson(m_network, this, method.toUpper(), urlFor(path), authHeaders(requestToken), body,
                              transferTimeout, replyHandler(requestToken, std::move(done)));
}

void PocketBaseClient::get(const QString &path, Callback done)
{
    send(QByteArrayLiteral("GET"), path, QJsonObject(), std::move(done));
}

void PocketBaseClient::post(const QString &path, const QJsonObject &body, Callback done)
{
    send(QByteArrayLiteral("POST"), path, body, std::move(done));
}

void PocketBaseClient::patch(const QString &path, const QJsonObject &body, Callback done)
{
    send(QByteArrayLiteral("PATCH"), path, body, std::move(done));
}

void PocketBaseClient::uploadFile(const QByteArray &method, const QString &path, const QString &fileField,
                                  const QString &localFilePath, const QVariantMap &fields, Callback done)
{
    // The file is opened before the server check, so an unreadable file is reported even when no
    // server is set.
    auto *file = new QFile(localFilePath);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        if (done)
            done(QJsonObject(), 0, tr("Couldn't read %1.").arg(QFileInfo(localFilePath).fileName()));
        return;
    }

    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=\"" + it.key().toUtf8() + '"');
        part.setBody(it.value().toString().toUtf8());
        multipart->append(part);
    }
    QHttpPart filePart;
    filePart.setRawHeader("Content-Type", QMimeDatabase().mimeTypeForFile(localFilePath).name().toUtf8());
    filePart.setRawHeader("Content-Disposition", "form-data; name=\"" + fileField.toUtf8() + "\"; filename=\""
                                                     + headerSafeFileName(localFilePath).toUtf8() + '"');
    filePart.setBodyDevice(file);
    // The part does not own its device, which must outlive the upload; as a child, the file is
    // deleted together with the multipart.
    file->setParent(multipart);
    multipart->append(filePart);

    if (refuseWithoutServer(done)) {
        // Nothing has taken over the multipart yet, so it is freed here, and the file with it.
        delete multipart;
        return;
    }
    const QString requestToken = token;
    OrvelkitPrivate::sendMultipart(m_network, this, method.toUpper(), urlFor(path), authHeaders(requestToken),
                                   multipart, 3 * transferTimeout, replyHandler(requestToken, std::move(done)));
}

QUrl PocketBaseClient::fileUrl(const QString &collection, const QString &recordId, const QString &fileName) const
{
    if (collection.isEmpty() || recordId.isEmpty() || fileName.isEmpty())
        return {};
    const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // The three-argument arg() fills all places in one pass. Chained calls could mistake an
    // encoded "%20" in an earlier value for a place marker.
    return urlFor(QStringLiteral("/api/files/%1/%2/%3")
                      .arg(encoded(collection), encoded(recordId), encoded(fileName)));
}

QUrl PocketBaseClient::urlFor(const QString &path) const
{
    return OrvelkitPrivate::buildUrl(m_baseUrl, QString(), path);
}

void PocketBaseClient::checkUnauthorized(const QString &requestToken, int status)
{
    // A request sent with token A may fail after token B has replaced it; that 401 must not end
    // the new session. Without a token, a 401 concerns no session.
    if (status == 401 && !requestToken.isEmpty() && token == requestToken)
        emit unauthorized();
}
