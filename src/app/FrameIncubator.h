#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlIncubationController>

#include <array>

class QQmlEngine;
class QQuickWindow;

// Paces the engine's asynchronous builds (Loaders, BackgroundBuilder, delegates) by the window's frames. Qt's own
// controller gives them a fixed 10 ms every 5 ms whatever the frame costs: on a render loop that draws on the GUI
// thread, a slice landing between two frames of a scroll pushed the second past its 16.7 ms. Here, while the window
// draws frame after frame, builds get only what the last frames left of a frame's time, and none in the frame
// after one finishes, which lays the new item out; while nothing is drawn they get Qt's pace.
class FrameIncubator final : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    explicit FrameIncubator(QObject *parent = nullptr);

    // Takes over the engine's builds from the window's own controller where the window draws with the software
    // scene graph, which draws on the GUI thread between the builds; the other render loops pace them well.
    void pace(QQmlEngine &engine, QQuickWindow *window);

protected:
    void incubatingObjectCountChanged(int count) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void frameSwapped();
    void postedSlice();
    void incubateNow();
    [[nodiscard]] bool drawing() const;
    [[nodiscard]] qint64 predictedFrameWorkNs() const;

    QPointer<QQuickWindow> m_window;
    QBasicTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastSwapNs = -1;
    qint64 m_frameStartNs = -1;
    // Time given to builds since the last swap; the frame's own work is the rest of the interval.
    qint64 m_incubatedSinceSwapNs = 0;
    // The GUI thread's work in the last few frames, builds left out.
    std::array<qint64, 3> m_frameWorkNs{};
    int m_nextFrameWork = 0;
    int m_lastCount = 0;
    bool m_finishedInSlice = false;
    bool m_restThisFrame = false;
    bool m_slicePosted = false;
};
