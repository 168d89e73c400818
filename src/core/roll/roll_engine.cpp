#include "roll/roll_engine.h"

#include "autobet/auto_bet_run.h"
#include "roll/auto_roll.h"
#include "roll/bankroll_limit.h"
#include "roll/roll_effects.h"
#include "roll/roll_services.h"
#include "roll/stop_questions.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {

void InstallRollEngine() {
    GameHooks& h = hooks();
    h.WriteEventsLog = [](const std::string& line) { WriteEventsLog(line); };
    h.BankrollLimitReached = [](int seat) { BankrollLimitReached(seat); };
    h.PlayStickCallComingOut = [] { PlayStickCallComingOut(); };
    // A Yes on the message box to stopping a run stops continuous rolling.
    MessageBoxSeams& box = messageBoxSeams();
    box.ToggleAutoRoll = [] { ToggleAutoRoll(); };
    box.SetStopReason = [](const std::string& reason) { gs().StopReason = reason; };
    InstallStopQuestions();
    autobet::InstallInterpreter();
}

}  // namespace kv
