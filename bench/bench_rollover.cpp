#include <benchmark/benchmark.h>

#include "app/AppManager.h"
#include "BenchSupport.h"
#include "foundation/Clock.h"

// A new day: the pinned clock moves one day on before each iteration. The day's work adds due occurrences of
// the repeat rules, so each benchmark puts the database back as it found it.

namespace {

constexpr qint64 Day = 24 * 3600 * 1000;

int budgetEntries(BudgetManager *budget)
{
    int entries = 0;
    for (int row = 0; row < budget->rowCount(); ++row)
        entries += budget->entriesForId(budget->data(budget->index(row), BudgetManager::IdRole).toInt())->rowCount();
    return entries;
}

// The budgets' daily refresh on the first heartbeat of a day: date texts renewed, due repeat rules copied, the
// table saved.
void DayRollover_Budgets(benchmark::State &state)
{
    const HeavyHub::RestorePoint restore;
    AppManager &hub = HeavyHub::acquire();
    BudgetManager *budget = hub.budget();
    Clock::setNow(Clock::now());
    budget->cycle();
    const int entriesBefore = budgetEntries(budget);
    IterationTimes times;
    IterationTimes cpu;
    for (auto _ : state) {
        Clock::advance(Day);
        const Spent spent = spentOn([&] { budget->cycle(); });
        times.add(state, spent.wall);
        cpu.add(spent.cpu);
    }
    state.counters["median_ms"] = value(times.medianMs());
    state.counters["cpu_ms"] = value(cpu.medianMs());
    state.counters["entries_added"] = value(budgetEntries(budget) - entriesBefore);
}

// The whole first heartbeat of a day: every manager's turn (the budgets' refresh and the to-do lists' due
// texts among them), the saves and the dashboard.
void DayRollover_Heartbeat(benchmark::State &state)
{
    const HeavyHub::RestorePoint restore;
    AppManager &hub = HeavyHub::acquire();
    Clock::setNow(Clock::now());
    HeavyHub::heartbeat(hub);
    IterationTimes times;
    IterationTimes cpu;
    for (auto _ : state) {
        Clock::advance(Day);
        const Spent spent = spentOn([&] { HeavyHub::heartbeat(hub); });
        times.add(state, spent.wall);
        cpu.add(spent.cpu);
    }
    state.counters["median_ms"] = value(times.medianMs());
    state.counters["cpu_ms"] = value(cpu.medianMs());
}

} // namespace

BENCHMARK(DayRollover_Budgets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(15));
BENCHMARK(DayRollover_Heartbeat)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(15));
