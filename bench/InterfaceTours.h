#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

#include "ProgramRun.h"

// A list scrolled from top to end: its kind or name, its rows and height when the tour began, and the time of
// every frame of every scroll through it, pooled over the tours.
struct ListFigures
{
    QString name;
    int count = -1;
    double height = 0;
    std::vector<double> frameMs;
    // The GUI thread's CPU time of each frame.
    std::vector<double> frameCpuMs;
};

// What the tours measured of one page (InterfaceTour.qml), pooled over the tours of one data set.
struct PageFigures
{
    QString id;
    bool skipped = false;
    bool builtAtStart = false;
    std::vector<double> openMs;
    // The GUI thread's CPU time over the same span: what the page costs when the machine is busy.
    std::vector<double> openCpuMs;
    std::vector<double> firstFrameMs;
    std::vector<double> reopenMs;
    // Resident memory once the page has been opened, scrolled and left as the tour leaves it.
    std::vector<double> residentMB;
    // The page's longest list.
    ListFigures list;
};

// One edit timed in the running program from the call to the next swapped frame, or one popup from the request to
// the first frame that shows it, pooled over the tours.
struct EditFigures
{
    QString id;
    std::vector<double> ms;
    std::vector<double> cpuMs;
};

// One piece of long work of the settings page (a backup, the data export, a restore's preview, the restore) from the
// request to the frame showing its outcome, pooled over the tours: the time to the first frame after the request,
// the longest time between two frames meanwhile, and each outcome's text.
struct LongWorkFigures
{
    QString id;
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> firstFrameMs;
    std::vector<double> longestGapMs;
    QStringList outcomes;
};

// The figures of the tours of one data set.
struct TourFigures
{
    std::vector<PageFigures> pages;
    std::vector<EditFigures> edits;
    std::vector<EditFigures> popups;
    // The block cards of the largest space built, and "Show all" on its ledger, each timed as a popup is.
    std::vector<EditFigures> cards;
    // The detail of the largest budget list built over the window, timed as a card is, and its rows scrolled.
    std::vector<EditFigures> budgetDetail;
    ListFigures budgetDetailScroll;
    std::vector<double> residentMB;
    std::vector<double> peakMB;
    // Resident memory when the workspace first shows, and after every page's second visit.
    std::vector<double> startResidentMB;
    std::vector<double> againResidentMB;
    std::vector<double> rebuildMs;
    std::vector<double> rebuildCpuMs;
    std::vector<LongWorkFigures> longWork;
    std::vector<double> tourSeconds;
    // Why a tour failed; empty when they all finished.
    QString error;
};

// The real program walked through its pages by the harness (InterfaceTour.qml), on the heavy set and on the
// sample data in turn, as often as the run asks. The tours run once per benchmark run, for every benchmark that
// reads them.
namespace InterfaceTours {

[[nodiscard]] const std::map<StartData, TourFigures> &figures();

// The nearest-rank 99th percentile of a list of times; NaN for none.
[[nodiscard]] double percentile99(std::vector<double> values);

} // namespace InterfaceTours
