#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QGuiApplication>
#include <QMap>
#include <QStandardPaths>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include "foundation/Clock.h"

namespace Fuzz {

namespace {

QMap<QByteArray, Target> &targets()
{
    static QMap<QByteArray, Target> registered;
    return registered;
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
// and the user's own data never meet.
void usePrivateHome()
{
    if (qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE"))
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
}

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "qFatal: %s\n", qPrintable(message));
    std::abort();
}

} // namespace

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

bool strict()
{
    static const bool on = qEnvironmentVariableIsSet("QUILLHAVEN_FUZZ_STRICT");
    return on;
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

bool registerTarget(const char *name, Target target)
{
    targets().insert(QByteArray(name), target);
    return true;
}

Target targetNamed(const QByteArray &name)
{
    return targets().value(name);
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
