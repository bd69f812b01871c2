#pragma once

#include <QString>

// Leaves evidence when the process dies of a fault signal or an abort: a crash marker with the cause and the
// last log lines, and for faults a backtrace in "crash-<local time>.dmp". The handlers run on an alternate
// stack and use only async-signal-safe calls on buffers prepared here; then the signal's default action
// ends the process as it would have without them.
namespace CrashCapture {

// Prepares the paths, the local-time offset and the backtrace machinery, then registers the handlers for
// SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. False, with nothing registered, when a path is too long for
// the prepared buffers.
bool install(const QString &crashFolder, const QString &markerPath);

// The first line of the crash text for a signal, with the exception codes that crash reports already use.
[[nodiscard]] const char *firstLineFor(int signalNumber);

} // namespace CrashCapture
