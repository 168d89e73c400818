#include "roll/auto_roll.h"

#include <string>

#include "ports/lang_text.h"
#include "ports/ports.h"
#include "roll/bankroll_limit.h"
#include "roll/dice_sources.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "roll/stop_questions.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/log_notices.h"
#include "state/show_message.h"

namespace kv {
namespace {

constexpr int kStartHyperDrive = 112, kStartAutoRoll = 115, kStopAutoRoll = 116;

std::string Text(int number) {
    return LangText(static_cast<LanguageId>(gs().Language), number, {});
}

void SetCaptions(int number) { SetStartButtonCaptions(Text(number)); }

// Set while the stop of continuous rolling runs (its message box yields to the event
// loop): a second press of a start button then starts nothing.
bool stopping = false;

// Each statement under one handler that records the failure and goes on.
template <typename F>
void Statement(F&& f) {
    GuardedStep("sub ToggleAutoRoll", std::forward<F>(f));
}

void StopHyperDrive() {
    GameState& g = gs();
    g.HyperDriveActive = 0;
    // The windows that waited for the screen's next frame show the last roll now.
    Statement([] { ports().Windows().ComposeAll(); });
    if (g.RYONFormOpen != 0) Statement([] { CallHook(rollServices().DrawRYONButtons); });
    Statement([] { SetCaptions(kStartHyperDrive); });
    if (g.MainWindow.WindowState == 1) {
        g.MainWindow.Caption = "Kestrova Hyper-Drive Stopped";
        Statement([] { CallHook(hooks().ShowTableCaption); });
    }
    // A log that could not be written during the run is told with the reason it stopped
    // (the end of a dice roll file keeps its own text, which its rewind offer follows).
    if (g.StopReason != kEndOfRollFile) AddKeptLogFailures(g.StopReason);
    // The reason stays: the roll routine's exit clears it (and acts on the end of a dice
    // roll file) when the table window is not minimised; a minimised window shows it
    // again when it is restored.
    if (!g.StopReason.empty()) Statement(ShowStopReason);
    if (ValidSeat(g.Shooter))
        Statement([&g] { CallHook(hooks().BringStatusBoxToFront, g.Shooter); });
    Statement([] {
        if (!hooks().DrawBetChips) return;
        for (int seat = 1; seat <= 8; ++seat) {
            for (const BetRowRange rows : {kLayoutBetRows, kCheckStackRows})
                for (int bet = rows.first; bet <= rows.last; ++bet) hooks().DrawBetChips(seat, bet);
        }
    });
    Statement([] { CallHook(hooks().ShowTable); });
}

}  // namespace

void StopContinuousRolling() {
    GameState& g = gs();
    if (g.AutoRollActive == 0) return;
    g.AutoRollActive = 0;
    if (g.HyperDriveActive != 0) {
        const bool outer = !stopping;
        stopping = true;
        StopHyperDrive();
        if (outer) stopping = false;
    } else {
        Statement([] { SetCaptions(kStartAutoRoll); });
    }
}

void ToggleAutoRoll() {
    GameState& g = gs();
    if (g.StoppedByPlayer != 0) {
        BankrollLimitReached(g.StoppedByPlayer);
        return;
    }
    if (g.AutoRollActive != 0) {
        StopContinuousRolling();
        return;
    }
    if (g.AutoBetsRunning != 0) {
        // Continuous rolling is off here, so the question only stops the script.
        AskStopAutoBet();
        return;
    }
    if (g.RollInProgress != 0 || stopping) return;
    g.AutoRollActive = -1;
    if (g.RollThrottle == 12) {
        Statement([] { SetCaptions(kStopAutoRoll); });
    } else {
        g.HyperDriveActive = -1;
        Statement(ClearTableForHyperDrive);
    }
    RollDice();
}

}  // namespace kv
