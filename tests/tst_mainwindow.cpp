#include "AccountRoutes.h"
#include "ProgramWindow.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

#include "app/AppManager.h"

// Loads the root component the way the program does: the window comes up, and the session it opens follows what
// the last run left behind (a saved account session, a guest flag, both or neither).
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        // The default-constructed QSettings in cleanup() derives its location from this name.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenMainWindowTest"));
        // Qt Quick Controls fixes its style when its QML is first loaded, so the choice has to
        // come before any window.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

    void init()
    {
        TestSupport::clearAppData();
        m_server = std::make_unique<StandinServer>();
        QVERIFY(m_server->listen());
        m_server->accounts().addUser(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"),
                                     QStringLiteral("Ada"));
        // Set before the test body creates its first AppManager, and only after listen() has
        // succeeded.
        qputenv("QUILLHAVEN_SERVER_URL", m_server->baseUrl().toString().toUtf8());
    }

    void cleanup()
    {
        m_server.reset();
        // The token sits in the secret store, apart from the settings group removed next. Left
        // behind, it could sign the next row in.
        SecureStore::removeSecret(QStringLiteral("QuillhavenTest/PocketBase/token"));
        QSettings().remove(QStringLiteral("QuillhavenTest"));
        qunsetenv("QUILLHAVEN_SERVER_URL");
    }

    void sessionAtStart_data()
    {
        QTest::addColumn<bool>("savedGuest");
        QTest::addColumn<bool>("savedAccount");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("layoutItem");

        QTest::addRow("nothing saved") << false << false << QString() << QStringLiteral("loginPage");
        QTest::addRow("guest flag") << true << false << QStringLiteral("guest") << QStringLiteral("sidebar");
        QTest::addRow("account") << false << true << QStringLiteral("account") << QStringLiteral("sidebar");
        // The account wins and the stale flag is cleared.
        QTest::addRow("guest flag and account") << true << true << QStringLiteral("account") << QStringLiteral("sidebar");
    }

    void sessionAtStart()
    {
        QFETCH(bool, savedGuest);
        QFETCH(bool, savedAccount);
        QFETCH(QString, provider);
        QFETCH(QString, layoutItem);

        {
            // The inner scope destroys this manager before the window is built, so the two never
            // run side by side.
            AppManager lastRun;
            lastRun.stopLoop();
            lastRun.settings()->setGuestMode(savedGuest);
            if (savedAccount) {
                lastRun.profile()->signIn(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"));
                // Sign-in completes asynchronously; leaving the scope earlier could end the run
                // with no session saved.
                QTRY_VERIFY_WITH_TIMEOUT(lastRun.profile()->signedIn(), 10000);
            }
        }

        ProgramWindow program;
        QQuickWindow *window = program.window();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("mainWindow"));
        QVERIFY2(!program.hubBeforeFirstFrame(), "a binding read AppManager before the window's first frame");
        QCOMPARE(window->property("authProvider").toString(), provider);
        QCOMPARE(window->property("signedIn").toBool(), !provider.isEmpty());
        QTRY_VERIFY(program.named(layoutItem));

        AppManager *hub = program.hub();
        QVERIFY(hub);
        // With both saved, provider is "account", so this expects the guest flag to read false
        // although lastRun set it.
        QCOMPARE(hub->settings()->guestMode(), provider == QLatin1String("guest"));
        if (provider == QLatin1String("account")) {
            QCOMPARE(window->property("accountName").toString(), QStringLiteral("Ada"));
            hub->profile()->signOut();
        }
        QVERIFY2(program.warnings().isEmpty(), qPrintable(program.warnings().join('\n')));
    }

private:
    std::unique_ptr<StandinServer> m_server;
};

QUILLHAVEN_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
