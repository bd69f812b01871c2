#include "foundation/TabOrder.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace {

const TabOrderAttached *orderOf(QQuickItem *item)
{
    return qobject_cast<TabOrderAttached *>(qmlAttachedPropertiesObject<TabOrder>(item, false));
}

} // namespace

TabOrderAttached::TabOrderAttached(QObject *parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem *>(parent))
{
    if (m_item)
        connect(m_item, &QQuickItem::parentChanged, this, &TabOrderAttached::restack);
}

void TabOrderAttached::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    restack();
    emit indexChanged();
}

// Goes before the first sibling with the next higher index, or else after the last one with the same or the next
// lower index, so that the others, already in order, stay so also while two share an index.
void TabOrderAttached::restack()
{
    if (!m_item || !m_item->parentItem() || m_index < 0)
        return;
    QQuickItem *before = nullptr;
    QQuickItem *after = nullptr;
    int beforeIndex = 0;
    int afterIndex = 0;
    const QList<QQuickItem *> siblings = m_item->parentItem()->childItems();
    for (QQuickItem *sibling : siblings) {
        const TabOrderAttached *order = sibling == m_item ? nullptr : orderOf(sibling);
        if (!order || order->m_index < 0)
            continue;
        if (order->m_index > m_index && (!before || order->m_index < beforeIndex)) {
            before = sibling;
            beforeIndex = order->m_index;
        } else if (order->m_index <= m_index && (!after || order->m_index >= afterIndex)) {
            after = sibling;
            afterIndex = order->m_index;
        }
    }
    if (before)
        m_item->stackBefore(before);
    else if (after)
        m_item->stackAfter(after);
}

TabOrderAttached *TabOrder::qmlAttachedProperties(QObject *object)
{
    return new TabOrderAttached(object);
}
