// The commands of dice roll files on the game state: opening and closing the dice roll
// file, the recorder and its stop, the pop-up roll file, entering, cutting, copying,
// pasting and deleting rolls, and exchanging them with other roll and text files. The
// dice roll files window calls them and shows the state they leave; scripts use
// CheckDiceRollFile (dice_roll_file.h) and UpdateDiceRollFilesView.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace kv {

// What the commands ask of the open dice roll files window. Empty calls (the window
// closed) do nothing.
struct DiceRollFilesWindowCalls {
    // The counters (total, selected, last roll, next-roll box) and the list, with the
    // scroll bar at rollListView().scrollPos.
    std::function<void()> ShowView;
    std::function<void()> DrawRecorderKeys;
    // The window's load: everything shown again from the state.
    std::function<void()> Reload;
    // The pop-up button's caption and visibility.
    std::function<void()> ShowPopupButton;
};
DiceRollFilesWindowCalls& diceRollFilesWindow();

// The name of the clipboard roll file (Copy and Paste), which the exit removes.
inline constexpr const char* kRollCopyFileName = "rollcopyfile.rll";

// The clipboard roll file and the scratch file of the text import, in the program folder.
std::string RollCopyFilePath();
std::string RollScratchFilePath();
// Names the clipboard or scratch file (never opened as a dice roll file).
bool IsRollWorkFile(const std::string& path);

// ---- The dice roll file and the recorder.

// The window's load: the roll total from the file, the counters brought into range.
void LoadRollFileCounters();
// After a roll (and a script's new next roll): counters, auto-scroll, list.
void UpdateDiceRollFilesView();
// The scroll change rule with no relative move, then the window shows the view.
void ShowRollListChange();
// A recorder key (0 OFF, 1 RECORD, 2 PLAY). True when the recorder was set.
bool RecorderKey(int key);
// Stops Auto-Roll, offers to drop the pop-up roll file and to rewind.
void StopRollFileActivity();
// The chosen path of New / Open becomes the dice roll file (after the pop-up question).
// False when it was not accepted; the previous file then stays as it was.
bool AcceptDiceRollFile(const std::string& path);
// Close: the file is flushed and closed, the counters and the recorder go to 0.
void CloseDiceRollFileCommand();
// Whether a file may become the dice roll file (the file dialog's test of New / Open):
// a missing file (created on acceptance) or a regular file passing the acceptance test.
bool MayOpenAsDiceRollFile(const std::string& path);

// ---- The pop-up roll file.
// The chosen path becomes the pop-up roll file (after its questions). True when it did.
bool ChoosePopupRollFile(const std::string& path);
void ClosePopupRollFile();
// The pop-up button: asks, then drops it.
void DropPopupRollFile();

// ---- Editing.
struct RollRange {
    std::int64_t first = 0, last = -1;
    std::int64_t Count() const { return last < first ? 0 : last - first + 1; }
};
// Between the anchor and the next roll, within 1 to the roll total.
RollRange SelectedRollRange();
std::int64_t CountSelectedRolls();

// Writes one roll at the next roll, inserting or replacing by RollEntryMode. Refuses with
// text 11 without a file. True when a roll was entered.
bool EnterRoll(std::int32_t die1, std::int32_t die2);
// Two faces from the uniform function seeded once from the clock.
std::pair<std::int32_t, std::int32_t> RandomDice();

struct EditMenuState {
    bool cut = false, copy = false, paste = false, del = false, selectAll = false, copyTo = false,
         pasteFrom = false;
};
EditMenuState EditMenuEnabling();

// The Edit commands on the rolls; each acts only while the menu rule enables it and
// changes nothing when a file operation fails (it then says so). True when done.
bool CopyRolls();
bool DeleteRolls();
bool CutRolls();
bool PasteRolls();
bool SelectAllRolls();

// ---- Exchange (the file dialog's operations; failures raise the run-time error).
void CopyRollsToFile(const std::string& path);
void CopyDiceRollsToTextFile(const std::string& path);
void PasteRollsFromFile(const std::string& path);
void PasteRollsFromTextFile(const std::string& path);

// Points the roll engine, the file dialog and the hooks at these commands.
void InstallRollFileCommands();

}  // namespace kv
