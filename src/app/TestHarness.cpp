#include "app/TestHarness.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace TestHarness {

bool requested()
{
    return qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE") && !qEnvironmentVariableIsEmpty("QUILLHAVEN_TEST_SCRIPT");
}

int run(QGuiApplication &, QQmlApplicationEngine &)
{
    qWarning("TestHarness: scripted runs are not available in this build");
    return 2;
}

} // namespace TestHarness
