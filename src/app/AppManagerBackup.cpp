// Backup, data export, restore, reset and erase: the hub's operations that move the whole data set in and out
// of the database as one JSON file, or wipe it.

#include "app/AppManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

#include <cmath>
#include <utility>

#include "foundation/Clock.h"

namespace {

const QString AppName = QStringLiteral("Quillhaven");
const QString SettingsTable = QStringLiteral("settings");
constexpr int BackupFormat = 1;
// A restore reads the file whole; this bounds what it loads (256 MiB; exactly this size passes).
constexpr qint64 MaxBackupBytes = 268435456;
// The managers hold ids as int and step past the highest: a larger id would be cut short and collide.
constexpr double MaxRowId = 2147483646;

// The data tables followed by the settings: every table a backup holds, in the order all operations walk them.
const QStringList &backupTables()
{
    static const QStringList tables = dataTables() + QStringList{SettingsTable};
    return tables;
}

// Member 0 is the user; every other row starts at 1.
bool isUsableId(const QJsonValue &id, const QString &table)
{
    if (!id.isDouble())
        return false;
    const double number = id.toDouble();
    const double lowest = table == QLatin1String("members") ? 0 : 1;
    return number >= lowest && number <= MaxRowId && std::trunc(number) == number;
}

// The next free name of the export folder for a prefix and a second: "…-20261216-143005.json", then "…-2.json".
QString unusedPath(const QString &folder, const QString &name)
{
    QString path = QStringLiteral("%1/%2.json").arg(folder, name);
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = QStringLiteral("%1/%2-%3.json").arg(folder, name, QString::number(copy));
    return path;
}

QVariantMap failure(const QString &error)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
}

QJsonValue jsonOf(const QVariant &value)
{
    if (value.isNull())
        return QJsonValue::Null;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    default:
        return value.toString();
    }
}

qint64 wholeOf(double number)
{
    // Out of range or not a number: nothing sensible to store.
    if (!std::isfinite(number) || std::fabs(number) >= 9.2e18)
        return 0;
    return static_cast<qint64>(number);
}

// The value bound to an integer column: null, and anything that is no number, become 0.
qint64 integerOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toInteger(wholeOf(value.toDouble()));
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::String: {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const qint64 whole = text.toLongLong(&ok);
        if (ok)
            return whole;
        const double number = text.toDouble(&ok);
        return ok ? wholeOf(number) : 0;
    }
    default:
        return 0;
    }
}

// The value bound to a text column; null, arrays and objects become an empty text.
QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return value.toVariant().toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QStringLiteral("");
    }
}

// Replaces one data table with the rows of the file. Only the table's real columns are written, every value is
// bound; the table name comes from the fixed list.
bool restoreTable(QSqlDatabase &db, const QString &table, const QJsonArray &rows,
                  const QHash<QString, bool> &columns, QString &error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
        error = query.lastError().text();
        return false;
    }
    for (const QJsonValue &rowValue : rows) {
        const QJsonObject row = rowValue.toObject();
        QStringList names;
        QVariantList values;
        // keys() comes sorted, so the columns are written in ascending name order.
        for (const QString &name : row.keys()) {
            const auto column = columns.constFind(name);
            if (column == columns.cend())
                continue;
            names.append(name);
            const QJsonValue value = row.value(name);
            values.append(*column ? QVariant(integerOf(value)) : QVariant(nonNullText(textOf(value))));
        }
        QStringList marks;
        marks.fill(QStringLiteral("?"), names.size());
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (const QVariant &value : std::as_const(values))
            query.addBindValue(value);
        if (!query.exec()) {
            error = query.lastError().text();
            return false;
        }
    }
    return true;
}

// Writes the preferences of the file; the rows that belong to this device (PIN, lock, server, ...) never change.
bool restoreSettings(QSqlDatabase &db, const QJsonArray &rows, QString &error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
    for (const QJsonValue &rowValue : rows) {
        const QJsonObject row = rowValue.toObject();
        const QString key = row.value(QStringLiteral("key")).toString();
        if (!row.contains(QStringLiteral("value")) || SettingsManager::isDeviceLocalKey(key))
            continue;
        query.addBindValue(key);
        query.addBindValue(nonNullText(textOf(row.value(QStringLiteral("value")))));
        if (!query.exec()) {
            error = query.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

QString AppManager::exportBackup()
{
    return writeExport(QStringLiteral("Quillhaven-backup-"), {});
}

QString AppManager::exportMyData()
{
    QJsonObject account;
    if (m_profile && m_profile->signedIn()) {
        account = QJsonDocument::fromJson(m_profile->profileJson().toUtf8()).object();
        // Credentials never go into a file, whatever the account layer hands over.
        for (const char *secret : {"tokenKey", "password", "passwordHash"})
            account.remove(QLatin1String(secret));
    }
    return writeExport(QStringLiteral("Quillhaven-my-data-"), account);
}

QUrl AppManager::backupFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QUrl::fromLocalFile(folder);
}

QString AppManager::pathOf(const QUrl &url)
{
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

QString AppManager::writeExport(const QString &prefix, const QJsonObject &account, bool unique)
{
    if (!m_database || !m_database->ready())
        return {};
    flushAll();

    QSqlDatabase db = m_database->database();
    QJsonObject tables;
    for (const QString &table : backupTables()) {
        const bool isSettings = table == SettingsTable;
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
            continue;
        QJsonArray rows;
        while (query.next()) {
            const QSqlRecord record = query.record();
            const QString key = isSettings ? record.value(QStringLiteral("key")).toString() : QString();
            if (isSettings && SettingsManager::isDeviceStateKey(key))
                continue;
            // The PIN hash stays on the device: its row travels with the key only.
            const bool withoutValue = isSettings && key == QLatin1String("lockPin");
            QJsonObject row;
            for (int i = 0; i < record.count(); ++i) {
                if (withoutValue && record.fieldName(i) == QLatin1String("value"))
                    continue;
                row.insert(record.fieldName(i), jsonOf(record.value(i)));
            }
            rows.append(row);
        }
        tables.insert(table, rows);
    }

    const QDateTime now = Clock::now();
    QJsonObject document{{QStringLiteral("app"), AppName},
                         {QStringLiteral("format"), BackupFormat},
                         {QStringLiteral("exportedAt"), now.toString(Qt::ISODate)},
                         {QStringLiteral("tables"), tables}};
    if (!account.isEmpty())
        document.insert(QStringLiteral("account"), account);

    const QString folder = backupFolder().toLocalFile();
    const QString name = prefix + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString path = unique ? unusedPath(folder, name) : QStringLiteral("%1/%2.json").arg(folder, name);

    // Written aside and renamed at the end, so a failed write never replaces an earlier file of the same name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return {};
    return QDir::toNativeSeparators(path);
}

bool AppManager::validateBackup(const QUrl &url, QJsonObject &document, QString &error)
{
    const auto fail = [&error](const char *message) {
        error = QCoreApplication::translate("QObject", message);
        return false;
    };

    const QString path = pathOf(url);
    if (path.isEmpty())
        return fail(QT_TRANSLATE_NOOP("QObject", "No file was chosen."));
    // A device or a pipe has no size to check and may never end (or never open): only a regular file can be one.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(QT_TRANSLATE_NOOP("QObject", "The file could not be opened."));
    const qint64 size = file.size();
    if (size > MaxBackupBytes)
        return fail(QT_TRANSLATE_NOOP("QObject", "The file is too large to be a Quillhaven backup."));
    // Asked for as many bytes as the file holds, plus one to see a file that grew since its size was read: a read
    // of the whole limit would reserve 256 MiB for every file. A grown file is read on, up to one byte past the limit.
    QByteArray bytes = file.read(size + 1);
    if (bytes.size() > size)
        bytes += file.read(MaxBackupBytes + 1 - bytes.size());
    if (bytes.size() > MaxBackupBytes)
        return fail(QT_TRANSLATE_NOOP("QObject", "The file is too large to be a Quillhaven backup."));

    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !json.isObject())
        return fail(QT_TRANSLATE_NOOP("QObject", "This is not a Quillhaven backup (not valid JSON)."));
    document = json.object();

    if (document.value(QStringLiteral("app")).toString() != AppName)
        return fail(QT_TRANSLATE_NOOP("QObject", "This is not a Quillhaven backup."));
    const int format = document.value(QStringLiteral("format")).toInt(0);
    if (format < BackupFormat)
        return fail(QT_TRANSLATE_NOOP("QObject", "This backup has no version number."));
    if (format > BackupFormat)
        return fail(QT_TRANSLATE_NOOP("QObject",
                                      "This backup was made by a newer version of Quillhaven. Update the app to restore it."));
    const QJsonValue tablesValue = document.value(QStringLiteral("tables"));
    if (!tablesValue.isObject())
        return fail(QT_TRANSLATE_NOOP("QObject", "The backup contains no data."));

    const QJsonObject tables = tablesValue.toObject();
    bool holdsData = false;
    for (const QString &table : backupTables()) {
        if (!tables.contains(table))
            continue;
        holdsData = true;
        const QJsonValue rows = tables.value(table);
        const bool isSettings = table == SettingsTable;
        bool sound = rows.isArray();
        for (const QJsonValue &row : rows.toArray()) {
            sound = row.isObject()
                && (isSettings ? row.toObject().value(QStringLiteral("key")).isString()
                               : row.toObject().value(QStringLiteral("id")).isDouble());
            if (!sound)
                break;
        }
        if (!sound) {
            error = QCoreApplication::translate("QObject", "The backup is damaged (table %1).").arg(table);
            return false;
        }
        if (isSettings)
            continue;
        for (const QJsonValue &row : rows.toArray()) {
            const QJsonValue id = row.toObject().value(QStringLiteral("id"));
            if (!isUsableId(id, table)) {
                error = QCoreApplication::translate("QObject", "The backup is damaged (table %1, id %2).")
                            .arg(table, id.toVariant().toString());
                return false;
            }
        }
    }
    if (!holdsData)
        return fail(QT_TRANSLATE_NOOP("QObject", "The backup contains no data."));
    return true;
}

QVariantMap AppManager::backupCounts(const QJsonObject &document)
{
    const QJsonObject tables = document.value(QStringLiteral("tables")).toObject();
    QVariantMap counts;
    for (const QString &table : backupTables()) {
        if (tables.contains(table))
            counts.insert(table, int(tables.value(table).toArray().size()));
    }
    return counts;
}

QHash<QString, bool> AppManager::tableColumns(const QSqlDatabase &db, const QString &table)
{
    QHash<QString, bool> columns;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        while (query.next()) {
            const bool integer = query.value(2).toString().contains(QLatin1String("INT"), Qt::CaseInsensitive);
            columns.insert(query.value(1).toString(), integer);
        }
    }
    return columns;
}

QVariantMap AppManager::previewImport(const QUrl &url) const
{
    QJsonObject document;
    QString error;
    if (!validateBackup(url, document, error))
        return failure(error);
    const QVariantMap counts = backupCounts(document);
    int total = 0;
    for (const QString &table : dataTables())
        total += counts.value(table).toInt();
    return {{QStringLiteral("ok"), true},
            {QStringLiteral("error"), QString()},
            {QStringLiteral("format"), document.value(QStringLiteral("format")).toInt(0)},
            {QStringLiteral("exportedAt"), document.value(QStringLiteral("exportedAt")).toString()},
            {QStringLiteral("fileName"), QFileInfo(pathOf(url)).fileName()},
            {QStringLiteral("counts"), counts},
            {QStringLiteral("total"), total}};
}

QVariantMap AppManager::importData(const QUrl &url)
{
    QVariantMap result = beginImport(url);
    if (result.value(QStringLiteral("ok")).toBool())
        result = backUpBeforeImport();
    if (result.value(QStringLiteral("ok")).toBool())
        result = finishImport();
    return result;
}

QVariantMap AppManager::beginImport(const QUrl &url)
{
    m_importDocument = {};
    m_importBackupPath.clear();
    QJsonObject document;
    QString error;
    if (!validateBackup(url, document, error))
        return failure(error);
    if (!m_database || !m_database->ready())
        return failure(tr("The database is not available."));
    m_importDocument = document;
    return {{QStringLiteral("ok"), true}, {QStringLiteral("error"), QString()}};
}

QVariantMap AppManager::backUpBeforeImport()
{
    if (m_importDocument.isEmpty())
        return failure(QCoreApplication::translate("QObject", "No file was chosen."));
    // The copy of the current data must be complete before anything is replaced; it also flushes every manager.
    // Each copy keeps its own name: a second restore within the same second must not replace the first copy.
    m_importBackupPath = writeExport(QStringLiteral("Quillhaven-pre-restore-"), {}, true);
    if (m_importBackupPath.isEmpty()) {
        m_importDocument = {};
        return failure(tr("Could not back up your current data first, so nothing was changed."));
    }
    return {{QStringLiteral("ok"), true}, {QStringLiteral("error"), QString()}};
}

QVariantMap AppManager::finishImport()
{
    const QJsonObject document = std::exchange(m_importDocument, {});
    const QString backupPath = std::exchange(m_importBackupPath, {});
    if (document.isEmpty() || backupPath.isEmpty())
        return failure(QCoreApplication::translate("QObject", "No file was chosen."));
    if (!m_database || !m_database->ready())
        return failure(tr("The database is not available."));
    // Saved again: a heartbeat between the steps may have changed the managers, and the reload below drops them.
    flushAll();

    const QJsonObject tables = document.value(QStringLiteral("tables")).toObject();
    QSqlDatabase db = m_database->database();
    if (!db.transaction())
        return failure(tr("The database is busy. Try again."));

    QString error;
    bool restored = true;
    for (const QString &table : dataTables()) {
        if (!tables.contains(table))
            continue;
        restored = restoreTable(db, table, tables.value(table).toArray(), tableColumns(db, table), error);
        if (!restored)
            break;
    }
    if (restored && tables.contains(SettingsTable))
        restored = restoreSettings(db, tables.value(SettingsTable).toArray(), error);
    if (restored) {
        restored = db.commit();
        if (!restored)
            error = db.lastError().text();
    }
    if (!restored) {
        db.rollback();
        return failure(tr("Restoring failed (%1). Your data was not changed.").arg(error));
    }

    // The restored rows replace this device's copy only: the sync must not read them as edits of the old items.
    QSet<QString> restoredTables;
    for (const QString &table : dataTables()) {
        if (tables.contains(table))
            restoredTables.insert(table);
    }
    m_sync->forgetTables(restoredTables);
    loadAll();
    cycle();
    return {{QStringLiteral("ok"), true},
            {QStringLiteral("error"), QString()},
            {QStringLiteral("backupPath"), backupPath},
            {QStringLiteral("counts"), backupCounts(document)}};
}

bool AppManager::resetToSampleData()
{
    return resetData(false);
}

bool AppManager::eraseEverythingAndUnlock()
{
    // Meant for a guest who forgot the PIN; with an account the lock is lifted by signing out, not by wiping.
    if (m_profile && m_profile->signedIn())
        return false;
    return resetData(true);
}

bool AppManager::resetData(bool eraseLock)
{
    if (!m_database || !m_database->ready())
        return false;
    stopLoop();
    m_restarting = true;

    QStringList statements;
    for (const QString &table : dataTables())
        statements.append(QStringLiteral("DELETE FROM %1").arg(table));
    if (eraseLock)
        statements.append(QStringLiteral("DELETE FROM settings WHERE key IN "
                                         "('lockPin', 'lockEnabled', 'useBiometric', 'lockFailures', 'lockUntil')"));

    QSqlDatabase db = m_database->database();
    bool done = db.transaction();
    if (done) {
        QSqlQuery query(db);
        // One refused statement means the data is still there: never report a reset that did not happen.
        for (const QString &statement : std::as_const(statements)) {
            done = query.exec(statement);
            if (!done) {
                qWarning() << "AppManager: reset failed:" << query.lastError().text();
                break;
            }
        }
        done = done && db.commit();
    }
    if (!done) {
        db.rollback();
        m_restarting = false;
        startLoop();
        return false;
    }
    // Emptied here only: without this the next run would send the deletions to every device of the account.
    m_sync->forgetTables(QSet<QString>(dataTables().cbegin(), dataTables().cend()));
    restartProgram();
    return true;
}
