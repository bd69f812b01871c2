/*
 * Runs a separate helper program that dies in a chosen way, then checks the files it leaves under
 * a temporary base folder and what Diagnostics makes of them at the next start. The helper has to
 * be its own process, since a fatal signal raised here would end the test run itself. crash()
 * starts it and reports how it ended, then readAll() and dumpsIn() fetch the marker and the dumps
 * from logs/crashes. The last two tests use Diagnostics in this process, one on a helper's marker
 * and one on a marker written by hand. Each test has its own temporary folder, so no crash carries
 * over.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include "TestMain.h"
#include "TestSupport.h"
#include "diagnostics/Diagnostics.h"
#include "foundation/Clock.h"

#include <csignal>

namespace {

// The defaults describe a normal exit, so a run that never finished fails the callers' comparison
// with CrashExit instead of passing for a crash.
struct CrashRun
{
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = 0;
};

// Runs the helper, which installs the diagnostics under the base folder, logs the lines and crashes.
CrashRun crash(const QString &how, const QString &baseFolder, int lines, const QString &zone = QStringLiteral("UTC"))
{
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the helper sees this zone; the test process keeps its own, so times in the helper's
    // zone have to be converted here.
    environment.insert(QStringLiteral("TZ"), zone);
    helper.setProcessEnvironment(environment);
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.start(QStringLiteral(CRASH_HELPER), {how, baseFolder, QString::number(lines)});
    // False when the helper could not start or still runs after 60 seconds; leaving the function
    // then destroys the QProcess, which kills a helper that hangs.
    if (!helper.waitForFinished(60000))
        return {};
    return {helper.exitStatus(), helper.exitCode()};
}

using TestSupport::readAll;

QStringList dumpsIn(const QString &folder)
{
    // The pattern leaves out crash.marker and the filed .txt copies, and a folder that does not
    // exist gives an empty list.
    return QDir(folder).entryList({QStringLiteral("crash-*.dmp")}, QDir::Files);
}

} // namespace

// Crash capture in a helper program that dies, and the crash notice of the next start.
class CrashCaptureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }

    void crashLeavesMarker_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<bool>("dumps");

        // The abort row expects a cause in the "signal" form and no dump, the other rows an
        // exception code and one dump. The first line is fixed text, while the signal number comes
        // from the platform's own headers, so the two numbers need not agree.
        QTest::addRow("abort") << "abort" << int(SIGABRT) << QByteArray("signal 22 (SIGABRT)\r\n") << false;
        QTest::addRow("segfault") << "segv" << int(SIGSEGV) << QByteArray("exception 0xC0000005\r\n") << true;
        QTest::addRow("bus error") << "bus" << int(SIGBUS) << QByteArray("exception 0xC0000005\r\n") << true;
        QTest::addRow("division by zero") << "fpe" << int(SIGFPE) << QByteArray("exception 0xC0000094\r\n") << true;
        QTest::addRow("illegal instruction") << "ill" << int(SIGILL) << QByteArray("exception 0xC000001D\r\n") << true;
    }

    // The marker holds the cause and the last 40 log lines, oldest first, each ending CR LF; a fault also
    // leaves a backtrace; then the signal's default action ends the helper.
    void crashLeavesMarker()
    {
        QFETCH(QString, how);
        QFETCH(int, signalNumber);
        QFETCH(QByteArray, firstLine);
        QFETCH(bool, dumps);
        QTemporaryDir base;

        const CrashRun run = crash(how, base.path(), 100);

        QCOMPARE(run.exitStatus, QProcess::CrashExit);
        // For a process killed by a signal the exit code is the signal's number, so this shows the
        // helper died of the signal it was asked for and not of another one raised while handling
        // it.
        QCOMPARE(run.exitCode, signalNumber);
        const QString crashes = base.path() + QStringLiteral("/logs/crashes");
        const QByteArray marker = readAll(crashes + QStringLiteral("/crash.marker"));
        QVERIFY(marker.startsWith(firstLine));
        // Splitting at the line feed leaves the carriage return on each piece and one empty piece
        // after the final line end.
        QList<QByteArray> lines = marker.mid(firstLine.size()).split('\n');
        QCOMPARE(lines.takeLast(), QByteArray()); // the marker ends with a line end
        QCOMPARE(lines.size(), 40);
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines.at(i).endsWith(QByteArray("[I] line ") + QByteArray::number(61 + i) + '\r'),
                     lines.at(i).constData());
        }

        const QStringList dumpFiles = dumpsIn(crashes);
        QCOMPARE(dumpFiles.size(), dumps ? 1 : 0);
        if (dumps)
            QVERIFY(QFileInfo(crashes + QLatin1Char('/') + dumpFiles.first()).size() > 0);
    }

    // Three lines stay under the limit of 40, so the start line, pushed out in the 100-line run,
    // is still there.
    void markerHoldsFewLinesWhole()
    {
        QTemporaryDir base;
        QCOMPARE(crash(QStringLiteral("abort"), base.path(), 3).exitStatus, QProcess::CrashExit);
        const QList<QByteArray> lines = readAll(base.path() + QStringLiteral("/logs/crashes/crash.marker")).split('\n');
        QCOMPARE(lines.size(), 6); // cause, start line, three lines, and the empty piece after the last line feed
        QVERIFY(lines.at(1).contains("[I] Quillhaven 1.0 started"));
        QVERIFY(lines.at(4).endsWith("[I] line 3\r"));
    }

    // The dump's name is the local time of the crash, worked out inside the handler from the offset taken at
    // installation.
    void dumpIsNamedByLocalTime()
    {
        QTemporaryDir base;
        // This zone's offset is not a whole number of hours, so minutes lost from the offset would
        // show in the name.
        const QString zone = QStringLiteral("America/St_Johns");
        const auto wallClockThere = [&zone] {
            const QDateTime there = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(zone.toUtf8()));
            // The milliseconds are cut because the dump's name stops at seconds: a crash at
            // 10:00:00.400 is stamped 10:00:00, which would lie before a start taken at
            // 10:00:00.300. Dropping the zone makes the value comparable with the stamp parsed
            // below.
            return QDateTime(there.date(), there.time().addMSecs(-there.time().msec()));
        };
        const QDateTime before = wallClockThere();
        QCOMPARE(crash(QStringLiteral("segv"), base.path(), 1, zone).exitStatus, QProcess::CrashExit);
        const QDateTime after = wallClockThere();

        const QStringList dumps = dumpsIn(base.path() + QStringLiteral("/logs/crashes"));
        QCOMPARE(dumps.size(), 1);
        // Skips the 6 characters of "crash-" and takes 8 for the date, a hyphen and 6 for the
        // time.
        const QDateTime stamp = QDateTime::fromString(dumps.first().mid(6, 15), QStringLiteral("yyyyMMdd-HHmmss"));
        QVERIFY2(stamp.isValid(), qPrintable(dumps.first()));
        QVERIFY2(stamp >= before && stamp <= after, qPrintable(dumps.first()));
    }

    void nextStartShowsAndFilesTheCrash()
    {
        QTemporaryDir base;
        QCOMPARE(crash(QStringLiteral("segv"), base.path(), 2).exitStatus, QProcess::CrashExit);
        const QString crashes = base.path() + QStringLiteral("/logs/crashes");
        // Read before acknowledging, which takes the marker away; the copy is compared with both
        // the notice and the filed text.
        const QByteArray marker = readAll(crashes + QStringLiteral("/crash.marker"));

        Diagnostics diagnostics(nullptr);
        QSignalSpy changed(&diagnostics, &Diagnostics::crashedLastRunChanged);
        diagnostics.install(base.path());
        QVERIFY(diagnostics.crashedLastRun());
        QCOMPARE(diagnostics.crashInfo(), QString::fromUtf8(marker));
        QCOMPARE(changed.count(), 1);

        // A later instance shares the installation but reports no crash of its own.
        Diagnostics later(nullptr);
        later.install(QString());
        QVERIFY(!later.crashedLastRun());

        // The filed copy is named by the Clock at the moment of acknowledging, not by the time of
        // the crash, so a fixed time gives a known file name.
        Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        diagnostics.acknowledgeCrash();
        Clock::reset();
        QVERIFY(!diagnostics.crashedLastRun());
        QVERIFY(diagnostics.crashInfo().isEmpty());
        QCOMPARE(changed.count(), 2);
        QVERIFY(!QFile::exists(crashes + QStringLiteral("/crash.marker")));
        QCOMPARE(readAll(crashes + QStringLiteral("/crash-20260304-050607.txt")), marker);

        // With no crash left to acknowledge, a second call must not signal again.
        diagnostics.acknowledgeCrash();
        QCOMPARE(changed.count(), 2);
    }

    void longMarkerFillsTheNoticeWithItsStart()
    {
        QTemporaryDir base;
        QDir().mkpath(base.path() + QStringLiteral("/logs/crashes"));
        QFile marker(base.path() + QStringLiteral("/logs/crashes/crash.marker"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        // 5999 bytes, then a two-byte character cut in half by the 6000-byte limit.
        marker.write(QByteArray(5999, 'a') + "\xc3\xa9" + QByteArray(100, 'b'));
        // Closing writes out the buffered bytes before Diagnostics reads the file.
        marker.close();

        Diagnostics diagnostics(nullptr);
        diagnostics.install(base.path());
        // The 6000th byte is the first half of the two-byte character, which decodes to one
        // replacement character; none of the b's get through.
        QCOMPARE(diagnostics.crashInfo(), QString(5999, QLatin1Char('a')) + QChar::ReplacementCharacter);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(CrashCaptureTest)
#include "tst_crashcapture.moc"
