#include <benchmark/benchmark.h>

#include "app/AppManager.h"
#include "BenchSupport.h"

// The hub's whole start on the heavy set: open and migrate the database, create and load every manager, first
// heartbeat.
static void HubStartAndClose(benchmark::State &state)
{
    (void)HeavyHub::acquire();
    HeavyHub::release();
    for (auto _ : state) {
        AppManager hub;
        benchmark::DoNotOptimize(hub.tick());
        hub.stopLoop();
    }
    HeavyHub::drainDeletes();
}
BENCHMARK(HubStartAndClose)->Unit(benchmark::kMillisecond);
