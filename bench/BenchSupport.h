#pragma once

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

class AppManager;

// How long the benchmarks run. The smoke run (QUILLHAVEN_BENCH_SMOKE set) runs every benchmark once on a small
// data set, so that CTest notices a broken benchmark without waiting for figures.
namespace BenchRun {

[[nodiscard]] bool smoke();
// The iterations of a benchmark: the given count in a full run, one in the smoke run.
[[nodiscard]] int iterations(int full);

} // namespace BenchRun

// Text tables of figures that a benchmark adds for the run to print under its row.
namespace BenchNotes {

void add(const QString &text);
[[nodiscard]] QString takeAll();

} // namespace BenchNotes

// The hub over the heavy data set, shared by the benchmarks that edit and save. The database has one
// connection name, so a benchmark that opens its own first releases the shared hub.
namespace HeavyHub {

// Writes the heavy data set once per run, then keeps a hub that loaded it from the database.
[[nodiscard]] AppManager &acquire();
void release();
// Deletes the per-item models that managers hand to deleteLater.
void drainDeletes();
// The program's database file, once the data set is written.
[[nodiscard]] QString databasePath();
// One heartbeat, the call the heartbeat thread queues on the GUI thread.
void heartbeat(AppManager &hub);
// Rows that the hub's connection has inserted, updated or deleted since it opened.
[[nodiscard]] qint64 totalChanges(AppManager &hub);

// Keeps a copy of the database file and puts it back when it leaves scope (with the system clock), for
// benchmarks that move the data on. The shared hub is released on both ends.
class RestorePoint final
{
public:
    RestorePoint();
    ~RestorePoint();
    RestorePoint(const RestorePoint &) = delete;
    RestorePoint &operator=(const RestorePoint &) = delete;

private:
    QString m_copy;
};

} // namespace HeavyHub

// The median of a list of figures; NaN for none.
[[nodiscard]] double medianOf(std::vector<double> values);

// Wall times of the iterations of one benchmark: each is handed to the benchmark as its manual time and kept,
// so the median can be reported beside the mean that the library prints.
class IterationTimes final
{
public:
    void add(double seconds) { m_seconds.push_back(seconds); }
    void add(benchmark::State &state, double seconds);
    [[nodiscard]] double medianMs() const;
    [[nodiscard]] double meanMs() const;

private:
    std::vector<double> m_seconds;
};

// A counter shown as a plain value, not scaled by iterations.
[[nodiscard]] inline benchmark::Counter value(double v)
{
    return benchmark::Counter(v);
}

// Bytes this process has handed to write calls so far ("wchar" of /proc/self/io), or -1.
[[nodiscard]] qint64 bytesWrittenByProcess();

// Seconds of wall time a callable takes.
template <typename F>
double secondsOf(F &&f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// CPU seconds the calling thread has used so far.
[[nodiscard]] double threadCpuSeconds();

// Wall and CPU seconds of a callable on the calling thread (the GUI thread runs every save): what the wall time
// has beyond the CPU time is mostly waiting for the disk.
struct Spent
{
    double wall = 0;
    double cpu = 0;
};

template <typename F>
Spent spentOn(F &&f)
{
    const double cpuBefore = threadCpuSeconds();
    const double wall = secondsOf(std::forward<F>(f));
    return {wall, threadCpuSeconds() - cpuBefore};
}
