// Support bundles: version and system information, the settings without secrets, the logs and the crash files,
// all redacted except the dumps, in one new folder the user can attach to a message. Nothing is sent.
#include "diagnostics/Diagnostics.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>

#include "account/SettingsManager.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"

namespace {

// Gives an empty object when there is no ready database or the query fails, so the bundle still
// gets a valid settings.json. Setting names go in as they are; only the values are redacted.
QJsonObject bundleSettings(DatabaseManager *database)
{
    QJsonObject settings;
    if (!database || !database->ready())
        return settings;
    // The lock and sign-in switches help support; the PIN hash, lockout state and server address do not.
    static const QStringList keptLocalKeys{QStringLiteral("lockEnabled"), QStringLiteral("useBiometric"),
                                           QStringLiteral("guestMode")};
    QSqlQuery query(database->database());
    if (!query.exec(QStringLiteral("SELECT key, value FROM settings")))
        return settings;
    while (query.next()) {
        const QString key = query.value(0).toString();
        // Two groups pass: every key that is not device-local, and the three device-local ones
        // listed above. A new device-local key therefore stays out until it is added to that list.
        if (SettingsManager::isDeviceLocalKey(key) && !keptLocalKeys.contains(key))
            continue;
        settings.insert(key, Diagnostics::redact(query.value(1).toString()));
    }
    return settings;
}

// Holds the whole file in memory and goes through UTF-8 text, so bytes that are not valid UTF-8
// come out replaced. A source or target that cannot be opened is skipped without a message.
void writeRedacted(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return;
    QFile out(target);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(Diagnostics::redact(QString::fromUtf8(in.readAll())).toUtf8());
}

// Dumps go unchanged (a backtrace names code, not data); every other crash file is redacted as a whole.
void copyCrashFiles(const QString &crashFolder, const QString &target)
{
    const QStringList names = QDir(crashFolder).entryList(QDir::Files, QDir::Name);
    // Returning before mkpath() keeps an empty crash folder out of the bundle.
    if (names.isEmpty())
        return;
    QDir().mkpath(target);
    for (const QString &name : names) {
        const QString source = crashFolder + QLatin1Char('/') + name;
        const QString copy = target + QLatin1Char('/') + name;
        if (name.endsWith(QLatin1String(".dmp"), Qt::CaseInsensitive))
            QFile::copy(source, copy);
        else
            writeRedacted(source, copy);
    }
}

} // namespace

// Only the folder and info.txt are required: if either cannot be created, the result is empty.
// Settings, logs and crash files are added as far as they can be read, and a failure there does
// not change the returned path.
QString Diagnostics::createSupportBundle()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QDateTime now = Clock::now();
    // A bundle made on 5 March 2025 at 14:07:09 ends in "20250305-140709", so bundles sort by time
    // when sorted by name.
    const QString folder = base + QStringLiteral("/Quillhaven-support-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // mkpath() creates the missing parents too, so this one call makes both the bundle folder and
    // its logs folder.
    if (!QDir().mkpath(folder + QStringLiteral("/logs")))
        return {};

    QFile info(folder + QStringLiteral("/info.txt"));
    if (!info.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return {};
    QTextStream lines(&info);
    lines << "Quillhaven " << appVersion() << '\n'
          << "Qt " << qVersion() << " (built with " << QT_VERSION_STR << ")\n"
          << "OS " << QSysInfo::prettyProductName() << " (" << QSysInfo::kernelType() << ' '
          << QSysInfo::kernelVersion() << ")\n"
          << "CPU " << QSysInfo::currentCpuArchitecture() << '\n'
          << "Locale " << QLocale().name() << '\n'
          << "Created " << now.toString(Qt::ISODate) << '\n'
          << "Crash on last run: " << (m_crashedLastRun ? "yes" : "no") << '\n';
    // QTextStream keeps text in its own buffer, so it is pushed into the file before the file
    // closes.
    lines.flush();
    info.close();

    QFile settings(folder + QStringLiteral("/settings.json"));
    if (settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        settings.write(QJsonDocument(bundleSettings(m_database)).toJson(QJsonDocument::Indented));

    // With an empty log directory the path below would turn into "/crashes" at the root of the
    // file system.
    if (!m_logDirectory.isEmpty()) {
        copyLogs(folder + QStringLiteral("/logs"));
        copyCrashFiles(m_logDirectory + QStringLiteral("/crashes"), folder + QStringLiteral("/crashes"));
    }
    return QDir::toNativeSeparators(folder);
}
