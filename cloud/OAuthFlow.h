#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTcpServer;
class QTcpSocket;
class QUrlQuery;

// The settings of one OAuth 2.0 provider.
struct OAuthProvider
{
    QString id;
    QString label;
    QString storageLabel;
    QUrl authorizationUrl;
    QUrl tokenUrl;
    // Empty means the provider is not set up.
    QString clientId;
    // Sent only when set.
    QString clientSecret;
    QString scope;
    // Host written into the loopback redirect URI; empty means 127.0.0.1.
    QString redirectHost;
    // 0 lets the system choose a free port.
    quint16 port = 0;
    // When set, the redirect comes back through this URL scheme and no listener is started.
    QString redirectUri;
    QList<QPair<QString, QString>> extraQuery;
};

// Where a code-only sign-in expects its redirect.
struct OAuthRedirectOptions
{
    QString redirectUri;
    QString host = QStringLiteral("127.0.0.1");
    quint16 port = 0;
};

// The desktop side of an OAuth 2.0 authorization-code sign-in with PKCE: opens the browser, takes the redirect on
// a loopback listener (or a registered URL scheme), checks the state and then either exchanges the code itself
// (full mode) or hands it to its owner (code-only mode).
class OAuthFlow final : public QObject
{
    Q_OBJECT

public:
    OAuthFlow(QNetworkAccessManager *network, QObject *parent);
    ~OAuthFlow() override;

    // Full mode. False when the listener cannot start (no signal) or the browser cannot open (after failed).
    bool start(const OAuthProvider &provider);
    // Code-only mode for an authorization URL made elsewhere; an empty state takes the URL's own "state".
    bool startWithUrl(const QUrl &authorizationUrl, const OAuthRedirectOptions &options, const QString &state);
    // Ends a run silently; safe when idle.
    void stop();

    // The caller owns the reply.
    [[nodiscard]] static QNetworkReply *refreshTokens(QNetworkAccessManager *network, const OAuthProvider &provider,
                                                      const QString &refreshToken);
    [[nodiscard]] static QString tokenErrorText(QNetworkReply *reply, const QByteArray &body);
    // RFC 7636 S256: base64url of the SHA-256 of the verifier, without padding.
    [[nodiscard]] static QString codeChallenge(const QString &verifier);

signals:
    void finished(const QJsonObject &tokens);
    void codeReceived(const QString &code, const QString &redirectUri);
    void failed(const QString &reason);

public slots:
    void handleRedirect(const QUrl &url);

private:
    struct Answer
    {
        int status = 0;
        QString message;
    };

    [[nodiscard]] bool setUpListener(const QString &redirectOverride, const QString &host, quint16 port);
    [[nodiscard]] bool openBrowser(const QUrl &url);
    void onNewConnection();
    void onSocketReadyRead(QTcpSocket *socket);
    [[nodiscard]] Answer evaluateRedirect(const QUrlQuery &query);
    void exchangeCode(const QString &code);
    void onTimeout();
    void releaseListener();
    [[nodiscard]] static QByteArray httpAnswer(const Answer &answer);
    [[nodiscard]] static QString randomString(int length);
    [[nodiscard]] static QNetworkReply *postForm(QNetworkAccessManager *network, const QUrl &url,
                                                 const QList<QPair<QString, QString>> &fields);

    QNetworkAccessManager *m_network;
    QPointer<QTcpServer> m_listener;
    QString m_scheme;
    QTimer m_timer;
    bool m_active = false;
    bool m_codeOnly = false;
    OAuthProvider m_provider;
    QString m_redirectUri;
    QString m_state;
    QString m_codeVerifier;
    // Counts runs, so a token reply of an earlier run never ends a later one.
    int m_run = 0;
};
