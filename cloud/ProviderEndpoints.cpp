/*
 * Maps each provider host to an origin and builds request URLs on it. url() goes through origin(),
 * which in Qt's test mode first consults a process-wide override table and otherwise uses the
 * fixed https address.
 */
#include "ProviderEndpoints.h"

#include <QHash>
#include <QStandardPaths>

namespace ProviderEndpoints {

namespace {

QHash<Host, QUrl> &testOrigins()
{
    static QHash<Host, QUrl> origins;
    return origins;
}

QUrl publicOrigin(Host host)
{
    switch (host) {
    case Host::GoogleAccounts:
        return QUrl(QStringLiteral("https://accounts.google.com"));
    case Host::GoogleTokens:
        return QUrl(QStringLiteral("https://oauth2.googleapis.com"));
    case Host::GoogleApis:
        return QUrl(QStringLiteral("https://www.googleapis.com"));
    case Host::MicrosoftAccounts:
        return QUrl(QStringLiteral("https://login.microsoftonline.com"));
    case Host::MicrosoftGraph:
        return QUrl(QStringLiteral("https://graph.microsoft.com"));
    }
    return {};
}

} // namespace

QUrl origin(Host host)
{
    if (QStandardPaths::isTestModeEnabled()) {
        const QUrl override = testOrigins().value(host);
        // A host without an entry yields an empty QUrl, which is not valid, so this one check also
        // covers a missing override.
        if (override.isValid())
            return override;
    }
    return publicOrigin(host);
}

void setTestOrigin(Host host, const QUrl &origin)
{
    if (!QStandardPaths::isTestModeEnabled())
        return;
    if (origin.isEmpty())
        testOrigins().remove(host);
    else
        testOrigins().insert(host, origin);
}

QUrl url(Host host, const QString &path)
{
    const QString text = origin(host).toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    return QUrl(text + path, QUrl::TolerantMode);
}

} // namespace ProviderEndpoints
