#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QGuiApplication;
class QQmlApplicationEngine;
class QQuickWindow;

// The scripted UI test runner that QUILLHAVEN_TEST_MODE and QUILLHAVEN_TEST_SCRIPT switch on: it evaluates a
// script's steps one by one against the live main window and writes one JSON line per step, and per warning,
// to "results.jsonl" in QUILLHAVEN_TEST_OUT. The exit code says whether every step passed. With
// QUILLHAVEN_TEST_HOLD set, each shot waits for a checker outside the process (HarnessShooter::hold).
namespace TestHarness {

[[nodiscard]] bool requested();
// Runs the script with its own event loop; 0 when every step passed, 3 when one failed or the script cannot
// be read, -1 without a main window.
int run(QGuiApplication &app, QQmlApplicationEngine &engine);

// The steps of a script: pieces between lines of "---" followed by nothing but blanks and tabs.
[[nodiscard]] QStringList splitSteps(const QString &script);
// A step's source: the script library, then the step's statements and its last line as the result.
[[nodiscard]] QString stepSource(const QString &step);
[[nodiscard]] QJsonValue toJsonValue(const QVariant &value);
// Appends one line to the results file, when it is open.
void writeResult(const QJsonObject &line);
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

} // namespace TestHarness

// What scripts reach as __qhShooter: screenshots of the window and key presses sent to it.
class HarnessShooter final : public QObject
{
    Q_OBJECT

public:
    HarnessShooter(QQuickWindow *window, const QString &outputFolder, QObject *parent);

    // Saves the window's current image as <name>.png in the output folder; its path, or "" when nothing was
    // written.
    Q_INVOKABLE QString shot(const QString &name);
    // A press and a release of the key, without modifiers; whether an item accepted the press.
    Q_INVOKABLE bool sendKey(int key);
    // Presses Tab round the window's Tab chain, or the open popup's, and gives the focus back; the FocusWalk
    // report.
    Q_INVOKABLE QVariantMap tabWalk();

private:
    // Hands the window as shot to a checker outside the process: writes the shot's name to the file "hold" in
    // the output folder and runs the event loop, but no further step, until the checker removes the file. The
    // window keeps answering meanwhile (over the accessibility bus, for one).
    void hold(const QString &name);

    QPointer<QQuickWindow> m_window;
    QString m_outputFolder;
};

// What scripts reach as __qhProbe: a fine clock and the process's memory, for the interface benchmarks that the
// harness drives.
class HarnessProbe final : public QObject
{
    Q_OBJECT

public:
    explicit HarnessProbe(QObject *parent);

    // Milliseconds since the harness started, to the microsecond.
    Q_INVOKABLE [[nodiscard]] double now() const;
    // Milliseconds of CPU time the calling thread (the GUI thread, for scripts) has used: on a busy machine the
    // work a frame takes shows here even when the wall time waits for a processor.
    Q_INVOKABLE [[nodiscard]] double cpuNow() const;
    // "residentMB" and "peakMB" of this process; -1 where the system does not tell.
    Q_INVOKABLE [[nodiscard]] QVariantMap memory() const;

private:
    QElapsedTimer m_clock;
};
