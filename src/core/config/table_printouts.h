// The one-page printouts of the Payoffs and Probability pages, drawn on a print device
// in twips. Neither ends the document; a printer fault raises a RunTimeError.
#pragma once

#include <string>

#include "ports/print_device.h"

namespace kv {

// Every payoff: the heading, then three framed columns side by side (bets 1 to 88, the
// lines of bets 89 to 93, the Field rows). In colour when PrintPositiveColor is not 0.
void PrintPayoffTables(PrintDevice& printer);

// The loaded-dice table in the current display mode: the heading with the file name
// and the mode line (ending in `rollsOutOfText` in the rolls modes), the totals, the
// combination columns, the dice mode caption and the two die rows.
void PrintProbabilityTable(PrintDevice& printer, const std::string& rollsOutOfText,
                           const std::string& diceModeCaption);

}  // namespace kv
