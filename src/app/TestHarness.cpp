#include "app/TestHarness.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

#include "app/FocusWalk.h"
#include "diagnostics/Diagnostics.h"
#include "diagnostics/ProcessStatus.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// What waitUntil(false) gives back: the step runs again at the next tick instead of the next step, for as many
// ticks as MaxWaitTicks allows. A busy machine loads a page later than a fixed number of ticks would allow.
const QString WaitMarker = QStringLiteral(u"\u29D7 waiting");
constexpr int MaxWaitTicks = 100;

// The script library every step can use: the window as `win`, screenshots, keys, the keyboard walk that fails a
// step on its faults, a search of the item tree and a step that waits until something is ready.
// One line, so that a step's own first line is line 2 of its source.
const QString Prelude = QStringLiteral(
    "var win = this; "
    "function shot(n) { return __qhShooter.shot(n); } "
    "function sendKey(k) { return __qhShooter.sendKey(k); } "
    "function tabWalk(where) { var w = __qhShooter.tabWalk(); "
    "if (!w.passed) throw new Error('keyboard walk of ' + where + ': ' + w.faults); return w.stops; } "
    "function walk(it, pred, seen) { if (!it || seen.indexOf(it) >= 0) return null; seen.push(it); "
    "if (pred(it)) return it; var kids = it.children || []; "
    "for (var i = 0; i < kids.length; ++i) { var a = walk(kids[i], pred, seen); if (a) return a; } "
    "if (it.data) { for (var j = 0; j < it.data.length; ++j) { var b = walk(it.data[j], pred, seen); "
    "if (b) return b; } } return null; } "
    "function find(pred) { var safe = function (x) { try { return pred(x); } catch (e) { return false; } }; "
    "return walk(win.contentItem, safe, []) || walk(win.contentItem.parent, safe, []); } "
    "function waitUntil(ready) { return ready ? true : '") + WaitMarker + QStringLiteral("'; } ");

constexpr int DefaultStepMs = 600;
constexpr int StartDelayMs = 1500;
constexpr int HoldPollMs = 50;

// Lives until the process ends: the message handler may still write while the program shuts down.
struct HarnessState
{
    QMutex resultsLock;
    QFile results;
    QtMessageHandler previousHandler = nullptr;
    QStringList steps;
    int nextStep = 0;
    // Ticks the current step has waited.
    int waits = 0;
    bool failed = false;
    QTimer *timer = nullptr;
    QQuickWindow *window = nullptr;
};

HarnessState &state()
{
    static auto *harness = new HarnessState;
    return *harness;
}

void runStep()
{
    HarnessState &harness = state();
    if (harness.nextStep >= harness.steps.size()) {
        harness.timer->stop();
        QCoreApplication::exit(harness.failed ? 3 : 0);
        return;
    }
    const int index = harness.nextStep++;
    // The window's own context carries the imports of Main.qml, so a step names the module's types and
    // singletons (AppManager, Dialogs, Style …) as the window's code does.
    QQmlExpression expression(qmlContext(harness.window), harness.window,
                              TestHarness::stepSource(harness.steps.at(index)));
    const QVariant value = expression.evaluate();
    const bool waiting = !expression.hasError() && value.metaType() == QMetaType::fromType<QString>()
                         && value.toString() == WaitMarker;
    if (waiting && harness.waits < MaxWaitTicks) {
        ++harness.waits;
        --harness.nextStep;
        return;
    }
    harness.waits = 0;

    QJsonObject line{{QStringLiteral("step"), index}};
    if (expression.hasError() || waiting) {
        harness.failed = true;
        line.insert(QStringLiteral("ok"), false);
        line.insert(QStringLiteral("error"), waiting ? QStringLiteral("still waiting after %1 ticks").arg(MaxWaitTicks)
                                                     : expression.error().toString());
    } else {
        line.insert(QStringLiteral("ok"), true);
        line.insert(QStringLiteral("value"), TestHarness::toJsonValue(value));
    }
    TestHarness::writeResult(line);
}

} // namespace

namespace TestHarness {

bool requested()
{
    return qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE") && !qEnvironmentVariableIsEmpty("QUILLHAVEN_TEST_SCRIPT");
}

QStringList splitSteps(const QString &script)
{
    static const QRegularExpression separator(QStringLiteral(R"((?:\r?\n|^)---[ \t]*(?:\r?\n|$))"));
    return script.split(separator, Qt::SkipEmptyParts);
}

QString stepSource(const QString &step)
{
    const QString trimmed = step.trimmed();
    const qsizetype lastBreak = trimmed.lastIndexOf(QLatin1Char('\n'));
    const QString statements = lastBreak < 0 ? QString() : trimmed.left(lastBreak);
    QString result = trimmed.mid(lastBreak + 1).trimmed();
    if (result.endsWith(QLatin1Char(';')))
        result.chop(1);
    return Prelude + QStringLiteral("(function () {\n") + statements + QStringLiteral("\nreturn (") + result
        + QStringLiteral(")\n})()");
}

QJsonValue toJsonValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QJsonValue::Null;
    if (value.canConvert<QObject *>()) {
        const QObject *object = value.value<QObject *>();
        if (!object)
            return QJsonValue::Null;
        return QStringLiteral("[%1]").arg(QString::fromLatin1(object->metaObject()->className()));
    }
    const QJsonValue json = QJsonValue::fromVariant(value);
    return json.isUndefined() ? QJsonValue(value.toString()) : json;
}

void writeResult(const QJsonObject &line)
{
    HarnessState &harness = state();
    if (!harness.results.isOpen())
        return;
    QMutexLocker lock(&harness.resultsLock);
    harness.results.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    harness.results.flush();
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        writeResult({{QStringLiteral("warning"), Diagnostics::redact(message)}});
    if (const QtMessageHandler previous = state().previousHandler)
        previous(type, context, message);
}

int run(QGuiApplication &app, QQmlApplicationEngine &engine)
{
    HarnessState &harness = state();
    const QString out = qEnvironmentVariable("QUILLHAVEN_TEST_OUT");
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        harness.results.setFileName(out + QStringLiteral("/results.jsonl"));
        if (!harness.results.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "TestHarness: cannot write %s\n",
                         QFile::encodeName(harness.results.fileName()).constData());
        }
    }
    harness.previousHandler = qInstallMessageHandler(&TestHarness::messageHandler);

    QFile script(qEnvironmentVariable("QUILLHAVEN_TEST_SCRIPT"));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fputs("TestHarness: cannot read script\n", stderr);
        return 3;
    }
    harness.steps = splitSteps(QString::fromUtf8(script.readAll()));

    const QList<QObject *> roots = engine.rootObjects();
    harness.window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
    if (!harness.window)
        return -1;

    engine.rootContext()->setContextProperty(QStringLiteral("__qhShooter"),
                                             new HarnessShooter(harness.window, out, &app));
    engine.rootContext()->setContextProperty(QStringLiteral("__qhProbe"), new HarnessProbe(&app));

    const int interval = qEnvironmentVariableIsSet("QUILLHAVEN_TEST_STEP_MS")
        ? qEnvironmentVariable("QUILLHAVEN_TEST_STEP_MS").toInt()
        : DefaultStepMs;
    harness.timer = new QTimer(&app);
    harness.timer->setInterval(interval);
    QObject::connect(harness.timer, &QTimer::timeout, harness.timer, &runStep);
    // A script that times the start sets a delay of its own.
    bool startDelaySet = false;
    const int startDelay = qEnvironmentVariableIntValue("QUILLHAVEN_TEST_START_MS", &startDelaySet);
    QTimer::singleShot(startDelaySet ? std::max(0, startDelay) : StartDelayMs, harness.timer,
                       qOverload<>(&QTimer::start));
    return QGuiApplication::exec();
}

} // namespace TestHarness

HarnessShooter::HarnessShooter(QQuickWindow *window, const QString &outputFolder, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_outputFolder(outputFolder)
{
}

QString HarnessShooter::shot(const QString &name)
{
    if (m_outputFolder.isEmpty() || !m_window)
        return {};
    QDir().mkpath(m_outputFolder);
    const QString path = m_outputFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = m_window->grabWindow().save(path);
    if (qEnvironmentVariableIsSet("QUILLHAVEN_TEST_HOLD"))
        hold(name);
    return saved ? path : QString();
}

void HarnessShooter::hold(const QString &name)
{
    // Written through a rename, so the checker never reads half a name.
    const QString holdPath = m_outputFolder + QStringLiteral("/hold");
    QFile pending(holdPath + QStringLiteral(".new"));
    if (!pending.open(QIODevice::WriteOnly | QIODevice::Truncate) || pending.write(name.toUtf8()) < 0) {
        std::fputs("TestHarness: cannot write the hold file\n", stderr);
        return;
    }
    pending.close();
    QFile::remove(holdPath);
    if (!pending.rename(holdPath)) {
        std::fputs("TestHarness: cannot write the hold file\n", stderr);
        return;
    }
    // The step timer would start the next step inside this loop.
    QTimer *const steps = state().timer;
    if (steps)
        steps->stop();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(HoldPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &holdPath] {
        if (!QFile::exists(holdPath))
            loop.quit();
    });
    poll.start();
    loop.exec();
    if (steps)
        steps->start();
}

bool HarnessShooter::sendKey(int key)
{
    if (!m_window)
        return false;
    // The window takes every key event, and one no item saw keeps the accepted flag it was made with: only a
    // press that an item accepted counts.
    const bool focused = m_window->activeFocusItem() != nullptr;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &release);
    return focused && press.isAccepted();
}

QVariantMap HarnessShooter::tabWalk()
{
    FocusWalk walk(m_window);
    walk.run();
    return walk.report();
}

HarnessProbe::HarnessProbe(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
}

double HarnessProbe::now() const
{
    return double(m_clock.nsecsElapsed()) / 1e6;
}

double HarnessProbe::cpuNow() const
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

QVariantMap HarnessProbe::memory() const
{
    const auto megabytes = [](long kilobytes) { return kilobytes < 0 ? -1.0 : double(kilobytes) / 1024; };
    return {{QStringLiteral("residentMB"), megabytes(ProcessStatus::kilobytes(0, "VmRSS"))},
            {QStringLiteral("peakMB"), megabytes(ProcessStatus::kilobytes(0, "VmHWM"))}};
}
