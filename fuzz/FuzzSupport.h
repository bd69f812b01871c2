#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSqlDatabase>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Shared by every fuzz target: starting Qt once in a private home with a fixed clock and zone, failing a run
// with a readable message when an invariant breaks, and taking typed values from the fuzzer's bytes.
//
// A target is written once with QUILLHAVEN_FUZZ_TARGET(name). In the clang build (QUILLHAVEN_LIBFUZZER) each
// target becomes its own libFuzzer program; in the normal build every target is registered by name in one
// replay program that runs saved inputs through them (the CI regression run).
namespace Fuzz {

using Target = int (*)(const uint8_t *data, size_t size);

// Starts the Qt application on the first call: a private temporary home (unless the caller gave one, as
// tests/run-isolated.sh does), Qt's test folders, UTC, and the clock pinned to 2026-11-20 12:00 UTC.
// Messages of the program under test are dropped unless QUILLHAVEN_FUZZ_VERBOSE is set.
void start();

// Reports a broken invariant of `target` and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const char *target, const QString &what);

// The replay program's registry: each target with its source file, which QUILLHAVEN_FUZZ_JSON_INPUT marks as taking
// JSON documents.
bool registerTarget(const char *name, Target target, const char *sourceFile);
bool markJsonInput(const char *sourceFile);
[[nodiscard]] Target targetNamed(const QByteArray &name);
[[nodiscard]] bool takesJson(const QByteArray &name);
[[nodiscard]] QList<QByteArray> targetNames();

// Durability is not under test: the scratch database of a target neither waits for the disk nor keeps its journal
// in a file (rollback still works), which takes most of the time of a small write.
void skipDurability(const QSqlDatabase &database);

// Reads every role of the first `rows` rows, as a view would.
void readEveryRole(const QAbstractItemModel &model, int rows = 64);

// Compact text of a JSON value, for failure messages.
[[nodiscard]] QString jsonText(const QJsonValue &value);

// Typed values taken from the front of the fuzzer's bytes; past the end every value is zero or empty.
class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    [[nodiscard]] size_t remaining() const { return m_size - m_at; }

    template <typename T>
    [[nodiscard]] T take()
    {
        static_assert(std::is_integral_v<T>);
        std::make_unsigned_t<T> value = 0;
        for (size_t i = 0; i < sizeof(T) && m_at < m_size; ++i)
            value = std::make_unsigned_t<T>((value << 8) | m_data[m_at++]);
        return T(value);
    }
    [[nodiscard]] bool takeBool() { return (take<uint8_t>() & 1) != 0; }
    // At most `limit` bytes.
    [[nodiscard]] QByteArray takeBytes(size_t limit);
    // A text of at most `limit` bytes, ended early by a NUL byte (which is consumed).
    [[nodiscard]] QByteArray takeLine(size_t limit);
    [[nodiscard]] QByteArray rest() { return takeBytes(remaining()); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A structure-aware mutation for targets whose input is JSON: most of the time one value of the document (also
// inside JSON texts held in strings, as the columns of a backup) is replaced, dropped, copied or changed to one of
// the values readers find hard, and the document is written back; otherwise libFuzzer's own byte mutation.
size_t mutateJson(uint8_t *data, size_t size, size_t maxSize, unsigned int seed);

// Byte-level mutations (flip, insert, erase, copy a run, an interesting number) for the replay program, which runs
// without libFuzzer's own mutator.
size_t mutateBytes(uint8_t *data, size_t size, size_t maxSize, unsigned int seed);

} // namespace Fuzz

#define FUZZ_CHECK(target, condition, what)                                                                   \
    do {                                                                                                       \
        if (!(condition))                                                                                      \
            ::Fuzz::fail(target, QStringLiteral("%1 (%2)").arg(QString(what), QStringLiteral(#condition)));   \
    } while (false)

#ifdef QUILLHAVEN_LIBFUZZER
#define QUILLHAVEN_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
// Placed in a target whose input is a JSON document.
#define QUILLHAVEN_FUZZ_JSON_INPUT()                                                                              \
    extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)      \
    {                                                                                                          \
        return ::Fuzz::mutateJson(data, size, maxSize, seed);                                                  \
    }
#else
#define QUILLHAVEN_FUZZ_JSON_INPUT()                                                                              \
    [[maybe_unused]] static const bool fuzzJsonInput = ::Fuzz::markJsonInput(__FILE__);
#define QUILLHAVEN_FUZZ_TARGET(name)                                                                          \
    static int fuzzTarget_##name(const uint8_t *data, size_t size);                                            \
    [[maybe_unused]] static const bool fuzzRegistered_##name =                                                 \
        ::Fuzz::registerTarget(#name, &fuzzTarget_##name, __FILE__);                                           \
    static int fuzzTarget_##name(const uint8_t *data, size_t size)
#endif
