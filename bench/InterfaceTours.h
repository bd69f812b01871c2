#pragma once

#include <QJsonObject>
#include <QString>

#include <map>
#include <vector>

#include "ProgramRun.h"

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
    // The page's longest list: its kind or name, its rows and height when the tour began, and the time of every
    // frame of every scroll through it.
    QString listName;
    int listCount = -1;
    double listHeight = 0;
    std::vector<double> frameMs;
    std::vector<double> frameCpuMs;
};

// One edit timed in the running program from the call to the next swapped frame, or one popup from the request to
// the first frame that shows it, pooled over the tours.
struct EditFigures
{
    QString id;
    std::vector<double> ms;
    std::vector<double> cpuMs;
};

// The figures of the tours of one data set.
struct TourFigures
{
    std::vector<PageFigures> pages;
    std::vector<EditFigures> edits;
    std::vector<EditFigures> popups;
    // The block cards of the largest space built, and "Show all" on its ledger, each timed as a popup is.
    std::vector<EditFigures> cards;
    std::vector<double> residentMB;
    std::vector<double> peakMB;
    std::vector<double> rebuildMs;
    std::vector<double> rebuildCpuMs;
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
