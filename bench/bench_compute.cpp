#include <benchmark/benchmark.h>

#include "app/AppManager.h"
#include "BenchSupport.h"

// What the interface recomputes from the loaded data, with nothing saved.

namespace {

void BalanceRecompute_Space(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    BalanceCalculator *calc = hub.spaces()->primaryCalc();
    for (auto _ : state)
        calc->recalculate();
    state.counters["expenses"] = value(hub.spaces()->primaryExpenses()->count());
    state.counters["settlements"] = value(calc->settlements().size());
}

void SettleUpPlan_Space(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    BalanceCalculator *calc = hub.spaces()->primaryCalc();
    const QString currency = hub.spaces()->primaryExpenses()->baseCurrency();
    for (auto _ : state)
        benchmark::DoNotOptimize(settlementsByCurrency(calc->netsByCurrencyMap(), currency));
}

// The balance panel of one budget list: net balances overall and per currency.
void BalanceRecompute_BudgetList(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    BudgetEntryModel *entries = hub.budget()->primaryEntries();
    for (auto _ : state) {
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
    state.counters["settlements"] = value(entries->simplifiedSettlements().size());
}

void DashboardRecompute(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    for (auto _ : state)
        hub.dashboard()->recompute();
    state.counters["open_tasks"] = value(hub.dashboard()->openTasks());
}

} // namespace

BENCHMARK(BalanceRecompute_Space)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(200));
BENCHMARK(SettleUpPlan_Space)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(2000));
BENCHMARK(BalanceRecompute_BudgetList)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(200));
BENCHMARK(SettleUpPlan_BudgetList)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(200));
BENCHMARK(DashboardRecompute)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(100));
