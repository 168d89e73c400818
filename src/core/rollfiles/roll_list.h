// The roll list of the dice roll files window as numbers: which rolls it shows, the
// cursor (the next roll) and the selection, the scroll bar of 30000 steps that serves a
// file of any length, and the moves of keys, clicks, the next-roll box and auto-scroll.
// Everything is computed in 64 bits; the window only draws what this says.
#pragma once

#include <cstdint>

namespace kv {

inline constexpr std::int64_t kRollScrollMax = 30000;

struct RollListView {
    std::int64_t top = 0;          // first roll shown (RollListTop)
    std::int64_t rows = 1;         // whole rows that fit (RollListRows)
    std::int64_t columns = 1;      // rolls a row (RollListColumns)
    std::int64_t total = 0;        // rolls of the file (lblTotalNumRolls)
    std::int64_t scrollPos = 0;    // the scroll bar's position
    std::int64_t previousPos = 0;  // the position of the last change (0: none yet)

    // The scroll steps: one row, and one page of rows less one.
    std::int64_t SmallChange() const { return columns; }
    std::int64_t LargeChange() const { return (rows < 2 ? 1 : rows - 1) * columns; }
};

// The view of the dice roll files window (also kept while the window is closed).
RollListView& rollListView();

// The selection between the anchor and the next roll, never past the last roll.
std::int64_t CountSelectedDiceRolls(std::int64_t next, std::int64_t anchor, std::int64_t total);

// The change rule of the scroll bar: applies a relative move from previousPos to the
// position `p`, keeps the top within the list at the start of a row and sets the
// position for it.
void ScrollChange(RollListView& view, std::int64_t p);
// A thumb drag to position p: the top follows the thumb, a whole row at a time.
void ScrollThumb(RollListView& view, std::int64_t p);
// The top that auto-scroll mode 0 to 3 (Off, Top, Mid, Bottom) gives for the next roll.
std::int64_t AutoScrollTop(const RollListView& view, std::int32_t mode, std::int64_t next);
// The same rule as the auto-scroll menu applies it at once.
std::int64_t AutoScrollMenuTop(const RollListView& view, std::int32_t mode, std::int64_t next);

enum class RollListKey { Up, Down, Left, Right, PageUp, PageDown };
struct RollListMove {
    bool moved = false;
    std::int64_t next = 0;
    // The scroll of the move: 0 none, else +-SmallChange or +-LargeChange.
    std::int64_t scroll = 0;
};
RollListMove MoveByKey(const RollListView& view, RollListKey key, std::int64_t next);

// The roll a click at pixel (x, y) of the list takes (total + 1 at most).
struct RollListGeometry {
    std::int64_t lineHeight = 1;   // RollLineHeight
    std::int64_t columnWidth = 1;  // RollColumnWidth
    std::int64_t numberWidth = 0;  // W0, the roll-number column
    bool basic = true;
    bool numbers = true;
};
std::int64_t RollAtPoint(const RollListView& view, const RollListGeometry& geometry, double x,
                         double y);

// The next-roll box confirmed with `entered`: the roll it names, and the new top.
struct NextRollEntry {
    std::int64_t next = 1;
    std::int64_t top = 1;
};
NextRollEntry EnterNextRoll(const RollListView& view, std::int64_t entered);

}  // namespace kv
