// The figures of a roll totals window: counts of every row for the chosen players and
// period, percentages against the probable ones, the bar scale and the chi-square test.
// The window draws them and its printout prints the same texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// Bits of DisplayItems.
enum RollTotalsItem : int {
    kShowProbBars = 1,
    kShowProbPct = 2,
    kShowProbRolls = 4,
    kShowActualPct = 8,
    kShowRollsSince = 32,
    kShowChiSquare = 64,
};
inline constexpr int kDefaultDisplayItems = 43;

struct RollTotalsQuery {
    int mode = 0;            // RollTotalsDisplay
    int period = 2;          // StatPeriod
    std::vector<int> seats;  // the selected seats in list order; none: the table
    bool probBars = true;    // probable values raise the scale
    bool chiSquare = false;  // the chi-square column is shown
    bool skewed = false;     // ProbMatrixActive and RollTotalsSkew
};

struct RollTotalsRowFigures {
    int code = 0;
    std::string label;
    double count = 0;     // RollTotalsBarCounts
    double actual = 0;    // RollTotalsBarActual, percent
    double probable = 0;  // RollTotalsBarProbable, percent
    double expected = 0;  // E
    std::string probPct, probRolls, actualPct, rolls, since, chi;
};

struct ChiSquareFigures {
    double statistic = 0;
    int rows = 0;  // contributing rows
    int DegreesOfFreedom() const { return rows > 0 ? rows - 1 : 0; }
};

struct RollTotalsFigures {
    std::int64_t rolls = 0;                  // T
    std::string totalText;                   // T as "#,#;-#,#;0"
    double barHighest = 100;                 // the percent at the end of the bar area
    std::vector<RollTotalsRowFigures> rows;  // rows 1 to n
    ChiSquareFigures main, die1;
};

RollTotalsFigures ComputeRollTotals(const RollTotalsQuery& query);

// The top of the bar scale for the highest bar, taken to four decimals: 100 for 0, else
// the next multiple of 20 above 20 or of 4 up to 20.
double BarScaleTop(double highest);
// The label of quarter k (0 to 4) of the scale, in the general number form.
std::string ScaleLabel(double barHighest, int k);

// A contribution or statistic: ">100" above 100, else rounded to 4 decimals.
std::string ChiSquareText(double value);
// "p=100%" for exactly 1, "p<0.01%" for p above 0 and below 0.0001, else "p=" and the
// percentage with one or two decimals.
std::string PValueText(double p);
// The caption under the chi-square column: the title, the statistic and its p text,
// one a line.
std::string ChiSquareCaption(const char* title, const ChiSquareFigures& chi);

}  // namespace kv
