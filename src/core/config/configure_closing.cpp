/*
 * Works out the stake that the Field's winning rows have in common, then brings the running game
 * into line with the new settings through a fixed run of guarded steps on the shared game state.
 * The Field basis goes into payoff row 49 before the bet units are computed, and the stacks are
 * drawn before the table picture.
 */
#include "config/configure_closing.h"

#include <algorithm>
#include <utility>

#include "rules/bet_limits.h"
#include "runtime/money.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/startup.h"

namespace kv {

Money FieldStakeBasis() {
    const GameState& g = gs();
    Money basis;
    for (int row = 1; row <= 21; ++row) {
        if (g.FieldPayoffs(WonAmount, row).IsZero()) continue;
        const Money stake = g.FieldPayoffs(StakeAmount, row);
        // The first non-zero stake becomes the basis, and a later winning row with another stake
        // ends the search: 5 and 5 give 5, while 5 and 10 give 1.
        if (basis.IsZero()) basis = stake;
        if (basis != stake) return Money::FromWhole(1);
    }
    return basis;
}

void CarryOverConfiguration(std::int32_t notifyFlags) {
    GameState& g = gs();
    constexpr const char* kWhere = "Form Configure Form_Unload";
    GuardedStep(kWhere, [] {
        for (int seat = 1; seat <= 8; ++seat) MarkBankroll(seat);
    });
    GuardedStep(kWhere, [&g] { g.Payoffs(StakeAmount, 49) = FieldStakeBasis(); });
    GuardedStep(kWhere, [] { ComputeBetUnits(); });
    // Each stack on its own: one that cannot be drawn leaves the others drawn.
    const auto drawStack = [kWhere](int seat, int bet) {
        GuardedStep(kWhere, [seat, bet] { CallHook(hooks().DrawBetChips, seat, bet); });
    };
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet = kLayoutBetRows.first; bet <= kLayoutBetRows.last; ++bet) {
            if (std::as_const(g).BetAmount(seat, bet) > Money()) drawStack(seat, bet);
        }
        for (int row = kCheckStackRows.first; row <= kCheckStackRows.last; ++row) {
            // Check rows are drawn for negative amounts too, unlike the bet rows above.
            if (!std::as_const(g).BetAmount(seat, row).IsZero()) drawStack(seat, row);
        }
    }
    GuardedStep(kWhere, [&g, notifyFlags] { g.NotifyFlags = notifyFlags; });
    GuardedStep(kWhere, [] { SetStickCallSounds(); });
    GuardedStep(kWhere, [] { CallHook(hooks().DrawTable); });
    g.AutoBetsCompiled = 0;
    g.GameChanged = -1;
}

}  // namespace kv
