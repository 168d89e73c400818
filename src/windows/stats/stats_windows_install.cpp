#include <string_view>

#include "ports/ports.h"
#include "state/hooks.h"
#include "stats/bankroll_printout.h"
#include "stats/bankroll_window.h"
#include "stats/bet_results_window.h"
#include "stats/bet_trends_window.h"
#include "stats/check_stacks_window.h"
#include "stats/hands_window.h"
#include "stats/roll_freqs_window.h"
#include "stats/roll_totals_window.h"
#include "stats/stats_windows_install.h"
#include "stats/summary_window.h"

namespace kv {

void InstallStatisticsWindows() {
    GameHooks& h = hooks();
    // The windows that explain which player a hand is credited to show it at once.
    h.RedrawHandWindows = [] {
        for (const std::string_view name : {"frmRollTotals", "frmSummary", "frmHands"})
            ports().Windows().RefreshAll(name);
    };
    h.EndPrintJob = EndPrintJob;
    h.ResetBankrollGraphs = [] {
        ports().Windows().ForEachOf<frmBankroll>(
            "frmBankroll", [](frmBankroll& w) { w.ResetBankrollGraph(true); });
    };
    h.ExchangeSeatsInOpenWindows = [](int a, int b) {
        ports().Windows().ForEachOf<StatsWindow>({},
                                                 [a, b](StatsWindow& w) { w.ExchangeSeats(a, b); });
    };
}

void RollTotalsMenuCommand() { StatsWindow::MenuCommand(frmRollTotals::WindowKindOf()); }
void RollFreqsMenuCommand() { StatsWindow::MenuCommand(frmRollFreqs::WindowKindOf()); }
void CheckStacksMenuCommand() { StatsWindow::MenuCommand(frmCheckStacks::WindowKindOf()); }
void BankrollMenuCommand() { StatsWindow::MenuCommand(frmBankroll::WindowKindOf()); }
void BetTrendsMenuCommand() { StatsWindow::MenuCommand(frmBetTrends::WindowKindOf()); }
void BetResultsMenuCommand() { StatsWindow::MenuCommand(frmBetResults::WindowKindOf()); }
void SummaryMenuCommand() { StatsWindow::MenuCommand(frmSummary::WindowKindOf()); }
void HandsMenuCommand() { StatsWindow::MenuCommand(frmHands::WindowKindOf()); }

void ReopenStatisticsWindows() {
    const WindowsToReopen& open = gs().SavedOpenWindows;
    if (open.Summary != 0) StatsWindow::OpenNew(frmSummary::WindowKindOf(), false);
    if (open.Bankroll != 0) StatsWindow::OpenNew(frmBankroll::WindowKindOf(), false);
    if (open.RollTotals != 0) StatsWindow::OpenNew(frmRollTotals::WindowKindOf(), false);
    if (open.RollFreqs != 0) StatsWindow::OpenNew(frmRollFreqs::WindowKindOf(), false);
    if (open.BetResults != 0) StatsWindow::OpenNew(frmBetResults::WindowKindOf(), false);
    if (open.BetTrends != 0) StatsWindow::OpenNew(frmBetTrends::WindowKindOf(), false);
    if (open.CheckStacks != 0) StatsWindow::OpenNew(frmCheckStacks::WindowKindOf(), false);
    if (open.Hands != 0) StatsWindow::OpenNew(frmHands::WindowKindOf(), false);
}

}  // namespace kv
