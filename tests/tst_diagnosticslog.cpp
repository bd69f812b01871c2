#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QSysInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "TestMain.h"
#include "TestSupport.h"
#include "diagnostics/Diagnostics.h"
#include "foundation/Clock.h"

#include <memory>

Q_LOGGING_CATEGORY(lcQml, "qml")

namespace {

using TestSupport::readAll;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QtMessageHandler handlerBelowLater = nullptr;
QStringList laterHandlerMessages;

// Stands for a handler installed after the diagnostics, as the test harness installs its own.
// Keeps the many lines of the thread test out of the test's own output.
void silentHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

void laterHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    laterHandlerMessages << message;
    if (handlerBelowLater)
        handlerBelowLater(type, context, message);
}

} // namespace

// The diagnostic log: redaction, the line format, rotation, lines from several threads and the shared
// installation.
class DiagnosticsLogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)));
    }

    void init()
    {
        QVERIFY(m_base.isValid());
        QDir(m_base.path()).removeRecursively();
        QDir().mkpath(m_base.path());
    }

    void redacts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Rule 2 takes the credential, rule 4 then the scheme word after the header's colon.
        QTest::addRow("authorization header") << "Authorization: Bearer abc.def.ghi"
                                              << "Authorization: <redacted> <redacted>";
        QTest::addRow("basic credential") << "sent Basic dXNlcjpwYXNz now" << "sent Basic <redacted> now";
        QTest::addRow("web token") << "got eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjMifQ.c2lnbmF0dXJl done"
                                   << "got <token> done";
        QTest::addRow("pin hash") << "hash sha256:0a1b2c:ffee99 stored" << "hash sha256:<redacted> stored";
        QTest::addRow("key in a sentence") << "the key=abc123 was used" << "the key=<redacted> was used";
        QTest::addRow("word that starts with key") << "keyboard: ready" << "keyboard: ready";
        QTest::addRow("quoted value keeps its quote") << R"(token: "abc def")" << R"(token: "<redacted> def")";
        QTest::addRow("json member") << R"({"password":"hunter2","name":"x"})"
                                     << R"({"password":"<redacted>","name":"x"})";
        QTest::addRow("value stops at ampersand") << "pin=1234&next=1" << "pin=<redacted>&next=1";
        QTest::addRow("e-mail address") << "mail ann.lee+q@example.org today" << "mail <email> today";
        QTest::addRow("31 key-like characters stay") << "id abcdefghijklmnopqrstuvwxyz01234 end"
                                                     << "id abcdefghijklmnopqrstuvwxyz01234 end";
        QTest::addRow("32 key-like characters") << "id abcdefghijklmnopqrstuvwxyz012345 end" << "id <redacted> end";
        QTest::addRow("32 characters and padding") << "id abcdefghijklmnopqrstuvwxyz012345== end"
                                                   << "id <redacted> end";
    }

    void redacts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Diagnostics::redact(text), expected);
    }

    void writesRedactedLinesWithLevelAndCategory()
    {
        Diagnostics diagnostics(nullptr);
        diagnostics.install(m_base.path());
        qWarning("password=hunter2 %%1");
        qCInfo(lcQml) << "loaded";

        const QList<QByteArray> lines = readAll(logPath()).split('\n');
        QCOMPARE(lines.size(), 4); // start line, two messages, and the empty piece after the last line feed
        QCOMPARE(lines.at(0), QByteArray("2026-03-04 05:06:07.089 [I] Quillhaven 1.0 started, Qt ")
                                  + qVersion() + ' ' + QSysInfo::prettyProductName().toUtf8());
        QCOMPARE(lines.at(1), QByteArray("2026-03-04 05:06:07.089 [W] password=<redacted> %1"));
        QCOMPARE(lines.at(2), QByteArray("2026-03-04 05:06:07.089 [I] qml: loaded"));
    }

    void rotatesOnlyAboveOneMebibyte_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotates");
        QTest::addRow("exactly 1 MiB") << Diagnostics::MaxLogBytes << false;
        QTest::addRow("one byte more") << Diagnostics::MaxLogBytes + 1 << true;
    }

    void rotatesOnlyAboveOneMebibyte()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotates);
        Diagnostics diagnostics(nullptr);
        diagnostics.install(m_base.path());
        const QByteArray full(size, 'x');
        writeFile(logPath(), full);
        writeFile(logPath() + ".1", "older\n");
        writeFile(logPath() + ".2", "oldest\n");

        qInfo("next");

        const QByteArray nextLine = "2026-03-04 05:06:07.089 [I] next\n";
        if (rotates) {
            QCOMPARE(readAll(logPath()), nextLine);
            QCOMPARE(readAll(logPath() + ".1"), full);
            QCOMPARE(readAll(logPath() + ".2"), QByteArray("older\n"));
        } else {
            QCOMPARE(readAll(logPath()), full + nextLine);
            QCOMPARE(readAll(logPath() + ".1"), QByteArray("older\n"));
        }
    }

    void linesFromSeveralThreadsStayWhole()
    {
        const QtMessageHandler original = qInstallMessageHandler(silentHandler);
        auto diagnostics = std::make_unique<Diagnostics>(nullptr);
        diagnostics->install(m_base.path());
        constexpr int Threads = 4;
        constexpr int LinesEach = 300;
        const QByteArray padding = QByteArray("a long line ").repeated(15);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back(QThread::create([t, padding] {
                for (int line = 0; line < LinesEach; ++line)
                    qInfo("thread %d line %d %s", t, line, padding.constData());
            }));
            threads.back()->start();
        }
        for (auto &thread : threads)
            QVERIFY(thread->wait(60000));
        diagnostics.reset();
        qInstallMessageHandler(original);

        const QList<QByteArray> lines = readAll(logPath()).split('\n').mid(1); // after the start line
        QCOMPARE(lines.size(), Threads * LinesEach + 1);
        QVERIFY(lines.last().isEmpty());
        const QRegularExpression whole(QStringLiteral(R"(^2026-03-04 05:06:07\.089 \[I\] thread \d line \d+ (a long line ){15}$)"));
        QSet<QByteArray> seen;
        for (const QByteArray &line : lines.mid(0, lines.size() - 1)) {
            QVERIFY2(whole.match(QString::fromUtf8(line)).hasMatch(), line.constData());
            seen.insert(line);
        }
        QCOMPARE(seen.size(), Threads * LinesEach);
    }

    void secondInstanceSharesTheInstallation()
    {
        auto first = std::make_unique<Diagnostics>(nullptr);
        first->install(m_base.path());
        QTemporaryDir elsewhere;
        Diagnostics second(nullptr);
        second.install(elsewhere.path());
        QCOMPARE(second.logDirectory(), first->logDirectory());

        first.reset();
        qInfo("after the first is gone");
        QVERIFY(readAll(logPath()).endsWith("[I] after the first is gone\n"));
    }

    void laterHandlerStaysAfterTheLastUninstall()
    {
        const QtMessageHandler original = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(original);
        auto diagnostics = std::make_unique<Diagnostics>(nullptr);
        diagnostics->install(m_base.path());
        handlerBelowLater = qInstallMessageHandler(laterHandler);
        QVERIFY(handlerBelowLater == &Diagnostics::messageHandler);
        laterHandlerMessages.clear();

        diagnostics.reset();
        qInfo("still heard");
        QVERIFY(qInstallMessageHandler(original) == &laterHandler);
        QCOMPARE(laterHandlerMessages, QStringList{QStringLiteral("still heard")});
        // Without an installation nothing more reaches the file.
        QVERIFY(!readAll(logPath()).contains("still heard"));
    }

private:
    [[nodiscard]] QString logPath() const { return m_base.path() + QStringLiteral("/logs/quillhaven.log"); }

    QTemporaryDir m_base;
};

QUILLHAVEN_TEST_GUILESS_MAIN(DiagnosticsLogTest)
#include "tst_diagnosticslog.moc"
