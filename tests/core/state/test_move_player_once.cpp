// One move of a player to another seat: everything the player had is at the new seat,
// and what the new seat had is at the old one. Moving there and back again would hide a
// table that is not swapped at all, so these tests move once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"

namespace kv {
namespace {

// What a seat holds that a move carries along.
struct MovePlayerOnceSeat {
    std::string name;
    std::vector<Money> stacks, contracts;
    std::vector<std::string> stackNames;
    std::vector<std::int32_t> rail, worksOnComeOut, working, workingAfterRoll;
    std::vector<Money> history;
    friend bool operator==(const MovePlayerOnceSeat&, const MovePlayerOnceSeat&) = default;
};

MovePlayerOnceSeat SeatSnapshot(int seat) {
    const GameState& g = gs();
    MovePlayerOnceSeat s;
    s.name = g.PlayerNames(seat);
    for (int n = 0; n < kCheckStacks; ++n) {
        s.stacks.push_back(g.BetAmount(seat, 100 + n));
        s.stackNames.push_back(g.CheckStackNames(seat, n));
    }
    for (int k = 1; k <= 4; ++k) s.rail.push_back(g.RailStacks(seat, k));
    for (int bet = 1; bet <= 93; ++bet) s.contracts.push_back(g.ContractBetAmount(seat, bet));
    for (int bet = 0; bet < kWorkBets; ++bet) {
        s.worksOnComeOut.push_back(g.WorksOnComeOut(seat, bet));
        s.working.push_back(g.BetWorkingState(seat, bet));
        s.workingAfterRoll.push_back(g.BetWorkingAfterRoll(seat, bet));
    }
    for (int slot = 0; slot < kHistorySlots; ++slot) s.history.push_back(g.BRHistory(seat, slot));
    return s;
}

void FillMovedSeat(int seat, const std::string& name, int base) {
    GameState& g = gs();
    ClearPlayer(seat);
    g.PlayerNames(seat) = name;
    g.PlayerCount += 1;
    for (int n = 0; n < kCheckStacks; ++n) {
        g.BetAmount(seat, 100 + n) = Money::FromWhole(base + n);
        g.CheckStackNames(seat, n) = name + " stack " + std::to_string(n);
    }
    for (int k = 1; k <= 4; ++k) g.RailStacks(seat, k) = 100 + (base + 7 * k) % 100;
    for (int bet = 1; bet <= 93; ++bet)
        g.ContractBetAmount(seat, bet) = Money::FromWhole(base * 2 + bet);
    for (int bet = 0; bet < kWorkBets; ++bet) {
        g.WorksOnComeOut(seat, bet) = (base + bet) % 2 == 0 ? -1 : 0;
        g.BetWorkingState(seat, bet) = (base + bet) % 3 == 0 ? -1 : 0;
        g.BetWorkingAfterRoll(seat, bet) = (base + bet) % 5 == 0 ? -1 : 0;
    }
    for (int slot = 0; slot < kHistorySlots; ++slot)
        g.BRHistory(seat, slot) = Money::FromWhole(base * 1000 + slot);
}

class MovePlayerOnceTest : public test::FreshGame {};

TEST_F(MovePlayerOnceTest, TheNewSeatHoldsWhatTheOldSeatHeld) {
    FillMovedSeat(2, "Bea", 11);
    FillMovedSeat(7, "Gus", 53);
    const MovePlayerOnceSeat bea = SeatSnapshot(2);
    const MovePlayerOnceSeat gus = SeatSnapshot(7);
    ASSERT_FALSE(bea == gus);
    ASSERT_EQ(MovePlayer(2, 7), -1);
    EXPECT_TRUE(SeatSnapshot(7) == bea);
    EXPECT_TRUE(SeatSnapshot(2) == gus);
}

TEST_F(MovePlayerOnceTest, MovingToAnEmptySeatLeavesTheOldSeatEmpty) {
    FillMovedSeat(4, "Dot", 29);
    const MovePlayerOnceSeat empty = SeatSnapshot(5);
    const MovePlayerOnceSeat dot = SeatSnapshot(4);
    ASSERT_EQ(MovePlayer(4, 5), -1);
    EXPECT_TRUE(SeatSnapshot(5) == dot);
    EXPECT_TRUE(SeatSnapshot(4) == empty);
}

}  // namespace
}  // namespace kv
