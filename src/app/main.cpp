#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>

#include "app/TestHarness.h"

Q_IMPORT_QML_PLUGIN(QuillhavenPlugin)

int main(int argc, char *argv[])
{
    // Test runs keep their database, logs and settings in Qt's test folders, away from the user's own.
    if (qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE"))
        QStandardPaths::setTestModeEnabled(true);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillhaven"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillhaven"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(-1); },
        Qt::QueuedConnection);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillhaven/Main.qml")));

    if (TestHarness::requested())
        return TestHarness::run(app, engine);
    return QGuiApplication::exec();
}
