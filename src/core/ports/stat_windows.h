// The open windows that show the game's counts, as the registry of open windows finds
// them: their names, and what a bankroll graph window does beyond its refresh.
#pragma once

#include <array>
#include <string_view>

#include "ports/window_registry.h"

namespace kv {

// The window names that show the new state after a roll.
inline constexpr std::array<std::string_view, 11> kStatWindowNames = {
    "frmBankroll", "frmEventsLog",   "frmBetResults",    "frmBetTrends",
    "frmHands",    "frmCheckStacks", "frmRollFreqs",     "frmRollTotals",
    "frmSummary",  "frmDiceRollFiles", "frmAutoPlay",
};

// A bankroll graph window ("frmBankroll") beyond its refresh.
class BankrollGraphWindow : public OpenWindow {
public:
    // The window prints each full page by itself.
    virtual bool BRGraphAutoPrint() const = 0;
    virtual void PrintGraph(bool asDisplayed) = 0;
};

// Asks every open window of the statistics names, in the order they were opened, to
// show the new state.
void RefreshOpenStatWindows(WindowRegistry& windows);

// Prints the filled page in every open bankroll graph window set to print automatically.
void AutoPrintOpenBankrollGraphs(WindowRegistry& windows);

}  // namespace kv
