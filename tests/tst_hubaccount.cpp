/*
 * Runs an AppManager against a StandinServer and follows one account through sign-in, sign-out,
 * erasing and export. For each case init clears the app's data, starts a new server and puts its
 * address in the environment before the hub is constructed. Restart and quit are replaced by
 * functions of the test, so an erase raises a counter and the process keeps running.
 */
#include "AccountRoutes.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "app/AppManager.h"

// What the hub does with the account: it hands it to QML, keeps erasing away from a signed-in user and puts the
// account record into the data export.
class HubAccountTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void profileIsWiredIn();
    void eraseIsRefusedWhileSignedIn();
    void dataExportCarriesTheAccount();

private:
    static bool signIn(AppManager &hub);
    static QJsonObject readJson(const QString &path);

    std::unique_ptr<StandinServer> m_server;
    int m_restarts = 0;
};

void HubAccountTest::initTestCase()
{
    TestSupport::useTestFolders();
    // Its own credential service: the other hub suites run beside this one against the same keyring.
    QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenHubAccountTest"));
    // The function is set on the class, not on one hub, so it serves the hubs of all cases; init
    // sets the counter back to 0 for each.
    AppManager::setRestartFunction([this] {
        ++m_restarts;
        return true;
    });
    AppManager::setQuitFunction([] {});
}

void HubAccountTest::init()
{
    TestSupport::clearAppData();
    m_server = std::make_unique<StandinServer>();
    QVERIFY(m_server->listen());
    m_server->accounts().addUser(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"), QStringLiteral("Ada"));
    // The address is read after listen() has succeeded, when the server knows where it can be
    // reached.
    qputenv("QUILLHAVEN_SERVER_URL", m_server->baseUrl().toString().toUtf8());
    m_restarts = 0;
}

void HubAccountTest::cleanup()
{
    m_server.reset();
    // The token is kept in the secure store, so removing the settings group below would not delete
    // it.
    SecureStore::removeSecret(QStringLiteral("QuillhavenTest/PocketBase/token"));
    QSettings().remove(QStringLiteral("QuillhavenTest"));
    qunsetenv("QUILLHAVEN_SERVER_URL");
}

bool HubAccountTest::signIn(AppManager &hub)
{
    hub.profile()->signIn(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"));
    // Signing in runs asynchronously. The wait ends when the manager is no longer busy, and
    // signedIn() then tells success from a refusal; after 10 seconds the result is false.
    return QTest::qWaitFor([&hub] { return !hub.profile()->busy(); }, 10000) && hub.profile()->signedIn();
}

QJsonObject HubAccountTest::readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void HubAccountTest::profileIsWiredIn()
{
    AppManager hub;
    hub.stopLoop();
    // Reading through the property system takes the same path as QML, so this proves that QML gets
    // the hub's own manager.
    QCOMPARE(hub.property("profile").value<ProfileManager *>(), hub.profile());
    QCOMPARE(hub.profile()->parent(), &hub);
    QCOMPARE(hub.profile()->serverUrl(), m_server->baseUrl().toString());
    QVERIFY(signIn(hub));
    // The account's name reaches the people list as member 0.
    QCOMPARE(hub.members()->nameOf(0), QStringLiteral("Ada"));
}

void HubAccountTest::eraseIsRefusedWhileSignedIn()
{
    AppManager hub;
    hub.stopLoop();
    hub.settings()->setPin(QStringLiteral("1234"));
    hub.settings()->setLockEnabled(true);
    QVERIFY(signIn(hub));

    // A refusal must come before anything is changed: no restart, the lock still on and the
    // account's name still in the people list.
    QVERIFY(!hub.eraseEverythingAndUnlock());
    QCOMPARE(m_restarts, 0);
    QVERIFY(hub.settings()->lockEnabled());
    QCOMPARE(hub.members()->nameOf(0), QStringLiteral("Ada"));

    // Signed out, the forgotten-PIN way out is open again.
    hub.profile()->signOut();
    QVERIFY(hub.eraseEverythingAndUnlock());
    QCOMPARE(m_restarts, 1);
}

void HubAccountTest::dataExportCarriesTheAccount()
{
    // The server now puts secret fields into its records, so their absence below shows that the
    // export leaves them out.
    m_server->accounts().setRecordsLeakSecrets(true);
    AppManager hub;
    hub.stopLoop();
    QVERIFY(!readJson(hub.exportMyData()).contains(QStringLiteral("account")));

    QVERIFY(signIn(hub));
    const QJsonObject account = readJson(hub.exportMyData()).value(QStringLiteral("account")).toObject();
    QCOMPARE(account.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
    QCOMPARE(account.value(QStringLiteral("id")).toString(), hub.profile()->userId());
    for (const char *secret : {"tokenKey", "password", "passwordHash"})
        QVERIFY2(!account.contains(QLatin1String(secret)), secret);
}

QUILLHAVEN_TEST_MAIN(HubAccountTest)
#include "tst_hubaccount.moc"
