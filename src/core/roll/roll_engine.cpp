#include "roll/roll_engine.h"

#include "logs/events_log.h"
#include "roll/bankroll_limit.h"
#include "roll/roll_effects.h"
#include "state/hooks.h"

namespace kv {

void InstallRollEngine() {
    GameHooks& h = hooks();
    h.WriteEventsLog = [](const std::string& line) { WriteEventsLog(line); };
    h.BankrollLimitReached = [](int seat) { BankrollLimitReached(seat); };
    h.PlayStickCallComingOut = [] { PlayStickCallComingOut(); };
}

}  // namespace kv
