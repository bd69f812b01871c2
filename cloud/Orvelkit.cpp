#include "Orvelkit.h"

#include <QCoreApplication>
#include <QVariant>

namespace Orvelkit {

namespace {

QString &storedAppId()
{
    static QString id;
    return id;
}

QString &storedDisplayName()
{
    static QString name;
    return name;
}

} // namespace

void setAppId(const QString &id)
{
    storedAppId() = id;
}

QString appId()
{
    return storedAppId();
}

void setAppDisplayName(const QString &name)
{
    storedDisplayName() = name;
}

QString appDisplayName()
{
    if (!storedDisplayName().isEmpty())
        return storedDisplayName();
    // The display name belongs to the GUI application; read it as a property so the library needs no Qt Gui.
    if (const QCoreApplication *app = QCoreApplication::instance()) {
        const QString display = app->property("applicationDisplayName").toString();
        if (!display.isEmpty())
            return display;
    }
    return QCoreApplication::applicationName();
}

} // namespace Orvelkit
