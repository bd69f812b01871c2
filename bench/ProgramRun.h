#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The data a run of the real program starts on: the heavy set, or the sample data a new user can switch on.
enum class StartData { Heavy, Sample };

[[nodiscard]] const char *nameOf(StartData data);

// Turns a database into that of a returning guest of a month who has seen the tour, so the program opens the
// workspace without signing in and without the tour over it. False when it cannot be written.
[[nodiscard]] bool markReturningGuest(const QString &databaseFile);

// The built `quillhaven` started the way a user starts it: in test mode on the offscreen platform with the
// software renderer, in a fresh home that holds a copy of the chosen database. A script makes it a harness run.
class ProgramRun final
{
public:
    struct Options
    {
        StartData data = StartData::Heavy;
        // A returning guest opens the workspace (the dashboard); otherwise the sign-in page shows.
        bool guest = false;
        // The render loop reports each frame it rendered, for the first-frame figures.
        bool logFrames = false;
        // A harness run that reports, as early as it can watch, the first frame showing the layout built with no
        // loading view in the window (secondsToUsable), then ends the program.
        bool watchStart = false;
        // A harness script and the milliseconds between its steps; its results go to outputFolder().
        QString script;
        int stepMs = 200;
    };

    // A start timed to its first frame, or to the first frame of the usable window; a harness run of a
    // returning guest.
    [[nodiscard]] static Options timedStart(StartData data, bool guest);
    [[nodiscard]] static Options watchedStart(StartData data, bool guest);
    [[nodiscard]] static Options harnessRun(StartData data, const QString &script, int stepMs);

    explicit ProgramRun(const Options &options);
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Reads the output until the render loop reports its first frame (logFrames); the seconds from the start of
    // the process, or -1.
    [[nodiscard]] double secondsToFirstFrame(int timeoutMs);
    // Reads the output until the watched start (watchStart) reports the usable window; the seconds from the start
    // of the process, or -1.
    [[nodiscard]] double secondsToUsable(int timeoutMs);
    // The CPU time all the program's threads had used when the last of those was reported (10 ms steps).
    [[nodiscard]] double cpuSeconds() const { return m_cpuSeconds; }
    // Waits for the program to end by itself; false on a time-out or a crash.
    [[nodiscard]] bool waitForExit(int timeoutMs);

    // Why the program did not come up; null when it did.
    [[nodiscard]] const char *error() const { return m_error; }
    [[nodiscard]] qint64 processId() const { return m_program.processId(); }
    [[nodiscard]] int exitCode() const { return m_program.exitCode(); }
    [[nodiscard]] qint64 databaseBytes() const { return m_databaseBytes; }
    [[nodiscard]] QString outputFolder() const { return m_home.filePath(QStringLiteral("out")); }
    // The last lines the program wrote, for a failure message.
    [[nodiscard]] QByteArray outputTail();

private:
    [[nodiscard]] double secondsToOutput(const QByteArray &marker, int timeoutMs, const char *missing);

    QTemporaryDir m_home;
    QProcess m_program;
    QByteArray m_output;
    // From just before the process started.
    QElapsedTimer m_clock;
    double m_cpuSeconds = 0;
    const char *m_error = nullptr;
    qint64 m_databaseBytes = 0;
};
