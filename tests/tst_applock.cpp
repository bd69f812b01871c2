/*
 * Tests the lock across a restart: prepareLastRun() lets a short-lived AppManager save the lock
 * settings, and a signed-in session where wanted, and openWindow() then starts the real window,
 * which finds them as on any start. From there the tests work through the QML objects of the lock
 * screen and the forgotten-PIN popup, and read the outcome from their properties, the window's and
 * hub()->settings(). The account lives on a StandinServer whose address travels in
 * QUILLHAVEN_SERVER_URL, so the server has to listen before the first AppManager exists. cleanup()
 * removes the session, so each start depends only on its own preparation.
 */
#include "AccountRoutes.h"
#include "ProgramStore.h"
#include "ProgramWindow.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QJSValue>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include "account/ProfileManager.h"
#include "account/SettingsManager.h"
#include "app/AppManager.h"
#include "foundation/DatabaseManager.h"
#include "sync/SyncManager.h"

// The app lock in the real window against the stand-in: whether a start is locked, the lockout the lock screen
// shows against the one the check enforces, and both ways out of a forgotten PIN.
class AppLockTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        // QSettings and the standard app data folder both depend on the organization name. One of
        // its own keeps this suite apart from others that run at the same time, and it has to be
        // set before init() clears the data.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenAppLockTest"));
        // Qt Quick Controls takes its style when it is first loaded, so this comes before any
        // window.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

    void init()
    {
        TestSupport::clearAppData();
        m_server = std::make_unique<StandinServer>();
        QVERIFY(m_server->listen());
        m_server->accounts().addUser(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"),
                                     QStringLiteral("Ada"));
        qputenv("QUILLHAVEN_SERVER_URL", m_server->baseUrl().toString().toUtf8());
    }

    void cleanup()
    {
        // m_program is still null when a test fails during its preparation, and hub() dereferences
        // it, so the order of these two checks matters.
        if (m_program) {
            if (AppManager *hub = this->hub())
                hub->profile()->signOut();
        }
        // The window belongs to m_program, so the plain pointer is dropped before its owner. The
        // program goes before the server, which keeps the address it talks to alive until it has
        // shut down.
        m_window = nullptr;
        m_program.reset();
        m_server.reset();
        SecureStore::removeSecret(QStringLiteral("QuillhavenTest/PocketBase/token"));
        QSettings().remove(QStringLiteral("QuillhavenTest"));
        qunsetenv("QUILLHAVEN_SERVER_URL");
    }

    // Eight rows, of which two start locked: guest and account, each with the lock on and a PIN.
    // The values are streamed in the order of the columns, not in that of the loops.
    void startMatrix_data()
    {
        QTest::addColumn<bool>("lockEnabled");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<bool>("account");

        for (const bool account : {false, true}) {
            for (const bool lockEnabled : {false, true}) {
                for (const bool pin : {false, true}) {
                    QTest::addRow("%s, lock %s, %s", account ? "account" : "guest", lockEnabled ? "on" : "off",
                                  pin ? "PIN" : "no PIN")
                        << lockEnabled << pin << account;
                }
            }
        }
    }

    // Only a lock that is on with a PIN stored engages at start; that one lock is the start-up lock until it closes.
    void startMatrix()
    {
        QFETCH(bool, lockEnabled);
        QFETCH(bool, pin);
        QFETCH(bool, account);

        prepareLastRun(account, [&](AppManager &lastRun) {
            lastRun.settings()->setLockEnabled(lockEnabled);
            if (pin)
                lastRun.settings()->setPin(QStringLiteral("2468"));
        });
        openWindow();
        const bool locked = lockEnabled && pin;
        QCOMPARE(m_window->property("locked").toBool(), locked);
        QCOMPARE(m_window->property("startupLockPending").toBool(), locked);
        QCOMPARE(lockPopup()->property("visible").toBool(), locked);
        if (!locked)
            return;
        // typePin() calls the lock screen directly and would work without focus, so the focus that
        // a real keyboard needs is checked on its own. It may arrive only after the window is
        // exposed, hence the retry.
        QTRY_VERIFY(lockScreen()->hasActiveFocus());
        typePin(lockScreen(), QStringLiteral("2468"));
        // The flag has to fall within the call for the last digit, while the popup may take longer
        // to disappear. The start-up flag is read only after that, because it holds until the
        // popup has closed.
        QVERIFY(!m_window->property("locked").toBool());
        QTRY_VERIFY(!lockPopup()->property("visible").toBool());
        QVERIFY(!m_window->property("startupLockPending").toBool());
    }

    // The stored deadline is three days ahead in every row, so the number of misses alone decides
    // what may be shown: nothing at two, 30 seconds at five, an hour at nine.
    void lockoutShownAsEnforced_data()
    {
        QTest::addColumn<QString>("failures");
        QTest::addColumn<int>("seconds");

        QTest::addRow("a stray deadline below five misses") << QStringLiteral("2") << 0;
        QTest::addRow("a far deadline at five misses") << QStringLiteral("5") << 30;
        QTest::addRow("a far deadline at nine misses") << QStringLiteral("9") << 3600;
    }

    // A deadline edited far ahead never shows longer than the check refuses, and none below five misses.
    void lockoutShownAsEnforced()
    {
        QFETCH(QString, failures);
        QFETCH(int, seconds);

        QString path;
        prepareLastRun(false, [&](AppManager &lastRun) {
            lastRun.settings()->setLockEnabled(true);
            lastRun.settings()->setPin(QStringLiteral("2468"));
            // Kept for later, since the AppManager that knows the path is gone once
            // prepareLastRun() returns.
            path = lastRun.database()->path();
        });
        {
            // Written behind the settings' back, the way an edited or damaged file would hold it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Three days are 259,200,000 ms. A lock screen that believed the stored value would
            // show about 259,200 seconds, far from the 0, 30 or 3600 expected below.
            const qint64 farAway = QDateTime::currentMSecsSinceEpoch() + qint64(3) * 24 * 3600 * 1000;
            QVERIFY(query.exec(QStringLiteral("UPDATE settings SET value = '%1' WHERE key = 'lockFailures'").arg(failures)));
            QVERIFY(query.exec(QStringLiteral("UPDATE settings SET value = '%1' WHERE key = 'lockUntil'").arg(farAway)));
            // An UPDATE that matches no row still succeeds, so exec() alone wouldn't reveal a
            // missing key. The count belongs to the latest statement, the one for lockUntil.
            QCOMPARE(query.numRowsAffected(), 1);
            db.close();
        }
        // Qt wants every QSqlDatabase and QSqlQuery of a connection gone before it is removed; the
        // inner block ends their lives first.
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        openWindow();
        QVERIFY(m_window->property("locked").toBool());
        QCOMPARE(lockScreen()->property("lockoutSeconds").toInt(), seconds);
        // The keypad follows the seconds shown: a stray deadline that counts as 0 must leave it
        // usable.
        QCOMPARE(lockScreen()->findChild<QQuickItem *>(QStringLiteral("pinPad"))->isEnabled(), seconds == 0);
    }

    // The account path: a wrong password keeps the lock; the right one leads to a new PIN typed twice alike.
    void forgotPinWithAnAccount()
    {
        prepareLastRun(true, [](AppManager &lastRun) {
            lastRun.settings()->setLockEnabled(true);
            lastRun.settings()->setPin(QStringLiteral("2468"));
        });
        openWindow();
        QVERIFY(m_window->property("locked").toBool());
        // Five misses start a real lockout, so the end of the test can show that choosing a new
        // PIN clears both the count and the deadline.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!hub()->settings()->verifyPin(QStringLiteral("1111")));
        QVERIFY(hub()->settings()->lockoutUntil() > 0);

        QObject *popup = forgotPopup();
        QVERIFY(QMetaObject::invokeMethod(lockScreen(), "forgotPinRequested"));
        QTRY_VERIFY(popup->property("isOpen").toBool());
        QObject *password = popup->findChild<QObject *>(QStringLiteral("forgotPassword"));
        QVERIFY(password);
        QCOMPARE(popup->findChild<QObject *>(QStringLiteral("forgotAccountPrompt"))->property("text").toString(),
                 QStringLiteral("Enter the password of ada@example.com to choose a new PIN."));

        password->setProperty("text", QStringLiteral("not-her-password"));
        QVERIFY(QMetaObject::invokeMethod(popup, "accept"));
        // The answer comes from the server, so the popup must already be waiting when accept()
        // returns; the error follows later.
        QVERIFY(popup->property("checking").toBool());
        QTRY_COMPARE(popup->property("error").toString(), QStringLiteral("That password isn't right."));
        QCOMPARE(popup->property("stage").toString(), QStringLiteral("auth"));
        QVERIFY(m_window->property("locked").toBool());
        QCOMPARE(hub()->profile()->email(), QStringLiteral("ada@example.com"));

        // A provider proof that comes back as another account: the profile refuses it and keeps its session.
        const QString otherAccount =
            QStringLiteral("That is a different account. Sign in with the account that is on this device.");
        // No provider runs here: the waiting state is set by hand and the profile's reauthFailed
        // is invoked directly. That covers the popup's part, which is to show the message, stop
        // waiting and stay at the password stage.
        popup->setProperty("checking", true);
        QVERIFY(QMetaObject::invokeMethod(hub()->profile(), "reauthFailed", Q_ARG(QString, otherAccount)));
        QCOMPARE(popup->property("error").toString(), otherAccount);
        QVERIFY(!popup->property("checking").toBool());
        QCOMPARE(popup->property("stage").toString(), QStringLiteral("auth"));
        QVERIFY(m_window->property("locked").toBool());
        QCOMPARE(hub()->profile()->email(), QStringLiteral("ada@example.com"));

        password->setProperty("text", QStringLiteral("password-ada"));
        QVERIFY(QMetaObject::invokeMethod(popup, "accept"));
        QTRY_COMPARE(popup->property("stage").toString(), QStringLiteral("newpin"));
        // The typed password must not linger in the field once it has done its work.
        QCOMPARE(password->property("text").toString(), QString());

        addDigits(popup, QStringLiteral("1234"));
        // The same digits in another order, so the comparison has to look at positions. The fourth
        // digit completes an entry by itself: the first four become firstPin and the next four are
        // compared with it.
        addDigits(popup, QStringLiteral("1243"));
        QVERIFY(popup->property("mismatch").toBool());
        QCOMPARE(popup->findChild<QObject *>(QStringLiteral("forgotError"))->property("text").toString(),
                 QStringLiteral("PINs didn't match — start again"));
        // While the mismatch is on show, further digits are ignored; otherwise the entry would
        // grow to "12435".
        addDigits(popup, QStringLiteral("5"));
        QCOMPARE(popup->property("entry").toString(), QStringLiteral("1243"));
        QObject *mismatchTimer = popup->findChild<QObject *>(QStringLiteral("mismatchTimer"));
        QCOMPARE(mismatchTimer->property("interval").toInt(), 650);
        // Invoked directly to spare the wait. Both entries must be emptied, or the next four
        // digits would be compared with the old first PIN. No events are processed from here to
        // the unlock check, so a timer that is still running can't clear the entry halfway.
        QVERIFY(QMetaObject::invokeMethod(mismatchTimer, "triggered"));
        QCOMPARE(popup->property("entry").toString(), QString());
        QCOMPARE(popup->property("firstPin").toString(), QString());
        QVERIFY(m_window->property("locked").toBool());

        addDigits(popup, QStringLiteral("1234"));
        addDigits(popup, QStringLiteral("1234"));
        QVERIFY(!m_window->property("locked").toBool());
        QTRY_VERIFY(!popup->property("isOpen").toBool());
        // A PIN kept as plain text would be "1234" and fail to match. The last part is 64 hex
        // digits because a SHA-256 digest has 32 bytes.
        const QRegularExpression hashed(QStringLiteral("^sha256:[0-9a-f]+:[0-9a-f]{64}$"));
        QVERIFY2(hashed.match(hub()->settings()->lockPin()).hasMatch(), qPrintable(hub()->settings()->lockPin()));
        QVERIFY(hub()->settings()->checkPin(QStringLiteral("1234")));
        QCOMPARE(hub()->settings()->pinFailures(), 0);
        QCOMPARE(hub()->settings()->lockoutUntil(), 0);
    }

    // The guest path asks before erasing, and a reset that fails says so and leaves the lock in place.
    void forgotPinAsAGuest()
    {
        prepareLastRun(false, [](AppManager &lastRun) {
            lastRun.settings()->setLockEnabled(true);
            lastRun.settings()->setPin(QStringLiteral("2468"));
        });
        openWindow();
        QObject *popup = forgotPopup();
        QVERIFY(QMetaObject::invokeMethod(lockScreen(), "forgotPinRequested"));
        QTRY_VERIFY(popup->property("isOpen").toBool());
        QVERIFY(popup->property("destructive").toBool());
        QCOMPARE(popup->property("acceptText").toString(), QStringLiteral("Reset the app…"));

        // Dialogs is reached through the QML module, so a small object imports it and hands it
        // over as a property. It has to be created in the program's own engine, since a singleton
        // exists once per engine.
        QQmlComponent reach(&m_program->engine());
        reach.setData("import QtQml\nimport Quillhaven\nQtObject { property QtObject bus: Dialogs }", QUrl());
        std::unique_ptr<QObject> reacher(reach.create());
        QVERIFY2(reacher, qPrintable(reach.errorString()));
        QObject *dialogs = reacher->property("bus").value<QObject *>();
        QVERIFY(dialogs);
        // The signal is named as text because the object is known here only as a QObject. Its
        // fourth argument carries the function to run on confirmation.
        QSignalSpy confirm(dialogs, SIGNAL(confirmRequested(QString, QString, QString, QVariant)));
        QVERIFY(QMetaObject::invokeMethod(popup, "accept"));
        QCOMPARE(confirm.count(), 1);
        const QList<QVariant> request = confirm.takeFirst();
        QCOMPARE(request.at(0).toString(), QStringLiteral("Erase everything and reset?"));
        QVERIFY(request.at(1).toString().startsWith(
            QStringLiteral("Quillhaven can't recover a forgotten PIN for a guest.")));
        QCOMPARE(request.at(2).toString(), QStringLiteral("Erase and reset"));
        // Accepting only asks the question: the popup stays open and nothing is erased until the
        // callback runs.
        QVERIFY(popup->property("isOpen").toBool());

        // A function that returns false takes the place of the erasing one, so the failure path
        // runs without touching any data. Calling the fourth argument afterwards does what
        // confirming the dialog would do.
        popup->setProperty("eraseEverything", QVariant::fromValue(m_program->engine().evaluate(QStringLiteral("(() => false)"))));
        QJSValue onConfirm = request.at(3).value<QJSValue>();
        QVERIFY(onConfirm.isCallable());
        onConfirm.call();
        QCOMPARE(popup->property("error").toString(), QStringLiteral("The reset failed — nothing was changed."));
        QVERIFY(m_window->property("locked").toBool());
        QVERIFY(hub()->settings()->hasPin());
    }

    void joinPromptOnceUnlocked_data()
    {
        QTest::addColumn<bool>("lockedStart");

        QTest::addRow("a session that opens unlocked") << false;
        QTest::addRow("a locked start, after the unlock") << true;
    }

    // Bob asks Ada into his space: one prompt once the session is open and unlocked, never over the lock, and
    // no second one however often it is armed again.
    void joinPromptOnceUnlocked()
    {
        QFETCH(bool, lockedStart);

        const QString bob = m_server->accounts().addUser(QStringLiteral("bob@example.com"),
                                                         QStringLiteral("password-bob"), QStringLiteral("Bob"));
        const QString ada = m_server->accounts().userIdByAddress(QStringLiteral("ada@example.com"));
        ProgramStore::Group &space = m_server->program().createGroup(bob, QStringLiteral("space"));
        m_server->program().addMember(space, bob, QStringLiteral("owner"));
        m_server->program().invite(space.id, bob, ada);
        // The invitation is already on the server when the last run signs in, so the window can
        // receive it right after its start, still under the lock in the second row.
        prepareLastRun(true, [&](AppManager &lastRun) {
            lastRun.settings()->setJoinPolicy(QStringLiteral("review"));
            lastRun.settings()->setLockEnabled(lockedStart);
            if (lockedStart)
                lastRun.settings()->setPin(QStringLiteral("2468"));
        });
        openWindow();
        QCOMPARE(m_window->property("locked").toBool(), lockedStart);

        QQmlComponent promptComponent(&m_program->engine());
        promptComponent.setData("import QtQml\n"
                                "QtObject {\n"
                                "    property int opens: 0\n"
                                "    function open() { opens += 1; }\n"
                                "}\n",
                                QUrl());
        std::unique_ptr<QObject> prompt(promptComponent.create());
        QVERIFY2(prompt, qPrintable(promptComponent.errorString()));
        QObject *popups = m_program->named(QStringLiteral("mainPopups"));
        QVERIFY(popups);
        // An object that only counts its open() calls takes the place of the join popup. It is put
        // in before the test waits for the invitations, so that the prompt they lead to is
        // counted.
        popups->setProperty("joinPopup", QVariant::fromValue(prompt.get()));
        QObject *timer = m_window->property("joinPromptTimer").value<QObject *>();
        QVERIFY(timer);

        QTRY_VERIFY_WITH_TIMEOUT(!hub()->sync()->incomingInvites().isEmpty(), 10000);
        if (lockedStart) {
            // The requests came in under the lock: nothing is armed until the unlock.
            QVERIFY(!timer->property("running").toBool());
            QCOMPARE(prompt->property("opens").toInt(), 0);
            typePin(lockScreen(), QStringLiteral("2468"));
            QVERIFY(!m_window->property("locked").toBool());
            // The unlock itself has to arm the timer, since the invitations arrived earlier and
            // may not be announced again.
            QVERIFY(timer->property("running").toBool());
        }
        QTRY_COMPARE_WITH_TIMEOUT(prompt->property("opens").toInt(), 1, 5000);
        QVERIFY(m_window->property("joinPromptShown").toBool());

        // Fires the timer once more by hand. joinPromptShown is already set, so the count must
        // stay at 1.
        QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
        QCOMPARE(prompt->property("opens").toInt(), 1);
        // The window lives until cleanup(), but the counting object ends with this function, so
        // the reference to it is taken out first.
        popups->setProperty("joinPopup", QVariant());
    }

private:
    // Leaves behind what an earlier run would have saved. The loop is stopped first, so that it
    // doesn't work alongside the preparation, and the caller's setup runs after the sign-in, on a
    // session that is already open. The AppManager is destroyed on return, so it is gone before
    // openWindow() builds the program's own.
    template<typename Setup>
    void prepareLastRun(bool account, Setup setup)
    {
        AppManager lastRun;
        lastRun.stopLoop();
        lastRun.settings()->setGuestMode(!account);
        if (account) {
            lastRun.profile()->signIn(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"));
            QTRY_VERIFY_WITH_TIMEOUT(lastRun.profile()->signedIn(), 10000);
        }
        setup(lastRun);
        lastRun.settings()->save();
    }

    void openWindow()
    {
        m_program = std::make_unique<ProgramWindow>();
        m_window = m_program->window();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    [[nodiscard]] AppManager *hub() const { return m_program->hub(); }

    // Looked up by object name on every call and not kept, so no pointer from an earlier window
    // can survive. This and the getters below need openWindow() to have run.
    [[nodiscard]] QObject *mainLock() const { return m_window->findChild<QObject *>(QStringLiteral("mainLock")); }
    [[nodiscard]] QObject *lockPopup() const { return mainLock()->property("lockPopup").value<QObject *>(); }
    [[nodiscard]] QQuickItem *lockScreen() const { return mainLock()->property("lockScreen").value<QQuickItem *>(); }
    [[nodiscard]] QObject *forgotPopup() const
    {
        return mainLock()->property("forgotPinPopup").value<QObject *>();
    }

    // One call per digit and no confirming step: the lock checks the PIN when the last digit
    // arrives.
    static void typePin(QObject *lock, const QString &pin)
    {
        for (const QChar digit : pin)
            QVERIFY(QMetaObject::invokeMethod(lock, "digit", Q_ARG(QString, QString(digit))));
    }

    static void addDigits(QObject *popup, const QString &digits)
    {
        for (const QChar digit : digits)
            QVERIFY(QMetaObject::invokeMethod(popup, "addDigit", Q_ARG(QString, QString(digit))));
    }

    // Declared before m_program, so that it is destroyed after it, the same order that cleanup()
    // follows.
    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<ProgramWindow> m_program;
    // Not owned; valid only while m_program exists.
    QQuickWindow *m_window = nullptr;
};

QUILLHAVEN_TEST_MAIN(AppLockTest)
#include "tst_applock.moc"
