/*
 * Runs PocketBaseAuth through whole sign-in attempts over HTTP against a local server, then
 * compares its signals, state and messages with what the server recorded. In the browser cases the
 * auth object asks for the provider's page, the URL lands in m_opened, and the server turns that
 * URL into a return address which browse() fetches. The cases differ in what happens between those
 * steps: a refusal, a cancel, a dropped channel or a forged return. Server and recorded URLs are
 * renewed for each case, while the URL handler, settings and keyring outlive a case and have to be
 * put back by cleanup().
 */
#include "AccountRoutes.h"
#include "AppleSignIn.h"
#include "PocketBaseAuth.h"
#include "PocketBaseClient.h"
#include "ProviderSignInRoutes.h"
#include "RealtimeRoutes.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

// Its own keys: the suites run side by side against one keyring.
const QString ProviderPrefix = QStringLiteral("QuillhavenTest/ProviderTest");

} // namespace

// Provider sign-in against the stand-in: the browser is a URL handler that records what it was asked to open,
// and the provider is the stand-in's providerRedirect().
class ProviderSignInTest final : public QObject
{
    Q_OBJECT

public slots:
    // Called by name through the string given to setUrlHandler(), so a rename here compiles but no
    // URL arrives any more. It stays out of the private slots because Qt Test runs those as tests.
    void openInBrowser(const QUrl &url) { m_opened.append(url); }

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row, not just each function, so rows
    // never share a server.
    void init();
    void cleanup();

    void signsInThroughTheRealtimeChannel();
    void providerOutcomeEndsTheAttempt_data();
    void providerOutcomeEndsTheAttempt();
    void refusedBeforeTheBrowser_data();
    void refusedBeforeTheBrowser();
    void staleAuthMethodsReplyIsDropped();
    void lateBrowserCompletionIsIgnored_data();
    void lateBrowserCompletionIsIgnored();
    void lostChannelFailsTheAttempt();
    void loopbackModeChecksTheState();
    void appleSignInIsUnavailable();

private:
    [[nodiscard]] std::unique_ptr<PocketBaseAuth> makeAuth() const;
    // Plays the browser: GETs the URL and answers its HTTP status.
    int browse(const QUrl &url, QByteArray *body = nullptr);
    // Starts a provider sign-in and waits until the browser was asked to open the provider's page.
    void startAndWaitForBrowser(PocketBaseAuth &auth);

    std::unique_ptr<StandinServer> m_server;
    QNetworkAccessManager m_browser;
    QList<QUrl> m_opened;
};

void ProviderSignInTest::initTestCase()
{
    TestSupport::useTestFolders();
    SecureStore::setServiceName(QStringLiteral("QuillhavenTest"));
}

void ProviderSignInTest::init()
{
    m_server = std::make_unique<StandinServer>();
    QVERIFY(m_server->listen());
    // The third field is the address of the provider's page. Empty, it still leads to an https
    // page, which the handler below depends on.
    m_server->accounts().setProviders({{QStringLiteral("google"), QStringLiteral("Google"), {}}});
    m_opened.clear();
    // Handlers are per scheme: only https URLs are recorded in m_opened.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openInBrowser");
}

void ProviderSignInTest::cleanup()
{
    // The registration is global to the process and points at this object. The "no browser" row
    // has already removed it, and removing it twice does no harm.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    m_server.reset();
    // Secrets and settings outlast both the server and the auth object, so whatever a case stored
    // under the prefix would be there when the next one starts.
    SecureStore::removeSecret(ProviderPrefix + QStringLiteral("/token"));
    QSettings().remove(ProviderPrefix);
}

std::unique_ptr<PocketBaseAuth> ProviderSignInTest::makeAuth() const
{
    auto auth = std::make_unique<PocketBaseAuth>(nullptr);
    auth->setStoragePrefix(ProviderPrefix);
    auth->setBaseUrl(m_server->baseUrl());
    return auth;
}

// Waiting here spins the event loop, so the auth object can react while the page loads. A timeout
// gives -1, which no expected HTTP status equals.
int ProviderSignInTest::browse(const QUrl &url, QByteArray *body)
{
    QNetworkReply *reply = m_browser.get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait())
        return -1;
    // Deletion is deferred until control is back in the event loop, so the body and status can
    // still be read below.
    reply->deleteLater();
    if (body)
        *body = reply->readAll();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void ProviderSignInTest::startAndWaitForBrowser(PocketBaseAuth &auth)
{
    auth.signInWithOAuth2(QStringLiteral("google"));
    // The state has to change inside the call itself, before any reply can have come in.
    QCOMPARE(auth.state(), int(PocketBaseAuth::SigningIn));
    // Counts from the clear in init(), so this helper fits only the first browser sign-in of a
    // case.
    QTRY_COMPARE(m_opened.size(), 1);
}

void ProviderSignInTest::signsInThroughTheRealtimeChannel()
{
    auto auth = makeAuth();
    QSignalSpy succeeded(auth.get(), &PocketBaseAuth::signInSucceeded);
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    QSignalSpy saved(auth.get(), &PocketBaseAuth::profileSaved);
    startAndWaitForBrowser(*auth);

    // The id of the realtime client doubles as the state parameter, which is how the return from
    // the provider finds its way back to this attempt.
    const QStringList clients = m_server->realtime().clientIds();
    QCOMPARE(clients.size(), 1);
    QCOMPARE(m_server->realtime().subscriptions(clients.first()), QStringList{QStringLiteral("@oauth2")});
    // The provider's own items stay; state and redirect_uri come once each, last, the redirect fully encoded.
    const QUrl opened = m_opened.first();
    const QString query = opened.query(QUrl::FullyEncoded);
    QVERIFY2(query.startsWith(QLatin1String("client_id=quillhaven&code_challenge=")), qPrintable(query));
    QCOMPARE(auth->oauthRedirectUri(), m_server->baseUrl().toString() + QStringLiteral("/api/oauth2-redirect"));
    QVERIFY2(query.endsWith(QStringLiteral("&state=%1&redirect_uri=%2")
                                .arg(clients.first(),
                                     QString::fromLatin1(QUrl::toPercentEncoding(auth->oauthRedirectUri())))),
             qPrintable(query));
    // The check on the ending would still pass if an earlier state were left in the query, so the
    // count rules that out.
    QCOMPARE(query.count(QLatin1String("state=")), 1);

    const QUrl back = m_server->providerSignIn().providerRedirect(opened, QStringLiteral("grace@example.com"),
                                                                  QStringLiteral("Grace Hopper"));
    // The 200 only says that the browser got its page. The result reaches the auth object
    // separately, over the channel, hence the retrying check that follows.
    QCOMPARE(browse(back), 200);
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedIn));
    QCOMPARE(auth->email(), QStringLiteral("grace@example.com"));
    QVERIFY(!auth->client()->token.isEmpty());
    QCOMPARE(m_server->providerSignIn().pushedClients(), clients);
    // The channel serves one attempt and must be closed after success too; the server notices this
    // a little later.
    QTRY_VERIFY(m_server->realtime().clientIds().isEmpty());

    // The new account had no name: the one the provider reported is stored on it.
    QTRY_COMPARE(saved.count(), 1);
    QCOMPARE(auth->name(), QStringLiteral("Grace Hopper"));
    QCOMPARE(m_server->accounts().recordFor(auth->userId()).value(QStringLiteral("name")).toString(),
             QStringLiteral("Grace Hopper"));
}

void ProviderSignInTest::providerOutcomeEndsTheAttempt_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reason");
    // A refusal by the user has its own wording; the other row expects the provider's error code
    // in brackets.
    QTest::addRow("user said no") << "access_denied" << "Signing in was cancelled.";
    QTest::addRow("provider failed") << "server_error" << "The provider didn't sign you in (server_error).";
}

void ProviderSignInTest::providerOutcomeEndsTheAttempt()
{
    QFETCH(QString, error);
    QFETCH(QString, reason);
    auto auth = makeAuth();
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    startAndWaitForBrowser(*auth);

    const QUrl back = m_server->providerSignIn().providerRedirect(m_opened.first(), QStringLiteral("a@example.com"),
                                                                  QString(), error);
    // The return page loads normally even when the provider reports an error; the failure travels
    // over the channel.
    QCOMPARE(browse(back), 200);
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), reason);
    QCOMPARE(auth->lastError(), reason);
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedOut));
    // With an error in place of a code there is nothing to exchange, so the server must not have
    // been asked.
    QCOMPARE(m_server->providerSignIn().exchanges(), 0);
    QTRY_VERIFY(m_server->realtime().clientIds().isEmpty());
}

void ProviderSignInTest::refusedBeforeTheBrowser_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<bool>("browser");
    QTest::addColumn<QString>("reason");

    // The server lists only google, so the "Github" in the message can't come from that list.
    QTest::addRow("not offered by the server") << "github" << "" << true
                                               << "Signing in with Github isn't set up on the server.";
    // A provider page on plain http at another host counts as not set up. Such a URL would bypass
    // the https handler, so the reason text carries the proof here, not the empty m_opened.
    QTest::addRow("plain http page elsewhere") << "google" << "http://accounts.example/google/authorize" << true
                                               << "Signing in with Google isn't set up on the server.";
    QTest::addRow("no browser") << "google" << "" << false << "Couldn't open the browser to sign in.";
}

void ProviderSignInTest::refusedBeforeTheBrowser()
{
    QFETCH(QString, provider);
    QFETCH(QString, endpoint);
    QFETCH(bool, browser);
    QFETCH(QString, reason);
    m_server->accounts().setProviders({{QStringLiteral("google"), QStringLiteral("Google"), endpoint}});
    if (!browser)
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    auto auth = makeAuth();
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    auth->signInWithOAuth2(provider);
    // wait() needs a new emission, so the refusal has to arrive after signInWithOAuth2() has
    // returned.
    QVERIFY(failed.wait());
    QCOMPARE(failed.first().first().toString(), reason);
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedOut));
    QVERIFY(m_opened.isEmpty());
    // An attempt that got as far as opening a channel before it was refused must close it again.
    QTRY_VERIFY(m_server->realtime().clientIds().isEmpty());
}

// Cancels before the event loop has run, so the request for the sign-in methods is still pending.
// Whatever comes back afterwards must neither open a browser, subscribe nor report a failure.
void ProviderSignInTest::staleAuthMethodsReplyIsDropped()
{
    auto auth = makeAuth();
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    QSignalSpy state(auth.get(), &PocketBaseAuth::stateChanged);
    // Watches the client's own network manager, since the auth object gives no signal for a
    // dropped reply. This relies on the manager being a child of the client.
    QSignalSpy finished(auth->client()->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    auth->signInWithOAuth2(QStringLiteral("google"));
    auth->cancel();
    QVERIFY(finished.wait());
    // One change to SigningIn and one back to SignedOut; a third would mean that the late reply
    // had revived the attempt.
    QCOMPARE(state.count(), 2);
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedOut));
    QCOMPARE(failed.count(), 0);
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_server->realtime().subscribeRequests(), 0);
}

void ProviderSignInTest::lateBrowserCompletionIsIgnored_data()
{
    QTest::addColumn<bool>("passwordAttempt");
    QTest::addRow("cancelled") << false;
    QTest::addRow("password sign-in started instead") << true;
}

void ProviderSignInTest::lateBrowserCompletionIsIgnored()
{
    QFETCH(bool, passwordAttempt);
    m_server->accounts().addUser(QStringLiteral("pw@example.com"), QStringLiteral("password-p"));
    auto auth = makeAuth();
    QSignalSpy succeeded(auth.get(), &PocketBaseAuth::signInSucceeded);
    startAndWaitForBrowser(*auth);

    if (passwordAttempt) {
        // Started without cancel(), so the password sign-in itself has to displace the pending
        // provider attempt.
        auth->signIn(QStringLiteral("pw@example.com"), QStringLiteral("password-p"));
        QVERIFY(succeeded.wait());
    } else {
        auth->cancel();
        QCOMPARE(auth->state(), int(PocketBaseAuth::SignedOut));
    }
    // The pending provider attempt ended with its channel: the server has no one to hand the code to.
    QTRY_VERIFY(m_server->realtime().clientIds().isEmpty());
    const QUrl back = m_server->providerSignIn().providerRedirect(m_opened.first(), QStringLiteral("g@example.com"),
                                                                  QStringLiteral("G"));
    // The return address still carries the state of the closed channel, so the server turns it
    // down before any code is exchanged.
    QCOMPARE(browse(back), 400);
    QCOMPARE(m_server->providerSignIn().exchanges(), 0);
    // The password row keeps its single success and its own account; the late return must not add
    // a second or replace the email.
    QCOMPARE(succeeded.count(), passwordAttempt ? 1 : 0);
    QCOMPARE(auth->email(), passwordAttempt ? QStringLiteral("pw@example.com") : QString());
}

void ProviderSignInTest::lostChannelFailsTheAttempt()
{
    auto auth = makeAuth();
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    startAndWaitForBrowser(*auth);
    m_server->realtime().closeStream(m_server->realtime().clientIds().first());
    QVERIFY(failed.wait());
    // Only the fixed start is compared; the detail inside the bracket is left open.
    QVERIFY2(auth->lastError().startsWith(QLatin1String("Lost the connection to the server while signing in (")),
             qPrintable(auth->lastError()));
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedOut));
}

void ProviderSignInTest::loopbackModeChecksTheState()
{
    auto auth = makeAuth();
    auth->setOAuthMode(PocketBaseAuth::LoopbackFlow);
    QSignalSpy succeeded(auth.get(), &PocketBaseAuth::signInSucceeded);
    startAndWaitForBrowser(*auth);
    // In this mode the answer comes straight to a listener in this process, so no realtime channel
    // may be open.
    QVERIFY(m_server->realtime().clientIds().isEmpty());

    const QUrl listener(QUrlQuery(m_opened.first()).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QCOMPARE(listener.scheme(), QStringLiteral("http"));
    QCOMPARE(listener.host(), QStringLiteral("127.0.0.1"));
    // QUrl::port() gives -1 when the address names none, so this demands an explicit port.
    QVERIFY(listener.port() > 0);

    const QUrl back = m_server->providerSignIn().providerRedirect(m_opened.first(), QStringLiteral("l@example.com"),
                                                                  QStringLiteral("L"));
    QUrl forged = back;
    QUrlQuery forgedQuery(back);
    // addQueryItem() appends and doesn't replace, so the real state has to go first. Everything
    // else in the forged address stays genuine, which leaves the state as the only ground for
    // refusal.
    forgedQuery.removeAllQueryItems(QStringLiteral("state"));
    forgedQuery.addQueryItem(QStringLiteral("state"), QStringLiteral("someone-else"));
    forged.setQuery(forgedQuery);
    QByteArray page;
    QCOMPARE(browse(forged, &page), 400);
    QVERIFY2(page.contains("This sign-in link has expired."), page.constData());
    // The forged return comes first on purpose: it must leave the attempt running and the listener
    // open for the genuine one.
    QCOMPARE(auth->state(), int(PocketBaseAuth::SigningIn));

    QCOMPARE(browse(back, &page), 200);
    QVERIFY(page.contains("You can close this window"));
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(auth->email(), QStringLiteral("l@example.com"));
    // Exactly one exchange: the forged return never got as far as the server.
    QCOMPARE(m_server->providerSignIn().exchanges(), 1);
}

void ProviderSignInTest::appleSignInIsUnavailable()
{
    QVERIFY(!AppleSignIn::isAvailable());
    auto auth = makeAuth();
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    QSignalSpy state(auth.get(), &PocketBaseAuth::stateChanged);
    auth->signInWithAppleNative();
    // Checked without running the event loop, so the refusal has to be emitted within the call,
    // with no state change and no request.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(auth->lastError(), QStringLiteral("Sign in with Apple is available on iPhone and iPad."));
    QCOMPARE(state.count(), 0);
    QVERIFY(m_server->accounts().requestLog().isEmpty());

    AppleSignIn apple(nullptr);
    QSignalSpy appleFailed(&apple, &AppleSignIn::failed);
    QSignalSpy appleFinished(&apple, &AppleSignIn::finished);
    apple.start();
    QCOMPARE(appleFailed.count(), 1);
    QCOMPARE(appleFailed.first().first().toString(),
             QStringLiteral("Sign in with Apple is only available on iPhone and iPad."));
    QCOMPARE(appleFinished.count(), 0);
    for (const QString &user : {QString(), QStringLiteral("apple-user")}) {
        int answers = 0;
        // The weights tell the outcomes apart in one number: a single true gives 1, two give 2, a
        // false gives 100 and no call gives 0. The counter lives for one pass of the loop, so the
        // answer has to come within the call.
        apple.checkCredential(user, [&answers](bool valid) { answers += valid ? 1 : 100; });
        QCOMPARE(answers, 1);
    }
}

// The "no browser" row needs openUrl() to fail once the handler is gone, as it does without a
// QGuiApplication. With one, the URL could go to the desktop's real browser.
QUILLHAVEN_TEST_GUILESS_MAIN(ProviderSignInTest)
#include "tst_providersignin.moc"
