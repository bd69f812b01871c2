/*
 * Turns sync times, sync states, e-mail addresses and archive dates into the texts and numbers
 * that the interface shows. Each function is static and works from its arguments, plus the current
 * time where an age is needed, so calls can come in any order. Texts are looked up in the
 * installed catalogue at the moment of the call, so a string obtained before a language switch
 * keeps its old words.
 */
#include "account/SettingsTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>

#include "foundation/Clock.h"

namespace {

// The settings page shows these texts, so they share its context; a class of that name lets the catalogue tool
// see each one where it is used.
class SettingsPage final
{
    Q_DECLARE_TR_FUNCTIONS(SettingsPage)
};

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
        return SettingsPage::tr("Not synced yet");
    // A moment in the future is clamped to 0 seconds and reads as just now.
    const qint64 seconds = std::max<qint64>(0, when.msecsTo(Clock::now()) / 1000);
    if (seconds < 45)
        return SettingsPage::tr("Last synced just now");
    // At least 1 here, since 45 seconds already round up: (45 + 30) / 60 = 1.
    const qint64 minutes = roundedDivision(seconds, 60);
    if (minutes < 60) {
        // One has its own text because English runs without a catalogue, and %n alone cannot
        // choose between singular and plural.
        return minutes == 1 ? SettingsPage::tr("Last synced 1 minute ago")
                            : SettingsPage::tr("Last synced %n minutes ago", nullptr, int(minutes));
    }
    // Rounds the already rounded minutes: 5370 seconds become 90 minutes and then 2 hours, though
    // they are just under an hour and a half.
    const qint64 hours = roundedDivision(minutes, 60);
    if (hours < 24)
        return hours == 1 ? SettingsPage::tr("Last synced 1 hour ago")
                          : SettingsPage::tr("Last synced %n hours ago", nullptr, int(hours));
    const qint64 days = roundedDivision(hours, 24);
    // A moment from 2000 on is at most some thousands of days ago.
    return days == 1 ? SettingsPage::tr("Last synced 1 day ago")
                     : SettingsPage::tr("Last synced %n days ago", nullptr, int(days));
}

QString SettingsTexts::syncStateText(const QString &state, int pendingChanges)
{
    if (state == QLatin1String("syncing"))
        return SettingsPage::tr("Syncing…");
    if (state == QLatin1String("error"))
        return SettingsPage::tr("Sync problem");
    if (state == QLatin1String("signedOut"))
        return SettingsPage::tr("Signed out");
    if (state == QLatin1String("offline")) {
        if (pendingChanges <= 0)
            return SettingsPage::tr("Offline");
        return pendingChanges == 1 ? SettingsPage::tr("Offline · 1 change pending")
                                   : SettingsPage::tr("Offline · %n changes pending", nullptr, pendingChanges);
    }
    // Any other state name ends here too, whatever the pending count.
    return SettingsPage::tr("Up to date");
}

bool SettingsTexts::validEmail(const QString &email)
{
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    if (at < 1)
        return false;
    const qsizetype dot = email.indexOf(QLatin1Char('.'), at + 1);
    return dot >= at + 2;
}

QString SettingsTexts::personNameFrom(const QString &email)
{
    static const QRegularExpression separators(QStringLiteral("[._-]+"));
    QString local = email.section(QLatin1Char('@'), 0, 0);
    local.replace(separators, QStringLiteral(" "));
    QStringList words = local.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return email;
    for (QString &word : words)
        word[0] = word.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}

int SettingsTexts::daysLeft(const QString &iso)
{
    constexpr qint64 retentionDays = 30;
    constexpr qint64 dayMs = 24 * 60 * 60 * 1000;
    const QDateTime at = QDateTime::fromString(iso, Qt::ISODateWithMs);
    const qint64 passed = at.isValid() ? at.msecsTo(Clock::now()) : 0;
    // Whole days from the archiving moment, not calendar midnights.
    const qint64 wholeDays = passed >= 0 ? passed / dayMs : -((-passed + dayMs - 1) / dayMs);
    return int(std::max<qint64>(0, retentionDays - wholeDays));
}

QString SettingsTexts::leftText(const QString &iso)
{
    const int days = daysLeft(iso);
    // Zero also covers items past their 30 days, because daysLeft stops there.
    if (days == 0)
        return QCoreApplication::translate("ArchivePage", "Deleted automatically today");
    if (days == 1)
        return QCoreApplication::translate("ArchivePage", "Deleted automatically in 1 day");
    return QCoreApplication::translate("ArchivePage", "Deleted automatically in %n days", nullptr, days);
}

QString SettingsTexts::qtVersion()
{
    return QStringLiteral(QT_VERSION_STR);
}
