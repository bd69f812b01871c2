#include "diagnostics/CrashCapture.h"

#include <QDateTime>
#include <QFile>

#include "diagnostics/RecentLines.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t PathBytes = 4096;
constexpr int HandledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Written before the handlers are registered, read only by them.
char crashFolderPath[PathBytes];
char markerPath[PathBytes];
std::atomic<long> localOffsetSeconds{0};
// Only the first fault writes anything; a second one, on another thread or inside the handler, does not.
std::atomic<int> crashFlag{0};
alignas(16) char alternateStack[64 * 1024];

static_assert(std::atomic<long>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the crash handlers read these without locks");

bool copyPath(char (&target)[PathBytes], const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (static_cast<size_t>(encoded.size()) >= PathBytes)
        return false;
    std::memcpy(target, encoded.constData(), static_cast<size_t>(encoded.size()));
    target[encoded.size()] = '\0';
    return true;
}

// Appends the number with at least the given digits; returns the new end.
char *appendNumber(char *out, long value, int digits)
{
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 20);
    while (count < digits)
        reversed[count++] = '0';
    while (count > 0)
        *out++ = reversed[--count];
    return out;
}

char *appendText(char *out, const char *text)
{
    const size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

// "crash-YYYYMMDD-HHMMSS.dmp" in the crash folder, in local time, from the offset taken at installation
// (localtime is not async-signal-safe). Days to civil date after H. Hinnant's algorithm.
void formatDumpPath(char *out)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long local = static_cast<long long>(now.tv_sec) + localOffsetSeconds.load();
    long long days = local / 86400;
    long long secondOfDay = local % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long day = static_cast<long>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const long month = static_cast<long>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const long year = static_cast<long>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));

    out = appendText(out, crashFolderPath);
    out = appendText(out, "/crash-");
    out = appendNumber(out, year, 4);
    out = appendNumber(out, month, 2);
    out = appendNumber(out, day, 2);
    *out++ = '-';
    out = appendNumber(out, static_cast<long>(secondOfDay / 3600), 2);
    out = appendNumber(out, static_cast<long>(secondOfDay / 60 % 60), 2);
    out = appendNumber(out, static_cast<long>(secondOfDay % 60), 2);
    out = appendText(out, ".dmp");
    *out = '\0';
}

// The backtrace of the crashing thread takes the place of a minidump.
void writeDump()
{
    char path[PathBytes + 32];
    formatDumpPath(path);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    void *frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

void writeCrashText(const char *firstLine)
{
    const int fd = ::open(markerPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, firstLine, std::strlen(firstLine));
    RecentLines::writeTo(fd);
    ::close(fd);
}

// Hands the signal back to its default action, which ends the process once this handler returns.
void reraise(int signalNumber)
{
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

void faultHandler(int signalNumber, siginfo_t *, void *)
{
    if (crashFlag.exchange(1) == 0) {
        writeDump();
        writeCrashText(CrashCapture::firstLineFor(signalNumber));
    }
    reraise(signalNumber);
}

void abortHandler(int signalNumber, siginfo_t *, void *)
{
    writeCrashText(CrashCapture::firstLineFor(SIGABRT));
    reraise(signalNumber);
}

} // namespace

namespace CrashCapture {

const char *firstLineFor(int signalNumber)
{
    switch (signalNumber) {
    case SIGABRT:
        // The marker's text names the abort signal by the number crash reports have always shown for it.
        return "signal 22 (SIGABRT)\r\n";
    case SIGSEGV:
    case SIGBUS:
        return "exception 0xC0000005\r\n";
    case SIGFPE:
        return "exception 0xC0000094\r\n";
    case SIGILL:
        return "exception 0xC000001D\r\n";
    default:
        return "exception 0x00000000\r\n";
    }
}

bool install(const QString &crashFolder, const QString &marker)
{
    if (!copyPath(crashFolderPath, crashFolder) || !copyPath(markerPath, marker))
        return false;
    localOffsetSeconds.store(QDateTime::currentDateTime().offsetFromUtc());

    // The first backtrace loads the unwinder, which allocates: do it now rather than inside a crash.
    void *frame[1];
    backtrace(frame, 1);

    // A stack overflow leaves no stack for the handler on the faulting thread.
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    for (const int signalNumber : HandledSignals) {
        struct sigaction action{};
        action.sa_sigaction = signalNumber == SIGABRT ? abortHandler : faultHandler;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(signalNumber, &action, nullptr);
    }
    return true;
}

} // namespace CrashCapture
