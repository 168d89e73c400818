#include "roll/auto_roll.h"

#include <string>

#include "roll/bankroll_limit.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/lang_text.h"
#include "ui/show_message.h"

namespace kv {
namespace {

constexpr int kStartHyperDrive = 112, kStopHyperDrive = 113, kHyperDriveActive = 114,
              kStartAutoRoll = 115, kStopAutoRoll = 116, kStopAutoBetting = 145;

std::string Text(int number) {
    return LangText(static_cast<LanguageId>(gs().Language), number, {});
}

void SetCaptions(int number) {
    const auto& set = rollServices().SetStartButtonCaptions;
    if (set) set(Text(number));
}

// Each statement under one handler that records the failure and goes on.
template <typename F>
void Statement(F&& f) {
    try {
        f();
    } catch (const RunTimeError& e) {
        RecordError(e, "sub ToggleAutoRoll");
    } catch (const std::exception& e) {
        RecordError(e, "sub ToggleAutoRoll");
    }
}

void StopHyperDrive() {
    GameState& g = gs();
    g.HyperDriveActive = 0;
    Statement([] { CallHook(rollServices().DrawRYONButtons); });
    Statement([] { SetCaptions(kStartHyperDrive); });
    if (g.MainWindow.WindowState == 1) g.MainWindow.Caption = "Kestrova Hyper-Drive Stopped";
    if (!g.StopReason.empty()) {
        Statement([&g] {
            g.MsgText = g.StopReason;
            g.MsgTitle = "Hyper-Drive Stopped";
            g.MsgHelpId = 540;
            g.MsgOptions = 0x201;
            ShowMessage(1);
        });
    }
    if (g.Shooter >= 1 && g.Shooter <= 8)
        Statement([&g] { CallHook(hooks().BringStatusBoxToFront, g.Shooter); });
    Statement([&g] {
        if (!hooks().DrawBetChips) return;
        for (int seat = 1; seat <= 8; ++seat) {
            for (int bet = 1; bet <= 93; ++bet) hooks().DrawBetChips(seat, bet);
            for (int bet = 100; bet <= 199; ++bet) hooks().DrawBetChips(seat, bet);
        }
        (void)g;
    });
    Statement([] { CallHook(hooks().ShowTable); });
}

}  // namespace

void ToggleAutoRoll() {
    GameState& g = gs();
    if (g.StoppedByPlayer != 0) {
        BankrollLimitReached(g.StoppedByPlayer);
        return;
    }
    if (g.AutoRollActive != 0) {
        g.AutoRollActive = 0;
        if (g.HyperDriveActive != 0) StopHyperDrive();
        else Statement([] { SetCaptions(kStartAutoRoll); });
        return;
    }
    if (g.AutoBetsRunning != 0) {
        const int bettor = g.AutoBettor >= 0 && g.AutoBettor <= 8 ? g.AutoBettor : 0;
        g.MsgText = g.PlayerNames(bettor) + "'s script processing.\r\r" + Text(kStopAutoBetting);
        g.MsgTitle = "Auto-Bet Active";
        g.MsgHelpId = 640;
        g.MsgOptions = 0x2406;
        ShowMessage(1);
        if (g.MsgResult == 6) g.AutoBetsRunning = 0;
        return;
    }
    if (g.RollInProgress != 0) return;
    g.AutoRollActive = -1;
    if (g.RollThrottle == 12) {
        Statement([] { SetCaptions(kStopAutoRoll); });
    } else {
        g.HyperDriveActive = -1;
        Statement([] {
            const auto& timers = rollServices().EnableTableTimers;
            if (timers) timers(false);
        });
        Statement([] { CallHook(rollServices().CopyLayoutToTable); });
        Statement([] {
            const auto& print = rollServices().PrintTableMessage;
            if (print) print(Text(kHyperDriveActive));
        });
        Statement([] { SetCaptions(kStopHyperDrive); });
    }
    RollDice();
}

}  // namespace kv
