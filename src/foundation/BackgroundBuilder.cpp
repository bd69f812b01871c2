/*
 * Runs one asynchronous QML incubation at a time and hands its item over by signal. build() drops
 * the one under way and starts the next, whose end arrives through statusChanged() in finish().
 * The finished flag lets each incubation end once, and cancel() sets it too, so a dropped one
 * reports nothing.
 */
#include "foundation/BackgroundBuilder.h"

#include <QQmlComponent>
#include <QQmlEngine>

class BackgroundBuilder::Incubation : public QQmlIncubator
{
public:
    Incubation(BackgroundBuilder *owner, QQuickItem *parent)
        : QQmlIncubator(QQmlIncubator::Asynchronous)
        , m_owner(owner)
        , m_parent(parent)
    {
    }

    bool finished = false;

protected:
    // Runs before the bindings are evaluated, so they already find the item under its parent.
    void setInitialState(QObject *object) override
    {
        // Its owner drops it with destroy(), as one made by an incubator from QML.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        object->setParent(m_parent);
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(m_parent);
    }

    void statusChanged(Status status) override
    {
        if (status == Ready || status == Error)
            m_owner->finish(this);
    }

private:
    BackgroundBuilder *m_owner;
    // Turns null if the parent is destroyed during the build.
    QPointer<QQuickItem> m_parent;
};

BackgroundBuilder::BackgroundBuilder(QObject *parent)
    : QObject(parent)
{
}

BackgroundBuilder::~BackgroundBuilder()
{
    if (m_incubation && !m_incubation->finished)
        m_incubation->clear();
}

void BackgroundBuilder::build(QQmlComponent *component, QQuickItem *parent)
{
    cancel();
    if (!component || !parent)
        return;
    m_retired = std::move(m_incubation);
    m_incubation = std::make_unique<Incubation>(this, parent);
    Incubation *incubation = m_incubation.get();
    component->create(*incubation, component->creationContext());
    // Catches an error that did not come through statusChanged(); the flag prevents a second
    // report.
    if (incubation->isError() && !incubation->finished)
        finish(incubation);
}

void BackgroundBuilder::cancel()
{
    if (!m_incubation || m_incubation->finished)
        return;
    m_incubation->clear();
    m_incubation->finished = true;
}

void BackgroundBuilder::finish(Incubation *incubation)
{
    if (incubation != m_incubation.get() || incubation->finished)
        return;
    // Set before the signal, so a build() called from its handler does not clear this incubation.
    incubation->finished = true;
    if (incubation->isError()) {
        for (const QQmlError &error : incubation->errors())
            qWarning().noquote() << error.toString();
        return;
    }
    emit built(qobject_cast<QQuickItem *>(incubation->object()));
}
