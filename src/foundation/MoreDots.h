#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The three dots of the "more options" chips as one picture drawn once for the program. A chip's dots as three
// rounded rectangles made the software renderer paint each corner again for every card and row with a menu; the
// picture is drawn once per colour and shared. `source()` names it for an Image; the singleton adds its image
// provider ("dots") to the engine that first uses it.
class MoreDots final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The side of the dots' square box, in pixels.
    Q_PROPERTY(int size READ size CONSTANT)

public:
    explicit MoreDots(QQmlEngine *engine, QObject *parent = nullptr);

    static MoreDots *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    [[nodiscard]] static constexpr int size() { return 17; }

    // The image address of the dots in `color`, drawn at the most device pixels per pixel any screen has.
    Q_INVOKABLE [[nodiscard]] QString source(const QColor &color) const;

    // The picture an address of source() names (the part after "image://dots/"); a null image for any other.
    [[nodiscard]] static QImage draw(const QString &id);

    // The picture source() names, for C++ that paints it itself; drawn once per colour.
    [[nodiscard]] static QImage picture(const QColor &color);

private:
    // The part of an address after "image://dots/".
    [[nodiscard]] static QString idOf(const QColor &color, qreal ratio);

    qreal m_ratio;
};
