#include <benchmark/benchmark.h>

#include "AppManager.h"

// The hub's whole start: open and migrate the database, create and load every manager, first heartbeat.
static void HubStartAndClose(benchmark::State &state)
{
    for (auto _ : state) {
        AppManager hub;
        benchmark::DoNotOptimize(hub.tick());
    }
}
BENCHMARK(HubStartAndClose)->Unit(benchmark::kMillisecond);
