// What a roll frequencies window shows for one roll event: the table's figures of the
// current session and the gaps between the event's occurrences.
#pragma once

#include <string>

namespace kv {

struct RollFreqsFigures {
    std::string sessionRolls;   // lblTotalRollsAll
    std::string occurrences;    // lblTotalRolls
    std::string rollsSince;     // lblLastRolled
    std::string actualPercent;  // lblActualPercent
    std::string average;        // lblAverage
};

// The figures of the event (a RollEventCode 2 to 89) from the counting tables.
RollFreqsFigures ComputeRollFreqs(int code);

// The probable percent of the event, true or by the loaded-dice table.
std::string IdealPercentText(int code, bool skewed);

// A percentage as the window shows it: "0" for 0 or less, "< 0.001" below 0.001, a
// whole number without decimals, else up to three decimals.
std::string PercentRuleText(double percent);

// The gap of the grid cell in column 0 to 7 and row 0 to 24 (gap 200 stands for 200
// rolls or more).
constexpr int GapOfCell(int column, int row) { return 25 * column + row + 1; }

}  // namespace kv
