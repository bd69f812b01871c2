#pragma once

#include <QString>

// Where a network service is reached: outside test mode its built-in address; in test mode (QUILLHAVEN_TEST_MODE
// set) only the address that the named environment variable gives, so test runs never reach beyond the stand-in.
// Surrounding blanks and trailing "/" are removed; empty means the service is not set up.
[[nodiscard]] QString serviceAddress(const char *testVariable, const QString &builtIn);
[[nodiscard]] bool isTestRun();
