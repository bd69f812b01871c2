#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Whether a modal popup is open on a window's overlay: the window content beneath it, the toast included, is then
// out of sight on a phone and out of reach on a desktop. A closing popup covers until its closing animation ends.
class ModalCover : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *overlay READ overlay WRITE setOverlay NOTIFY overlayChanged FINAL)
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged FINAL)
    QML_ELEMENT

public:
    explicit ModalCover(QObject *parent = nullptr);

    [[nodiscard]] QQuickItem *overlay() const;
    void setOverlay(QQuickItem *overlay);
    [[nodiscard]] bool covered() const { return m_covered; }

signals:
    void overlayChanged();
    void coveredChanged();

private:
    void update();

    QPointer<QQuickItem> m_overlay;
    bool m_covered = false;
};
