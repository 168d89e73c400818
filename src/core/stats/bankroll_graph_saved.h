// What a bankroll graph window keeps in the saved set (the game state's `Last...` values):
// a new window takes the choices of the one used last, and every window hands its own
// back when it is deactivated, so that the game file keeps them. Also the two settings the
// window shares with the rest of the game: the roll throttle it shows and whether auto-bet
// scripts show their messages during Hyper-Drive.
#pragma once

#include <cstdint>

#include "stats/bankroll_graph.h"

namespace kv {

// The choices a window takes at its first load: the graph's seat, plot, adjustment,
// style, thickness, scale, top, base scale, grid, reference lines, average and reference
// positions, its colours and its automatic printing. Values only a damaged game file holds
// take their defaults: a plot type other than Scroll is Page, an adjustment mode outside
// 0..3 snap-back, a style outside 0..2 Striped, a thickness other than 1, 2, 3 or 5 is 1,
// reference positions outside 0..524 are 174 and 349, a scale or base scale off the series
// 1. The corrected thickness and reference positions go back into the saved set.
void TakeSavedGraph(BankrollGraph& graph, GraphColours& colours, bool& autoPrint);

// A window's choices back into the saved set; the reference positions are where its
// pickers stand.
void SaveGraph(const BankrollGraph& graph, const GraphColours& colours, bool autoPrint,
               int refPosition1, int refPosition2);

// The roll throttle a window's slider takes at a load: one outside 0..12 becomes 0, in
// the game state too.
std::int32_t ThrottleAtLoad();

// The auto-bet messages during Hyper-Drive (notice flag 16): whether they are shown, and
// switching them on or off. Off keeps only the four notices below it.
inline constexpr std::int32_t kNotifyHyperDriveScripts = 16;
bool HyperDriveScriptMessagesShown();
void ShowHyperDriveScriptMessages(bool on);

}  // namespace kv
