// The script editor's working copy and the per-seat script store: handing the working copy
// back to the shown seat's store with its view, loading a seat's script into the working
// copy, switching scripts active, and the editor settings the window corrects and steps.
// All of it is game state; the window supplies its scroll values and selection.
#pragma once

#include <cstdint>
#include <vector>

#include "autobet/editor/script_area_view.h"

namespace kv::editor {

// The editor's view of a seat: the first visible line and column, and the selection.
struct EditorView {
    std::int32_t topLine = 1;
    std::int32_t leftColumn = 0;
    EditorSelection selection;
};

// Copies the working copy into the shown seat's store (seats 1 to 8) and the view into the
// seat's view state (every seat, 0 included).
void StoreEditorScript(const EditorView& view);

// Makes `seat` the shown one and copies its store into the working copy (one empty line
// for an empty script); returns the seat's stored view. A seat outside 1 to 8 leaves the
// working copy as it is.
EditorView LoadSeatIntoEditor(std::int32_t seat);

// The view the store keeps for a seat 0 to 8 (the defaults outside).
EditorView StoredView(std::int32_t seat);

// The no-seat state: no seat shown, one empty line.
void ClearEditorForNoSeat();

// The working copy's three arrays made consistent: elements 0 to EditorLineCount, at least
// one line.
void EnsureEditorLines();

// The Active button: inverts the shown seat's activation, brings element 0 up to date and
// marks the game changed. True when the seat's script is now active.
bool ToggleSeatActive(std::int32_t seat);
// Activate all / Deactivate all for the listed seats. True when any script is now active.
bool SetSeatsActive(const std::vector<std::int32_t>& seats, bool active);

// Whether the seat's script runs (the Active button's state).
bool SeatActive(std::int32_t seat);

// The script font settings as the window loads them: italic and bold other than -1 and 0
// become 0; a size below 1, or above 1000, becomes the base font size.
void CorrectScriptFontSettings();

// The font size command: 0 smaller (not below 2), 1 the base size, 2 larger; any other
// index keeps the size. Returns the new size and stores it.
std::int32_t StepScriptFontSize(int index);
// The check mark of the font size items: 0 below the base size, 1 equal, 2 above.
int FontSizeCheck();

// The two notices of logged auto-bet messages: bit 8 (normal play) and 16 (Hyper-Drive).
void SetLoggedMessagesNotice(std::int32_t bit, bool on);

}  // namespace kv::editor
