#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

// Helpers shared by the test programs. run-isolated.sh already gives each program its own home.
namespace TestSupport {

// Names the application as the program does and moves the standard folders to Qt's test locations.
inline void useTestFolders()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Quillhaven"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillhaven"));
}

inline QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Starts the next test case from an empty application data folder (no database, no cache files).
inline void clearAppData()
{
    QDir(appDataFolder()).removeRecursively();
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
