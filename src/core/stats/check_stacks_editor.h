// Each seat's hundred check stacks as the check stacks windows show and edit them: the
// rows of the grid, the scroll arithmetic of the grid, storing typed values and names,
// the delete-all commands, the choice of the four rail stacks, and the undo history of
// one window. Stack n of a seat is BetAmount(seat, 100 + n) with the name
// CheckStackNames(seat, n); nothing here touches a bankroll, the table total, a bet or
// a statistic.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/money.h"

namespace kv {

inline constexpr int kCheckStackRowBase = 100;
// The largest grid font, points.
inline constexpr int kCheckStacksLargestFont = 72;

// One row of the grid as drawn.
struct CheckStackRow {
    int stack = 0;
    bool rail = false;  // shown at one of the rail positions of the window's seat (green number)
    bool showValue = false;  // the value cell is filled
    std::string value;       // plain text of the value
    int sign = 0;            // -1, 0, 1: NegativeColor, black, blue
    std::string name;        // the name with its non-printing characters replaced
    friend bool operator==(const CheckStackRow&, const CheckStackRow&) = default;
};

// The rows of the grid of `seat` (0: no player, numbers only) from stack `first` down,
// one every `lineHeight` pixels while the row's top lies above `gridHeight`, up to stack
// 99. `railSeat` is the seat whose rail positions mark the numbers.
std::vector<CheckStackRow> CheckStackRows(int seat, int railSeat, int first, int lineHeight,
                                          int gridHeight, bool showZero);

// Whether the value cell of a stack shows its value: a name that is not blank, a value
// other than 0, or the zero values shown.
bool CheckStackValueShown(int seat, int stack, bool showZero);

// The grid's scroll bar for a grid of `gridHeight` pixels: the whole rows that fit, the
// large step (rows - 1, at least 1) and the maximum first stack (100 - rows, at least 0).
struct CheckStacksScrollRange {
    int rows = 1;
    int largeChange = 1;
    int maximum = 99;
};
CheckStacksScrollRange CheckStacksScrollFor(int gridHeight, int lineHeight);

// The first stack shown once a chosen stack is brought into view (above the grid: it
// becomes the first; below the last whole row: the last whole row; with a large step of
// 1: the first), kept within 0 to `maximum`. Unchanged when the stack is in view.
int FirstStackToShow(int stack, int first, int largeChange, int maximum);
// The same when a key is typed into a cell scrolled out of view; stack 0 scrolled out
// above stays out.
int FirstStackForTyping(int stack, int first, int largeChange, int maximum);

// Stores a cell of the editor: the value as CurrencyConversion reads the text (0 for no
// number), the name as typed.
void StoreCheckStackValue(int seat, int stack, std::string_view text);
void StoreCheckStackName(int seat, int stack, std::string name);
// Draws the stack's checks again when it stands at the rail (the table's routine).
void RedrawCheckStack(int seat, int stack);

enum class CheckStacksDeleteKind { All, Values, Names };
struct CheckStacksDeleteQuestion {
    const char* title;
    const char* text;  // followed by the player's name and "?"
};
CheckStacksDeleteQuestion DeleteQuestionOf(CheckStacksDeleteKind kind);
// Clears the values, the names or both of the seat's 100 stacks, redrawing the checks of
// the values cleared.
void DeleteAllCheckStacks(int seat, CheckStacksDeleteKind kind);

// The rail stack numbers typed into the four boxes: 0 when they all differ, else the box
// (2 to 4) holding the second number of the first equal pair, in the order (1, 2),
// (1, 3), (1, 4), (2, 3), (2, 4), (3, 4).
int FirstEqualRailStack(const std::array<int, 4>& stacks);
// Puts stacks (0 to 99) at the seat's four rail positions: the old rail checks off the
// table, RailStacks and the rail names ("CheckStack # 7") set, the rail places and
// checks laid out and the table drawn.
void SetVisibleCheckStacks(int seat, const std::array<int, 4>& stacks);

// The seat's values and names at one moment.
struct CheckStacksSnapshot {
    std::array<Money, 100> values{};
    std::array<std::string, 100> names;
};
CheckStacksSnapshot TakeCheckStacksSnapshot(int seat);
void WriteCheckStacksSnapshot(int seat, const CheckStacksSnapshot& snapshot);

// One window's line of undo history over the seat it shows, every snapshot kept until
// the history starts anew. Positions count from 1; Pos() is the snapshot that matches
// the stacks now, 0 before the first.
class CheckStacksUndo {
public:
    // Drops what lies beyond the position, then starts anew (init) or appends a snapshot
    // of the seat. A seat outside 1 to 8 takes none.
    void Save(int seat, bool init);
    // One step back or forward, writing that snapshot into the seat; false when there is
    // none.
    bool Undo(int seat);
    bool Redo(int seat);
    int Pos() const { return pos_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool CanUndo() const { return pos_ > 1; }
    bool CanRedo() const { return pos_ < Count(); }

private:
    std::deque<CheckStacksSnapshot> entries_;
    int pos_ = 0;
};

}  // namespace kv
