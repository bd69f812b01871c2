/*
 * Opens the real program window on a data folder that already holds a crash marker and follows the
 * notice from its delay to its closing. init() writes the marker and stores guest mode and a
 * finished tour through a short-lived AppManager, so that each ProgramWindow starts signed in with
 * a crash to report. The first test puts a small QML double in the notice's place to count
 * openings and watch the timer. The second uses the window's own notice and follows its buttons
 * through each outcome.
 */
#include "ProgramWindow.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "app/AppManager.h"
#include "diagnostics/Diagnostics.h"

// The window with a crash recorded by the last run: the notice opens 2 seconds after a session is open and
// unlocked, once, and leaving it stops the checks; the window's own notice acknowledges and makes the bundle.
class CrashNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenCrashNoticeTest"));
        // The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

    void init()
    {
        // Clearing comes first, as it would otherwise remove the marker written below; it also
        // drops what the test before left.
        TestSupport::clearAppData();
        const QString crashes = TestSupport::appDataFolder() + QStringLiteral("/logs/crashes");
        QVERIFY(QDir().mkpath(crashes));
        QFile marker(crashes + QStringLiteral("/crash.marker"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        // The tests only need the marker to be there; neither compares this text.
        marker.write("SIGSEGV at 2024-03-05 09:30:00\n");
        {
            // The block destroys this manager before a test builds its ProgramWindow, which then
            // starts from the stored settings.
            AppManager lastRun;
            lastRun.stopLoop();
            lastRun.settings()->setGuestMode(true);
            lastRun.settings()->setTourDone(true);
        }
    }

    void noticeAfterTheSessionOpens()
    {
        ProgramWindow program;
        QQuickWindow *window = program.window();
        QVERIFY(window);
        AppManager *hub = program.hub();
        QVERIFY(hub->diagnostics()->crashedLastRun());
        QVERIFY(window->property("signedIn").toBool());

        // The double counts every call of open(), even while isOpen is true, so a second opening
        // cannot go unnoticed. It has no way to close itself; the test acknowledges the crash
        // instead.
        QQmlComponent doubleComponent(&program.engine());
        doubleComponent.setData("import QtQml\n"
                                "QtObject {\n"
                                "    property bool isOpen: false\n"
                                "    property int opens: 0\n"
                                "    function open() { isOpen = true; opens += 1; }\n"
                                "}\n",
                                QUrl());
        // The test owns the double. Being declared after the program, it is destroyed first, while
        // the window's objects still live.
        std::unique_ptr<QObject> notice(doubleComponent.create());
        QVERIFY2(notice, qPrintable(doubleComponent.errorString()));
        QObject *popups = program.named(QStringLiteral("mainPopups"));
        QVERIFY(popups);
        QObject *timer = popups->property("crashNoticeTimer").value<QObject *>();

        // Locked, the notice waits for the unlock.
        window->setProperty("locked", true);
        // Swapped in while the window is locked and the timer stands still, so the full delay is
        // counted from the unlock below.
        popups->setProperty("crashPopup", QVariant::fromValue(notice.get()));
        QVERIFY(!timer->property("running").toBool());
        QElapsedTimer clock;
        // Started just before the unlock, so the measured time cannot come out shorter than the
        // real wait. The bound of 1900 leaves 100 ms under the 2 seconds for an imprecise timer.
        clock.start();
        window->setProperty("locked", false);
        QTRY_COMPARE_WITH_TIMEOUT(notice->property("opens").toInt(), 1, 5000);
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));

        // While it stays open the checks go on and open nothing more; leaving it stops them.
        QVERIFY(timer->property("running").toBool());
        // Emits the timer's signal by hand instead of waiting out another interval; the count is
        // read straight afterwards.
        QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
        QCOMPARE(notice->property("opens").toInt(), 1);
        hub->diagnostics()->acknowledgeCrash();
        QVERIFY(!timer->property("running").toBool());
        // Takes the double out of the window's property before it is destroyed at the end of the
        // test.
        popups->setProperty("crashPopup", QVariant());
    }

    // The window's notice: leaving it without a bundle, or with one made, counts as seen; a bundle that cannot be
    // written says so and leaves the notice open for another try.
    void windowsNotice_data()
    {
        QTest::addColumn<bool>("bundle");
        QTest::addColumn<bool>("documentsBlocked");

        // There is no row that blocks the documents without a bundle: that path returns before the
        // block would be set up.
        QTest::addRow("not now") << false << false;
        QTest::addRow("bundle made") << true << false;
        QTest::addRow("bundle failed") << true << true;
    }

    void windowsNotice()
    {
        QFETCH(bool, bundle);
        QFETCH(bool, documentsBlocked);

        ProgramWindow program;
        QVERIFY(program.window());
        Diagnostics *diagnostics = program.hub()->diagnostics();
        QVERIFY(diagnostics->crashedLastRun());
        QObject *notice = program.named(QStringLiteral("crashPopup"));
        QVERIFY(notice);
        // The 5 seconds have to cover the notice's own 2-second delay.
        QTRY_VERIFY_WITH_TIMEOUT(notice->property("isOpen").toBool(), 5000);
        QCOMPARE(notice->property("acceptText").toString(), QStringLiteral("Create support bundle"));
        QVERIFY(notice->property("showCancel").toBool());
        if (!bundle) {
            QVERIFY(QMetaObject::invokeMethod(notice, "close"));
            QTRY_VERIFY(!notice->property("isOpen").toBool());
            QVERIFY(!diagnostics->crashedLastRun());
            return;
        }
        // Held by pointer so that it is built only in the blocked row, yet lives until the test
        // returns and so covers the accept below.
        std::unique_ptr<TestSupport::BlockedDocuments> blocked;
        if (documentsBlocked)
            blocked = std::make_unique<TestSupport::BlockedDocuments>();
        QVERIFY(QMetaObject::invokeMethod(notice, "accept"));
        // The first accept keeps the notice open whether the bundle was made or not, because the
        // result is shown inside it.
        QVERIFY(notice->property("isOpen").toBool());
        QQuickItem *failed = bodyItem(notice, QStringLiteral("crashFailed"));
        QQuickItem *saved = bodyItem(notice, QStringLiteral("crashSaved"));
        QVERIFY(failed && saved);
        // isVisible() also takes the parents into account, so a line of text counts as shown only
        // while the popup around it is shown.
        QCOMPARE(failed->isVisible(), documentsBlocked);
        QCOMPARE(saved->isVisible(), !documentsBlocked);
        if (documentsBlocked) {
            QCOMPARE(failed->property("text").toString(),
                     QStringLiteral("Couldn’t create the support bundle."));
            // The button keeps its first meaning and the crash stays unacknowledged, so accepting
            // again would be a new try.
            QCOMPARE(notice->property("acceptText").toString(), QStringLiteral("Create support bundle"));
            QVERIFY(diagnostics->crashedLastRun());
            return;
        }
        const QString folder = notice->property("bundlePath").toString();
        // The bundle is a folder, and bundlePath names it only after a successful accept.
        QVERIFY(QFileInfo(folder + QStringLiteral("/info.txt")).isFile());
        QCOMPARE(saved->property("text").toString(),
                 QStringLiteral("Saved to %1 — attach this folder when you contact support.").arg(folder));
        QCOMPARE(notice->property("acceptText").toString(), QStringLiteral("Done"));
        QVERIFY(!notice->property("showCancel").toBool());
        // The same accept now means "Done": it closes the notice and acknowledges the crash rather
        // than making a second bundle.
        QVERIFY(QMetaObject::invokeMethod(notice, "accept"));
        QTRY_VERIFY(!notice->property("isOpen").toBool());
        QVERIFY(!diagnostics->crashedLastRun());
    }

private:
    // Popup bodies live on the window's overlay, not under the popup's own item.
    [[nodiscard]] static QQuickItem *bodyItem(QObject *popup, const QString &name)
    {
        auto *dialog = popup->property("dlg").value<QObject *>();
        // A missing dialog or content item becomes a null pointer, which findItem() passes back,
        // so the caller's check for null covers every way of not finding the item.
        return findItem(dialog ? dialog->property("contentItem").value<QQuickItem *>() : nullptr, name);
    }

    // Depth first through the visual children.
    [[nodiscard]] static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        // One return serves both ends of the search: a null item comes back as null, a match as
        // itself.
        if (!item || item->objectName() == name)
            return item;
        // The first match in child order wins, and an item is tested before its children.
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
};

QUILLHAVEN_TEST_MAIN(CrashNoticeTest)
#include "tst_crashnotice.moc"
