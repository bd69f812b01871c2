/*
 * Runs export, preview, restore, reset and erase on a real SQLite file and compares whole tables
 * before and after. The helpers turn both database rows and JSON rows into maps in a common order,
 * so a snapshot can be checked against a file or a later snapshot. Seeded rows pass once through
 * the managers before the snapshot is taken, because a later save would otherwise change them. The
 * clock is fixed, which makes file names predictable, and restart and quit only count their calls,
 * so the test process lives on after a reset. init() clears the app data, the export folder and
 * the counters before each test.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include "TestMain.h"
#include "app/AppManager.h"
#include "diagnostics/ProcessStatus.h"
#include "foundation/Clock.h"
#include "TestSupport.h"

namespace {

using Rows = QList<QVariantMap>;
using Snapshot = QMap<QString, Rows>;

// The time set in initTestCase(), 16 December 2026 at 14:30:05, as it appears in file names. The
// two have to be changed together.
const QString Stamp = QStringLiteral("20261216-143005");

QStringList allTables()
{
    // Settings are added here because dataTables() leaves them out; their rows have a text key in
    // place of a numeric id.
    return dataTables() + QStringList{QStringLiteral("settings")};
}

// Names the column that identifies a row. The SQL query and the JSON sort both use it, which lets
// their lists be compared row by row.
QString orderOf(const QString &table)
{
    return table == QLatin1String("settings") ? QStringLiteral("key") : QStringLiteral("id");
}

// Reads through the hub's own connection. A failed query gives an empty list just as an empty
// table does, so tests that depend on content check the size as well.
Rows rowsOf(const AppManager &hub, const QString &table)
{
    Rows rows;
    QSqlQuery query(hub.database()->database());
    // A table or column name cannot be bound as a parameter, so it is placed in the text; the
    // callers pass fixed names.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, orderOf(table))))
        return rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        rows.append(row);
    }
    return rows;
}

// Holds what is stored, not what the managers have in memory, so edits have to be flushed before
// this is called.
Snapshot snapshot(const AppManager &hub)
{
    Snapshot tables;
    for (const QString &table : allTables())
        tables.insert(table, rowsOf(hub, table));
    return tables;
}

Rows jsonRows(const QJsonValue &array, const QString &table)
{
    Rows rows;
    for (const QJsonValue &row : array.toArray())
        rows.append(row.toObject().toVariantMap());
    const QString order = orderOf(table);
    std::sort(rows.begin(), rows.end(), [&order](const QVariantMap &a, const QVariantMap &b) {
        // Padding with zeros on the left makes ids sort as numbers: "10" would come before "9" as
        // text, but "...09" comes before "...10". Setting keys end up ordered by length first,
        // unlike in SQL, so the tests look those rows up by key.
        return a.value(order).toString().rightJustified(20, u'0') < b.value(order).toString().rightJustified(20, u'0');
    });
    return rows;
}

// The settings rows that belong to the device and never travel in either direction.
Rows withoutDeviceLocal(Rows rows)
{
    // Works on its own copy of the list, so the snapshot it came from stays complete.
    rows.removeIf([](const QVariantMap &row) { return SettingsManager::isDeviceLocalKey(row.value("key").toString()); });
    return rows;
}

// Gives an invalid QVariant for a missing key and also for a row that has a key but no value. A
// test that must tell the two apart has to find the row itself.
QVariant valueOf(const Rows &rows, const QString &key)
{
    for (const QVariantMap &row : rows) {
        if (row.value("key") == key)
            return row.value("value");
    }
    return {};
}

// Binds the values to the question marks in order, so they need no quoting. False covers a
// statement that could not be prepared as well as one that failed to run.
bool exec(const AppManager &hub, const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(hub.database()->database());
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

// A file that is missing or not a JSON object gives an empty object, so the caller's comparisons
// fail on absent keys.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray backupText(const QJsonObject &tables)
{
    // The smallest envelope that a restore accepts: the app name, a format number and the tables.
    // The export time is not needed.
    return QJsonDocument(QJsonObject{{"app", "Quillhaven"}, {"format", 1}, {"tables", tables}}).toJson();
}

// The name within the folder is fixed, so a second call with the same folder replaces the first
// file. An empty URL means that writing failed. The file is closed on return, which puts the
// content on disk before the caller uses it.
QUrl writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("chosen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return {};
    return QUrl::fromLocalFile(path);
}

using TestSupport::documents;

// Rows in every data table (members through their model, the others with SQL, text that would break a pasted
// statement included), and preferences through the settings; then every manager loads and saves them once, so
// the snapshot is what the managers keep.
void seedEveryTable(AppManager &hub)
{
    // Quotes, an apostrophe and a letter outside ASCII have to survive both SQL and JSON
    // unchanged.
    hub.members()->addMember(QStringLiteral("Zoë \"Z\" O'Neil"), QStringLiteral("#10b981"));
    hub.members()->addMember(QStringLiteral("Ravi"), QStringLiteral("#f59e0b"));
    const QString tricky = QStringLiteral("x'); DROP TABLE notes; -- \u00e9\u4e2d");
    // Larger than 32 bits can hold, so a value cut short on its way through JSON would show in the
    // comparison.
    const qlonglong updated = 1765000000000;
    bool written = true;
    // The ids leave gaps and do not start at 1, so a restore that numbered the rows afresh would
    // be noticed.
    for (int id : {3, 8}) {
        // After the first failure the chain runs no further statement, and the single check after
        // the loop reports it.
        written = written
            && exec(hub,
                    "INSERT INTO spaces (id, name, member_ids, updated_at, position, blocks, tasks, expenses, currency) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {id, tricky, "[0,1]", updated, id, "[]", "[]", "[]", "EUR"})
            && exec(hub,
                    "INSERT INTO trips (id, title, destination, start_date, end_date, member_ids, updated_at, position, "
                    "itinerary) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {id, "Lisbon", tricky, "2026-12-20", "2026-12-27", "[0]", updated, id, "[]"})
            && exec(hub,
                    "INSERT INTO budget_lists (id, title, member_ids, updated_at, position, entries, currency) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {id, tricky, "[0,1]", updated, id, "[]", "EUR"})
            && exec(hub,
                    "INSERT INTO todo_lists (id, title, member_ids, updated_at, position, tasks) VALUES (?, ?, ?, ?, ?, ?)",
                    {id, tricky, "[0]", updated, id, "[]"})
            && exec(hub, "INSERT INTO notes (id, title, body, updated_at, position) VALUES (?, ?, ?, ?, ?)",
                    {id, tricky, "<b>body</b>\n\"quoted\"", updated, id});
    }
    // A failed check here records the failure but returns only from this helper; the calling test
    // goes on.
    QVERIFY(written);
    hub.settings()->setTheme(QStringLiteral("dark"));
    hub.settings()->setCurrency(QStringLiteral("USD"));
    // The managers do not know of rows inserted by SQL until they load them. The reload therefore
    // comes before the flush, which then writes the rows in the managers' own form.
    hub.reloadTables(QSet<QString>(dataTables().cbegin(), dataTables().cend()));
    hub.flushAll();
}

} // namespace

class BackupTest : public QObject
{
    Q_OBJECT

private:
    int m_restarts = 0;
    // What the restart function answers. False plays the case in which the new copy of the app
    // could not be started.
    bool m_restartStarts = true;
    int m_quits = 0;

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        Clock::setNow(QDateTime(QDate(2026, 12, 16), QTime(14, 30, 5)));
        // Counts the call instead of starting another process, and reads the answer at the time of
        // the call, so each test can choose it.
        AppManager::setRestartFunction([this] {
            ++m_restarts;
            return m_restartStarts;
        });
        AppManager::setQuitFunction([this] { ++m_quits; });
    }

    void init()
    {
        TestSupport::clearAppData();
        // A test may have left a file where the folder belongs. remove() deletes a file and does
        // nothing to a folder; removeRecursively() below takes care of the folder.
        QFile::remove(documents());
        QDir(documents()).removeRecursively();
        m_restarts = 0;
        m_restartStarts = true;
        m_quits = 0;
    }

    void roundTripIntoAFreshDataFolder()
    {
        // These outlive the first hub, because the second one starts on cleared data and is
        // compared with them.
        Snapshot before;
        QString path;
        QVariantMap preview;
        {
            AppManager hub;
            // With no heartbeat, nothing is saved between the snapshot and the export.
            hub.stopLoop();
            seedEveryTable(hub);
            hub.settings()->setPin(QStringLiteral("1234"));
            hub.settings()->setShareUsageStats(true);
            hub.settings()->setTourDone(true);
            // A wrong PIN leaves a failure count in the settings, one of the rows that must stay
            // out of the file.
            QVERIFY(!hub.settings()->verifyPin(QStringLiteral("0000")));
            hub.flushAll();
            before = snapshot(hub);
            // Two empty tables would compare as equal, so the seed has to be there before a match
            // means anything.
            for (const QString &table : dataTables())
                QVERIFY2(before.value(table).size() >= 2, qPrintable(table));
            // Shows that the failure count was stored; otherwise its absence from the file below
            // would prove nothing.
            QVERIFY(!valueOf(before.value("settings"), "lockFailures").toString().isEmpty());

            path = hub.exportBackup();
            QCOMPARE(path, QDir::toNativeSeparators(documents() + "/Quillhaven-backup-" + Stamp + ".json"));
            const QJsonObject document = readJson(path);
            QCOMPARE(document.value("app").toString(), QStringLiteral("Quillhaven"));
            QCOMPARE(document.value("format").toInt(), 1);
            QCOMPARE(document.value("exportedAt").toString(), QStringLiteral("2026-12-16T14:30:05"));
            QVERIFY(!document.contains("account"));
            const QJsonObject tables = document.value("tables").toObject();
            // Six data tables and the settings. The exact count also shows that no further table
            // leaves the device.
            QCOMPARE(tables.keys().size(), 7);
            for (const QString &table : dataTables())
                QCOMPARE(jsonRows(tables.value(table), table), before.value(table));

            // The PIN hash and the device's own state never leave it.
            const Rows settings = jsonRows(tables.value("settings"), "settings");
            // These keys are set or filled on this device by the calls above or by the hub itself,
            // and a restore elsewhere must not bring them along.
            for (const char *key : {"lockFailures", "lockUntil", "shareUsageStats", "tourDone", "lastProcessedDay"})
                QVERIFY2(!valueOf(settings, key).isValid(), key);
            QCOMPARE(valueOf(settings, "theme").toString(), QStringLiteral("dark"));
            const auto pinRow = std::find_if(settings.cbegin(), settings.cend(),
                                             [](const QVariantMap &row) { return row.value("key") == "lockPin"; });
            QVERIFY(pinRow != settings.cend());
            // The PIN's row is exported with its key alone. Comparing the whole map shows that no
            // value or other column comes with it.
            QCOMPARE(*pinRow, (QVariantMap{{"key", "lockPin"}}));

            preview = hub.previewImport(QUrl::fromLocalFile(path));
            QVERIFY(preview.value("ok").toBool());
            QCOMPARE(preview.value("error").toString(), QString());
            QCOMPARE(preview.value("format").toInt(), 1);
            QCOMPARE(preview.value("exportedAt").toString(), QStringLiteral("2026-12-16T14:30:05"));
            QCOMPARE(preview.value("fileName").toString(), "Quillhaven-backup-" + Stamp + ".json");
            const QVariantMap counts = preview.value("counts").toMap();
            int total = 0;
            for (const QString &table : dataTables()) {
                QCOMPARE(counts.value(table).toInt(), before.value(table).size());
                total += before.value(table).size();
            }
            QCOMPARE(counts.value("settings").toInt(), settings.size());
            // The total counts rows of the data tables; settings have an entry in the counts but
            // are left out of the sum.
            QCOMPARE(preview.value("total").toInt(), total);

            // Signed out, the data export is the backup under its own name.
            const QString myData = hub.exportMyData();
            QCOMPARE(myData, QDir::toNativeSeparators(documents() + "/Quillhaven-my-data-" + Stamp + ".json"));
            // Even the export time matches, because the clock does not move between the two calls.
            QCOMPARE(readJson(myData), document);
        }

        // The first hub is gone by now, so its database is closed and it cannot write anything
        // back after the clearing.
        TestSupport::clearAppData();
        {
            AppManager fresh;
            fresh.stopLoop();
            // What a new data folder holds before the restore, for comparison with the copy that
            // the restore makes of it.
            const Snapshot replaced = snapshot(fresh);
            const QVariantMap result = fresh.importData(QUrl::fromLocalFile(path));
            QVERIFY2(result.value("ok").toBool(), qPrintable(result.value("error").toString()));
            QCOMPARE(result.value("error").toString(), QString());
            // The restore has to report the same counts that the preview announced for this file.
            QCOMPARE(result.value("counts"), preview.value("counts"));
            const QString copy = result.value("backupPath").toString();
            QCOMPARE(copy, QDir::toNativeSeparators(documents() + "/Quillhaven-pre-restore-" + Stamp + ".json"));
            const QJsonObject copied = readJson(copy).value("tables").toObject();
            for (const QString &table : dataTables())
                QCOMPARE(jsonRows(copied.value(table), table), replaced.value(table));

            const Snapshot after = snapshot(fresh);
            // Compares every column, so ids and positions have to come back as they were and not
            // just the texts.
            for (const QString &table : dataTables())
                QCOMPARE(after.value(table), before.value(table));
            QCOMPARE(withoutDeviceLocal(after.value("settings")), withoutDeviceLocal(before.value("settings")));
            // The managers hold the restored rows; the PIN and lockout stayed behind.
            QCOMPARE(fresh.members()->nameOf(before.value("members").last().value("id").toInt()), QStringLiteral("Ravi"));
            QCOMPARE(fresh.settings()->theme(), QStringLiteral("dark"));
            QCOMPARE(fresh.settings()->currency(), QStringLiteral("USD"));
            // The file carried the PIN's key without a value, so the restore must not leave this
            // device with a PIN.
            QVERIFY(!fresh.settings()->hasPin());
            QCOMPARE(fresh.settings()->pinFailures(), 0);
            QVERIFY(!fresh.settings()->shareUsageStats());
        }
        {
            // A further hub starts on the restored file. The rows have to be on disk and come
            // through a normal start unchanged.
            AppManager again;
            again.stopLoop();
            for (const QString &table : dataTables())
                QCOMPARE(rowsOf(again, table), before.value(table));
        }
    }

    void validationMessages_data()
    {
        // If chosen is false the URL stays empty; null content means that no file is written; a
        // size above 0 stretches the file to that length; an empty error marks a backup that is
        // accepted.
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("error");

        const QByteArray noData = "The backup contains no data.";
        const QByteArray noVersion = "This backup has no version number.";
        const QByteArray notJson = "This is not a Quillhaven backup (not valid JSON).";
        const auto damaged = [](const char *table) {
            return QCoreApplication::translate("QObject", "The backup is damaged (table %1).").arg(table);
        };
        const auto text = [](const QByteArray &message) { return QCoreApplication::translate("QObject", message); };
        const auto withFormat = [](const QByteArray &format) {
            return R"({"app": "Quillhaven", "format": )" + format + R"(, "tables": {"notes": []}})";
        };
        const auto withTables = [](const QByteArray &tables) {
            return R"({"app": "Quillhaven", "format": 1, "tables": )" + tables + "}";
        };

        QTest::addRow("nothing chosen") << false << QByteArray() << qint64(0) << text("No file was chosen.");
        QTest::addRow("missing file") << true << QByteArray() << qint64(0) << text("The file could not be opened.");
        // 256 * 1024 * 1024 bytes are still allowed, so this file gets as far as the parser and
        // fails there. One byte more is refused for its size.
        QTest::addRow("exactly the size limit") << true << QByteArray("{") << qint64(268435456) << text(notJson);
        QTest::addRow("one byte over the limit")
            << true << QByteArray("{") << qint64(268435457) << text("The file is too large to be a Quillhaven backup.");
        QTest::addRow("plain text") << true << QByteArray("hello") << qint64(0) << text(notJson);
        QTest::addRow("JSON array") << true << QByteArray("[]") << qint64(0) << text(notJson);
        QTest::addRow("other app") << true << QByteArray(R"({"app": "Other", "format": 1, "tables": {"notes": []}})")
                                   << qint64(0) << text("This is not a Quillhaven backup.");
        QTest::addRow("no app") << true << QByteArray(R"({"format": 1, "tables": {"notes": []}})") << qint64(0)
                                << text("This is not a Quillhaven backup.");
        QTest::addRow("no version") << true << QByteArray(R"({"app": "Quillhaven", "tables": {"notes": []}})")
                                    << qint64(0) << text(noVersion);
        // The version has to be a whole number of at least 1 and a JSON number, so the text "1"
        // does not count.
        for (const char *format : {"\"1\"", "0", "-1", "1.5"})
            QTest::addRow("format %s", format) << true << withFormat(format) << qint64(0) << text(noVersion);
        // Only format 1 is known, so 2 already counts as newer and has a message of its own.
        QTest::addRow("newer format") << true << withFormat("2") << qint64(0)
                                      << text("This backup was made by a newer version of Quillhaven. Update the app to restore it.");
        QTest::addRow("no tables") << true << QByteArray(R"({"app": "Quillhaven", "format": 1})") << qint64(0)
                                   << text(noData);
        QTest::addRow("tables not an object") << true << withTables("[]") << qint64(0) << text(noData);
        QTest::addRow("empty tables") << true << withTables("{}") << qint64(0) << text(noData);
        // Table names are matched by case, so "Notes" is as unknown as "sync_state". With unknown
        // names ignored, nothing is left to restore.
        QTest::addRow("unknown tables only") << true << withTables(R"({"sync_state": [], "Notes": []})") << qint64(0)
                                             << text(noData);
        // The table before it is fine, so the message has to name the table that is damaged and
        // not the first in the file.
        QTest::addRow("table not an array") << true << withTables(R"({"members": [], "trips": {}})") << qint64(0)
                                            << damaged("trips");
        // The first row is valid, so checking only the start of a table would miss this.
        QTest::addRow("row not an object") << true << withTables(R"({"spaces": [{"id": 1}, 2]})") << qint64(0)
                                           << damaged("spaces");
        QTest::addRow("id as text") << true << withTables(R"({"notes": [{"id": "5"}]})") << qint64(0)
                                    << damaged("notes");
        QTest::addRow("row without id") << true << withTables(R"({"todo_lists": [{"title": "x"}]})") << qint64(0)
                                        << damaged("todo_lists");
        // A settings row is identified by its key, which has to be text, where the other tables
        // need a numeric id.
        QTest::addRow("settings key as number")
            << true << withTables(R"({"notes": [], "settings": [{"key": 5, "value": "x"}]})") << qint64(0)
            << damaged("settings");
        // JSON does not tell 1.0 from 1, so this passes as format 1. A table without rows is valid
        // content too.
        QTest::addRow("format 1.0, notes only") << true << withFormat("1.0") << qint64(0) << QString();
    }

    void validationMessages()
    {
        QFETCH(bool, chosen);
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, error);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QUrl url;
        // The path is set even if no file is written to it, which gives the case of a missing
        // file.
        if (chosen)
            url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("chosen.json")));
        // Tests for null and not for empty, because null is the mark for writing no file.
        if (!content.isNull()) {
            url = writeFile(dir, content);
            if (size > 0) {
                // Sparse: the size check must come before the file is read.
                QFile file(url.toLocalFile());
                // The added bytes read as zeros and take next to no disk space. After the "{" they
                // are not valid JSON, which is the error expected at the limit.
                QVERIFY(file.resize(size));
            }
        }

        AppManager hub;
        hub.stopLoop();
        const QVariantMap preview = hub.previewImport(url);
        QCOMPARE(preview.value("error").toString(), error);
        QCOMPARE(preview.value("ok").toBool(), error.isEmpty());
        if (error.isEmpty()) {
            QCOMPARE(preview.value("total").toInt(), 0);
            // Only tables that the file holds get an entry, here one with zero rows.
            QCOMPARE(preview.value("counts").toMap(), (QVariantMap{{"notes", 0}}));
            return;
        }
        const QVariantMap imported = hub.importData(url);
        // Comparing the whole map shows that a refused file yields no path of a copy. The check
        // below confirms that none was written.
        QCOMPARE(imported, (QVariantMap{{"ok", false}, {"error", error}}));
        QVERIFY(QDir(documents()).isEmpty());
    }

    void restoreRefusesIdsTheManagersCannotHold_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("valid");

        // Ids have to be whole numbers that fit an int and leave room for the next one. 2147483647
        // is the highest int, so nothing could follow it; 4294967297 is 2^32 + 1 and would turn
        // into 1 if cut to 32 bits.
        for (const char *id : {"0", "-1", "2147483647", "4294967297", "1.5"})
            QTest::addRow("notes %s", id) << "notes" << QByteArray(id) << false;
        // 0 is missing here on purpose of the range: it is valid for members and refused for
        // notes.
        for (const char *id : {"-1", "2147483647", "4294967297", "1.5"})
            QTest::addRow("members %s", id) << "members" << QByteArray(id) << false;
        // The bounds themselves: member 0 is the user, and the highest id still leaves room for the next.
        QTest::addRow("members 0") << "members" << QByteArray("0") << true;
        QTest::addRow("notes 2147483646") << "notes" << QByteArray("2147483646") << true;
    }

    void restoreRefusesIdsTheManagersCannotHold()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, id);
        QFETCH(bool, valid);

        AppManager hub;
        hub.stopLoop();
        seedEveryTable(hub);
        const Snapshot before = snapshot(hub);
        QTemporaryDir dir;
        // The id goes into the text without quotes, so the reader meets it as a JSON number,
        // exactly as the row spells it.
        const QUrl url = writeFile(dir, R"({"app": "Quillhaven", "format": 1, "tables": {")" + table.toUtf8()
                                            + R"(": [{"id": )" + id + "}]}}");

        const QString error = valid ? QString()
                                    : QCoreApplication::translate("QObject", "The backup is damaged (table %1, id %2).")
                                          .arg(table, QString::fromLatin1(id));
        // The preview has to find the fault already, with the same message that the restore gives.
        QCOMPARE(hub.previewImport(url).value("error").toString(), error);
        const QVariantMap result = hub.importData(url);
        QCOMPARE(result.value("error").toString(), error);
        if (valid) {
            // The seeded rows of this table are replaced and not merged with, so a single row
            // remains.
            QCOMPARE(rowsOf(hub, table).size(), 1);
            QCOMPARE(rowsOf(hub, table).first().value("id").toLongLong(), id.toLongLong());
            return;
        }
        // The check of the ids comes before any table is touched and before the copy of the
        // current data is made.
        QCOMPARE(snapshot(hub), before);
        QVERIFY(QDir(documents()).isEmpty());
    }

    void restoreRefusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("zero device") << "device";
        QTest::addRow("named pipe") << "pipe";
    }

    void restoreRefusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // Reading from this device never reaches an end, so it has to be refused before a read to
        // the end of the file.
        QString path = QStringLiteral("/dev/zero");
        if (kind == QLatin1String("pipe")) {
            // Nobody writes to it: opening it for reading would wait for ever.
            path = dir.filePath(QStringLiteral("backup.json"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }

        AppManager hub;
        hub.stopLoop();
        const QString error = QStringLiteral("The file could not be opened.");
        QCOMPARE(hub.previewImport(QUrl::fromLocalFile(path)), (QVariantMap{{"ok", false}, {"error", error}}));
        QCOMPARE(hub.importData(QUrl::fromLocalFile(path)), (QVariantMap{{"ok", false}, {"error", error}}));
        QVERIFY(QDir(documents()).isEmpty());
    }

    // The read takes what the file holds, not the whole size limit: reserving 256 MiB for every file made the
    // preview and the restore of a small backup fail wherever address space is limited.
    void readingASmallBackupReservesLittleMemory()
    {
        QTemporaryDir dir;
        const QUrl url = writeFile(dir, backupText(QJsonObject{{"notes", QJsonArray()}}));
        AppManager hub;
        hub.stopLoop();
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_AS, &saved), 0);
        rlimit tight = saved;
        // The reading is in kilobytes, so 500000 kB would give (500000 + 131072) * 1024 =
        // 646217728 bytes. The 128 MiB of headroom is half the size limit for backups, so
        // reserving the full limit has to fail.
        tight.rlim_cur = rlim_t(ProcessStatus::kilobytes(0, "VmSize") + 128 * 1024) * 1024;
        // Only the soft limit is lowered. A process may raise that again up to the hard limit,
        // which is how the old value is put back below.
        QCOMPARE(::setrlimit(RLIMIT_AS, &tight), 0);
        bool previewed = false;
        // Running out of address space shows as an exception here. It is caught so that the limit
        // is restored and the test fails in the usual way.
        try {
            previewed = hub.previewImport(url).value("ok").toBool();
        } catch (const std::bad_alloc &) {
        }
        ::setrlimit(RLIMIT_AS, &saved);
        // Checked only once the limit is restored, because a failed check returns at once and
        // would leave later tests short of memory.
        QVERIFY(previewed);
    }

    void twoRestoresInOneSecondKeepBothCopies()
    {
        AppManager hub;
        hub.stopLoop();
        seedEveryTable(hub);
        const Rows notes = rowsOf(hub, "notes");
        QVERIFY(!notes.isEmpty());
        QTemporaryDir dir;
        const QUrl url = writeFile(dir, backupText({{"notes", QJsonArray()}}));

        // The clock stands still, so both copies want the same file name. The second has to take
        // the suffix "-2" and not overwrite the first.
        const QVariantMap first = hub.importData(url);
        const QVariantMap second = hub.importData(url);
        QVERIFY2(first.value("ok").toBool() && second.value("ok").toBool(),
                 qPrintable(first.value("error").toString() + second.value("error").toString()));
        const QString firstCopy = first.value("backupPath").toString();
        const QString secondCopy = second.value("backupPath").toString();
        QCOMPARE(firstCopy, QDir::toNativeSeparators(documents() + "/Quillhaven-pre-restore-" + Stamp + ".json"));
        QCOMPARE(secondCopy, QDir::toNativeSeparators(documents() + "/Quillhaven-pre-restore-" + Stamp + "-2.json"));
        // The first copy still holds the notes that the first restore replaced.
        QCOMPARE(jsonRows(readJson(firstCopy).value("tables").toObject().value("notes"), "notes"), notes);
        // The second copy shows the state between the two restores, when the notes were already
        // empty.
        QCOMPARE(readJson(secondCopy).value("tables").toObject().value("notes").toArray().size(), 0);
    }

    // The restore in steps (the window shows each): a step out of its order, or after a refused file, changes
    // nothing and says that no file was chosen.
    void restoreStepsOutOfOrderChangeNothing()
    {
        AppManager hub;
        hub.stopLoop();
        seedEveryTable(hub);
        const Snapshot before = snapshot(hub);
        const QVariantMap noFile{{"ok", false}, {"error", "No file was chosen."}};
        // No file has been accepted yet, so both later steps have nothing to work on.
        QCOMPARE(hub.finishImport(), noFile);
        QCOMPARE(hub.backUpBeforeImport(), noFile);

        QTemporaryDir dir;
        QVERIFY(hub.beginImport(writeFile(dir, backupText({{"notes", QJsonArray()}}))).value("ok").toBool());
        // The refused file must also drop the one accepted just before. Otherwise the next two
        // steps would go on with a backup that is no longer chosen.
        QVERIFY(!hub.beginImport(writeFile(dir, QByteArray("not json"))).value("ok").toBool());
        QCOMPARE(hub.backUpBeforeImport(), noFile);
        QCOMPARE(hub.finishImport(), noFile);
        QCOMPARE(snapshot(hub), before);
        QVERIFY(!QFile::exists(documents() + "/Quillhaven-pre-restore-" + Stamp + ".json"));
    }

    void restoreBindsValuesIntoRealColumns()
    {
        AppManager hub;
        hub.stopLoop();
        seedEveryTable(hub);
        const Rows spaces = rowsOf(hub, "spaces");
        const QString tricky = QStringLiteral("x'); DROP TABLE notes; --");
        // The first note has a number given as text, two nulls, and two names that are not
        // columns, one of them holding SQL. The second has values of the wrong type. The to-do
        // list has nothing but an id. All three have to be restored.
        const QJsonObject tables{
            {"notes",
             QJsonArray{QJsonObject{{"id", 7},
                                    {"title", tricky},
                                    {"body", QJsonValue::Null},
                                    {"updated_at", "1700000000000"},
                                    {"position", QJsonValue::Null},
                                    {"no_such_column", "ignored"},
                                    {"title) VALUES (1); --", "ignored"}},
                        QJsonObject{{"id", 9}, {"title", 12.5}, {"body", QJsonArray{1}}, {"updated_at", true}}}},
            {"todo_lists", QJsonArray{QJsonObject{{"id", 4}}}}};
        QTemporaryDir dir;
        const QVariantMap result = hub.importData(writeFile(dir, backupText(tables)));
        QVERIFY2(result.value("ok").toBool(), qPrintable(result.value("error").toString()));
        // Both notes count as restored in spite of the ignored names.
        QCOMPARE(result.value("counts").toMap(), (QVariantMap{{"notes", 2}, {"todo_lists", 1}}));

        const Rows notes = rowsOf(hub, "notes");
        QCOMPARE(notes.size(), 2);
        QCOMPARE(notes.at(0).value("title").toString(), tricky);
        // A null body reads back as empty text, and so does the array given for the second note
        // below.
        QCOMPARE(notes.at(0).value("body").toString(), QString(""));
        // The text "1700000000000" reads back as the same number.
        QCOMPARE(notes.at(0).value("updated_at").toLongLong(), 1700000000000);
        // A number meant for a text column is kept as its text.
        QCOMPARE(notes.at(1).value("title").toString(), QStringLiteral("12.5"));
        QCOMPARE(notes.at(1).value("body").toString(), QString(""));
        // JSON true becomes 1 in a numeric column.
        QCOMPARE(notes.at(1).value("updated_at").toLongLong(), 1);
        const Rows todos = rowsOf(hub, "todo_lists");
        QCOMPARE(todos.size(), 1);
        // A column that the row does not mention ends up with an empty list, so the manager can
        // still parse it.
        QCOMPARE(todos.at(0).value("member_ids").toString(), QStringLiteral("[]"));
        // A table the file does not hold keeps its rows.
        QCOMPARE(rowsOf(hub, "spaces"), spaces);
    }

    void deviceLocalSettingsStayOnTheDevice()
    {
        AppManager hub;
        hub.stopLoop();
        SettingsManager *settings = hub.settings();
        // These calls give the device values that differ from the "0" which the file tries to put
        // in their place.
        settings->setPin(QStringLiteral("1234"));
        settings->setLockEnabled(true);
        settings->setUseBiometric(true);
        settings->setCloudServerUrl(QStringLiteral("https://here.example"));
        settings->setGuestMode(true);
        settings->setTheme(QStringLiteral("light"));
        // Stores the settings first, so that the rows read below include them.
        hub.flushAll();
        const Rows members = rowsOf(hub, "members");
        const Rows before = rowsOf(hub, "settings");

        QJsonArray rows;
        for (const char *key : {"lockPin", "lockEnabled", "useBiometric", "cloudServerUrl", "guestMode",
                                "lockFailures", "lockUntil", "shareUsageStats", "tourDone", "lastProcessedDay"})
            rows.append(QJsonObject{{"key", key}, {"value", "0"}});
        rows.append(QJsonObject{{"key", "theme"}, {"value", "dark"}});
        // A row without a value. If this setting is stored on the device, the loop below requires
        // it to stay as it was.
        rows.append(QJsonObject{{"key", "accent"}});
        QTemporaryDir dir;
        const QVariantMap result = hub.importData(writeFile(dir, backupText({{"settings", rows}})));
        QVERIFY2(result.value("ok").toBool(), qPrintable(result.value("error").toString()));

        const Rows after = rowsOf(hub, "settings");
        for (const QVariantMap &row : before) {
            const QString key = row.value("key").toString();
            // The theme is the one stored setting that may change, as the file holds a new value
            // for it.
            if (key != QLatin1String("theme"))
                QCOMPARE(valueOf(after, key), row.value("value"));
        }
        QCOMPARE(valueOf(after, "theme").toString(), QStringLiteral("dark"));
        QCOMPARE(settings->theme(), QStringLiteral("dark"));
        // The settings manager has to keep the old PIN in memory too, not just in the table.
        QVERIFY(settings->checkPin(QStringLiteral("1234")));
        QVERIFY(settings->lockEnabled());
        QVERIFY(settings->useBiometric());
        QCOMPARE(settings->cloudServerUrl(), QStringLiteral("https://here.example"));
        // The file holds settings alone, so the data tables are left as they are.
        QCOMPARE(rowsOf(hub, "members"), members);
    }

    void failedRestoreLeavesEveryTableAsItWas()
    {
        AppManager hub;
        hub.stopLoop();
        seedEveryTable(hub);
        const Snapshot before = snapshot(hub);
        const int memberCount = hub.members()->count();

        // Every table is replaced before the last one fails on a repeated id.
        QJsonObject tables{{"settings", QJsonArray{QJsonObject{{"key", "theme"}, {"value", "light"}}}}};
        // Gives each data table a valid row, so that a restore which stopped halfway would leave
        // "Replaced" or a lone id behind.
        for (const QString &table : dataTables())
            tables.insert(table, QJsonArray{QJsonObject{{"id", 1}, {"name", "Replaced"}}});
        // insert() replaces the entry that the loop made for the notes. The rows pass the checks
        // one by one, and the repeated id is only refused by the database.
        tables.insert("notes", QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 1}}});
        QTemporaryDir dir;
        const QVariantMap result = hub.importData(writeFile(dir, backupText(tables)));
        QVERIFY(!result.value("ok").toBool());
        const QString error = result.value("error").toString();
        // The middle of the message is SQLite's own error text, so only its word UNIQUE is checked
        // and the wording around it exactly.
        QVERIFY2(error.startsWith("Restoring failed (") && error.endsWith("). Your data was not changed.")
                     && error.contains("UNIQUE"),
                 qPrintable(error));

        // The rows replaced before the failure have to come back as well, so the restore is one
        // unit across all tables.
        QCOMPARE(snapshot(hub), before);
        // The managers must still show the old data too; a reload from half-restored tables would
        // show here.
        QCOMPARE(hub.members()->count(), memberCount);
        QCOMPARE(hub.settings()->theme(), QStringLiteral("dark"));
        // The copy of the data it meant to replace stays.
        QVERIFY(QFile::exists(documents() + "/Quillhaven-pre-restore-" + Stamp + ".json"));
    }

    void noRestoreWithoutACompleteCopyOfTheCurrentData()
    {
        AppManager hub;
        hub.stopLoop();
        seedEveryTable(hub);
        const Snapshot before = snapshot(hub);
        // No copy can be written: a file stands where the export folder belongs.
        QDir(documents()).removeRecursively();
        QFile blocker(documents());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QTemporaryDir dir;
        const QVariantMap result = hub.importData(writeFile(dir, backupText({{"notes", QJsonArray()}})));
        // The restore depends on the copy, so this failure comes before the first table is changed
        // and names no path.
        QCOMPARE(result, (QVariantMap{{"ok", false},
                                      {"error", "Could not back up your current data first, so nothing was changed."}}));
        QCOMPARE(snapshot(hub), before);
    }

    void resetAndEraseRestartWithEmptyTables_data()
    {
        QTest::addColumn<bool>("erase");
        // The answer of the restart function. The hub has to report success and quit in either
        // case.
        QTest::addColumn<bool>("started");
        QTest::addRow("reset") << false << true;
        QTest::addRow("erase") << true << true;
        // The new copy did not start: this one quits all the same, as it would save nothing more.
        QTest::addRow("reset, no new copy") << false << false;
        QTest::addRow("erase, no new copy") << true << false;
    }

    void resetAndEraseRestartWithEmptyTables()
    {
        QFETCH(bool, erase);
        QFETCH(bool, started);
        m_restartStarts = started;
        Rows settings;
        {
            AppManager hub;
            // The heartbeat is left running here, unlike in most tests of this class, because the
            // reset itself has to stop it.
            seedEveryTable(hub);
            hub.settings()->setPin(QStringLiteral("1234"));
            hub.settings()->setLockEnabled(true);
            hub.settings()->setUseBiometric(true);
            // Adds a failure count, so that there is lockout state for erasing to remove and for a
            // reset to keep.
            QVERIFY(!hub.settings()->verifyPin(QStringLiteral("0000")));
            hub.flushAll();
            settings = rowsOf(hub, "settings");

            QVERIFY(erase ? hub.eraseEverythingAndUnlock() : hub.resetToSampleData());
            QCOMPARE(m_restarts, 1);
            QCOMPARE(m_quits, 1);
            QVERIFY(!hub.running());
            // A heartbeat queued before the stop writes nothing back, nor does the closing hub.
            const int tick = hub.tick();
            // Gives a beat that was already queued its chance to run; the tick must not move.
            QCoreApplication::processEvents();
            QCOMPARE(hub.tick(), tick);
            // An edit made after the reset. The hub is destroyed right after it, and the
            // comparison of the kept settings below would show if it had been saved.
            hub.settings()->setTheme(QStringLiteral("light"));
        }

        // Reads the file through a separate connection once the hub is gone, so that no startup of
        // a new hub touches the tables first.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        {
            db.setDatabaseName(TestSupport::appDataFolder() + "/quillhaven.db");
            QVERIFY(db.open());
            for (const QString &table : dataTables()) {
                QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), db);
                QVERIFY(query.next());
                QVERIFY2(query.value(0).toInt() == 0, qPrintable(table));
            }
            QStringList erased{"lockPin", "lockEnabled", "useBiometric", "lockFailures", "lockUntil"};
            QSqlQuery query(QStringLiteral("SELECT key, value FROM settings"), db);
            QStringList kept;
            while (query.next()) {
                kept.append(query.value(0).toString());
                // A setting that stays has to keep its earlier value, which also covers the theme
                // changed after the reset.
                QCOMPARE(query.value(1), valueOf(settings, query.value(0).toString()));
            }
            for (const QVariantMap &row : settings) {
                const QString key = row.value("key").toString();
                // A key is missing exactly when everything is erased and it belongs to the lock. A
                // plain reset therefore keeps the PIN and the failure count.
                QCOMPARE(kept.contains(key), !(erase && erased.contains(key)));
            }
            db.close();
        }
        // Qt wants no handle or query left on a connection that is removed. The queries ended with
        // the block above, and this drops the last handle.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    }

    void resetAndEraseStopAtTheFirstRefusedDelete_data()
    {
        QTest::addColumn<bool>("erase");
        QTest::addColumn<QString>("refusingTable");
        // Members are the first data table and notes the last, so the refusal is tried at both
        // ends of the list.
        QTest::addRow("reset, members refused") << false << "members";
        QTest::addRow("reset, notes refused") << false << "notes";
        QTest::addRow("erase, settings refused") << true << "settings";
    }

    void resetAndEraseStopAtTheFirstRefusedDelete()
    {
        QFETCH(bool, erase);
        QFETCH(QString, refusingTable);
        AppManager hub;
        seedEveryTable(hub);
        hub.settings()->setPin(QStringLiteral("1234"));
        hub.flushAll();
        const Snapshot before = snapshot(hub);
        // A temporary trigger belongs to the connection that creates it, so it has to go through
        // the hub's own. It fires for each row about to be deleted and makes that statement fail,
        // which needs the seeded rows to be there.
        QVERIFY(exec(hub, QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON %1 "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(refusingTable)));

        QVERIFY(!(erase ? hub.eraseEverythingAndUnlock() : hub.resetToSampleData()));
        // Removed before the later checks, because the hub goes on saving and may delete rows of
        // this table.
        QVERIFY(exec(hub, QStringLiteral("DROP TRIGGER refuse")));
        QCOMPARE(m_restarts, 0);
        QCOMPARE(m_quits, 0);
        // Rows deleted before the refusal have to be back, so the deletes count as one unit.
        QCOMPARE(snapshot(hub), before);
        // The heartbeat runs again and saves as before.
        QVERIFY(hub.running());
        const int tick = hub.tick();
        // The tick moves only when the event loop runs, which this macro sees to while it waits.
        QTRY_VERIFY(hub.tick() > tick);
        hub.settings()->setTheme(QStringLiteral("light"));
        // Nothing flushes by hand here, so the new theme can reach the table only through a
        // heartbeat.
        QTRY_COMPARE(valueOf(rowsOf(hub, "settings"), "theme").toString(), QStringLiteral("light"));
    }

    void everythingRefusesWithoutADatabase()
    {
        QTemporaryDir dir;
        const QUrl url = writeFile(dir, backupText({{"notes", QJsonArray()}}));
        // A file where the data folder belongs: the database cannot open.
        QFile blocker(TestSupport::appDataFolder());
        // Has to happen before the hub is built, as the database is opened during construction.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        {
            AppManager hub;
            QVERIFY(!hub.database()->ready());
            QCOMPARE(hub.exportBackup(), QString());
            QCOMPARE(hub.importData(url), (QVariantMap{{"ok", false}, {"error", "The database is not available."}}));
            // A preview looks at the chosen file alone, so it works without a database.
            QVERIFY(hub.previewImport(url).value("ok").toBool());
            QVERIFY(!hub.resetToSampleData());
            // The refused reset must leave the heartbeat running, and the tick below shows that it
            // still beats.
            QVERIFY(hub.running());
            const int tick = hub.tick();
            QTRY_VERIFY(hub.tick() > tick);
        }
        QCOMPARE(m_restarts, 0);
        QCOMPARE(m_quits, 0);
        // Frees the path for the next test's data folder. The removal succeeds only on a file, so
        // it also shows that the hub did not put a folder in its place.
        QVERIFY(QFile::remove(TestSupport::appDataFolder()));
    }
};

QUILLHAVEN_TEST_MAIN(BackupTest)
#include "tst_backup.moc"
