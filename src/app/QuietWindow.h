#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Says whether a window has drawn nothing for a moment. Work that holds the GUI thread up without anything to
// show for it (taking a hidden page down, collecting the script heap) waits for this, so that it never lands in
// another page's build, a scroll or an animation.
class QuietWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool quiet READ isQuiet NOTIFY quietChanged)

public:
    explicit QuietWindow(QObject *parent = nullptr);

    [[nodiscard]] QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);
    [[nodiscard]] bool isQuiet() const;

    // How long after its last frame a window counts as quiet: longer than the pause between the frames of a
    // scroll or an animation, shorter than a text cursor's blink.
    static constexpr int QuietAfterMs = 250;

signals:
    void windowChanged();
    void quietChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void frameSwapped();
    void setQuiet(bool quiet);

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_swapped;
    QBasicTimer m_timer;
    bool m_quiet = false;
};
