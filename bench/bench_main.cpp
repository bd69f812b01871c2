#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "BenchSupport.h"
#include "ProgramRun.h"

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
        // The tables go under the row on the console; other formats keep their output parseable.
        const QByteArray notes = BenchNotes::takeAll().toUtf8();
        std::fputs(notes.constData(), dynamic_cast<benchmark::ConsoleReporter *>(m_display.get()) ? stdout : stderr);
        std::fflush(stdout);
    }
    void Finalize() override { m_display->Finalize(); }

    [[nodiscard]] bool failed() const { return m_failed; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_display;
    bool m_failed = false;
};

// The folder named by --data DIR (or --data=DIR), taken off the arguments; empty when there is none.
QString takeDataFolder(int &argc, char **argv)
{
    QString folder;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--data" && i + 1 < argc)
            folder = QString::fromLocal8Bit(argv[++i]);
        else if (argument.startsWith("--data="))
            folder = QString::fromLocal8Bit(argument.mid(7));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

// Writes the heavy set into the data folder as the database of a returning guest and says how to start the
// program on it.
int writeDataFolder(const QString &folder)
{
    const QString database = HeavyHub::databasePath();
    HeavyHub::release();
    if (database.isEmpty() || !markReturningGuest(database)) {
        std::fprintf(stderr, "The heavy data set could not be written to %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("The heavy data set is the database %s.\n"
                "Start the program on it (test mode, away from your own data):\n"
                "  HOME=%s XDG_CONFIG_HOME=%s/config XDG_DATA_HOME=%s/data XDG_CACHE_HOME=%s/cache "
                "QUILLHAVEN_TEST_MODE=1 build-release/quillhaven\n",
                qPrintable(database), qPrintable(folder), qPrintable(folder), qPrintable(folder), qPrintable(folder));
    return 0;
}

} // namespace

// Benchmarks run in a throw-away data folder with the offscreen platform, so they never touch real data.
// QUILLHAVEN_BENCH_HOME names a folder to keep instead (a profiler run then skips writing the data set again).
// With --data DIR the run only writes the heavy set into DIR, as the home of a program in test mode.
int main(int argc, char **argv)
{
    const QString dataFolder = takeDataFolder(argc, argv);
    std::unique_ptr<QTemporaryDir> temporary;
    QString home = dataFolder.isEmpty() ? qEnvironmentVariable("QUILLHAVEN_BENCH_HOME") : dataFolder;
    if (home.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();
        home = temporary->path();
    }
    QDir().mkpath(home);
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Warnings still show; the start line of every hub the benchmarks start does not.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    qputenv("QUILLHAVEN_TEST_MODE", "1");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillhaven"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillhaven"));
    if (!dataFolder.isEmpty())
        return writeDataFolder(dataFolder);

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
