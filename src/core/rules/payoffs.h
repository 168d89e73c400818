// The payoff tables: their default contents and the line odds that follow the point.
#pragma once

namespace kv {

// Writes the default payoffs into columns 1 to 3 of every table (MinimumUnit is left
// alone); with a point on, the line odds rows then follow it.
void RestoreDefaultPayoffs();
// Copies the Come Odds and Don't Come Odds rows of the point into rows 44 and 47.
// Does nothing unless the point is 4, 5, 6, 8, 9 or 10.
void SetLineOddsPayoffs();
// Gives Fire row 0 (no point made) its default: the game file keeps rows 1 to 6 only.
void RestoreFireRowZero();

}  // namespace kv
