#include <QGuiApplication>
#include <QJSManagedValue>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include "app/FrameIncubator.h"
#include "app/TestHarness.h"

Q_IMPORT_QML_PLUGIN(QuillhavenPlugin)

namespace {

// The smoke test runs the real program: in test mode QUILLHAVEN_TEST_QUIT_AFTER_MS ends it cleanly that many
// milliseconds after its window drew its first frame.
void quitAfterFirstFrameInTestMode(const QQmlApplicationEngine &engine)
{
    bool isNumber = false;
    const int delay = qEnvironmentVariableIntValue("QUILLHAVEN_TEST_QUIT_AFTER_MS", &isNumber);
    if (!qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE") || !isNumber || engine.rootObjects().isEmpty())
        return;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [delay] { QTimer::singleShot(delay, QCoreApplication::instance(), &QCoreApplication::quit); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// Qt 6.4 collects the script heap whenever the text of its strings passes a limit that starts at 128 kB and
// doubles only when a collection finds three quarters of it still in use. The pages' own strings pass 512 kB as
// they are made, so a collection (10 to 13 ms with the largest space open) fell at each doubling, one of them in
// the middle of the first scroll through a space's feed. A megabyte held for the engine's life raises the limit at
// the start, when a collection costs under a millisecond.
QJSManagedValue reserveScriptStrings(QJSEngine &engine)
{
    return QJSManagedValue(QString(512 * 1024, QLatin1Char(' ')), &engine);
}

} // namespace

int main(int argc, char *argv[])
{
    // Test runs keep their database, logs and settings in Qt's test folders, away from the user's own.
    if (qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE"))
        QStandardPaths::setTestModeEnabled(true);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillhaven"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillhaven"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    // Declared before the engine, which must not outlive it.
    FrameIncubator incubator;
    QQmlApplicationEngine engine;
    // Declared after the engine: it must go first.
    const QJSManagedValue stringReserve = reserveScriptStrings(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(-1); },
        Qt::QueuedConnection);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillhaven/Main.qml")));
    quitAfterFirstFrameInTestMode(engine);
    if (!engine.rootObjects().isEmpty())
        incubator.pace(engine, qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));

    if (TestHarness::requested())
        return TestHarness::run(app, engine);
    return QGuiApplication::exec();
}
