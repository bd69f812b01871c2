#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

class QQmlEngine;

// Pictures drawn once for the program and then shared by every item that shows them, kept by their address: a
// few dozen small pictures. `draw` makes the picture an address names, or a null image for an address it does not
// know.
class PictureProvider final : public QQuickImageProvider
{
public:
    using Draw = QImage (*)(const QString &id);

    explicit PictureProvider(Draw draw);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Adds a provider of `draw` named `name` to `engine` unless it has one by that name.
    static void addTo(QQmlEngine *engine, const QString &name, Draw draw);

    // The device pixels per pixel the pictures are drawn at: the most any screen has.
    [[nodiscard]] static qreal deviceRatio();

private:
    Draw m_draw;
    QMutex m_mutex;
    QHash<QString, QImage> m_images;
};
