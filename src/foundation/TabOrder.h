#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Where an item stands in its parent's Tab chain, set as TabOrder.index. Tab follows the order of a parent's
// children, and a view adds every delegate it makes, or makes again after scrolling it away, after the others;
// items with an index keep their places in the chain in the order of their indexes instead.
class TabOrderAttached final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged FINAL)
    QML_ANONYMOUS

public:
    explicit TabOrderAttached(QObject *parent);

    [[nodiscard]] int index() const { return m_index; }
    void setIndex(int index);

signals:
    void indexChanged();

private:
    void restack();

    QPointer<QQuickItem> m_item;
    int m_index = -1;
};

class TabOrder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TabOrder is only an attached property.")
    QML_ATTACHED(TabOrderAttached)

public:
    static TabOrderAttached *qmlAttachedProperties(QObject *object);
};
