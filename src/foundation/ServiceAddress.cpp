/*
 * Chooses a service's address by run mode and trims it.
 */
#include "foundation/ServiceAddress.h"

#include <QtGlobal>

bool isTestRun()
{
    // Being set is enough, whatever the value, even an empty one.
    return qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE");
}

QString serviceAddress(const char *testVariable, const QString &builtIn)
{
    QString address = (isTestRun() ? qEnvironmentVariable(testVariable) : builtIn).trimmed();
    // Removes repeated slashes too; "/" alone becomes empty.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}
