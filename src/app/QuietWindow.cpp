#include "app/QuietWindow.h"

#include <QQuickWindow>
#include <QTimerEvent>

QuietWindow::QuietWindow(QObject *parent)
    : QObject(parent)
{
}

QQuickWindow *QuietWindow::window() const
{
    return m_window;
}

void QuietWindow::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    disconnect(m_swapped);
    m_window = window;
    if (window) {
        // Queued: a threaded render loop swaps on its own thread.
        m_swapped = connect(window, &QQuickWindow::frameSwapped, this, &QuietWindow::frameSwapped,
                            Qt::QueuedConnection);
    }
    // A window counts as quiet only once it has gone a moment without a frame.
    setQuiet(false);
    m_timer.start(QuietAfterMs, Qt::CoarseTimer, this);
    emit windowChanged();
}

bool QuietWindow::isQuiet() const
{
    return m_quiet;
}

void QuietWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_timer.stop();
    setQuiet(true);
}

void QuietWindow::frameSwapped()
{
    setQuiet(false);
    m_timer.start(QuietAfterMs, Qt::CoarseTimer, this);
}

void QuietWindow::setQuiet(bool quiet)
{
    if (m_quiet == quiet)
        return;
    m_quiet = quiet;
    emit quietChanged();
}
