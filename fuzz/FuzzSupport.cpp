#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QGuiApplication>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>
#include <unistd.h>

#include "foundation/Clock.h"

#ifdef QUILLHAVEN_LIBFUZZER
extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// One empty input before the run: Qt, the SQLite driver and the target's own fixture (a database, the hub with its
// sample data) are set up here, outside the time limit of an input. On a loaded machine the setup alone took longer
// than that limit, and the first input was reported as a timeout.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static const uint8_t nothing = 0;
    LLVMFuzzerTestOneInput(&nothing, 0);
    return 0;
}

// The address sanitizer keeps the stack of every allocation and free, found by following frame pointers. Qt and
// SQLite keep none, so past their first frame it read whatever the register held: nearly every allocation made a
// stack never seen before, the sanitizer's store of them grew by about 1,700 stacks an input of sync_apply (4.3
// million after 2,600) and each allocation searched it, so a run slowed from 14 inputs a second to 3. Its caller
// alone is a stack of a bounded number; the sanitizer finds every fault as before and reports where it happened
// in full. ASAN_OPTIONS still decides.
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=1";
}
#endif

namespace Fuzz {

namespace {

struct Registered
{
    Target target = nullptr;
    QByteArray sourceFile;
};

QMap<QByteArray, Registered> &targets()
{
    static QMap<QByteArray, Registered> registered;
    return registered;
}

QSet<QByteArray> &jsonSourceFiles()
{
    static QSet<QByteArray> files;
    return files;
}

QByteArray &privateHome()
{
    static QByteArray home;
    return home;
}

void removePrivateHome()
{
    if (!privateHome().isEmpty())
        QDir(QString::fromLocal8Bit(privateHome())).removeRecursively();
}

// A libFuzzer run has no tests/run-isolated.sh around it: it gets a home of its own, so that two runs at once
// and the user's own data never meet. The processes of a merge inherit the environment of the one that starts
// them: they make a home of their own too, or each would find the fixture the one before had made.
void usePrivateHome()
{
    if (qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE") && !qEnvironmentVariableIsSet("QUILLHAVEN_FUZZ_HOME"))
        return;
    QByteArray folder = QDir::tempPath().toLocal8Bit() + "/quillhaven-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    privateHome() = folder;
    std::atexit(removePrivateHome);
    const QList<std::pair<const char *, QByteArray>> folders{
        {"HOME", folder + "/home"},          {"XDG_CONFIG_HOME", folder + "/config"},
        {"XDG_DATA_HOME", folder + "/data"}, {"XDG_CACHE_HOME", folder + "/cache"},
        {"XDG_RUNTIME_DIR", folder + "/runtime"}};
    for (const auto &[name, path] : folders) {
        QDir().mkpath(QString::fromLocal8Bit(path));
        qputenv(name, path);
    }
    QFile::setPermissions(QString::fromLocal8Bit(folder + "/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("QUILLHAVEN_TEST_MODE", "1");
    qputenv("QUILLHAVEN_FUZZ_HOME", folder);
}

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "qFatal: %s\n", qPrintable(message));
    std::abort();
}

using Random = std::minstd_rand;

// Values that readers of ids, amounts, dates, links and member uids find hard.
QJsonValue hardValue(Random &random)
{
    static const QList<QJsonValue> values{
        0, -1, 1, 2, 366, 367, 1000000, 0.5, 1.5, -0.5, 1e300, -1e300, 1e-300,
        qint64(2147483646), qint64(2147483647), qint64(2147483648), qint64(-2147483648LL), qint64(4294967297LL),
        qint64(9007199254740992LL), qint64(9007199254740993LL), qint64(9223372036854775807LL),
        qint64(-9223372036854775807LL - 1), qint64(-9223372036854775807LL), QJsonValue(QJsonValue::Null), true, false,
        QString(), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("2147483647"), QStringLiteral("2026-11-20"),
        QStringLiteral("2026-02-30"), QStringLiteral("2024-01-31junk"), QStringLiteral("0001-01-01"),
        QStringLiteral("9999-12-31"), QStringLiteral("2026-11-20T10:00:00Z"), QStringLiteral("2000-01-01T00:00:00Z"),
        QStringLiteral("EUR"), QStringLiteral("usd"), QStringLiteral("JPY"), QStringLiteral("note:1"),
        QStringLiteral("todo:1"), QStringLiteral("budget:1"), QStringLiteral("1"), QStringLiteral("rec:trips-1"),
        QStringLiteral("todo:rec:todo_lists-1"), QStringLiteral("note:rec:notes-1"), QStringLiteral("m:1"),
        QStringLiteral("m:2147483646"), QStringLiteral("acct:me"), QStringLiteral("notes-1"), QStringLiteral("spaces-1"),
        QStringLiteral("g-personal"), QStringLiteral("g-shared"), QStringLiteral("own-device"), QStringLiteral("weekly"),
        QStringLiteral("monthly"), QStringLiteral("yearly"), QStringLiteral("equal"), QStringLiteral("exact"),
        QStringLiteral("shares"), QStringLiteral("percent"), QStringLiteral("price"), QStringLiteral("settle"),
        QStringLiteral("Payment"), QStringLiteral("note"), QStringLiteral("checklist"), QStringLiteral("trip"),
        QStringLiteral("expense"), QStringLiteral("budget"), QStringLiteral("09:30"), QStringLiteral("24:00"),
        QStringLiteral("\u00e9\U0001F363 \u202e"), QString(300, QLatin1Char('x')), QJsonArray(), QJsonObject(),
        QJsonArray{0, 1, 2}, QJsonArray{qint64(2147483647)}, QJsonArray{QStringLiteral("m:new")}};
    return values.at(int(random() % values.size()));
}

// Keys of the formats the targets read, for an object to gain.
QString someKey(Random &random)
{
    static const QStringList keys{
        QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("amount"), QStringLiteral("currency"),
        QStringLiteral("rate"), QStringLiteral("payerId"), QStringLiteral("payers"), QStringLiteral("memberId"),
        QStringLiteral("memberIds"), QStringLiteral("shares"), QStringLiteral("mode"), QStringLiteral("date"),
        QStringLiteral("settlement"), QStringLiteral("splitMode"), QStringLiteral("splitParams"),
        QStringLiteral("repeat"), QStringLiteral("repeatEvery"), QStringLiteral("repeatUntil"),
        QStringLiteral("nextIso"), QStringLiteral("recurringFrom"), QStringLiteral("paidDate"), QStringLiteral("done"),
        QStringLiteral("createdAt"), QStringLiteral("createdBy"), QStringLiteral("category"), QStringLiteral("type"),
        QStringLiteral("content"), QStringLiteral("day"), QStringLiteral("time"), QStringLiteral("kind"),
        QStringLiteral("assignee"), QStringLiteral("due"), QStringLiteral("member_ids"), QStringLiteral("updated_at"),
        QStringLiteral("archived_at"), QStringLiteral("position"), QStringLiteral("blocks"), QStringLiteral("tasks"),
        QStringLiteral("expenses"), QStringLiteral("entries"), QStringLiteral("itinerary"), QStringLiteral("body"),
        QStringLiteral("name"), QStringLiteral("t"), QStringLiteral("v"), QStringLiteral("del"), QStringLiteral("ts"),
        QStringLiteral("m"), QStringLiteral("g"), QStringLiteral("u"), QStringLiteral("d"), QStringLiteral("c"),
        QStringLiteral("key"), QStringLiteral("value"), QStringLiteral("format"), QStringLiteral("app")};
    return keys.at(int(random() % keys.size()));
}

int countValues(const QJsonValue &value)
{
    int count = 1;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            count += countValues(element);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            count += countValues(it.value());
    }
    return count;
}

QJsonValue mutated(const QJsonValue &value, Random &random);

// Changes the `target`-th value (in walking order) of the tree; `target` counts down as values are passed.
QJsonValue mutateAt(const QJsonValue &value, int &target, Random &random)
{
    if (target-- == 0)
        return mutated(value, random);
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end() && target >= 0; ++it)
            *it = mutateAt(*it, target, random);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end() && target >= 0; ++it)
            it.value() = mutateAt(it.value(), target, random);
        return object;
    }
    return value;
}

QJsonValue mutated(const QJsonValue &value, Random &random)
{
    switch (random() % 4) {
    case 0:
        return hardValue(random);
    case 1:
        if (value.isDouble()) {
            // One up or down, never past the ends of 64 bits.
            const qint64 number = value.toInteger(0);
            const qint64 step = qint64(random() % 2) * 2 - 1;
            return number == std::numeric_limits<qint64>::max() || number == std::numeric_limits<qint64>::min()
                ? number - (number > 0 ? 1 : -1)
                : number + step;
        }
        if (value.isString()) {
            // A JSON text inside a string (a column of a backup) is changed inside.
            const QJsonDocument inner = QJsonDocument::fromJson(value.toString().toUtf8());
            if (inner.isArray() || inner.isObject()) {
                const QJsonValue root = inner.isArray() ? QJsonValue(inner.array()) : QJsonValue(inner.object());
                int target = int(random() % countValues(root));
                return jsonText(mutateAt(root, target, random));
            }
            return value.toString() + hardValue(random).toVariant().toString();
        }
        return hardValue(random);
    default:
        break;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        const int at = array.isEmpty() ? 0 : int(random() % array.size());
        switch (random() % 3) {
        case 0:
            if (!array.isEmpty())
                array.insert(at, array.at(at));
            break;
        case 1:
            if (!array.isEmpty())
                array.removeAt(at);
            break;
        default:
            array.insert(at, hardValue(random));
            break;
        }
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        if (!object.isEmpty() && random() % 2 == 0) {
            object.remove(object.keys().at(int(random() % object.size())));
        } else {
            object.insert(someKey(random), hardValue(random));
        }
        return object;
    }
    return hardValue(random);
}

} // namespace

size_t mutateJson(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    Random random(seed);
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if ((document.isArray() || document.isObject()) && random() % 4 != 0) {
        QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        const int rounds = 1 + int(random() % 3);
        for (int round = 0; round < rounds; ++round) {
            int target = int(random() % countValues(root));
            root = mutateAt(root, target, random);
        }
        const QByteArray text = jsonText(root).toUtf8();
        if (size_t(text.size()) <= maxSize && (root.isArray() || root.isObject())) {
            std::memcpy(data, text.constData(), size_t(text.size()));
            return size_t(text.size());
        }
    }
#ifdef QUILLHAVEN_LIBFUZZER
    return LLVMFuzzerMutate(data, size, maxSize);
#else
    return mutateBytes(data, size, maxSize, seed);
#endif
}

size_t mutateBytes(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    Random random(seed);
    static constexpr uint8_t Interesting[] = {0x00, 0x01, 0x7f, 0x80, 0xff, '"', '\\', '[', '{', ',', ':', '-', '.', 'e', '9'};
    const int rounds = 1 + int(random() % 4);
    for (int round = 0; round < rounds; ++round) {
        const size_t at = size == 0 ? 0 : random() % size;
        switch (random() % 5) {
        case 0: // flip a bit
            if (size > 0)
                data[at] ^= uint8_t(1u << (random() % 8));
            break;
        case 1: // an interesting byte in place
            if (size > 0)
                data[at] = Interesting[random() % sizeof(Interesting)];
            break;
        case 2: // insert one
            if (size < maxSize) {
                std::memmove(data + at + 1, data + at, size - at);
                data[at] = Interesting[random() % sizeof(Interesting)];
                ++size;
            }
            break;
        case 3: { // erase a run
            const size_t length = std::min(size - at, size_t(1 + random() % 8));
            std::memmove(data + at, data + at + length, size - at - length);
            size -= length;
            break;
        }
        default: { // copy a run over another place
            if (size < 2)
                break;
            const size_t from = random() % size;
            const size_t length = std::min({size - from, size - at, size_t(1 + random() % 16)});
            std::memmove(data + at, data + from, length);
            break;
        }
        }
    }
    return size;
}

void start()
{
    static bool started = false;
    if (started)
        return;
    started = true;

    usePrivateHome();
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", "UTC");
    tzset();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    // Models must start empty: the sample content would be loaded into every fresh model.
    qunsetenv("QUILLHAVEN_SAMPLE_DATA");
    if (!qEnvironmentVariableIsSet("QUILLHAVEN_FUZZ_VERBOSE"))
        qInstallMessageHandler(quietHandler);

    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "quillhaven-fuzz";
        static char *argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Quillhaven"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillhaven"));
    Clock::setNow(QDateTime(QDate(2026, 11, 20), QTime(12, 0), QTimeZone::utc()));
}

void fail(const char *target, const QString &what)
{
    std::fprintf(stderr, "\n*** fuzz target %s: invariant broken: %s\n", target, qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

void skipDurability(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA synchronous = OFF")) || !query.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"))) {
        std::fprintf(stderr, "cannot set up the scratch database\n");
        std::abort();
    }
}

void readEveryRole(const QAbstractItemModel &model, int rows)
{
    const QList<int> roles = model.roleNames().keys();
    const int count = std::min(rows, model.rowCount());
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = model.index(row, 0);
        for (const int role : roles)
            (void)model.data(index, role);
    }
    // Out of range, as a view that lags behind a reset may ask.
    (void)model.data(model.index(count, 0), roles.value(0));
}

bool registerTarget(const char *name, Target target, const char *sourceFile)
{
    targets().insert(QByteArray(name), Registered{target, QByteArray(sourceFile)});
    return true;
}

bool markJsonInput(const char *sourceFile)
{
    jsonSourceFiles().insert(QByteArray(sourceFile));
    return true;
}

Target targetNamed(const QByteArray &name)
{
    return targets().value(name).target;
}

bool takesJson(const QByteArray &name)
{
    return jsonSourceFiles().contains(targets().value(name).sourceFile);
}

QList<QByteArray> targetNames()
{
    return targets().keys();
}

QString jsonText(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

QByteArray Input::takeBytes(size_t limit)
{
    const size_t count = std::min(limit, remaining());
    const QByteArray bytes(reinterpret_cast<const char *>(m_data + m_at), qsizetype(count));
    m_at += count;
    return bytes;
}

QByteArray Input::takeLine(size_t limit)
{
    QByteArray line;
    while (m_at < m_size && size_t(line.size()) < limit) {
        const char byte = char(m_data[m_at++]);
        if (byte == '\0')
            break;
        line.append(byte);
    }
    return line;
}

} // namespace Fuzz
