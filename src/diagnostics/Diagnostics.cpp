#include "diagnostics/Diagnostics.h"

#include <QStandardPaths>

Diagnostics::Diagnostics(QObject *parent)
    : QObject(parent)
{
}

void Diagnostics::install(const QString &baseFolder)
{
    const QString base = baseFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : baseFolder;
    m_logDirectory = base + QStringLiteral("/logs");
}

void Diagnostics::recordEvent(const QString &, const QString &)
{
    // Usage counts are off until the user opts in.
}

void Diagnostics::cycle()
{
}
