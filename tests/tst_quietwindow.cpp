#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "TestMain.h"
#include "app/QuietWindow.h"

namespace {

// `spinning` keeps the window drawing frame after frame, as a scroll or an animation does.
const QByteArray SpinningWindow = R"(
import QtQuick
Window {
    property bool spinning: false
    width: 100; height: 100; visible: true
    Rectangle {
        width: 20; height: 20
        RotationAnimation on rotation { from: 0; to: 360; duration: 500; loops: Animation.Infinite; running: spinning }
    }
}
)";

} // namespace

// A window is quiet once it has drawn nothing for a moment, and not while it draws frame after frame.
class QuietWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void quietOnlyWithoutFrames()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(SpinningWindow, QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QuietWindow watch;
        QVERIFY(!watch.isQuiet());
        watch.setWindow(window.get());
        QVERIFY2(!watch.isQuiet(), "a window is quiet as soon as it is watched");
        QTRY_VERIFY(watch.isQuiet());

        QSignalSpy changes(&watch, &QuietWindow::quietChanged);
        window->setProperty("spinning", true);
        QTRY_VERIFY(!watch.isQuiet());
        // Several times the quiet time, drawing all along.
        QElapsedTimer drawing;
        drawing.start();
        while (drawing.elapsed() < 4 * QuietWindow::QuietAfterMs) {
            QTest::qWait(20);
            QVERIFY2(!watch.isQuiet(), "quiet while the window draws");
        }
        QCOMPARE(changes.count(), 1);

        window->setProperty("spinning", false);
        QTRY_VERIFY(watch.isQuiet());
        QCOMPARE(changes.count(), 2);
    }
};

QUILLHAVEN_TEST_MAIN(QuietWindowTest)
#include "tst_quietwindow.moc"
