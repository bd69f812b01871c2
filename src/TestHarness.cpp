/*
 * Detects a request for a scripted run and answers it with a warning and 2.
 */
#include "TestHarness.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace TestHarness {

bool requested()
{
    // The mode counts even when set to nothing; the script must hold text.
    return qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE") && !qEnvironmentVariableIsEmpty("QUILLHAVEN_TEST_SCRIPT");
}

int run(QGuiApplication &app, QQmlApplicationEngine &engine)
{
    Q_UNUSED(engine)
    qWarning("TestHarness: scripted runs are not available in this build");
    Q_UNUSED(app)
    return 2;
}

} // namespace TestHarness
