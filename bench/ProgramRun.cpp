#include "ProgramRun.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

#include <unistd.h>

#include "BenchSupport.h"

namespace {

// The place of a file below the home folder, moved below another home folder.
QString underHome(const QString &file, const QString &otherHome)
{
    const QString relative = QDir::home().relativeFilePath(file);
    if (relative.startsWith(QStringLiteral("..")) || QFileInfo(relative).isAbsolute())
        return {};
    return otherHome + QLatin1Char('/') + relative;
}

// The environment of every run: a home of its own, test mode, offscreen with the software renderer, no idle wait
// before a requested frame, so frame times are the program's own work, and no TZ, as on most desktops (the C
// library then looks at /etc/localtime on every conversion to local time).
QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"), QStringLiteral("0"));
    environment.insert(QStringLiteral("QUILLHAVEN_TEST_MODE"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QStringLiteral("TZ"));
    environment.remove(QStringLiteral("QUILLHAVEN_SAMPLE_DATA"));
    environment.remove(QStringLiteral("QUILLHAVEN_TEST_SCRIPT"));
    environment.remove(QStringLiteral("QUILLHAVEN_TEST_OUT"));
    environment.remove(QStringLiteral("QUILLHAVEN_TEST_QUIT_AFTER_MS"));
    return environment;
}

// The sample data as the program seeds it for a new user: the program started once in a home of its own with
// the sample switch on, ended after its first frame (its exit saves everything), the database kept for the run.
QString sampleDatabase()
{
    static std::unique_ptr<QTemporaryDir> home;
    static QString path;
    if (home)
        return path;
    home = std::make_unique<QTemporaryDir>();
    const QString target = underHome(HeavyHub::databasePath(), home->path());
    QProcessEnvironment environment = programEnvironment(home->path());
    environment.insert(QStringLiteral("QUILLHAVEN_SAMPLE_DATA"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUILLHAVEN_TEST_QUIT_AFTER_MS"), QStringLiteral("0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QUILLHAVEN_PROGRAM), {});
    const bool ended = program.waitForFinished(120'000) && program.exitStatus() == QProcess::NormalExit
        && program.exitCode() == 0;
    if (!ended || target.isEmpty() || !QFileInfo::exists(target)) {
        qWarning().noquote() << "The sample database could not be made; the program wrote:"
                             << program.readAll().right(2000);
        return {};
    }
    path = target;
    return path;
}

// User and system time of every thread of a process (fields 14 and 15 of /proc/<pid>/stat, after the name).
double processCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// What the watched start's script says when the window is usable.
constexpr char UsableMarker[] = "quillhaven-start: usable";

// The harness script of a watched start. Its first step, as early as the harness runs one, looks at every frame
// the window swaps; the first that shows the layout built (the sign-in page, or the workspace with its first
// page) with no loading view (an item with showLogo) left visible in the window is reported. The later steps
// only keep the harness running until the benchmark, having read the report, ends the program.
QByteArray watchScript()
{
    QByteArray script = QByteArrayLiteral(
        "var loading = function (item) {\n"
        "    if (!item || !item.visible) return false;\n"
        "    if (item.showLogo !== undefined) return true;\n"
        "    var kids = item.children || [];\n"
        "    for (var i = 0; i < kids.length; ++i) if (loading(kids[i])) return true;\n"
        "    return false;\n"
        "};\n"
        "var reported = false;\n"
        "var check = function () {\n"
        "    if (reported || !win.layoutItem || loading(win.contentItem)) return;\n"
        "    reported = true;\n"
        "    console.info(\"") + UsableMarker + QByteArrayLiteral("\");\n"
        "};\n"
        "win.frameSwapped.connect(check);\n"
        "check();\n"
        "\"watching\"\n");
    for (int step = 0; step < 4000; ++step)
        script += "---\n0\n";
    return script;
}

} // namespace

const char *nameOf(StartData data)
{
    return data == StartData::Heavy ? "heavy" : "sample";
}

bool markReturningGuest(const QString &databaseFile)
{
    const QString connection = QStringLiteral("bench-returning-guest");
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databaseFile);
        QSqlQuery query(db);
        written = db.open()
            && query.exec(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES ('guestMode', '1'), "
                                         "('tourDone', '1'), "
                                         "('guestFirstStart', date('now', 'localtime', '-30 days'))"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}

ProgramRun::Options ProgramRun::timedStart(StartData data, bool guest)
{
    Options options;
    options.data = data;
    options.guest = guest;
    options.logFrames = true;
    return options;
}

ProgramRun::Options ProgramRun::watchedStart(StartData data, bool guest)
{
    Options options;
    options.data = data;
    options.guest = guest;
    options.watchStart = true;
    // The harness's earliest steps: no delay, then a short interval.
    options.stepMs = 25;
    return options;
}

ProgramRun::Options ProgramRun::harnessRun(StartData data, const QString &script, int stepMs)
{
    Options options;
    options.data = data;
    options.guest = true;
    options.script = script;
    options.stepMs = stepMs;
    return options;
}

ProgramRun::ProgramRun(const Options &options)
{
    // The benchmarks' own hub lets go of the database before it is copied.
    HeavyHub::release();
    const QString database = options.data == StartData::Heavy ? HeavyHub::databasePath() : sampleDatabase();
    // Both databases sit at the program's own place below their homes.
    const QString copy = database.isEmpty() ? QString() : underHome(HeavyHub::databasePath(), m_home.path());
    if (!m_home.isValid() || copy.isEmpty() || !QDir().mkpath(QFileInfo(copy).absolutePath())
        || !QFile::copy(database, copy) || (options.guest && !markReturningGuest(copy))) {
        m_error = "the database could not be copied for the program";
        return;
    }
    m_databaseBytes = QFileInfo(copy).size();
    QProcessEnvironment environment = programEnvironment(m_home.path());
    if (options.logFrames)
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
    QString script = options.script;
    if (options.watchStart) {
        script = m_home.filePath(QStringLiteral("watch.txt"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly) || file.write(watchScript()) < 0) {
            m_error = "the start's script could not be written";
            return;
        }
        environment.insert(QStringLiteral("QUILLHAVEN_TEST_START_MS"), QStringLiteral("0"));
    }
    if (!script.isEmpty()) {
        environment.insert(QStringLiteral("QUILLHAVEN_TEST_SCRIPT"), script);
        environment.insert(QStringLiteral("QUILLHAVEN_TEST_OUT"), outputFolder());
        environment.insert(QStringLiteral("QUILLHAVEN_TEST_STEP_MS"), QString::number(options.stepMs));
    }
    m_program.setProcessEnvironment(environment);
    m_program.setProgram(QStringLiteral(QUILLHAVEN_PROGRAM));
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    m_clock.start();
    m_program.start();
    if (!m_program.waitForStarted(30'000))
        m_error = "the program did not start";
}

ProgramRun::~ProgramRun()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(30'000);
    }
}

double ProgramRun::secondsToFirstFrame(int timeoutMs)
{
    return secondsToOutput("Frame rendered", timeoutMs, "the program did not render its window");
}

double ProgramRun::secondsToUsable(int timeoutMs)
{
    return secondsToOutput(UsableMarker, timeoutMs, "the program did not show a usable window");
}

double ProgramRun::secondsToOutput(const QByteArray &marker, int timeoutMs, const char *missing)
{
    if (m_error)
        return -1;
    while (m_clock.elapsed() < timeoutMs && m_program.state() == QProcess::Running) {
        if (m_program.waitForReadyRead(200)) {
            m_output += m_program.readAll();
            if (m_output.contains(marker)) {
                const double seconds = double(m_clock.nsecsElapsed()) / 1e9;
                m_cpuSeconds = processCpuSeconds(m_program.processId());
                return seconds;
            }
        }
    }
    m_error = missing;
    return -1;
}

bool ProgramRun::waitForExit(int timeoutMs)
{
    if (m_error)
        return false;
    QElapsedTimer waited;
    waited.start();
    // The output is read as it comes, so a talkative program never stalls on a full pipe.
    while (m_program.state() != QProcess::NotRunning && waited.elapsed() < timeoutMs) {
        m_program.waitForFinished(200);
        m_output += m_program.readAll();
    }
    m_output += m_program.readAll();
    if (m_program.state() != QProcess::NotRunning) {
        m_error = "the program did not end in time";
        return false;
    }
    if (m_program.exitStatus() != QProcess::NormalExit) {
        m_error = "the program crashed";
        return false;
    }
    return true;
}

QByteArray ProgramRun::outputTail()
{
    m_output += m_program.readAll();
    return m_output.right(3000);
}
