/*
 * Gives a pressed key its meaning by passing it through a fixed series of stages. A running or
 * stopped game takes the key first, then lone modifiers, a pending table click, window switching,
 * the typed amount and Tab; what is left goes to menu commands, hot keys, and last the arrows and
 * digits. A stage either returns or lets the key fall to the next one, so moving a stage changes
 * which meaning wins. The stages share the game state behind gs(), where HotKeyRunning keeps one
 * hot key from starting inside another.
 */
#include "table/table_keyboard.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "autobet/auto_bet_compiler.h"
#include "autobet/compiler_game_link.h"
#include "autobet/script_file.h"
#include "autobet/script_store.h"
#include "ports/ports.h"
#include "roll/bankroll_limit.h"
#include "roll/roll_services.h"
#include "roll/stop_questions.h"
#include "rules/bet_operations.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/records.h"
#include "state/show_message.h"

namespace kv {

namespace {

// FormKeyDown and RunHotKey both record under this name, so a failed hot key is logged as an error
// of the key handler.
constexpr const char* kWhere = "picTable_KeyDown";

void ComposeTable() { CallHook(hooks().ShowTable); }

// Without a MenuClick callback the command is dropped, but the callers still return, so the key
// does not take on a later meaning.
void Click(const TableKeyboardCalls& calls, const char* item, int index = -1) {
    if (calls.MenuClick) calls.MenuClick(item, index);
}

void HotKeyMessage(const std::string& text) { ShowMessage(text, "Hot-Key", 110, MsgFlags::OK); }

// The command of a function key or Delete; nullptr for other keys.
const char* FunctionKeyCommand(int keyCode) {
    // The offset is one less than the key's number: kKeyF1 + 1 is 113, F2, and kKeyF1 + 11 is F12.
    // F1 and F10 have no case here.
    switch (keyCode) {
        case kKeyF1 + 1:
            return "mnuRollDice";
        case kKeyF1 + 2:
            return "mnuAutoPlay";
        case kKeyF1 + 3:
            return "mnuAutoBet";
        case kKeyF1 + 4:
            return "mnuBuyPlaceBet";
        case kKeyF1 + 5:
            return "mnuCallBetOn";
        case kKeyF1 + 6:
            return "mnuCallBetOff";
        case kKeyF1 + 7:
            return "mnuDiceRollFiles";
        case kKeyF1 + 8:
            return "mnuKeyInBetAmounts";
        case kKeyF1 + 10:
            return "mnuDisplayBetAmounts";
        case kKeyF1 + 11:
            return "mnuRollYourOwnNumbers";
        case kKeyDelete:
            return "mnuRemoveBet";
        default:
            return nullptr;
    }
}

// The command of a letter or the space bar pressed without modifiers; nullptr for others.
const char* PlainKeyCommand(int keyCode) {
    // Virtual key codes of letters equal the capital letters' character codes, so 'P' matches the
    // P key whatever the caps lock says.
    switch (keyCode) {
        case 'P':
            return "mnuPassDice";
        case 'Z':
            return "mnuTableMove";
        case kKeySpace:
            return "mnuFlashBets";
        case 'C':
            return "mnuDisplayPropBets";
        default:
            return nullptr;
    }
}

// The arrows are four consecutive virtual key codes, 37 to 40, so a range test covers them.
bool IsArrowKey(int keyCode) { return keyCode >= kKeyLeft && keyCode <= kKeyDown; }

// Steps 10 and 11 of the handler: the modifier keys, then the dispatch by key.
void DispatchKey(int& keyCode, int shift, const TableKeyboardCalls& calls) {
    GameState& g = gs();
    const bool digit = keyCode >= kKey0 && keyCode <= kKey9;
    // The combinations with a command of their own come before FunctionKeyCommand, which ignores
    // the modifiers: placed after it, Shift+Delete would remove one bet instead of all. A
    // combination not listed falls through, so Shift+F2 still rolls the dice.
    if (shift == 1) {
        if (keyCode == kKeyDelete) return Click(calls, "mnuRemoveAllBets");
        // The digit's code becomes the view index 0 to 9: Shift+3 (code 51) saves view 3 and
        // Ctrl+3 restores it.
        if (digit) return Click(calls, "mnuSaveView", keyCode - kKey0);
        if (keyCode == kKeyF(6)) return Click(calls, "mnuCallAllBetsOn");
        if (keyCode == kKeyF(7)) return Click(calls, "mnuCallAllBetsOff");
    } else if (shift == 2) {
        if (digit) return Click(calls, "mnuRestoreView", keyCode - kKey0);
    } else if (shift == 4) {
        return;
    }

    if (const char* command = FunctionKeyCommand(keyCode)) return Click(calls, command);
    // Outside a recorder mode Escape falls through and matches nothing below.
    if (keyCode == kKeyEscape && g.RecorderMode != 0) {
        CallHook(rollServices().StopRollFileActivity);
        return;
    }
    if (shift == 0) {
        if (const char* command = PlainKeyCommand(keyCode)) return Click(calls, command);
    }
    // HotKeyRunning is -1 while a hot key's script is loaded and run, which shuts out a second one
    // started meanwhile.
    if (shift == 2 && keyCode >= kKeyA && keyCode <= 255 && g.HotKeyRunning != -1) {
        if (RunHotKey(keyCode)) return;
    }
    // The commands above also work from the roll pad; from here on the arrows and digits would
    // change the tool or the seat, so they stop here.
    if (calls.ActiveWindow && calls.ActiveWindow() == KeyWindow::RollPad) return;

    // With the key-in box open the arrows move the box, and digits must not pick a tool while an
    // amount is being typed.
    if (g.MainWindow.EnterBetVisible != 0) {
        if (IsArrowKey(keyCode)) MoveKeyInBox(keyCode);
        return;
    }
    if (keyCode == kKeyLeft || keyCode == kKeyRight) {
        g.SelectedTool = ArrowKeyTool(g.SelectedTool, keyCode == kKeyRight);
        ComposeTable();
    } else if (keyCode == kKeyUp || keyCode == kKeyDown) {
        if (g.PlayerCount > 1) {
            StepSelectedPlayer(keyCode == kKeyDown);
            ComposeTable();
        }
    } else if (keyCode >= kKey0 + 1 && keyCode <= kKey0 + 5) {
        // Key 3 (code 51) gives tool 3. Digits with Shift or Ctrl alone have already returned as
        // view commands.
        g.SelectedTool = keyCode - kKey0;
        ComposeTable();
    }
}

}  // namespace

int ArrowKeyTool(int tool, bool right) {
    switch (tool) {
        case 0:
            return right ? 1 : 0;
        case 1:
            return right ? 2 : 7;
        case 2:
        case 3:
        case 4:
            return right ? tool + 1 : tool - 1;
        case 5:
            return right ? 10 : 4;
        case 7:
            // From 7 to 10 Left counts up and Right counts down, the reverse of tools 1 to 5. That
            // joins both runs into one ring, linked at 1 and 7 and at 5 and 10.
            return right ? 1 : 8;
        case 8:
        case 9:
            return right ? tool - 1 : tool + 1;
        case 10:
            return right ? 9 : 5;
        // The tools 990 to 992 step among themselves and leave by Right from 990 to 1 or by Left
        // from 992 to 7; no other tool leads into them.
        case 990:
            return right ? 1 : 991;
        case 991:
            return right ? 990 : 992;
        case 992:
            return right ? 991 : 7;
        default:
            return tool;
    }
}

void StepSelectedPlayer(bool toLower) {
    GameState& g = gs();
    // A tag above 99 means the box stands on a rail stack. Text that is not a number reads as 0
    // and counts as off the rail.
    const double tag = std::atof(g.MainWindow.EnterBetTag.c_str());
    const bool onRail = tag > 99;
    int slot = 4;
    const int from = g.SelectedPlayer;
    // The range test guards the RailStacks lookup. Slot 4 is not compared: it is what remains when
    // slots 1 to 3 do not match.
    if (onRail && from >= 0 && from <= 8) {
        for (int k = 1; k <= 3; ++k) {
            if (g.RailStacks(from, k) == tag) {
                slot = k;
                break;
            }
        }
    }
    int seat = from;
    for (int step = 0; step < 8; ++step) {
        // Wraps round the table: down from seat 1 comes 8, up from 8 comes 1. From a seat 1 to 8
        // the eighth step is back at the start, so a lone player stays selected.
        seat = toLower ? (seat <= 1 ? 8 : seat - 1) : (seat >= 8 ? 1 : seat + 1);
        if (!g.PlayerNames(seat).empty()) break;
    }
    g.SelectedPlayer = seat;
    if (onRail) g.MainWindow.EnterBetTag = std::to_string(g.RailStacks(seat, slot));
}

bool RunHotKey(int keyCode) {
    GameState& g = gs();
    if (keyCode < kKeyA || keyCode > 255) return false;
    const std::string letter(1, static_cast<char>(keyCode));
    // Rows count from 1, so the last usable one is size - 1. The smaller limit keeps a too large
    // HotKeyCount inside the table, and an empty table gives -1 and no search.
    const int rows = std::min<int>(g.HotKeyCount, static_cast<int>(g.HotKeys.size()) - 1);
    int row = 0;
    for (int r = 1; r <= rows; ++r) {
        // With the same letter on two rows the first row wins.
        if (g.HotKeys[static_cast<std::size_t>(r)][1] == letter) {
            row = r;
            break;
        }
    }
    if (row == 0) return false;

    // Paths read from the hot-key file keep the blanks that pad their field.
    std::string path = g.HotKeys[static_cast<std::size_t>(row)][2];
    // For a path of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    path.erase(path.find_last_not_of(' ') + 1);
    const std::int32_t editPlayer = g.AutoBetEditPlayer;
    bool programReplaced = false;  // the hot key's program stands in AutoBetProgram
    // Set before the file is touched; the early return and the end of the function both set it
    // back to 0, without which DispatchKey would refuse later hot keys.
    g.HotKeyRunning = -1;
    try {
        if (!FileExists(path)) Raise(ErrorNumber::FileNotFound);
        // An open editor stores its script before the hot key's file is read, and is shown again
        // after the run.
        if (g.AutoBetFormOpen != 0) CallHook(autoBetEditorCalls().StoreEditorScript);
        if (!OpenAutoBets(0, path)) {
            // A file that is there but cannot be read is said, rather than the key
            // seeming to run a script that never ran.
            HotKeyMessage("The Auto-Bet file defined for that Hot-Key could not be read:\r\r" +
                          path + "\r\r" + LastErrorText());
            g.HotKeyRunning = 0;
            return true;
        }
        if (autobet::CompileHotKeyScriptForGame()) {
            // Set before the run, so a script that raises halfway still has its program discarded
            // below.
            programReplaced = true;
            g.AutoBetEditPlayer = 0;
            g.InitializingScripts = -1;
            CallHook(rollServices().RunAutoBets);
            g.InitializingScripts = 0;
            g.AutoBetEditPlayer = editPlayer;
        }
        if (g.AutoBetFormOpen != 0) CallHook(autoBetEditorCalls().ShowEditorPlayer);
        // The next roll compiles the seats' own scripts again.
        programReplaced = true;
    } catch (const std::exception& e) {
        RecordError(e, kWhere);
        HotKeyMessage(
            "The Auto-Bet file defined for that Hot-Key was not found in the specified "
            "location.\r\r"
            "Please check the path and file name on the Hot-Key screen.");
        // A run cut short leaves neither the editor on the hot-key slot nor the hot key's
        // program standing in for the seats' scripts at the next roll.
        g.InitializingScripts = 0;
        g.AutoBetEditPlayer = editPlayer;
    }
    if (programReplaced) {
        // The compiled mark is kept twice, in the game state and in the compiler, and both must be
        // cleared for the seats' scripts to be compiled again.
        g.AutoBetsCompiled = 0;
        autobet::AutoBetCompile().AutoBetsCompiled = false;
    }
    g.HotKeyRunning = 0;
    return true;
}

void FormKeyDown(int& keyCode, int& shift, const TableKeyboardCalls& calls) {
    GameState& g = gs();
    try {
        // These three guards use the key up: whatever the user answers, its command is not carried
        // out afterwards.
        if (g.HyperDriveActive != 0) {
            AskStopHyperDrive();
            return;
        }
        if (g.AutoBetsRunning != 0) {
            AskStopAutoBet();
            return;
        }
        if (g.StoppedByPlayer != 0) {
            BankrollLimitReached(g.StoppedByPlayer);
            return;
        }
        // Stands before the modifier test, so even Shift pressed alone restarts the Auto-Roll time
        // stamp.
        if (g.AutoRollActive != 0) g.AutoRollTimeStamp = ports().Clock().Milliseconds();
        // Holding Ctrl or Shift on the way to a combination must not cancel a table click or
        // commit a half-typed amount.
        if (keyCode == kKeyShift || keyCode == kKeyControl || keyCode == kKeyAlt) return;
        if (g.TableClickMode > 0) {
            g.TableClickMode = 0;
            ComposeTable();
        }
        // Ctrl+Tab comes before the commit below, so switching windows leaves the typed amount as
        // it is. Without an ActiveWindow callback the table counts as active.
        if (keyCode == kKeyTab && shift == 2) {
            const KeyWindow active = calls.ActiveWindow ? calls.ActiveWindow() : KeyWindow::Table;
            if (active != KeyWindow::Table) {
                CallHook(calls.FocusTable);
            } else if (calls.RollPadVisible && calls.RollPadVisible()) {
                CallHook(calls.FocusRollPad);
            }
            return;
        }
        if (g.MainWindow.EnterBetVisible != 0) {
            ApplyKeyedInBet();
            // A text left in MsgText after the commit ends the key here, so no command runs on top
            // of that message.
            if (!g.MsgText.empty()) return;
        }
        if (keyCode == kKeyTab && g.PlayerCount > 1) {
            // Plain Tab goes to the next lower seat, Shift+Tab to the next higher; with other
            // modifiers the seat stays and the table is only composed.
            if (shift == 0 || shift == 1) StepSelectedPlayer(shift == 0);
            ComposeTable();
            return;
        }
        DispatchKey(keyCode, shift, calls);
    } catch (const std::exception& e) {
        RecordError(e, kWhere);
    }
}

}  // namespace kv
