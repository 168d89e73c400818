#include "roll/roll_engine.h"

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
    // A Yes on the message box to stopping a run stops continuous rolling.
    MessageBoxSeams& box = messageBoxSeams();
    box.StopContinuousRolling = [] { StopContinuousRolling(); };
    box.SetStopReason = [](const std::string& reason) { gs().StopReason = reason; };
}

}  // namespace kv
