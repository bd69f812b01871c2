#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <limits>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"

// Helpers shared by the test files. run-isolated.sh already gives each test its own home.
namespace TestSupport {

// Names the application as the program does and moves the standard folders to Qt's test locations.
inline void useTestFolders()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Quillhaven"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillhaven"));
}

// The moment the suites of dated items start from.
inline const QDateTime Start(QDate(2026, 3, 14), QTime(9, 0));
inline constexpr qint64 DayMs = 86'400'000;
inline constexpr qint64 Max64 = std::numeric_limits<qint64>::max();

inline QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Starts the next test case from an empty application data folder (no database, no cache files).
inline void clearAppData()
{
    QDir(appDataFolder()).removeRecursively();
}

inline QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ISO date days from today.
inline QString inDays(int days)
{
    return Clock::today().addDays(days).toString(Qt::ISODate);
}

inline QString iso(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

inline QJsonArray parse(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

inline QVariantList variants(const QList<qint64> &cents)
{
    QVariantList list;
    for (qint64 value : cents)
        list.append(qlonglong(value));
    return list;
}

inline void exec(DatabaseManager &db, const QString &statement)
{
    QSqlQuery query(db.database());
    QVERIFY2(query.exec(statement), qPrintable(statement));
}

inline qint64 totalChanges(const DatabaseManager &db)
{
    QSqlQuery query(db.database());
    return query.exec(QStringLiteral("SELECT total_changes()")) && query.next() ? query.value(0).toLongLong() : -1;
}

// While alive, the Documents folder is a plain file, so nothing can be written into it (also as root, whom
// permissions would not stop).
class BlockedDocuments final
{
public:
    BlockedDocuments()
        : m_path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
    {
        QDir(m_path).removeRecursively();
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write("not a folder");
    }
    ~BlockedDocuments()
    {
        QFile::remove(m_path);
        QDir().mkpath(m_path);
    }
    BlockedDocuments(const BlockedDocuments &) = delete;
    BlockedDocuments &operator=(const BlockedDocuments &) = delete;

private:
    QString m_path;
};

// Messages of the test run, caught while a Catch is alive.
class Catch final
{
public:
    Catch()
    {
        s_caught.clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            s_caught.append(text);
        });
    }
    ~Catch() { qInstallMessageHandler(m_previous); }
    Catch(const Catch &) = delete;
    Catch &operator=(const Catch &) = delete;

    [[nodiscard]] static qsizetype count(const QString &part)
    {
        return std::count_if(s_caught.cbegin(), s_caught.cend(), [&part](const QString &text) { return text.contains(part); });
    }

private:
    static inline QStringList s_caught;
    QtMessageHandler m_previous = nullptr;
};

} // namespace TestSupport
