#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"

namespace {

// Prints through the reporter the command line chose and remembers whether any benchmark failed, so a broken
// benchmark fails the run (and the smoke test).
class FailureNotingReporter final : public benchmark::BenchmarkReporter
{
public:
    explicit FailureNotingReporter(benchmark::BenchmarkReporter *display)
        : m_display(display)
    {
    }

    bool ReportContext(const Context &context) override { return m_display->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            m_failed = m_failed || run.error_occurred;
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }

    [[nodiscard]] bool failed() const { return m_failed; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_display;
    bool m_failed = false;
};

} // namespace

// Benchmarks run in a throw-away data folder with the offscreen platform, so they never touch real data.
// QUILLHAVEN_BENCH_HOME names a folder to keep instead (a profiler run then skips writing the data set again).
int main(int argc, char **argv)
{
    std::unique_ptr<QTemporaryDir> temporary;
    QString home = qEnvironmentVariable("QUILLHAVEN_BENCH_HOME");
    if (home.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();
        home = temporary->path();
    }
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Warnings still show; the start line of every hub the benchmarks start does not.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    qputenv("QUILLHAVEN_TEST_MODE", "1");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillhaven"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillhaven"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FailureNotingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The shared hub goes before the application does.
    HeavyHub::release();
    return reporter.failed() ? 1 : 0;
}
