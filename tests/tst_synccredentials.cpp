#include "AccountRoutes.h"
#include "ProgramStore.h"
#include "StandinServer.h"
#include "SyncDevice.h"
#include "TestMain.h"
#include "foundation/Clock.h"

#include <QTemporaryDir>
#include <QTest>

// The sync when the system's credential store refuses every write: this program talks to a session bus that does
// not exist, so no secret service answers (the other sync suites use the test session's keyring).
class SyncCredentialsTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedKeyWriteEndsInErrorAndLosesNothing();

private:
    QTemporaryDir m_noBus;
};

void SyncCredentialsTest::initTestCase()
{
    QVERIFY(m_noBus.isValid());
    // Set before the first credential call: the secret service's connection is made then, and kept.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + m_noBus.filePath(QStringLiteral("bus")).toUtf8());
    Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
}

void SyncCredentialsTest::cleanupTestCase()
{
    Clock::reset();
}

void SyncCredentialsTest::refusedKeyWriteEndsInErrorAndLosesNothing()
{
    StandinServer server;
    QVERIFY(server.listen(0));
    const QString account = server.accounts().addUser(QStringLiteral("a@example.com"), SyncTestPassword);
    QVERIFY(!SecureStore::writeSecret(QStringLiteral("probe"), QStringLiteral("x")));

    // The failure is in the log, not only in the state.
    QTest::ignoreMessage(QtWarningMsg, "SyncManager: the device id could not be saved in the credential store");
    QTest::ignoreMessage(QtWarningMsg, "SyncManager: the device key could not be saved in the credential store");
    SyncDevice a(QStringLiteral("a"));
    QVERIFY(a.exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (1, 'Packing list', 1)")));
    QVERIFY(a.signIn(server.baseUrl(), QStringLiteral("a@example.com")));

    // Every run ends in Error before the device registers: no key box may be sealed for a key that the next start
    // would not find, and the note stays on this device, waiting to go out.
    for (int run = 1; run <= 2; ++run) {
        QVERIFY(a.runOnce());
        QCOMPARE(a.sync->stateName(), QStringLiteral("error"));
        QCOMPARE(a.sync->lastError(),
                 QStringLiteral("Couldn't save this device's sync key. Check the system's credential store."));
        QCOMPARE(a.count(QStringLiteral("SELECT COUNT(*) FROM notes WHERE title = 'Packing list'")), 1);
        QCOMPARE(a.sync->pendingChanges(), 1);
        QVERIFY(a.sync->isPending(QStringLiteral("notes"), 1));
    }
    QCOMPARE(server.program().devicesOf(account).size(), 0);
    QCOMPARE(server.program().personalGroupId(account), QString());
    QCOMPARE(server.program().requestLog(), QStringList());
}

QUILLHAVEN_TEST_GUILESS_MAIN(SyncCredentialsTest)
#include "tst_synccredentials.moc"
