// The figures of a hands window: the ten figures per hand and the come-out table of
// come-out rolls, passes and misses by come-out total, as counts or as percentages of
// all come-out rolls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kv {

// Rows of the come-out table: 1 the headings, 2 to 12 the come-out totals, then these.
inline constexpr int kComeOutTotalRow = 13;
inline constexpr int kComeOutNaturalsRow = 14;
inline constexpr int kComeOutPointsRow = 15;
enum ComeOutColumn : int { kComeOutRolls, kComeOutPasses, kComeOutMisses };

// The title of a come-out row ("#", "2" ... "12", "Total", "Naturals", "Points").
const char* ComeOutRowTitle(int row);
// The rows whose passes and misses are shaded: the points 4, 5, 6, 8, 9, 10 and "Points".
bool IsPointRow(int row);

// What a hands window shows besides its fixed captions. The texts persist between
// refreshes: a figure whose computation fails keeps the text it had.
struct HandsView {
    HandsView();
    // Total hands (rolls for the hand periods), total rolls, most rolls, average rolls,
    // most and average come-out rolls, passes and misses.
    std::array<std::string, 10> general;
    // comeOut[row][column] for rows 1 to 15; row 1 holds the headings, and the passes of
    // 2, 3 and 12 and the misses of 7 and 11 hold "--" for good. Figures start at "0".
    std::array<std::array<std::string, 3>, 16> comeOut;
    // The hand-credit explanation; written for the two hand periods only.
    std::string explain;
};

// Recomputes the view for the period (0 to 4) and the chosen players (bit 2^seat; with
// no seated player chosen, the table). A failing step records " occurred at: Show
// Hands" in LastErrorText and keeps its texts.
void ShowHandsFigures(HandsView& view, int period, std::int32_t playerBits, bool percentages);

}  // namespace kv
