// The configuration window's Print command: asks first (with the choice of printer),
// shows the hourglass while the page is built, prints the table of the page in view
// (the advantage table, else the payoff tables) and sends it to the printer. A failure
// throws the half-built page away, puts the pointer back and shows message 36.
#pragma once

#include <functional>

namespace kv {

class PrintDevice;

// The command's frame around one page: the confirmation (help topic 130), the hourglass,
// the page, the end of the document; a failure is recorded under `where`, the
// half-built page thrown away and message 36 shown.
void RunConfigurePrint(const char* where, const std::function<void(PrintDevice&)>& page);

// The Click of mnuPrintAdvPay.
void PrintAdvPayClick();

}  // namespace kv
