#include "ProgramWindow.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

#include "app/AppManager.h"

Q_IMPORT_QML_PLUGIN(QuillhavenPlugin)

// The window with a crash recorded by the last run: the notice opens 2 seconds after a session is open and
// unlocked, once, and leaving it stops the checks.
class CrashNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenCrashNoticeTest"));
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        TestSupport::clearAppData();
        const QString crashes = TestSupport::appDataFolder() + QStringLiteral("/logs/crashes");
        QVERIFY(QDir().mkpath(crashes));
        QFile marker(crashes + QStringLiteral("/crash.marker"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write("SIGSEGV at 2024-03-05 09:30:00\n");
    }

    void noticeAfterTheSessionOpens()
    {
        {
            AppManager lastRun;
            lastRun.stopLoop();
            lastRun.settings()->setGuestMode(true);
        }
        ProgramWindow program;
        QQuickWindow *window = program.window();
        QVERIFY(window);
        AppManager *hub = program.hub();
        QVERIFY(hub->diagnostics()->crashedLastRun());
        QVERIFY(window->property("signedIn").toBool());

        QQmlComponent doubleComponent(&program.engine());
        doubleComponent.setData("import QtQml\n"
                                "QtObject {\n"
                                "    property bool isOpen: false\n"
                                "    property int opens: 0\n"
                                "    function open() { isOpen = true; opens += 1; }\n"
                                "}\n",
                                QUrl());
        std::unique_ptr<QObject> notice(doubleComponent.create());
        QVERIFY2(notice, qPrintable(doubleComponent.errorString()));
        QObject *popups = program.named(QStringLiteral("mainPopups"));
        QVERIFY(popups);
        QObject *timer = popups->property("crashNoticeTimer").value<QObject *>();

        // Locked, the notice waits for the unlock.
        window->setProperty("locked", true);
        popups->setProperty("crashPopup", QVariant::fromValue(notice.get()));
        QVERIFY(!timer->property("running").toBool());
        QElapsedTimer clock;
        clock.start();
        window->setProperty("locked", false);
        QTRY_COMPARE_WITH_TIMEOUT(notice->property("opens").toInt(), 1, 5000);
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));

        // While it stays open the checks go on and open nothing more; leaving it stops them.
        QVERIFY(timer->property("running").toBool());
        QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
        QCOMPARE(notice->property("opens").toInt(), 1);
        hub->diagnostics()->acknowledgeCrash();
        QVERIFY(!timer->property("running").toBool());
        popups->setProperty("crashPopup", QVariant());
    }
};

QTEST_MAIN(CrashNoticeTest)
#include "tst_crashnotice.moc"
