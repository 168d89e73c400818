// The configuration window's Print command: asks first (with the choice of printer),
// shows the hourglass while the page is built, prints the table of the page in view
// and sends it to the printer. A failure throws the half-built page away, puts the
// pointer back and shows the window's message 36.
#pragma once

#include <functional>

namespace kv {

// SEAM: the payoff tables' printout, installed by the Payoffs page; until then the
// command prints the advantage table only and does nothing on another tab.
std::function<void()>& PayoffTablesPrintout();

// The Click of mnuPrintAdvPay.
void PrintAdvPayClick();

}  // namespace kv
