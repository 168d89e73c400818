// Refreshing the statistics windows after a roll: the roll asks the open windows that
// follow the rolls (they say so to the registry) to show the new state.
#pragma once

#include "ports/stat_windows.h"

namespace kv {

// Asks every open statistics window, in the order they were opened, to show the new
// state; then, unless Hyper-Drive runs, the status boxes are drawn again.
void RefreshStatWindows();

// Prints the filled page in every bankroll graph window set to print automatically.
void AutoPrintBankrollGraphs();

}  // namespace kv
