// The printed list of hot keys: a title, the date and the game file, then a framed table
// with one block a hot key (the key, the auto-bet file's path, and the description on the
// line below), a rule between the blocks and one between the key column and the rest.
// Rows that do not fit on a page go on the next one, under the same header and in a frame
// of their own.
#pragma once

#include <functional>

#include "ports/clock_port.h"

namespace kv {

class PrintDevice;

// Prints rows 1 to HotKeyCount on the printer object as one document.
void PrintHotKeyList(PrintDevice& p, const LocalDateTime& now);

// The window's Print command: asks (help topic 110), then prints with the wait pointer
// (`busy(true)`); a failure is recorded as "Form Hot-Key Menu Print" and ends the command
// without a message.
void PrintHotKeysCommand(const std::function<void(bool)>& busy);

}  // namespace kv
