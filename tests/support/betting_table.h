// The table the roll benchmarks and the long seeded-game tests play: every seat keeps
// a Pass Line bet with its full odds, a Come bet, Place 6 and 8, the Field and Hard 6 up,
// set again after each roll's decisions (AfterDecisionsHook).
#pragma once

#include "roll/roll_engine.h"
#include "roll/roll_services.h"
#include "rules/bet_limits.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv::test {

// A fresh game with the table's defaults and the roll engine, and none of the program's
// hooks or services: where the roll benchmarks and long seeded games start.
inline GameState& FreshEngineGame() {
    ResetGameState();
    hooks() = GameHooks{};
    rollServices() = RollServices{};
    SetDefaults();
    InstallRollEngine();
    return gs();
}

inline void KeepTableBetsUp() {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        const auto keep = [&](int bet, int amount) {
            if (g.BetAmount(seat, bet).IsZero()) g.BetAmount(seat, bet) = Money::FromWhole(amount);
        };
        keep(43, 10);
        // Full odds: the most the table allows behind the line bet at this point.
        if (g.Point != 0 && g.BetAmount(seat, 44).IsZero()) g.BetAmount(seat, 44) = MaxBetAllowed(seat, 44);
        keep(45, 10);
        keep(33, 12);
        keep(34, 12);
        keep(49, 5);
        keep(53, 5);
        // Same Bet keeps a lost come point up, so each come bet that moves onto a number
        // would grow its stack for ever; the extra is taken down here.
        for (int bet = 19; bet <= 24; ++bet)
            if (g.BetAmount(seat, bet) > Money::FromWhole(10)) g.BetAmount(seat, bet) = Money::FromWhole(10);
    }
}

}  // namespace kv::test
