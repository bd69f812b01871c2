#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQml/qqml.h>
#include <QtQuickTest>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QuillhavenPlugin)

namespace {

QtMessageHandler previousHandler = nullptr;
int strayWarnings = 0;

// Qt Test takes over the message handler only while a TestCase runs, where failOnWarning() sees every warning.
// A warning printed outside that (a TypeError while the file's items are created, say) reaches this handler
// and fails the run instead of scrolling past.
void countStrayWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        ++strayWarnings;
    previousHandler(type, context, message);
}

// What a QML test cannot do from QML: file system changes that make a write of the program fail.
class TestFiles : public QObject
{
    Q_OBJECT

public:
    // Puts an empty folder where a file is or would be: nothing can write that file then, even as root, which
    // ignores a folder's permissions.
    Q_INVOKABLE static bool putFolderAt(const QString &path)
    {
        QFile::remove(path);
        return QDir().mkpath(path);
    }
};

} // namespace

// Every QML test imports module "Quillhaven" from the compiled-in resources, and "QuillhavenTest" from here.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup()
    {
        previousHandler = qInstallMessageHandler(countStrayWarning);
        qmlRegisterSingletonInstance("QuillhavenTest", 1, 0, "TestFiles", &m_files);
    }
    ~Setup() override { qInstallMessageHandler(previousHandler); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        writeRates();
    }

private:
    TestFiles m_files;

    // CurrencyRates reads its cache once, when a file first uses it: the known rates are EUR 1 and USD 1.25.
    static void writeRates()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(QStringLiteral("currency-rates.json")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(R"({"base":"EUR","date":"2026-03-08","fetchedAt":0,"rates":{"EUR":1,"USD":1.25}})");
    }
};

// QUICK_TEST_MAIN_WITH_SETUP written out, so that stray warnings decide the exit code as failures do.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "quillhaven", nullptr, &setup);
    if (failures == 0 && strayWarnings > 0) {
        std::fprintf(stderr, "FAIL: %d warning(s) printed outside the test functions (see above)\n", strayWarnings);
        return 1;
    }
    return failures;
}

#include "qml_tests.moc"
