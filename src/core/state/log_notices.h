// Telling the user that a log could not be written. The writers of the two logs catch
// their own failures (the game never sees them) and hand the notice here; it is shown
// once, at a moment when the game may wait for the user: at once outside a roll, after
// the pass of the dice while they roll, and, under Hyper-Drive, as the reason the run
// stopped (a failed log stops the run at the end of its pass).
#pragma once

#include <string>

namespace kv {

// Shows the notice (the program's message box, OK with the stop icon) now, or keeps it
// for the end of the pass while a roll is in progress.
void TellLogFailure(std::string text, std::string title, int helpId);

// Shows the notices kept during the roll. Under Hyper-Drive they join StopReason instead,
// which the end of the run shows.
void TellKeptLogFailures();

// True while a notice waits to be shown (a log failed during the roll and nobody has
// been told yet).
bool LogFailuresKept();

// The end of a Hyper-Drive run: the notices kept during it are added to `reason` (after
// a blank line when it holds one already), and are then no longer kept.
void AddKeptLogFailures(std::string& reason);

}  // namespace kv
