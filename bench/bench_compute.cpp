/*
 * Times recomputations of balances, settle-up plans, the dashboard and the reminders over the
 * heavy data set, using Google Benchmark. Every benchmark takes the hub from HeavyHub before its
 * loop, so building or loading the data stays out of the figures. Counters, where given, are read
 * after the loop and tell how much data the time stands for. The reminder benchmark times its own
 * passes and changes a bill in the hub; the others repeat one computation on the data as it
 * stands.
 */
#include <benchmark/benchmark.h>

#include "app/AppManager.h"
#include "app/ReminderList.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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

// Times the plan alone: the calculator's per-currency nets are read on each pass, but
// recalculate() is not called, so its cost shows only in BalanceRecompute_Space.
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

// A bill in the middle of the largest list marked paid and back, and the reminder pass each mark starts: the
// reminders' key names every overdue bill, so a mark that changes them goes over all of them.
void ReminderPass_MarkPaid(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    ReminderList reminders;
    reminders.setSettings(hub.settings());
    reminders.setDashboard(hub.dashboard());
    reminders.setBudget(hub.budget());
    reminders.setMembers(hub.members());
    // Delivers calls already queued for the list by the setters above, so that they don't count
    // towards the first timed pass.
    QCoreApplication::sendPostedEvents(&reminders, QEvent::MetaCall);
    BudgetEntryModel *entries = hub.budget()->primaryEntries();
    // Integer division picks the middle row: of 5 rows, index 2.
    const QVariantMap entry = entries->entryAt(entries->rowCount() / 2);
    const int entryId = entry.value(QStringLiteral("id")).toInt();
    // Flipped on each pass, so every setDone() asks for a change; an even number of passes ends on
    // the value read here.
    bool done = entry.value(QStringLiteral("done")).toBool();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        done = !done;
        entries->setDone(entryId, done);
        // No event loop runs between passes, so calls queued for the list must be delivered here,
        // inside the timed span.
        QCoreApplication::sendPostedEvents(&reminders, QEvent::MetaCall);
        // Nanoseconds to the seconds the library expects: 1,500,000 ns becomes 0.0015 s, reported
        // as 1500 microseconds.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["reminders"] = value(reminders.reminders().size());
}

} // namespace

BENCHMARK(BalanceRecompute_Space)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(200));
BENCHMARK(SettleUpPlan_Space)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(2000));
BENCHMARK(BalanceRecompute_BudgetList)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(200));
BENCHMARK(SettleUpPlan_BudgetList)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(200));
BENCHMARK(DashboardRecompute)->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(100));
// UseManualTime makes the library report the times given to SetIterationTime().
BENCHMARK(ReminderPass_MarkPaid)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(BenchRun::iterations(200));
