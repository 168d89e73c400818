// The table the roll benchmarks and the long seeded-game tests play: every seat keeps
// a Pass Line bet with its full odds, a Come bet, Place 6 and 8, the Field and Hard 6 up,
// set again after each roll's decisions (AfterDecisionsHook).
#pragma once

#include <string>

#include "autobet/auto_bet_run.h"
#include "roll/random_generators.h"
#include "roll/roll_engine.h"
#include "roll/roll_services.h"
#include "rules/bet_limits.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"

namespace kv::test {

// A fresh game with the table's defaults and the roll engine, and none of the program's
// hooks or services: where the roll benchmarks and long seeded games start.
inline GameState& FreshEngineGame() {
    ResetGameState();
    hooks() = GameHooks{};
    rollServices() = RollServices{};
    SetDefaults();
    InstallRollEngine();
    autobet::InstallInterpreter();
    return gs();
}

// The table's eight seats: "Player1" to "Player8", each with `bankroll`, their decided
// bets staying up by their own rule (Same Bet), seat 1 shooting, the dice from random
// generator 1 seeded with `seed`.
inline void SeatEightPlayers(Money bankroll, int seed) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        g.PlayerNames(seat) = "Player" + std::to_string(seat);
        SetPlayerBankroll(seat, bankroll);
        g.HandleWinningBets(seat) = 2;
        g.HandleLosingBets(seat) = 2;
    }
    g.PlayerCount = 8;
    g.Shooter = g.OriginalShooter = 1;
    g.RngType = 1;
    ApplySeed(ProgramGenerators(), 1, seed, g.LcgSeed);
}

inline void KeepTableBetsUp() {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        const auto keep = [&](int bet, int amount) {
            if (g.BetAmount(seat, bet).IsZero()) g.BetAmount(seat, bet) = Money::FromWhole(amount);
        };
        keep(43, 10);
        // Full odds: the most the table allows behind the line bet at this point.
        if (g.Point != 0 && g.BetAmount(seat, 44).IsZero())
            g.BetAmount(seat, 44) = MaxBetAllowed(seat, 44);
        keep(45, 10);
        keep(33, 12);
        keep(34, 12);
        keep(49, 5);
        keep(53, 5);
        // Same Bet keeps a lost come point up, so each come bet that moves onto a number
        // would grow its stack for ever; the extra is taken down here.
        for (int bet = 19; bet <= 24; ++bet)
            if (g.BetAmount(seat, bet) > Money::FromWhole(10))
                g.BetAmount(seat, bet) = Money::FromWhole(10);
    }
}

}  // namespace kv::test
