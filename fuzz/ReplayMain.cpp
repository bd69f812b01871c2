// The regression run of the normal build: replays saved inputs (files, or every file under a folder) through one
// registered fuzz target, then, with --seconds, spends that long on mutations of them (a fixed seed, so a run
// repeats exactly). A broken invariant or a crash ends the program abnormally, which fails the test; the input
// that did it is printed in base64.

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <unistd.h>

#include "FuzzSupport.h"

namespace {

// Mutated inputs grow to at most twice their parent and this much more.
constexpr size_t GrowthRoom = 4096;

QStringList inputFiles(const QString &path)
{
    if (QFileInfo(path).isFile())
        return {path};
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// The base64 text of the mutated input being run, ready before the run so that the crash handler only writes it.
QByteArray runningInput;

void printRunningInput(int signal)
{
    static constexpr char Header[] = "\n*** the mutated input (base64):\n";
    if (!runningInput.isEmpty()) {
        [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, Header, sizeof(Header) - 1);
        written = ::write(STDERR_FILENO, runningInput.constData(), size_t(runningInput.size()));
        written = ::write(STDERR_FILENO, "\n", 1);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Runs mutations of `inputs` through `target` for `seconds`; the number of runs.
qint64 mutate(const QByteArray &name, Fuzz::Target target, const QList<QByteArray> &inputs, int seconds)
{
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, printRunningInput);
    const bool json = Fuzz::takesJson(name);
    std::mt19937 random(1);
    QElapsedTimer clock;
    clock.start();
    qint64 runs = 0;
    QByteArray buffer;
    while (clock.elapsed() < seconds * 1000LL) {
        const QByteArray &parent = inputs.at(qsizetype(random() % inputs.size()));
        const size_t maxSize = size_t(parent.size()) * 2 + GrowthRoom;
        buffer = parent;
        buffer.resize(qsizetype(maxSize));
        auto *data = reinterpret_cast<uint8_t *>(buffer.data());
        size_t size = size_t(parent.size());
        const int rounds = 1 + int(random() % 3);
        for (int round = 0; round < rounds; ++round)
            size = json ? Fuzz::mutateJson(data, size, maxSize, random()) : Fuzz::mutateBytes(data, size, maxSize, random());
        runningInput = QByteArray(buffer.constData(), qsizetype(size)).toBase64();
        target(data, size);
        ++runs;
    }
    runningInput.clear();
    return runs;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <target> [--seconds <n>] <input file or folder>...\ntargets:", argv[0]);
        for (const QByteArray &name : Fuzz::targetNames())
            std::fprintf(stderr, " %s", name.constData());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const QByteArray name(argv[1]);
    const Fuzz::Target target = Fuzz::targetNamed(name);
    if (!target) {
        std::fprintf(stderr, "no fuzz target named %s\n", argv[1]);
        return 2;
    }
    int first = 2;
    int seconds = 0;
    if (std::strcmp(argv[2], "--seconds") == 0 && argc > 4) {
        seconds = std::atoi(argv[3]);
        first = 4;
    }
    Fuzz::start();

    QList<QByteArray> inputs;
    for (int i = first; i < argc; ++i) {
        const QStringList files = inputFiles(QString::fromLocal8Bit(argv[i]));
        if (files.isEmpty()) {
            std::fprintf(stderr, "no inputs in %s\n", argv[i]);
            return 2;
        }
        for (const QString &path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 2;
            }
            inputs.append(file.readAll());
            std::fprintf(stderr, "%s\n", qPrintable(path));
            target(reinterpret_cast<const uint8_t *>(inputs.constLast().constData()), size_t(inputs.constLast().size()));
        }
    }
    std::printf("%s: %lld inputs replayed\n", argv[1], qint64(inputs.size()));
    if (seconds > 0) {
        const qint64 runs = mutate(name, target, inputs, seconds);
        std::printf("%s: %lld mutated inputs run in %d s\n", argv[1], runs, seconds);
    }
    return 0;
}
