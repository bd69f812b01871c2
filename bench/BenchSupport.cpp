/*
 * Supplies the benchmarks with their run size, a shared hub over the heavy data set, a way to
 * restore its file, and time figures. The hub part rests on two function statics: the one live
 * AppManager and the database path, which stays empty until the set is written. acquire() and
 * databasePath() both pass through ensureWritten(), and after release() the next acquire() loads a
 * new hub from the file.
 */
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>
#include <utility>

#include "app/AppManager.h"
#include "foundation/Clock.h"
#include "HeavyDataSet.h"

namespace BenchRun {

bool smoke()
{
    static const bool on = qEnvironmentVariableIsSet("QUILLHAVEN_BENCH_SMOKE");
    return on;
}

int iterations(int full)
{
    return smoke() ? 1 : full;
}

} // namespace BenchRun

namespace BenchNotes {
namespace {

QString &pending()
{
    static QString text;
    return text;
}

} // namespace

void add(const QString &text)
{
    pending() += text;
}

QString takeAll()
{
    // Taking the text also empties it, so a note is handed out once.
    return std::exchange(pending(), QString());
}

} // namespace BenchNotes

namespace HeavyHub {
namespace {

std::unique_ptr<AppManager> &hub()
{
    static std::unique_ptr<AppManager> instance;
    return instance;
}

QString &path()
{
    static QString databasePath;
    return databasePath;
}

std::unique_ptr<AppManager> startHub()
{
    auto started = std::make_unique<AppManager>();
    // Benchmarks drive the heartbeat's work themselves.
    started->stopLoop();
    return started;
}

// Writes the set once per run; a kept data folder may hold it already.
void ensureWritten()
{
    if (!path().isEmpty())
        return;
    release();
    std::unique_ptr<AppManager> writer = startHub();
    const HeavyDataSet::Size &size = BenchRun::smoke() ? HeavyDataSet::small() : HeavyDataSet::heavy();
    // A kept folder with at least this many spaces counts as filled; the other kinds of data are
    // not checked.
    if (writer->spaces()->count() < size.spaces)
        HeavyDataSet::populate(*writer, size);
    // A non-empty path marks the set as written, and it has to be read while the writer still
    // exists.
    path() = writer->database()->path();
    writer.reset();
    drainDeletes();
}

} // namespace

AppManager &acquire()
{
    ensureWritten();
    if (!hub())
        hub() = startHub();
    return *hub();
}

void release()
{
    hub().reset();
    drainDeletes();
}

void drainDeletes()
{
    // The null receiver covers the objects of this thread, so pending deletions happen now rather
    // than in a later event loop pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString databasePath()
{
    ensureWritten();
    return path();
}

void heartbeat(AppManager &hub)
{
    QMetaObject::invokeMethod(&hub, "cycle", Qt::DirectConnection);
}

qint64 totalChanges(AppManager &hub)
{
    QSqlQuery query(hub.database()->database());
    return query.exec(QStringLiteral("SELECT total_changes()")) && query.next() ? query.value(0).toLongLong() : -1;
}

RestorePoint::RestorePoint()
{
    // The order matters: the path call may still have to write the set, and the hub must be gone
    // before its file is copied.
    const QString database = databasePath();
    release();
    m_copy = database + QStringLiteral(".restore-point");
    QFile::remove(m_copy);
    if (!QFile::copy(database, m_copy))
        m_copy.clear();
}

RestorePoint::~RestorePoint()
{
    release();
    Clock::reset();
    if (m_copy.isEmpty())
        return;
    // QFile::rename does not overwrite, so the changed database is removed first.
    QFile::remove(path());
    QFile::rename(m_copy, path());
}

} // namespace HeavyHub

void IterationTimes::add(benchmark::State &state, double seconds)
{
    state.SetIterationTime(seconds);
    add(seconds);
}

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return std::nan("");
    // nth_element leaves nothing larger in front of the middle, so for an even count the other
    // central value is the maximum of that front part. For {4, 1, 3, 2} these are 3 and 2, median
    // 2.5.
    const auto middle = values.begin() + qsizetype(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    double median = *middle;
    if (values.size() % 2 == 0)
        median = (median + *std::max_element(values.begin(), middle)) / 2;
    return median;
}

double IterationTimes::medianMs() const
{
    return m_seconds.empty() ? 0 : medianOf(m_seconds) * 1e3;
}

double IterationTimes::meanMs() const
{
    if (m_seconds.empty())
        return 0;
    return std::accumulate(m_seconds.begin(), m_seconds.end(), 0.0) / double(m_seconds.size()) * 1e3;
}

qint64 bytesWrittenByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
