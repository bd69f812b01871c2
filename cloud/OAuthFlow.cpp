/*
 * Runs one browser sign-in at a time. start() and startWithUrl() end the run before, prepare the
 * place where the redirect will arrive and then open the browser. The redirect comes in through a
 * loopback socket or handleRedirect(), and both paths meet in evaluateRedirect(), which compares
 * the state before it acts on a code or an error. In full mode the code goes on to exchangeCode(),
 * while in code-only mode it is emitted. m_active marks a run that still awaits its outcome, and
 * one timer limits the whole run, including the token request.
 */
#include "OAuthFlow.h"

#include "Orvelkit.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

const QString StateKey = QStringLiteral("state");
const QString RedirectUriKey = QStringLiteral("redirect_uri");

// Both texts are escaped because they land in HTML. They are filled in by a single two-argument
// arg() call, so a "%2" inside the name is not replaced by the message.
QString page(const QString &message)
{
    const QString name = Orvelkit::appDisplayName().toHtmlEscaped();
    return QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width\"><title>%1</title></head>"
                          "<body style=\"font-family:sans-serif;background:#F6F7FB;color:#333;display:flex;"
                          "align-items:center;justify-content:center;height:90vh;margin:0\">"
                          "<div style=\"text-align:center;padding:24px\"><h2 style=\"color:#4F5BD5\">%1</h2>"
                          "<p>%2</p></div></body></html>")
        .arg(name, message.toHtmlEscaped());
}

// A missing key and an empty value both give an empty string, so callers can't tell them apart.
QString decodedItem(const QUrlQuery &query, const QString &key)
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

OAuthFlow::OAuthFlow(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
    m_timer.setSingleShot(true);
    // Five minutes, counted from the opening of the browser up to the token reply.
    m_timer.setInterval(300000);
    connect(&m_timer, &QTimer::timeout, this, &OAuthFlow::onTimeout);
}

OAuthFlow::~OAuthFlow()
{
    releaseListener();
}

// Leaves m_state, m_codeVerifier and a token request in flight alone. The reply is dropped later
// because m_active is false by then.
void OAuthFlow::stop()
{
    m_active = false;
    m_timer.stop();
    releaseListener();
}

void OAuthFlow::releaseListener()
{
    // This can run while a socket of this listener is still being handled, so the server is
    // deleted later and not on the spot.
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    // m_scheme is set only when a URL handler was registered, so a listener run unregisters
    // nothing here.
    if (!m_scheme.isEmpty()) {
        QDesktopServices::unsetUrlHandler(m_scheme);
        m_scheme.clear();
    }
}

bool OAuthFlow::setUpListener(const QString &redirectOverride, const QString &host, quint16 port)
{
    // With an override the host and the port are ignored, and the redirect reaches
    // handleRedirect() through the desktop services.
    if (!redirectOverride.isEmpty()) {
        m_redirectUri = redirectOverride;
        m_scheme = QUrl(redirectOverride, QUrl::TolerantMode).scheme();
        QDesktopServices::setUrlHandler(m_scheme, this, "handleRedirect");
        return true;
    }
    // Only this machine's browser may deliver the code, so the listener never faces the network.
    const QHostAddress requested(host);
    const QHostAddress address = requested.isLoopback() ? requested : QHostAddress(QHostAddress::LocalHost);
    auto *listener = new QTcpServer(this);
    if (!listener->listen(address, port)) {
        qWarning() << "Orvelkit: couldn't start the sign-in listener -" << listener->errorString();
        listener->close();
        listener->deleteLater();
        return false;
    }
    connect(listener, &QTcpServer::newConnection, this, &OAuthFlow::onNewConnection);
    m_listener = listener;
    m_redirectUri = QStringLiteral("http://%1:%2")
                        .arg(host.isEmpty() ? QStringLiteral("127.0.0.1") : host)
                        .arg(listener->serverPort());
    return true;
}

QString OAuthFlow::randomString(int length)
{
    static const QByteArray alphabet =
        QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        // Scales 32 random bits to an index by multiplying and shifting. With 66 characters the
        // result runs from 0 to 65: r = 2^31 gives 33, which is 'h'. The 64-bit type keeps the
        // product from overflowing.
        const quint64 r = QRandomGenerator::system()->generate();
        text.append(QLatin1Char(alphabet.at(int((r * quint64(alphabet.size())) >> 32))));
    }
    return text;
}

// The 32 hash bytes become 44 base64 characters, the last of them a padding sign that is dropped,
// so the challenge has 43.
QString OAuthFlow::codeChallenge(const QString &verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool OAuthFlow::openBrowser(const QUrl &url)
{
    // The run is active before the browser opens, so even a very quick redirect is accepted. On
    // failure stop() comes before the signal, so a slot finds the flow idle.
    m_active = true;
    m_timer.start();
    if (QDesktopServices::openUrl(url))
        return true;
    stop();
    emit failed(tr("Couldn't open the browser to sign in."));
    return false;
}

bool OAuthFlow::start(const OAuthProvider &provider)
{
    // Ending the earlier run first also closes its listener, which could otherwise still hold a
    // fixed port that this run needs.
    stop();
    ++m_run;
    m_codeOnly = false;
    m_provider = provider;
    if (!setUpListener(provider.redirectUri, provider.redirectHost, provider.port))
        return false;
    // Both are new for each run. The 64 characters of the verifier lie within the 43 to 128 that
    // PKCE allows.
    m_state = randomString(32);
    m_codeVerifier = randomString(64);

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), provider.clientId);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(RedirectUriKey, m_redirectUri);
    query.addQueryItem(QStringLiteral("scope"), provider.scope);
    query.addQueryItem(StateKey, m_state);
    query.addQueryItem(QStringLiteral("code_challenge"), codeChallenge(m_codeVerifier));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    for (const auto &[key, value] : provider.extraQuery)
        query.addQueryItem(key, value);
    // setQuery() replaces any query already in the authorization URL, so fixed extra parameters
    // belong in extraQuery.
    QUrl url = provider.authorizationUrl;
    url.setQuery(query);
    return openBrowser(url);
}

bool OAuthFlow::startWithUrl(const QUrl &authorizationUrl, const OAuthRedirectOptions &options, const QString &state)
{
    stop();
    ++m_run;
    m_codeOnly = true;
    m_provider = OAuthProvider();
    m_codeVerifier.clear();
    QUrlQuery query(authorizationUrl);
    // A state passed in is not written into the URL. It must be the one the provider will send
    // back, or the redirect is refused.
    m_state = state.isEmpty() ? decodedItem(query, StateKey) : state;
    // An empty state would match a redirect that carries none. The check stands before
    // setUpListener(), so there is nothing to release on this return.
    if (m_state.isEmpty() || !authorizationUrl.isValid()) {
        qWarning() << "Orvelkit: the authorization URL has no state; not starting the sign-in.";
        return false;
    }
    if (!setUpListener(options.redirectUri, options.host, options.port))
        return false;
    // Any redirect_uri already in the URL is removed, so the provider sees just the one this run
    // listens on.
    query.removeAllQueryItems(RedirectUriKey);
    query.addQueryItem(RedirectUriKey, m_redirectUri);
    QUrl url = authorizationUrl;
    url.setQuery(query);
    return openBrowser(url);
}

void OAuthFlow::onNewConnection()
{
    if (!m_listener)
        return;
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
        // Children of the flow, so they outlive the listener while their answer goes out.
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (!socket->peerAddress().isLoopback()) {
            socket->abort();
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onSocketReadyRead(socket); });
    }
}

void OAuthFlow::onSocketReadyRead(QTcpSocket *socket)
{
    // The request line may arrive in pieces. Until its line end is there, nothing is consumed and
    // the next readyRead tries again.
    if (!socket->canReadLine())
        return;
    const QList<QByteArray> parts = socket->readLine().trimmed().split(' ');
    socket->readAll();
    // One request per connection: header lines arriving later must not count as a second one.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    Answer answer{400, QString()};
    if (parts.size() >= 2 && parts.first() == "GET") {
        const QUrl url(QString::fromUtf8(parts.at(1)));
        // The redirect URI has no path, so only "/" is examined. Other requests of the browser,
        // such as one for an icon, get 404 and leave the run waiting.
        if (url.path(QUrl::FullyDecoded) == QLatin1String("/")) {
            answer = evaluateRedirect(QUrlQuery(url));
            // Status 0 means that neither a code nor an error was in the query, so the run goes
            // on.
            if (answer.status == 0)
                answer.status = 404;
        } else {
            answer = {404, QString()};
        }
    }
    socket->write(httpAnswer(answer));
    // Closes only after the written answer has been sent.
    socket->disconnectFromHost();
}

// The length is taken from the UTF-8 bytes and not from the characters, since translated texts may
// need several bytes per character.
QByteArray OAuthFlow::httpAnswer(const Answer &answer)
{
    const QByteArray body = answer.message.isEmpty() ? QByteArray() : page(answer.message).toUtf8();
    const QByteArray reason = answer.status == 200 ? "OK" : answer.status == 404 ? "Not Found" : "Bad Request";
    return "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason + "\r\n"
           + "Content-Type: text/html; charset=utf-8\r\n"
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
           + "Connection: close\r\n\r\n" + body;
}

OAuthFlow::Answer OAuthFlow::evaluateRedirect(const QUrlQuery &query)
{
    const QString code = decodedItem(query, QStringLiteral("code"));
    const QString error = decodedItem(query, QStringLiteral("error"));
    if (code.isEmpty() && error.isEmpty())
        return {};
    // The state is compared before the code or the error is used, so a stray request can neither
    // complete nor end the run.
    if (!m_active || decodedItem(query, StateKey) != m_state) {
        return {400, tr("This sign-in link has expired. Please start again in %1.").arg(Orvelkit::appDisplayName())};
    }
    if (error.isEmpty()) {
        // One code is enough, so no more redirects are taken. In full mode m_active and the timer
        // stay on, because the token exchange still belongs to the run.
        releaseListener();
        if (m_codeOnly) {
            m_active = false;
            m_timer.stop();
            emit codeReceived(code, m_redirectUri);
        } else {
            exchangeCode(code);
        }
        return {200, tr("You're signed in to %1. You can close this window and go back to the app.")
                         .arg(Orvelkit::appDisplayName())};
    }
    // The reason stays empty when the provider gives no description, so receivers of failed() need
    // a text of their own.
    const QString reason = error == QLatin1String("access_denied")
                               ? tr("Signing in was cancelled.")
                               : decodedItem(query, QStringLiteral("error_description"));
    if (m_active) {
        stop();
        emit failed(reason);
    }
    return {200, tr("Signing in was cancelled. You can close this window.")};
}

// Redirects count only while a run has registered this scheme. The answer is discarded because no
// browser connection waits for it.
void OAuthFlow::handleRedirect(const QUrl &url)
{
    if (m_scheme.isEmpty() || url.scheme() != m_scheme)
        return;
    (void)evaluateRedirect(QUrlQuery(url));
}

QNetworkReply *OAuthFlow::postForm(QNetworkAccessManager *network, const QUrl &url,
                                   const QList<QPair<QString, QString>> &fields)
{
    QByteArrayList pairs;
    // Encoding keeps '&', '=' and '+' inside a value from changing the form: "a+b" is sent as
    // "a%2Bb".
    for (const auto &[key, value] : fields)
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(30000);
    return network->post(request, pairs.join('&'));
}

// Repeats the redirect URI of the authorization request and adds the verifier, which the provider
// checks against the challenge sent earlier.
void OAuthFlow::exchangeCode(const QString &code)
{
    QList<QPair<QString, QString>> fields{{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                          {QStringLiteral("code"), code},
                                          {RedirectUriKey, m_redirectUri},
                                          {QStringLiteral("client_id"), m_provider.clientId},
                                          {QStringLiteral("code_verifier"), m_codeVerifier}};
    if (!m_provider.clientSecret.isEmpty())
        fields.append({QStringLiteral("client_secret"), m_provider.clientSecret});
    QNetworkReply *reply = postForm(m_network, m_provider.tokenUrl, fields);
    const int run = m_run;
    connect(reply, &QNetworkReply::finished, this, [this, reply, run] {
        reply->deleteLater();
        // stop() doesn't abort the request, so a reply may come after a cancel, a timeout or a
        // restart. It is freed above and then ignored.
        if (!m_active || run != m_run)
            return;
        // Reading empties the reply, so the body is kept for tokenErrorText().
        const QByteArray body = reply->readAll();
        const QJsonDocument document = QJsonDocument::fromJson(body);
        const QJsonObject tokens = document.isObject() ? document.object() : QJsonObject();
        const QJsonValue accessToken = tokens.value(QStringLiteral("access_token"));
        if (reply->error() == QNetworkReply::NoError && accessToken.isString() && !accessToken.toString().isEmpty()) {
            m_active = false;
            m_timer.stop();
            emit finished(tokens);
            return;
        }
        const QString reason = tokenErrorText(reply, body);
        stop();
        emit failed(reason);
    });
}

QNetworkReply *OAuthFlow::refreshTokens(QNetworkAccessManager *network, const OAuthProvider &provider,
                                        const QString &refreshToken)
{
    QList<QPair<QString, QString>> fields{{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                                          {QStringLiteral("refresh_token"), refreshToken},
                                          {QStringLiteral("client_id"), provider.clientId}};
    if (!provider.clientSecret.isEmpty())
        fields.append({QStringLiteral("client_secret"), provider.clientSecret});
    return postForm(network, provider.tokenUrl, fields);
}

QString OAuthFlow::tokenErrorText(QNetworkReply *reply, const QByteArray &body)
{
    // No HTTP status means that no response arrived at all. Otherwise the provider's description
    // comes first, then its error code, then Qt's text; a body that isn't JSON falls through to
    // the last.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0)
        return tr("Can't reach the sign-in service. Check your connection and try again.");
    const QJsonObject json = QJsonDocument::fromJson(body).object();
    const QString description = json.value(QStringLiteral("error_description")).toString();
    if (!description.isEmpty())
        return description;
    const QString error = json.value(QStringLiteral("error")).toString();
    return error.isEmpty() ? reply->errorString() : error;
}

void OAuthFlow::onTimeout()
{
    if (!m_active)
        return;
    stop();
    emit failed(tr("Signing in took too long. Please try again."));
}
