#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QQuickItem;
class QQuickWindow;

// The keyboard walk of a window: real Tab presses from the first control of the Tab chain until the focus comes
// back to it, held against every control shown there. Inside an open popup the walk stays in that popup, as Tab
// does. A control counts when it is visible, enabled and a Tab stop; an area with a pointing-hand cursor counts
// as a control that needs one, itself or an item around it, unless it names the Tab stop that does its work in a
// property `keyboardAlternative` (the label beside a check box).
class FocusWalk final
{
public:
    explicit FocusWalk(QQuickWindow *window);

    // Presses Tab round the chain and gives the focus back to where it was.
    void run();

    [[nodiscard]] bool passed() const;
    // One line per fault: what was skipped, reached twice or cannot be reached, and where the chain got stuck.
    [[nodiscard]] QString faults() const;
    [[nodiscard]] QStringList visited() const;
    // passed, stops (the number visited), visited and faults, for a harness script.
    [[nodiscard]] QVariantMap report() const;

    // The item's objectName, or its type with its text, after the nearest named item around it.
    [[nodiscard]] static QString describe(const QQuickItem *item);

private:
    void collect(QQuickItem *item, QQuickItem *scope);
    [[nodiscard]] bool coveredByKeyboard(const QQuickItem *area) const;
    [[nodiscard]] QQuickItem *stopOf(QQuickItem *item) const;
    void pressTab();
    void restoreFocus(QQuickItem *before);

    QQuickWindow *m_window;
    QList<QQuickItem *> m_stops;
    QList<QQuickItem *> m_pointerAreas;
    QList<QQuickItem *> m_order;
    QStringList m_twice;
    QStringList m_unreachable;
    QString m_stuck;
};
