/*
 * Links the statistics windows with the rest of the game: the hooks set here let the game reach
 * windows that are open, and one command per kind lets the table window's menu open them. The
 * commands and the reopening both turn a StatWindowId into its Kind through StatsWindowKindOf and
 * leave the opening to StatsWindow. The hooks look the windows up when they are called, so they
 * hold no pointers that a closed window could leave behind.
 */
#include <cstddef>
#include <iterator>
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
    // ExchangeSeats is virtual with an empty default, so a kind without chosen seats needs no code
    // for this.
    h.ExchangeSeatsInOpenWindows = [](int a, int b) {
        ports().Windows().ForEachOf<StatsWindow>({},
                                                 [a, b](StatsWindow& w) { w.ExchangeSeats(a, b); });
    };
}

// The id's value is the index, so the table must keep the order of StatWindowId. The assertion
// checks the number of entries and not their order: a swapped pair would compile and open the
// wrong window.
const StatsWindow::Kind& StatsWindowKindOf(StatWindowId id) {
    // Each kind's window, at its id.
    static constexpr const StatsWindow::Kind& (*const kKindOf[])() = {
        frmSummary::WindowKindOf,     frmBankroll::WindowKindOf,   frmRollTotals::WindowKindOf,
        frmRollFreqs::WindowKindOf,   frmBetResults::WindowKindOf, frmBetTrends::WindowKindOf,
        frmCheckStacks::WindowKindOf, frmHands::WindowKindOf};
    static_assert(std::size(kKindOf) == kStatWindowKindCount, "a window for every kind");
    return kKindOf[static_cast<std::size_t>(id)]();
}

void RollTotalsMenuCommand() {
    StatsWindow::MenuCommand(StatsWindowKindOf(StatWindowId::RollTotals));
}
void RollFreqsMenuCommand() {
    StatsWindow::MenuCommand(StatsWindowKindOf(StatWindowId::RollFreqs));
}
void CheckStacksMenuCommand() {
    StatsWindow::MenuCommand(StatsWindowKindOf(StatWindowId::CheckStacks));
}
void BankrollMenuCommand() { StatsWindow::MenuCommand(StatsWindowKindOf(StatWindowId::Bankroll)); }
void BetTrendsMenuCommand() {
    StatsWindow::MenuCommand(StatsWindowKindOf(StatWindowId::BetTrends));
}
void BetResultsMenuCommand() {
    StatsWindow::MenuCommand(StatsWindowKindOf(StatWindowId::BetResults));
}
void SummaryMenuCommand() { StatsWindow::MenuCommand(StatsWindowKindOf(StatWindowId::Summary)); }
void HandsMenuCommand() { StatsWindow::MenuCommand(StatsWindowKindOf(StatWindowId::Hands)); }

// The mark of a kind is tested as a flag, not used as a count. The windows open without an owner,
// whatever keys are held.
void ReopenStatisticsWindows() {
    const WindowsToReopen& open = gs().SavedOpenWindows;
    for (const StatWindowKeep& kind : kStatWindowKinds)
        if (open.*kind.reopen != 0) StatsWindow::OpenNew(StatsWindowKindOf(kind.id), false);
}

}  // namespace kv
