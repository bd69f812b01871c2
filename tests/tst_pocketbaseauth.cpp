/*
 * Runs PocketBaseAuth over HTTP on the local machine and checks its states, signals, error texts
 * and what it leaves in storage. Replies come from a StandinServer, built anew for each test,
 * which keeps accounts and a request log, or from a CannedServer when a test dictates the reply
 * itself. The token is saved in SecureStore and the user record in QSettings under one prefix, so
 * a second PocketBaseAuth with that prefix plays the restarted app. A reply is handled only once
 * the event loop runs, so checks right after a call see the state before the reply, and those
 * after a wait see its outcome.
 */
#include "AccountRoutes.h"
#include "PocketBaseAuth.h"
#include "PocketBaseClient.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString PocketBasePrefix = QStringLiteral("QuillhavenTest/PocketBase");
// Looked up in SecureStore, while RecordKey is looked up in QSettings. Both must match the keys
// PocketBaseAuth forms from its storage prefix: if they drifted apart, the checks that nothing is
// saved would pass without testing anything.
const QString TokenKey = PocketBasePrefix + QStringLiteral("/token");
const QString RecordKey = PocketBasePrefix + QStringLiteral("/record");
// Method, space, path: the form in which the server logs and counts its requests.
const QString SignInRoute = QStringLiteral("POST /api/collections/users/auth-with-password");

// A missing or malformed record gives an empty object, so a check that some key is absent also
// passes when nothing was saved.
QJsonObject savedRecord()
{
    return QJsonDocument::fromJson(QSettings().value(RecordKey).toByteArray()).object();
}

// A server that answers each path with a fixed JSON object and status 200, whatever was asked: what a hostile
// or broken deployment could send.
class CannedServer
{
public:
    // No route is registered, so the missing handler gets every request. It looks at the path
    // alone: method, query and body make no difference, and a path without an entry in answers
    // gets an empty object.
    CannedServer()
    {
        m_server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            responder.write(QJsonDocument(answers.value(request.url().path())));
        });
        // Port 0 lets the system choose a free port, which baseUrl() then needs.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }

    [[nodiscard]] QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }

    // Keyed by URL path and read as each request comes in, so a test may fill it after the server
    // has started, but before the call that needs the answer. Declared before m_server, it also
    // outlives the handler that reads it.
    QMap<QString, QJsonObject> answers;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

// The reply shape shared by signing in and renewing: the token beside the record of the user it
// belongs to.
QJsonObject session(const QString &token, const QString &userId, const QString &name)
{
    return {{"token", token}, {"record", QJsonObject{{"id", userId}, {"name", name}}}};
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each row of a _data slot. Every row therefore starts with a new server and no saved session.
// makeAuth() and signIn() are no slots, so they are not run as tests.
class PocketBaseAuthTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyInputStartsNothing();
    void signUpThenSignsIn();
    void signUpFailureListsFields();
    void tokenWithControlCharactersIsRefused_data();
    void tokenWithControlCharactersIsRefused();
    void answerForAnotherAccountIsIgnored_data();
    void answerForAnotherAccountIsIgnored();
    void signInRetriesOnceAsTyped_data();
    void signInRetriesOnceAsTyped();
    void cancelKeepsTheOldSessionAndDropsTheReply();
    void restoreSignsInAtOnceAndRenews();
    void refreshAnswered401EndsTheSession();
    void incompleteSavedSessionIsCleared_data();
    void incompleteSavedSessionIsCleared();
    void savedSessionHoldsNoServerSecrets();
    void passwordReset();
    void signOutSignalsOnlyWhenSignedIn();
    void authMethodsInBothLayouts_data();
    void authMethodsInBothLayouts();

private:
    [[nodiscard]] std::unique_ptr<PocketBaseAuth> makeAuth() const;
    void signIn(PocketBaseAuth &auth, const QString &email, const QString &password);

    std::unique_ptr<StandinServer> m_server;
};

void PocketBaseAuthTest::initTestCase()
{
    TestSupport::useTestFolders();
    SecureStore::setServiceName(QStringLiteral("QuillhavenTest"));
}

void PocketBaseAuthTest::init()
{
    m_server = std::make_unique<StandinServer>();
    QVERIFY(m_server->listen());
}

void PocketBaseAuthTest::cleanup()
{
    // The token and the record outlive the objects that saved them, so both are removed here, even
    // after a failed test. Otherwise a later restoreSession() could pick up the session of an
    // earlier test.
    m_server.reset();
    SecureStore::removeSecret(TokenKey);
    QSettings().remove(RecordKey);
}

// Each call gives a signed-out object on the same server and the same storage keys; a saved
// session is read only when the test calls restoreSession(). The prefix has to be set before
// anything is saved or restored. Tests with a CannedServer replace the base URL afterwards.
std::unique_ptr<PocketBaseAuth> PocketBaseAuthTest::makeAuth() const
{
    auto auth = std::make_unique<PocketBaseAuth>(nullptr);
    auth->setStoragePrefix(PocketBasePrefix);
    auth->setBaseUrl(m_server->baseUrl());
    return auth;
}

// Signs in and waits for success, for tests in which a session is the starting point. The spy has
// to exist before the call, and the state must already be SignedIn when the signal arrives.
void PocketBaseAuthTest::signIn(PocketBaseAuth &auth, const QString &email, const QString &password)
{
    QSignalSpy succeeded(&auth, &PocketBaseAuth::signInSucceeded);
    auth.signIn(email, password);
    QVERIFY(succeeded.wait());
    QCOMPARE(auth.state(), int(PocketBaseAuth::SignedIn));
}

void PocketBaseAuthTest::emptyInputStartsNothing()
{
    auto auth = makeAuth();
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    QSignalSpy state(auth.get(), &PocketBaseAuth::stateChanged);
    // One call lacks the email, the other the password. An email of blanks counts as missing, so
    // it must be trimmed before the check.
    auth->signIn(QStringLiteral("   "), QStringLiteral("pw"));
    auth->signUp(QStringLiteral("a@example.com"), QString(), QStringLiteral("A"));
    // Both failures are counted without a wait: the input is refused inside the call itself,
    // before any state change or request.
    QCOMPARE(failed.count(), 2);
    QCOMPARE(failed.last().first().toString(), QStringLiteral("Enter your email and password."));
    QCOMPARE(auth->lastError(), QStringLiteral("Enter your email and password."));
    QCOMPARE(state.count(), 0);
    QVERIFY(m_server->accounts().requestLog().isEmpty());
}

void PocketBaseAuthTest::signUpThenSignsIn()
{
    // Reading the token back needs a keyring, which is reached over the session bus. Without a bus
    // the test is skipped rather than failed.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs the test keyring (scripts/with-test-keyring)");
    auto auth = makeAuth();
    QSignalSpy succeeded(auth.get(), &PocketBaseAuth::signInSucceeded);
    QSignalSpy signedInChanged(auth.get(), &PocketBaseAuth::signedInChanged);
    auth->signUp(QStringLiteral("  New@Example.com "), QStringLiteral("long-password"), QStringLiteral(" Ada "));
    QCOMPARE(auth->state(), int(PocketBaseAuth::SigningIn));
    QVERIFY(auth->busy());
    QVERIFY(succeeded.wait());

    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedIn));
    QVERIFY(!auth->busy());
    // Creating the account and signing in are two requests, yet signedIn changes once.
    QCOMPARE(signedInChanged.count(), 1);
    QCOMPARE(auth->email(), QStringLiteral("new@example.com"));
    QCOMPARE(auth->name(), QStringLiteral("Ada"));
    QVERIFY(!auth->userId().isEmpty());
    // A single identity in lower case: the first attempt works, so there is no second one with the
    // address as typed.
    QCOMPARE(m_server->accounts().signInIdentities(), QStringList{QStringLiteral("new@example.com")});
    // The two halves of the saved session: the token in the secret store, the record with the
    // user's id in the settings.
    QCOMPARE(SecureStore::readSecret(TokenKey), auth->client()->token);
    QCOMPARE(savedRecord().value(QStringLiteral("id")).toString(), auth->userId());
}

void PocketBaseAuthTest::signUpFailureListsFields()
{
    m_server->accounts().addUser(QStringLiteral("taken@example.com"), QStringLiteral("long-password"));
    auto auth = makeAuth();
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    auth->signUp(QStringLiteral("taken@example.com"), QStringLiteral("long-password"), QString());
    QVERIFY(failed.wait());
    // The server's general message comes first, then a line for the refused field in the form
    // "name: reason".
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Failed to create record.\nemail: Value must be unique."));
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedOut));
    // A failed sign-up must stop there and not go on to sign in with the same address and
    // password, which would succeed here because the account exists.
    QCOMPARE(m_server->accounts().count(SignInRoute), 0);
}

// Control characters matter because the token is sent in a request header, where a line break
// would end the header and start another. The NUL row is put together from parts and has six
// characters: tok, the NUL, en.
void PocketBaseAuthTest::tokenWithControlCharactersIsRefused_data()
{
    QTest::addColumn<QString>("token");
    QTest::addRow("CR LF") << QStringLiteral("tok\r\nX-Injected: yes");
    QTest::addRow("bare LF") << QStringLiteral("tok\nX-Injected: yes");
    QTest::addRow("NUL") << QStringLiteral("tok").append(QChar(0)).append(QStringLiteral("en"));
}

// The reply has status 200 and a complete record, so only the characters in the token can be the
// reason for the refusal. Nothing of the reply may be kept: no token, no user id, no saved record.
void PocketBaseAuthTest::tokenWithControlCharactersIsRefused()
{
    QFETCH(QString, token);
    CannedServer server;
    server.answers.insert(QStringLiteral("/api/collections/users/auth-with-password"),
                          session(token, QStringLiteral("u1"), QStringLiteral("Ada")));
    auto auth = makeAuth();
    auth->setBaseUrl(server.baseUrl());
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    auth->signIn(QStringLiteral("ada@example.com"), QStringLiteral("password-a"));
    QVERIFY(failed.wait());
    QCOMPARE(failed.first().first().toString(), QStringLiteral("The server didn't start a session. Please try again."));
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedOut));
    QVERIFY(auth->client()->token.isEmpty());
    QVERIFY(auth->userId().isEmpty());
    QVERIFY(!QSettings().contains(RecordKey));
}

// The two requests that bring a user record into a running session: true updates the profile,
// false renews the session.
void PocketBaseAuthTest::answerForAnotherAccountIsIgnored_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addRow("profile update") << true;
    QTest::addRow("session renewal") << false;
}

// Signs in as u1 with token t1, after which both the profile route and the renewal route answer
// with the record of u2. Taking over either answer would turn the session into that of another
// user without a sign-in.
void PocketBaseAuthTest::answerForAnotherAccountIsIgnored()
{
    QFETCH(bool, profile);
    CannedServer server;
    server.answers.insert(QStringLiteral("/api/collections/users/auth-with-password"),
                          session(QStringLiteral("t1"), QStringLiteral("u1"), QStringLiteral("Ada")));
    // The path names u1 but the body says u2, so only a look at the id in the body reveals the
    // mismatch.
    server.answers.insert(QStringLiteral("/api/collections/users/records/u1"),
                          QJsonObject{{"id", "u2"}, {"name", "Mallory"}});
    server.answers.insert(QStringLiteral("/api/collections/users/auth-refresh"),
                          session(QStringLiteral("t2"), QStringLiteral("u2"), QStringLiteral("Mallory")));
    auto auth = makeAuth();
    auth->setBaseUrl(server.baseUrl());
    signIn(*auth, QStringLiteral("ada@example.com"), QStringLiteral("password-a"));
    // Created after the sign-in, so that the profile change of the sign-in itself is not counted.
    QSignalSpy saved(auth.get(), &PocketBaseAuth::profileSaved);
    QSignalSpy profileChanged(auth.get(), &PocketBaseAuth::profileChanged);

    // The user asked for the profile update, so its failure must be reported with a text. For the
    // renewal the test asks only that the session stays as it was.
    if (profile) {
        QSignalSpy failed(auth.get(), &PocketBaseAuth::requestFailed);
        auth->updateProfile(QStringLiteral("Ada L"), QStringLiteral("#10b981"));
        QVERIFY(failed.wait());
        QCOMPARE(auth->lastError(), QStringLiteral("The server answered for another account. Please try again."));
    } else {
        auth->refresh();
    }
    QTRY_VERIFY(!auth->busy());
    QCOMPARE(auth->userId(), QStringLiteral("u1"));
    QCOMPARE(auth->name(), QStringLiteral("Ada"));
    // Still t1: the t2 that came with the record of u2 was not adopted.
    QCOMPARE(auth->client()->token, QStringLiteral("t1"));
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedIn));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(profileChanged.count(), 0);
}

// identities lists the sign-ins the server should see, in order; an empty error means that the
// sign-in succeeds.
void PocketBaseAuthTest::signInRetriesOnceAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("identities");
    QTest::addColumn<QString>("error");

    // The address is trimmed and tried in lower case first, then with the capitals as typed. The
    // account is stored with capitals, so the second attempt finds it.
    QTest::addRow("account kept its capitals")
        << "  Mixed@Example.com " << "right-password"
        << QStringList{"mixed@example.com", "Mixed@Example.com"} << "";
    QTest::addRow("wrong password after the retry")
        << "Mixed@Example.com" << "wrong-password" << QStringList{"mixed@example.com", "Mixed@Example.com"}
        << "The email or password is wrong.";
    // The typed address already equals its lower-case form, so a retry would repeat the same
    // request. The sign-in fails although the password is right, because the server compares the
    // address with its capitals.
    QTest::addRow("typed in lower case: no retry")
        << "mixed@example.com" << "right-password" << QStringList{"mixed@example.com"}
        << "The email or password is wrong.";
}

void PocketBaseAuthTest::signInRetriesOnceAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, password);
    QFETCH(QStringList, identities);
    QFETCH(QString, error);

    m_server->accounts().addUser(QStringLiteral("Mixed@Example.com"), QStringLiteral("right-password"));
    auto auth = makeAuth();
    QSignalSpy succeeded(auth.get(), &PocketBaseAuth::signInSucceeded);
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    auth->signIn(typed, password);
    // Waits for either outcome. The refusal of the first attempt must not be signalled on its own:
    // it would end this wait before the retry had been answered.
    QTRY_COMPARE(succeeded.count() + failed.count(), 1);

    QCOMPARE(m_server->accounts().signInIdentities(), identities);
    QCOMPARE(auth->lastError(), error);
    QCOMPARE(auth->signedIn(), error.isEmpty());
    QCOMPARE(auth->busy(), false);
}

// Signs in as a, starts a sign-in as b and cancels it before the event loop has run. The session
// of a must survive, even though the server still answers the request for b.
void PocketBaseAuthTest::cancelKeepsTheOldSessionAndDropsTheReply()
{
    m_server->accounts().addUser(QStringLiteral("a@example.com"), QStringLiteral("password-a"));
    m_server->accounts().addUser(QStringLiteral("b@example.com"), QStringLiteral("password-b"));
    auto auth = makeAuth();
    signIn(*auth, QStringLiteral("a@example.com"), QStringLiteral("password-a"));
    const QString token = auth->client()->token;
    const QString user = auth->userId();

    // The network manager is found as a child of the client. Its finished signal tells when the
    // dropped reply has come in, which PocketBaseAuth itself does not signal.
    auto *network = auth->client()->findChild<QNetworkAccessManager *>();
    QVERIFY(network);
    QSignalSpy finished(network, &QNetworkAccessManager::finished);
    QSignalSpy succeeded(auth.get(), &PocketBaseAuth::signInSucceeded);
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);

    auth->signIn(QStringLiteral("b@example.com"), QStringLiteral("password-b"));
    QCOMPARE(auth->state(), int(PocketBaseAuth::SigningIn));
    // The old token stays in use while the new sign-in is under way, so cancel() has a session to
    // return to.
    QCOMPARE(auth->client()->token, token);
    auth->cancel();
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedIn));

    // Without this wait the zero counts below would hold simply because no reply had come yet.
    QVERIFY(finished.wait());
    // One sign-in for a and one for b: the cancelled request did reach the server, so its reply
    // was dropped rather than never sent.
    QCOMPARE(m_server->accounts().count(SignInRoute), 2);
    QCOMPARE(succeeded.count(), 0);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(auth->userId(), user);
    QCOMPARE(auth->client()->token, token);
}

void PocketBaseAuthTest::restoreSignsInAtOnceAndRenews()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs the test keyring (scripts/with-test-keyring)");
    m_server->accounts().addUser(QStringLiteral("a@example.com"), QStringLiteral("password-a"), QStringLiteral("A"));
    QString user;
    QString firstToken;
    {
        // Goes out of scope without signOut(), as when the app is closed, so the saved session
        // stays for the next object.
        auto first = makeAuth();
        signIn(*first, QStringLiteral("a@example.com"), QStringLiteral("password-a"));
        user = first->userId();
        firstToken = first->client()->token;
    }

    auto restarted = makeAuth();
    QSignalSpy tokenChanged(restarted.get(), &PocketBaseAuth::tokenChanged);
    QSignalSpy signedInChanged(restarted.get(), &PocketBaseAuth::signedInChanged);
    restarted->restoreSession();
    // No wait before these checks: the user is signed in from the saved data alone, with the old
    // token, while the renewal is still running.
    QCOMPARE(restarted->state(), int(PocketBaseAuth::SignedIn));
    QCOMPARE(signedInChanged.count(), 1);
    QCOMPARE(restarted->userId(), user);
    QCOMPARE(restarted->name(), QStringLiteral("A"));
    QCOMPARE(restarted->client()->token, firstToken);
    QVERIFY(restarted->busy());

    // One change for the restored token and one for the renewed token. The new one must also
    // replace the saved one, or the next start would begin with the old token.
    QTRY_COMPARE(tokenChanged.count(), 2);
    QTRY_VERIFY(!restarted->busy());
    QVERIFY(restarted->client()->token != firstToken);
    QCOMPARE(SecureStore::readSecret(TokenKey), restarted->client()->token);
    const QStringList log = m_server->accounts().requestLog();
    QCOMPARE(log.count(QStringLiteral("POST /api/collections/users/auth-refresh")), 1);
    // Polled, since this request may reach the server after the renewal is done.
    QTRY_COMPARE(m_server->accounts().count(QStringLiteral("GET /api/collections/users/auth-methods")), 1);
}

void PocketBaseAuthTest::refreshAnswered401EndsTheSession()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs the test keyring (scripts/with-test-keyring)");
    m_server->accounts().addUser(QStringLiteral("a@example.com"), QStringLiteral("password-a"));
    {
        auto first = makeAuth();
        signIn(*first, QStringLiteral("a@example.com"), QStringLiteral("password-a"));
    }
    // The saved token is now refused by the server, but nothing on the client's side shows it.
    m_server->accounts().expireSessions();

    auto restarted = makeAuth();
    QSignalSpy signedOut(restarted.get(), &PocketBaseAuth::signedOut);
    restarted->restoreSession();
    // The restore goes by the saved data, so it signs in even with an expired token; the answer to
    // the renewal then ends the session.
    QCOMPARE(restarted->state(), int(PocketBaseAuth::SignedIn));
    QVERIFY(signedOut.wait());
    QCOMPARE(signedOut.count(), 1);
    QCOMPARE(restarted->state(), int(PocketBaseAuth::SignedOut));
    QCOMPARE(restarted->lastError(), QStringLiteral("Your session has expired. Please sign in again."));
    QVERIFY(restarted->client()->token.isEmpty());
    QVERIFY(restarted->userId().isEmpty());
    // Both halves must go from storage as well, or each further start would restore the same dead
    // session.
    QCOMPARE(SecureStore::readSecret(TokenKey), QString());
    QVERIFY(!QSettings().contains(RecordKey));
    QTRY_VERIFY(!restarted->busy());
}

// Each row is a saved session that cannot be used: a half is missing, the record lacks the id, or
// the token holds a line break. The last one is refused on restore just as it is at sign-in.
void PocketBaseAuthTest::incompleteSavedSessionIsCleared_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("record");

    QTest::addRow("token without record") << "tok-1" << QByteArray();
    QTest::addRow("record without token") << "" << QByteArray(R"({"id":"u1","email":"a@example.com"})");
    QTest::addRow("record without id") << "tok-1" << QByteArray(R"({"email":"a@example.com"})");
    QTest::addRow("token with CR LF") << "tok-1\r\nX-Injected: yes"
                                      << QByteArray(R"({"id":"u1","email":"a@example.com"})");
}

void PocketBaseAuthTest::incompleteSavedSessionIsCleared()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs the test keyring (scripts/with-test-keyring)");
    QFETCH(QString, token);
    QFETCH(QByteArray, record);
    // An empty column is not written at all, so the row tests a missing entry and not an empty
    // one.
    if (!token.isEmpty())
        QVERIFY(SecureStore::writeSecret(TokenKey, token));
    if (!record.isEmpty())
        QSettings().setValue(RecordKey, record);

    auto auth = makeAuth();
    QSignalSpy state(auth.get(), &PocketBaseAuth::stateChanged);
    auth->restoreSession();
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedOut));
    // The state must not even pass through SignedIn on the way, and the usable half is removed
    // along with the broken one.
    QCOMPARE(state.count(), 0);
    QCOMPARE(SecureStore::readSecret(TokenKey), QString());
    QVERIFY(!QSettings().contains(RecordKey));
    QCOMPARE(m_server->accounts().count(QStringLiteral("POST /api/collections/users/auth-refresh")), 0);
}

void PocketBaseAuthTest::savedSessionHoldsNoServerSecrets()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs the test keyring (scripts/with-test-keyring)");
    // Makes the server put secret fields into the records it sends. They must be left out both of
    // the record in memory and of the saved one.
    m_server->accounts().setRecordsLeakSecrets(true);
    m_server->accounts().addUser(QStringLiteral("a@example.com"), QStringLiteral("password-a"));
    auto auth = makeAuth();
    signIn(*auth, QStringLiteral("a@example.com"), QStringLiteral("password-a"));
    for (const QString &key : {QStringLiteral("tokenKey"), QStringLiteral("passwordHash")}) {
        QVERIFY(!auth->record().contains(key));
        QVERIFY(!savedRecord().contains(key));
    }
    // The record lies in the plain settings, so the token must not appear there in any form; it
    // belongs in the secret store.
    QVERIFY(!QSettings().value(RecordKey).toByteArray().contains(auth->client()->token.toUtf8()));

    // A record written with secrets by an older build loses them on restore.
    QJsonObject old = savedRecord();
    old.insert(QStringLiteral("tokenKey"), QStringLiteral("leaked"));
    // A key that the loop above does not cover. Both values read "leaked", so one search of the
    // raw bytes covers both.
    old.insert(QStringLiteral("password"), QStringLiteral("leaked"));
    QSettings().setValue(RecordKey, QJsonDocument(old).toJson(QJsonDocument::Compact));
    auto restarted = makeAuth();
    restarted->restoreSession();
    QCOMPARE(restarted->state(), int(PocketBaseAuth::SignedIn));
    QVERIFY(!restarted->record().contains(QStringLiteral("tokenKey")));
    // The event loop has not run since the restore, so it is restoreSession() itself that rewrites
    // the saved record, not the reply to the renewal.
    QVERIFY(!QSettings().value(RecordKey).toByteArray().contains("leaked"));
}

void PocketBaseAuthTest::passwordReset()
{
    m_server->accounts().addUser(QStringLiteral("user@example.com"), QStringLiteral("password-u"));
    auto auth = makeAuth();
    QSignalSpy failed(auth.get(), &PocketBaseAuth::requestFailed);
    QSignalSpy requested(auth.get(), &PocketBaseAuth::passwordResetRequested);

    // Blanks only: refused within the call, without a request.
    auth->requestPasswordReset(QStringLiteral("   "));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Enter your email address."));
    QVERIFY(m_server->accounts().requestLog().isEmpty());

    // The address is trimmed and put in lower case before it is sent, as the list of mails shows.
    auth->requestPasswordReset(QStringLiteral(" User@Example.com "));
    QVERIFY(auth->busy());
    QVERIFY(requested.wait());
    QVERIFY(!auth->busy());
    QCOMPARE(auth->lastError(), QString());
    QCOMPARE(m_server->accounts().resetMails(), QStringList{QStringLiteral("user@example.com")});

    // The client checks only that there is an address; its form is judged by the server, whose
    // message and field line are joined as for a failed sign-up.
    auth->requestPasswordReset(QStringLiteral("not-an-address"));
    // wait() waits for a further signal, so the failure already counted for the blank address does
    // not satisfy it.
    QVERIFY(failed.wait());
    QCOMPARE(auth->lastError(), QStringLiteral("An error occurred while validating the submitted data.\n"
                                               "email: Must be a valid email address."));
}

void PocketBaseAuthTest::signOutSignalsOnlyWhenSignedIn()
{
    m_server->accounts().addUser(QStringLiteral("a@example.com"), QStringLiteral("password-a"));
    auto auth = makeAuth();
    signIn(*auth, QStringLiteral("a@example.com"), QStringLiteral("password-a"));
    QSignalSpy signedOut(auth.get(), &PocketBaseAuth::signedOut);
    QSignalSpy signedInChanged(auth.get(), &PocketBaseAuth::signedInChanged);

    auth->signOut();
    // Signing out takes effect inside the call and needs no answer from the server.
    QCOMPARE(signedOut.count(), 1);
    QCOMPARE(signedInChanged.count(), 1);
    QCOMPARE(auth->state(), int(PocketBaseAuth::SignedOut));
    QVERIFY(auth->client()->token.isEmpty());
    QVERIFY(!QSettings().contains(RecordKey));

    auth->signIn(QStringLiteral("a@example.com"), QStringLiteral("wrong-password"));
    // Creating the spy after the call is enough here, because the failure depends on a reply and
    // that needs the event loop.
    QSignalSpy failed(auth.get(), &PocketBaseAuth::signInFailed);
    QVERIFY(failed.wait());
    QVERIFY(!auth->lastError().isEmpty());
    // Nobody is signed in now, so signedOut stays at one, but the error of the failed sign-in is
    // still cleared.
    auth->signOut();
    QCOMPARE(signedOut.count(), 1);
    QCOMPARE(auth->lastError(), QString());
}

void PocketBaseAuthTest::authMethodsInBothLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addRow("current") << int(AccountRoutes::MethodsLayout::Current);
    QTest::addRow("legacy") << int(AccountRoutes::MethodsLayout::Legacy);
}

// The server describes the same two providers in either layout, and the list that comes out must
// be the same for both.
void PocketBaseAuthTest::authMethodsInBothLayouts()
{
    QFETCH(int, layout);
    m_server->accounts().setMethodsLayout(AccountRoutes::MethodsLayout(layout));
    // The second provider comes without a display name, so the client has to supply one itself:
    // "Microsoft" for "microsoft".
    m_server->accounts().setProviders({{QStringLiteral("google"), QStringLiteral("Google")},
                                       {QStringLiteral("microsoft"), QString()}});
    auto auth = makeAuth();
    QSignalSpy changed(auth.get(), &PocketBaseAuth::oauthProvidersChanged);
    auth->loadAuthMethods();
    QVERIFY(changed.wait());
    const QVariantList expected{
        QVariantMap{{QStringLiteral("name"), QStringLiteral("google")}, {QStringLiteral("displayName"), QStringLiteral("Google")}},
        QVariantMap{{QStringLiteral("name"), QStringLiteral("microsoft")},
                    {QStringLiteral("displayName"), QStringLiteral("Microsoft")}}};
    QCOMPARE(auth->oauthProviders(), expected);

    // The same list again changes nothing.
    QSignalSpy finished(auth->client()->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    auth->loadAuthMethods();
    // The second reply has to be in before the count means anything; until then it would be one in
    // any case.
    QVERIFY(finished.wait());
    QCOMPARE(changed.count(), 1);
}

QUILLHAVEN_TEST_GUILESS_MAIN(PocketBaseAuthTest)
#include "tst_pocketbaseauth.moc"
