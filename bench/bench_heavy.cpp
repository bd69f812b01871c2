/*
 * Times saving, loading and recomputing at the heavy user's scale. The SaveAfterEdit group passes
 * a two-state edit and a heartbeat to editAndSave, which reports means over the loop and a bare
 * write of the table as the floor. The balance, settle-up and dashboard benchmarks repeat a
 * calculation on a hub that is already loaded and edit nothing. LoadAll and PeakMemoryAfterLoad
 * release the shared hub first, since they load the data again in managers, or a process, of their
 * own.
 */
#include <QProcess>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <functional>

#include "app/AppManager.h"
#include "foundation/Clock.h"
#include "BenchSupport.h"
#include "HeavyDataSet.h"

// Every benchmark here runs against the heavy user's data set, written once per run.

namespace {

// A counter shown as a plain value, not scaled by iterations.
benchmark::Counter value(double v)
{
    return benchmark::Counter(v);
}

// One edit (two states, alternating so the data stays the same size) followed by the heartbeat's work for that
// manager, timed beside the bare write of the same table's bytes in the same loop.
void editAndSave(benchmark::State &state, const QString &table, const std::function<void(AppManager &, bool)> &edit,
                 const std::function<void(AppManager &)> &heartbeat)
{
    AppManager &hub = HeavyHub::acquire();
    // The framework may call this function several times with growing iteration counts, and an
    // earlier call can end in either state. Starting from a saved false state makes the first
    // timed edit, with flip true, a real change.
    edit(hub, false);
    heartbeat(hub);
    // Created after the setup save, so the table already holds the edited data when the writer is
    // prepared.
    BareTableWriter bare(table);
    if (!bare.ok()) {
        state.SkipWithError("the bare writer could not be prepared");
        return;
    }
    double managerSeconds = 0;
    double bareSeconds = 0;
    bool flip = true;
    for (auto _ : state) {
        const double seconds = secondsOf([&] {
            edit(hub, flip);
            heartbeat(hub);
        });
        // Only the manager's time is reported. The bare write shares the loop, so both meet
        // similar conditions, but it shows up in the counters alone.
        state.SetIterationTime(seconds);
        managerSeconds += seconds;
        bareSeconds += secondsOf([&] { bare.write(); });
        flip = !flip;
    }
    const double n = double(state.iterations());
    // Mean of the bare writes in milliseconds: 0.5 s over 100 iterations gives 5.
    state.counters["bare_ms"] = value(bareSeconds / n * 1e3);
    // The ratio of the sums equals the ratio of the means, as both cover the same iterations: 2 s
    // against 0.5 s gives 4. With no bare time it is 0, which avoids dividing by zero.
    state.counters["ratio"] = value(bareSeconds > 0 ? managerSeconds / bareSeconds : 0);
    state.counters["table_MB"] = value(double(bare.bytes()) / 1e6);
    HeavyHub::drainDeletes();
}

// Appends without looking for an earlier mark, so callers must pass the plain literal each time.
// Fed its own output, "Plans" would grow by another " (edited)" with each true.
QString flipped(const QString &text, bool flip)
{
    return flip ? text + QStringLiteral(" (edited)") : text;
}

void SaveAfterEdit_Todos(benchmark::State &state)
{
    // The edit ignores the state: toggling the first task twice brings it back, which gives the
    // two states by itself.
    editAndSave(state, QStringLiteral("todo_lists"),
                [](AppManager &hub, bool) { hub.todos()->primaryTasks()->toggle(0); },
                [](AppManager &hub) { hub.todos()->cycle(); });
}

void SaveAfterEdit_Notes(benchmark::State &state)
{
    editAndSave(state, QStringLiteral("notes"),
                [](AppManager &hub, bool flip) {
                    NotesManager *notes = hub.notes();
                    // The id is read afresh in each pass, since the list can reorder after an
                    // edit. The body is passed back unchanged, so the title is all that differs.
                    const int id = notes->data(notes->index(0), NotesManager::IdRole).toInt();
                    notes->updateNote(id, flipped(QStringLiteral("Groceries"), flip), notes->bodyOf(id));
                },
                [](AppManager &hub) { hub.notes()->cycle(); });
}

void SaveAfterEdit_Trips(benchmark::State &state)
{
    editAndSave(state, QStringLiteral("trips"),
                [](AppManager &hub, bool flip) {
                    TripItineraryModel *itinerary = hub.trips()->primaryItinerary();
                    // updateItem replaces the whole item, so the other fields are copied from the
                    // current one and only the title alternates.
                    const QVariantMap item = itinerary->itemAt(0);
                    itinerary->updateItem(0, item.value(QStringLiteral("day")).toInt(),
                                          item.value(QStringLiteral("time")).toString(),
                                          item.value(QStringLiteral("kind")).toString(),
                                          flipped(QStringLiteral("Check in"), flip),
                                          item.value(QStringLiteral("subtitle")).toString(),
                                          item.value(QStringLiteral("booking")).toString(),
                                          item.value(QStringLiteral("details")).toString());
                },
                [](AppManager &hub) { hub.trips()->cycle(); });
}

void SaveAfterEdit_Spaces(benchmark::State &state)
{
    editAndSave(state, QStringLiteral("spaces"),
                [](AppManager &hub, bool flip) {
                    SpacesManager *spaces = hub.spaces();
                    // Addresses the block by position in the primary space and gives it a fixed
                    // title, whatever it held before.
                    spaces->blocksOf(spaces->primaryId())->setTitle(1, flipped(QStringLiteral("Plans"), flip));
                },
                [](AppManager &hub) { hub.spaces()->cycle(); });
}

// A member's edit saves at once and makes every space's balances recompute.
void SaveAfterEdit_Members(benchmark::State &state)
{
    // The heartbeat is empty because the save happens inside updateMember, so the edit alone
    // carries the full cost that is timed.
    editAndSave(state, QStringLiteral("members"),
                [](AppManager &hub, bool flip) {
                    MemberModel *members = hub.members();
                    const int id = members->idAt(1);
                    members->updateMember(id, flipped(QStringLiteral("Maya"), flip), members->colorOf(id).name());
                },
                [](AppManager &) {});
}

void SaveAfterEdit_Settings(benchmark::State &state)
{
    editAndSave(state, QStringLiteral("settings"),
                [](AppManager &hub, bool flip) {
                    hub.settings()->setTheme(flip ? QStringLiteral("dark") : QStringLiteral("light"));
                },
                [](AppManager &hub) { hub.settings()->cycle(); });
}

// Marks one entry of the first budget list paid or unpaid.
void toggleBudgetEntry(AppManager &hub, bool flip)
{
    BudgetEntryModel *entries = hub.budget()->primaryEntries();
    entries->setDone(entries->entryAt(entries->rowCount() / 2).value(QStringLiteral("id")).toInt(), flip);
}

void SaveAfterEdit_Budgets(benchmark::State &state)
{
    editAndSave(state, QStringLiteral("budget_lists"), toggleBudgetEntry,
                [](AppManager &hub) { hub.budget()->cycle(); });
}

// Every manager holds one edit; the hub writes them all, as on quitting or before a sync.
void HubFlushAll(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    bool flip = false;
    for (auto _ : state) {
        // The edits are needed in every pass, or the flush would find nothing to write, but their
        // cost is kept out by pausing. This benchmark uses the framework's own clock, not manual
        // time, so pausing is what separates the two.
        state.PauseTiming();
        flip = !flip;
        hub.todos()->primaryTasks()->toggle(0);
        // The first note gets a fixed short body and an alternating title, so its size differs
        // only by the mark.
        hub.notes()->updateNote(hub.notes()->data(hub.notes()->index(0), NotesManager::IdRole).toInt(),
                                flipped(QStringLiteral("Groceries"), flip), QStringLiteral("Milk, eggs"));
        hub.trips()->setTitleFor(hub.trips()->primaryItinerary(), flipped(QStringLiteral("Lisbon"), flip));
        hub.spaces()->blocksOf(hub.spaces()->primaryId())->setTitle(1, flipped(QStringLiteral("Plans"), flip));
        hub.settings()->setTheme(flip ? QStringLiteral("dark") : QStringLiteral("light"));
        toggleBudgetEntry(hub, flip);
        state.ResumeTiming();
        hub.flushAll();
    }
    HeavyHub::drainDeletes();
}

// What the start reads: the database opened and every manager loaded, in the hub's order.
void LoadAll(benchmark::State &state)
{
    (void)HeavyHub::acquire();
    // Acquiring first makes sure the data set is there; releasing then gives up the shared hub, so
    // the managers built below do the loading on their own.
    HeavyHub::release();
    for (auto _ : state) {
        // Declared outside the timed lambda so that the managers outlive it: their counts can be
        // read afterwards, and their destruction is not part of the measured time.
        std::unique_ptr<DatabaseManager> database;
        std::unique_ptr<MemberModel> members;
        std::unique_ptr<SpacesManager> spaces;
        std::unique_ptr<TripManager> trips;
        std::unique_ptr<BudgetManager> budget;
        std::unique_ptr<TodoManager> todos;
        std::unique_ptr<NotesManager> notes;
        std::unique_ptr<SettingsManager> settings;
        const double seconds = secondsOf([&] {
            database = std::make_unique<DatabaseManager>();
            members = std::make_unique<MemberModel>();
            // Every manager is given its database, and spaces and budget also the members, before
            // the first load. Creating and connecting the objects counts towards the time.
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

            // Members come first, as spaces and budget hold a pointer to them and can then find
            // them loaded.
            members->load();
            spaces->load();
            trips->load();
            budget->load();
            todos->load();
            notes->load();
            settings->load();
        });
        state.SetIterationTime(seconds);
        // The counters are overwritten in each iteration, so the report shows the counts of the
        // last load.
        state.counters["spaces"] = value(spaces->count());
        state.counters["lists"] = value(todos->count());
        state.counters["notes"] = value(notes->count());
        state.counters["trips"] = value(trips->count());
        state.counters["budget_lists"] = value(budget->count());
        // Taken down in reverse order: the managers hold plain pointers to the database and the
        // members, so those two go last. The explicit resets, rather than the end of the scope,
        // let drainDeletes run when everything is gone.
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
}

void BalanceRecompute_Space(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    BalanceCalculator *calc = hub.spaces()->primaryCalc();
    for (auto _ : state)
        calc->recalculate();
    state.counters["expenses"] = value(hub.spaces()->primaryExpenses()->count());
    // Read after the loop from the calculator, which keeps the result of its last recalculation.
    state.counters["settlements"] = value(calc->settlements().size());
}

void SettleUpPlan_Space(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    BalanceCalculator *calc = hub.spaces()->primaryCalc();
    // Fetched once outside the loop. The nets map, in contrast, is fetched in each pass, so the
    // figure covers both collecting the nets and planning the payments.
    const QString currency = hub.spaces()->primaryExpenses()->baseCurrency();
    for (auto _ : state)
        benchmark::DoNotOptimize(settlementsByCurrency(calc->netsByCurrencyMap(), currency));
}

void BalanceRecompute_BudgetList(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    BudgetEntryModel *entries = hub.budget()->primaryEntries();
    for (auto _ : state) {
        // Both forms of the balances are computed in one pass, so the reported time is their sum.
        // DoNotOptimize keeps the compiler from dropping results that nobody reads.
        benchmark::DoNotOptimize(entries->netBalances());
        benchmark::DoNotOptimize(entries->netBalancesByCurrency());
    }
    state.counters["entries"] = value(entries->rowCount());
}

void SettleUpPlan_BudgetList(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    BudgetEntryModel *entries = hub.budget()->primaryEntries();
    for (auto _ : state)
        benchmark::DoNotOptimize(entries->simplifiedSettlements());
    // The loop throws its plans away, so one more call, outside the timing, supplies the count.
    state.counters["settlements"] = value(entries->simplifiedSettlements().size());
}

// A new day on the budgets' heartbeat: dates refreshed, due repeat rules copied, the table saved. Each
// iteration moves the pinned clock one day on.
void BudgetDayRollover(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    BudgetManager *budget = hub.budget();
    // Pins the clock at the present moment, so that from here on it moves only by the steps below
    // and no real time slips in between.
    Clock::setNow(Clock::now());
    // An untimed cycle catches up with whatever is already due today; without it the first timed
    // pass would carry that work on top of its own day.
    budget->cycle();
    int entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One day in milliseconds, 86,400,000, which still fits a 32-bit int. The 30 registered
        // iterations move the clock 30 days on.
        Clock::advance(24 * 3600 * 1000);
        state.ResumeTiming();
        budget->cycle();
    }
    // Adds up the entries of every list after the last day, which shows how far the repeat rules
    // have made the data grow.
    for (int i = 0; i < budget->rowCount(); ++i)
        entries += budget->entriesForId(budget->data(budget->index(i), BudgetManager::IdRole).toInt())->rowCount();
    state.counters["entries_after"] = value(entries);
    // Lets go of the pinned time, which would otherwise stay in force for whatever runs later in
    // this process. The entries added on the way remain.
    Clock::reset();
}

void DashboardRecompute(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    // Nothing is edited between passes, so each one recomputes from the same data.
    for (auto _ : state)
        hub.dashboard()->recompute();
    state.counters["open_tasks"] = value(hub.dashboard()->openTasks());
}

// Peak resident memory of a fresh process whose hub loaded the heavy set (the probe mode of this program).
void PeakMemoryAfterLoad(benchmark::State &state)
{
    (void)HeavyHub::acquire();
    // The hub is released so that this process does not hold it while the probe loads the same
    // data set.
    HeavyHub::release();
    for (auto _ : state) {
        QProcess probe;
        // Starts from a copy of this process's environment, so the child differs only by the
        // variable that selects the probe mode.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUILLHAVEN_BENCH_PROBE"), QStringLiteral("memory"));
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationFilePath(), {});
        // Covers a probe that could not start, ran longer than two minutes or reported failure.
        // Returning destroys the QProcess, which also kills a probe that is still running.
        if (!probe.waitForFinished(120'000) || probe.exitCode() != 0) {
            state.SkipWithError("the memory probe failed");
            return;
        }
        // "<peak kB> <resident kB> <before-load kB>"
        const QList<QByteArray> figures = probe.readAllStandardOutput().trimmed().split(' ');
        // The split keeps empty parts, so a doubled space or extra output also changes the count
        // and ends here, before the fixed positions below are read.
        if (figures.size() != 3) {
            state.SkipWithError("the memory probe printed no figures");
            return;
        }
        // The probe's figures are in units of 1024 bytes, so 512000 becomes 500. The table_MB
        // counter above divides bytes by 1e6 instead, so the two kinds of MB are not quite the
        // same size.
        state.counters["peak_MB"] = value(figures.at(0).toDouble() / 1024);
        state.counters["rss_MB"] = value(figures.at(1).toDouble() / 1024);
        state.counters["before_load_MB"] = value(figures.at(2).toDouble() / 1024);
    }
}

} // namespace

// Iterations are added until the loads total about two seconds of manual time, which gives a slow
// load more than a pass or two.
BENCHMARK(LoadAll)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SaveAfterEdit_Todos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAfterEdit_Notes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAfterEdit_Trips)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAfterEdit_Spaces)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAfterEdit_Members)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAfterEdit_Settings)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAfterEdit_Budgets)->UseManualTime()->Unit(benchmark::kMillisecond);
// No manual time here: the function never sets an iteration time and relies on pausing.
BENCHMARK(HubFlushAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BalanceRecompute_Space)->Unit(benchmark::kMicrosecond);
BENCHMARK(SettleUpPlan_Space)->Unit(benchmark::kMicrosecond);
BENCHMARK(BalanceRecompute_BudgetList)->Unit(benchmark::kMicrosecond);
BENCHMARK(SettleUpPlan_BudgetList)->Unit(benchmark::kMicrosecond);
BENCHMARK(DashboardRecompute)->Unit(benchmark::kMicrosecond);
// One pass is enough, as the result is in the counters. The time shown is that of running the
// whole probe process, not of a load.
BENCHMARK(PeakMemoryAfterLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
// Last: it moves the clock and the data on.
BENCHMARK(BudgetDayRollover)->Unit(benchmark::kMillisecond)->Iterations(30);
