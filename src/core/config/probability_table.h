// The loaded-dice table as the Probability page edits it: which cells exist, what a
// cell shows in each display mode, moving the selection with the arrow keys, and the
// one operation that takes a typed value into the table and rebalances the rest,
// keeping locked totals, faces and combinations as they are.
//
// Cells are (row, column) of ProbMatrix: rows 1 to 11 the totals 2 to 12 (column 1 the
// total, columns 2 to 1 + n(row) its ordered combinations), rows 12 and 13 die 1 and
// die 2 with faces 1 to 6 in columns 2 to 7. Weights are hundred-thousandths.
#pragma once

#include <string>

#include "state/game_state.h"

namespace kv {

inline constexpr std::int32_t kCellLocked = 128;
inline constexpr int kDie1Row = 12;
inline constexpr int kDie2Row = 13;

// The number of combinations of total row 1 to 11.
int CombinationCount(int row);
// True for the cells of the grid (no cell in column 0, beyond a row's combinations, or
// in column 1 of the die rows).
bool ProbCellExists(int column, int row);
// The faces of die 1 and die 2 of combination (column, row).
int CombinationDie1(int column, int row);
int CombinationDie2(int column, int row);

// DiceMode (0 percentage dice, otherwise free form) and the selected cell kept in the
// table's column 0.
std::int32_t& DiceMode(ProbabilityMatrix& m);
std::int32_t& ProbEditColumn(ProbabilityMatrix& m);
std::int32_t& ProbEditRow(ProbabilityMatrix& m);

// What a cell shows: its text in the display mode, its text colour and background as
// numbers of the 16-colour palette (9 above 0, 12 below, 0 at 0; 14 locked, 15 not).
struct ProbCellView {
    std::string text;
    int textColor = 0;
    int backColor = 15;
};
ProbCellView ProbabilityCellText(const ProbabilityMatrix& m, int column, int row, int displayMode,
                                 double rollsOutOf);

// An entry's text as a number: thousands separators are allowed ("1,666.700").
double ProbabilityEntryValue(const std::string& text);

// The cell an arrow key (37 to 40) moves the selection to, wrapping around.
struct ProbCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const ProbCell&, const ProbCell&) = default;
};
ProbCell ProbArrowTarget(int column, int row, int keyCode);

// True when no total and no combination is locked.
bool PercentageDiceAllowed(const ProbabilityMatrix& m);

enum class ProbEntryResult {
    Taken,      // the value is in, the rest rebalanced
    Refused,    // no free cell could absorb it: the cell keeps its value but is locked
    Unchanged,  // refused before anything changed (no rolls-out-of number, no cell)
};
// Takes `value` into cell (column, row) of `m`: with `raw` the weight itself, else the
// number shown in `displayMode` times 1000 (rollsOutOf is N of modes 2 and 3). Works on
// a copy and writes it back whole; sets no changed mark.
ProbEntryResult RebalanceProbabilityCell(ProbabilityMatrix& m, int column, int row, double value,
                                         bool raw, int displayMode, double rollsOutOf);

// The same on the game's table; a taken change sets ProbChanged.
ProbEntryResult SetProbabilityCell(int column, int row, double value, bool raw, double rollsOutOf);

// Clears the lock of every cell.
void UnlockAllProbabilityCells(ProbabilityMatrix& m);

// The weight of the two axis faces of a die thrown with `effectiveness` percent.
std::int32_t AxisFaceWeight(double effectiveness);
// Fills both dice from their axes (0 the 1-6, 1 the 2-5, 2 the 3-4 axis) and
// effectiveness texts (above 100 counts as 100); every other lock is cleared.
void ApplyShooterAxes(double effectiveness1, int axis1, double effectiveness2, int axis2);

// A new table: unlocked, true weights, percentage dice, untitled, unchanged.
void NewProbabilityTable();

}  // namespace kv
