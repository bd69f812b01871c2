/*
 * Packs all that is needed to draw an emoji into a text id and draws the picture from that id
 * alone. source() and picture() both build the id with idOf(); QML reaches draw() through the
 * engine's image provider, C++ through a provider kept inside picture(). draw() takes apart what
 * idOf() puts together, so the two have to change as one.
 */
#include "foundation/EmojiImages.h"

#include "foundation/PictureProvider.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

const QString providerName = QStringLiteral("emoji");

} // namespace

EmojiImages::EmojiImages(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_ratio(PictureProvider::deviceRatio())
{
    PictureProvider::addTo(engine, providerName, &EmojiImages::draw);
}

// Not default-constructible, so that QML makes the singleton here, with its engine.
EmojiImages *EmojiImages::create(QQmlEngine *engine, QJSEngine *)
{
    return new EmojiImages(engine);
}

QString EmojiImages::source(const QString &glyph, int pixelSize) const
{
    if (glyph.isEmpty() || pixelSize <= 0)
        return QString();
    return QStringLiteral("image://%1/%2").arg(providerName, idOf(glyph, pixelSize, m_ratio));
}

// "<pixel size>/<ratio × 100>/<code points in hex, joined by '-'>": an address with no characters to escape.
QString EmojiImages::idOf(const QString &glyph, int pixelSize, qreal ratio)
{
    QStringList points;
    for (const char32_t point : glyph.toUcs4())
        points.append(QString::number(point, 16));
    // U+1F44D at 20 pixels and a ratio of 1.5 gives "20/150/1f44d". Since the ratio is in the id,
    // pictures for different ratios have different ids.
    return QStringLiteral("%1/%2/%3").arg(pixelSize).arg(qRound(ratio * 100)).arg(points.join(u'-'));
}

QImage EmojiImages::picture(const QString &glyph, int pixelSize)
{
    if (glyph.isEmpty() || pixelSize <= 0)
        return QImage();
    // The provider's store, outside any engine.
    static PictureProvider pictures(&EmojiImages::draw);
    return pictures.requestImage(idOf(glyph, pixelSize, PictureProvider::deviceRatio()), nullptr, QSize());
}

QImage EmojiImages::draw(const QString &id)
{
    const QStringList parts = id.split(u'/');
    if (parts.size() != 3)
        return QImage();
    bool sizeRead = false;
    bool ratioRead = false;
    const int pixelSize = parts.at(0).toInt(&sizeRead);
    const qreal ratio = parts.at(1).toInt(&ratioRead) / 100.0;
    // The bounds cap the size of the image an id can ask for. "20/50/1f44d" reads as a ratio of
    // 0.5 and is refused.
    if (!sizeRead || !ratioRead || pixelSize <= 0 || pixelSize > 512 || ratio < 1 || ratio > 8)
        return QImage();
    QString glyph;
    for (const QString &point : parts.at(2).split(u'-')) {
        bool read = false;
        const uint code = point.toUInt(&read, 16);
        // An empty last part splits into one empty string, which fails to read here, so an id
        // without code points gives a null image.
        if (!read || code > 0x10FFFF)
            return QImage();
        glyph.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1));
    }
    // The application font, as a Text of that size has it, so the glyph falls back to the same emoji font.
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    const QSizeF box(metrics.horizontalAdvance(glyph), metrics.height());
    // Rounded up so that no part of a pixel is cut off: 24.5 by 23 at 1.5 becomes 37 by 35 device
    // pixels.
    QImage image(qCeil(box.width() * ratio), qCeil(box.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(ratio, ratio);
    painter.setFont(font);
    painter.drawText(QPointF(0, metrics.ascent()), glyph);
    return image;
}
