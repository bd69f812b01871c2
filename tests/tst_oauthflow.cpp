/*
 * Runs OAuthFlow from the authorization URL to the returned code or token without a real browser
 * or provider. The flow opens its URL through QDesktopServices, where a handler set in init()
 * catches it in m_opened. The test reads the redirect URI and state from that URL and answers with
 * browse(), or through the custom scheme. Code-only runs end with codeReceived or failed; the full
 * run goes on to a local token server and ends with finished. Requests and answers need the event
 * loop, so the tests wait on signals.
 */
#include "OAuthFlow.h"
#include "Orvelkit.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

// The loopback sign-in flow: the browser is a URL handler that records what it was asked to open, and the
// provider's redirect is played by GET requests to the flow's own listener.
class OAuthFlowTest final : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by name through the meta-object system, so it has to stay an
    // invokable slot taking one QUrl, and the string in init() must match its name.
    void openInBrowser(const QUrl &url) { m_opened.append(url); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void codeChallengeIsS256();
    void listenerChecksTheState();
    void errorRedirectEndsTheRun_data();
    void errorRedirectEndsTheRun();
    void urlSchemeRedirect();
    void urlWithoutStateDoesNotStart();
    void fullModeExchangesTheCode();

private:
    struct Answer
    {
        // Stays -1 when a request never finishes. That differs from 0, which browse() gives when
        // the request ended without an HTTP status, as with a refused connection.
        int status = -1;
        QByteArray body;
    };
    Answer browse(const QUrl &url, const QByteArray &method = QByteArrayLiteral("GET"));
    // Starts a code-only run for the provider URL below and answers the listener's redirect URI.
    QUrl startCodeOnly(OAuthFlow &flow);

    QNetworkAccessManager m_network;
    QList<QUrl> m_opened;
};

void OAuthFlowTest::initTestCase()
{
    TestSupport::useTestFolders();
    Orvelkit::setAppDisplayName(QStringLiteral("Quillhaven <Test>"));
}

void OAuthFlowTest::init()
{
    m_opened.clear();
    // Catches https links within the process, so no real browser opens. The registration is
    // process-wide, which is why cleanup() takes it back.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openInBrowser");
}

void OAuthFlowTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

OAuthFlowTest::Answer OAuthFlowTest::browse(const QUrl &url, const QByteArray &method)
{
    QNetworkReply *reply = m_network.sendCustomRequest(QNetworkRequest(url), method);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait())
        return {};
    // Deletion waits for the event loop, so the reply can still be read in the next statement.
    reply->deleteLater();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// The given URL already holds a redirect_uri and a state. The flow must replace the first, not add
// a second one, and take the state s1 from the URL because the last argument is empty. Empty
// redirect options make it listen on the loopback address. If a check fails, the result is an
// empty QUrl.
QUrl OAuthFlowTest::startCodeOnly(OAuthFlow &flow)
{
    const QUrl authorization(QStringLiteral("https://provider.example/authorize?client_id=app&state=s1"
                                            "&redirect_uri=old&scope=a%20b"));
    if (!flow.startWithUrl(authorization, OAuthRedirectOptions{QString(), QString(), 0}, QString())
        || m_opened.size() != 1)
        return {};
    const QUrlQuery query(m_opened.first());
    if (query.allQueryItemValues(QStringLiteral("redirect_uri")).size() != 1
        || query.queryItemValue(QStringLiteral("client_id")) != QLatin1String("app"))
        return {};
    return QUrl(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
}

void OAuthFlowTest::codeChallengeIsS256()
{
    // The challenge is the SHA-256 hash of the verifier in base64url without padding: 32 bytes
    // give 43 characters. This is the example pair of RFC 7636.
    QCOMPARE(OAuthFlow::codeChallenge(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
             QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
}

void OAuthFlowTest::listenerChecksTheState()
{
    OAuthFlow flow(&m_network, nullptr);
    QSignalSpy code(&flow, &OAuthFlow::codeReceived);
    QSignalSpy failed(&flow, &OAuthFlow::failed);
    const QUrl redirect = startCodeOnly(flow);
    QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
    // Scheme, address and port with no path or trailing slash. The same text must go along with
    // the code later, since a token request has to repeat the redirect URI exactly.
    QCOMPARE(redirect.toString(), QStringLiteral("http://127.0.0.1:%1").arg(redirect.port()));
    // Only this machine may answer: the listener is bound to the loopback address.
    const auto *listener = flow.findChild<QTcpServer *>();
    QVERIFY(listener);
    QCOMPARE(listener->serverAddress(), QHostAddress(QHostAddress::LocalHost));

    QCOMPARE(browse(redirect.resolved(QUrl(QStringLiteral("/favicon.ico")))).status, 404);
    QCOMPARE(browse(redirect.resolved(QUrl(QStringLiteral("/favicon.ico")))).body, QByteArray());
    QCOMPARE(browse(redirect).status, 404);
    QCOMPARE(browse(redirect, QByteArrayLiteral("POST")).status, 400);

    // A wrong state is answered with an error page but does not end the run: neither signal is
    // sent, and the real redirect below still succeeds. The app name is escaped because the page
    // is HTML.
    const Answer forged = browse(QUrl(redirect.toString() + QStringLiteral("/?code=c1&state=someone-else")));
    QCOMPARE(forged.status, 400);
    QVERIFY2(forged.body.contains("This sign-in link has expired. Please start again in Quillhaven &lt;Test&gt;."),
             forged.body.constData());
    QVERIFY(forged.body.contains("<title>Quillhaven &lt;Test&gt;</title>"));
    QCOMPARE(code.count() + failed.count(), 0);

    // The code is percent-encoded in the query, so %2B has to arrive as a plus sign. Left
    // undecoded, or read as a blank, it would not match what the provider issued.
    const Answer good = browse(QUrl(redirect.toString() + QStringLiteral("/?code=c%2B1&state=s1")));
    QCOMPARE(good.status, 200);
    QVERIFY(good.body.contains("You're signed in to Quillhaven &lt;Test&gt;."));
    QCOMPARE(code.count(), 1);
    QCOMPARE(code.first().at(0).toString(), QStringLiteral("c+1"));
    QCOMPARE(code.first().at(1).toString(), redirect.toString());
    // The listener is gone once the code came back.
    QCOMPARE(browse(redirect).status, 0);
    QCOMPARE(failed.count(), 0);
}

void OAuthFlowTest::errorRedirectEndsTheRun_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("reason");
    QTest::addRow("denied") << "error=access_denied&state=s1" << "Signing in was cancelled.";
    // An error outranks a code in the same redirect. The provider's description becomes the
    // reason, while access_denied gets a fixed text.
    QTest::addRow("provider error, even with a code")
        << "code=c1&error=server_error&error_description=Try%20later&state=s1" << "Try later";
}

void OAuthFlowTest::errorRedirectEndsTheRun()
{
    QFETCH(QString, query);
    QFETCH(QString, reason);
    OAuthFlow flow(&m_network, nullptr);
    QSignalSpy code(&flow, &OAuthFlow::codeReceived);
    QSignalSpy failed(&flow, &OAuthFlow::failed);
    const QUrl redirect = startCodeOnly(flow);
    QVERIFY(redirect.isValid());
    const Answer answer = browse(QUrl(redirect.toString() + QStringLiteral("/?") + query));
    QCOMPARE(answer.status, 200);
    // The browser page reads the same for both rows; the actual reason travels in the failed
    // signal.
    QVERIFY(answer.body.contains("Signing in was cancelled. You can close this window."));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), reason);
    QCOMPARE(code.count(), 0);
}

void OAuthFlowTest::urlSchemeRedirect()
{
    OAuthFlow flow(&m_network, nullptr);
    QSignalSpy code(&flow, &OAuthFlow::codeReceived);
    const QString scheme = QStringLiteral("com.quillhaven.app");
    // The URL carries no state here, so it is passed as the last argument. A redirect URI in the
    // options selects the custom scheme in place of the listener.
    QVERIFY(flow.startWithUrl(QUrl(QStringLiteral("https://provider.example/authorize?client_id=app")),
                              OAuthRedirectOptions{scheme + QStringLiteral(":/oauth"), QString(), 0},
                              QStringLiteral("s2")));
    QCOMPARE(QUrlQuery(m_opened.first()).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded),
             scheme + QStringLiteral(":/oauth"));

    // A foreign scheme and a wrong state are both ignored, and the run stays open for the right
    // redirect.
    flow.handleRedirect(QUrl(QStringLiteral("other.app:/oauth?code=c&state=s2")));
    flow.handleRedirect(QUrl(scheme + QStringLiteral(":/oauth?code=c&state=wrong")));
    QCOMPARE(code.count(), 0);
    // The scheme's handler is the flow itself.
    QVERIFY(QDesktopServices::openUrl(QUrl(scheme + QStringLiteral(":/oauth?code=c3&state=s2"))));
    QCOMPARE(code.count(), 1);
    QCOMPARE(code.first().at(0).toString(), QStringLiteral("c3"));
    QCOMPARE(code.first().at(1).toString(), scheme + QStringLiteral(":/oauth"));
    // Unregistered afterwards: nothing handles the scheme in this process any more.
    QVERIFY(!QDesktopServices::openUrl(QUrl(scheme + QStringLiteral(":/oauth?code=c4&state=s2"))));
}

void OAuthFlowTest::urlWithoutStateDoesNotStart()
{
    OAuthFlow flow(&m_network, nullptr);
    QSignalSpy failed(&flow, &OAuthFlow::failed);
    // With no state in the URL or the argument, a redirect could not be matched to this run. The
    // refusal is the return value alone: no signal, and no browser is opened.
    QVERIFY(!flow.startWithUrl(QUrl(QStringLiteral("https://provider.example/authorize?client_id=app")),
                               OAuthRedirectOptions(), QString()));
    QCOMPARE(failed.count(), 0);
    QVERIFY(m_opened.isEmpty());
}

void OAuthFlowTest::fullModeExchangesTheCode()
{
    QHttpServer tokenServer;
    QUrlQuery tokenRequest;
    tokenServer.route(QStringLiteral("/token"), QHttpServerRequest::Method::Post,
                      [&tokenRequest](const QHttpServerRequest &request) {
                          // The token request is a form-encoded body, which has the syntax of a
                          // URL query and can be parsed as one.
                          tokenRequest = QUrlQuery(QString::fromUtf8(request.body()));
                          return QHttpServerResponse(
                              QJsonObject{{QStringLiteral("access_token"), QStringLiteral("at")},
                                          {QStringLiteral("refresh_token"), QStringLiteral("rt")}});
                      });
    const quint16 port = tokenServer.listen(QHostAddress::LocalHost, 0);
    QVERIFY(port != 0);

    OAuthProvider provider;
    provider.authorizationUrl = QUrl(QStringLiteral("https://provider.example/authorize"));
    provider.tokenUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/token").arg(port));
    provider.clientId = QStringLiteral("app id");
    provider.scope = QStringLiteral("files calendar");
    provider.extraQuery = {{QStringLiteral("prompt"), QStringLiteral("consent")}};
    OAuthFlow flow(&m_network, nullptr);
    QSignalSpy finished(&flow, &OAuthFlow::finished);
    QVERIFY(flow.start(provider));

    const QUrlQuery asked(m_opened.first());
    QStringList keys;
    for (const auto &item : asked.queryItems())
        keys.append(item.first);
    // The extra parameters of the provider come after the flow's own ones.
    QCOMPARE(keys, (QStringList{"client_id", "response_type", "redirect_uri", "scope", "state", "code_challenge",
                                "code_challenge_method", "prompt"}));
    QCOMPARE(asked.queryItemValue(QStringLiteral("state")).size(), 32);
    const QUrl redirect(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QCOMPARE(browse(QUrl(redirect.toString() + QStringLiteral("/?code=abc&state=")
                         + asked.queryItemValue(QStringLiteral("state"))))
                 .status,
             200);
    QTRY_COMPARE(finished.count(), 1); // the exchange may finish while the browser page is still loading
    QCOMPARE(finished.first().first().toJsonObject().value(QStringLiteral("access_token")).toString(),
             QStringLiteral("at"));
    QCOMPARE(tokenRequest.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("authorization_code"));
    QCOMPARE(tokenRequest.queryItemValue(QStringLiteral("code")), QStringLiteral("abc"));
    QCOMPARE(tokenRequest.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded), QStringLiteral("app id"));
    // The provider was given no client secret, so the field must be left out, not sent empty.
    QVERIFY(!tokenRequest.hasQueryItem(QStringLiteral("client_secret")));
    const QString verifier = tokenRequest.queryItemValue(QStringLiteral("code_verifier"));
    QCOMPARE(verifier.size(), 64);
    // Ties the two requests together: the verifier sent with the code has to hash to the challenge
    // sent to the browser, or a provider would refuse the exchange.
    QCOMPARE(OAuthFlow::codeChallenge(verifier), asked.queryItemValue(QStringLiteral("code_challenge")));
}

QUILLHAVEN_TEST_GUILESS_MAIN(OAuthFlowTest)
#include "tst_oauthflow.moc"
