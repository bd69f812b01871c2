#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "TestMain.h"
#include "app/FrameIncubator.h"

namespace {

// A window with an asynchronous Loader of a few hundred items, started when `build` is set; `spinning` keeps the
// window drawing frame after frame, as a scroll does.
const QByteArray FrameWindow = R"(
import QtQuick
Window {
    property bool build: false
    property bool spinning: false
    readonly property bool built: loader.status === Loader.Ready
    width: 200; height: 200; visible: true
    Rectangle {
        width: 20; height: 20
        RotationAnimation on rotation { from: 0; to: 360; duration: 500; loops: Animation.Infinite; running: spinning }
    }
    Loader {
        id: loader
        asynchronous: true
        active: build
        sourceComponent: Column {
            Repeater { model: 300; Text { required property int index; text: "row " + index } }
        }
    }
}
)";

// A loading view built in the background, as a page's cell or a space's feed builds one.
const QByteArray LoadingWindow = R"(
import QtQuick
import Quillhaven
Window {
    property bool build: false
    readonly property bool built: loader.status === Loader.Ready
    width: 200; height: 200; visible: true
    Loader {
        id: loader
        anchors.fill: parent
        asynchronous: true
        active: build
        sourceComponent: LoadingView {}
    }
}
)";

// Builds one step at a time, a frame drawn after each: every point where a build can stop meets a frame.
class StepController final : public QQmlIncubationController
{
public:
    explicit StepController(QQuickWindow *window)
        : m_window(window)
    {
    }

    int steps = 0;

    void buildAll()
    {
        while (incubatingObjectCount() > 0) {
            incubateFor(0);
            ++steps;
            m_window->grabWindow();
        }
    }

private:
    QQuickWindow *m_window;
};

struct PacedWindow
{
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace

// The builds paced by the window's frames: they finish whether the window draws every frame or nothing at all,
// including those begun before it took over and those after the window has gone.
class FrameIncubatorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void buildsFinish_data()
    {
        QTest::addColumn<bool>("spinning");
        QTest::addColumn<bool>("begunBefore");
        QTest::addRow("nothing drawn") << false << false;
        QTest::addRow("a frame after every frame") << true << false;
        QTest::addRow("begun under the window's own controller") << true << true;
    }

    void buildsFinish()
    {
        QFETCH(bool, spinning);
        QFETCH(bool, begunBefore);
        FrameIncubator incubator;
        PacedWindow paced;
        QVERIFY(createWindow(paced));
        QQuickWindow *window = paced.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setProperty("spinning", spinning);
        if (begunBefore) {
            paced.engine.setIncubationController(window->incubationController());
            window->setProperty("build", true);
            QVERIFY(!window->property("built").toBool());
        }
        incubator.pace(paced.engine, window);
        QCOMPARE(paced.engine.incubationController(), &incubator);
        window->setProperty("build", true);
        QTRY_VERIFY_WITH_TIMEOUT(window->property("built").toBool(), 20000);
    }

    void buildsFinishOnceTheWindowHasGone()
    {
        FrameIncubator incubator;
        PacedWindow paced;
        QVERIFY(createWindow(paced));
        QVERIFY(QTest::qWaitForWindowExposed(paced.window.get()));
        incubator.pace(paced.engine, paced.window.get());
        paced.window.reset();

        QQmlComponent component(&paced.engine);
        component.setData("import QtQuick\nItem { Loader { id: loader; asynchronous: true; "
                          "sourceComponent: Rectangle {} } readonly property bool built: loader.status === Loader.Ready }",
                          QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(item->property("built").toBool(), 20000);
    }

    // The spinner's animator and the spinner's layer are made in different steps of a build; a frame drawn
    // between them must not find the animator running on an item whose layer is not made yet (a crash in the
    // frame's sync).
    void loadingViewBuiltStepByStep()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(LoadingWindow, QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        StepController controller(window.get());
        engine.setIncubationController(&controller);
        window->setProperty("build", true);
        controller.buildAll();
        QVERIFY(window->property("built").toBool());
        QVERIFY2(controller.steps > 1, "the view was built in one step");
        window->grabWindow();
    }

private:
    static bool createWindow(PacedWindow &paced)
    {
        QQmlComponent component(&paced.engine);
        component.setData(FrameWindow, QUrl());
        paced.window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!paced.window)
            qWarning().noquote() << component.errorString();
        return paced.window != nullptr;
    }
};

QUILLHAVEN_TEST_MAIN(FrameIncubatorTest)
#include "tst_frameincubator.moc"
