#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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

} // namespace TestSupport
