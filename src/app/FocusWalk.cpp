/*
 * Checks that a window's controls can be reached with the Tab key, by sending it key events and
 * following the active focus. run() picks the area to walk, collect() gathers its Tab stops and
 * clickable areas, and Tab is then pressed until the focus is back at the first stop or a fault
 * ends the walk. The findings stay in the member lists, from which faults(), visited() and
 * report() build their texts. run() only adds to those lists, so one object serves one walk.
 */
#include "app/FocusWalk.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace {

// Compares class names up the meta-object chain, so a QML type built on the class matches too, and
// classes without a public header can be asked for.
bool derivesFrom(const QObject *object, const char *className)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

// The item a Popup shows itself in: a Tab fence, which Tab neither enters nor leaves.
bool isPopupItem(const QQuickItem *item)
{
    return derivesFrom(item, "QQuickPopupItem");
}

// Visibility and enabled state include those of the parents, so a control in a hidden or disabled
// container is no stop.
bool isTabStop(const QQuickItem *item)
{
    return item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

// QML types are named "IconChip_QMLTYPE_12" and the like.
QString typeName(const QObject *object)
{
    // "IconChip_QMLTYPE_12" becomes "IconChip", and a name without the suffix stays whole.
    const QString name = QString::fromLatin1(object->metaObject()->className());
    const qsizetype suffix = name.indexOf(QLatin1String("_QML"));
    return suffix < 0 ? name : name.left(suffix);
}

} // namespace

FocusWalk::FocusWalk(QQuickWindow *window)
    : m_window(window)
{
}

void FocusWalk::run()
{
    if (!m_window)
        return;
    // Guarded, because the item may be destroyed while the focus moves about.
    const QPointer<QQuickItem> before = m_window->activeFocusItem();
    QQuickItem *scope = m_window->contentItem();
    // The innermost popup around the focus bounds the walk, as Tab cannot leave it; without one,
    // the whole window content is walked.
    for (QQuickItem *item = before; item; item = item->parentItem()) {
        if (isPopupItem(item)) {
            scope = item;
            break;
        }
    }
    collect(scope, scope);
    for (const QQuickItem *area : std::as_const(m_pointerAreas)) {
        if (!coveredByKeyboard(area))
            m_unreachable << describe(area);
    }

    // Getting the scope itself back means the chain holds no stop. That is a fault only if
    // collect() found some, and the focus has not moved yet, so there is nothing to restore.
    QQuickItem *first = scope->nextItemInFocusChain(true);
    if (!first || first == scope) {
        if (!m_stops.isEmpty())
            m_stuck = QStringLiteral("Tab reaches no control");
        return;
    }
    first->forceActiveFocus(Qt::TabFocusReason);
    // Forcing the focus on a focus scope can land on an item inside it, so the stop is looked up
    // from where the focus really went.
    first = stopOf(m_window->activeFocusItem());
    m_order << first;
    // Controls that appear during the walk lengthen the order, and this fixed bound ends it if
    // they keep coming: with 8 stops found, it gives up after 13 presses.
    const qsizetype limit = m_stops.size() + 5;
    bool closed = false;
    while (!closed && m_stuck.isEmpty()) {
        if (m_order.size() > limit) {
            m_stuck = QStringLiteral("Tab does not come back to %1 after %2 presses").arg(describe(first)).arg(limit);
            break;
        }
        pressTab();
        QQuickItem *now = stopOf(m_window->activeFocusItem());
        // Tested before the "stays on" case, since with a single stop Tab rightly returns to the
        // same control, which is both first and last.
        if (now == first) {
            closed = true;
        } else if (now == m_order.constLast()) {
            m_stuck = QStringLiteral("Tab stays on %1").arg(describe(now));
        } else if (!m_stops.contains(now) && isTabStop(now) && !m_order.contains(now)) {
            // Shown as the focus came near, as a search field's suggestions are.
            m_stops << now;
            m_order << now;
        } else if (!m_stops.contains(now)) {
            m_stuck = QStringLiteral("Tab from %1 goes to %2, no control").arg(describe(m_order.constLast()),
                                                                              describe(now));
        } else if (m_order.contains(now)) {
            // A loop that misses the first stop: after A, B, C, a Tab to B notes B as reached
            // twice and ends the walk.
            m_twice << describe(now);
            m_stuck = QStringLiteral("Tab from %1 goes back to %2, not on to %3")
                          .arg(describe(m_order.constLast()), describe(now), describe(first));
        } else {
            m_order << now;
        }
    }

    restoreFocus(before);
}

// A focus scope that gets the focus hands it on to the item inside that had it last, so the walked items give
// it up first, the innermost first.
void FocusWalk::restoreFocus(QQuickItem *before)
{
    for (QQuickItem *now = m_window->activeFocusItem(); now && now != before; now = m_window->activeFocusItem()) {
        now->setFocus(false, Qt::OtherFocusReason);
        // An item that keeps the focus after giving it up would make this loop endless.
        if (m_window->activeFocusItem() == now)
            break;
    }
    if (before && m_window->activeFocusItem() != before)
        before->forceActiveFocus(Qt::OtherFocusReason);
}

bool FocusWalk::passed() const
{
    return faults().isEmpty();
}

QString FocusWalk::faults() const
{
    // An empty result means the walk passed. A walk that got stuck early also lists as skipped the
    // stops it had not come to yet.
    QStringList lines;
    QStringList skipped;
    for (const QQuickItem *stop : m_stops) {
        if (!m_order.contains(stop))
            skipped << describe(stop);
    }
    if (!skipped.isEmpty())
        lines << QStringLiteral("skipped: %1").arg(skipped.join(QLatin1String(", ")));
    if (!m_twice.isEmpty())
        lines << QStringLiteral("reached twice: %1").arg(m_twice.join(QLatin1String(", ")));
    if (!m_unreachable.isEmpty())
        lines << QStringLiteral("no Tab stop: %1").arg(m_unreachable.join(QLatin1String(", ")));
    if (!m_stuck.isEmpty())
        lines << m_stuck;
    return lines.join(QLatin1Char('\n'));
}

QStringList FocusWalk::visited() const
{
    QStringList names;
    for (const QQuickItem *item : m_order)
        names << describe(item);
    return names;
}

QVariantMap FocusWalk::report() const
{
    // "stops" counts the controls reached, not those found: 6 reached out of 8 gives 6.
    return {{QStringLiteral("passed"), passed()},
            {QStringLiteral("stops"), m_order.size()},
            {QStringLiteral("visited"), visited()},
            {QStringLiteral("faults"), faults()}};
}

QString FocusWalk::describe(const QQuickItem *item)
{
    if (!item)
        return QStringLiteral("nothing");
    // An objectName is used alone; otherwise the type name is followed by the first non-empty
    // text, cut to 40 characters. An unnamed IconChip labelled Save inside "toolbar" reads:
    // toolbar/IconChip "Save".
    QString name = item->objectName();
    if (name.isEmpty()) {
        name = typeName(item);
        for (const char *property : {"accessibleName", "text", "label", "tooltip", "placeholderText", "title"}) {
            const QString text = item->property(property).toString();
            if (!text.isEmpty()) {
                name += QStringLiteral(" \"%1\"").arg(text.left(40));
                break;
            }
        }
    }
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (!around->objectName().isEmpty())
            return QStringLiteral("%1/%2").arg(around->objectName(), name);
    }
    return name;
}

void FocusWalk::collect(QQuickItem *item, QQuickItem *scope)
{
    // Returning here leaves out the whole subtree. The scope is exempt from the popup test, or
    // walking an open popup would find nothing.
    if (!item->isVisible() || (item != scope && isPopupItem(item)))
        return;
    if (item != scope && isTabStop(item))
        m_stops << item;
    // A MouseArea's own `enabled` stands apart from the item's.
    if (item->isEnabled() && derivesFrom(item, "QQuickMouseArea") && item->property("enabled").toBool()
        && item->property("cursorShape").toInt() == Qt::PointingHandCursor)
        m_pointerAreas << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, scope);
}

bool FocusWalk::coveredByKeyboard(const QQuickItem *area) const
{
    // A click area inside a control counts as covered by that control, since the search starts at
    // the area and goes up through its parents.
    for (const QQuickItem *item = area; item; item = item->parentItem()) {
        if (isTabStop(item))
            return true;
    }
    // An area outside any Tab stop can name another item that does its job; a missing property
    // gives null and leaves the area uncovered.
    const auto *alternative = qobject_cast<const QQuickItem *>(area->property("keyboardAlternative").value<QObject *>());
    return alternative && isTabStop(alternative);
}

// The Tab stop that holds the item: the active focus can sit inside a control that is a focus scope.
QQuickItem *FocusWalk::stopOf(QQuickItem *item) const
{
    for (QQuickItem *around = item; around; around = around->parentItem()) {
        if (m_stops.contains(around))
            return around;
    }
    // With no known stop around it, the item itself goes back to run(), which decides whether it
    // is a newly shown stop or no control.
    return item;
}

void FocusWalk::pressTab()
{
    // sendEvent() delivers before it returns, so run() can read the new active focus right after
    // this call.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &release);
}
