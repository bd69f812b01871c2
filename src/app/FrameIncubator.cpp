#include "app/FrameIncubator.h"

#include <QEvent>
#include <QQmlEngine>
#include <QSGRendererInterface>
#include <QQuickWindow>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr qint64 MsNs = 1'000'000;
// A frame at 60 Hz, less a margin for the timers that come late.
constexpr qint64 FrameNs = 14 * MsNs;
// Qt's own pace while nothing is drawn: 10 ms of building, then 5 ms for the events that came meanwhile.
constexpr int IdleSliceMs = 10;
constexpr int IdleGapMs = 5;
// Beside frames that take all the time, a build still moves on this much a frame.
constexpr int LeastSliceMs = 1;

} // namespace

FrameIncubator::FrameIncubator(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
}

void FrameIncubator::pace(QQmlEngine &engine, QQuickWindow *window)
{
    if (!window || window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return;
    m_window = window;
    window->installEventFilter(this);
    // The software scene graph swaps on the GUI thread, the only one this runs on.
    connect(window, &QQuickWindow::frameSwapped, this, &FrameIncubator::frameSwapped, Qt::DirectConnection);
    // Builds the window's controller had begun go on here; it lets go of them.
    engine.setIncubationController(this);
    m_lastCount = incubatingObjectCount();
    if (m_lastCount > 0)
        m_timer.start(0, this);
}

void FrameIncubator::incubatingObjectCountChanged(int count)
{
    if (count < m_lastCount)
        m_finishedInSlice = true;
    m_lastCount = count;
    if (count > 0 && !m_timer.isActive() && !m_slicePosted)
        m_timer.start(0, this);
}

bool FrameIncubator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest)
        m_frameStartNs = m_clock.nsecsElapsed();
    return QObject::eventFilter(watched, event);
}

void FrameIncubator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_timer.stop();
    incubateNow();
}

void FrameIncubator::frameSwapped()
{
    const qint64 now = m_clock.nsecsElapsed();
    // Only a frame the window asked for says what its work costs (not one drawn for an expose).
    if (m_lastSwapNs >= 0 && m_frameStartNs > m_lastSwapNs) {
        // Frame after frame, the interval is the frame's work, the input and timers before it and the builds; after
        // a pause only the frame itself counts.
        const bool continuous = m_frameStartNs - m_lastSwapNs < FrameNs;
        const qint64 work = continuous ? now - m_lastSwapNs - m_incubatedSinceSwapNs : now - m_frameStartNs;
        m_frameWorkNs[size_t(m_nextFrameWork)] = std::max<qint64>(0, work);
        m_nextFrameWork = (m_nextFrameWork + 1) % int(m_frameWorkNs.size());
    }
    m_lastSwapNs = now;
    m_incubatedSinceSwapNs = 0;
    // The frame after a build finished lays the new item out and draws it for the first time.
    m_restThisFrame = std::exchange(m_finishedInSlice, false);
    // Posted, so the frame has ended before the builds go on; one slice a swap.
    if (incubatingObjectCount() > 0 && !m_slicePosted) {
        m_slicePosted = true;
        QMetaObject::invokeMethod(this, &FrameIncubator::postedSlice, Qt::QueuedConnection);
    }
}

void FrameIncubator::postedSlice()
{
    m_slicePosted = false;
    incubateNow();
}

bool FrameIncubator::drawing() const
{
    if (!m_window || m_lastSwapNs < 0)
        return false;
    // Until the next frame would be due; a window that draws nothing by then is idle.
    return m_clock.nsecsElapsed() - m_lastSwapNs < FrameNs;
}

qint64 FrameIncubator::predictedFrameWorkNs() const
{
    return *std::max_element(m_frameWorkNs.begin(), m_frameWorkNs.end());
}

void FrameIncubator::incubateNow()
{
    if (incubatingObjectCount() == 0)
        return;
    if (!drawing()) {
        const qint64 started = m_clock.nsecsElapsed();
        incubateFor(IdleSliceMs);
        m_incubatedSinceSwapNs += m_clock.nsecsElapsed() - started;
        if (incubatingObjectCount() > 0)
            m_timer.start(IdleGapMs, this);
        return;
    }
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 due = m_lastSwapNs + FrameNs;
    qint64 sliceMs = (due - now - predictedFrameWorkNs()) / MsNs;
    if (m_restThisFrame)
        sliceMs = 0;
    else if (m_incubatedSinceSwapNs == 0)
        sliceMs = std::max<qint64>(sliceMs, LeastSliceMs);
    if (sliceMs > 0) {
        incubateFor(int(std::min<qint64>(sliceMs, IdleSliceMs)));
        m_incubatedSinceSwapNs += m_clock.nsecsElapsed() - now;
    }
    // This frame's share is spent: the next swap gives the next, and a window that stops drawing gets the idle pace
    // once its next frame would have been due.
    if (incubatingObjectCount() > 0)
        m_timer.start(int(std::max<qint64>(1, (due - m_clock.nsecsElapsed()) / MsNs + 1)), this);
}
