#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/AppManager.h"

namespace {

// A figure of /proc/self/status in kB ("VmHWM", "VmRSS"), or -1.
long statusKb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The memory probe: a fresh process that starts the hub on the database its parent wrote and prints
// "<peak kB> <resident kB> <before-load kB>".
int memoryProbe()
{
    const long before = statusKb("VmRSS");
    auto hub = std::make_unique<AppManager>();
    hub->stopLoop();
    std::printf("%ld %ld %ld\n", statusKb("VmHWM"), statusKb("VmRSS"), before);
    return 0;
}

} // namespace

// Benchmarks run in a throw-away data folder with the offscreen platform, so they never touch real data.
// QUILLHAVEN_BENCH_HOME names a folder to keep instead (a profiler run then skips writing the data set again);
// the memory probe inherits its parent's folder.
int main(int argc, char **argv)
{
    const bool probe = qEnvironmentVariableIsSet("QUILLHAVEN_BENCH_PROBE");
    std::unique_ptr<QTemporaryDir> temporary;
    if (!probe) {
        QString home = qEnvironmentVariable("QUILLHAVEN_BENCH_HOME");
        if (home.isEmpty()) {
            temporary = std::make_unique<QTemporaryDir>();
            home = temporary->path();
        }
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLHAVEN_TEST_MODE", "1");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillhaven"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillhaven"));
    if (probe)
        return memoryProbe();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
