#include "account/SettingsTexts.h"

#include <QCoreApplication>

#include <algorithm>

#include "foundation/Clock.h"

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("SettingsPage", source);
}

// Whole units, halves up.
qint64 roundedDivision(qint64 value, qint64 divisor)
{
    return (value + divisor / 2) / divisor;
}

} // namespace

SettingsTexts::SettingsTexts(QObject *parent)
    : QObject(parent)
{
}

QString SettingsTexts::syncAgo(const QDateTime &when)
{
    if (!when.isValid() || when.date().year() < 2000)
        return text("Not synced yet");
    const qint64 seconds = std::max<qint64>(0, when.msecsTo(Clock::now()) / 1000);
    if (seconds < 45)
        return text("Last synced just now");
    const qint64 minutes = roundedDivision(seconds, 60);
    if (minutes < 60) {
        return minutes == 1 ? text("Last synced 1 minute ago")
                            : text("Last synced %1 minutes ago").arg(minutes);
    }
    const qint64 hours = roundedDivision(minutes, 60);
    if (hours < 24)
        return hours == 1 ? text("Last synced 1 hour ago") : text("Last synced %1 hours ago").arg(hours);
    const qint64 days = roundedDivision(hours, 24);
    return days == 1 ? text("Last synced 1 day ago") : text("Last synced %1 days ago").arg(days);
}

QString SettingsTexts::syncStateText(const QString &state, int pendingChanges)
{
    if (state == QLatin1String("syncing"))
        return text("Syncing…");
    if (state == QLatin1String("error"))
        return text("Sync problem");
    if (state == QLatin1String("signedOut"))
        return text("Signed out");
    if (state == QLatin1String("offline")) {
        if (pendingChanges <= 0)
            return text("Offline");
        return pendingChanges == 1 ? text("Offline · 1 change pending")
                                   : text("Offline · %1 changes pending").arg(pendingChanges);
    }
    return text("Up to date");
}
