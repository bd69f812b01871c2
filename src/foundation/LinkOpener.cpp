/*
 * Lets a link reach the desktop only after parsing it strictly and checking it against a short
 * list of schemes.
 */
#include "foundation/LinkOpener.h"

#include <QDebug>
#include <QDesktopServices>

LinkOpener::LinkOpener(QObject *parent) : QObject(parent) {}

bool LinkOpener::allows(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    // QUrl gives the scheme in lower case, so one typed as HTTPS passes too.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    // A mailto address sits in the path, so a link with only a subject query is refused.
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

bool LinkOpener::open(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!allows(url)) {
        // The scheme alone: the rest of a refused link may be private text.
        qWarning().noquote() << "LinkOpener: refused a link with the scheme" << (url.scheme().isEmpty()
                                                                                 ? QStringLiteral("(none)")
                                                                                 : url.scheme());
        return false;
    }
    return QDesktopServices::openUrl(url);
}
