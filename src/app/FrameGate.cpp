#include "app/FrameGate.h"

#include <QDebug>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// A window that is never drawn (hidden, minimised, closed) swaps no frame, so the wait has an end.
constexpr int NoFrameMs = 1000;

QQuickWindow *windowOf(QObject *host)
{
    if (auto *window = qobject_cast<QQuickWindow *>(host))
        return window;
    if (auto *item = qobject_cast<QQuickItem *>(host))
        return item->window();
    return nullptr;
}

} // namespace

FrameGate::FrameGate(QObject *parent)
    : QObject(parent)
{
}

FrameGate *FrameGate::create(QQmlEngine *, QJSEngine *)
{
    return new FrameGate;
}

void FrameGate::afterFrame(QObject *host, const QJSValue &work)
{
    // Runs once, whichever comes first: the frame or the time limit.
    auto pending = std::make_shared<QJSValue>(work);
    auto run = [pending]() {
        if (!pending->isCallable())
            return;
        const QJSValue work = std::exchange(*pending, QJSValue());
        const QJSValue result = work.call();
        if (result.isError())
            qWarning().noquote() << "FrameGate:" << result.toString();
    };
    QQuickWindow *window = windowOf(host);
    if (!window || !window->isExposed()) {
        QTimer::singleShot(0, this, run);
        return;
    }
    // Queued: the work runs after the swap, on the GUI thread, whichever thread swapped the frame.
    auto swapped = std::make_shared<QMetaObject::Connection>();
    *swapped = connect(window, &QQuickWindow::frameSwapped, this, [swapped, run]() {
        disconnect(*swapped);
        run();
    }, Qt::QueuedConnection);
    QTimer::singleShot(NoFrameMs, this, [swapped, run]() {
        disconnect(*swapped);
        run();
    });
    window->update();
}
