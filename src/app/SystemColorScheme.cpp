/*
 * Reduces a forced scheme name or the palette's window colour to one dark flag. The constructor,
 * the setter and the application's palette events all lead to update(), which alone changes the
 * flag.
 */
#include "app/SystemColorScheme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

SystemColorScheme::SystemColorScheme(QObject *parent)
    : QObject(parent)
{
    if (qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE"))
        m_forced = qEnvironmentVariable("QUILLHAVEN_COLOR_SCHEME").trimmed().toLower();
    // Palette changes reach the application object as events; the signal for them is deprecated.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    update();
}

SystemColorScheme *SystemColorScheme::create(QQmlEngine *, QJSEngine *)
{
    return new SystemColorScheme;
}

void SystemColorScheme::setForcedScheme(const QString &scheme)
{
    const QString cleaned = scheme.trimmed().toLower();
    // Compared after cleaning, so " Dark " set over "dark" emits nothing.
    if (cleaned == m_forced)
        return;
    m_forced = cleaned;
    // update() signals only a changed flag; comparing with the old value keeps it to one signal
    // per call.
    const bool before = m_dark;
    update();
    // The notifier is shared with `dark`, which may have kept its value.
    if (before == m_dark)
        emit darkChanged();
}

bool SystemColorScheme::isDarkWindowColor(const QColor &window)
{
    // #7f7f7f (127/255, about 0.498) is dark, #808080 (about 0.502) is light; an invalid colour
    // counts as light.
    return window.isValid() && window.lightnessF() < 0.5;
}

bool SystemColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return QObject::eventFilter(watched, event);
}

void SystemColorScheme::update()
{
    bool dark = false;
    // Exact comparison suffices because both writers of m_forced trim and lower-case it.
    if (m_forced == QLatin1String("dark"))
        dark = true;
    else if (m_forced == QLatin1String("light"))
        dark = false;
    else if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        dark = isDarkWindowColor(QGuiApplication::palette().color(QPalette::Window));
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}
