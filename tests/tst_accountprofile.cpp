#include "AccountRoutes.h"
#include "PocketBaseAuth.h"
#include "PocketBaseClient.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Its own keys: the suites run side by side against one keyring.
const QString ProfilePrefix = QStringLiteral("QuillhavenTest/ProfileTest");
// The macro takes the length from the literal, so the zero bytes are kept; a QByteArray made from
// a plain char pointer would end at the first one. Only the beginning follows the PNG format,
// which is enough here because the bytes are compared and never decoded.
const QByteArray PngBytes = QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR picture bytes");

} // namespace

// Name, colour and picture of the signed-in account, and the record rules of the stand-in behind them.
class AccountProfileTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void updateProfileSavesTheServerRecord();
    void uploadAvatarServesThePicture();
    void refusedChangesReportTheReason_data();
    void refusedChangesReportTheReason();
    void signedOutChangesNothing();
    void replyAfterSignOutIsDropped();
    void recordChangesNeedTheOwner_data();
    void recordChangesNeedTheOwner();
    void avatarUrlFromTheRecord_data();
    void avatarUrlFromTheRecord();

private:
    [[nodiscard]] std::unique_ptr<PocketBaseAuth> signedInAuth(const QString &email = QStringLiteral("a@example.com"));
    [[nodiscard]] QString writeFile(const QString &name, const QByteArray &bytes) const;

    std::unique_ptr<StandinServer> m_server;
    // Lives as long as the test object, so files stay between tests and writing the same name
    // again replaces the content.
    QTemporaryDir m_dir;
};

void AccountProfileTest::initTestCase()
{
    TestSupport::useTestFolders();
    SecureStore::setServiceName(QStringLiteral("QuillhavenTest"));
    QVERIFY(m_dir.isValid());
}

void AccountProfileTest::init()
{
    // A new server also means an empty request log, which signedOutChangesNothing() relies on.
    m_server = std::make_unique<StandinServer>();
    QVERIFY(m_server->listen());
    m_server->accounts().addUser(QStringLiteral("a@example.com"), QStringLiteral("password-a"), QStringLiteral("A"));
}

// Qt Test calls this after a failed or skipped test too. The auth objects are locals of the tests
// and are gone by now, so none outlives its server. Removing the prefix from QSettings takes every
// key below it, "/record" included.
void AccountProfileTest::cleanup()
{
    m_server.reset();
    SecureStore::removeSecret(ProfilePrefix + QStringLiteral("/token"));
    QSettings().remove(ProfilePrefix);
}

// Returns null when no signInSucceeded arrives within the spy's default wait, and callers check
// that with QVERIFY, which cannot be used here because it expands to a return without a value. The
// password is fixed, so another address works only if its account was added with "password-a". The
// storage prefix is set before signing in so that the session is stored under the test's own keys.
std::unique_ptr<PocketBaseAuth> AccountProfileTest::signedInAuth(const QString &email)
{
    auto auth = std::make_unique<PocketBaseAuth>(nullptr);
    auth->setStoragePrefix(ProfilePrefix);
    auth->setBaseUrl(m_server->baseUrl());
    QSignalSpy succeeded(auth.get(), &PocketBaseAuth::signInSucceeded);
    auth->signIn(email, QStringLiteral("password-a"));
    if (!succeeded.wait())
        return {};
    return auth;
}

// Gives the full path, or an empty string if the file can't be opened. The QFile closes on return,
// which flushes the bytes before the caller hands the path on.
QString AccountProfileTest::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

void AccountProfileTest::updateProfileSavesTheServerRecord()
{
    auto auth = signedInAuth();
    QVERIFY(auth);
    QSignalSpy changed(auth.get(), &PocketBaseAuth::profileChanged);
    QSignalSpy saved(auth.get(), &PocketBaseAuth::profileSaved);
    auth->updateProfile(QStringLiteral("  Ada Lovelace "), QStringLiteral("#4F5BD5"));
    QVERIFY(auth->busy());
    QVERIFY(saved.wait());
    QVERIFY(!auth->busy());
    // Name and colour come back in one record, so they are announced once and not per field. The
    // name was sent with spaces around it and is expected without them.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(auth->name(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(auth->color(), QStringLiteral("#4F5BD5"));
    QCOMPARE(auth->lastError(), QString());
    QCOMPARE(auth->record(), m_server->accounts().recordFor(auth->userId()));
    const QJsonObject stored =
        QJsonDocument::fromJson(QSettings().value(ProfilePrefix + QStringLiteral("/record")).toByteArray()).object();
    QCOMPARE(stored.value(QStringLiteral("name")).toString(), QStringLiteral("Ada Lovelace"));
}

void AccountProfileTest::uploadAvatarServesThePicture()
{
    auto auth = signedInAuth();
    QVERIFY(auth);
    QSignalSpy saved(auth.get(), &PocketBaseAuth::profileSaved);
    QVERIFY(auth->avatarUrl().isEmpty());
    // Passed as a file: URL here, while the refusal test passes a plain path, so both forms are
    // covered.
    auth->uploadAvatar(QUrl::fromLocalFile(writeFile(QStringLiteral("me.png"), PngBytes)).toString());
    QVERIFY(saved.wait());

    const QUrl url(auth->avatarUrl());
    QVERIFY2(url.path().startsWith(QStringLiteral("/api/files/_pb_users_auth_/%1/avatar_").arg(auth->userId())),
             qPrintable(url.toString()));
    QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
    // A separate manager that knows no token: the picture has to load for a plain request without
    // a session.
    QNetworkAccessManager browser;
    QNetworkReply *reply = browser.get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->readAll(), PngBytes);
    QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/png"));
    delete reply;
}

// An empty file name selects a path where no file exists. The server's refusal carries its general
// message on the first line and the field with its own message on the second; the local one names
// the file without its folder. The last column tells whether the failure comes before
// uploadAvatar() returns.
void AccountProfileTest::refusedChangesReportTheReason_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("atOnce");
    QTest::addRow("not a picture") << "notes.txt" << "Failed to update record.\navatar: The file must be an image."
                                   << false;
    QTest::addRow("unreadable file") << "" << "Couldn't read missing.png." << true;
}

void AccountProfileTest::refusedChangesReportTheReason()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QFETCH(bool, atOnce);
    auto auth = signedInAuth();
    QVERIFY(auth);
    const QJsonObject before = auth->record();
    QSignalSpy failed(auth.get(), &PocketBaseAuth::requestFailed);
    QSignalSpy busyChanges(auth.get(), &PocketBaseAuth::stateChanged);
    const QString path = file.isEmpty() ? m_dir.filePath(QStringLiteral("missing.png"))
                                        : writeFile(file, QByteArrayLiteral("plain words"));
    auth->uploadAvatar(path);
    // An unreadable file fails inside the call, after two stateChanged signals. Waiting for
    // requestFailed would then time out, because the spy already holds it and wait() counts only
    // new signals.
    if (atOnce)
        QCOMPARE(busyChanges.count(), 2);
    else
        QVERIFY(failed.wait());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), reason);
    QCOMPARE(auth->lastError(), reason);
    QCOMPARE(auth->record(), before);
    QVERIFY(!auth->busy());
}

void AccountProfileTest::signedOutChangesNothing()
{
    PocketBaseAuth auth(nullptr);
    auth.setBaseUrl(m_server->baseUrl());
    QSignalSpy failed(&auth, &PocketBaseAuth::requestFailed);
    auth.updateProfile(QStringLiteral("B"), QStringLiteral("#000000"));
    auth.uploadAvatar(writeFile(QStringLiteral("me.png"), PngBytes));
    QCOMPARE(failed.count(), 2);
    QCOMPARE(auth.lastError(), QStringLiteral("Sign in to change your profile."));
    // The empty log shows that both calls were refused before anything was sent, not turned down
    // by the server.
    QVERIFY(m_server->accounts().requestLog().isEmpty());
}

void AccountProfileTest::replyAfterSignOutIsDropped()
{
    auto auth = signedInAuth();
    QVERIFY(auth);
    QSignalSpy saved(auth.get(), &PocketBaseAuth::profileSaved);
    // A dropped reply raises no profileSaved, so the client's own network manager is watched to
    // learn when the answer has arrived.
    QSignalSpy finished(auth->client()->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    auth->updateProfile(QStringLiteral("Late"), QString());
    auth->signOut();
    QVERIFY(auth->busy());
    QVERIFY(finished.wait());
    // The late reply still has to end the busy state, which outlasted signOut(), but must not
    // bring back the record. If it were stored again, the settings would hold the profile of an
    // account that has signed out.
    QVERIFY(!auth->busy());
    QCOMPARE(saved.count(), 0);
    QVERIFY(auth->record().isEmpty());
    QVERIFY(!QSettings().contains(ProfilePrefix + QStringLiteral("/record")));
}

void AccountProfileTest::recordChangesNeedTheOwner_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("ownRecord");
    QTest::addColumn<int>("status");
    QTest::addRow("own record") << "valid" << true << 200;
    QTest::addRow("another user's record") << "valid" << false << 403;
    QTest::addRow("no token") << "" << true << 401;
    QTest::addRow("unknown token") << "tok-forged" << true << 401;
    QTest::addRow("expired token") << "expired" << true << 401;
}

void AccountProfileTest::recordChangesNeedTheOwner()
{
    QFETCH(QString, token);
    QFETCH(bool, ownRecord);
    QFETCH(int, status);
    const QString other = m_server->accounts().addUser(QStringLiteral("b@example.com"), QStringLiteral("password-b"));
    auto auth = signedInAuth();
    QVERIFY(auth);
    PocketBaseClient client(m_server->baseUrl());
    // The request goes through a bare client, so the server's rule answers and not a check in
    // PocketBaseAuth. "valid" and "expired" both take the real session token, the latter before
    // expireSessions() ends it; other values are sent as they are.
    client.token = token == QLatin1String("valid") || token == QLatin1String("expired") ? auth->client()->token : token;
    if (token == QLatin1String("expired"))
        m_server->accounts().expireSessions();

    const QString target = ownRecord ? auth->userId() : other;
    int answered = -1;
    client.patch(QStringLiteral("/api/collections/users/records/%1").arg(target),
                 {{QStringLiteral("name"), QStringLiteral("Changed")}},
                 [&answered](const QJsonObject &, int replyStatus, const QString &) { answered = replyStatus; });
    QTRY_VERIFY(answered != -1);
    QCOMPARE(answered, status);
    const QString nameNow = m_server->accounts().recordFor(target).value(QStringLiteral("name")).toString();
    // Compares two truths: the name has changed exactly when the status is 200. A refusal that
    // still wrote the name fails here, and so does a success that wrote nothing.
    QCOMPARE(nameNow == QLatin1String("Changed"), status == 200);
}

// The rows walk through the fallbacks for the collection part of the path: the id, then the name,
// then "users". A list gives its first file, and an empty path means that no URL is expected at
// all.
void AccountProfileTest::avatarUrlFromTheRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("path");
    QTest::addRow("file name") << QByteArray(R"({"id":"u1","collectionId":"c1","avatar":"a b.png"})")
                               << "/api/files/c1/u1/a b.png";
    QTest::addRow("first of a list, by collection name")
        << QByteArray(R"({"id":"u1","collectionName":"people","avatar":["one.png","two.png"]})")
        << "/api/files/people/u1/one.png";
    QTest::addRow("no collection") << QByteArray(R"({"id":"u1","avatar":"p.png"})") << "/api/files/users/u1/p.png";
    QTest::addRow("empty list") << QByteArray(R"({"id":"u1","avatar":[]})") << "";
    QTest::addRow("no picture") << QByteArray(R"({"id":"u1","avatar":""})") << "";
}

void AccountProfileTest::avatarUrlFromTheRecord()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs the test keyring (scripts/with-test-keyring)");
    QFETCH(QByteArray, record);
    QFETCH(QString, path);
    // A restored session is the simplest way to hold an arbitrary record.
    QSettings().setValue(ProfilePrefix + QStringLiteral("/record"), record);
    QVERIFY(SecureStore::writeSecret(ProfilePrefix + QStringLiteral("/token"), QStringLiteral("tok-1")));
    PocketBaseAuth auth(nullptr);
    auth.setStoragePrefix(ProfilePrefix);
    // The base address gets a path of its own, to show that the file path is added below it and
    // doesn't replace it: the first row must end in "/base/api/files/c1/u1/a b.png".
    const QUrl base = m_server->baseUrl().resolved(QUrl(QStringLiteral("/base/")));
    auth.setBaseUrl(base);
    auth.restoreSession();
    SecureStore::removeSecret(ProfilePrefix + QStringLiteral("/token"));
    QCOMPARE(auth.signedIn(), true);
    const QString expected = m_server->baseUrl().toString() + QStringLiteral("/base") + path;
    QCOMPARE(auth.avatarUrl(), path.isEmpty() ? QString() : expected);
}

QUILLHAVEN_TEST_GUILESS_MAIN(AccountProfileTest)
#include "tst_accountprofile.moc"
