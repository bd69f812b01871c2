/*
 * Builds support bundles from throwaway folders and checks what lands in them under the Documents
 * folder. Before a test runs, init() clears old data and installs a new Diagnostics on a fresh
 * temporary base. The test then adds its own input, such as a settings database or crash files,
 * before it asks for the bundle. A frozen clock makes the bundle's folder name and creation time
 * predictable.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "diagnostics/Diagnostics.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"

#include <memory>

namespace {

using TestSupport::readAll;

// QVERIFY returns from this helper alone, so a failed open marks the test as failed while the
// caller carries on. QFile creates no folders, so the parent folder must exist already.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Support bundles: what they hold, what they leave out and what they redact.
class SupportBundleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        // The bundle's name and its Created line both come from this instant: 2026-03-04 05:06:07
        // becomes 20260304-050607.
        Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    }

    void init()
    {
        TestSupport::clearAppData();
        // With the clock frozen, bundles share one folder name, so files left by an earlier test
        // would show up in the next test's listing.
        QDir(documents()).removeRecursively();
        m_base = std::make_unique<QTemporaryDir>();
        m_diagnostics = std::make_unique<Diagnostics>(nullptr);
        m_diagnostics->install(m_base->path());
    }

    void cleanup()
    {
        // Diagnostics may hold the raw pointer given to setDatabase(), so it goes before the
        // database it points to.
        m_diagnostics.reset();
        m_database.reset();
    }

    void freshBundleHasNoCrashesFolder()
    {
        const QString folder = m_diagnostics->createSupportBundle();
        QCOMPARE(folder, documents() + QStringLiteral("/Quillhaven-support-20260304-050607"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"info.txt", "logs", "settings.json"}));
        const QList<QByteArray> info = readAll(folder + QStringLiteral("/info.txt")).split('\n');
        QCOMPARE(info.size(), 8);
        QCOMPARE(info.at(0), QByteArray("Quillhaven 1.0"));
        QCOMPARE(info.at(5), QByteArray("Created 2026-03-04T05:06:07"));
        QCOMPARE(info.at(6), QByteArray("Crash on last run: no"));
        // Without a ready database the settings are an empty object.
        QCOMPARE(QJsonDocument::fromJson(readAll(folder + QStringLiteral("/settings.json"))).object(), QJsonObject());
        QVERIFY(readAll(folder + QStringLiteral("/logs/quillhaven.log")).contains("[I] Quillhaven 1.0 started"));
    }

    void settingsLeaveSecretsOutAndRedactValues()
    {
        m_database = std::make_unique<DatabaseManager>(nullptr);
        QVERIFY(m_database->ready());
        const QList<std::pair<QString, QString>> rows{
            {"lockPin", "sha256:00ff:11ee"},   {"cloudServerUrl", "https://sync.example"},
            {"lockFailures", "2"},             {"lockUntil", "1772600000000"},
            {"shareUsageStats", "1"},          {"tourDone", "1"},
            {"lockEnabled", "1"},              {"useBiometric", "0"},
            {"guestMode", "1"},                {"currency", "EUR"},
            {"accent", "write to ann@example.org"},
        };
        // The final comparison covers the whole settings object, so rows already in the table have
        // to go first.
        QSqlQuery query(m_database->database());
        QVERIFY(query.exec(QStringLiteral("DELETE FROM settings")));
        for (const auto &[key, value] : rows) {
            QVERIFY(query.prepare(QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?)")));
            query.addBindValue(key);
            query.addBindValue(value);
            QVERIFY(query.exec());
        }
        m_diagnostics->setDatabase(m_database.get());

        const QString folder = m_diagnostics->createSupportBundle();
        const QJsonObject settings = QJsonDocument::fromJson(readAll(folder + QStringLiteral("/settings.json"))).object();
        // Five of the eleven rows remain. The PIN, the lock counters, the server address, the
        // usage flag and the tour flag are absent, and the address inside the accent text is
        // masked while the words around it stay.
        QCOMPARE(settings, (QJsonObject{{"lockEnabled", "1"},
                                        {"useBiometric", "0"},
                                        {"guestMode", "1"},
                                        {"currency", "EUR"},
                                        {"accent", "write to <email>"}}));
    }

    void crashFilesAreCopiedDumpsUnchanged()
    {
        const QString crashes = m_base->path() + QStringLiteral("/logs/crashes");
        // The explicit length carries the bytes behind the embedded NUL, where a conversion from a
        // plain C string would stop. The mail address and the long run of characters would be
        // altered if the dump were treated as text.
        const QByteArray dump = QByteArray("frame ann@example.org abcdefghijklmnopqrstuvwxyz0123456789\0\xff\n", 62);
        writeBytes(crashes + QStringLiteral("/crash-20260301-101010.DMP"), dump);
        writeBytes(crashes + QStringLiteral("/crash-20260301-101011.txt"), "signal 22 (SIGABRT)\r\npassword=hunter2\r\n");
        writeBytes(m_base->path() + QStringLiteral("/logs/quillhaven.log.1"), "token: abc\nfine\n");

        const QString folder = m_diagnostics->createSupportBundle();
        QCOMPARE(readAll(folder + QStringLiteral("/crashes/crash-20260301-101010.DMP")), dump);
        QCOMPARE(readAll(folder + QStringLiteral("/crashes/crash-20260301-101011.txt")),
                 QByteArray("signal 22 (SIGABRT)\r\npassword=<redacted>\r\n"));
        QCOMPARE(readAll(folder + QStringLiteral("/logs/quillhaven.log.1")), QByteArray("token: <redacted>\nfine\n"));
        // Rotated logs are copied if they exist; a missing one leaves no empty file behind.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/logs/quillhaven.log.2")));
    }

private:
    [[nodiscard]] static QString documents()
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    // Stays alive through cleanup(). The next init() replaces it, which deletes the old folder
    // after the Diagnostics using it is gone.
    std::unique_ptr<QTemporaryDir> m_base;
    std::unique_ptr<Diagnostics> m_diagnostics;
    std::unique_ptr<DatabaseManager> m_database;
};

QUILLHAVEN_TEST_GUILESS_MAIN(SupportBundleTest)
#include "tst_supportbundle.moc"
