// The printed check stacks of one seat: the heading, the player's name and a ruled table
// of stack number, value and name, one row a stack, continued on a new page (with its
// outlines) when the page is full.
#pragma once

#include <utility>

#include "ports/print_device.h"
#include "runtime/money.h"
#include "stats/stats_printout.h"

namespace kv {

// The range typed into the two boxes as whole numbers (halves to even, in 64 bits),
// each kept within the stacks 0 to 99. A first stack above the last one stays so: the
// table is then empty.
std::pair<int, int> CheckStacksPrintRange(Money first, Money last);

struct CheckStacksPrintJob {
    int seat = 0;
    int first = 0;
    int last = 99;
    bool showZero = false;
    int negativeColour = 0;  // palette indexes
    int positiveColour = 0;
};
// Prints the report as one document (ending any document still open first) and ends it.
void PrintCheckStacks(PrintDevice& printer, const CheckStacksPrintJob& job,
                      const PrintHeading& heading);

}  // namespace kv
