/*
 * Drives the program through scripted tours of its interface and collects the timings for each
 * data set. figures() starts runTours() on first use; each tour writes its script and QML to a
 * temporary folder, starts the program, waits for its exit and reads results.jsonl. addReport()
 * then merges the report into the earlier ones by array position, so the tours of one data set
 * must report the same steps in the same order. A failed tour ends the measuring for its data set,
 * but the figures gathered before it are kept.
 */
#include "InterfaceTours.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

#include "BenchSupport.h"

namespace InterfaceTours {
namespace {

// Serves both as the step interval handed to the harness and as the divisor that turns the time
// limit into a number of polls, so the two stay in agreement.
constexpr int StepMs = 200;

// How long one tour may take, and how far its scrolls go, in a full and in a smoke run.
int tourTimeoutMs()
{
    return BenchRun::smoke() ? 150'000 : 900'000;
}

int maxScrollFrames()
{
    return BenchRun::smoke() ? 20 : 600;
}

// The smoke run opens each popup once: reopened within a few frames, a popup can crash Qt 6.4's software renderer
// (bench/README.md), and the smoke run only checks that every step still runs.
QString popupRounds()
{
    // The leading comma is needed because the text is spliced in behind maxScrollFrames inside an
    // object literal. In a full run nothing is added and the tour keeps its own values.
    return BenchRun::smoke() ? QStringLiteral(", popupRounds: 1, listPopupRounds: 0") : QString();
}

// The tour's QML, written next to the script that loads it (the program reads it as a local file).
QString tourFile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("InterfaceTour.qml"));
    QFile source(QStringLiteral(":/bench/InterfaceTour.qml"));
    QFile target(path);
    // An empty path tells writeScript() that the copy failed, and it passes the failure on to
    // runTour() in the same way.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return {};
    target.write(source.readAll());
    return path;
}

// The harness script: the first step creates the tour over the window, every later step reports its phase,
// and the step that finds it finished returns its figures and ends the program.
QString writeScript(const QTemporaryDir &folder)
{
    const QString tour = tourFile(folder);
    const QString path = folder.filePath(QStringLiteral("tour.txt"));
    QFile script(path);
    if (tour.isEmpty() || !script.open(QIODevice::WriteOnly))
        return {};
    // createObject gives null when the component did not load, and the throw turns that into an
    // error carrying the component's own message.
    script.write(QStringLiteral("var component = Qt.createComponent(\"%1\");\n"
                                "var tour = component.createObject(win.contentItem, "
                                "{ shell: win, probe: __qhProbe, maxScrollFrames: %2%3 });\n"
                                "if (!tour)\n"
                                "    throw new Error(component.errorString());\n"
                                "tour.phase\n")
                     .arg(QUrl::fromLocalFile(tour).toString())
                     .arg(maxScrollFrames())
                     .arg(popupRounds())
                     .toUtf8());
    // Each poll finds the tour again by its objectName instead of relying on a variable from the
    // first step. It also quits when there is no tour, so a failed start does not use up the whole
    // time limit.
    const QByteArray poll = "---\n"
                            "var kids = win.contentItem.children, tour = null;\n"
                            "for (var i = 0; i < kids.length; ++i)\n"
                            "    if (kids[i].objectName === \"interfaceTour\") tour = kids[i];\n"
                            "if (!tour || tour.finished)\n"
                            "    Qt.quit();\n"
                            "tour ? (tour.finished ? tour.report : tour.phase) : \"no tour\"\n";
    // One poll for every interval of the limit: 900000 / 200 = 4500 in a full run and 750 in a
    // smoke run.
    for (int step = 0; step < tourTimeoutMs() / StepMs; ++step)
        script.write(poll);
    return path;
}

std::vector<double> numbers(const QJsonArray &array)
{
    std::vector<double> out;
    out.reserve(size_t(array.size()));
    for (const QJsonValue &v : array)
        out.push_back(v.toDouble());
    return out;
}

void addTimeIfPresent(std::vector<double> &into, const QJsonObject &object, const char *key)
{
    if (object.contains(QLatin1String(key)))
        into.push_back(object.value(QLatin1String(key)).toDouble());
}

// Adds the times of one tour's edits or popups, in the tour's order, to those of the earlier tours.
void addTimed(std::vector<EditFigures> &figures, const QJsonArray &timed)
{
    for (qsizetype i = 0; i < timed.size(); ++i) {
        const QJsonObject one = timed.at(i).toObject();
        // i rises by one from 0, so a single emplace_back is enough to make index i valid. The id
        // is taken from the first tour that reaches this position; later tours add only times, so
        // three tours with five times each leave 15.
        if (size_t(i) >= figures.size())
            figures.emplace_back().id = one.value(QStringLiteral("id")).toString();
        EditFigures &into = figures[size_t(i)];
        const std::vector<double> ms = numbers(one.value(QStringLiteral("ms")).toArray());
        into.ms.insert(into.ms.end(), ms.begin(), ms.end());
        const std::vector<double> cpu = numbers(one.value(QStringLiteral("cpuMs")).toArray());
        into.cpuMs.insert(into.cpuMs.end(), cpu.begin(), cpu.end());
    }
}

// Adds one tour's long work to that of the earlier tours.
void addLongWork(std::vector<LongWorkFigures> &figures, const QJsonArray &work)
{
    for (qsizetype i = 0; i < work.size(); ++i) {
        const QJsonObject one = work.at(i).toObject();
        if (size_t(i) >= figures.size())
            figures.emplace_back().id = one.value(QStringLiteral("id")).toString();
        LongWorkFigures &into = figures[size_t(i)];
        addTimeIfPresent(into.ms, one, "ms");
        addTimeIfPresent(into.cpuMs, one, "cpuMs");
        addTimeIfPresent(into.firstFrameMs, one, "firstFrameMs");
        addTimeIfPresent(into.longestGapMs, one, "longestGapMs");
        // Added even when the key is missing, as an empty string, so there is one outcome for each
        // tour while the time lists may be shorter.
        into.outcomes.append(one.value(QStringLiteral("outcome")).toString());
    }
}

// Adds one tour's scroll through a list to those of the earlier tours.
void addList(ListFigures &into, const QJsonObject &list)
{
    // A page without a list yields an empty object here, which must not overwrite the name and
    // counts of an earlier tour.
    if (list.isEmpty())
        return;
    // Name, count and height are those of the latest tour, while the frame times below pile up
    // over all tours.
    into.name = list.value(QStringLiteral("name")).toString();
    into.count = list.value(QStringLiteral("count")).toInt();
    into.height = list.value(QStringLiteral("contentHeight")).toDouble();
    const std::vector<double> frames = numbers(list.value(QStringLiteral("frames")).toArray());
    into.frameMs.insert(into.frameMs.end(), frames.begin(), frames.end());
    const std::vector<double> cpu = numbers(list.value(QStringLiteral("cpuFrames")).toArray());
    into.frameCpuMs.insert(into.frameCpuMs.end(), cpu.begin(), cpu.end());
}

// Adds one tour's report to the figures of its data set.
void addReport(TourFigures &figures, const QJsonObject &report)
{
    const QJsonArray pages = report.value(QStringLiteral("pages")).toArray();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QJsonObject page = pages.at(i).toObject();
        if (size_t(i) >= figures.pages.size())
            figures.pages.emplace_back().id = page.value(QStringLiteral("id")).toString();
        PageFigures &into = figures.pages[size_t(i)];
        // These two flags also hold the latest tour's answer, unlike the times, which are
        // collected.
        into.skipped = page.value(QStringLiteral("skipped")).toBool();
        into.builtAtStart = page.value(QStringLiteral("builtAtStart")).toBool();
        addTimeIfPresent(into.openMs, page, "openMs");
        addTimeIfPresent(into.openCpuMs, page, "openCpuMs");
        addTimeIfPresent(into.firstFrameMs, page, "firstFrameMs");
        addTimeIfPresent(into.reopenMs, page, "reopenMs");
        addTimeIfPresent(into.residentMB, page, "residentMB");
        addList(into.list, page.value(QStringLiteral("list")).toObject());
    }
    addTimed(figures.edits, report.value(QStringLiteral("edits")).toArray());
    addTimed(figures.popups, report.value(QStringLiteral("popups")).toArray());
    addTimed(figures.cards, report.value(QStringLiteral("cards")).toArray());
    addTimed(figures.budgetDetail, report.value(QStringLiteral("budgetDetail")).toArray());
    addList(figures.budgetDetailScroll, report.value(QStringLiteral("budgetDetailScroll")).toObject());
    const QJsonObject memory = report.value(QStringLiteral("memory")).toObject();
    addTimeIfPresent(figures.residentMB, memory, "residentMB");
    addTimeIfPresent(figures.peakMB, memory, "peakMB");
    // The same key is read from three different objects: memory at the start, after the tour's
    // main part as "memory", and "memoryAgain". Each goes to a list of its own.
    addTimeIfPresent(figures.startResidentMB, report.value(QStringLiteral("startMemory")).toObject(), "residentMB");
    addTimeIfPresent(figures.againResidentMB, report.value(QStringLiteral("memoryAgain")).toObject(), "residentMB");
    addTimeIfPresent(figures.rebuildMs, report, "rebuildMs");
    addTimeIfPresent(figures.rebuildCpuMs, report, "rebuildCpuMs");
    addLongWork(figures.longWork, report.value(QStringLiteral("longWork")).toArray());
}

// Runs one tour; its report, or an empty object with the reason in `error`.
QJsonObject runTour(StartData data, double &seconds, QString &error)
{
    QTemporaryDir folder;
    const QString script = writeScript(folder);
    if (script.isEmpty()) {
        error = QStringLiteral("the tour's script could not be written");
        return {};
    }
    QElapsedTimer clock;
    clock.start();
    ProgramRun program(ProgramRun::harnessRun(data, script, StepMs));
    // The extra 30 seconds leave room for starting and leaving the program on top of the script's
    // own polls.
    const bool ended = program.waitForExit(tourTimeoutMs() + 30'000);
    // Counts the program's start and exit as well, but not the writing of the script.
    seconds = double(clock.nsecsElapsed()) / 1e9;
    QFile results(program.outputFolder() + QStringLiteral("/results.jsonl"));
    QJsonObject report;
    QString lastPhase;
    int warnings = 0;
    if (results.open(QIODevice::ReadOnly)) {
        while (!results.atEnd()) {
            const QJsonObject line = QJsonDocument::fromJson(results.readLine()).object();
            // Has to come before the "ok" test, because a warning line without a true "ok" would
            // otherwise be taken for an error.
            if (line.contains(QStringLiteral("warning"))) {
                // Shown, not fatal: a page's own warnings belong to its tests.
                if (++warnings <= 5)
                    qWarning().noquote() << "tour on the" << nameOf(data) << "set, warning:" << line.value(QStringLiteral("warning")).toString();
                continue;
            }
            if (!line.value(QStringLiteral("ok")).toBool()) {
                // Reading goes on after an error, so a later one replaces it and a report further
                // down is still found.
                error = line.value(QStringLiteral("error")).toString();
                continue;
            }
            const QString value = line.value(QStringLiteral("value")).toString();
            // The polls return either a phase name or, once finished, the report as JSON text, and
            // the opening brace tells them apart. The last phase is kept to show where an
            // unfinished tour stopped.
            if (value.startsWith(QLatin1Char('{')))
                report = QJsonDocument::fromJson(value.toUtf8()).object();
            else
                lastPhase = value;
        }
    }
    // The tour's own errors take precedence over those of the harness lines. The general message
    // is used only when nothing more exact is known, and it also covers a program that delivered a
    // report but did not exit in time.
    const QJsonArray tourErrors = report.value(QStringLiteral("errors")).toArray();
    if (!tourErrors.isEmpty())
        error = tourErrors.first().toString();
    else if ((report.isEmpty() || !ended) && error.isEmpty())
        error = QStringLiteral("the tour did not finish (%1; last phase: %2)")
                    .arg(QString::fromLatin1(program.error() ? program.error() : "no report"), lastPhase);
    if (!error.isEmpty()) {
        qWarning().noquote() << "tour on the" << nameOf(data) << "set failed:" << error << "\n"
                             << program.outputTail();
        // Any error discards the report, even a complete one, so runTours() can take an empty
        // object as the sign of failure.
        return {};
    }
    return report;
}

std::map<StartData, TourFigures> runTours()
{
    std::map<StartData, TourFigures> out;
    // Three rounds in a full run, one in a smoke run. The order is Heavy, Sample, then Sample,
    // Heavy, then Heavy, Sample.
    const int tours = BenchRun::iterations(3);
    for (int round = 0; round < tours; ++round) {
        // Alternating which set goes first spreads a drift in the machine's load over both.
        for (int i = 0; i < 2; ++i) {
            const StartData data = (round + i) % 2 == 0 ? StartData::Heavy : StartData::Sample;
            // The lookup creates the entry, so a data set whose first tour fails still appears in
            // the result with its error.
            TourFigures &figures = out[data];
            // error was filled by an earlier round's runTour(), so a failing set is not tried
            // again and does not cost another time limit.
            if (!figures.error.isEmpty())
                continue;
            double seconds = 0;
            const QJsonObject report = runTour(data, seconds, figures.error);
            if (report.isEmpty())
                continue;
            figures.tourSeconds.push_back(seconds);
            addReport(figures, report);
        }
    }
    return out;
}

} // namespace

const std::map<StartData, TourFigures> &figures()
{
    // The first caller waits for all tours; later callers get the same figures without a new run.
    static const std::map<StartData, TourFigures> measured = runTours();
    return measured;
}

// Takes the nearest rank rather than interpolating, so the result is a time that was really
// measured. For 150 values ceil(148.5) = 149 picks index 148; for 50 values the rank is 50, the
// largest. An empty list gives NaN.
double percentile99(std::vector<double> values)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const size_t rank = size_t(std::ceil(0.99 * double(values.size())));
    return values[std::max<size_t>(rank, 1) - 1];
}

} // namespace InterfaceTours
