#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppManager.h"
#include "BenchSupport.h"

// Starting on the heavy set: what the managers read, the hub's whole start with its first heartbeat, the memory
// of the real program with its window and its time to the first frame.

namespace {

// What the start reads: the database opened and every manager loaded, in the hub's order.
void LoadAll(benchmark::State &state)
{
    (void)HeavyHub::acquire();
    HeavyHub::release();
    IterationTimes times;
    for (auto _ : state) {
        std::unique_ptr<DatabaseManager> database;
        std::unique_ptr<MemberModel> members;
        std::unique_ptr<SpacesManager> spaces;
        std::unique_ptr<TripManager> trips;
        std::unique_ptr<BudgetManager> budget;
        std::unique_ptr<TodoManager> todos;
        std::unique_ptr<NotesManager> notes;
        std::unique_ptr<SettingsManager> settings;
        times.add(state, secondsOf([&] {
            database = std::make_unique<DatabaseManager>();
            members = std::make_unique<MemberModel>();
            members->setDatabase(database.get());
            spaces = std::make_unique<SpacesManager>(nullptr);
            spaces->setMembers(members.get());
            spaces->setDatabase(database.get());
            trips = std::make_unique<TripManager>(nullptr);
            trips->setDatabase(database.get());
            budget = std::make_unique<BudgetManager>(nullptr);
            budget->setDatabase(database.get());
            budget->setMembers(members.get());
            todos = std::make_unique<TodoManager>(nullptr);
            todos->setDatabase(database.get());
            notes = std::make_unique<NotesManager>(nullptr);
            notes->setDatabase(database.get());
            settings = std::make_unique<SettingsManager>(nullptr);
            settings->setDatabase(database.get());

            members->load();
            spaces->load();
            trips->load();
            budget->load();
            todos->load();
            notes->load();
            settings->load();
        }));
        state.counters["spaces"] = value(spaces->count());
        state.counters["lists"] = value(todos->count());
        state.counters["notes"] = value(notes->count());
        state.counters["trips"] = value(trips->count());
        state.counters["budget_lists"] = value(budget->count());
        settings.reset();
        notes.reset();
        todos.reset();
        budget.reset();
        trips.reset();
        spaces.reset();
        members.reset();
        database.reset();
        HeavyHub::drainDeletes();
    }
    state.counters["median_ms"] = value(times.medianMs());
}

// The hub's whole start as the program runs it: construction (database, every manager loaded, the heartbeat of
// the constructor) and the first heartbeat that the heartbeat thread queues at once. Beside it: the rows and
// bytes that start wrote, and the close that follows (stop the heartbeat, flush, delete).
void HubStart(benchmark::State &state)
{
    (void)HeavyHub::acquire();
    HeavyHub::release();
    IterationTimes start;
    IterationTimes startCpu;
    IterationTimes close;
    qint64 rowsWritten = 0;
    qint64 bytesWritten = 0;
    for (auto _ : state) {
        std::unique_ptr<AppManager> hub;
        const qint64 bytesBefore = bytesWrittenByProcess();
        const Spent spent = spentOn([&] {
            hub = std::make_unique<AppManager>();
            HeavyHub::heartbeat(*hub);
        });
        start.add(state, spent.wall);
        startCpu.add(spent.cpu);
        bytesWritten = bytesWrittenByProcess() - bytesBefore;
        rowsWritten = HeavyHub::totalChanges(*hub);
        if (hub->tick() != 2) {
            state.SkipWithError("the hub did not run its two heartbeats");
            break;
        }
        close.add(secondsOf([&] {
            hub.reset();
            HeavyHub::drainDeletes();
        }));
    }
    state.counters["median_ms"] = value(start.medianMs());
    state.counters["cpu_ms"] = value(startCpu.medianMs());
    state.counters["close_ms"] = value(close.medianMs());
    state.counters["rows_written"] = value(double(rowsWritten));
    state.counters["written_MB"] = value(double(bytesWritten) / 1e6);
}

// The place of a file below the home folder, moved below another home folder.
QString underHome(const QString &file, const QString &otherHome)
{
    const QString relative = QDir::home().relativeFilePath(file);
    if (relative.startsWith(QStringLiteral("..")) || QFileInfo(relative).isAbsolute())
        return {};
    return otherHome + QLatin1Char('/') + relative;
}

// Reads the program's output until the scene graph reports its first rendered frame.
bool waitForFirstFrame(QProcess &program, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    QByteArray output;
    while (waited.elapsed() < timeoutMs && program.state() == QProcess::Running) {
        if (program.waitForReadyRead(200)) {
            output += program.readAll();
            if (output.contains("Frame rendered"))
                return true;
        }
    }
    qWarning().noquote() << "ProgramMemory: no frame; the program wrote:" << output.right(2000);
    return false;
}

// The real program started the way a user starts it: the built executable in test mode on the offscreen
// platform, in a fresh home holding a copy of the heavy database, read until its window rendered its first frame.
class HeavyProgram final
{
public:
    // A guest start opens the workspace (the dashboard); otherwise the sign-in page shows.
    explicit HeavyProgram(bool guest)
    {
        const QString database = HeavyHub::databasePath();
        HeavyHub::release();
        m_databaseBytes = QFileInfo(database).size();
        const QString copy = underHome(database, m_home.path());
        if (!m_home.isValid() || copy.isEmpty() || !QDir().mkpath(QFileInfo(copy).absolutePath())
            || !QFile::copy(database, copy) || (guest && !markGuestSession(copy))) {
            m_error = "the database could not be copied for the program";
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.path() + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QUILLHAVEN_TEST_MODE"), QStringLiteral("1"));
        // The render loop then reports each frame it rendered.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
        environment.remove(QStringLiteral("QUILLHAVEN_SAMPLE_DATA"));
        environment.remove(QStringLiteral("QUILLHAVEN_TEST_SCRIPT"));
        m_program.setProcessEnvironment(environment);
        m_program.setProgram(QStringLiteral(QUILLHAVEN_PROGRAM));
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer started;
        started.start();
        m_program.start();
        if (!m_program.waitForStarted(30'000) || !waitForFirstFrame(m_program, 120'000)) {
            m_error = "the program did not render its window";
            return;
        }
        m_secondsToFirstFrame = double(started.nsecsElapsed()) / 1e9;
    }

    ~HeavyProgram()
    {
        m_program.kill();
        m_program.waitForFinished(30'000);
    }

    HeavyProgram(const HeavyProgram &) = delete;
    HeavyProgram &operator=(const HeavyProgram &) = delete;

    // Why the program did not come up; null when it did.
    [[nodiscard]] const char *error() const { return m_error; }
    [[nodiscard]] double secondsToFirstFrame() const { return m_secondsToFirstFrame; }
    [[nodiscard]] qint64 databaseBytes() const { return m_databaseBytes; }
    [[nodiscard]] long statusKb(const char *field) const { return procStatusKb(m_program.processId(), field); }

private:
    // The setting a guest session leaves behind, so the next start opens the workspace without signing in.
    static bool markGuestSession(const QString &databaseFile)
    {
        const QString connection = QStringLiteral("bench-guest-session");
        bool written = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(databaseFile);
            QSqlQuery query(db);
            written = db.open()
                && query.exec(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES ('guestMode', '1')"));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return written;
    }

    QTemporaryDir m_home;
    QProcess m_program;
    const char *m_error = nullptr;
    double m_secondsToFirstFrame = 0;
    qint64 m_databaseBytes = 0;
};

// The resident memory of the real program once its window has rendered its first frame.
void ProgramMemory(benchmark::State &state)
{
    IterationTimes toFirstFrame;
    for (auto _ : state) {
        const HeavyProgram program(false);
        const long peak = program.statusKb("VmHWM");
        const long resident = program.statusKb("VmRSS");
        if (program.error() || peak < 0 || resident < 0) {
            state.SkipWithError(program.error() ? program.error() : "the program's memory could not be read");
            break;
        }
        toFirstFrame.add(state, program.secondsToFirstFrame());
        state.counters["peak_MB"] = value(double(peak) / 1024);
        state.counters["rss_MB"] = value(double(resident) / 1024);
        state.counters["db_MB"] = value(double(program.databaseBytes()) / 1e6);
    }
    state.counters["first_frame_ms"] = value(toFirstFrame.medianMs());
}

// Start to first frame of the window on the heavy data set: signed out (the sign-in page) and as a returning
// guest (the workspace, whose layout and dashboard then build behind the loading view).
void StartToFirstFrame(benchmark::State &state)
{
    const bool guest = state.range(0) != 0;
    state.SetLabel(guest ? "guest workspace" : "sign-in page");
    IterationTimes toFirstFrame;
    for (auto _ : state) {
        const HeavyProgram program(guest);
        if (program.error()) {
            state.SkipWithError(program.error());
            break;
        }
        toFirstFrame.add(state, program.secondsToFirstFrame());
    }
    state.counters["median_ms"] = value(toFirstFrame.medianMs());
}

} // namespace

BENCHMARK(LoadAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(9));
BENCHMARK(HubStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(7));
BENCHMARK(ProgramMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(3));
BENCHMARK(StartToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(5));
