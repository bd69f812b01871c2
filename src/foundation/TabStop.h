#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// A Tab stop that comes and goes, set as TabStop.when in place of binding activeFocusOnTab: Qt keeps the stop of
// the item that has the active focus (and warns), so an item that loses its stop while focused first hands the
// focus on to the next stop, where Tab would have taken it. With nowhere else to go it keeps its stop until the
// focus leaves.
class TabStopAttached final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool when READ when WRITE setWhen NOTIFY whenChanged FINAL)
    QML_ANONYMOUS

public:
    explicit TabStopAttached(QObject *parent);

    [[nodiscard]] bool when() const { return m_when; }
    void setWhen(bool when);

signals:
    void whenChanged();

private:
    void apply();

    QPointer<QQuickItem> m_item;
    bool m_when = true;
};

class TabStop : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TabStop is only an attached property.")
    QML_ATTACHED(TabStopAttached)

public:
    static TabStopAttached *qmlAttachedProperties(QObject *object);
};
