#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Colour emoji as pictures drawn once for the program. A colour emoji laid out as text makes FreeType decode its
// PNG bitmap again on every layout (twice a task row, once a ledger row, every card's icon tile), which was a large
// part of making a card; a picture of it is drawn once per glyph and size and then shared by every item that
// shows it. `source()` names the picture for an Image; the singleton adds its image provider ("emoji") to the
// engine that first uses it.
class EmojiImages final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The device pixels per pixel the pictures are drawn at: the most any screen has.
    Q_PROPERTY(qreal ratio READ ratio CONSTANT)

public:
    // Adds the image provider to `engine` unless it has one.
    explicit EmojiImages(QQmlEngine *engine, QObject *parent = nullptr);

    static EmojiImages *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    [[nodiscard]] qreal ratio() const { return m_ratio; }

    // The image address of `glyph` drawn as a Text of `pixelSize` draws it, the picture as large as that Text
    // (its advance by its line height) at `ratio` device pixels per pixel.
    Q_INVOKABLE [[nodiscard]] QString source(const QString &glyph, int pixelSize) const;

    // The picture an address of source() names (the part after "image://emoji/"); a null image for any other.
    [[nodiscard]] static QImage draw(const QString &id);

    // The picture source() names, for C++ that paints it itself; drawn once per glyph and size.
    [[nodiscard]] static QImage picture(const QString &glyph, int pixelSize);

private:
    // The part of an address after "image://emoji/".
    [[nodiscard]] static QString idOf(const QString &glyph, int pixelSize, qreal ratio);

    qreal m_ratio;
};
