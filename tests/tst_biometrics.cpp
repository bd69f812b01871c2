/*
 * Starts verifications on a Biometrics object and waits in the event loop for its succeeded or
 * failed signal, since no answer is delivered inside the call that asks. The tests watch busy()
 * and busyChanged around that wait, and an environment variable picks the outcome that the data
 * rows expect.
 */
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "account/Biometrics.h"

#include <memory>

// The biometric check: results come back queued, never while a verification runs twice, and the test-mode fake
// answers as the named verifier result.
class BiometricsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    // Runs after each test and each data row, so a fake named by one row cannot change the answer
    // another test waits for.
    void cleanup() { qunsetenv("QUILLHAVEN_TEST_BIOMETRICS"); }

    void reportedResultArrivesOnTheNextTurn()
    {
        Biometrics biometrics(nullptr);
        biometrics.authenticate(QStringLiteral("Unlock"));
        QVERIFY(biometrics.busy());
        // Attaching the spy after the request loses nothing, because the answer needs a turn of
        // the event loop.
        QSignalSpy failed(&biometrics, &Biometrics::failed);
        QStringList seenBusy;
        // Samples busy() at the moment of each signal; a check after the wait could not tell
        // whether the flag was cleared before or after the emission.
        connect(&biometrics, &Biometrics::failed, this, [&biometrics, &seenBusy] {
            seenBusy << (biometrics.busy() ? QStringLiteral("busy") : QStringLiteral("idle"));
        });

        biometrics.reportResult(false, QString());
        QCOMPARE(failed.count(), 0);

        // The report and the platform's own answer both arrive; busy is already clear for each.
        QTRY_COMPARE(failed.count(), 2);
        // The two failures may come in either order, so the default text that replaces the empty
        // message is looked for in both.
        const QStringList messages{failed.at(0).at(0).toString(), failed.at(1).at(0).toString()};
        QVERIFY(messages.contains(QStringLiteral("Biometric verification failed.")));
        QCOMPARE(seenBusy, (QStringList{"idle", "idle"}));
        QVERIFY(!biometrics.busy());
    }

    void authenticateWhileBusyIsIgnored()
    {
        Biometrics biometrics(nullptr);
        QSignalSpy busyChanged(&biometrics, &Biometrics::busyChanged);
        QSignalSpy failed(&biometrics, &Biometrics::failed);
        biometrics.authenticate(QStringLiteral("Unlock"));
        biometrics.authenticate(QStringLiteral("Unlock again"));
        QCOMPARE(busyChanged.count(), 1);

        // One failure for two requests shows that the second was dropped, not put in a queue.
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(busyChanged.count(), 2);
        // Once idle, the next request is taken again.
        biometrics.authenticate(QStringLiteral("Unlock"));
        QCOMPARE(busyChanged.count(), 3);
        QTRY_COMPARE(failed.count(), 2);
    }

    void answersAsTheFakeResult_data()
    {
        QTest::addColumn<QString>("fake");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("failure");

        QTest::addRow("no fake: no hardware") << "" << false << "This device has no Windows Hello hardware.";
        QTest::addRow("unknown name: no hardware") << "fingerprint" << false
                                                   << "This device has no Windows Hello hardware.";
        QTest::addRow("verified") << "verified" << true << "";
        QTest::addRow("canceled") << "canceled" << true << "Windows Hello was cancelled.";
        QTest::addRow("not configured") << "notConfiguredForUser" << true
                                        << "Set up Windows Hello in Windows Settings to use it here.";
        // This name starts with a capital and the ones above do not; both spellings have to be
        // recognised.
        QTest::addRow("retries exhausted") << "RetriesExhausted" << true << "Too many Windows Hello attempts.";
    }

    void answersAsTheFakeResult()
    {
        QFETCH(QString, fake);
        QFETCH(bool, available);
        QFETCH(QString, failure);
        qputenv("QUILLHAVEN_TEST_BIOMETRICS", fake.toUtf8());

        Biometrics biometrics(nullptr);
        QCOMPARE(biometrics.kind(), QStringLiteral("windows-hello"));
        QSignalSpy succeeded(&biometrics, &Biometrics::succeeded);
        QSignalSpy failed(&biometrics, &Biometrics::failed);
        // Availability turns true only some time after construction, so it is waited for. Rows
        // without hardware are checked at the end instead, once the answer is in.
        if (available)
            QTRY_VERIFY(biometrics.available());

        biometrics.authenticate(QStringLiteral("Unlock Quillhaven"));
        // Counting both signals together ends the wait on either outcome.
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        QVERIFY(!biometrics.busy());
        if (failure.isEmpty())
            QCOMPARE(succeeded.count(), 1);
        else
            QCOMPARE(failed.constFirst().constFirst().toString(), failure);
        QCOMPARE(biometrics.available(), available);
    }

    void answerForAGoneObjectIsDropped()
    {
        // Held by pointer so that it can be destroyed while its verification is still running.
        auto doomed = std::make_unique<Biometrics>(nullptr);
        doomed->authenticate(QStringLiteral("Unlock"));
        doomed.reset();

        // The event loop runs until a witness's answer arrives; the doomed object's answer, handed back
        // meanwhile, must be dropped without touching it.
        Biometrics witness(nullptr);
        QSignalSpy failed(&witness, &Biometrics::failed);
        witness.authenticate(QStringLiteral("Unlock"));
        QTRY_COMPARE(failed.count(), 1);
    }
};

QUILLHAVEN_TEST_MAIN(BiometricsTest)
#include "tst_biometrics.moc"
