#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "TestSupport.h"

Q_IMPORT_QML_PLUGIN(QuillhavenPlugin)

// Loads the root component the way the program does and fails when no window comes of it.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

    void rootComponentCreatesTheWindow()
    {
        QQmlApplicationEngine engine;
        bool failed = false;
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, [&failed] { failed = true; });
        QStringList warnings;
        QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings << error.toString();
        });
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillhaven/Main.qml")));

        QVERIFY(!failed);
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("mainWindow"));
        // A fresh home has no session: the sign-in page fills the window once its layout is built.
        QTRY_VERIFY(window->findChild<QObject *>(QStringLiteral("loginPage")));
        QCOMPARE(window->property("signedIn").toBool(), false);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
