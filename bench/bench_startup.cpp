#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppManager.h"
#include "BenchSupport.h"
#include "diagnostics/ProcessStatus.h"
#include "foundation/ParallelLoad.h"
#include "ProgramRun.h"

// Starting on the heavy set: what the managers read, the hub's whole start with its first heartbeat, and the
// memory of the real program with its window.

namespace {

// What the start reads: the database opened and every manager loaded, in the hub's order, one table after
// another (/0) or with the list tables read on worker threads as the hub reads them (/1).
void LoadAll(benchmark::State &state)
{
    const bool parallel = state.range(0) != 0;
    state.SetLabel(parallel ? "parallel" : "one after another");
    (void)HeavyHub::acquire();
    HeavyHub::release();
    IterationTimes times;
    IterationTimes cpu;
    for (auto _ : state) {
        std::unique_ptr<DatabaseManager> database;
        std::unique_ptr<MemberModel> members;
        std::unique_ptr<SpacesManager> spaces;
        std::unique_ptr<TripManager> trips;
        std::unique_ptr<BudgetManager> budget;
        std::unique_ptr<TodoManager> todos;
        std::unique_ptr<NotesManager> notes;
        std::unique_ptr<SettingsManager> settings;
        const Spent spent = spentOn([&] {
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
            if (parallel) {
                ParallelLoad::load(*database, *spaces, *trips, *budget, *todos, *notes);
            } else {
                spaces->load();
                trips->load();
                budget->load();
                todos->load();
                notes->load();
            }
            settings->load();
        });
        times.add(state, spent.wall);
        cpu.add(spent.cpu);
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
    // The calling thread's share: what the GUI thread spends at start.
    state.counters["cpu_ms"] = value(cpu.medianMs());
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

// The resident memory of the real program once its window shows the sign-in page, the tables loaded (its first
// frame shows only the loading view, before the hub).
void ProgramMemory(benchmark::State &state)
{
    IterationTimes toUsable;
    for (auto _ : state) {
        ProgramRun program(ProgramRun::watchedStart(StartData::Heavy, false));
        const double seconds = program.secondsToUsable(120'000);
        const long peak = ProcessStatus::kilobytes(program.processId(), "VmHWM");
        const long resident = ProcessStatus::kilobytes(program.processId(), "VmRSS");
        if (program.error() || peak < 0 || resident < 0) {
            state.SkipWithError(program.error() ? program.error() : "the program's memory could not be read");
            break;
        }
        toUsable.add(state, seconds);
        state.counters["peak_MB"] = value(double(peak) / 1024);
        state.counters["rss_MB"] = value(double(resident) / 1024);
        state.counters["db_MB"] = value(double(program.databaseBytes()) / 1e6);
    }
    state.counters["usable_ms"] = value(toUsable.medianMs());
}

} // namespace

BENCHMARK(LoadAll)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(9));
BENCHMARK(HubStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(7));
BENCHMARK(ProgramMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(3));
