/*
 * Turns mouse events into the clicked, menuRequested and held signals, and gives subclasses
 * helpers that paint text, capsules, panels and stored pictures. A press is kept in m_pressed
 * until a release, a lost grab or the hold timer clears it, and whichever comes first decides how
 * the press ends. Completion, a new width and restyle() lead to place(). Among the helpers,
 * drawPill() writes its text with drawLine(), and drawPanel() takes its corners from the store of
 * pictureOf().
 */
#include "foundation/FaceItem.h"

#include "foundation/PictureProvider.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// A phone's press-and-hold acts after 600 ms.
constexpr int faceItemHoldMs = 600;

} // namespace

FaceItem::FaceItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // The host sees the keyboard enter the row or card.
    setFlag(ItemIsFocusScope);
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
#if QT_CONFIG(cursor)
    setCursor(QCursor(Qt::PointingHandCursor));
#endif
}

int FaceItem::partAt(qreal, qreal) const
{
    return 0;
}

bool FaceItem::holdsAt(const QPointF &) const
{
    return false;
}

void FaceItem::restyle()
{
    // followStyle() comes here as soon as a style is set, which may be before the face is
    // complete, so a subclass's place() has to cope with an early call.
    place();
    update();
}

void FaceItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    place();
}

void FaceItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A new height alone places nothing, so a place() that sets the item's height does not call
    // itself again through here. A subclass whose parts depend on the height has to call place()
    // itself.
    if (newGeometry.width() != oldGeometry.width())
        place();
}

void FaceItem::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button();
    // Accepting the press makes this item the mouse grabber, so the release or the loss of the
    // grab is reported here.
    event->accept();
    if (m_pressed == Qt::LeftButton && holdsAt(event->position()))
        m_hold.start(faceItemHoldMs, this);
}

void FaceItem::mouseReleaseEvent(QMouseEvent *event)
{
    const Qt::MouseButton pressed = m_pressed;
    m_pressed = Qt::NoButton;
    m_hold.stop();
    const QPointF point = event->position();
    // After a hold or a lost grab `pressed` is NoButton, which matches no released button, so
    // nothing is emitted. Letting go outside the item also cancels the click.
    if (pressed != event->button() || !contains(point))
        return;
    if (pressed == Qt::RightButton)
        Q_EMIT menuRequested(point.x(), point.y());
    else if (pressed == Qt::LeftButton)
        Q_EMIT clicked(partAt(point.x(), point.y()));
}

void FaceItem::mouseUngrabEvent()
{
    // Without this the hold timer could still fire while a list is being flicked.
    m_pressed = Qt::NoButton;
    m_hold.stop();
}

void FaceItem::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_hold.timerId()) {
        QQuickPaintedItem::timerEvent(event);
        return;
    }
    // Held: the release that follows clicks nothing.
    m_hold.stop();
    m_pressed = Qt::NoButton;
    Q_EMIT held();
}

QFont FaceItem::font(int pixelSize, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    // Qt accepts only pixel sizes above 0.
    font.setPixelSize(qMax(1, pixelSize));
    font.setWeight(weight);
    return font;
}

qreal FaceItem::lineHeight(const QFont &font)
{
    return qCeil(QFontMetricsF(font).height());
}

qreal FaceItem::centred(qreal room, qreal size)
{
    // A room of 20 and a size of 13 give 3.5, rounded to 4. A size larger than the room gives a
    // negative offset and sticks out on both sides: 10 and 14 give -2.
    return qRound((room - size) / 2);
}

void FaceItem::drawLine(QPainter *painter, const QFont &font, const QColor &color, qreal x, qreal top, qreal height,
                        const QString &text, qreal width)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    // A negative width means no limit.
    const QString shown = width >= 0 ? metrics.elidedText(text, Qt::ElideRight, width) : text;
    painter->setFont(font);
    painter->setPen(color);
    // drawText() takes the baseline, hence the ascent. With a top of 10, a height of 20 and a line
    // height of 17, the line box starts at 12 and the baseline lies one ascent below that.
    painter->drawText(QPointF(x, top + centred(height, lineHeight(font)) + metrics.ascent()), shown);
}

void FaceItem::drawPill(QPainter *painter, const QRectF &box, const QColor &fill, const QColor &textColor,
                        const QFont &font, const QString &text, qreal padding)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(box, box.height() / 2, box.height() / 2);
    const QFontMetricsF metrics(font);
    const qreal room = qMax<qreal>(0, box.width() - 2 * padding);
    // In a box 100 wide with a padding of 8 the room is 84. A text of 60 starts 20 from the left;
    // one of 120 counts as 84, starts at 8 and is cut off by drawLine().
    const qreal textWidth = qMin<qreal>(room, qCeil(metrics.horizontalAdvance(text)));
    drawLine(painter, font, textColor, box.x() + centred(box.width(), textWidth), box.y(), box.height(), text, room);
}

void FaceItem::drawPanel(QPainter *painter, const QRectF &box, int radius, const QColor &fill, const QColor &border)
{
    const qreal side = 2 * radius;
    // Four corners of `radius` would overlap in a smaller box, so it is drawn whole. The
    // half-pixel inset puts the 1-pixel pen, which is centred on its path, onto whole pixels.
    if (box.width() < side || box.height() < side) {
        painter->setPen(QPen(border, 1));
        painter->setBrush(fill);
        painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
        return;
    }
    // The four corners, drawn once per look.
    const qreal ratio = PictureProvider::deviceRatio();
    // The key has to name everything the drawing depends on, because a later call with the same
    // key gets the stored picture and never runs the function.
    const QImage image = pictureOf(QStringLiteral("panel/%1/%2/%3").arg(radius).arg(fill.rgba()).arg(border.rgba()),
                                   QSizeF(side, side), [&](QPainter *corner) {
                                       corner->setPen(QPen(border, 1));
                                       corner->setBrush(fill);
                                       corner->drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), radius - 0.5,
                                                               radius - 0.5);
                                   });
    const qreal r = radius;
    const qreal source = r * ratio;
    // Source rectangles count device pixels: a radius of 12 at a ratio of 2 gives a picture of 48
    // by 48 with quarters of 24 by 24.
    const QRectF quarter(0, 0, source, source);
    painter->drawImage(QRectF(box.left(), box.top(), r, r), image, quarter);
    painter->drawImage(QRectF(box.right() - r, box.top(), r, r), image, quarter.translated(source, 0));
    painter->drawImage(QRectF(box.left(), box.bottom() - r, r, r), image, quarter.translated(0, source));
    painter->drawImage(QRectF(box.right() - r, box.bottom() - r, r, r), image, quarter.translated(source, source));
    // The straight edges and the inside between the corners.
    painter->fillRect(QRectF(box.left() + r, box.top(), box.width() - side, 1), border);
    painter->fillRect(QRectF(box.left() + r, box.bottom() - 1, box.width() - side, 1), border);
    painter->fillRect(QRectF(box.left(), box.top() + r, 1, box.height() - side), border);
    painter->fillRect(QRectF(box.right() - 1, box.top() + r, 1, box.height() - side), border);
    // The pieces meet without overlapping, so a translucent fill is not painted twice. In a box of
    // 100 by 60 with a radius of 12 the three fills cover y 1 to 12, 12 to 48 and 48 to 59.
    painter->fillRect(QRectF(box.left() + r, box.top() + 1, box.width() - side, r - 1), fill);
    painter->fillRect(QRectF(box.left() + 1, box.top() + r, box.width() - 2, box.height() - side), fill);
    painter->fillRect(QRectF(box.left() + r, box.bottom() - r, box.width() - side, r - 1), fill);
}

QImage FaceItem::pictureOf(const QString &key, const QSizeF &size, const std::function<void(QPainter *)> &draw)
{
    // One store per thread, so no lock is needed. Entries are never dropped, so callers should
    // draw their keys from a limited set of looks.
    thread_local QHash<QString, QImage> pictures;
    const qreal ratio = PictureProvider::deviceRatio();
    const QString id = key + QStringLiteral("@%1").arg(ratio);
    auto found = pictures.constFind(id);
    if (found == pictures.constEnd()) {
        QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_ARGB32_Premultiplied);
        // Lets `draw` work in the same units as `size` while the image holds device pixels.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(&painter);
        // The painter has to let go of the image before it is stored and shared.
        painter.end();
        found = pictures.insert(id, image);
    }
    return *found;
}

void FaceItem::drawPicture(QPainter *painter, const QImage &picture, const QRectF &box)
{
    if (picture.isNull())
        return;
    const qreal ratio = PictureProvider::deviceRatio();
    // Back from device pixels to item units, on the condition that the picture was drawn at
    // deviceRatio(): 48 at a ratio of 2 takes up 24.
    const QSizeF size(picture.width() / ratio, picture.height() / ratio);
    painter->drawImage(QRectF(QPointF(box.x() + centred(box.width(), size.width()),
                                      box.y() + centred(box.height(), size.height())),
                              size),
                       picture);
}
