// The statistics windows' part of the game: the table window's menu commands, the
// refresh and reload of open windows, seat exchanges and the default game's windows.
#pragma once

#include "state/stat_window_kinds.h"
#include "stats/stats_window.h"

namespace kv {

void InstallStatisticsWindows();
// The window of a kind.
const StatsWindow::Kind& StatsWindowKindOf(StatWindowId id);
// The table window's menu commands.
void RollTotalsMenuCommand();
void RollFreqsMenuCommand();
void CheckStacksMenuCommand();
void BetResultsMenuCommand();
void BankrollMenuCommand();
void BetTrendsMenuCommand();
void SummaryMenuCommand();
void HandsMenuCommand();
// Reopens one window of each kind that the default game recorded as open.
void ReopenStatisticsWindows();

}  // namespace kv
