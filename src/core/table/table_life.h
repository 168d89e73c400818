// The table window's life as the game sees it: its caption, the marks its moves and
// resizes leave in the game, the opening of its menus, the end of the New command and
// the last steps of leaving the program.
#pragma once

#include <string>
#include <string_view>

#include "ports/window_helpers.h"

namespace kv {

// The caption of the table window: "Kestrova (" + the file's name part + ")" for a game
// file whose name part is not exactly "default.crp" (letter case counts), else "Kestrova".
std::string TableCaption(const std::string& gameFileName);
// The caption of the minimised table window: "Kestrova " + "Hyper-Drive Active" (in the
// game's language) while Hyper-Drive runs, else "Kestrova".
std::string MinimisedTableCaption();

// The re-layout of the table window shows why continuous rolling stopped by itself
// (StopReason) once: the end of a dice roll file is followed by the offer to rewind it.
void ShowStopReasonOnce();

// The table window's place and size (twips, frame included) and its state (0 normal,
// 1 minimised, 2 maximised), kept for the game file. A minimised window keeps the
// place it had.
void RecordTableWindowPlace(const FormRect& place, int windowState);
// A resize of the table window: the game has changed when the window has left the place
// or the size the game file gave it.
void MarkTableWindowChange(const FormRect& place);

// Whether Hyper-Drive, Auto-Roll or a script run goes on (the table's menus then ask to
// stop it before they open).
bool TableRunActive();
// Takes back a pending table-click mode (its prompt leaves the table).
void CancelTableClickMode();
// A table menu opens: while something runs (TableRunActive) asks to stop it and returns
// false, the menu staying shut whatever the answer; otherwise takes back a pending
// table-click mode, commits the amount typed into a visible key-in box and returns true.
bool OpenTableMenu();

// The end of the New command once the new session has started: the active scripts are
// compiled when out of date and make their initialising pass, the game becomes untitled
// and unchanged, and the stick call for a shooter coming out plays. Every step runs even
// when one before it failed (the failure is recorded in LastErrorText).
void FinishNewCommand();

// The closing steps of leaving the program: the game saved as "default.crp" in the
// program folder, the hot-key file written, the automatic printing of bankroll graphs
// finished, and a copy file of the dice roll file ("rollcopyfile.rll") closed and
// deleted. Every step is attempted even when one before it failed; each failure is
// recorded in LastErrorText. A game that cannot be saved is not lost without a word:
// with `askOnFailedSave` the message box gives the path and the reason and asks whether
// to exit anyway, and No ends the steps there (Cancelled: the program goes on, nothing
// else of the exit done). With it, a hot-key file that cannot be written is told too,
// with its path and the reason, and the steps go on.
enum class ExitSteps { AllDone, SomeFailed, Cancelled };
ExitSteps FinishExit(bool askOnFailedSave);

}  // namespace kv
