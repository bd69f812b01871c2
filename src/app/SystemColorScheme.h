#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Whether the desktop's colour scheme is dark, for the theme "system": read from the lightness of the
// application palette's window colour and kept current when the palette changes. In test mode
// QUILLHAVEN_COLOR_SCHEME ("dark" or "light") decides instead, so runs do not depend on the desktop.
class SystemColorScheme final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    // "dark" or "light" overrides the palette (tests set it); anything else follows the palette.
    Q_PROPERTY(QString forcedScheme READ forcedScheme WRITE setForcedScheme NOTIFY darkChanged)

public:
    explicit SystemColorScheme(QObject *parent = nullptr);

    static SystemColorScheme *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] bool dark() const { return m_dark; }
    [[nodiscard]] QString forcedScheme() const { return m_forced; }
    void setForcedScheme(const QString &scheme);

    // The decision on its own: a window colour darker than middle grey means a dark scheme.
    [[nodiscard]] static bool isDarkWindowColor(const QColor &window);

signals:
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    QString m_forced;
    bool m_dark = false;
};
