#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QNetworkAccessManager;

namespace OrvelkitPrivate {
struct JsonReply;
}

// REST client of the PocketBase server: adds the session token to every request and reports each result once.
class PocketBaseClient final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl baseUrl READ baseUrl WRITE setBaseUrl NOTIFY baseUrlChanged)

public:
    // (reply JSON, HTTP status or 0 without an answer, error text; empty means success)
    using Callback = std::function<void(const QJsonObject &, int, const QString &)>;

    explicit PocketBaseClient(const QUrl &baseUrl = {}, QObject *parent = nullptr);
    ~PocketBaseClient() override;

    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QUrl &url);

    void send(const QByteArray &method, const QString &path, const QJsonObject &body, Callback done);
    void get(const QString &path, Callback done);
    void post(const QString &path, const QJsonObject &body, Callback done);
    void patch(const QString &path, const QJsonObject &body, Callback done);
    void uploadFile(const QByteArray &method, const QString &path, const QString &fileField,
                    const QString &localFilePath, const QVariantMap &fields, Callback done);

    [[nodiscard]] QUrl fileUrl(const QString &collection, const QString &recordId, const QString &fileName) const;
    [[nodiscard]] QUrl urlFor(const QString &path) const;
    void checkUnauthorized(const QString &requestToken, int status);

    // Https, or plain http towards this machine (or in test mode): anything else would send the token in clear.
    [[nodiscard]] static bool isUsableServer(const QUrl &url);
    [[nodiscard]] static bool isLoopbackHost(const QString &host);

    // Session token, written by the account session; sent as the raw Authorization header.
    QString token;
    const int transferTimeout = 20000;

signals:
    void baseUrlChanged();
    void unauthorized();

private:
    // Answers at once with "No server is set up." when the base URL cannot be used; true when it did.
    [[nodiscard]] bool refuseWithoutServer(const Callback &done) const;
    [[nodiscard]] std::function<void(const OrvelkitPrivate::JsonReply &)> replyHandler(const QString &requestToken,
                                                                                     Callback done);

    QUrl m_baseUrl;
    QNetworkAccessManager *m_network;
};
