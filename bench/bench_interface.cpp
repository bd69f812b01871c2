#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "BenchSupport.h"
#include "InterfaceTours.h"
#include "ProgramRun.h"

// The interface at a heavy user's scale, each figure beside the same figure on the sample data of the same run:
// the start to the first frame, and from the tours of the running program (InterfaceTours) the opening of every
// page, the scrolling of each page's longest list, the memory with every page opened, the edits a user makes most,
// a rebuild of the workspace and the long work of the settings page. Tables under the rows give every page.

namespace {

constexpr double FrameBudgetMs = 1000.0 / 60;

QString number(double value, int decimals = 1)
{
    return std::isnan(value) ? QStringLiteral("-") : QString::number(value, 'f', decimals);
}

QString ratio(double heavy, double sample)
{
    return std::isnan(heavy) || std::isnan(sample) || sample <= 0 ? QStringLiteral("-")
                                                                  : QString::number(heavy / sample, 'f', 2) + u'x';
}

QString row(const QStringList &cells, const std::vector<int> &widths)
{
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const int width = i < qsizetype(widths.size()) ? widths[size_t(i)] : 10;
        line += i == 0 ? cells[i].leftJustified(width) : cells[i].rightJustified(width);
    }
    return line.trimmed().prepend(QStringLiteral("  ")) + u'\n';
}

// The tours' figures, or a skipped benchmark when a tour failed.
const TourFigures *toursOf(benchmark::State &state, StartData data)
{
    const auto &figures = InterfaceTours::figures();
    const auto found = figures.find(data);
    if (found == figures.end() || !found->second.error.isEmpty()) {
        const QByteArray why = found == figures.end() ? QByteArray("no tour ran") : found->second.error.toUtf8();
        state.SkipWithError(why.constData());
        return nullptr;
    }
    return &found->second;
}

const PageFigures *pageIn(const TourFigures &figures, const QString &id)
{
    const auto found = std::find_if(figures.pages.begin(), figures.pages.end(),
                                    [&](const PageFigures &page) { return page.id == id; });
    return found == figures.pages.end() ? nullptr : &*found;
}

// The largest of a figure over the measured pages of one set.
double worstPage(const TourFigures &figures, const std::function<double(const PageFigures &)> &figure)
{
    double worst = std::nan("");
    for (const PageFigures &page : figures.pages) {
        const double value = figure(page);
        if (!std::isnan(value) && (std::isnan(worst) || value > worst))
            worst = value;
    }
    return worst;
}

// Start to the first frame of the window, and to the first frame of the usable window (the layout built, no
// loading view left), on the heavy set and on the sample data by turns: signed out (the sign-in page) and as a
// returning guest (the workspace with its dashboard). Each figure is its own start: a plain one for the first
// frame, a watched one (a harness run whose first step watches the frames) for the usable window.
void StartToFirstFrame(benchmark::State &state)
{
    const bool guest = state.range(0) != 0;
    state.SetLabel(guest ? "guest workspace" : "sign-in page");
    struct Figures
    {
        IterationTimes firstFrame;
        IterationTimes firstFrameCpu;
        IterationTimes usable;
        IterationTimes usableCpu;
    };
    Figures heavy;
    Figures sample;
    int round = 0;
    bool failed = false;
    for (auto _ : state) {
        double heavySeconds = 0;
        for (int i = 0; i < 2 && !failed; ++i) {
            const StartData data = (round + i) % 2 == 0 ? StartData::Heavy : StartData::Sample;
            Figures &figures = data == StartData::Heavy ? heavy : sample;
            // One program at a time: each ends before the next starts.
            const auto measure = [&](const ProgramRun::Options &options, IterationTimes &times, IterationTimes &cpu) {
                ProgramRun program(options);
                const double seconds = options.watchStart ? program.secondsToUsable(120'000)
                                                          : program.secondsToFirstFrame(120'000);
                if (program.error()) {
                    state.SkipWithError(program.error());
                    failed = true;
                    return;
                }
                times.add(seconds);
                cpu.add(program.cpuSeconds());
                if (data == StartData::Heavy && !options.watchStart)
                    heavySeconds = seconds;
            };
            measure(ProgramRun::timedStart(data, guest), figures.firstFrame, figures.firstFrameCpu);
            if (!failed)
                measure(ProgramRun::watchedStart(data, guest), figures.usable, figures.usableCpu);
        }
        if (failed)
            break;
        state.SetIterationTime(heavySeconds);
        ++round;
    }
    const auto ratioOf = [](const IterationTimes &h, const IterationTimes &s) {
        return value(s.medianMs() > 0 ? h.medianMs() / s.medianMs() : 0);
    };
    state.counters["heavy_ms"] = value(heavy.firstFrame.medianMs());
    state.counters["sample_ms"] = value(sample.firstFrame.medianMs());
    state.counters["ratio"] = ratioOf(heavy.firstFrame, sample.firstFrame);
    state.counters["heavy_cpu_ms"] = value(heavy.firstFrameCpu.medianMs());
    state.counters["sample_cpu_ms"] = value(sample.firstFrameCpu.medianMs());
    state.counters["heavy_usable_ms"] = value(heavy.usable.medianMs());
    state.counters["sample_usable_ms"] = value(sample.usable.medianMs());
    state.counters["usable_ratio"] = ratioOf(heavy.usable, sample.usable);
    state.counters["heavy_usable_cpu_ms"] = value(heavy.usableCpu.medianMs());
    state.counters["sample_usable_cpu_ms"] = value(sample.usableCpu.medianMs());
}

// Selection in the navigation to the first frame that shows the page built, for every page of the shell.
void PageOpen(benchmark::State &state)
{
    const TourFigures *heavy = toursOf(state, StartData::Heavy);
    const TourFigures *sample = heavy ? toursOf(state, StartData::Sample) : nullptr;
    for (auto _ : state) {
        if (!sample)
            break;
        const auto open = [](const PageFigures &page) { return medianOf(page.openMs); };
        state.SetIterationTime(std::max(0.0, worstPage(*heavy, open)) / 1e3);
        state.counters["slowest_ms"] = value(worstPage(*heavy, open));
        state.counters["slowest_cpu_ms"] = value(worstPage(*heavy, [](const PageFigures &page) {
            return medianOf(page.openCpuMs);
        }));
        state.counters["slowest_sample_ms"] = value(worstPage(*sample, open));
        state.counters["again_slowest_ms"] = value(worstPage(*heavy, [](const PageFigures &page) {
            return medianOf(page.reopenMs);
        }));
    }
    if (!sample)
        return;
    const std::vector<int> widths{14, 10, 10, 8, 11, 12, 8, 9, 9, 9, 9};
    QString table = QStringLiteral("  Page open, median of %1 tours, ms: selection to the first frame showing the "
                                   "page built; CPU: the GUI thread's share of it; next: the first frame after the "
                                   "selection; again: the second visit\n")
                        .arg(heavy->tourSeconds.size());
    table += row({"page", "heavy", "sample", "ratio", "CPU heavy", "CPU sample", "ratio", "next h", "next s",
                  "again h", "again s"},
                 widths);
    for (const PageFigures &page : heavy->pages) {
        const PageFigures *other = pageIn(*sample, page.id);
        if (page.skipped) {
            table += row({page.id, "not in this layout"}, {14, 20});
            continue;
        }
        const PageFigures none;
        const PageFigures &s = other ? *other : none;
        const double h = medianOf(page.openMs);
        const double hs = medianOf(s.openMs);
        const double c = medianOf(page.openCpuMs);
        const double cs = medianOf(s.openCpuMs);
        const QString atStart = QStringLiteral("at start");
        table += row({page.id, page.builtAtStart ? atStart : number(h), page.builtAtStart ? atStart : number(hs),
                      ratio(h, hs), number(c), number(cs), ratio(c, cs), number(medianOf(page.firstFrameMs)),
                      number(medianOf(s.firstFrameMs)), number(medianOf(page.reopenMs)), number(medianOf(s.reopenMs))},
                     widths);
    }
    BenchNotes::add(table);
}

// Frames of a scroll that took longer than a frame at 60 Hz.
double overBudget(const std::vector<double> &frames)
{
    return double(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > FrameBudgetMs; }));
}

const std::vector<int> ScrollWidths{14, 18, 13, 11, 13, 13, 11, 13, 11};

// The row of a table of scrolled lists: heavy / sample in each cell after the first two.
QString scrollRow(const QString &id, const ListFigures &heavy, const ListFigures &sample)
{
    // A list without a row count (a plain flickable), or one with nothing to scroll, shows "-".
    const auto rows = [](const ListFigures &list) { return list.count < 0 ? std::nan("") : double(list.count); };
    const auto pair = [](double h, double s, int decimals) {
        return number(h, decimals) + QStringLiteral(" / ") + number(s, decimals);
    };
    const auto p99 = InterfaceTours::percentile99;
    return row({id, heavy.name.isEmpty() ? sample.name : heavy.name, pair(rows(heavy), rows(sample), 0),
                pair(double(heavy.frameMs.size()), double(sample.frameMs.size()), 0),
                pair(medianOf(heavy.frameMs), medianOf(sample.frameMs), 1), pair(p99(heavy.frameMs), p99(sample.frameMs), 1),
                pair(overBudget(heavy.frameMs), overBudget(sample.frameMs), 0),
                pair(p99(heavy.frameCpuMs), p99(sample.frameCpuMs), 1),
                pair(overBudget(heavy.frameCpuMs), overBudget(sample.frameCpuMs), 0)},
               ScrollWidths);
}

QString scrollHeader(const TourFigures &heavy)
{
    return QStringLiteral("  List scroll, frames of %1 tours pooled, ms per frame, heavy / sample: from the scroll step "
                          "to the frame showing it; CPU: the GUI thread's share; over: frames above 16.7 ms\n")
               .arg(heavy.tourSeconds.size())
           + row({"page", "list", "rows", "frames", "median", "p99", "over", "CPU p99", "CPU over"}, ScrollWidths);
}

// The longest list of every page scrolled from end to end: the time of each frame from the scroll step to the
// frame that shows it, pooled over the tours.
void ListScroll(benchmark::State &state)
{
    const TourFigures *heavy = toursOf(state, StartData::Heavy);
    const TourFigures *sample = heavy ? toursOf(state, StartData::Sample) : nullptr;
    const auto p99 = [](const PageFigures &page) { return InterfaceTours::percentile99(page.list.frameMs); };
    const auto p99Cpu = [](const PageFigures &page) { return InterfaceTours::percentile99(page.list.frameCpuMs); };
    const auto over = [](const PageFigures &page) { return overBudget(page.list.frameMs); };
    const auto total = [](const TourFigures &figures, const std::function<double(const PageFigures &)> &figure) {
        double sum = 0;
        for (const PageFigures &page : figures.pages)
            sum += figure(page);
        return sum;
    };
    for (auto _ : state) {
        if (!sample)
            break;
        const double worst = worstPage(*heavy, p99);
        state.SetIterationTime(std::isnan(worst) ? 0 : worst / 1e3);
        state.counters["p99_worst_ms"] = value(worst);
        state.counters["p99_worst_sample_ms"] = value(worstPage(*sample, p99));
        state.counters["p99_cpu_worst_ms"] = value(worstPage(*heavy, p99Cpu));
        state.counters["frames"] = value(total(*heavy, [](const PageFigures &page) { return double(page.list.frameMs.size()); }));
        state.counters["frames_over_16ms"] = value(total(*heavy, over));
        state.counters["frames_over_16ms_sample"] = value(total(*sample, over));
    }
    if (!sample)
        return;
    QString table = scrollHeader(*heavy);
    for (const PageFigures &page : heavy->pages) {
        if (page.skipped)
            continue;
        const PageFigures *other = pageIn(*sample, page.id);
        if (page.list.name.isEmpty() && (!other || other->list.name.isEmpty())) {
            table += row({page.id, "no list to scroll"}, {14, 18});
            continue;
        }
        table += scrollRow(page.id, page.list, other ? other->list : ListFigures());
    }
    BenchNotes::add(table);
}

// Resident memory of the program once every page has been opened (and its list scrolled); the time column is
// one whole tour.
void AllPagesMemory(benchmark::State &state)
{
    const TourFigures *heavy = toursOf(state, StartData::Heavy);
    const TourFigures *sample = heavy ? toursOf(state, StartData::Sample) : nullptr;
    for (auto _ : state) {
        if (!sample)
            break;
        state.SetIterationTime(medianOf(heavy->tourSeconds));
        state.counters["rss_MB"] = value(medianOf(heavy->residentMB));
        state.counters["peak_MB"] = value(medianOf(heavy->peakMB));
        state.counters["rss_sample_MB"] = value(medianOf(sample->residentMB));
        state.counters["peak_sample_MB"] = value(medianOf(sample->peakMB));
        state.counters["rss_again_MB"] = value(medianOf(heavy->againResidentMB));
    }
    if (!sample)
        return;
    // Each page's cost is the rise of the median resident memory over the page visited before it.
    const std::vector<int> widths{14, 12, 10, 12, 10};
    QString table = QStringLiteral("  Memory, median of %1 tours, MB resident: after the workspace first shows, after "
                                   "each page's visit (opened, scrolled, its items opened and closed again), and "
                                   "after every page's second visit; added: the rise over the line before\n")
                        .arg(heavy->tourSeconds.size());
    table += row({"after", "heavy", "added", "sample", "added"}, widths);
    double lastHeavy = medianOf(heavy->startResidentMB);
    double lastSample = medianOf(sample->startResidentMB);
    table += row({"start", number(lastHeavy), "", number(lastSample), ""}, widths);
    const auto line = [&](const QString &label, double h, double s) {
        table += row({label, number(h), number(h - lastHeavy), number(s), number(s - lastSample)}, widths);
        lastHeavy = std::isnan(h) ? lastHeavy : h;
        lastSample = std::isnan(s) ? lastSample : s;
    };
    for (const PageFigures &page : heavy->pages) {
        if (page.skipped || page.residentMB.empty())
            continue;
        const PageFigures *other = pageIn(*sample, page.id);
        line(page.id, medianOf(page.residentMB), other ? medianOf(other->residentMB) : std::nan(""));
    }
    line(QStringLiteral("second visits"), medianOf(heavy->againResidentMB), medianOf(sample->againResidentMB));
    BenchNotes::add(table);
}

// The whole workspace built again (a change of currency or of a person's name): from the request to the first
// frame showing the dashboard built, with no loading view in the window.
void WorkspaceRebuild(benchmark::State &state)
{
    const TourFigures *heavy = toursOf(state, StartData::Heavy);
    const TourFigures *sample = heavy ? toursOf(state, StartData::Sample) : nullptr;
    for (auto _ : state) {
        if (!sample)
            break;
        const double h = medianOf(heavy->rebuildMs);
        const double s = medianOf(sample->rebuildMs);
        state.SetIterationTime(std::isnan(h) ? 0 : h / 1e3);
        state.counters["heavy_ms"] = value(h);
        state.counters["sample_ms"] = value(s);
        state.counters["ratio"] = value(s > 0 ? h / s : 0);
        state.counters["heavy_cpu_ms"] = value(medianOf(heavy->rebuildCpuMs));
        state.counters["sample_cpu_ms"] = value(medianOf(sample->rebuildCpuMs));
    }
}

// Timed steps of the tours (edits or popups), the slowest median as the figure and a table of every step, on the
// heavy set and the sample data.
void reportTimed(benchmark::State &state, std::vector<EditFigures> TourFigures::*steps, const QString &caption,
                 const QString &firstColumn)
{
    const TourFigures *heavy = toursOf(state, StartData::Heavy);
    const TourFigures *sample = heavy ? toursOf(state, StartData::Sample) : nullptr;
    const auto worst = [steps](const TourFigures &figures, std::vector<double> EditFigures::*times) {
        double most = std::nan("");
        for (const EditFigures &step : figures.*steps) {
            const double median = medianOf(step.*times);
            if (!std::isnan(median) && (std::isnan(most) || median > most))
                most = median;
        }
        return most;
    };
    for (auto _ : state) {
        if (!sample)
            break;
        const double slowest = worst(*heavy, &EditFigures::ms);
        state.SetIterationTime(std::isnan(slowest) ? 0 : slowest / 1e3);
        state.counters["slowest_ms"] = value(slowest);
        state.counters["slowest_cpu_ms"] = value(worst(*heavy, &EditFigures::cpuMs));
        state.counters["slowest_sample_cpu_ms"] = value(worst(*sample, &EditFigures::cpuMs));
    }
    if (!sample)
        return;
    const std::vector<EditFigures> &heavySteps = (*heavy).*steps;
    const std::vector<EditFigures> &sampleSteps = (*sample).*steps;
    const std::vector<int> widths{34, 10, 10, 11, 12, 8};
    // A step timed once per tour (a first use) gives the table the rounds of the others.
    size_t timings = 0;
    for (const EditFigures &step : heavySteps)
        timings = std::max(timings, step.ms.size());
    QString table = caption.arg(qsizetype(timings) / qsizetype(heavy->tourSeconds.size())).arg(heavy->tourSeconds.size());
    table += row({firstColumn, "heavy", "sample", "CPU heavy", "CPU sample", "ratio"}, widths);
    for (const EditFigures &step : heavySteps) {
        const auto other = std::find_if(sampleSteps.begin(), sampleSteps.end(),
                                        [&](const EditFigures &e) { return e.id == step.id; });
        const EditFigures none;
        const EditFigures &s = other == sampleSteps.end() ? none : *other;
        const double c = medianOf(step.cpuMs);
        const double cs = medianOf(s.cpuMs);
        table += row({step.id, number(medianOf(step.ms)), number(medianOf(s.ms)), number(c), number(cs), ratio(c, cs)},
                     widths);
    }
    BenchNotes::add(table);
}

// The edits a user makes most, in the running program with every page and listener alive: from the call to the
// next swapped frame, on the heavy set and the sample data.
void EditToFrame(benchmark::State &state)
{
    reportTimed(state, &TourFigures::edits,
                QStringLiteral("  Edits in the running program, median of %1 per tour over %2 tours, ms: the call "
                               "to the next swapped frame; CPU: the GUI thread's share of it\n"),
                QStringLiteral("edit"));
}

// The popups of the largest space (the expense sheet editing an expense, the settle-up panel over its
// calculator) and of the largest budget list open on the budget page (the expense editor, first and later, the
// viewer and the group balances): from the request to the first swapped frame that shows the popup.
void PopupToFrame(benchmark::State &state)
{
    reportTimed(state, &TourFigures::popups,
                QStringLiteral("  Popups over the largest space and the largest budget list, median of %1 per tour "
                               "(a first use: of one) over %2 tours, ms: the request to the first swapped frame "
                               "showing it; CPU: the GUI thread's share of it\n"),
                QStringLiteral("popup"));
}

// The block cards of the largest space's feed (expense, note and budget card), each from the request to the first
// swapped frame that shows it built, and "Show all" on the expense card's ledger.
void BlockCardToFrame(benchmark::State &state)
{
    reportTimed(state, &TourFigures::cards,
                QStringLiteral("  Block cards of the largest space, median of %1 per tour over %2 tours, ms: the "
                               "request to the first swapped frame showing the card built (or its ledger shown in "
                               "full); CPU: the GUI thread's share of it\n"),
                QStringLiteral("card"));
}

// The detail of the largest budget list (800 entries on the heavy set) built over the window, as the walk of the
// budget views builds it: from the request to the first swapped frame that shows its first row, and the frames of
// scrolling its rows from top to end.
void BudgetDetailToFrame(benchmark::State &state)
{
    reportTimed(state, &TourFigures::budgetDetail,
                QStringLiteral("  Budget list detail over the largest list, median of %1 per tour over %2 tours, ms: "
                               "the request to the first swapped frame showing its first row; CPU: the GUI thread's "
                               "share of it\n"),
                QStringLiteral("view"));
    if (state.error_occurred())
        return;
    const ListFigures &heavy = InterfaceTours::figures().at(StartData::Heavy).budgetDetailScroll;
    const ListFigures &sample = InterfaceTours::figures().at(StartData::Sample).budgetDetailScroll;
    state.counters["scroll_p99_ms"] = value(InterfaceTours::percentile99(heavy.frameMs));
    state.counters["scroll_p99_cpu_ms"] = value(InterfaceTours::percentile99(heavy.frameCpuMs));
    state.counters["scroll_p99_sample_ms"] = value(InterfaceTours::percentile99(sample.frameMs));
    state.counters["scroll_frames"] = value(double(heavy.frameMs.size()));
    state.counters["scroll_over_16ms"] = value(overBudget(heavy.frameMs));
    BenchNotes::add(scrollHeader(InterfaceTours::figures().at(StartData::Heavy))
                    + scrollRow(QStringLiteral("budget detail"), heavy, sample));
}

// The long work of the settings page (backup, data export, restore preview, restore), each from the request to
// the frame showing its outcome, with the first frame after the request and the longest time between two frames;
// the outcomes' texts follow the table.
void LongWorkToFrame(benchmark::State &state)
{
    const TourFigures *heavy = toursOf(state, StartData::Heavy);
    const TourFigures *sample = heavy ? toursOf(state, StartData::Sample) : nullptr;
    for (auto _ : state) {
        if (!sample)
            break;
        double slowest = std::nan("");
        double longestGap = std::nan("");
        for (const LongWorkFigures &work : heavy->longWork) {
            const double ms = medianOf(work.ms);
            const double gap = medianOf(work.longestGapMs);
            if (!std::isnan(ms) && (std::isnan(slowest) || ms > slowest))
                slowest = ms;
            if (!std::isnan(gap) && (std::isnan(longestGap) || gap > longestGap))
                longestGap = gap;
        }
        state.SetIterationTime(std::isnan(slowest) ? 0 : slowest / 1e3);
        state.counters["slowest_ms"] = value(slowest);
        state.counters["longest_gap_ms"] = value(longestGap);
    }
    if (!sample)
        return;
    const std::vector<int> widths{18, 9, 9, 10, 12, 10, 12, 13};
    QString table = QStringLiteral("  Long work of the settings page, median of %1 tours, ms: the request to the frame "
                                   "showing the outcome; first frame: the one after the request; gap: the longest "
                                   "time between two frames\n")
                        .arg(heavy->tourSeconds.size());
    table += row({"work", "heavy", "sample", "CPU heavy", "first heavy", "gap heavy", "gap sample", "first sample"},
                 widths);
    QString outcomes;
    for (const LongWorkFigures &work : heavy->longWork) {
        const auto other = std::find_if(sample->longWork.begin(), sample->longWork.end(),
                                        [&](const LongWorkFigures &w) { return w.id == work.id; });
        const LongWorkFigures none;
        const LongWorkFigures &s = other == sample->longWork.end() ? none : *other;
        table += row({work.id, number(medianOf(work.ms)), number(medianOf(s.ms)), number(medianOf(work.cpuMs)),
                      number(medianOf(work.firstFrameMs)), number(medianOf(work.longestGapMs)),
                      number(medianOf(s.longestGapMs)), number(medianOf(s.firstFrameMs))},
                     widths);
        QStringList texts = work.outcomes + s.outcomes;
        texts.removeDuplicates();
        for (const QString &text : std::as_const(texts))
            outcomes += QStringLiteral("    %1: %2\n").arg(work.id, text);
    }
    BenchNotes::add(table + QStringLiteral("  Outcomes (heavy and sample):\n") + outcomes);
}

} // namespace

BENCHMARK(StartToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(5));
BENCHMARK(PageOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ListScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AllPagesMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(WorkspaceRebuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(EditToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PopupToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BlockCardToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BudgetDetailToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LongWorkToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
