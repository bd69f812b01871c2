/*
 * Draws a picture at the first request for its address and answers later requests from a hash.
 */
#include "foundation/PictureProvider.h"

#include <QGuiApplication>
#include <QQmlEngine>

PictureProvider::PictureProvider(Draw draw)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_draw(draw)
{
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    // Qt Quick may ask from its loader thread, so lookup, drawing and insertion share one lock.
    QMutexLocker lock(&m_mutex);
    auto cached = m_images.constFind(id);
    // A null image is stored too, so an unknown address is not drawn again.
    if (cached == m_images.constEnd())
        cached = m_images.insert(id, m_draw(id));
    if (size)
        *size = cached->size();
    return *cached;
}

void PictureProvider::addTo(QQmlEngine *engine, const QString &name, Draw draw)
{
    // The engine takes ownership of the provider.
    if (engine && !engine->imageProvider(name))
        engine->addImageProvider(name, new PictureProvider(draw));
}

qreal PictureProvider::deviceRatio()
{
    return qMax<qreal>(1, qGuiApp ? qGuiApp->devicePixelRatio() : 1);
}
