// The open windows that show the game's counts, as the registry of open windows finds
// them: the windows that follow the rolls, and what a bankroll graph window does beyond
// its refresh.
#pragma once

#include "ports/window_registry.h"

namespace kv {

// A bankroll graph window ("frmBankroll") beyond its refresh.
class BankrollGraphWindow : public OpenWindow {
public:
    // The window prints each full page by itself.
    virtual bool BRGraphAutoPrint() const = 0;
    virtual void PrintGraph(bool asDisplayed) = 0;
};

// Asks every open window that follows the rolls, in the order they were opened, to show
// the new state.
void RefreshOpenStatWindows(WindowRegistry& windows);

// Prints the filled page in every open bankroll graph window set to print automatically.
void AutoPrintOpenBankrollGraphs(WindowRegistry& windows);

}  // namespace kv
