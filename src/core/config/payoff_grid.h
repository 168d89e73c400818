// The payoff grids of the Payoffs page: the rows of the bet grid and the Field grid,
// where each row's payoff lives, how a cell shows it, and how an entry typed into a
// cell is stored (with the Pass Line and Don't Pass rows copied to Come and Don't
// Come). Also the Field presets. No drawing here: the page draws what these give.
#pragma once

#include <string>
#include <vector>

#include "runtime/money.h"

namespace kv {

inline constexpr int kPayoffGridRowCount = 122;  // rows of the bet grid
inline constexpr int kPayoffVisibleRows = 21;
inline constexpr int kPayoffScrollMaximum = kPayoffGridRowCount - 20;  // 102
inline constexpr int kFieldRowCount = 21;

struct PayoffGridRow {
    std::string Label;
    int Bet = 0;     // the bet whose payoff the row shows
    int SubRow = 0;  // bets 89 to 93: 0 the title row, 1 and up a line of the bet's table
};

// Entries 1 to 122 (entry 0 is empty), the labels from the bet names as they stand.
std::vector<PayoffGridRow> BuildPayoffGridRows();
bool IsTitleRow(const PayoffGridRow& row);

// The Field grid's label of row 1 to 21 ("2     (1.1)"), and the printout's ("2    (1.1)").
std::string FieldGridLabel(int row);
std::string FieldPrintLabel(int row);

// One payoff line (amount won, loss factor, stake) and the line that must stay equal to
// it (Come for Pass Line, Don't Come for Don't Pass), or none.
struct PayoffLine {
    Money* line = nullptr;     // columns 0 to 3 of the line
    Money* partner = nullptr;  // columns 0 to 3 of the partner line, or null
    explicit operator bool() const { return line != nullptr; }
    Money Won() const { return line[1]; }
    Money Factor() const { return line[2]; }
    Money Stake() const { return line[3]; }
    bool IsTo() const { return line[2] != Money(); }
    // The first number as shown: the amount won for "to", amount won plus stake for "for".
    Money Shown() const { return IsTo() ? Won() : Won() + Stake(); }
};

// The line a bet grid row shows (none for a title row); Fire's lines 1 to 7 are the
// payoffs of 0 to 6 points made, kept in the table's rows 0 to 6.
PayoffLine BetGridLine(const PayoffGridRow& row);
// The line of Field row 1 to 21.
PayoffLine FieldGridLine(int row);

// The three cells of a row: 1 the first number, 2 the word, 3 the stake.
enum PayoffCell : int { kAmountCell = 1, kWordCell = 2, kStakeCell = 3 };

// The editor's text of a cell: plain numbers (7, 1.5, -1) and "to"/"for".
std::string PayoffCellText(const PayoffLine& line, int cell);

// Key rules of a number cell: decimals and whether a minus sign may be typed.
struct PayoffKeyRule {
    int decimals = 0;
    bool allowNegative = false;
};
inline constexpr int kPayoffTypingLimit = 5;
// `fieldGrid` and the bet of the row (bet grid) pick the rules of the amount cell.
PayoffKeyRule PayoffNumberRule(int cell, bool fieldGrid, int bet);

// A key in a word cell: "t"/"T" asks for "to" (loss factor -1), "f"/"F" for "for" (0),
// space takes the bitwise complement of the factor's whole-number value. Stores the
// factor and, when the word changes, re-bases the amount won so that the first number
// shown stays; the partner line gets both. Returns true when something was stored:
// false for any other key, and for "t" on a factor of -1 or "f" on 0. A factor beyond
// the 32-bit range raises Overflow on space.
bool PayoffWordKey(PayoffLine line, int key);

// Commits the text of a number cell. The first number: its value (0 when no number),
// less the stake on a "for" row; the partner line gets the amount won. The stake:
// refused (false) unless above 0; on a "for" row the shown number stays; the partner
// gets amount won and stake. Returns false only for a refused stake.
bool CommitPayoffCell(PayoffLine line, int cell, const std::string& text);

// The thirteen Field presets, in menu order, with their English captions.
inline constexpr int kFieldPresetCount = 13;
const char* FieldPresetCaption(int preset);
void ApplyFieldPreset(int preset);

}  // namespace kv
