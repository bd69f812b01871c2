/*
 * Keeps an item's activeFocusOnTab in step with `when`, except while the item has the active
 * focus: apply() then leaves the flag on, and the focus handler writes `when` into it as the focus
 * goes.
 */
#include "foundation/TabStop.h"

#include <QQuickItem>

TabStopAttached::TabStopAttached(QObject *parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem *>(parent))
{
    if (!m_item)
        return;
    connect(m_item, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (!focused)
            m_item->setActiveFocusOnTab(m_when);
    });
}

// Applied at every write, also the first: the item's own default may differ from `when`.
void TabStopAttached::setWhen(bool when)
{
    const bool changed = when != m_when;
    // Stored before apply(), because handing the focus on runs the focus handler, which reads
    // m_when.
    m_when = when;
    apply();
    if (changed)
        emit whenChanged();
}

void TabStopAttached::apply()
{
    if (!m_item)
        return;
    if (!m_when && m_item->hasActiveFocus()) {
        QQuickItem *next = m_item->nextItemInFocusChain(true);
        if (next && next != m_item)
            next->forceActiveFocus(Qt::TabFocusReason);
    }
    m_item->setActiveFocusOnTab(m_when || m_item->hasActiveFocus());
}

TabStopAttached *TabStop::qmlAttachedProperties(QObject *object)
{
    return new TabStopAttached(object);
}
