// The printed blocks of the bankroll graph windows: one block a call, several blocks to
// a page kept open on the printer between calls until the page is full or the game ends
// the print job.
#pragma once

#include "ports/print_device.h"
#include "stats/bankroll_graph.h"
#include "stats/stats_printout.h"

namespace kv {

// The span a block shows: F, the roll number of its first roll, and S, the slot shown at
// page index 1. AsDisplayed prints what the window shows, else the 525-roll span that
// holds the latest roll.
struct GraphSpan {
    long long firstRoll = 1;
    int firstSlot = 1;
};
GraphSpan PrintedSpan(const BankrollGraph& graph, bool asDisplayed);

// One block onto the open page (the page's title first when the block begins a page).
void PrintGraphBlock(PrintDevice& printer, const BankrollGraph& graph, bool asDisplayed,
                     const PrintHeading& heading);

// PrintGraph: a notice while the block is made, the block on the current printer, the
// page sent once it holds GraphsPerPage blocks. A failure is recorded, never passed on;
// a division by zero puts the scale back to 1.
void PrintGraph(BankrollGraph& graph, bool asDisplayed);

// Prints the partial span of every window that prints automatically when rolls were made
// since the last block, then ends the page.
void EndPrintJob();

}  // namespace kv
