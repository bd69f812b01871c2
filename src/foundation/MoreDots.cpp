#include "foundation/MoreDots.h"

#include "foundation/PictureProvider.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

const QString dotsProviderName = QStringLiteral("dots");

// As the vector icon "more" draws them in its 24-unit box: dots of radius 1.9 at 5.5, 12 and 18.5, on the middle.
constexpr qreal dotsBox = 24;
constexpr qreal dotRadius = 1.9;
constexpr qreal dotCentres[] = {5.5, 12, 18.5};

} // namespace

MoreDots::MoreDots(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_ratio(PictureProvider::deviceRatio())
{
    PictureProvider::addTo(engine, dotsProviderName, &MoreDots::draw);
}

// Not default-constructible, so that QML makes the singleton here, with its engine.
MoreDots *MoreDots::create(QQmlEngine *engine, QJSEngine *)
{
    return new MoreDots(engine);
}

QString MoreDots::source(const QColor &color) const
{
    if (!color.isValid())
        return QString();
    return QStringLiteral("image://%1/%2").arg(dotsProviderName, idOf(color, m_ratio));
}

// "<ratio × 100>/<#aarrggbb without the hash>": an address with no characters to escape.
QString MoreDots::idOf(const QColor &color, qreal ratio)
{
    return QStringLiteral("%1/%2").arg(qRound(ratio * 100)).arg(color.rgba(), 8, 16, QLatin1Char('0'));
}

QImage MoreDots::picture(const QColor &color)
{
    if (!color.isValid())
        return QImage();
    // The provider's store, outside any engine.
    static PictureProvider pictures(&MoreDots::draw);
    return pictures.requestImage(idOf(color, PictureProvider::deviceRatio()), nullptr, QSize());
}

QImage MoreDots::draw(const QString &id)
{
    const QStringList parts = id.split(u'/');
    if (parts.size() != 2)
        return QImage();
    bool ratioRead = false;
    bool colorRead = false;
    const qreal ratio = parts.at(0).toInt(&ratioRead) / 100.0;
    const QRgb rgba = parts.at(1).toUInt(&colorRead, 16);
    if (!ratioRead || !colorRead || parts.at(1).size() != 8 || ratio < 1 || ratio > 8)
        return QImage();
    const int side = qCeil(size() * ratio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio * size() / dotsBox, ratio * size() / dotsBox);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(rgba));
    for (const qreal centre : dotCentres)
        painter.drawEllipse(QPointF(centre, dotsBox / 2), dotRadius, dotRadius);
    return image;
}
