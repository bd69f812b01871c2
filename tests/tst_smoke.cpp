#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "TestMain.h"
#include "TestSupport.h"

// Starts the built program as a user would (offscreen, test mode) and lets it end itself once its window has
// drawn a frame: a window that cannot be created, a crash or a QML warning on the way fails the test.
class SmokeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }

    void programShowsItsWindowAndEndsCleanly_data()
    {
        QTest::addColumn<bool>("sampleData");
        QTest::addColumn<int>("starts");

        QTest::addRow("first start") << false << 1;
        QTest::addRow("sample data") << true << 1;
        // The second start opens the store the first one wrote.
        QTest::addRow("restart") << false << 2;
    }

    void programShowsItsWindowAndEndsCleanly()
    {
        QFETCH(bool, sampleData);
        QFETCH(int, starts);
        TestSupport::clearAppData();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUILLHAVEN_TEST_MODE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QUILLHAVEN_TEST_QUIT_AFTER_MS"), QStringLiteral("300"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("QUILLHAVEN_TEST_SCRIPT"));
        if (sampleData)
            environment.insert(QStringLiteral("QUILLHAVEN_SAMPLE_DATA"), QStringLiteral("1"));
        else
            environment.remove(QStringLiteral("QUILLHAVEN_SAMPLE_DATA"));

        for (int start = 1; start <= starts; ++start) {
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(QUILLHAVEN_PROGRAM), {});
            QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
            // The program ends itself only after its first frame; the limit is generous for loaded machines.
            if (!program.waitForFinished(60'000)) {
                program.kill();
                program.waitForFinished();
                QFAIL(qPrintable(QStringLiteral("start %1: no frame drawn within a minute\n%2")
                                     .arg(start)
                                     .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
            }
            const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
            const QString failure = QStringLiteral("start %1: exit code %2\n%3").arg(start).arg(program.exitCode()).arg(errors);
            QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(failure));
            // QML prints its warnings with the file's address.
            static const QRegularExpression qmlWarning(QStringLiteral("qrc:/|file:/"));
            QVERIFY2(!errors.contains(qmlWarning), qPrintable(errors));
        }
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(SmokeTest)
#include "tst_smoke.moc"
