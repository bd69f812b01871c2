#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Long work that stays on the GUI thread (a backup, a restore) waits here until the window has shown the frame
// that says it is coming (a busy text, a disabled button), so the window never stops without a word.
class FrameGate final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FrameGate(QObject *parent = nullptr);

    static FrameGate *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Calls `work` on the turn of the event loop after the next frame of the window that `host` (a window or an
    // item in one) shows; on the next turn when nothing is drawn, and after a second when no frame comes.
    Q_INVOKABLE void afterFrame(QObject *host, const QJSValue &work);
};
