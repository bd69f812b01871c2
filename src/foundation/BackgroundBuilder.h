#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlComponent;

// Builds an item from a component over several frames, as an asynchronous Loader would, for components Qt 6.4's
// Loader cannot take (those bound to their file's ids). Unlike an incubator started from QML, a build still under
// way ends with this object or with the next build, so an item whose owner has gone never evaluates its bindings
// against a context that has gone with it.
class BackgroundBuilder : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BackgroundBuilder(QObject *parent = nullptr);
    ~BackgroundBuilder() override;

    // Starts building `component` into `parent`, dropping a build under way; an item already built is the
    // caller's. `built` hands the new item over, at once if the component is ready in one go.
    Q_INVOKABLE void build(QQmlComponent *component, QQuickItem *parent);
    // Drops a build under way.
    Q_INVOKABLE void cancel();

signals:
    void built(QQuickItem *item);

private:
    class Incubation;
    void finish(Incubation *incubation);

    std::unique_ptr<Incubation> m_incubation;
    // The build before, kept until the next: a build started from `built` runs inside that incubation's call.
    std::unique_ptr<Incubation> m_retired;
};
