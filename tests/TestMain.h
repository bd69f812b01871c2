#pragma once

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The test files are built ten to a program (tests/CMakeLists.txt); each file registers its class under its
// own name, and the program's main (TestMain.cpp) runs the one named by its first argument as QTEST_MAIN would.
namespace TestMain {

using Run = int (*)(int argc, char **argv);

// Registers the test of the file sourceFile (tst_<name>.cpp, run as tst_<name>); returns true to set a static.
bool add(const char *sourceFile, Run run);

template<typename TestObject, typename Application>
int run(int argc, char **argv, const char *sourceFile)
{
    QTest::Internal::callInitMain<TestObject>();
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject test;
#ifdef QT_TESTCASE_BUILDDIR
    QTest::setMainSourcePath(sourceFile, QT_TESTCASE_BUILDDIR);
#else
    QTest::setMainSourcePath(sourceFile);
#endif
    return QTest::qExec(&test, argc, argv);
}

} // namespace TestMain

#define QUILLHAVEN_TEST_WITH(TestObject, Application) \
    namespace { \
    [[maybe_unused]] const bool TestObject##Registered = TestMain::add(__FILE__, [](int argc, char **argv) { \
        return TestMain::run<TestObject, Application>(argc, argv, __FILE__); \
    }); \
    }

// In place of QTEST_MAIN (a QGuiApplication) and QTEST_GUILESS_MAIN (a QCoreApplication).
#define QUILLHAVEN_TEST_MAIN(TestObject) QUILLHAVEN_TEST_WITH(TestObject, QGuiApplication)
#define QUILLHAVEN_TEST_GUILESS_MAIN(TestObject) QUILLHAVEN_TEST_WITH(TestObject, QCoreApplication)
