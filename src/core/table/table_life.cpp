/*
 * Keeps the game state in step with the table window and runs the closing steps of the New command
 * and of the program. The small functions turn window events into captions, change marks and
 * stored places in gs(). The two sequences wrap most steps in GuardedStep, so a failure is
 * recorded and the next step still runs. FinishExit also gathers the results into one outcome, and
 * only a failed game save can break it off.
 */
#include "table/table_life.h"

#include <exception>
#include <filesystem>
#include <string_view>

#include "autobet/compiler_game_link.h"
#include "autobet/hot_key_file.h"
#include "ports/lang_text.h"
#include "roll/dice_roll_file.h"
#include "roll/dice_sources.h"
#include "roll/roll_effects.h"
#include "roll/roll_services.h"
#include "roll/stop_questions.h"
#include "rollfiles/roll_file_commands.h"
#include "rules/bet_operations.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/records.h"
#include "state/show_message.h"
#include "state/startup.h"
#include "state/stat_windows.h"

namespace kv {
namespace {

constexpr int kHyperDriveActiveText = 114;
// The value MsgResult holds after the Yes button.
constexpr int kYes = 6;
constexpr int kExitAnywayOptions = MsgFlags::Yes | MsgFlags::No | MsgFlags::IconAlert |
                                   MsgFlags::DefaultNo;  // Yes, No (the default), alert icon
constexpr int kToldOptions = MsgFlags::OK | MsgFlags::IconStop;  // OK, stop icon

}  // namespace

std::string TableCaption(const std::string& gameFileName) {
    std::string path = gameFileName;
    const std::string name = FileNameFromPath(path);
    if (gameFileName.empty() || name == "default.crp") return "Kestrova";
    return "Kestrova (" + name + ")";
}

std::string MinimisedTableCaption() {
    const GameState& g = gs();
    if (g.HyperDriveActive == 0) return "Kestrova";
    return "Kestrova " + LangText(static_cast<LanguageId>(g.Language), kHyperDriveActiveText, {});
}

void ShowStopReasonOnce() {
    GameState& g = gs();
    if (g.StopReason.empty()) return;
    ShowMessage(g.StopReason, "Hyper-Drive Stopped", 540, MsgFlags::OK);  // OK only
    // The text doubles as the reason code, so it must be compared before it is cleared; clearing
    // it is what makes the message appear once.
    if (g.StopReason == kEndOfRollFile) CallHook(rollServices().StopRollFileActivity);
    g.StopReason.clear();
}

void RecordTableWindowPlace(const FormRect& place, int windowState) {
    MainWindowState& w = gs().MainWindow;
    w.WindowState = windowState;
    // The state is stored before this return and the place is not, so the coordinates of a
    // minimised window do not replace the real ones.
    if (windowState == 1) return;
    w.Left = place.left;
    w.Top = place.top;
    w.Width = place.width;
    w.Height = place.height;
}

void MarkTableWindowChange(const FormRect& place) {
    GameState& g = gs();
    // The mark is only set here, not cleared: a window dragged away and back leaves the game
    // changed.
    if (place.top != g.CrapTableFormTop || place.left != g.CrapTableFormLeft) g.GameChanged = -1;
    if (place.height != g.CrapTableFormHeight || place.width != g.CrapTableFormWidth)
        g.GameChanged = -1;
}

bool TableRunActive() {
    const GameState& g = gs();
    return g.HyperDriveActive != 0 || g.AutoRollActive != 0 || g.AutoBetsRunning != 0;
}

void CancelTableClickMode() {
    GameState& g = gs();
    // Returning early when no click is pending saves composing the table for nothing.
    if (g.TableClickMode <= 0) return;
    g.TableClickMode = 0;
    CallHook(hooks().ShowTable);
}

bool OpenTableMenu() {
    // Comes first, so a refused menu leaves the pending click and the typed amount untouched.
    if (AskStopIfRunning(kCheckAll)) return false;
    CancelTableClickMode();
    if (gs().MainWindow.EnterBetVisible != 0) ApplyKeyedInBet();
    return true;
}

void FinishNewCommand() {
    GameState& g = gs();
    constexpr std::string_view where = "Crap Table menu New";
    // Element 0 decides for the whole script part: when it is 0, nothing is compiled or run.
    if (g.AutoBetActive(0) != 0) {
        if (g.AutoBetsCompiled == 0)
            GuardedStep(where, [] { autobet::CompileALLAutobetsForGame(); });
        // Tested again because the compile step may have failed; then the scripts are not run.
        if (g.AutoBetsCompiled != 0) {
            g.InitializingScripts = -1;
            GuardedStep(where, [] { CallHook(rollServices().RunAutoBets); });
            // Stands outside the guarded step, so the flag is taken back even when the scripts
            // raised an error.
            g.InitializingScripts = 0;
            GuardedStep(where, RefreshStatWindows);
        }
    }
    // Follows the script pass, so a change mark left by the scripts does not stick to the new
    // untitled game.
    g.MainWindow.Caption = "Kestrova";
    g.GameFileName.clear();
    g.GameChanged = 0;
    GuardedStep(where, PlayStickCallComingOut);
}

namespace {

// The question after a failed save at exit: true to exit all the same.
bool ExitAfterFailedSave(const std::string& reason) {
    GameState& g = gs();
    ShowMessage("The game could not be saved as " + g.ProgramFolder + "default.crp:\r\r" + reason +
                    ".\r\rDo you want to exit anyway? What was played since the game was last "
                    "saved will be lost.\r\rChoose No to go back to the table, where Save As "
                    "can save the game elsewhere.",
                "Save Game", 105, kExitAnywayOptions);
    // An answer other than Yes counts as No and keeps the program running.
    return g.MsgResult == kYes;
}

// Writes the hot-key file at exit; a failure is recorded and, with `tell`, shown with the
// path and the reason (the user's changes to the hot keys are gone with the program).
bool SaveHotKeysAtExit(std::string_view where, bool tell) {
    // The exception is caught here instead of in GuardedStep because the message needs its
    // description.
    try {
        SaveHotKeys(HotKeyFilePath());
        return true;
    } catch (const std::exception& e) {
        RecordError(e, where);
        if (tell)
            ShowMessage("The hot keys could not be saved as " + HotKeyFilePath() + ":\r\r" +
                            AsRunTimeError(e).description() +
                            ".\r\rThe changes made to them since the program started are lost.",
                        "Hot-Keys", 0, kToldOptions);
        return false;
    }
}

}  // namespace

ExitSteps FinishExit(bool askOnFailedSave) {
    constexpr std::string_view where = "Crap Table Unload";
    bool whole = GuardedStep(where, FlushEventsLog);
    std::string reason;
    // The save comes before the hot keys, the print job and the roll file, because Cancelled must
    // leave those as they were for a program that goes on.
    if (!SaveGameAtExit(&reason)) {
        whole = false;
        if (askOnFailedSave && !ExitAfterFailedSave(reason)) return ExitSteps::Cancelled;
    }
    // The call stands to the left of && so that it runs even when whole is already false; the
    // other way round, one failure would skip the remaining steps.
    whole = SaveHotKeysAtExit(where, askOnFailedSave) && whole;
    whole = GuardedStep(where, [] { CallHook(hooks().EndPrintJob); }) && whole;
    whole = GuardedStep(where,
                        [] {
                            // The roll file is written and closed before its copy is deleted,
                            // since the platform can refuse to delete an open file.
                            UpdateDiceRollFile();  // a failed write is recorded, not lost silently
                            CloseDiceRollFile();
                            const std::filesystem::path copy =
                                gs().ProgramFolder + kRollCopyFileName;
                            // No copy file is the normal case and counts as success.
                            if (!FileExists(copy.string())) return;
                            std::filesystem::remove(copy);  // raises when it cannot be removed
                        }) &&
            whole;
    return whole ? ExitSteps::AllDone : ExitSteps::SomeFailed;
}

}  // namespace kv
