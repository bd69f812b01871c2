#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Hands memory the program has freed back to the system. The C library keeps freed blocks in its heaps (one for
// each thread that allocated) for later use and seldom returns them: after the start's parallel read of the tables,
// or once a page or a layout is taken down, that is tens of megabytes the program no longer uses but still holds.
class FreedMemory final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FreedMemory(QObject *parent = nullptr);

    static FreedMemory *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Returns the free memory of every heap to the system; nothing where the C library offers no way to.
    static void giveBack();

    // For the interface, once items have gone: collects the script heap first, so that what it held goes too.
    Q_INVOKABLE void collect();

private:
    QJSEngine *m_engine = nullptr;
};
