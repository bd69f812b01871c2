// Dies on purpose for the crash-capture tests: installs the diagnostics under the given base folder, logs the
// given number of lines ("line 1", "line 2", ...) and then crashes in the given way.
#include <QCoreApplication>

#include "diagnostics/Diagnostics.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

namespace {

// Volatile, so the compiler cannot see the division coming and must really divide.
volatile int one = 1;
volatile int zero = 0;

[[noreturn]] void crash(const char *how)
{
    if (std::strcmp(how, "segv") == 0) {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    } else if (std::strcmp(how, "fpe") == 0) {
        volatile int quotient = one / zero;
        (void)quotient;
    } else if (std::strcmp(how, "ill") == 0) {
        __builtin_trap();
    } else if (std::strcmp(how, "bus") == 0) {
        std::raise(SIGBUS);
    }
    std::abort();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    // The test looks at what the handlers leave, not at a core file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    QCoreApplication app(argc, argv);
    Diagnostics diagnostics(nullptr);
    diagnostics.install(QString::fromLocal8Bit(argv[2]));
    const int lines = std::atoi(argv[3]);
    for (int line = 1; line <= lines; ++line)
        qInfo("line %d", line);
    crash(argv[1]);
}
