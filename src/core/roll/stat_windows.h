// Refreshing the statistics windows after a roll: every open window of the kinds that
// show the game's counts is found by its window name and asked to show the new state.
#pragma once

#include <array>
#include <string_view>

#include "ports/window_registry.h"

namespace kv {

// The window names RefreshStatWindows asks to show the new state.
inline constexpr std::array<std::string_view, 11> kStatWindowNames = {
    "frmBankroll", "frmEventsLog",   "frmBetResults",    "frmBetTrends",
    "frmHands",    "frmCheckStacks", "frmRollFreqs",     "frmRollTotals",
    "frmSummary",  "frmDiceRollFiles", "frmAutoPlay",
};

// What the roll asks of a bankroll graph window ("frmBankroll") beyond its refresh.
class BankrollGraphWindow : public OpenWindow {
public:
    // The window prints each full page by itself.
    virtual bool BRGraphAutoPrint() const = 0;
    virtual void PrintGraph(bool asDisplayed) = 0;
};

// Asks every open statistics window, in the order they were opened, to show the new
// state; then, unless Hyper-Drive runs, the status boxes are drawn again.
void RefreshStatWindows();

// Prints the filled page in every bankroll graph window set to print automatically.
void AutoPrintBankrollGraphs();

}  // namespace kv
