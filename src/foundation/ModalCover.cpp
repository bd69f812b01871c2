#include "foundation/ModalCover.h"

#include <QQuickItem>

#include <algorithm>

namespace {

// A popup shows itself in an item of its own, which it owns; the item sits on the overlay while the popup is open.
bool isOpenModalPopup(const QQuickItem *item)
{
    const QObject *popup = item->parent();
    return item->isVisible() && item->inherits("QQuickPopupItem") && popup && popup->inherits("QQuickPopup")
           && popup->property("modal").toBool();
}

} // namespace

ModalCover::ModalCover(QObject *parent)
    : QObject(parent)
{
}

QQuickItem *ModalCover::overlay() const
{
    return m_overlay;
}

void ModalCover::setOverlay(QQuickItem *overlay)
{
    if (overlay == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    if (overlay) {
        // A popup's item joins the overlay as it opens, shows a moment later and leaves after its closing animation.
        connect(overlay, &QQuickItem::childrenChanged, this, &ModalCover::update);
        connect(overlay, &QQuickItem::visibleChildrenChanged, this, &ModalCover::update);
    }
    emit overlayChanged();
    update();
}

void ModalCover::update()
{
    const QList<QQuickItem *> items = m_overlay ? m_overlay->childItems() : QList<QQuickItem *>();
    const bool covered = std::any_of(items.cbegin(), items.cend(), isOpenModalPopup);
    if (covered == m_covered)
        return;
    m_covered = covered;
    emit coveredChanged();
}
