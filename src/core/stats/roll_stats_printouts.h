// The printed pages of the roll frequencies and roll totals windows. Each prints one
// page on the printer object from the texts the window shows; the printer raises a
// RunTimeError when it fails.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ports/print_device.h"
#include "stats/stats_printout.h"

namespace kv {

// ---- Roll frequencies: three header lines of a left text and two caption-figure pairs,
// then the gap grid of the event.
struct RollFreqsPage {
    std::array<std::string, 3> left;  // the list's caption, the event's text, nothing
    std::array<std::string, 3> middleCaption, middleFigure;
    std::array<std::string, 3> rightCaption, rightFigure;
    int code = 2;  // the event whose gaps are printed
};
void PrintRollFreqsPage(PrintDevice& printer, const RollFreqsPage& page,
                        const PrintHeading& heading);

// ---- Roll totals.
enum RollTotalsColumn : int {
    kColProbPct,
    kColProbRolls,
    kColActualPct,
    kColRolls,
    kColSince,
    kColChi,
    kColumnsCount
};

struct RollTotalsPageRow {
    int code = 0;
    std::string label;
    std::uint32_t colour = 0;  // 0x00BBGGRR
    double probable = 0, actual = 0, count = 0;
};

struct RollTotalsPage {
    int mode = 0;
    bool probBars = true;
    std::array<bool, kColumnsCount> shown{};  // the visible column headings
    bool chiDie1Shown = false;                // lblChi2Die1 visible
    std::vector<RollTotalsPageRow> rows;
    std::string totalText = "0";
    double barHighest = 100;
    std::string periodText;
    std::string playerCaption;
    std::vector<std::string> playerNames;  // the selected seats' names, seat order
    bool anyPlayerBit = false;             // RollTotalsPlayer is not 0
    std::string probLegend = "probable", actualLegend = "actual";
    std::string actualCaption = "% rolled", rollsCaption = "# of rolls";
    bool skewed = false;  // ProbMatrixActive and RollTotalsSkew
};
void PrintRollTotalsPage(PrintDevice& printer, const RollTotalsPage& page,
                         const PrintHeading& heading);

// The sum line under a printed chi-square column: ">100" above 100, else up to four
// decimals.
std::string PrintedChiSquareSum(double sum);

}  // namespace kv
