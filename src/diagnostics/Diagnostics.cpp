/*
 * Routes the process's Qt messages through one handler that redacts each text, appends it to a
 * rotating log file, stores it in the recent-lines ring and passes it on to the handler that was
 * there before. The first install sets up the folders, the crash capture and the handler; later
 * instances join through a shared count, and the last installed one to be destroyed takes the
 * handler down. A crash marker left by an earlier run is read during that first install and stays
 * on disk until acknowledgeCrash renames it. copyLogs hands out the log files under the same lock
 * that writing and rotation use.
 */
#include "diagnostics/Diagnostics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QSysInfo>

#include "diagnostics/CrashCapture.h"
#include "diagnostics/RecentLines.h"
#include "foundation/Clock.h"

#include <atomic>
#include <cstdio>

namespace {

// What every instance and the handler share. Allocated once and never freed, so the handler still finds it
// while the process shuts down.
struct SharedState
{
    // Guards the installation count, the shared log folder and writes of the previous handler. Always taken
    // before the log lock, never while holding it.
    QMutex installLock;
    // Instances that have run install() and are not yet destroyed; the set-up happens at 0 and is
    // undone on the return to 0.
    int installCount = 0;
    QString sharedLogFolder;
    // Read by the handler without the install lock, so that nothing can log into a lock it already holds.
    std::atomic<QtMessageHandler> previousHandler{nullptr};

    // Guards the log file path, every write and rotation of the log and the copy a support bundle takes.
    // Nothing may log while holding it: the handler itself takes it.
    QMutex logLock;
    // While this is empty the handler writes no file, but still feeds the ring and passes the
    // message on.
    QString logFilePath;
};

SharedState &shared()
{
    static auto *state = new SharedState;
    return *state;
}

QString levelLetter(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("D");
    case QtInfoMsg:
        return QStringLiteral("I");
    case QtWarningMsg:
        return QStringLiteral("W");
    case QtCriticalMsg:
        return QStringLiteral("C");
    default:
        return QStringLiteral("F");
    }
}

} // namespace

Diagnostics::Diagnostics(QObject *parent)
    : QObject(parent)
{
}

Diagnostics::~Diagnostics()
{
    if (!m_installed)
        return;
    // Runs before the handler is removed, so anything logged while saving still reaches the file.
    saveEvents();

    SharedState &state = shared();
    QMutexLocker installLock(&state.installLock);
    if (--state.installCount > 0)
        return;
    // Installing null is the way to learn which handler is current; the next call puts the right
    // one in place.
    const QtMessageHandler current = qInstallMessageHandler(nullptr);
    // A handler installed after ours (the test harness's) chains to ours and stays; ours then only reaches
    // the ring and the standard error stream.
    qInstallMessageHandler(current == &Diagnostics::messageHandler ? state.previousHandler.load() : current);
    state.previousHandler = nullptr;
    {
        QMutexLocker logLock(&state.logLock);
        state.logFilePath.clear();
    }
    state.sharedLogFolder.clear();
}

void Diagnostics::install(const QString &baseFolder)
{
    if (m_installed)
        return;

    SharedState &state = shared();
    bool first = false;
    {
        QMutexLocker installLock(&state.installLock);
        if (state.installCount > 0) {
            // A later instance takes over the existing folder and its own baseFolder is ignored.
            // It does not read the crash marker either, so only the first one reports a crash.
            ++state.installCount;
            m_logDirectory = state.sharedLogFolder;
        } else {
            first = true;
            const QString base = baseFolder.isEmpty()
                ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                : baseFolder;
            m_logDirectory = base + QStringLiteral("/logs");
            const QString crashFolder = m_logDirectory + QStringLiteral("/crashes");
            QDir().mkpath(crashFolder);
            {
                QMutexLocker logLock(&state.logLock);
                state.logFilePath = m_logDirectory + QStringLiteral("/quillhaven.log");
            }
            const QString markerPath = crashFolder + QStringLiteral("/crash.marker");
            // Must come before CrashCapture::install: once armed, a crash opens the marker with
            // truncation and the earlier run's text would be gone.
            readCrashMarker(markerPath);
            CrashCapture::install(crashFolder, markerPath);

            const QtMessageHandler previous = qInstallMessageHandler(&Diagnostics::messageHandler);
            // Storing our own handler as the previous one would make it call itself without end.
            state.previousHandler = previous == &Diagnostics::messageHandler ? nullptr : previous;
            state.sharedLogFolder = m_logDirectory;
            state.installCount = 1;
        }
        m_installed = true;
    }

    // Logged after the install lock is released, as the message also runs through the previous
    // handler.
    if (first) {
        qInfo().noquote() << QStringLiteral("Quillhaven %1 started, Qt %2 %3")
                                 .arg(appVersion(), QString::fromLatin1(qVersion()), QSysInfo::prettyProductName());
    }
    loadEvents();
    // Emitted last, when the events are loaded, and also when no crash was found.
    if (first)
        emit crashedLastRunChanged();
}

void Diagnostics::readCrashMarker(const QString &markerPath)
{
    QFile marker(markerPath);
    if (!marker.exists())
        return;
    // The marker's existence alone counts as a crash. If it cannot be opened the flag is still set
    // and the info stays empty; otherwise at most 6000 bytes are read.
    m_crashedLastRun = true;
    if (marker.open(QIODevice::ReadOnly))
        m_crashInfo = QString::fromUtf8(marker.read(6000));
}

void Diagnostics::acknowledgeCrash()
{
    if (!m_crashedLastRun)
        return;
    const QString crashFolder = m_logDirectory + QStringLiteral("/crashes");
    // A note of the same second already there makes the rename fail: the marker then returns next start.
    QFile::rename(crashFolder + QStringLiteral("/crash.marker"),
                  crashFolder + QStringLiteral("/crash-%1.txt").arg(Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    m_crashedLastRun = false;
    m_crashInfo.clear();
    emit crashedLastRunChanged();
}

QString Diagnostics::appVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.0") : version;
}

const QList<std::pair<QRegularExpression, QString>> &Diagnostics::redactionRules()
{
    // The rules run in this order, each on the result of the one before. "Authorization: Bearer
    // abc" first loses "abc" to the Bearer rule; if the key rule came first, it would replace the
    // word "Bearer" and leave "abc" standing. Names and separators are kept, so "pin=1234" becomes
    // "pin=<redacted>".
    static const auto *rules = [] {
        const auto caseless = QRegularExpression::CaseInsensitiveOption;
        auto *list = new QList<std::pair<QRegularExpression, QString>>{
            {QRegularExpression(QStringLiteral(R"(eyJ[A-Za-z0-9_-]{5,}\.[A-Za-z0-9_-]{5,}\.[A-Za-z0-9_-]*)")),
             QStringLiteral("<token>")},
            {QRegularExpression(QStringLiteral(R"(\b(Bearer|Basic)\s+[A-Za-z0-9._~+/=-]+)"), caseless),
             QStringLiteral("\\1 <redacted>")},
            {QRegularExpression(QStringLiteral(R"(sha256:[0-9a-f]+:[0-9a-f]+)"), caseless),
             QStringLiteral("sha256:<redacted>")},
            {QRegularExpression(
                 QStringLiteral(R"(\b(pass(?:word|wd|code|phrase)?|pin|lockPin|token|secret|api[_-]?key|)"
                                R"(private[_-]?key|public[_-]?key|authorization|auth|access[_-]?token|)"
                                R"(refresh[_-]?token|group[_-]?key|key|box|cookie)\b(["']?\s*[:=]\s*["']?))"
                                R"(([^\s"',;&}\]]+))"),
                 caseless),
             QStringLiteral("\\1\\2<redacted>")},
            {QRegularExpression(QStringLiteral(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})")),
             QStringLiteral("<email>")},
            {QRegularExpression(QStringLiteral(R"(\b[A-Za-z0-9+/_-]{32,}={0,2})")), QStringLiteral("<redacted>")},
        };
        // Compiled here, once: the handler then only matches, from any thread.
        for (auto &rule : *list)
            rule.first.optimize();
        return list;
    }();
    return *rules;
}

QString Diagnostics::redact(const QString &text)
{
    QString result = text;
    for (const auto &[pattern, replacement] : redactionRules())
        result.replace(pattern, replacement);
    return result;
}

void Diagnostics::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // From here on only the redacted text is used, for the file, the ring and the previous handler
    // alike.
    const QString text = redact(message);
    const bool namedCategory = context.category && qstrcmp(context.category, "default") != 0;
    const QString prefix = namedCategory ? QString::fromLatin1(context.category) + QStringLiteral(": ") : QString();
    const QByteArray line = QStringLiteral("%1 [%2] %3%4")
                                .arg(Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                                     levelLetter(type), prefix, text)
                                .toUtf8();

    SharedState &state = shared();
    {
        QMutexLocker logLock(&state.logLock);
        if (!state.logFilePath.isEmpty()) {
            // The size is checked before the write, so a file can pass the limit by its last line.
            // The file is opened anew for each message, so no handle of this process is open on it
            // when it is renamed.
            if (QFileInfo(state.logFilePath).size() > MaxLogBytes)
                rotateLog();
            QFile file(state.logFilePath);
            if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                file.write(line);
                file.write("\n", 1);
            }
        }
        // Stored under the log lock, which keeps the ring in the same order as the file.
        RecentLines::store(line);
    }

    // Called after the log lock is released, because the previous handler may log itself. The
    // pointer is loaded once, so a destructor clearing it meanwhile cannot make this call go
    // through null.
    if (const QtMessageHandler previous = state.previousHandler.load()) {
        previous(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

// The caller must hold the log lock; taking it again here would deadlock. The oldest file goes
// first because QFile::rename does not overwrite: .2 is deleted, .1 becomes .2 and the log becomes
// .1. The second remove clears a .1 that could not be moved, so that the current log can still
// take its place.
void Diagnostics::rotateLog()
{
    const QString path = shared().logFilePath;
    const QString first = path + QStringLiteral(".1");
    const QString second = path + QStringLiteral(".2");
    QFile::remove(second);
    QFile::rename(first, second);
    QFile::remove(first);
    QFile::rename(path, first);
}

void Diagnostics::copyLogs(const QString &targetFolder) const
{
    static const QStringList names{QStringLiteral("quillhaven.log"), QStringLiteral("quillhaven.log.%1").arg(1),
                                   QStringLiteral("quillhaven.log.%1").arg(2)};
    // Held for the whole copy, so a rotation cannot shift the files between two names. A file that
    // is missing or cannot be opened is skipped.
    QMutexLocker logLock(&shared().logLock);
    for (const QString &name : names) {
        QFile source(m_logDirectory + QLatin1Char('/') + name);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        QFile target(targetFolder + QLatin1Char('/') + name);
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        // Each line goes through the rules again, although the handler already applied them when
        // writing.
        while (!source.atEnd())
            target.write(redact(QString::fromUtf8(source.readLine())).toUtf8());
    }
}
