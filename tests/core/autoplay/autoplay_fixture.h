// A table for the automatic play tests: the bet engine of the bet tests, with players
// seated as new players (their automatic play settings reset).
#pragma once

#include <string>

#include "../rules/bet_fixture.h"
#include "rules/bet_operations.h"
#include "state/game_state.h"
#include "state/players.h"
#include "table/seat_commands.h"

namespace kv::test {

class AutoPlayTable : public BetTable {
public:
    void SetUp() override {
        BetTable::SetUp();
        gs().AutoArrangeChips = 0;
        // New players: their settings reset, then their bankrolls.
        for (int seat = 1; seat <= 2; ++seat) ClearPlayer(seat);
        Seat(1, "Ann", 1000);
        Seat(2, "Bob", 1000);
    }
    static void Place(int seat, int bet, double amount) {
        gs().InputAmount = M(amount);
        PlaceBet(seat, bet, 100, 200);
    }
};

}  // namespace kv::test
